/*
 * Asks the sign for its modem test and turns the answer into flags and list positions. Older
 * firmware fills the modem status only, while V5 answers also go through the state and model
 * tables. A token that cannot be used gives a warning and leaves its field as it was, so values of
 * an earlier answer can remain.
 */
#include "tgsmrec.h"

#include <array>

namespace {
struct ModemModel
{
    int code;
    const char *name;
};

// Modem modules the sign may carry, in the order that gives their index.
const std::array<ModemModel, 17> kModemModels = {{
    {2, "HL6528"},  {3, "HL6528RD"}, {4, "HL8548"},  {5, "HL7692"},   {6, "HL7648"},  {7, "HL7688"},
    {8, "HL7650"},  {9, "HL8518"},   {10, "HL7588"}, {20, "HL7800"},  {21, "HL7802"}, {30, "RC7611"},
    {31, "RC7611_1"}, {32, "RC7620"}, {33, "RC7620_1"}, {34, "RC7630"}, {35, "RC7630_1"},
}};

// The order matters: VALD must stay at position 2 to agree with kValidStateIndex, and the length
// of 4 doubles as the index for an absent state.
const std::array<const char *, 4> kModemStates = {{"NONE", "UNKN", "VALD", "ERRO"}};

int modelPosition(int code)
{
    // The codes have gaps, so the position has to be searched for: code 10 is at position 8, code
    // 20 at 9.
    for (int i = 0; i < int(kModemModels.size()); ++i) {
        if (kModemModels.at(i).code == code)
            return i;
    }
    return -1;
}
} // namespace

QString TgsmRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString TgsmRec::setRequest()
{
    return getRequest();
}

QString TgsmRec::modelNameOf(int code)
{
    if (code == 0)
        return QStringLiteral("unknown");
    const int position = modelPosition(code);
    return position < 0 ? QString() : QString::fromLatin1(kModemModels.at(position).name);
}

int TgsmRec::modelIndexOf(int code)
{
    if (code == 0)
        return 0;
    const int position = modelPosition(code);
    // Shifting by one keeps 0 free for the unknown model. Code 20 gives 10, the last code 35 gives
    // 17, and 18 is the first value left for unlisted codes.
    return position < 0 ? kUnlistedModelIndex : position + 1;
}

int TgsmRec::stateIndexOf(const QString &state)
{
    for (int i = 0; i < int(kModemStates.size()); ++i) {
        if (state == QLatin1String(kModemStates.at(i)))
            return i;
    }
    return kAbsentStateIndex;
}

void TgsmRec::readFlag(const QString &text, const char *rangeText, const char *encodingText, bool *flag)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        addWarning(3, QString::fromLatin1(encodingText).arg(text));
    else if (value == 0 || value == 1)
        *flag = value == 1;
    else
        addWarning(3, QString::fromLatin1(rangeText).arg(text));
}

bool TgsmRec::parse(const QVariantList &rgData)
{
    if (!beginParse(rgData, kV5Tokens))
        return false;
    const bool v5 = isV5Firmware();
    // The V5 branch reads up to token 7, so it insists on exactly 8 tokens.
    if (v5 && rgData.size() != kV5Tokens) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 expected %2").arg(rgData.size()).arg(kV5Tokens));
        return false;
    }

    // On V5 firmware this value is replaced below by the one from the state word; reading it still
    // reports a bad token.
    readFlag(token(rgData, 2), "Incorrect modem status %1 [Continue]", "Incorrect modem status encoding %1 [Continue]",
             &modemStatus);
    if (v5) {
        modemState = token(rgData, 3);
        modemStateIndex = stateIndexOf(modemState);
        // Only a valid state word means a working modem.
        modemStatus = modemStateIndex == kValidStateIndex;

        bool ok = false;
        const QString modelText = token(rgData, 4);
        const int model = modelText.toInt(&ok, 10);
        // A readable but unlisted code is stored as 18 without a warning; only text that is no
        // number keeps the old index.
        if (ok)
            modelIndex = modelIndexOf(model);
        else
            addWarning(3, QStringLiteral("Incorrect modem model encoding %1 [Continue]").arg(modelText));

        readFlag(token(rgData, 5), "Incorrect SIM status %1 [Continue]", "Incorrect SIM encoding %1 [Continue]",
                 &simStatus);
        readFlag(token(rgData, 6), "Incorrect PIN status %1 [Continue]", "Incorrect PIN encoding %1 [Continue]",
                 &pinStatus);
        readFlag(token(rgData, 7), "Incorrect ICCID status %1 [Continue]", "Incorrect ICCID encoding %1 [Continue]",
                 &iccidStatus);
    }
    return endParse();
}
