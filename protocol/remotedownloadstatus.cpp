/*
 * Turns the text fields of a modem sign's download report into numbers, and those numbers into
 * texts for the user. The row number in kFlashStatus links both sides: parseFlashStatus returns it
 * and getStatusText looks it up in the map the constructor fills.
 */
#include "remotedownloadstatus.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

struct FlashStatusRow
{
    const char *code;
    const char *text;
};

// GFWUP status codes in the order they are tested; the index is the row number.
const FlashStatusRow kFlashStatus[] = {
    {"00", QT_TRANSLATE_NOOP("QObject", "Aucune requete enregistree")},
    {"01", QT_TRANSLATE_NOOP("QObject", "Requete enregistree")},
    {"02", QT_TRANSLATE_NOOP("QObject", "Telechargement commencé et mis en pause")},
    {"12", QT_TRANSLATE_NOOP("QObject", "Erreur de connexion au serveur FTP")},
    {"13", QT_TRANSLATE_NOOP("QObject", "Fichier corrompu")},
    {"14", QT_TRANSLATE_NOOP("QObject", "Probleme de memoire flash")},
    {"15", QT_TRANSLATE_NOOP("QObject", "Nombre de cycle R/W sur Flash externe trop grand")},
    {"16", QT_TRANSLATE_NOOP("QObject", "limite consommation GPRS atteinte")},
    {"35", QT_TRANSLATE_NOOP("QObject", "Fichier telecharge en attente d'analyse/conversion")},
    {"37", QT_TRANSLATE_NOOP("QObject", "Fichier verifie, en attente de conversion")},
    {"3A", QT_TRANSLATE_NOOP("QObject", "Fichier pret pour ecriture en memoire externe")},
};
constexpr ushort kFlashStatusCount = sizeof(kFlashStatus) / sizeof(kFlashStatus[0]);

} // namespace

RemoteDownloadStatus::RemoteDownloadStatus()
{
    // The texts are translated once, here. After a change of language buildStatusTexts must run
    // again, or the map keeps the old ones.
    buildStatusTexts();
}

void RemoteDownloadStatus::clear()
{
    // The download state and flash status keep their values.
    szSimIdentification.clear();
    szModemIdentification.clear();
}

ushort RemoteDownloadStatus::parseDownloadState(const QString &field)
{
    // The match is on the exact text: "01" or an empty field gives kUnknownState.
    if (field == QLatin1String("0"))
        wDownloadState = 0;
    else if (field == QLatin1String("1"))
        wDownloadState = 2;
    else if (field == QLatin1String("2"))
        wDownloadState = 3;
    else
        wDownloadState = kUnknownState;
    return wDownloadState;
}

ushort RemoteDownloadStatus::parseFlashStatus(const QString &field)
{
    // Set before the search so that an unknown code does not leave the status of an earlier
    // answer.
    wFlashStatus = kUnknownStatus;
    for (ushort index = 0; index < kFlashStatusCount; ++index) {
        // The result is the row, not the code's value: "12" gives 3. Case counts, so "3a" is
        // unknown.
        if (field == QLatin1String(kFlashStatus[index].code)) {
            wFlashStatus = index;
            break;
        }
    }
    if (wFlashStatus == kUnknownStatus)
        qWarning().noquote() << "Flash status " << field << "Unknown ?";
    return wFlashStatus;
}

void RemoteDownloadStatus::buildStatusTexts()
{
    rgStatusTexts.clear();
    for (ushort index = 0; index < kFlashStatusCount; ++index)
        rgStatusTexts.insert(index, QCoreApplication::translate("QObject", kFlashStatus[index].text,
                                                                "internal usage"));
}

QString RemoteDownloadStatus::getStatusText(ushort index) const
{
    const auto it = rgStatusTexts.constFind(index);
    if (it != rgStatusTexts.constEnd())
        return *it;
    // kUnknownStatus has no entry in the map and ends here.
    return QCoreApplication::translate("QObject", "Status inconnu", "audit gprs");
}
