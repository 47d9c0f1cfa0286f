#pragma once

#include "ui_MaxSpeed.h"

#include <QDialog>

// When a danger-reminder sign shows its reminder: alternating with the excessive-speed
// display, or only above the blocking speed. The opener reads and sets the radio buttons.
class MaxSpeed : public QDialog, public Ui::MaxSpeed
{
    Q_OBJECT

public:
    explicit MaxSpeed(QWidget *parent = nullptr);
};
