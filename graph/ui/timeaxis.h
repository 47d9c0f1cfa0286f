#pragma once

#include <qwt_plot_grid.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_draw.h>

#include <QDateTime>

namespace vyrgraph {

// Kind of division of the time axis; the two-month division shares the month value.
enum TimeScaleKind { DAY_SCALE = 1, WEEK_SCALE = 2, MONTH_SCALE = 3, BIMESTRIAL_SCALE = 3, YEAR_SCALE = 4 };

// Local date-time of a time-axis value: fractions are dropped and the seconds read as an
// unsigned 32-bit count, as the statistics database stores them.
QDateTime axisDateTime(double value);

// Time axis of the speed and vehicle plots: two-line labels on major ticks and small
// extra labels on medium ticks (times, or dates on a year-long axis). A label is drawn
// only where it keeps clear of its neighbours: the major ticks are labelled every one,
// two, three... ticks, the fewest skips that keep them apart, and a medium tick only
// where its label clears the labels drawn beside it.
class DayScaleDraw : public QwtScaleDraw
{
public:
    DayScaleDraw();

    int timeScale() const { return m_timeScale; }
    void setTimeScale(int kind) { m_timeScale = kind; }

    QwtText label(double value) const override;
    void draw(QPainter *painter, const QPalette &palette) const override;

    // The ticks labelled when the major labels are drawn in `font`, the medium ones in
    // mediumLabelFont(), at the current length of the axis; in ascending order.
    QList<double> labelledTicks(const QFont &font) const;
    // Whether a major tick gets its label in this font (any other value: true).
    bool isLabelled(double value, const QFont &font) const;
    static QFont mediumLabelFont();

protected:
    void drawLabel(QPainter *painter, double value) const override;

private:
    struct Extent
    {
        double left;
        double right;
    };
    Extent extentOf(double value, const QFont &font) const;
    QList<double> labelledMajors(const QList<double> &majors, const QFont &font) const;

    int m_timeScale = DAY_SCALE;
    // The labels of the draw under way.
    mutable QList<double> m_drawnMajors;
};

// Speed axis of the speed plots.
class vertScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
};

// Grid whose vertical lines stand on the time axis's medium ticks only.
class Grid : public QwtPlotGrid
{
public:
    Grid();
    void updateScaleDiv(const QwtScaleDiv &xDiv, const QwtScaleDiv &yDiv) override;
};

// Tracker of the speed plots: date, speed and units.
class Picker : public QwtPlotPicker
{
public:
    Picker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode displayMode, QWidget *canvas,
           const QString &unitsText);

protected:
    QwtText trackerTextF(const QPointF &pos) const override;

private:
    QString m_unitsText;
};

// Tracker of the vehicles plot: date and vehicles per hour.
class PickerV : public QwtPlotPicker
{
public:
    PickerV(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode displayMode, QWidget *canvas);

protected:
    QwtText trackerTextF(const QPointF &pos) const override;
};

} // namespace vyrgraph
