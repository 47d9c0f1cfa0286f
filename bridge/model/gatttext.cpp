/*
 * Turns plain GATT values into display texts. The functions work from their arguments alone and
 * share no state, so they can be called in any order.
 */
#include "gatttext.h"

#include <QLowEnergyCharacteristic>
#include <QLowEnergyService>

namespace GattText {

QString uuidText(const QBluetoothUuid &uuid)
{
    bool ok = false;
    // The narrow form is tried first; a value too wide for 16 bits clears ok and goes on to the
    // 32-bit attempt.
    const quint16 shortValue = uuid.toUInt16(&ok);
    if (ok)
        return QStringLiteral("0x") + QString::number(shortValue, 16);
    const quint32 longValue = uuid.toUInt32(&ok);
    if (ok)
        return QStringLiteral("0x") + QString::number(longValue, 16);
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

QString handleText(quint16 handle)
{
    return QStringLiteral("0x%1 (%2)").arg(QString::number(handle, 16)).arg(handle);
}

QString permissionText(int properties)
{
    // The table order fixes the word order in the text, whatever the bit values are.
    static const struct {
        int flag;
        const char *word;
    } words[] = {
        {QLowEnergyCharacteristic::Read, " Read"},
        {QLowEnergyCharacteristic::Write, " Write"},
        {QLowEnergyCharacteristic::Notify, " Notify"},
        {QLowEnergyCharacteristic::Indicate, " Indicate"},
        {QLowEnergyCharacteristic::ExtendedProperty, " ExtendedProperty"},
        {QLowEnergyCharacteristic::Broadcasting, " Broadcast"},
        {QLowEnergyCharacteristic::WriteNoResponse, " WriteNoResp"},
        {QLowEnergyCharacteristic::WriteSigned, " WriteSigned"},
    };
    // This opening ends in a space and the words start with one, so no property at all gives two
    // spaces between the brackets.
    QString text = QStringLiteral("( ");
    for (const auto &w : words)
        if (properties & w.flag)
            text += QLatin1String(w.word);
    return text + QStringLiteral(" )");
}

QString nameText(int properties, const QString &name, const QByteArray &userDescription)
{
    // Tested before the name, so an unreadable characteristic shows "N/A" even when its name is
    // known.
    if (!(properties & QLowEnergyCharacteristic::Read))
        return QStringLiteral("N/A");
    if (!name.isEmpty())
        return name;
    const QString description = QString::fromUtf8(userDescription);
    return description.isEmpty() ? QStringLiteral("Unknown") : description;
}

QString valueText(int properties, const QByteArray &value)
{
    if (!(properties & QLowEnergyCharacteristic::Read))
        return QStringLiteral("N/A");
    if (value.isEmpty())
        return QStringLiteral("<none>");
    // The hexadecimal line keeps the exact bytes where the text cannot show them: the bytes of
    // "AB" give "AB", a line feed and "4142".
    return QString::fromUtf8(value) + QLatin1Char('\n') + QString::fromLatin1(value.toHex());
}

QString serviceTypeText(int serviceType)
{
    // A type without the primary flag counts as secondary, so 0 gives "<secondary>".
    QString text = (serviceType & QLowEnergyService::PrimaryService) ? QStringLiteral("primary")
                                                                      : QStringLiteral("secondary");
    if (serviceType & QLowEnergyService::IncludedService)
        text += QStringLiteral(" included");
    return QLatin1Char('<') + text + QLatin1Char('>');
}

} // namespace GattText
