// The percentile plots and pie charts of a build, and the legends of a zoomed period.

#include "dynaplot.h"
#include "mainwindow.h"
#include "numbertext.h"
#include "piechart.h"
#include "qorvgraph.h"

#include <QDebug>

namespace vyrgraph {

// Builds the percentile plots and pie charts from m_statistics, and rewrites the legends of the
// mean, maximum and vehicle graphs for a given period. Direction 0 is ingoing and 1 outgoing
// throughout. The three legend methods share one path: narrow the period to the two date fields,
// ask m_statistics for a value per direction, then pass the titles, keyed by direction, to the
// graph if there is one. The page lookup answers with the ingoing chart where a page holds a pair.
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

void MainWindow::createPercentileGraphs()
{
    // The labels and layouts copied into the table below are null until the page is built, so this
    // has to come first.
    buildPage(page_percentile);
    // Both plots get the larger top speed, so they stay comparable: 90 in and 130 out give 130 for
    // both.
    const int top = qMax(m_statistics.topSpeed(0), m_statistics.topSpeed(1));
    const QString units = m_statistics.unitsText();
    struct Side {
        const char *log;
        QLabel *v30;
        QLabel *v50;
        QLabel *v85;
        // A reference to the member itself: assigning to it in the loop sets m_percentileIn or
        // m_percentileOut, although the array is const.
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
        // The handle is overwritten without deleting a former plot, so both plots must have been
        // freed before this method is called.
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
    buildPage(page_3);
    // The layouts outlive a build, so the former pies are taken out before new ones are added;
    // while the handles are null this does nothing.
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

void MainWindow::meantime(QDateTime begin, QDateTime end)
{
    // The period is cut to the date fields: 08:00 to 12:00 with fields at 10:00 and 18:00 gives
    // 10:00 to 12:00.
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
    // Each call overwrites both speeds, so the ingoing title must be made before the outgoing
    // call. The lowest speed is not shown.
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

} // namespace vyrgraph
