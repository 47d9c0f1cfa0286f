#pragma once

#include "statisticsset.h"
#include "timeaxis.h"

#include <qwt_plot.h>
#include <qwt_samples.h>
#include <qwt_scale_div.h>

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QVector>

class QwtLegend;
class QwtPlotCurve;
class QwtPlotIntervalCurve;
class QwtPlotPicker;
class QwtPlotZoomer;

namespace vyrgraph {

class KepZoomer;
class qorHistogram;

// Statistics against time: speed curves per direction (kind 1) or vehicle bars per
// direction (kind 2), with a dated time axis, checkable legend, tracker and zoom.
class qorvGraph : public QwtPlot
{
    Q_OBJECT

public:
    enum Kind { SpeedKind = 1, VehicleKind = 2 };

    qorvGraph(QWidget *parent, const StatisticsSet::Curves &curves, const QMap<int, QString> &titles, qint64 first,
              qint64 last, int filter, int vehicleDivider, int kind, bool stepped, const QString &unitsText);
    // `filter` is the length in seconds of the intervals whose vehicles the bars count.
    qorvGraph(QWidget *parent, const StatisticsSet::Histograms &series, const QMap<int, QString> &titles,
              qint64 start, qint64 end, int filter, int kind, bool stepped, const QString &unitsText);
    ~qorvGraph() override;

    static const QVector<QColor> &palette();
    // The vehicle plot's title names what a bar counts: the vehicles of one interval of
    // `filter` seconds, in minutes unless the interval is a whole number of hours.
    static QString vehiclesTitle(int filter);

    // Divides [start, end] into day, week, month, two-month or year ticks; records the kind.
    QwtScaleDiv scaleDivision(qint64 start, qint64 end);

    void setTitle(const QString &text);
    void insertCurve(const QString &title, int index, const QVector<QPointF> &samples, const QColor &colour);
    void updateCurve(const QMap<int, QString> &titles);
    void updateHistogram(const QMap<int, QString> &titles);
    void addIntervalCurve(const QString &title, const QVector<QwtIntervalSample> &samples, const QColor &colour);
    void setVerticalMax(int max);
    void print();
    void renderDocument(const QString &fileName);

    int timeScale() const { return m_timeScale; }
    void setTimeScale(int kind) { m_timeScale = kind; }
    bool isStepped() const { return m_fStepped; }
    void setStepped(bool stepped) { m_fStepped = stepped; }
    void setUnitsText(const QString &text) { m_szUnits = text; }

    QwtLegend *legendWidget() const { return m_legend; }
    QwtPlotPicker *tracker() const { return m_picker; }
    QwtPlotZoomer *zoomer() const;
    QwtPlotCurve *curve(int slot) const { return m_curve[slot % 2]; }
    qorHistogram *histogram(int direction) const { return m_histograms.value(direction); }

signals:
    void meantimeChanged(QDateTime begin, QDateTime end);

public slots:
    void setMode(int mode);
    void interval(QRectF rect);

private slots:
    void showItem(QwtPlotItem *item, bool on);

private:
    DayScaleDraw *makeTimeScaleDraw() const;
    void applyCanvasLook();
    void setLeftTitle(const QString &text);
    void checkLegendEntries();
    void buildSpeedGraph(const StatisticsSet::Curves &curves, const QMap<int, QString> &titles, qint64 first,
                         qint64 last);
    void buildVehicleGraph(const StatisticsSet::Histograms &series, const QMap<int, QString> &titles, qint64 start,
                           qint64 end, int filter);
    void insertCheckableLegend(QwtPlot::LegendPosition position);
    void connectLegend();
    void setupZoomerPens(QwtPlotZoomer *zoomer);
    void setupTrackerPens(QwtPlotPicker *picker);

    QMap<int, qorHistogram *> m_histograms;
    QwtPlotIntervalCurve *m_intervalCurve = nullptr;
    QwtPlotCurve *m_curve[2] = {nullptr, nullptr};
    QwtPlotPicker *m_picker = nullptr;
    QwtLegend *m_legend = nullptr;
    QwtPlotZoomer *m_zoomer = nullptr;
    KepZoomer *m_kepZoomer = nullptr;
    int m_timeScale = DAY_SCALE;
    bool m_fStepped = false;
    QString m_szUnits;
    int m_verticalMax = 250;
};

} // namespace vyrgraph
