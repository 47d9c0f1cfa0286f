#pragma once

#include "ui_RadarSettings.h"

#include <QDialog>

// The three digits of the radar gain, one spin box each: power-saving threshold (hundreds),
// maximum signal level (tens) and detection threshold (units). The opener fills and reads
// the widgets and calls powerEnergy once after filling them.
class RadarSettings : public QDialog, public Ui::RadarSettings
{
    Q_OBJECT

public:
    explicit RadarSettings(QWidget *parent = nullptr);

public slots:
    // The notice "power saving off" shows exactly when the threshold is 0.
    void powerEnergy(int powerSaving);
};
