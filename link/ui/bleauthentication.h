#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class BleAuthentication;
}

// Asks for the session code of a Bluetooth sign, showing the sign's address. The typed
// code is masked and never logged.
class BleAuthentication : public QDialog
{
    Q_OBJECT

public:
    BleAuthentication(QWidget *parent, const QString &address);
    ~BleAuthentication() override;

    QString address() const { return m_address; }
    QString password() const;

private:
    Ui::BleAuthentication *ui;
    QString m_address;
};
