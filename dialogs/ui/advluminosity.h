#pragma once

#include "qorvframe.h"
#include "ui_AdvLuminosity.h"

#include <QDialog>

#include <array>

namespace QtCharts {
class QChart;
class QAbstractAxis;
} // namespace QtCharts

class QSpinBox;

// Per-colour light output: the display power in percent against the ambient light at seven
// fixed points, one high and one low energy curve per display and colour. The numeric display
// has red, green and amber curves, the text display amber ones only. The opener copies the
// device model's eight curves into the four public stores, calls setCurrent(1, 0) and, on
// Accepted, copies the stores back; every edit is stored at once.
class AdvLuminosity : public QDialog, public Ui::AdvLuminosity
{
    Q_OBJECT

public:
    // The ambient light (lux) of the seven points, in point order.
    static constexpr std::array<int, 7> kPointKeys{{10, 50, 100, 500, 1000, 10000, 99990}};

    explicit AdvLuminosity(QWidget *parent = nullptr);
    ~AdvLuminosity() override;

    // Display 0 is the text display (its amber curves, whatever colour is asked), any other
    // value the numeric display; colour 0 red, 1 green, 2 amber.
    void setCurrent(int display, int colour);

    // Colour -> curve of each display and energy level.
    QorvFrame::LuminosityMap textHighCurves;
    QorvFrame::LuminosityMap textLowCurves;
    QorvFrame::LuminosityMap numericHighCurves;
    QorvFrame::LuminosityMap numericLowCurves;

public slots:
    void adjustHighLowCurve();
    void reset();
    void hideShow(int state);
    void checkValues();

private:
    QtCharts::QChart *createChart();
    void saveCurrentCurves();
    static void drawCurve(QtCharts::QChart *chart, QtCharts::QAbstractAxis *x, QtCharts::QAbstractAxis *y,
                          const QorvFrame::LuminosityCurve &curve, const QColor &colour);
    std::array<QSpinBox *, 7> highSpinBoxes() const;
    std::array<QSpinBox *, 7> lowSpinBoxes() const;

    QtCharts::QChart *m_redChart = nullptr;
    QtCharts::QChart *m_greenChart = nullptr;
    QtCharts::QChart *m_amberChart = nullptr;
    QorvFrame::LuminosityCurve m_currentHigh;
    QorvFrame::LuminosityCurve m_currentLow;
    // False while curves are loaded into the spin boxes, so that no half-loaded curve is stored.
    bool m_ready = false;
    int m_currentDisplay = -1;
    int m_currentColour = -1;
};
