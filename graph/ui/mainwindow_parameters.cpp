// The analysis parameters (range, filter, divider, minimum speed, period, speed area) and
// the build of every chart from them.

#include "dynaplot.h"
#include "graphlog.h"
#include "graphpaths.h"
#include "halfhours.h"
#include "mainwindow.h"
#include "numbertext.h"
#include "piechart.h"
#include "qorvgraph.h"
#include "speedarea.h"

#include <QDebug>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>
#include <QtAlgorithms>

namespace vyrgraph {

// The dialog starts from the range in use and offers 50 to 500 in steps of 50. Cancelling leaves
// the statistics and the charts alone; accepting rebuilds every chart, even when the value has not
// changed.
void MainWindow::setRange()
{
    bool accepted = false;
    const int value = QInputDialog::getInt(this, tr("Vyrgraph"), tr("Portée du radar (mètres):"),
                                           m_statistics.range(), 50, 500, 50, &accepted);
    if (!accepted)
        return;
    m_statistics.setRange(quint16(value));
    createGraph();
}

// The statistics hold the filter in seconds and the dialog asks for minutes, so a stored 3600 is
// offered as 60 and an answer of 90 is stored as 5400.
void MainWindow::setFilter()
{
    bool accepted = false;
    const int value = QInputDialog::getInt(this, tr("Vyrgraph"), tr("Seuil de filtrage des mesures (minutes):"),
                                           m_statistics.filter() / 60, 30, 240, 30, &accepted);
    if (!accepted)
        return;
    m_statistics.setFilter(value * 60);
    createGraph();
}

// A number dialog limited to 0 and 1 stands in for a yes/no choice: 1 fixes the divider, 0 does
// not.
void MainWindow::setDivider()
{
    bool accepted = false;
    const int value = QInputDialog::getInt(this, tr("Vyrgraph"), tr("Diviseur de portée:"),
                                           m_statistics.isFixedDivider() ? 1 : 0, 0, 1, 1, &accepted);
    if (!accepted)
        return;
    m_statistics.setFixedDivider(value > 0);
    createGraph();
}

// Units 0 give 15, units 1 and 2 give 9, and other units give 0. Only the spin box is written
// here; the statistics receive the value in checkParameters() or createGraph().
void MainWindow::setMinSpeedDefault()
{
    const int units = m_statistics.units();
    gb1_doubleSpinBox_1->setValue(units == 0 ? 15 : (units == 1 || units == 2) ? 9 : 0);
}

void MainWindow::setMinSpeed(unsigned short speed)
{
    gb1_doubleSpinBox_1->setValue(speed);
}

unsigned short MainWindow::getMinSpeed()
{
    // The fraction is dropped, so 15.9 gives 15. The cast goes through int because converting a
    // negative double straight to an unsigned type is undefined.
    return static_cast<unsigned short>(static_cast<int>(gb1_doubleSpinBox_1->value()));
}

// Writes the speed back without its fraction, so 12.7 becomes 12. A spin box emits no change
// signal when it is set to the value it already has, so writing back a whole number goes no
// further.
void MainWindow::minSpeedChanged(double speed)
{
    qDebug() << "Setting new minSpeedValue" << speed;
    setMinSpeed(static_cast<unsigned short>(static_cast<int>(speed)));
}

// Stored for startDate() only: createGraph() and checkParameters() take their period from the two
// date edits, not from this member.
void MainWindow::setStartDate(QDateTime when)
{
    m_startDate = when;
}

void MainWindow::setEndDate(QDateTime when)
{
    m_endDate = when;
}

QDateTime MainWindow::startDate()
{
    return m_startDate;
}

QDateTime MainWindow::endDate()
{
    return m_endDate;
}

// Qt's connectSlotsByName() finds a slot by this name pattern, made of the widget's object name
// and the signal, so renaming either the slot or the widget silently breaks the link.
void MainWindow::on_gb1_dateTimeEdit_1_dateTimeChanged(QDateTime when)
{
    // Setting the rounded value comes back here once, with nothing left to round.
    const QDateTime start = HalfHours::periodStart(when);
    if (start != when)
        gb1_dateTimeEdit_1->setDateTime(start);
}

void MainWindow::on_gb1_dateTimeEdit_2_dateTimeChanged(QDateTime when)
{
    const QDateTime end = HalfHours::periodEnd(when);
    if (end != when)
        gb1_dateTimeEdit_2->setDateTime(end);
}

// The date is only logged; checkParameters() reads both edits itself, so the same slot can serve
// either of them.
void MainWindow::checkDateChanged(QDateTime when)
{
    qDebug() << "Date changed" << when.toString(QStringLiteral("dddd, dd/MM/yyyy, hh:mm"));
    checkParameters();
}

// Decides how much work a changed parameter needs: correcting the period, building from the
// measures already loaded, or reading the database again.
void MainWindow::checkParameters()
{
    const QDateTime start = gb1_dateTimeEdit_1->dateTime();
    const QDateTime end = gb1_dateTimeEdit_2->dateTime();
    // The start must be strictly before the end. Otherwise it is moved to one hour before it: with
    // an end at 10:00, a start of 10:00 or 11:00 becomes 09:00. Nothing is built in this call.
    if (!(start < end)) {
        gb1_dateTimeEdit_1->setDateTime(end.addSecs(-3600));
        return;
    }
    // Only the database on display is read again: a file named by the settings may be
    // another sign's, whose measures would then be drawn under this one's campaigns.
    const QString file = m_szDatabaseFile;
    // A new period alone is built from the loaded measures; only a new minimum speed makes the
    // file be read again. The comparison has to come before setMinSpeed() below, which makes the
    // two values equal.
    if (file.isEmpty() || getMinSpeed() == m_statistics.minSpeed()) {
        createGraph();
        return;
    }
    m_statistics.setMinSpeed(getMinSpeed());
    const int loaded = m_statistics.loadStatistics(file, start, end);
    // The refusal is tested before the count, because the two end differently: a refused file is
    // closed, while a load that returns 0 is only logged and leaves the present charts in place.
    if (m_statistics.fileRefused()) {
        // Found damaged or held by another program, and told so: it is shown no more.
        qWarning() << "Loading" << file << "refused [Failed]";
        closeShownDatabase();
        return;
    }
    if (loaded != 0) {
        qDebug() << "Loading" << file << "(" << start << "," << end << ")" << "[Ok]";
        createGraph();
    } else {
        qWarning() << "Loading" << file << "(" << start << "," << end << ")" << "[Failed]";
    }
}

// Puts the edits back to the period of the statistics. The build is called explicitly because an
// edit that already holds the date emits no change signal.
void MainWindow::reload()
{
    gb1_dateTimeEdit_1->setDateTime(m_statistics.startDate());
    gb1_dateTimeEdit_2->setDateTime(m_statistics.endDate());
    createGraph();
}

// Orders two names by the first run of digits in each, so that "Zone 9" comes before "Zone 10",
// which a plain text comparison would reverse. A name without digits is never less than another,
// nor another less than it.
bool MainWindow::lessByNumber(QString first, QString second)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch a = number.match(first);
    if (!a.hasMatch())
        return false;
    const QRegularExpressionMatch b = number.match(second);
    if (!b.hasMatch())
        return false;
    // A number too large for an int reads 0.
    return a.captured(1).toInt() < b.captured(1).toInt();
}

