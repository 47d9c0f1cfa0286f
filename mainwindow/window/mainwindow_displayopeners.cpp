// Openers of the display dialogs: dynamic display, flash module, light output, display
// trigger of the alternative display and speed offset. They change the device model only;
// the values reach the sign with the next send of all parameters.
#include "mainwindow.h"

#include "advluminosity.h"
#include "dynamic.h"
#include "flashsettings.h"
#include "luminosity.h"
#include "maxspeed.h"
#include "moderec.h"
#include "modeflags.h"
#include "setvrec.h"

#include <QDebug>
#include <QInputDialog>
#include <QShortcut>

#include <initializer_list>

namespace {

using Label = QLabel *Ui::MainWindow::*;
using SpinBox = QSpinBox *Ui::MainWindow::*;

// The flash indicator of each message speed, "Revendeur" then "Paramètres".
struct FlashIndicator
{
    // The label shows the flash picture when the value of its paired spin box reaches the trigger
    // speed.
    Label label;
    SpinBox speed;
};
// Both tables must keep five entries, because showFlashIndicators walks them with a fixed count.
const FlashIndicator kResellerIndicators[] = {
    {&Ui::MainWindow::gb6_label_11, &Ui::MainWindow::gb6_spinBox_1},
    {&Ui::MainWindow::gb6_label_12, &Ui::MainWindow::gb6_spinBox_2},
    {&Ui::MainWindow::gb6_label_13, &Ui::MainWindow::gb6_spinBox_3},
    {&Ui::MainWindow::gb6_label_14, &Ui::MainWindow::gb6_spinBox_4},
    {&Ui::MainWindow::gb6_label_15, &Ui::MainWindow::gb6_spinBox_5},
};
const FlashIndicator kParameterIndicators[] = {
    {&Ui::MainWindow::gb3_label_11, &Ui::MainWindow::gb3_spinBox_1},
    {&Ui::MainWindow::gb3_label_12, &Ui::MainWindow::gb3_spinBox_2},
    {&Ui::MainWindow::gb3_label_13, &Ui::MainWindow::gb3_spinBox_3},
    {&Ui::MainWindow::gb3_label_14, &Ui::MainWindow::gb3_spinBox_4},
    {&Ui::MainWindow::gb3_label_15, &Ui::MainWindow::gb3_spinBox_5},
};

// Also the offset between message numbers and the entries of the dialog's list: message 8 is entry
// 1.
constexpr ushort kFirstFlashMessage = 7; // "Simple"; "Double" 8, "Triple" 9
constexpr ushort kDefaultFlashTrigger = 60;
constexpr ushort kDynamicFunctionMask = 0x80;
constexpr int kBlockingDisplayMode = 3; // "SMH": the reminder only above the blocking speed

void setAllVisible(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

void setAllEnabled(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

// The eight light output curves, in the order they are loaded and stored back.
struct LuminosityCurve
{
    // display and energy select the map behind store: display 0 goes with the text maps and 1 with
    // the numeric ones, energy 1 with the high maps and 0 with the low ones. colour is the key
    // inside that map.
    int display;
    int energy;
    int colour;
    QorvFrame::LuminosityMap AdvLuminosity::*store;
};
// Loading and storing both walk this table, so a curve comes back to the place it was read from.
// The text maps are listed for colour 2 alone, so text curves of other colours are neither loaded
// nor changed by the dialog.
const LuminosityCurve kLuminosityCurves[] = {
    {0, 1, 2, &AdvLuminosity::textHighCurves},    {0, 0, 2, &AdvLuminosity::textLowCurves},
    {1, 1, 0, &AdvLuminosity::numericHighCurves}, {1, 0, 0, &AdvLuminosity::numericLowCurves},
    {1, 1, 1, &AdvLuminosity::numericHighCurves}, {1, 0, 1, &AdvLuminosity::numericLowCurves},
    {1, 1, 2, &AdvLuminosity::numericHighCurves}, {1, 0, 2, &AdvLuminosity::numericLowCurves},
};

} // namespace

// Shows the dynamic display row if the sign supports it, then locks the controls of the fixed
// display while dynamic display is selected. It reads the radio button, not the model, so it must
// run again after each change of that choice, as DynamicDisplay does.
void MainWindow::checkDynamicDisplay()
{
    qDebug() << "checkDynamicDisplay";
    // Two conditions have to hold: the GDYNA function is supported and the sign reports the 0x80
    // function bit.
    if (currentFrame.isFunctionSupported(QorvFrame::GDYNA))
        showDynamicDisplayRow(currentFrame.hasSupportedFunction(kDynamicFunctionMask));
    else
        showDynamicDisplayRow(false);

    const bool en = !gb2_radioButton_5->isChecked();
    qDebug() << "Dynamic display state" << gb2_radioButton_5->isChecked() << " control mask=" << en;
    setAllEnabled({gb1_spinBox_1, gb1_spinBox_3, gb1_spinBox_4, gb1_spinBox_5}, en);
    // The tri-colour box counts only while the fixed display is in use; with dynamic display
    // selected, triColor gets Unchecked even if the box is ticked.
    triColor(en && gb1_checkBox_1->isChecked() ? Qt::Checked : Qt::Unchecked);
    setAllEnabled({gb1_checkBox_1,         gb1_horizontalSlider_1,   gb1_horizontalSlider_3, gb1_horizontalSlider_4,
                gb1_horizontalSlider_5, gb2_label_1,              gb2_label_2,            gb2_radioButton_1,
                gb2_radioButton_2,      gb2_radioButton_3,        gb2_radioButton_4,      gb2_toolButton_scheduler,
                gb2_toolButton_2,       gb3_spinBox_1,            gb3_spinBox_2,          gb3_spinBox_3,
                gb3_spinBox_4,          gb3_spinBox_5,            gb3_horizontalSlider_1, gb3_horizontalSlider_2,
                gb3_horizontalSlider_3, gb3_horizontalSlider_4,   gb3_horizontalSlider_5, gb3_dateEdit,
                gb3_timeEdit,           groupBox_43},
               en);
    // The shortcuts would otherwise still open their dialogs while the matching controls are
    // disabled. connectDialogOpeners creates both, so it must have run before this method.
    scLuminosity->setEnabled(en);
    scSpeedOffset->setEnabled(en);
}

void MainWindow::showDynamicDisplayRow(bool visible)
{
    setAllVisible({gb2_label_5, gb2_radioButton_5, gb2_radioButton_6, gb2_toolButton_3}, visible);
}

// Opens the dialog unless one is already open; exec() runs its own event loop, so the slot can be
// entered again meanwhile, and pDynamic guards against a second dialog. The bool is just what the
// clicked signal delivers.
void MainWindow::DynamicDisplay(bool)
{
    if (!pDynamic) {
        pDynamic = new Dynamic(this);
        pDynamic->setWindowTitle(tr("Vyrcom"));
        pDynamic->gb44_spinBox_1->setValue(currentFrame.getDynamicCycle());
        pDynamic->gb44_spinBox_2->setValue(currentFrame.getDynamicBlink());
        pDynamic->setBlinkSpeed(currentFrame.getDynamicPreset());
        pDynamic->setDebugMode(QORV_DEBUGMODE());
        if (pDynamic->exec() == QDialog::Accepted) {
            // Debug mode stores the raw cycle and blink values, normal mode stores the preset
            // chosen in the list. The two are exclusive, so in normal mode the values loaded into
            // the spin boxes are not written back.
            if (QORV_DEBUGMODE()) {
                currentFrame.setDynamicCycle(ushort(pDynamic->gb44_spinBox_1->value()));
                currentFrame.setDynamicBlink(ushort(pDynamic->gb44_spinBox_2->value()));
            } else if (pDynamic->hasChoice()) {
                // A stored preset the selector cannot show stays as it is.
                currentFrame.setDynamicPreset(ushort(pDynamic->gb44_comboBox->currentIndex()));
            }
        }
        delete pDynamic;
        pDynamic = nullptr;
    }
    // Runs after Cancel too, because the click that opened the dialog may already have changed the
    // radio button.
    checkDynamicDisplay();
}

// Serves the on and off buttons of both pages and tells them apart by sender(). Called for any
// other reason, it leaves the flash setting alone and just refreshes the widgets. Without both the
// read and the write function for the flash, everything about it is hidden and nothing else
// happens.
void MainWindow::checkFlashDisplay(bool fMode)
{
    qDebug() << "checkFlashDisplay" << (fMode ? "true" : "false") << currentFrame.getFirmwareRevision();
    if (!currentFrame.isFunctionSupported(QorvFrame::GFLSH) || !currentFrame.isFunctionSupported(QorvFrame::SFLSH)) {
        showFlashWidgets(false);
        return;
    }

    // The flash dialog calls this once more when it closes: the click that opened it is
    // still the sender then, and the flash is on by then, so it does not open again.
    const QObject *origin = sender();
    if (origin == gb6_radioButton_1 || origin == gb3_radioButton_1) {
        if (!currentFrame.isFlashEnabled()) {
            // The trigger must be set before the dialog opens: the dialog starts from 60, and the
            // nested call at its close has to find the flash on. Otherwise that call would open
            // the dialog again. Cancel does not take this value back.
            currentFrame.setFlashTriggerSpeed(kDefaultFlashTrigger);
            flashDisplay(fMode);
        }
        gb3_toolButton_1->setEnabled(true);
        gb6_toolButton_1->setEnabled(true);
        currentFrame.setFlashEnabled(true);
        // Keeps the pages in step, whichever was clicked. setChecked() does not emit clicked, the
        // signal connected here, so this slot is not started again.
        gb3_radioButton_1->setChecked(true);
        gb6_radioButton_1->setChecked(true);
    } else if (origin == gb6_radioButton_2 || origin == gb3_radioButton_2) {
        currentFrame.setFlashEnabled(false);
        gb3_toolButton_1->setEnabled(false);
        gb6_toolButton_1->setEnabled(false);
        gb3_radioButton_2->setChecked(true);
        gb6_radioButton_2->setChecked(true);
    }
    showFlashWidgets(true);
    showFlashIndicators();
}

// A speed equal to the trigger already flashes: with trigger 60, a message speed of 59 gets an
// empty picture and 60 gets the flash.
void MainWindow::showFlashIndicators()
{
    const int trigger = currentFrame.getFlashTriggerSpeed();
    const QPixmap flash(QStringLiteral(":/images/24x24/flash_signal.png"));
    // The arrays turn into plain pointers in this list and lose their length, hence the fixed 5
    // below.
    for (const auto &indicators : {kResellerIndicators, kParameterIndicators}) {
        for (int n = 0; n < 5; ++n) {
            const FlashIndicator &indicator = indicators[n];
            (this->*indicator.label)->setPixmap((this->*indicator.speed)->value() >= trigger ? flash : QPixmap());
        }
    }
}

// present says whether the sign supports the flash. The reseller widgets also need mode 4 or 5,
// the parameter widgets do not: in mode 3 with the flash on, the gb3 widgets show and the gb6 ones
// stay hidden. The indicators need the flash to be on as well, while the buttons stay visible so
// that it can be turned on.
void MainWindow::showFlashWidgets(bool present)
{
    const bool flash = currentFrame.isFlashEnabled();
    const int mode = currentFrame.getMode();
    const bool resellerMode = mode == 4 || mode == 5;
    for (const FlashIndicator &indicator : kResellerIndicators)
        (this->*indicator.label)->setVisible(present && resellerMode && flash);
    setAllVisible({gb6_label_16, gb6_radioButton_1, gb6_radioButton_2, gb6_toolButton_1}, present && resellerMode);
    for (const FlashIndicator &indicator : kParameterIndicators)
        (this->*indicator.label)->setVisible(present && flash);
    setAllVisible({gb3_label_16, gb3_radioButton_1, gb3_radioButton_2, gb3_toolButton_1}, present);
}

// Edits trigger and message in a dialog, then refreshes both pages through checkFlashDisplay, also
// after Cancel. The two methods call each other, and the chain ends because checkFlashDisplay
// opens the dialog only while the flash is off.
void MainWindow::flashDisplay(bool)
{
    qDebug() << "flashDisplay";
    if (!pFlashSettings) {
        pFlashSettings = new FlashSettings(this, &currentFrame);
        const ushort trigger = currentFrame.getFlashTriggerSpeed();
        pFlashSettings->gb63_spinBox_1->setValue(trigger);
        // A stored message with its sign bit set counts as the first flash message.
        const ushort stored = currentFrame.getFlashMessage();
        // For example 0xFFFF reads as -1 in a short and becomes message 7, entry 0 of the list. A
        // stored 9 stays 9 and selects entry 2. A positive number below 7 gives a negative index,
        // which selects no entry.
        const int message = short(stored) < 0 ? kFirstFlashMessage : stored;
        qDebug() << "currentImage" << message;
        pFlashSettings->gb63_comboBox_2->setCurrentIndex(message - kFirstFlashMessage);
        if (pFlashSettings->exec() == QDialog::Accepted) {
            // What the dialog could not show is kept: a trigger the spin box cannot hold
            // (255, no flash) unless the user edited it, a message that is no flash type.
            const int speed = pFlashSettings->gb63_spinBox_1->value();
            if (pFlashSettings->isSpeedEdited() || speed == trigger)
                currentFrame.setFlashTriggerSpeed(ushort(speed));
            if (pFlashSettings->hasFlashType())
                currentFrame.setFlashMessage(ushort(pFlashSettings->gb63_comboBox_2->currentIndex() + kFirstFlashMessage));
        }
        // The pointer must be null again before the refresh below, since it is what allows the
        // next dialog to open.
        delete pFlashSettings;
        pFlashSettings = nullptr;
    }
    checkFlashDisplay(false);
}

// Collects the pages into the model first, because mapFrameToGui rewrites the pages from the model
// after OK and would otherwise drop edits not yet collected. The other openers that redraw the
// pages keep the same order. After Cancel the model keeps what was collected and the dialog's
// values are dropped.
void MainWindow::luminosity()
{
    const PageFill fill(*this);
    qDebug() << "Luminosity settings";
    collectFrameFromGui(&currentFrame);
    if (pLuminosity)
        return;
    pLuminosity = new Luminosity(this);
    struct ThresholdPair
    {
        QSpinBox *low;
        QSpinBox *high;
    };
    // The position in this array is the index given to getLuminosityThresholds and
    // setLuminosityThresholds, so reordering the pairs would swap their thresholds.
    const ThresholdPair pairs[] = {{pLuminosity->gb28_spinBox_1, pLuminosity->gb28_spinBox_2},
                                   {pLuminosity->gb29_spinBox_1, pLuminosity->gb29_spinBox_2},
                                   {pLuminosity->gb30_spinBox_1, pLuminosity->gb30_spinBox_2}};
    for (ushort k = 0; k < 3; ++k) {
        ushort low = 0;
        ushort high = 0;
        currentFrame.getLuminosityThresholds(k, &low, &high);
        pairs[k].low->setValue(low);
        pairs[k].high->setValue(high);
    }
    // The red curve shows at once, the amber/green one once its box is checked.
    pLuminosity->gb28_checkBox_1->setChecked(true);
    pLuminosity->gb29_checkBox_1->setChecked(false);
    // Spin box and slider start from the same value; after OK the spin box alone is read.
    pLuminosity->gb30_spinBox_3->setValue(currentFrame.getLuminosity());
    pLuminosity->gb30_horizontalSlider_1->setValue(currentFrame.getLuminosity());

    qDebug() << "Entering luminosity settings procedure";
    if (pLuminosity->exec() == QDialog::Accepted) {
        for (ushort k = 0; k < 3; ++k)
            currentFrame.setLuminosityThresholds(k, ushort(pairs[k].low->value()), ushort(pairs[k].high->value()));
        currentFrame.setLuminosity(ushort(pLuminosity->gb30_spinBox_3->value()));
        mapFrameToGui(&currentFrame);
    }
    delete pLuminosity;
    pLuminosity = nullptr;
    qDebug() << "luminosity settings ended";
}

// Loads the curves of kLuminosityCurves into the dialog's public maps and copies them back after
// OK. Until then the edits stay in the dialog's maps, so Cancel needs no restore here.
void MainWindow::AdvancedLuminosity()
{
    const PageFill fill(*this);
    qDebug() << "advanced luminosity settings";
    collectFrameFromGui(&currentFrame);
    if (pAdvLuminosity)
        return;
    pAdvLuminosity = new AdvLuminosity(this);
    for (const LuminosityCurve &curve : kLuminosityCurves)
        (pAdvLuminosity->*curve.store)[curve.colour] =
            currentFrame.getAdvancedLuminosity(curve.display, curve.energy, curve.colour);
    pAdvLuminosity->setCurrent(1, 0);

    qDebug() << "Entering luminosity settings procedure";
    if (pAdvLuminosity->exec() == QDialog::Accepted) {
        qDebug() << "Advanced Luminosity settings validated";
        for (const LuminosityCurve &curve : kLuminosityCurves)
            currentFrame.setAdvancedLuminosity(curve.display, curve.energy, curve.colour,
                                               (pAdvLuminosity->*curve.store).value(curve.colour));
        mapFrameToGui(&currentFrame);
        qDebug() << "Advanced luminosity settings achieved";
    }
    delete pAdvLuminosity;
    pAdvLuminosity = nullptr;
    qDebug() << "luminosity settings ended";
}

// The dialog offers two choices for a stored number: 3 selects the second button, any other value
// the first. OK with the first button writes 0, whatever that other value was.
void MainWindow::checkMaxSpeed()
{
    const PageFill fill(*this);
    qDebug() << "MaxSpeed settings";
    collectFrameFromGui(&currentFrame);
    if (pMaxSpeed)
        return;
    pMaxSpeed = new MaxSpeed(this);
    ModeRec *mode = currentFrame.modeRecord();
    // The two buttons are exclusive: checking one unchecks the other.
    if (mode->getDisplayMode() == kBlockingDisplayMode)
        pMaxSpeed->gb34_radioButton_2->setChecked(true);
    else
        pMaxSpeed->gb34_radioButton_1->setChecked(true);

    qDebug() << "Entering MaxSpeed settings procedure";
    if (pMaxSpeed->exec() == QDialog::Accepted) {
        if (pMaxSpeed->gb34_radioButton_1->isChecked()) {
            qDebug() << "Default alternate display";
            mode->setDisplayMode(0);
        } else {
            qDebug() << "Record alternate display";
            mode->setDisplayMode(kBlockingDisplayMode);
        }
        mapFrameToGui(&currentFrame);
        qDebug() << "MaxSpeed settings achieved";
    }
    delete pMaxSpeed;
    pMaxSpeed = nullptr;
    qDebug() << "MaxSpeed policy settings ended";
}

// Selecting this display needs a duration, so a stored 0 becomes 4 in all modes; a duration
// already set is kept. The trigger dialog follows in both cases.
void MainWindow::checkSmileDisplayDuration()
{
    if (!gb2_radioButton_3->isChecked())
        return;
    if (currentFrame.getSmileDisplayDuration() == 0) {
        currentFrame.setSmileDisplayDurationAllModes(4);
        // Whatever mode the field shows gets the new duration, or the next collection would
        // write the old one back into that mode.
        gb7_spinBox_3->setValue(currentFrame.setvRecord()->getSmileDisplayDuration(iShownFieldsMode));
    }
    // Must come after the field is updated, because checkMaxSpeed begins by collecting the pages
    // into the model.
    checkMaxSpeed();
}

void MainWindow::speedOffset()
{
    const PageFill fill(*this);
    collectFrameFromGui(&currentFrame);
    bool accepted = false;
    // The dialog limits the offset to -9 to 9 in steps of 1. Cancel returns the starting value,
    // which cannot be told from an unchanged OK, so accepted decides.
    const int offset = QInputDialog::getInt(this, tr("Offset de vitesse"), tr("Valeur:"), currentFrame.getSpeedOffset(),
                                            -9, 9, 1, &accepted);
    if (!accepted)
        return;
    qDebug() << "Seuil= " << offset;
    currentFrame.setSpeedOffset(short(offset));
    mapFrameToGui(&currentFrame);
}
