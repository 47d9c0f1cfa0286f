// Display by time slots: the schedule dialog edits display mode 5, the weekly ranges and the
// scheduling flags of the device model. Nothing is sent: the values reach the sign with the
// next send of all parameters.
#include "mainwindow.h"

#include "moderec.h"
#include "plhrrec.h"
#include "qdialogscheduler.h"
#include "setvrec.h"
#include "tricrec.h"
#include "vyrxxdaolayer.h"

#include <QDebug>

namespace {

constexpr int kScheduleMode = 5;
// Smile duration given to all modes when the smile is switched on while its stored duration is 0.
constexpr ushort kDefaultSmileDuration = 4;

using DialogSpinBox = QSpinBox *Ui::DialogSCHEDULER::*;
using DialogTimeEdit = QTimeEdit *Ui::DialogSCHEDULER::*;
using DialogCheckBox = QCheckBox *Ui::DialogSCHEDULER::*;
using DialogLabel = QLabel *Ui::DialogSCHEDULER::*;

// The speed rows of mode 5: the dialog's spin box and the speed record's accessors.
struct SpeedRow
{
    // A pointer to a member of the generated form class, bound to the open dialog with ->*, so one
    // loop can serve all six rows.
    DialogSpinBox spinBox;
    ushort (SetvRec::*get)(int mode) const;
    // The getter names its mode but the setter takes none, so Scheduler() puts the model in mode 5
    // before a row is written.
    bool (SetvRec::*set)(ushort speed);
};
// Used for both filling and reading back, so a row pairs one spin box with a getter and setter of
// the same speed. The last row is the warning margin, which constrainScheduleSpeeds() uses as a
// gap and not as a speed in the order.
const SpeedRow kSpeedRows[] = {
    {&Ui::DialogSCHEDULER::gb14_spinBox_1, &SetvRec::getMinDisplaySpeed, &SetvRec::setMinDisplaySpeed},
    {&Ui::DialogSCHEDULER::gb14_spinBox_2, &SetvRec::getSpeedThreshold, &SetvRec::setSpeedThreshold},
    {&Ui::DialogSCHEDULER::gb14_spinBox_3, &SetvRec::getBlinkingDisplaySpeed, &SetvRec::setBlinkingDisplaySpeed},
    {&Ui::DialogSCHEDULER::gb14_spinBox_4, &SetvRec::getMaxDisplaySpeed, &SetvRec::setMaxDisplaySpeed},
    {&Ui::DialogSCHEDULER::gb14_spinBox_5, &SetvRec::getRelaySpeedThreshold, &SetvRec::setRelaySpeedThreshold},
    {&Ui::DialogSCHEDULER::gb14_spinBox_6, &SetvRec::getMidDisplaySpeed, &SetvRec::setMidDisplaySpeed},
};

// Entry n stands for message n + 1, and kFlashIcons follows the same order: the icon at index 2
// belongs to the spin box at index 2, message 3.
const DialogSpinBox kMessageSpinBoxes[] = {
    &Ui::DialogSCHEDULER::gb15_spinBox_1, &Ui::DialogSCHEDULER::gb15_spinBox_2, &Ui::DialogSCHEDULER::gb15_spinBox_3,
    &Ui::DialogSCHEDULER::gb15_spinBox_4, &Ui::DialogSCHEDULER::gb15_spinBox_5,
};
const DialogLabel kFlashIcons[] = {
    &Ui::DialogSCHEDULER::gb15_label_11, &Ui::DialogSCHEDULER::gb15_label_12, &Ui::DialogSCHEDULER::gb15_label_13,
    &Ui::DialogSCHEDULER::gb15_label_14, &Ui::DialogSCHEDULER::gb15_label_15,
};
const DialogLabel kUnitLabels[] = {
    &Ui::DialogSCHEDULER::gb14_label_06, &Ui::DialogSCHEDULER::gb14_label_07, &Ui::DialogSCHEDULER::gb14_label_08,
    &Ui::DialogSCHEDULER::gb14_label_09, &Ui::DialogSCHEDULER::gb14_label_10, &Ui::DialogSCHEDULER::gb14_label_12,
    &Ui::DialogSCHEDULER::gb15_label_06, &Ui::DialogSCHEDULER::gb15_label_07, &Ui::DialogSCHEDULER::gb15_label_08,
    &Ui::DialogSCHEDULER::gb15_label_09, &Ui::DialogSCHEDULER::gb15_label_10,
};
// Paired by index with kRangeEnds. The loops run up to PlhrRec::kRangeCount, so both tables need
// at least that many entries.
const DialogTimeEdit kRangeStarts[] = {
    &Ui::DialogSCHEDULER::gb13_timeEdit_1, &Ui::DialogSCHEDULER::gb13_timeEdit_2,
    &Ui::DialogSCHEDULER::gb13_timeEdit_3, &Ui::DialogSCHEDULER::gb13_timeEdit_4,
};
const DialogTimeEdit kRangeEnds[] = {
    &Ui::DialogSCHEDULER::gb13_timeEdit_5, &Ui::DialogSCHEDULER::gb13_timeEdit_6,
    &Ui::DialogSCHEDULER::gb13_timeEdit_7, &Ui::DialogSCHEDULER::gb13_timeEdit_8,
};
// Indexed by the day number of PlhrRec, from 0 to kDayCount - 1; changing the order would move a
// tick to another day.
const DialogCheckBox kDayBoxes[] = {
    &Ui::DialogSCHEDULER::gb12_checkBox_1, &Ui::DialogSCHEDULER::gb12_checkBox_2,
    &Ui::DialogSCHEDULER::gb12_checkBox_3, &Ui::DialogSCHEDULER::gb12_checkBox_4,
    &Ui::DialogSCHEDULER::gb12_checkBox_5, &Ui::DialogSCHEDULER::gb12_checkBox_6,
    &Ui::DialogSCHEDULER::gb12_checkBox_7,
};

// Mode 5's four display speeds put in the tricolour order, the warning margin as the gap.
void constrainScheduleSpeeds(SetvRec *setv)
{
    // All the values are read before any is written, because the constraint weighs them against
    // each other and works through pointers to int.
    int maximum = setv->getMaxDisplaySpeed(kScheduleMode);
    int blinking = setv->getBlinkingDisplaySpeed(kScheduleMode);
    int threshold = setv->getSpeedThreshold(kScheduleMode);
    int minimum = setv->getMinDisplaySpeed(kScheduleMode);
    const int margin = setv->getMidDisplaySpeed(kScheduleMode);
    // The four speeds go in by address and may come back changed; the margin goes by value and is
    // stored again as it was read.
    QorvFrame::constrainTricolorSpeeds(&minimum, &threshold, &blinking, &maximum, margin, true);
    setv->setMaxDisplaySpeed(ushort(maximum));
    setv->setBlinkingDisplaySpeed(ushort(blinking));
    setv->setSpeedThreshold(ushort(threshold));
    setv->setMinDisplaySpeed(ushort(minimum));
    setv->setMidDisplaySpeed(ushort(margin));
}

} // namespace