void MainWindow::sortAreaNames(QStringList &names)
{
    // The comparison finds a name without digits, or two names of the same number,
    // unordered both ways, which std::sort does not allow. The framework's quicksort
    // stays within the list whatever the comparison answers, and gives the order the
    // program has always shown: the built-in mph areas read "Freeway urban",
    // "Urban 25 mph", "Urban 30 mph", "Freeway rural".
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qSort(names.begin(), names.end(), lessByNumber);
    QT_WARNING_POP
}

// Units 0 have a file of their own; every other value shares the second one. The units given to
// SpeedArea and this file must therefore come from the same m_statistics.units().
QString MainWindow::speedAreaFile() const
{
    return m_statistics.units() == 0 ? QORV_SPDAREAKMHFILE() : QORV_SPDAREAMPHFILE();
}

void MainWindow::fillSpeedAreaList()
{
    // Clearing and refilling the box changes its current index, which would run checkSpeedArea()
    // on a half-filled list. This call removes every receiver of the signal, and the connect() at
    // the end restores checkSpeedArea() alone, so another receiver would have to be connected
    // again there too.
    disconnect(gb1_comboBox_1, SIGNAL(currentIndexChanged(int)), nullptr, nullptr);
    if (!m_speedArea)
        m_speedArea = new SpeedArea();
    // Read before clear(), which empties the current text.
    const QString remembered = gb1_comboBox_1->currentText();
    m_speedArea->setUnits(m_statistics.units());
    m_speedArea->load(speedAreaFile());
    QStringList names = m_speedArea->areaNames();
    gb1_comboBox_1->clear();
    sortAreaNames(names);
    for (const QString &name : names) {
        qDebug() << "Loading item" << name;
        gb1_comboBox_1->addItem(name);
    }
    qDebug() << "Select new current index for" << remembered;
    const int found = gb1_comboBox_1->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // If the remembered name has gone, the first area is selected. As the signal is still
    // disconnected, the speed classes do not follow: a caller that needs them calls
    // refreshSpeedArea() next, as manageSpeedArea() does.
    gb1_comboBox_1->setCurrentIndex(found < 0 ? 0 : found);
    delete m_speedArea;
    m_speedArea = nullptr;
    connect(gb1_comboBox_1, SIGNAL(currentIndexChanged(int)), this, SLOT(checkSpeedArea()));
}

