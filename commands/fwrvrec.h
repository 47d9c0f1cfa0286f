#pragma once

#include "vyrpacket.h"

// Detailed firmware revision of one indice: GFWRV. The members describe the last answer
// only; bad fields are reported but only the count and the indice fail the exchange.
class FwrvRec : public VyrPacket
{
public:
    using VyrPacket::VyrPacket;

    // "GFWRV-" and the indice.
    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    void setIndice(int indice) { nIndice = indice; }
    int getIndice() const { return nIndice; }
    int getMajor() const { return nMajor; }
    int getMinor() const { return nMinor; }
    int getBetaMark() const { return nBetaMark; }
    int getGprsProfile() const { return nGprsProfile; }
    // The revision token as received, empty unless both of its parts decoded.
    QString getRevisionToken() const { return szFirmwareRevision; }

    // Major decimal and minor hexadecimal, split as IdenRec splits a revision.
    bool parseRevision(const QString &revision);

private:
    void reset();

    int nIndice = 0;
    int nMajor = 0;
    int nMinor = 0;
    int nBetaMark = 1;
    int nGprsProfile = 0;
    QString szFirmwareRevision;
};
