// The only bridge between the device model and the parameter pages: mapFrameToGui fills the
// widgets from a model, collectFrameFromGui copies the editable ones back into it. The
// regular rows (one spin box or one radio pair for one value) are tables; the rows with a
// rule of their own are written out in the order the pages expect them.
#include "mainwindow.h"

#include "analogclock.h"
#include "clock.h"
#include "gradrrec.h"
#include "moderec.h"
#include "modeflags.h"
#include "powrrec.h"
#include "setvrec.h"
#include "spyrec.h"
#include "srvrec.h"
#include "aftyrec.h"
#include "tricrec.h"

#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The mode edited on the "Paramètres" page. mapFrameToGui switches the model to it before filling
// kCustomSpeedRows, and collectFrameFromGui gives it a branch of its own, so both directions must
// use the same number.
constexpr int kCustomMode = 4;
// Port shown beside a server line whose record holds no host name.
constexpr int kDefaultServerPort = SrvRec::kDefaultPort;
// Entry of gb26_comboBox_2 shown when the display hardware reports no message resolution.
constexpr int kUnknownResolutionEntry = 2;

using FormSpinBox = QSpinBox *Ui::MainWindow::*;
using FormRadio = QRadioButton *Ui::MainWindow::*;
using F = QorvFrame;

// One spin box for one value; `set` is null for a value that is only shown. The per-mode
// rows read and write the model's current mode.
struct SpinRow
{
    // A pointer to member, not a widget: the tables can be constants built before any window
    // exists, and `window->*row.box` finds the real box at the time of use.
    FormSpinBox box;
    int (*get)(F &frame);
    void (*set)(F &frame, int value);
};

// Two radio buttons for one flag: the first checked when the flag holds.
struct RadioPairRow
{
    // Only this button is read back by collectRadioRows; the second one is written when the pair
    // is shown, but never consulted.
    FormRadio first;
    FormRadio second;
    bool (*get)(F &frame);
    void (*set)(F &frame, bool on);
};