// Gives the statistics the classes of the selected area, for direction 0 and then direction 1. It
// draws nothing: the caller must rebuild the distribution or the charts afterwards. An empty name
// is logged, but the lookup still goes ahead.
void MainWindow::refreshSpeedArea()
{
    const QString name = gb1_comboBox_1->currentText();
    if (!m_speedArea)
        m_speedArea = new SpeedArea();
    qDebug() << "Selected Units=" << m_statistics.units();
    m_speedArea->setUnits(m_statistics.units());
    m_speedArea->load(speedAreaFile());
    if (name.isEmpty())
        qCritical() << "void MainWindow::refreshSpeedArea()" << "UNKNOWN area speed name ?";
    m_statistics.setSpeedClasses(m_speedArea->getArea(name, 0), 0);
    m_statistics.setSpeedClasses(m_speedArea->getArea(name, 1), 1);
    delete m_speedArea;
    m_speedArea = nullptr;
}

// The area only changes how speeds are divided into classes, so the distribution and the pies are
// redone and the curves are left as they are.
void MainWindow::checkSpeedArea()
{
    refreshSpeedArea();
    m_statistics.createDistribution();
    // The pies need the vehicles of the period in the edits, index 0 for direction 0 and index 1
    // for direction 1, just as createGraph() counts them.
    const int vehicles[2] = {m_statistics.vehicleNumber(gb1_dateTimeEdit_1->dateTime(), gb1_dateTimeEdit_2->dateTime(), 0),
                             m_statistics.vehicleNumber(gb1_dateTimeEdit_1->dateTime(), gb1_dateTimeEdit_2->dateTime(), 1)};
    createPieCharts(m_statistics.vehicleDivider(), vehicles);
}

// Opens the area editor on the area selected in the window, then brings the window in line with
// whatever the editor left in the file. The result of exec() is not looked at, so closing the
// editor in any way reloads the list and rebuilds the charts.
void MainWindow::manageSpeedArea()
{
    const QString remembered = gb1_comboBox_1->currentText();
    delete m_speedArea;
    m_speedArea = new SpeedArea();
    m_speedArea->setUnits(m_statistics.units());
    m_speedArea->load(speedAreaFile());
    m_speedArea->setSpeedLimits(double(m_statistics.minSpeed()), 200.0);
    m_speedArea->fDebug = fDebugMode();
    m_speedArea->refreshAreaList();
    m_speedArea->setCurrentArea(remembered);
    m_speedArea->refreshTable();
    m_speedArea->exec();
    // The editor goes before the refill, so that fillSpeedAreaList() finds a null pointer and
    // creates a new SpeedArea that reads the file again. The three calls then depend on each other
    // in order: list, classes of the selected area, charts.
    delete m_speedArea;
    m_speedArea = nullptr;
    fillSpeedAreaList();
    refreshSpeedArea();
    createGraph();
}

void MainWindow::freeCharts()
{
    freeChart(m_meanGraph, page_1->layout());
    freeChart(m_vehicleGraph, page_2->layout());
    freeChart(m_pieIn, ingoing);
    freeChart(m_pieOut, outgoing);
    freeChart(m_maxGraph, page_5->layout());
    freeChart(m_percentileIn, percentile_layout_1);
    freeChart(m_percentileOut, percentile_layout_2);
}

