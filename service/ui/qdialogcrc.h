#pragma once

#include "ui_DialogCRC.h"

#include <QByteArray>
#include <QDialog>

// The CRC calculator: the user types bytes as text or as decimal, binary or hexadecimal
// numbers and gets their MODBUS RTU CRC-16, low byte first, alone and appended to the input.
// Every computation reads the widgets afresh; only "Compute" fills the result fields.
class QDialogCRC : public QDialog
{
    Q_OBJECT

public:
    explicit QDialogCRC(QWidget *parent = nullptr);

    // The bytes of the input line in the selected format.
    void readInput(QByteArray &bytes) const;
    // Both give 0xFFFF for no data and the same CRC for any data.
    static quint16 crc16(const QByteArray &data);
    static quint16 crcModbus(const QByteArray &data);

signals:
    void textCopy(QString &str);

private slots:
    void calcCRC();
    void copy();

private:
    Ui::DialogCRC ui;
};
