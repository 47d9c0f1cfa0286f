#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

// What a sign with a modem reports about its SIM card, its GPRS module and the firmware it
// downloads by itself (GSMID, GREVM, GFWUP). A plain value, copied with the device model.
class RemoteDownloadStatus
{
public:
    static constexpr ushort kUnknownState = 65535;
    static constexpr ushort kUnknownStatus = 255;

    RemoteDownloadStatus();

    // Empties both identifications.
    void clear();

    void setSimIdentification(const QString &text) { szSimIdentification = text; }
    QString getSimIdentification() const { return szSimIdentification; }
    void setModemIdentification(const QString &text) { szModemIdentification = text; }
    QString getModemIdentification() const { return szModemIdentification; }

    void setDownloadState(ushort state) { wDownloadState = state; }
    ushort getDownloadState() const { return wDownloadState; }
    ushort getFlashStatus() const { return wFlashStatus; }

    // GFWUP field 2: "0" 0, "1" 2, "2" 3, anything else 65535.
    ushort parseDownloadState(const QString &field);
    // GFWUP field 3: the index of its status code, 255 (with a warning) when unknown.
    ushort parseFlashStatus(const QString &field);

    void buildStatusTexts();
    // "Status inconnu" for an index without a text.
    QString getStatusText(ushort index) const;

private:
    QString szSimIdentification;
    QString szModemIdentification;
    ushort wDownloadState = 0;
    ushort wFlashStatus = 0;
    QMap<ushort, QString> rgStatusTexts;
};
