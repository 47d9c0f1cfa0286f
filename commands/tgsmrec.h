#pragma once

#include "vyrpacket.h"

#include <QString>

// Modem test: GTGSM. Before V5 the answer carries the modem status alone; V5 firmware adds
// the modem's state word, its model code and the SIM, PIN and ICCID checks (8 tokens).
// A parse overwrites only what its tokens reach.
class TgsmRec : public VyrPacket
{
public:
    static constexpr int kV5Tokens = 8;
    static constexpr int kAbsentStateIndex = 4;
    static constexpr int kValidStateIndex = 2;
    static constexpr int kUnlistedModelIndex = 18;

    using VyrPacket::VyrPacket;

    QString getRequest() override;
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // "unknown" for code 0, the module's name for a listed code, empty otherwise.
    static QString modelNameOf(int code);
    // 0 for code 0, the 1-based position in the model table, 18 for an unlisted code.
    static int modelIndexOf(int code);
    // Index in NONE, UNKN, VALD, ERRO; 4 when absent.
    static int stateIndexOf(const QString &state);

    bool getModemStatus() const { return modemStatus; }
    void setModemStatus(bool on) { modemStatus = on; }
    QString getModemState() const { return modemState; }
    void setModemState(const QString &state) { modemState = state; }
    int getModemStateIndex() const { return modemStateIndex; }
    void setModemStateIndex(int index) { modemStateIndex = index; }
    int getModelIndex() const { return modelIndex; }
    void setModelIndex(int index) { modelIndex = index; }
    bool getSimStatus() const { return simStatus; }
    void setSimStatus(bool on) { simStatus = on; }
    bool getPinStatus() const { return pinStatus; }
    void setPinStatus(bool on) { pinStatus = on; }
    bool getIccidStatus() const { return iccidStatus; }
    void setIccidStatus(bool on) { iccidStatus = on; }

private:
    // A 0/1 token into *flag; otherwise a code-3 warning (`rangeText` or `encodingText`).
    void readFlag(const QString &text, const char *rangeText, const char *encodingText, bool *flag);

    bool modemStatus = false;
    QString modemState;
    int modemStateIndex = 0;
    int modelIndex = 0;
    bool simStatus = false;
    bool pinStatus = false;
    bool iccidStatus = false;
};
