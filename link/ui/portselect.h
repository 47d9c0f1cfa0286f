#pragma once

#include "ui_PortSelect.h"

#include <QDialog>

// The port of a manual detection: the caller fills comboBoxPortSelect, runs the dialog and
// reads the combo box's choice when it was accepted.
class PortSelect : public QDialog, public Ui::PortSelect
{
    Q_OBJECT

public:
    explicit PortSelect(QWidget *parent = nullptr);
};
