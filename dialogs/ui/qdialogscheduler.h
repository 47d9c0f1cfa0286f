#pragma once

#include "ui_DialogSCHEDULER.h"

#include <QDialog>
#include <QMap>

class QorvFrame;

// Display by time slots: the weekdays, the four daily windows, the radar-limited flag, the
// speed set of the schedule's display mode and the alternate display. The dialog only shows
// and collects values: its opener fills the widgets from the device model and reads them back.
class QDialogSCHEDULER : public QDialog, public Ui::DialogSCHEDULER
{
    Q_OBJECT

public:
    explicit QDialogSCHEDULER(QWidget *parent = nullptr);
    ~QDialogSCHEDULER() override;

    // Attaches (true) or detaches the speed-constraint hooks of the ten threshold widgets.
    // One process-wide flag for every dialog: attaching while it is set attaches nothing.
    void enableSpeedConstraint(bool enable);

    // The calendar choice, which the opener keeps hidden: one item per entry in key order,
    // the item of `currentKey` made current (the first when none matches); an empty map
    // changes nothing.
    void setCalendars(const QMap<int, QString> &calendars, int currentKey);
    // Key of the current calendar item, 0 when there is none.
    int currentCalendarKey();

    // The device model the opener fills the dialog from.
    QorvFrame *pFrame = nullptr;

private slots:
    void speedConstraint(int value);
    void speedConstraintF();
    // The days and windows are edited here only without a calendar (index 0 or none).
    void disableSlots(int index);

private:
    QList<QSpinBox *> constrainedSpinBoxes() const;
    QList<QSlider *> constrainedSliders() const;

    static bool fSpeedConstraint;
};
