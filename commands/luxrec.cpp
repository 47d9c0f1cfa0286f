/*
 * Queries the luminosity a sign has measured and decodes the answer in one of two layouts, chosen
 * by the firmware version. parse settles the token count first, then zeroes the values and fills
 * them through readValue, which records a warning for a bad token. A wrong count therefore leaves
 * the earlier values in place, while a bad field leaves zeros.
 */
#include "luxrec.h"

QString LuxRec::getRequest()
{
    return storeRequest(getGetWord());
}

// Luminosity is only read from the sign, so a set sends the same text as a get.
QString LuxRec::setRequest()
{
    return getRequest();
}

void LuxRec::clearValues()
{
    wGlobalLuminosity = 0;
    wNumericCellStatus = 0;
    wNumericLuminosity = 0;
    wTextCell1Status = 0;
    wTextCell2Status = 0;
    wText1Luminosity = 0;
    wText2Luminosity = 0;
}

// On a bad token *value keeps what it held, which is zero for the calls in parse because the
// targets are cleared or initialised first.
void LuxRec::readValue(const QVariantList &rgData, int index, const char *message, int *value)
{
    bool ok = false;
    const QString text = token(rgData, index);
    const int number = text.toInt(&ok, 10);
    if (ok)
        *value = number;
    else
        addWarning(3, QString::fromLatin1(message).arg(text));
}

bool LuxRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    const int count = rgData.size();
    const int expected = getExpectedTokenCount();
    if (count != expected && count != kV5Tokens) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2 or %3").arg(count).arg(expected).arg(kV5Tokens));
        return false;
    }
    const bool v5 = isV5Firmware();
    // The first check lets through either count for both firmware kinds; this one stops a V5
    // answer in the short layout before tokens 3 to 8 are read.
    if (v5 && count != kV5Tokens) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(count).arg(kV5Tokens));
        return false;
    }

    clearValues();
    if (!v5) {
        readValue(rgData, 2, "Incorrect numeric luminosity encoding %1 [Continue]", &wNumericLuminosity);
    } else {
        // readValue writes through an int pointer, so the ushort status members need int locals in
        // between.
        int numericStatus = 0;
        int text1Status = 0;
        int text2Status = 0;
        readValue(rgData, 2, "Incorrect global luminosity encoding %1 [Continue]", &wGlobalLuminosity);
        readValue(rgData, 3, "Incorrect numeric cell status %1 [Continue]", &numericStatus);
        readValue(rgData, 4, "Incorrect numeric luminosity encoding %1 [Continue]", &wNumericLuminosity);
        readValue(rgData, 5, "Incorrect text cell 1 status %1 [Continue]", &text1Status);
        readValue(rgData, 6, "Incorrect text 1 luminosity encoding %1 [Continue]", &wText1Luminosity);
        readValue(rgData, 7, "Incorrect text cell 2 status %1 [Continue]", &text2Status);
        readValue(rgData, 8, "Incorrect text 2 luminosity encoding %1 [Continue]", &wText2Luminosity);
        wNumericCellStatus = ushort(numericStatus);
        wTextCell1Status = ushort(text1Status);
        wTextCell2Status = ushort(text2Status);
    }
    // One bad field voids the whole answer.
    if (!getErrors().isEmpty())
        clearValues();
    return endParse();
}
