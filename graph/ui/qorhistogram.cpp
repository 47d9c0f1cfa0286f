/*
 * Draws one coloured raised column per value; setColor() builds the column symbol and setValues()
 * turns an array into unit-wide intervals.
 */
#include "qorhistogram.h"

#include <qwt_column_symbol.h>
#include <qwt_series_data.h>

#include <QPalette>
#include <QPen>

namespace vyrgraph {

qorHistogram::qorHistogram()
    : QwtPlotHistogram(QString())
{
}

qorHistogram::qorHistogram(const QString &title, const QColor &colour)
    : QwtPlotHistogram(title)
{
    setStyle(QwtPlotHistogram::Columns);
    setColor(colour);
}

qorHistogram::~qorHistogram() = default;

void qorHistogram::setColor(const QColor &colour)
{
    setPen(QPen(Qt::black));
    setBrush(QBrush(colour, Qt::SolidPattern));

    auto *symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    symbol->setFrameStyle(QwtColumnSymbol::Raised);
    symbol->setLineWidth(2);
    symbol->setPalette(QPalette(colour));
    // The histogram takes ownership of the symbol and deletes the one it had, so setColor() can be
    // called again.
    setSymbol(symbol);
}

void qorHistogram::setValues(int count, const double *values)
{
    QVector<QwtIntervalSample> samples;
    samples.reserve(qMax(count, 0));
    // Two values give the intervals [0, 1) and [1, 2); a count of zero or less leaves the
    // histogram empty.
    for (int i = 0; i < count; ++i)
        samples.append(QwtIntervalSample(values[i], QwtInterval(i, i + 1.0, QwtInterval::ExcludeMaximum)));
    setData(new QwtIntervalSeriesData(samples));
}

} // namespace vyrgraph
