#pragma once

#include "ui_Dynamic.h"

#include <QDialog>

// The blink of the dynamic display: one of three preset speeds, or in debug mode the raw
// cycle and blink period in tenths of a second. The opener fills and reads the widgets.
class Dynamic : public QDialog, public Ui::Dynamic
{
    Q_OBJECT

public:
    explicit Dynamic(QWidget *parent = nullptr);

    // Shows the raw cycle and blink period only in debug mode.
    void setDebugMode(bool on);
    // Selects preset `index` (read as unsigned 16-bit); another index selects no entry.
    void setBlinkSpeed(int index);
    // Whether a preset is selected, so that an opener keeps a stored preset it cannot show.
    bool hasChoice() const;
};
