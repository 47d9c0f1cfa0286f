#pragma once

#include "vyrpacket.h"

// Identification and firmware revision: SIDEN / GIDEN. The identification is the name the
// whole program knows a sign by (16 characters for a radar device, 32 for a display); the
// major revision is what every firmware test compares.
class IdenRec : public VyrPacket
{
public:
    IdenRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount);

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    // Trimmed, "-" replaced by "_" (the field separator), padded and cut to the width of
    // the device type at the time of the call.
    void setIdentification(const QString &identification);
    QString getIdentification() const { return szIdentification; }
    // Split on the first "," (else the first "."); a leading "0" of the major part means 5.
    void setRevision(const QString &revision);
    QString getRevision() const { return szRevision; }
    QString getMinorRevision() const { return szMinorRevision; }

    // The first "," of the text, else its first "."; -1 when it has neither.
    static int revisionSeparator(const QString &revision);
    // The major part setRevision keeps of a revision text.
    static QString majorRevision(const QString &revision);

private:
    QString szIdentification;
    QString szRevision;
    QString szMinorRevision = QStringLiteral("0");
};