// Expands to two lambdas separated by a comma, which fill `get` and `set` of a SpinRow. They
// capture nothing, as they must to convert to plain function pointers. The getter is called on the
// frame and the setter on its setv record, so a name used here has to exist in both.
#define VYR_SETV_SPEED(name)                                                                                   \
    [](F &f) { return int(f.get##name()); }, [](F &f, int v) { f.setvRecord()->set##name(ushort(v)); }
#define VYR_MESSAGE_SPEED(n)                                                                                   \
    [](F &f) { return int(f.getMsgDisplaySpeed(n)); },                                                        \
        [](F &f, int v) { f.setvRecord()->setMsgDisplaySpeed(n, ushort(v)); }

// "Paramètres": the speeds of mode 4. gb1_spinBox_6 also goes to the tricolour position 4,
// written after the table.
const SpinRow kCustomSpeedRows[] = {
    {&Ui::MainWindow::gb1_spinBox_1, VYR_SETV_SPEED(MinDisplaySpeed)},
    {&Ui::MainWindow::gb1_spinBox_2, VYR_SETV_SPEED(SpeedThreshold)},
    {&Ui::MainWindow::gb1_spinBox_3, VYR_SETV_SPEED(BlinkingDisplaySpeed)},
    {&Ui::MainWindow::gb1_spinBox_4, VYR_SETV_SPEED(MaxDisplaySpeed)},
    {&Ui::MainWindow::gb1_spinBox_5, VYR_SETV_SPEED(RelaySpeedThreshold)},
    {&Ui::MainWindow::gb1_spinBox_6, VYR_SETV_SPEED(MidDisplaySpeed)},
    {&Ui::MainWindow::gb3_spinBox_1, VYR_MESSAGE_SPEED(1)},
    {&Ui::MainWindow::gb3_spinBox_2, VYR_MESSAGE_SPEED(2)},
    {&Ui::MainWindow::gb3_spinBox_3, VYR_MESSAGE_SPEED(3)},
    {&Ui::MainWindow::gb3_spinBox_4, VYR_MESSAGE_SPEED(4)},
    {&Ui::MainWindow::gb3_spinBox_5, VYR_MESSAGE_SPEED(5)},
};

// "Revendeur": the speeds of the mode of the selected position.
const SpinRow kShownSpeedRows[] = {
    {&Ui::MainWindow::gb5_spinBox_1, VYR_SETV_SPEED(MinDisplaySpeed)},
    {&Ui::MainWindow::gb5_spinBox_2, VYR_SETV_SPEED(SpeedThreshold)},
    {&Ui::MainWindow::gb5_spinBox_3, VYR_SETV_SPEED(BlinkingDisplaySpeed)},
    {&Ui::MainWindow::gb5_spinBox_4, VYR_SETV_SPEED(MaxDisplaySpeed)},
    {&Ui::MainWindow::gb5_spinBox_5, VYR_SETV_SPEED(MidDisplaySpeed)},
    {&Ui::MainWindow::gb6_spinBox_1, VYR_MESSAGE_SPEED(1)},
    {&Ui::MainWindow::gb6_spinBox_2, VYR_MESSAGE_SPEED(2)},
    {&Ui::MainWindow::gb6_spinBox_3, VYR_MESSAGE_SPEED(3)},
    {&Ui::MainWindow::gb6_spinBox_4, VYR_MESSAGE_SPEED(4)},
    {&Ui::MainWindow::gb6_spinBox_5, VYR_MESSAGE_SPEED(5)},
};

// The durations of the shown mode, in tenths of a second. The message duration shows what
// the sign applies and stores what the user typed.
const SpinRow kDurationRows[] = {
    {&Ui::MainWindow::gb7_spinBox_1, VYR_SETV_SPEED(RelayEnableDuration)},
    {&Ui::MainWindow::gb7_spinBox_2, VYR_SETV_SPEED(SpeedDisplayDuration)},
    {&Ui::MainWindow::gb7_spinBox_3, VYR_SETV_SPEED(SmileDisplayDuration)},
    {&Ui::MainWindow::gb7_spinBox_4, [](F &f) { return int(f.getEffectiveMessageDisplayDuration()); },
     [](F &f, int v) { f.setvRecord()->setMessageDisplayDuration(ushort(v)); }},
    {&Ui::MainWindow::gb7_spinBox_5, VYR_SETV_SPEED(BlinkingDisplayDuration)},
};

#undef VYR_SETV_SPEED
#undef VYR_MESSAGE_SPEED

// Values of the sign as a whole, in the pages' order.
const SpinRow kDeviceRows[] = {
    {&Ui::MainWindow::gb8_spinBox_1, [](F &f) { return int(f.getPointsSpeed(0)); },
     [](F &f, int v) { f.setPointsSpeed(0, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_3, [](F &f) { return int(f.getPointsSpeed(1)); },
     [](F &f, int v) { f.setPointsSpeed(1, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_5, [](F &f) { return int(f.getPointsSpeed(2)); },
     [](F &f, int v) { f.setPointsSpeed(2, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_7, [](F &f) { return int(f.getPointsSpeed(3)); },
     [](F &f, int v) { f.setPointsSpeed(3, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_2, [](F &f) { return int(f.getPointsCount(0)); },
     [](F &f, int v) { f.setPointsCount(0, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_4, [](F &f) { return int(f.getPointsCount(1)); },
     [](F &f, int v) { f.setPointsCount(1, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_6, [](F &f) { return int(f.getPointsCount(2)); },
     [](F &f, int v) { f.setPointsCount(2, ushort(v)); }},
    {&Ui::MainWindow::gb8_spinBox_8, [](F &f) { return int(f.getPointsCount(3)); },
     [](F &f, int v) { f.setPointsCount(3, ushort(v)); }},
    {&Ui::MainWindow::gb9_spinBox_1, [](F &f) { return int(f.gradrRecord()->getGain()); },
     [](F &f, int v) { f.gradrRecord()->setGain(ushort(v)); }},
    {&Ui::MainWindow::gb9_spinBox_2, [](F &f) { return int(f.getAutoShutdown()); },
     [](F &f, int v) { f.setAutoShutdown(ushort(v)); }},
    {&Ui::MainWindow::gb9_spinBox_3, [](F &f) { return int(f.getAutoTest()); },
     [](F &f, int v) { f.setAutoTest(ushort(v)); }},
    {&Ui::MainWindow::gb10_spinBox_1, [](F &f) { return int(f.powrRecord()->getGoodThreshold()); },
     [](F &f, int v) { f.powrRecord()->setGoodThreshold(ushort(v)); }},
    {&Ui::MainWindow::gb10_spinBox_2, [](F &f) { return int(f.powrRecord()->getLowThreshold()); },
     [](F &f, int v) { f.powrRecord()->setLowThreshold(ushort(v)); }},
    {&Ui::MainWindow::gb10_spinBox_3, [](F &f) { return int(f.powrRecord()->getShutdownThreshold()); },
     [](F &f, int v) { f.powrRecord()->setShutdownThreshold(ushort(v)); }},
    {&Ui::MainWindow::gb10_spinBox_4, [](F &f) { return int(f.getPowerLevelThreshold()); },
     [](F &f, int v) { f.setPowerLevelThreshold(ushort(v)); }},
    {&Ui::MainWindow::gb16_spinBox_1, [](F &f) { return f.getTestSpeedStart(); },
     [](F &f, int v) { f.setTestSpeedStart(ushort(v)); }},
    {&Ui::MainWindow::gb16_spinBox_2, [](F &f) { return f.getTestSpeedStop(); },
     [](F &f, int v) { f.setTestSpeedStop(ushort(v)); }},
    {&Ui::MainWindow::gb16_spinBox_3, [](F &f) { return f.getTestSpeedStep(); },
     [](F &f, int v) { f.setTestSpeedStep(ushort(v)); }},
    {&Ui::MainWindow::gb16_spinBox_4, [](F &f) { return f.getTestSpeed(); },
     [](F &f, int v) { f.setTestSpeed(ushort(v)); }},
};

// Shown by mapFrameToGui before it puts the saved mode back, and collected at the same stage. A
// flag to be handled under the model's own mode belongs in kStatusRadioRows, which is used after
// that point in both directions.
const RadioPairRow kDeviceRadioRows[] = {
    {&Ui::MainWindow::gb11_radioButton_1, &Ui::MainWindow::gb11_radioButton_2,
     [](F &f) { return f.isBusLevel1Ttl(); }, [](F &f, bool on) { f.setBusLevel1Ttl(on); }},
    {&Ui::MainWindow::gb11_radioButton_3, &Ui::MainWindow::gb11_radioButton_4,
     [](F &f) { return f.isBusLevel2Ttl(); }, [](F &f, bool on) { f.setBusLevel2Ttl(on); }},
    {&Ui::MainWindow::gb11_radioButton_5, &Ui::MainWindow::gb11_radioButton_6,
     [](F &f) { return f.isBusLevel3Ttl(); }, [](F &f, bool on) { f.setBusLevel3Ttl(on); }},
    // Display by time slots.
    {&Ui::MainWindow::gb2_radioButton_1, &Ui::MainWindow::gb2_radioButton_2,
     [](F &f) { return f.modeRecord()->getFlashEnabled(); }, [](F &f, bool on) { f.modeRecord()->setFlashEnabled(on); }},
    // Unit: km/h on the first button, anything else on the second.
    {&Ui::MainWindow::gb13_radioButton_1, &Ui::MainWindow::gb13_radioButton_2,
     [](F &f) { return f.modeRecord()->getUnit() == 0; },
     [](F &f, bool kmh) { f.modeRecord()->setUnit(kmh ? 0 : 1); }},
};

// Statistics direction and dynamic display, after the mode is restored.
const RadioPairRow kStatusRadioRows[] = {
    {&Ui::MainWindow::gb37_radioButton_1, &Ui::MainWindow::gb37_radioButton_2,
     [](F &f) { return f.getStatisticsDirectionMode() == 0; },
     [](F &f, bool oneWay) { f.setStatisticsDirectionMode(oneWay ? 0 : 1); }},
    {&Ui::MainWindow::gb2_radioButton_5, &Ui::MainWindow::gb2_radioButton_6,
     [](F &f) { return f.isDynamicDisplayEnabled(); }, [](F &f, bool on) { f.setDynamicDisplayEnabled(on); }},
};

// Host field and port box of one server. The position in kServerLines is also the index into the
// `servers` arrays of showServers and collectFrameFromGui, so the three must keep the same order
// and length.
struct ServerLine
{
    QLineEdit *Ui::MainWindow::*line;
    QSpinBox *Ui::MainWindow::*port;
};
// The third line has no server record behind it: its entry in both `servers` arrays is null. It is
// emptied when shown, and what is typed there goes only to pushDirective.
const ServerLine kServerLines[] = {
    {&Ui::MainWindow::gb53_lineEdit_1, &Ui::MainWindow::gb53_spinBox_1},
    {&Ui::MainWindow::gb53_lineEdit_2, &Ui::MainWindow::gb53_spinBox_2},
    {&Ui::MainWindow::gb53_lineEdit_3, &Ui::MainWindow::gb53_spinBox_3},
};

} // namespace

// Taking the table by reference to an array lets the compiler deduce N, so a row added to a table
// is shown without any count to update.
template <size_t N>
static void showSpinRows(MainWindow *window, const SpinRow (&rows)[N], QorvFrame &frame)
{
    // setValue clamps to the box's own range, so a box may end up showing a different number from
    // the model's. collectSpinRows makes up for that on the way back.
    for (const SpinRow &row : rows)
        (window->*row.box)->setValue(row.get(frame));
}

// Counterpart of showSpinRows on the same table. The model must be in the mode the boxes were
// filled for, since per-mode setters write to the current mode.
template <size_t N>
static void collectSpinRows(MainWindow *window, const SpinRow (&rows)[N], QorvFrame &frame)
{
    for (const SpinRow &row : rows) {
        const QSpinBox *box = window->*row.box;
        // A value outside the box's range shows as the nearest bound; left there, the value
        // is kept as the model holds it.
        const int held = row.get(frame);
        // With a box limited to 0..100 and a model value of 120, the box shows 100. If it still
        // reads 100, the row is skipped and 120 stays; if it reads 90, then 90 is stored. Without
        // this test, merely collecting untouched pages would change the model.
        if ((held < box->minimum() || held > box->maximum()) && box->value() == qBound(box->minimum(), held, box->maximum()))
            continue;
        row.set(frame, box->value());
    }
}

// Both buttons are set explicitly, one from the flag and the other from its opposite, so the row
// states the full pair whatever was checked before.
template <size_t N>
static void showRadioRows(MainWindow *window, const RadioPairRow (&rows)[N], QorvFrame &frame)
{
    for (const RadioPairRow &row : rows) {
        const bool on = row.get(frame);
        (window->*row.first)->setChecked(on);
        (window->*row.second)->setChecked(!on);
    }
}

// Stores the state of the first button alone, so a pair with neither button checked is collected
// as false.
template <size_t N>
static void collectRadioRows(MainWindow *window, const RadioPairRow (&rows)[N], QorvFrame &frame)
{
    for (const RadioPairRow &row : rows)
        row.set(frame, (window->*row.first)->isChecked());
}

// Sets the flash buttons of both pages from the model's current mode. mapFrameToGui calls it
// twice, under mode 4 and then under the shown mode, and the second call decides what both pages
// finally display.
void MainWindow::showFlashButtons(QorvFrame &frame)
{
    const bool flash = frame.isFlashEnabled();
    // A checked radio button is unchecked through its partner.
    (flash ? gb3_radioButton_1 : gb3_radioButton_2)->setChecked(true);
    (flash ? gb6_radioButton_1 : gb6_radioButton_2)->setChecked(true);
    gb3_toolButton_1->setEnabled(flash);
    gb6_toolButton_1->setEnabled(flash);
}

// Walks the model through two modes, 4 for "Paramètres" and then the selected position's mode for
// "Revendeur", and puts the caller's mode back before the remaining fields. Unit, message
// resolution, servers and modem are read from currentFrame rather than from pFrame, so the
// argument is expected to be currentFrame, as loadParameters, createFrame and readAllParameters
// pass it.
void MainWindow::mapFrameToGui(QorvFrame *pFrame)
{
    QorvFrame &frame = *pFrame;
    if (iPageFills > 0)
        fPagesFilled = true;
    // Switched off before the first box is set and on again as the last step. A return added in
    // between would leave it off.
    speedConstraintMode(false);
    const int savedMode = frame.getMode();

    // Date and time come from one reading of the clock. Two readings around midnight could pair
    // the old date with the new time.
    const QDateTime now = VyrClock::now();
    gb3_dateEdit->setDate(now.date());
    gb3_timeEdit->setTime(now.time());
    const int position = tab2_comboBox_position->currentIndex();
    qDebug() << "Protocol to map. CurrentMode......:" << savedMode;
    qDebug() << "Protocol to map. CurrentIndex.....:" << position;
    const int shownMode = getRealKnurl(position);
    qDebug() << "Protocol to map. TranslatedIndex..:" << shownMode;

    // The per-mode getters in the tables read the current mode, so the switch has to come before
    // the rows are shown.
    frame.setMode(kCustomMode);
    showSpinRows(this, kCustomSpeedRows, frame);
    showFlashButtons(frame);
    const bool smile = frame.isSmileDisplayEnabled();
    gb2_radioButton_3->setChecked(smile);
    gb2_radioButton_4->setChecked(!smile);

    // A position that translates to 0 has no mode to switch to. The model then stays in mode 4 set
    // above, and the "Revendeur" page shows the speeds of mode 4.
    if (shownMode != 0)
        frame.setMode(shownMode);
    // Remembers which mode the "Revendeur" boxes now describe, read back from the model so that
    // the 0 case gives 4. collectFrameFromGui relies on it to return those fields to the same
    // mode, even if the model's mode has changed since.
    iShownFieldsMode = frame.getMode();
    showSpinRows(this, kShownSpeedRows, frame);
    showFlashButtons(frame);
    showSpinRows(this, kDurationRows, frame);

    showSpinRows(this, kDeviceRows, frame);
    gb9_lineEdit_ident->setText(frame.getDeviceName());
    showFirmwareRevision(frame);
    showRadioRows(this, kDeviceRadioRows, frame);
    gb13_comboBox->setCurrentIndex(frame.modeRecord()->getSpeedReference());
    showAlternativeDisplayKind(frame);

    // Everything below works under the caller's mode again, so the smiley warning follows that
    // mode and not the one shown on the "Revendeur" page.
    frame.setMode(savedMode);
    warning_smiley_deactivated->setVisible(!frame.isSmileDisplayEnabled());
    QLabel *const thresholdLabels[] = {gb32_label_4, gb32_label_5, gb32_label_6};
    for (ushort index = 0; index < 3; ++index) {
        ushort low = 0;
        ushort high = 0;
        frame.getLuminosityThresholds(index, &low, &high);
        // The width of 3 pads with spaces to keep the numbers aligned: 5 and 40 give "  5 /  40".
        // These are labels, so the thresholds are not collected again.
        thresholdLabels[index]->setText(QStringLiteral("%1 / %2").arg(low, 3).arg(high, 3));
    }
    gb32_checkBox_1->setChecked(frame.isLuminosityAuto());
    updateUnits(short(currentFrame.modeRecord()->getUnit()));
    const int resolution = currentFrame.aftyRecord()->getResolutionIndex();
    // An index of -1 means no resolution is known; passing it on would leave the combo box with no
    // entry selected.
    gb26_comboBox_2->setCurrentIndex(resolution == -1 ? kUnknownResolutionEntry : resolution);
    gb26_comboBox_2->setEnabled(QORV_DEBUGMODE());
    gb43_spinBox->setValue(frame.spyRecord()->getSpyFrequency());
    showRadioRows(this, kStatusRadioRows, frame);
    showSpyMode(frame);
    showServers();

    // On hardware 4 the modem and SIM lines appear and the third server line disappears; on other
    // hardware it is the reverse. showServers has just emptied that third line, so while hidden it
    // is skipped by collectFrameFromGui.
    const bool v4Hardware = iHardware == 4;
    for (QWidget *widget : {static_cast<QWidget *>(gb54_label_10), static_cast<QWidget *>(gb54_line_10),
                            static_cast<QWidget *>(gb54_label_11), static_cast<QWidget *>(gb54_label_12),
                            static_cast<QWidget *>(gb54_line_11), static_cast<QWidget *>(gb54_label_13)})
        widget->setVisible(v4Hardware);
    for (QWidget *widget : {static_cast<QWidget *>(gb54_label_9), static_cast<QWidget *>(gb53_lineEdit_3),
                            static_cast<QWidget *>(gb53_spinBox_3)})
        widget->setVisible(!v4Hardware);

    // The modem decides for both labels: with no modem identification, the SIM label also reads
    // "Aucun", whatever the model holds for it.
    const QString modem = currentFrame.getRemoteModemIdentification();
    gb54_label_11->setText(modem.isEmpty() ? tr("Aucun") : modem);
    gb54_label_13->setText(modem.isEmpty() ? tr("Aucun") : currentFrame.getRemoteSimIdentification());

    refreshSummary();
    globalDiagnostic();
    globalDiagnosticGprs();
    checkFunctionalities();
    speedConstraintMode(true);
}

void MainWindow::showSpyMode(QorvFrame &frame)
{
    // Every mode but 0 is a spy mode ("Oui"); the one read is kept for the collection.
    const ushort mode = frame.spyRecord()->getSpyMode();
    wShownSpyMode = mode;
    (mode != 0 ? gb43_radioButton_1 : gb43_radioButton_2)->setChecked(true);
    qDebug() << (mode != 0 ? "[SPY] : Validation bouton 1" : "[SPY] : Validation bouton 2") << "mode" << mode;
}

// Connected, the fields show the model's revision. Disconnected, they are cleared, except in debug
// mode, where they are left alone: gb9_lineEdit_firmware then holds what the user types for
// manualRevision, which itself calls mapFrameToGui.
void MainWindow::showFirmwareRevision(QorvFrame &frame)
{
    if (deviceConnected(true)) {
        gb9_lineEdit_firmware->setText(frame.getFirmwareRevision());
        QString full = frame.getFirmwareRevision();
        // Only the second field gets the minor revision: a revision "3.20" with minor "1" reads
        // "3.20.1" there and "3.20" in gb9_lineEdit_firmware.
        if (iHardware == 4)
            full += QLatin1Char('.') + frame.getFirmwareMinorRevision();
        gb31_lineEdit_firmware_1->setText(full);
    } else if (!QORV_DEBUGMODE()) {
        gb9_lineEdit_firmware->clear();
        gb31_lineEdit_firmware_1->clear();
    }
}

void MainWindow::showAlternativeDisplayKind(QorvFrame &frame)
{
    // Without the danger reminder the label keeps the text it already has. A display mode outside
    // 0..4 leaves it unchanged too.
    if (!frame.isDangerReminder())
        return;
    switch (frame.modeRecord()->getDisplayMode()) {
    case 0:
        gb2_label_4->setText(tr("Smiley"));
        break;
    case 1:
        gb2_label_4->setText(tr("Points"));
        break;
    case 2:
        gb2_label_4->setText(tr("Vitesse"));
        break;
    case 3:
        gb2_label_4->setText(tr("Danger"));
        break;
    case 4:
        // The second argument is a translation context note: it lets this "Aucun" be translated
        // differently from the one used for the modem and SIM labels.
        gb2_label_4->setText(tr("Aucun", "Main"));
        break;
    default:
        break;
    }
}

void MainWindow::showServers()
{
    const SrvRec *servers[] = {currentFrame.serverRecord(), currentFrame.secondaryServerRecord(), nullptr};
    for (int i = 0; i < 3; ++i) {
        QLineEdit *line = this->*kServerLines[i].line;
        // Needed before insert, which adds to the text already present: without it, a second fill
        // would join the new host to the old one. It also empties the third line, which has no
        // record.
        line->clear();
        if (!servers[i])
            continue;
        const QString host = servers[i]->getServer();
        if (!host.isEmpty())
            line->insert(host);
        (this->*kServerLines[i].port)->setValue(host.isEmpty() ? kDefaultServerPort : servers[i]->getPort());
    }
}

// Writes the "Revendeur" speeds into the model's current mode without looking at iShownFieldsMode.
// newProfil therefore calls it before it changes the mode. The durations are left to
// collectFrameFromGui.
void MainWindow::collectShownSpeeds(QorvFrame *pFrame)
{
    collectSpinRows(this, kShownSpeedRows, *pFrame);
}

// Works only on the model it is given, which lets keepUnreadValues run it on a copy to learn what
// the untouched pages would produce. The model is stepped through its modes, then returned to the
// one it had.
void MainWindow::collectFrameFromGui(QorvFrame *pFrame)
{
    QorvFrame &frame = *pFrame;
    const int savedMode = frame.getMode();
    // The limit is exclusive and depends on the model's firmware revision: a limit of 6 collects
    // modes 1 to 5. If iShownFieldsMode is not below it, the "Revendeur" speeds and durations are
    // not collected.
    const int modeLimit = QorvFrame::getModeLimit(frame.getFirmwareRevision());
    qDebug() << "Max mode=" << modeLimit;

    // The "Revendeur" fields go back into the mode they were filled for, which is the
    // model's current mode unless something changed the mode since.
    for (int mode = 1; mode < modeLimit; ++mode) {
        frame.setMode(mode);
        // Modes other than 4 have no page of their own. They take values only when they are the
        // mode shown on "Revendeur"; the others keep what the model holds.
        if (mode != kCustomMode) {
            if (mode == iShownFieldsMode) {
                collectSpinRows(this, kShownSpeedRows, frame);
                collectSpinRows(this, kDurationRows, frame);
            }
            continue;
        }
        collectSpinRows(this, kCustomSpeedRows, frame);
        // Must follow the rows above, which have just stored gb1_spinBox_6 as the middle speed
        // read here.
        frame.tricRecord()->setPositionOffset(kCustomMode, quint8(frame.getMidDisplaySpeed()));
        frame.setSmileDisplayEnabled(gb2_radioButton_3->isChecked());
        const bool smile = frame.isSmileDisplayEnabled();
        qDebug() << "SmileDisplayEnable=" << smile;
        // A smile switched on with a zero duration gets 4 tenths of a second, 0.4 s. A duration
        // already set is kept.
        if (smile && frame.getSmileDisplayDuration() == 0) {
            qDebug() << "Patch #1 - smile display duration";
            frame.setSmileDisplayDurationAllModes(4);
        }
        // When "Revendeur" shows mode 4 as well, only its durations are taken: the speeds of mode
        // 4 come from the "Paramètres" boxes, collected just above.
        if (mode == iShownFieldsMode) {
            qDebug() << "Valeur de SmileDisplayDuration dans interface" << gb7_spinBox_3->value();
            collectSpinRows(this, kDurationRows, frame);
        }
    }

    frame.tricRecord()->setTriColor(gb1_checkBox_1->isChecked());
    collectSpinRows(this, kDeviceRows, frame);
    frame.setDeviceName(gb9_lineEdit_ident->text());
    collectRadioRows(this, kDeviceRadioRows, frame);
    frame.modeRecord()->setSpeedReference(ushort(gb13_comboBox->currentIndex()));

    // The loop has left the model in the last mode below the limit. The caller's mode is restored
    // before the statistics, dynamic display and flash settings are written.
    frame.setMode(savedMode);
    // The clock widget may not exist; the date and time fields below are collected in either case.
    if (pClock)
        frame.setDeviceTime(pClock->time());
    frame.setDeviceDateTime(QDateTime(gb3_dateEdit->date(), gb3_timeEdit->time()));
    frame.setLuminosityAuto(gb32_checkBox_1->isChecked());
    frame.spyRecord()->setSpyFrequency(ushort(gb43_spinBox->value()));
    // "Non" is mode 0. "Oui" is the spy mode the pages were filled with (2 stays 2), or mode 1
    // when they showed "Non" until the user chose "Oui".
    if (gb43_radioButton_1->isChecked())
        frame.spyRecord()->setSpyMode(wShownSpyMode != 0 ? wShownSpyMode : 1);
    else if (gb43_radioButton_2->isChecked())
        frame.spyRecord()->setSpyMode(0);
    collectRadioRows(this, kStatusRadioRows, frame);
    // Either page is enough to turn flash on, while off requires the first button to be unchecked
    // on both. showFlashButtons fills the two pairs alike.
    frame.setFlashEnabled(gb3_radioButton_1->isChecked() || gb6_radioButton_1->isChecked());

    // Done once, ahead of the loop that pushes a directive for each filled server line.
    frame.clearHeapBuffer();
    SrvRec *servers[] = {frame.serverRecord(), frame.secondaryServerRecord(), nullptr};
    for (int i = 0; i < 3; ++i) {
        const QString host = (this->*kServerLines[i].line)->text();
        // An empty line pushes nothing and leaves the host and port of its server record as they
        // were.
        if (host.isEmpty())
            continue;
        const int port = (this->*kServerLines[i].port)->value();
        frame.pushDirective(host, port);
        // The server requests are built from the server records: an edited address must
        // reach them, or the send would give the sign the address it already has.
        if (servers[i]) {
            // Host and port are stored together, so the record never pairs a new address with the
            // port of the previous one.
            servers[i]->setServerName(host);
            servers[i]->setPort(port);
        }
    }
}
