#include "qdialogcrc.h"

#include <QRegularExpression>

#include <array>

namespace {

constexpr quint16 kReflectedPolynomial = 0xA001;

// Eight bit steps of the reflected polynomial on `crc`.
constexpr quint16 shiftByte(quint16 crc)
{
    for (int bit = 0; bit < 8; ++bit)
        crc = (crc & 1) ? quint16((crc >> 1) ^ kReflectedPolynomial) : quint16(crc >> 1);
    return crc;
}

// The two tables of the MODBUS serial-line method, derived from the bit steps: entry i of the
// high-order table is the low byte of the steps on i, entry i of the low-order table its high byte.
struct ModbusTables
{
    std::array<quint8, 256> high{};
    std::array<quint8, 256> low{};
};

constexpr ModbusTables buildModbusTables()
{
    ModbusTables tables;
    for (int i = 0; i < 256; ++i) {
        const quint16 value = shiftByte(quint16(i));
        tables.high[i] = quint8(value & 0xFF);
        tables.low[i] = quint8(value >> 8);
    }
    return tables;
}

constexpr ModbusTables kModbusTables = buildModbusTables();

} // namespace

QDialogCRC::QDialogCRC(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    connect(ui.bt_compute, &QPushButton::clicked, this, &QDialogCRC::calcCRC);
    connect(ui.bt_copy, &QPushButton::clicked, this, &QDialogCRC::copy);
    ui.rbt_HEX->setChecked(true);
}

void QDialogCRC::readInput(QByteArray &bytes) const
{
    bytes.clear();
    QString text = QString::fromLatin1(ui.line_in->text().toLatin1());
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    if (ui.rbt_ASCII->isChecked()) {
        bytes = text.toLatin1();
        return;
    }
    QString pattern = QStringLiteral("([0-9a-fA-F]+)");
    int base = 16;
    if (ui.rbt_Dec->isChecked()) {
        pattern = QStringLiteral("(\\d+)");
        base = 10;
    } else if (ui.rbt_BIN->isChecked()) {
        pattern = QStringLiteral("([01]+)");
        base = 2;
    }
    QRegularExpressionMatchIterator tokens = QRegularExpression(pattern).globalMatch(text);
    while (tokens.hasNext()) {
        // A token too large for a 32-bit signed integer reads as 0.
        const int value = tokens.next().captured(1).toInt(nullptr, base);
        bytes.append(char(value & 0xFF));
    }
}

quint16 QDialogCRC::crc16(const QByteArray &data)
{
    quint16 crc = 0xFFFF;
    for (const char byte : data) {
        crc ^= quint8(byte);
        crc = shiftByte(crc);
    }
    return crc;
}

quint16 QDialogCRC::crcModbus(const QByteArray &data)
{
    // The register called high ends holding the CRC's low byte, the one sent first.
    quint8 high = 0xFF;
    quint8 low = 0xFF;
    for (const char byte : data) {
        const quint8 index = high ^ quint8(byte);
        high = low ^ kModbusTables.high[index];
        low = kModbusTables.low[index];
    }
    return quint16(low << 8 | high);
}

void QDialogCRC::calcCRC()
{
    QByteArray bytes;
    readInput(bytes);
    const quint16 crc = ui.rbt_crc16->isChecked() ? crc16(bytes) : crcModbus(bytes);
    const int low = crc & 0xFF;
    const int high = crc >> 8;

    QString result;
    if (ui.rbt_ASCII->isChecked()) {
        result = QString(QChar(low)) + QChar(high);
    } else {
        const int base = ui.rbt_Dec->isChecked() ? 10 : ui.rbt_BIN->isChecked() ? 2 : 16;
        result = QStringLiteral("%1 %2").arg(low, 0, base).arg(high, 0, base);
    }
    ui.line_CRC->setText(result);
    ui.line_out->setText(ui.rbt_ASCII->isChecked() ? ui.line_in->text() + result
                                                   : ui.line_in->text() + ' ' + result);
}

void QDialogCRC::copy()
{
    QString text = ui.line_out->text();
    emit textCopy(text);
}
