/*
 * Draws a speed distribution as a pie with legend and title, on screen or on a printer. Painting
 * asks slices() for labels, colours and percentages, and slices() takes its vehicle counts from
 * the readings or from roundedVehicles(), depending on the divider. Nothing is cached: each paint
 * works the slices out again from the values given to the constructor. Printing renders the same
 * widget, scaled to the page.
 */
#include "piechart.h"

#include "plotprinter.h"

#include <QDebug>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace vyrgraph {

namespace {
// Bounds the hand-out in roundedVehicles(): when the shares add up to well under 1, some vehicles
// may still be left over after the last round.
const int maxHandOutRounds = 3;
}

const QMap<int, QColor> &pieChart::colourTable()
{
    static const QMap<int, QColor> table{
        {0, Qt::green},   {1, Qt::darkGreen},   {2, Qt::yellow},   {3, Qt::darkYellow},
        {4, Qt::red},     {5, Qt::darkRed},     {6, Qt::blue},     {7, Qt::darkBlue},
        {8, Qt::cyan},    {9, Qt::darkCyan},    {10, Qt::magenta}, {11, Qt::darkMagenta},
        {12, Qt::gray},   {13, Qt::darkGray},   {14, Qt::lightGray}, {15, Qt::black}};
    return table;
}

pieChart::pieChart(QWidget *parent, const SpeedBandMap &distribution, int divider, const QString &chartTitle,
                   const QString &unitsText, int vehicles, const QString &suffix)
    : QWidget(parent)
    , colorTable(colourTable())
    , rgDistribution(distribution)
    , vehicleDivider(divider)
    , vehicleCount(vehicles)
    , title(chartTitle)
    , units(unitsText)
    , lastClassSuffix(suffix)
{
    qDebug() << "construction pieChart"
             << "rgDistribution size=" << rgDistribution.size() << "Vehicle number=" << vehicleCount;
}

pieChart::~pieChart()
{
    rgDistribution.clear();
}

// Shares are fractions of 1, so 0.0005 is 0.05 %. With a divider of 1 the limit is 0 and no class
// is dropped for being small.
float pieChart::minimumShare() const
{
    return divider() > 1 ? 0.0005f : 0.0f;
}

// Splits vehicleCount into whole numbers by largest remainder. For 10 vehicles and shares 0.46,
// 0.33 and 0.21, the exact parts 4.6, 3.3 and 2.1 give 4, 3 and 2; the vehicle left over goes to
// the remainder 0.6, which makes 5, 3 and 2.
QMap<double, int> pieChart::roundedVehicles() const
{
    QMap<double, int> whole;
    // Also keeps the quota below from dividing by zero.
    if (vehicleCount == 0)
        return whole;
    const float m = minimumShare();
    const float q = 1.0f / float(vehicleCount);
    qDebug() << "fQuota=" << q << "Min significant value=" << m;

    int sum = 0;
    float largest = 0;
    double largestKey = 0;
    QMap<float, double> byRemainder;
    for (const SpeedClass &speedClass : rgDistribution) {
        if (float(speedClass.mean) < m)
            continue;
        const float e = float(speedClass.mean) / q;
        const int n = int(e);
        sum += n;
        if (e > largest) {
            largest = e;
            largestKey = speedClass.low;
        }
        whole[speedClass.low] = n;
        byRemainder[e - float(n)] = speedClass.low;
    }

    // Every significant class shows at least one vehicle when that is possible.
    for (const SpeedClass &speedClass : rgDistribution) {
        if (float(speedClass.mean) < m || whole.value(speedClass.low) != 0)
            continue;
        // A vehicle not yet handed out is used first: 5 vehicles with shares 0.9 and 0.1 start as
        // 4 and 0 and end as 4 and 1. Otherwise the largest class gives one up if it has more than
        // one, which leaves the sum unchanged; failing that, the class stays at 0.
        if (vehicleCount - sum > 0) {
            whole[speedClass.low] = 1;
            ++sum;
        } else if (whole.value(largestKey) > 1) {
            whole[largestKey] -= 1;
            whole[speedClass.low] = 1;
        }
    }
    qDebug() << "Total vehicle=" << sum << "Remaining vehicle=" << vehicleCount - sum;

    // The rest goes to the largest remainders; the smallest one is never visited.
    for (int round = 0; round < maxHandOutRounds && vehicleCount - sum > 0 && byRemainder.size() >= 2; ++round) {
        // Starts past the end, so the first step back reaches the largest remainder. The loop
        // needs the two entries required above: with only one, std::prev() in its condition would
        // step before the beginning.
        auto it = byRemainder.constEnd();
        do {
            --it;
            whole[it.value()] += 1;
            ++sum;
        } while (sum < vehicleCount && std::prev(it) != byRemainder.constBegin());
    }
    return whole;
}

