#pragma once

#include "ui_OVERALL_SETTINGS.h"

#include <QDialog>

// Asks which kind of sign the user works with (the plain model or its symbol variant) and
// whether it carries the message module. The caller presets and reads the form's widgets.
class OVERALL_SETTINGS : public QDialog, public Ui::OVERALL_SETTINGS
{
    Q_OBJECT

public:
    explicit OVERALL_SETTINGS(QWidget *parent = nullptr);
};
