/*
 * Runs the time-slot dialog: a calendar choice locks or frees the day and window widgets, and a
 * shared flag guards the hooks on the threshold widgets. Filling the calendar box changes its
 * current index, which leads straight to disableSlots, so the lock follows the choice without a
 * separate call.
 */
#include "qdialogscheduler.h"

#include "dialogresources.h"

#include <QDebug>
#include <QVariant>

bool QDialogSCHEDULER::fSpeedConstraint = false;

QDialogSCHEDULER::QDialogSCHEDULER(QWidget *parent)
    : QDialog(parent)
{
    ensureDialogResources();
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(gb13_comboBox, SIGNAL(currentIndexChanged(int)), this, SLOT(disableSlots(int)));
}

QDialogSCHEDULER::~QDialogSCHEDULER()
{
    // The flag outlives the dialog: left set, it would make the next dialog's
    // enableSpeedConstraint(true) return without connecting.
    enableSpeedConstraint(false);
}

// The relay row and the message rows are not constrained.
QList<QSpinBox *> QDialogSCHEDULER::constrainedSpinBoxes() const
{
    return {gb14_spinBox_1, gb14_spinBox_2, gb14_spinBox_3, gb14_spinBox_4, gb14_spinBox_6};
}

// Must name the same rows as constrainedSpinBoxes, both without number 5, or a row would be hooked
// on one widget only.
QList<QSlider *> QDialogSCHEDULER::constrainedSliders() const
{
    return {gb14_horizontalSlider_1, gb14_horizontalSlider_2, gb14_horizontalSlider_3, gb14_horizontalSlider_4,
            gb14_horizontalSlider_6};
}

void QDialogSCHEDULER::enableSpeedConstraint(bool enable)
{
    if (enable) {
        // A second connect would make Qt call the slot twice per signal.
        if (fSpeedConstraint)
            return;
        for (QSpinBox *spinBox : constrainedSpinBoxes())
            connect(spinBox, SIGNAL(editingFinished()), this, SLOT(speedConstraintF()));
        for (QSlider *slider : constrainedSliders())
            connect(slider, SIGNAL(sliderReleased()), this, SLOT(speedConstraintF()));
        fSpeedConstraint = true;
        return;
    }
    if (!fSpeedConstraint)
        qDebug() << "speedConstraint already disabled - continue";
    // Disconnecting a pair that was never connected only returns false, so this is harmless with
    // the flag clear.
    for (QSpinBox *spinBox : constrainedSpinBoxes())
        disconnect(spinBox, SIGNAL(editingFinished()), this, SLOT(speedConstraintF()));
    for (QSlider *slider : constrainedSliders())
        disconnect(slider, SIGNAL(sliderReleased()), this, SLOT(speedConstraintF()));
    fSpeedConstraint = false;
}

void QDialogSCHEDULER::speedConstraint(int value)
{
    Q_UNUSED(value)
}

void QDialogSCHEDULER::speedConstraintF()
{
}

void QDialogSCHEDULER::disableSlots(int index)
{
    const bool enabled = index <= 0;
    groupBox_12->setEnabled(enabled);
    for (QTimeEdit *edit : {gb13_timeEdit_1, gb13_timeEdit_2, gb13_timeEdit_3, gb13_timeEdit_4, gb13_timeEdit_5,
                            gb13_timeEdit_6, gb13_timeEdit_7, gb13_timeEdit_8})
        edit->setEnabled(enabled);
}

void QDialogSCHEDULER::setCalendars(const QMap<int, QString> &calendars, int currentKey)
{
    if (calendars.isEmpty())
        return;
    for (auto it = calendars.cbegin(); it != calendars.cend(); ++it)
        gb13_comboBox->addItem(it.value(), it.key());
    // With keys 0, 4 and 7 and currentKey 4, this finds index 1, and selecting it disables the day
    // and window widgets.
    const int index = gb13_comboBox->findData(currentKey, Qt::UserRole);
    if (index >= 0)
        gb13_comboBox->setCurrentIndex(index);
}

int QDialogSCHEDULER::currentCalendarKey()
{
    const int index = gb13_comboBox->currentIndex();
    // Without a current item the index is -1 and the invalid QVariant converts to 0, the same
    // result as for a real key 0.
    const int key = gb13_comboBox->itemData(index, Qt::UserRole).toInt();
    qDebug() << "Selected" << index << "Name=" << QVariant(gb13_comboBox->itemText(index)) << "Key=" << key;
    return key;
}