// A class starting at 0 has no lower bound worth showing and reads "<= high". The suffix goes to
// the last class only.
QString pieChart::classLabel(const SpeedClass &speedClass, bool last) const
{
    QString label = speedClass.low > 0
                        ? QString("%1 - %2 %3").arg(speedClass.low, 3, 'g', 6).arg(speedClass.high, 3, 'g', 6).arg(units)
                        : QString("<= %1 %2").arg(speedClass.high, 3, 'g', 6).arg(units);
    if (last)
        label += QString(" %1").arg(lastClassSuffix);
    return label;
}

QVector<PieSlice> pieChart::slices() const
{
    QVector<PieSlice> result;
    const float m = minimumShare();
    // With a divider of 1 the readings are shown as they are, so the rounded counts are not
    // needed.
    const QMap<double, int> whole = divider() > 1 ? roundedVehicles() : QMap<double, int>();
    // lastKey() must not be called on an empty map.
    const qint64 lastKey = rgDistribution.isEmpty() ? 0 : rgDistribution.lastKey();
    int index = 0;
    for (auto it = rgDistribution.cbegin(); it != rgDistribution.cend(); ++it) {
        const SpeedClass &speedClass = it.value();
        if (float(speedClass.mean) < m) {
            qDebug() << "Valeur " << speedClass.mean << " % too low : ignored";
            continue;
        }
        const int vehicles = divider() == 1 ? speedClass.readings : whole.value(speedClass.low);
        const QString text =
            tr("%1 : %L2").arg(classLabel(speedClass, it.key() == lastKey)).arg(vehicles, 6);
        // The index advances only for classes that are kept, so colours follow one another without
        // gaps and start again after 16. A mean of 0.25 becomes 25 percent.
        result.append(PieSlice{text, colorTable.value(index % 16), float(speedClass.mean * 100)});
        ++index;
    }
    return result;
}

void pieChart::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (vehicleCount == 0) {
        qWarning() << "Vehicle count=0 - Cannot produce graph";
        return;
    }

    PieChartPainter pie;
    pie.setCoordinates(50, 50, width() / 3.0, height() / 3.0);
    for (const PieSlice &slice : slices())
        pie.addPiece(slice.label, slice.color, slice.percent);

    QPainter painter(this);
    // Each part is drawn between its own save and restore, so that a pen, font or transform set by
    // one does not carry over to the next.
    painter.save();
    pie.draw(&painter);
    painter.restore();
    painter.save();
    painter.setFont(font());
    pie.drawLegend(&painter);
    painter.restore();
    painter.save();
    pie.drawTitle(&painter, title);
    painter.restore();
}

void pieChart::print(const QString &documentName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!documentName.isEmpty())
        printer.setDocName(printDocumentName(documentName, "QWidget"));
    printer.setCreator("Vasktel");
    printer.setPageOrientation(QPageLayout::Landscape);

    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QPainter painter(&printer);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    // The smaller ratio keeps the whole widget on the page in proportion: 600 by 500 on a page of
    // 6000 by 4000 gives ratios 10 and 8, and is drawn at 8.
    const double scale = qMin(double(page.width()) / width(), double(page.height()) / height());
    // The order matters: the origin moves to the middle of the printable area, the scale is
    // applied there, and the last shift, in widget units, brings the widget's centre onto that
    // point.
    painter.translate(paper.x() + page.width() / 2, paper.y() + page.height() / 2);
    painter.scale(scale, scale);
    painter.translate(-width() / 2, -height() / 2);
    render(&painter, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
}

} // namespace vyrgraph
