// Building the charts of the chosen period, the zoom legends, the speed-area choice and
// the measure table.

#include "dynaplot.h"
#include "graphlog.h"
#include "graphpaths.h"
#include "mainwindow.h"
#include "measuretable.h"
#include "numbertext.h"
#include "piechart.h"
#include "qorvgraph.h"
#include "speedarea.h"

#include <QDebug>
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>

template <typename T>
void MainWindow::freeChart(T *&chart, QLayout *layout)
{
    if (!chart)
        return;
    layout->removeWidget(chart);
    delete chart;
    chart = nullptr;
}

QWidget *MainWindow::chartOfPage(QWidget *page) const
{
    if (page == page_1)
        return m_meanGraph;
    if (page == page_5)
        return m_maxGraph;
    if (page == page_2)
        return m_vehicleGraph;
    if (page == page_3)
        return m_pieIn;
    if (page == page_percentile)
        return m_percentileIn;
    return nullptr;
}

void MainWindow::createGraph()
{
    gb0_logo->hide();
    bool stepped = false;
    int vehicles[2] = {0, 0};
    freeChart(m_meanGraph, page_1->layout());
    freeChart(m_vehicleGraph, page_2->layout());
    freeChart(m_pieIn, ingoing);
    freeChart(m_pieOut, outgoing);
    freeChart(m_maxGraph, page_5->layout());
    freeChart(m_percentileIn, percentile_layout_1);
    freeChart(m_percentileOut, percentile_layout_2);

    const QDateTime start = gb1_dateTimeEdit_1->dateTime();
    const QDateTime end = gb1_dateTimeEdit_2->dateTime();
    qDebug() << "Chargement statistiques Moy/Max From=" << start.toString(Qt::TextDate) << "To="
             << end.toString(Qt::TextDate);
    m_statistics.setMinSpeed(getMinSpeed());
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

    QMap<int, QString> titles;
    titles[0] = tr("Sens entrant (%1 %2)").arg(fixed2(m_statistics.meanSpeed(0)), units);
    titles[1] = tr("Sens sortant (%1 %2)").arg(fixed2(m_statistics.meanSpeed(1)), units);
    m_meanGraph = new qorvGraph(page_1_view, m_statistics.meanCurves(), titles, m_statistics.firstTime(),
                                m_statistics.lastTime(), m_statistics.filter(), divider, qorvGraph::SpeedKind,
                                stepped, units);
    qDebug() << "Avg speed : Max value " << m_statistics.maxSpeedOfAll();
    m_meanGraph->setTitle(tr("Vitesses moyennes"));
    page_1->layout()->addWidget(m_meanGraph);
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

    vehicles[0] = m_statistics.vehicleNumber(start, end, 0);
    vehicles[1] = m_statistics.vehicleNumber(start, end, 1);
    titles[0] = tr("Véhicules entrants %1").arg(vehicles[0]);
    titles[1] = tr("Véhicules sortants %1").arg(vehicles[1]);
    m_vehicleGraph = new qorvGraph(page_2_view, m_statistics.histogramCurves(), titles, start.toSecsSinceEpoch(),
                                   end.toSecsSinceEpoch(), qorvGraph::VehicleKind, stepped, units);
    qDebug() << "Nb vehicules : Max value " << m_statistics.maxSpeedOfAll();
    page_2->layout()->addWidget(m_vehicleGraph);
    connect(m_vehicleGraph, SIGNAL(meantimeChanged(QDateTime,QDateTime)), this,
            SLOT(vehicleNumber(QDateTime,QDateTime)));

    createPieCharts(divider, vehicles);
    qDebug() << "Graphics creation achieved";
}

void MainWindow::createPercentileGraphs()
{
    const int top = qMax(m_statistics.topSpeed(0), m_statistics.topSpeed(1));
    const QString units = m_statistics.unitsText();
    struct Side {
        const char *log;
        QLabel *v30;
        QLabel *v50;
        QLabel *v85;
        DynaPlot *&plot;
        QLayout *layout;
        QColor colour;
    };
    const Side sides[2] = {
        {"Creating ingoing statistics graph", v30_in_label, v50_in_label, v85_in_label, m_percentileIn,
         percentile_layout_1, QColor(Qt::darkGreen)},
        {"Creating outgoing statistics graph", v30_out_label, v50_out_label, v85_out_label, m_percentileOut,
         percentile_layout_2, QColor(Qt::darkBlue)},
    };
    for (int direction = 0; direction < 2; ++direction) {
        const Side &side = sides[direction];
        qDebug() << side.log;
        side.v30->setText(QStringLiteral("%1").arg(fixed2(m_statistics.getV30(direction))));
        side.v50->setText(QStringLiteral("%1").arg(fixed2(m_statistics.getV50(direction))));
        side.v85->setText(QStringLiteral("%1").arg(fixed2(m_statistics.getV85(direction))));
        side.plot = new DynaPlot(nullptr, tr("Pourcentage de véhicules"),
                                 QStringLiteral("%1 %2").arg(tr("Vitesse"), units), 0, 100, 10, top);
        if (m_statistics.percentileCount(direction) > 0)
            side.plot->newCurve(0, m_statistics.percentileCurve(direction), side.colour);
        side.layout->addWidget(side.plot);
    }
}

