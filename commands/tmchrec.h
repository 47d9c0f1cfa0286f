#pragma once

#include "vyrpacket.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QTimeZone>

// One daylight-saving change as the sign holds it: the wall-clock time of the change and
// the signed number of minutes the clock moves.
struct TmchTransition
{
    QDateTime when;
    int minutes = 0;
};

// Time zone and daylight-saving table of the sign: STMCH sends the zone (its index in
// TimeZoneTable), the computer's daylight-saving phase and the zone's transitions of the
// next two years; GTMCH reads the sign's table back and checkTransitions() judges it.
class TmchRec : public VyrPacket
{
public:
    static constexpr int kYearsAhead = 2;
    static constexpr int kMaximumMinutes = 255;

    using VyrPacket::VyrPacket;

    QString setRequest() override;
    bool parse(const QVariantList &rgData) override;

    static QList<QByteArray> availableZones();
    // Position in availableZones(), -1 when absent; an empty id means the record's zone.
    int ianaIndex(const QByteArray &id) const;
    static QByteArray zoneIdAt(int index);
    bool zoneHasTransitions(const QByteArray &id) const;

    QString getTimeZoneId() const;
    void setTimeZoneId(const QString &id) { zoneId = id.toLatin1(); }

    void clear();
    bool checkTransitions();
    bool isUpdateRequired() const { return updateRequired; }
    bool matchesPhase(const QDateTime &dateTime) const;
    int getDstPhase() const { return dstPhase; }
    void setDstPhase(int phase) { dstPhase = phase; }
    QString clearAndGetRequestText();
    void resetToSystemZone();

    int getZoneIndex() const { return zoneIndex; }
    QDate getLastTransitionDate() const { return lastTransitionDate; }
    QList<TmchTransition> getTransitions() const { return transitions; }

private:
    static int localPhase();
    bool appendTransitions(const QTimeZone &zone, QString *request) const;
    bool readTransition(const QString &field);

    QByteArray zoneId;
    int zoneIndex = 0;
    int dstPhase = 0;
    QDate lastTransitionDate;
    QList<TmchTransition> transitions;
    bool updateRequired = false;
};
