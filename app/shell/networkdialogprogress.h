#pragma once

#include "ui_NetworkDialogProgress.h"

#include <QDialog>
#include <QString>

// A fixed-size dialog with one text label and OK and Cancel buttons.
class NetworkDialogProgress : public QDialog, public Ui::NetworkDialogProgress
{
    Q_OBJECT

public:
    explicit NetworkDialogProgress(QWidget *parent = nullptr);

public slots:
    void setUTOLabel(QString szText);
};