void MainWindow::createPieCharts(int divider, const int vehicles[2])
{
    qDebug() << "PieChart creation start";
    freeChart(m_pieIn, ingoing);
    freeChart(m_pieOut, outgoing);
    const QString suffix = tr(" (et +)", "mainwindow");
    const QString units = m_statistics.unitsText();
    m_pieIn = new pieChart(nullptr, m_statistics.speedClassesOf(0), divider, tr("Véhicules entrants"), units,
                           vehicles[0], suffix);
    m_pieOut = new pieChart(nullptr, m_statistics.speedClassesOf(1), divider, tr("Véhicules sortants"), units,
                            vehicles[1], suffix);
    qDebug() << "Loading pie chart end";
    ingoing->addWidget(m_pieIn);
    outgoing->addWidget(m_pieOut);
}

void MainWindow::createMeasureTable()
{
    fillMeasureTable(page_4_view, m_statistics.intervalSamples(), tr("Entrant"), tr("Sortant"));
    qDebug() << "Speed table creation achieved";
}

void MainWindow::meantime(QDateTime begin, QDateTime end)
{
    const QDateTime from = qMax(begin, gb1_dateTimeEdit_1->dateTime());
    const QDateTime to = qMin(end, gb1_dateTimeEdit_2->dateTime());
    qDebug() << "Mise a jour de la plage de valeur et calcul de la valeur moyenne";
    const QString units = m_statistics.unitsText();
    QMap<int, QString> titles;
    titles[0] = tr("Sens entrant (%1 %2)").arg(fixed2(m_statistics.mean(from, to, 0, 0)), units);
    titles[1] = tr("Sens sortant (%1 %2)").arg(fixed2(m_statistics.mean(from, to, 1, 0)), units);
    qDebug() << "meanTime: mise à jour légende";
    if (m_meanGraph)
        m_meanGraph->updateCurve(titles);
}

void MainWindow::xmSpeed(QDateTime begin, QDateTime end)
{
    const QDateTime from = qMax(begin, gb1_dateTimeEdit_1->dateTime());
    const QDateTime to = qMin(end, gb1_dateTimeEdit_2->dateTime());
    qDebug() << "Mise a jour de la plage de valeur et calcul des vitesses min / max";
    const QString units = m_statistics.unitsText();
    int lowest = 0;
    int highest = 0;
    QMap<int, QString> titles;
    m_statistics.xmSpeed(from, to, 0, lowest, highest);
    titles[0] = tr("Sens entrant (%1 %2)").arg(highest).arg(units);
    m_statistics.xmSpeed(from, to, 1, lowest, highest);
    titles[1] = tr("Sens sortant (%1 %2)").arg(highest).arg(units);
    qDebug() << "xmSpeed : mise à jour légende";
    if (m_maxGraph)
        m_maxGraph->updateCurve(titles);
}

void MainWindow::vehicleNumber(QDateTime begin, QDateTime end)
{
    const QDateTime from = qMax(begin, gb1_dateTimeEdit_1->dateTime());
    const QDateTime to = qMin(end, gb1_dateTimeEdit_2->dateTime());
    qDebug() << "Mise a jour du nombre de vehicules";
    QMap<int, QString> titles;
    titles[0] = tr("Véhicules entrant %1").arg(m_statistics.vehicleNumber(from, to, 0));
    titles[1] = tr("Véhicules sortant %1").arg(m_statistics.vehicleNumber(from, to, 1));
    qDebug() << "Vehicle Number : mise à jour légende";
    if (m_vehicleGraph)
        m_vehicleGraph->updateHistogram(titles);
}

bool MainWindow::lessByNumber(QString first, QString second)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch a = number.match(first);
    const QRegularExpressionMatch b = number.match(second);
    if (a.hasMatch() != b.hasMatch())
        return a.hasMatch();
    if (a.hasMatch()) {
        const int left = a.captured(1).toInt();
        const int right = b.captured(1).toInt();
        if (left != right)
            return left < right;
    }
    return first < second;
}

QString MainWindow::speedAreaFile() const
{
    return m_statistics.units() == 0 ? QORV_SPDAREAKMHFILE() : QORV_SPDAREAMPHFILE();
}

void MainWindow::fillSpeedAreaList()
{
    disconnect(gb1_comboBox_1, SIGNAL(currentIndexChanged(int)), nullptr, nullptr);
    if (!m_speedArea)
        m_speedArea = new SpeedArea();
    const QString remembered = gb1_comboBox_1->currentText();
    m_speedArea->setUnits(m_statistics.units());
    m_speedArea->load(speedAreaFile());
    QStringList names = m_speedArea->areaNames();
    gb1_comboBox_1->clear();
    std::sort(names.begin(), names.end(), lessByNumber);
    for (const QString &name : names) {
        qDebug() << "Loading item" << name;
        gb1_comboBox_1->addItem(name);
    }
    qDebug() << "Select new current index for" << remembered;
    const int found = gb1_comboBox_1->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    gb1_comboBox_1->setCurrentIndex(found < 0 ? 0 : found);
    delete m_speedArea;
    m_speedArea = nullptr;
    connect(gb1_comboBox_1, SIGNAL(currentIndexChanged(int)), this, SLOT(checkSpeedArea()));
}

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

void MainWindow::checkSpeedArea()
{
    refreshSpeedArea();
    m_statistics.createDistribution();
    const int vehicles[2] = {m_statistics.vehicleNumber(gb1_dateTimeEdit_1->dateTime(), gb1_dateTimeEdit_2->dateTime(), 0),
                             m_statistics.vehicleNumber(gb1_dateTimeEdit_1->dateTime(), gb1_dateTimeEdit_2->dateTime(), 1)};
    createPieCharts(m_statistics.vehicleDivider(), vehicles);
}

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
    delete m_speedArea;
    m_speedArea = nullptr;
    fillSpeedAreaList();
    refreshSpeedArea();
    createGraph();
}
