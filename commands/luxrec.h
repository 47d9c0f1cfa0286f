#pragma once

#include "vyrpacket.h"

// Luminosity measured by the sign: GNLUX. Before V5 the answer carries the numeric
// display's luminosity alone; V5 firmware sends a global value and, for the numeric display
// and both text displays, a light-cell status and a luminosity (9 tokens).
class LuxRec : public VyrPacket
{
public:
    static constexpr int kV5Tokens = 9;

    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    int getGlobalLuminosity() const { return wGlobalLuminosity; }
    void setGlobalLuminosity(int value) { wGlobalLuminosity = value; }
    ushort getNumericCellStatus() const { return wNumericCellStatus; }
    void setNumericCellStatus(ushort value) { wNumericCellStatus = value; }
    int getNumericLuminosity() const { return wNumericLuminosity; }
    void setNumericLuminosity(int value) { wNumericLuminosity = value; }
    ushort getTextCell1Status() const { return wTextCell1Status; }
    void setTextCell1Status(ushort value) { wTextCell1Status = value; }
    int getText1Luminosity() const { return wText1Luminosity; }
    void setText1Luminosity(int value) { wText1Luminosity = value; }
    ushort getTextCell2Status() const { return wTextCell2Status; }
    void setTextCell2Status(ushort value) { wTextCell2Status = value; }
    int getText2Luminosity() const { return wText2Luminosity; }
    void setText2Luminosity(int value) { wText2Luminosity = value; }

private:
    void clearValues();
    // Token `index` into *value; a token that is no number is a code-3 warning.
    void readValue(const QVariantList &rgData, int index, const char *message, int *value);

    int wGlobalLuminosity = 0;
    ushort wNumericCellStatus = 0;
    int wNumericLuminosity = 0;
    ushort wTextCell1Status = 0;
    ushort wTextCell2Status = 0;
    int wText1Luminosity = 0;
    int wText2Luminosity = 0;
};
