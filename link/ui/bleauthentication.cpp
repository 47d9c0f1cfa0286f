/*
 * Builds the code dialog from its generated form, shows the given address in a label and reads the
 * typed text back on request.
 */
#include "bleauthentication.h"

#include "ui_BleAuthentication.h"

#include "vyrcomresources.h"

BleAuthentication::BleAuthentication(QWidget *parent, const QString &address)
    : QDialog(parent)
    , ui(new Ui::BleAuthentication)
    , m_address(address)
{
    ensureVyrcomResources();
    ui->setupUi(this);
    ui->gb81_label_2->setText(m_address);
}

BleAuthentication::~BleAuthentication()
{
    delete ui;
}

QString BleAuthentication::password() const
{
    return ui->gb81_lineEdit->text();
}