void MainWindow::Scheduler()
{
    // The database is needed on acceptance to look up the sign's calendar, so the dialog is not
    // opened at all without it.
    if (!pDaoLayer || !pDaoLayer->isValid()) {
        qWarning() << "Database connection unavailable" << Q_FUNC_INFO;
        return;
    }
    // exec() runs its own event loop, so this method can be called again while the dialog is open;
    // the non-null pointer turns that second call away.
    if (pScheduler)
        return;
    // Both early returns come before the mode is changed, so every path that selects mode 5 also
    // reaches the restoration at the end.
    const int savedMode = currentFrame.getMode();
    pScheduler = new QDialogSCHEDULER(this);
    pScheduler->setWindowTitle(tr("Vyrcom"));

    // The order of mode 5's speeds stays in the model even when the dialog is cancelled.
    currentFrame.setMode(kScheduleMode);
    // These point at the model's own records, not at copies: what is written through them is in
    // currentFrame at once.
    SetvRec *setv = currentFrame.setvRecord();
    PlhrRec *plhr = currentFrame.plhrRecord();
    ModeRec *mode = currentFrame.modeRecord();
    // Must come before the fields are filled, so that the dialog opens on speeds already in order.
    constrainScheduleSpeeds(setv);

    for (const SpeedRow &row : kSpeedRows)
        (pScheduler->*row.spinBox)->setValue((setv->*row.get)(kScheduleMode));
    // Messages are numbered from 1 in the speed record and from 0 in the tables, hence n + 1.
    for (int n = 0; n < 5; ++n)
        (pScheduler->*kMessageSpinBoxes[n])->setValue(setv->getMsgDisplaySpeed(ushort(n + 1)));
    for (int range = 0; range < PlhrRec::kRangeCount; ++range) {
        (pScheduler->*kRangeStarts[range])->setTime(plhr->getRangeStart(range));
        (pScheduler->*kRangeEnds[range])->setTime(plhr->getRangeEnd(range));
    }
    pScheduler->gb13_checkBox->setChecked(mode->getFlashScheduled());
    const bool smile = currentFrame.isSmileDisplayEnabled();
    pScheduler->gb16_radioButton_3->setChecked(smile);
    pScheduler->gb16_radioButton_4->setChecked(!smile);
    // Stays true only if no day is found disabled; it then ticks the eighth box, which stands for
    // the whole week.
    bool everyDay = true;
    for (int day = 0; day < PlhrRec::kDayCount; ++day) {
        (pScheduler->*kDayBoxes[day])->setChecked(plhr->isDayEnabled(day));
        everyDay = everyDay && plhr->isDayEnabled(day);
    }

    // The calendar, if any, comes from the application database, never from this choice.
    pScheduler->gb13_label_8->hide();
    pScheduler->gb13_comboBox->hide();
    if (everyDay)
        pScheduler->gb12_checkBox_8->setChecked(true);

    // The unit comes from the main window's own choice and only changes the labels; no speed is
    // converted.
    const QString unit = gb13_radioButton_1->isChecked() ? tr("Km/h") : tr("Mph");
    for (DialogLabel label : kUnitLabels)
        (pScheduler->*label)->setText(unit);

    // The cast to short makes values above 32767 negative: 65535 becomes -1, and then even a
    // message speed of 0 reaches the trigger and shows the flash icon.
    const int trigger = short(currentFrame.getFlashTriggerSpeed());
    const QPixmap flash(QStringLiteral(":/images/24x24/flash_signal.png"));
    // Compared with the values just put in the spin boxes. With a trigger of 50, a message at 50
    // gets the icon and one at 49 gets an empty pixmap, which clears the label.
    for (int n = 0; n < 5; ++n)
        (pScheduler->*kFlashIcons[n])->setPixmap((pScheduler->*kMessageSpinBoxes[n])->value() >= trigger ? flash
                                                                                                        : QPixmap());

    // The sixth speed row, the warning margin, can be edited only when the model is set to
    // tricolour.
    const bool tricolour = currentFrame.tricRecord()->getTriColor();
    for (QWidget *widget : std::initializer_list<QWidget *>{pScheduler->gb14_label_11, pScheduler->gb14_label_12,
                                                            pScheduler->gb14_spinBox_6,
                                                            pScheduler->gb14_horizontalSlider_6})
        widget->setEnabled(tricolour);

    // The dialog gets the model and its speed constraint only once the fields are filled, so the
    // setValue() calls above come before both.
    pScheduler->pFrame = &currentFrame;
    pScheduler->enableSpeedConstraint(true);

    // Anything but acceptance skips this whole block, and the fields' values are dropped with the
    // dialog.
    if (pScheduler->exec() == QDialog::Accepted) {
        for (const SpeedRow &row : kSpeedRows)
            (setv->*row.set)(ushort((pScheduler->*row.spinBox)->value()));
        for (int n = 0; n < 5; ++n)
            setv->setMsgDisplaySpeed(ushort(n + 1), ushort((pScheduler->*kMessageSpinBoxes[n])->value()));
        for (int range = 0; range < PlhrRec::kRangeCount; ++range) {
            plhr->setRangeStart(range, (pScheduler->*kRangeStarts[range])->time());
            plhr->setRangeEnd(range, (pScheduler->*kRangeEnds[range])->time());
        }
        mode->setFlashScheduled(pScheduler->gb13_checkBox->isChecked());
        // A sign linked to a calendar in the local database follows it ("CL"), any other
        // sign its weekly ranges ("PH").
        const CalProdRec link = pDaoLayer->calProdDao.loadByIdentification(currentFrame.getDeviceName().trimmed());
        // The flag holds the choice between calendar and weekly ranges, whatever its name
        // suggests, and no field of the dialog feeds it: a calendar id of 12 sets it, 0 clears it.
        mode->setFlashBlinking(link.getCalendarId() > 0);
        for (int day = 0; day < PlhrRec::kDayCount; ++day)
            plhr->setDayEnabled(day, (pScheduler->*kDayBoxes[day])->isChecked());

        currentFrame.setSmileDisplayEnabled(pScheduler->gb16_radioButton_3->isChecked());
        qDebug() << "SmileDisplayEnable=" << currentFrame.isSmileDisplayEnabled();
        // Only a zero duration is replaced; a duration already set is kept.
        if (currentFrame.isSmileDisplayEnabled() && currentFrame.getSmileDisplayDuration() == 0) {
            currentFrame.setSmileDisplayDurationAllModes(kDefaultSmileDuration);
            // The field shows one mode's duration, which the next collection writes back.
            gb7_spinBox_3->setValue(setv->getSmileDisplayDuration(iShownFieldsMode));
        }
        // The wheel position on the reseller page decides which mode its speed fields show. If
        // that is mode 5, they are refreshed, or they would keep the speeds from before the
        // dialog. These getters take no mode, so this has to run before savedMode is restored.
        if (getRealKnurl(tab2_comboBox_position->currentIndex()) == kScheduleMode) {
            gb5_spinBox_1->setValue(currentFrame.getMinDisplaySpeed());
            gb5_spinBox_2->setValue(currentFrame.getSpeedThreshold());
            gb5_spinBox_3->setValue(currentFrame.getBlinkingDisplaySpeed());
            gb5_spinBox_4->setValue(currentFrame.getMaxDisplaySpeed());
            gb5_spinBox_5->setValue(currentFrame.getMidDisplaySpeed());
        }
    }

    // Clearing the pointer after the delete is what lets the dialog be opened again.
    delete pScheduler;
    pScheduler = nullptr;
    // Done last and also after a cancel, as everything above works on mode 5.
    currentFrame.setMode(savedMode);
}
