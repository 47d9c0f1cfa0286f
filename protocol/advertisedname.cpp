#include "qorvframe.h"

#include <QDebug>

namespace {

// How the sign's firmware turns the last four digits of its UNID into the four characters
// that end its Bluetooth advertised name: the digit each advertised digit stands for, per
// position, and the UNID position each advertised position came from. Both are identity
// until the firmware's own mapping is confirmed on real signs.
const quint8 kAdvertisedDigit[4][16] = {
    {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF},
    {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF},
    {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF},
    {0x0, 0x1, 0x2, 0x3, 0x4, 0x5, 0x6, 0x7, 0x8, 0x9, 0xA, 0xB, 0xC, 0xD, 0xE, 0xF},
};
const int kUnidPosition[4] = {0, 1, 2, 3};

} // namespace

QString QorvFrame::getShortIdFromAdvertisedName(const QString &name) const
{
    if (name.size() < 4) {
        qWarning().noquote() << "Incorrect length for" << name << "- ignore";
        return QString();
    }
    const QString tail = name.right(4);
    QString digits(4, QLatin1Char('0'));
    for (int position = 0; position < 4; ++position) {
        bool ok = false;
        const uint advertised = QString(tail.at(position)).toUInt(&ok, 16);
        const quint8 digit = kAdvertisedDigit[position][ok ? advertised : 0];
        digits[kUnidPosition[position]] = QString::number(digit, 16).toUpper().at(0);
    }
    return deriveShortId(digits.rightJustified(12, QLatin1Char('0')));
}