// Rebuilds all charts and the measure table for the period in the edits. The pages come first
// because the later steps use their widgets, then the old charts go, and build() must succeed
// before any curve or count is taken from the statistics.
void MainWindow::createGraph()
{
    gb0_logo->hide();
    // Each chart build empties and fills every page.
    for (QWidget *page : {page_3, page_percentile, page_4})
        buildPage(page);
    bool stepped = false;
    int vehicles[2] = {0, 0};
    freeCharts();

    const QDateTime start = gb1_dateTimeEdit_1->dateTime();
    const QDateTime end = gb1_dateTimeEdit_2->dateTime();
    qDebug() << "Chargement statistiques Moy/Max From=" << start.toString(Qt::TextDate) << "To="
             << end.toString(Qt::TextDate);
    // Set just before build(), so that the charts follow the spin box even when the caller has not
    // passed its value on.
    m_statistics.setMinSpeed(getMinSpeed());
    // The old charts are already gone here, so a build without data leaves none of another period
    // on display. The actions and the date labels keep their former state.
    if (m_statistics.build(start, end, stepped) < 1) {
        QMessageBox::warning(this, tr("Statistiques"), tr("Vitesses Moyennes/Maximales indisponibles"),
                             QMessageBox::Ok);
        return;
    }
    enableActions(true);
    label_start_date->setText(localeDateTime(m_statistics.startDate()));
    label_end_date->setText(localeDateTime(m_statistics.endDate()));
    const QString units = m_statistics.unitsText();
    const int divider = m_statistics.vehicleDivider();

    // One map serves the three curve charts in turn. Key 0 is the inbound direction and key 1 the
    // outbound, and both must be set again before the next chart is constructed, or it would carry
    // the previous chart's titles.
    QMap<int, QString> titles;
    titles[0] = tr("Sens entrant (%1 %2)").arg(fixed2(m_statistics.meanSpeed(0)), units);
    titles[1] = tr("Sens sortant (%1 %2)").arg(fixed2(m_statistics.meanSpeed(1)), units);
    m_meanGraph = new qorvGraph(page_1_view, m_statistics.meanCurves(), titles, m_statistics.firstTime(),
                                m_statistics.lastTime(), m_statistics.filter(), divider, qorvGraph::SpeedKind,
                                stepped, units);
    qDebug() << "Avg speed : Max value " << m_statistics.maxSpeedOfAll();
    m_meanGraph->setTitle(tr("Vitesses moyennes"));
    page_1->layout()->addWidget(m_meanGraph);
    // Each curve chart reports a period through the same signal but has its own slot, so the
    // connections cannot be swapped between charts.
    connect(m_meanGraph, SIGNAL(meantimeChanged(QDateTime,QDateTime)), this, SLOT(meantime(QDateTime,QDateTime)));

    titles[0] = tr("Sens entrant (%1 %2)").arg(fixed2(m_statistics.maxSpeedOf(0)), units);
    titles[1] = tr("Sens sortant (%1 %2)").arg(fixed2(m_statistics.maxSpeedOf(1)), units);
    m_maxGraph = new qorvGraph(page_5_view, m_statistics.maxCurves(), titles, m_statistics.firstTime(),
                               m_statistics.lastTime(), m_statistics.filter(), divider, qorvGraph::SpeedKind,
                               stepped, units);
    qDebug() << "Max speed : Max value " << m_statistics.maxSpeedOfAll();
    m_maxGraph->setTitle(tr("Vitesses maximum"));
    page_5->layout()->addWidget(m_maxGraph);
    connect(m_maxGraph, SIGNAL(meantimeChanged(QDateTime,QDateTime)), this, SLOT(xmSpeed(QDateTime,QDateTime)));

    createPercentileGraphs();
    createMeasureTable();

    // Counted over the edits' period and used twice: in the titles below and in the pies at the
    // end.
    vehicles[0] = m_statistics.vehicleNumber(start, end, 0);
    vehicles[1] = m_statistics.vehicleNumber(start, end, 1);
    titles[0] = tr("Véhicules entrants %1").arg(vehicles[0]);
    titles[1] = tr("Véhicules sortants %1").arg(vehicles[1]);
    // Unlike the two speed charts, which span firstTime() to lastTime() and are given the divider,
    // this one spans the period of the edits, in seconds since the epoch, and takes no divider.
    m_vehicleGraph = new qorvGraph(page_2_view, m_statistics.histogramCurves(), titles, start.toSecsSinceEpoch(),
                                   end.toSecsSinceEpoch(), m_statistics.filter(), qorvGraph::VehicleKind, stepped,
                                   units);
    qDebug() << "Nb vehicules : Max value " << m_statistics.maxSpeedOfAll();
    page_2->layout()->addWidget(m_vehicleGraph);
    connect(m_vehicleGraph, SIGNAL(meantimeChanged(QDateTime,QDateTime)), this,
            SLOT(vehicleNumber(QDateTime,QDateTime)));

    createPieCharts(divider, vehicles);
    qDebug() << "Graphics creation achieved";
}

} // namespace vyrgraph
