#pragma once

#include "ui_Luminosity.h"

#include <QDialog>

namespace QtCharts {
class QChart;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
} // namespace QtCharts

class QCheckBox;
class QColor;
class QSpinBox;

// Light output curves: the emitted level of the red and of the amber/green display against
// the ambient light, each drawn as a straight curve that is rebuilt on every change. The
// opener fills the form widgets from the device model and reads them back on Accepted.
class Luminosity : public QDialog, public Ui::Luminosity
{
    Q_OBJECT

public:
    explicit Luminosity(QWidget *parent = nullptr);
    ~Luminosity() override;

public slots:
    void createGreen();
    void createRed();
    void adjustRedCurve();
    void adjustGreenCurve();
    void adjustXScale();
    void reset();

private:
    // One curve: its two points as markers and the line between them.
    struct CurveSeries
    {
        QtCharts::QScatterSeries *points = nullptr;
        QtCharts::QLineSeries *line = nullptr;
    };

    static void createCurve(CurveSeries &curve, const QColor &colour, const QString &name);
    void adjustCurve(CurveSeries &curve, void (Luminosity::*create)(), const QSpinBox *low, const QSpinBox *high,
                     const QCheckBox *visible);

    CurveSeries m_red;
    CurveSeries m_green;
    QtCharts::QChart *m_chart = nullptr;
    QtCharts::QValueAxis *m_ambientAxis = nullptr;
    QtCharts::QValueAxis *m_emittedAxis = nullptr;
};
