// The selector wheel's positions on the "Revendeur" page and the display modes of the device
// model, the speed-unit labels of the parameter pages, and the speed-constraint hooks that
// callers detach and attach around their own updates of the "Paramètres" thresholds.
#include "mainwindow.h"

#include <QDebug>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

#include <iterator>

namespace {

// Index of tab2_comboBox_position -> display mode.
constexpr int kPositionModes[] = {1, 2, 3, 6, 7, 4, 5};
// Index 6 of the table, where mode 5 stands. It is both the fallback answer and the end of the
// search in GetIhmKnurl(), so it must remain the last index if positions are added.
constexpr int kUnknownModePosition = 6;

// Whether the hooks are attached; one flag for the whole process.
bool speedConstraintHooks = false;

using FormSpinBox = QSpinBox *Ui::MainWindow::*;
using FormSlider = QSlider *Ui::MainWindow::*;
using FormLabel = QLabel *Ui::MainWindow::*;

// Attaching and detaching both walk this table and the slider table, so a widget added here is
// handled in both directions. The fifth gb1 spin box is not among them.
const FormSpinBox kConstrainedSpinBoxes[] = {&Ui::MainWindow::gb1_spinBox_1, &Ui::MainWindow::gb1_spinBox_2,
                                             &Ui::MainWindow::gb1_spinBox_3, &Ui::MainWindow::gb1_spinBox_4,
                                             &Ui::MainWindow::gb1_spinBox_6};
const FormSlider kConstrainedSliders[] = {&Ui::MainWindow::gb1_horizontalSlider_1, &Ui::MainWindow::gb1_horizontalSlider_2,
                                          &Ui::MainWindow::gb1_horizontalSlider_3, &Ui::MainWindow::gb1_horizontalSlider_4,
                                          &Ui::MainWindow::gb1_horizontalSlider_6};

const FormLabel kUnitLabels[] = {
    &Ui::MainWindow::gb1_label_06, &Ui::MainWindow::gb1_label_07, &Ui::MainWindow::gb1_label_08,
    &Ui::MainWindow::gb1_label_09, &Ui::MainWindow::gb1_label_10, &Ui::MainWindow::gb1_label_11,
    &Ui::MainWindow::gb3_label_06, &Ui::MainWindow::gb3_label_07, &Ui::MainWindow::gb3_label_08,
    &Ui::MainWindow::gb3_label_09, &Ui::MainWindow::gb3_label_10, &Ui::MainWindow::gb5_label_18,
    &Ui::MainWindow::gb5_label_6,  &Ui::MainWindow::gb5_label_7,  &Ui::MainWindow::gb5_label_8,
    &Ui::MainWindow::gb5_label_9,  &Ui::MainWindow::gb6_label_06, &Ui::MainWindow::gb6_label_07,
    &Ui::MainWindow::gb6_label_08, &Ui::MainWindow::gb6_label_09, &Ui::MainWindow::gb6_label_10,
    &Ui::MainWindow::gb8_label_03, &Ui::MainWindow::gb8_label_04, &Ui::MainWindow::gb8_label_09,
    &Ui::MainWindow::gb8_label_10, &Ui::MainWindow::gb16_label_3, &Ui::MainWindow::gb16_label_4,
};

} // namespace

// Turns a wheel position into a display mode: index 3 gives mode 6 and index 5 gives mode 4.
int MainWindow::getRealKnurl(int index)
{
    // A combo box with nothing selected has index -1, which ends here. The 0 returned is no mode
    // of the table, so a caller comparing it with a real mode finds no match.
    if (index < 0 || index >= int(std::size(kPositionModes))) {
        qDebug().nospace() << "Knurl position [" << index << "]= * unknown * / default value returned";
        return 0;
    }
    const int mode = kPositionModes[index];
    qDebug().nospace() << "Knurl position [" << index << "]=" << mode;
    return mode;
}

// The reverse of getRealKnurl() for the modes in the table: mode 7 gives position 4. Mode 5 and an
// unknown mode such as 9 both give 6, so the result alone does not tell them apart.
int MainWindow::GetIhmKnurl(int mode)
{
    int position = kUnknownModePosition;
    // Mode 5 is found at the last position, which is also the answer for unknown modes.
    for (int index = 0; index < kUnknownModePosition; ++index) {
        // Each mode occurs once in the table, so at most one index matches and the loop needs no
        // early exit.
        if (kPositionModes[index] == mode)
            position = index;
    }
    qDebug().nospace() << "Display mode " << mode << " -> knurl position " << position;
    return position;
}

void MainWindow::updateUnits(short unit)
{
    // Only 1 selects miles; any other value shows Km/h.
    const QString text = unit == 1 ? QStringLiteral("Mph") : QStringLiteral("Km/h");
    qDebug() << "New unit selected" << text;
    for (FormLabel label : kUnitLabels)
        (this->*label)->setText(text);
}

void MainWindow::speedConstraintMode(bool fMode)
{
    if (!fMode) {
        if (!speedConstraintHooks)
            qDebug() << "speedConstraint already disabled - continue";
        // Runs even when the flag is already clear: disconnecting a pair that is not connected
        // does nothing in Qt beyond returning false.
        for (FormSpinBox spinBox : kConstrainedSpinBoxes)
            disconnect(this->*spinBox, SIGNAL(editingFinished()), this, SLOT(speedConstraintF()));
        for (FormSlider slider : kConstrainedSliders)
            disconnect(this->*slider, SIGNAL(sliderMoved(int)), this, SLOT(speedConstraint(int)));
        speedConstraintHooks = false;
        return;
    }
    // Qt accepts the same connection twice and would then call the slot twice for each signal, so
    // a repeated attach has to stop here.
    if (speedConstraintHooks)
        return;
    // Signals and slots named as strings are matched at run time: renaming a slot would still
    // compile, but the connection would fail.
    for (FormSpinBox spinBox : kConstrainedSpinBoxes)
        connect(this->*spinBox, SIGNAL(editingFinished()), this, SLOT(speedConstraintF()));
    // sliderMoved() comes from the user dragging the slider, not from setValue(), so values set by
    // the program do not reach this slot.
    for (FormSlider slider : kConstrainedSliders)
        connect(this->*slider, SIGNAL(sliderMoved(int)), this, SLOT(speedConstraint(int)));
    speedConstraintHooks = true;
}

void MainWindow::speedConstraint(int value)
{
    Q_UNUSED(value)
}

void MainWindow::speedConstraintF()
{
}
