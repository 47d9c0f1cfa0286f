/*
 * Answers questions about the sign's commands from one constant table: word, code, expected answer
 * length, firmware range and translated description. Lookups by code go through commandRow, a
 * binary search, so the rows must stay in ascending code order; the lookup by word scans from the
 * top. isFunctionSupportedOnRevision starts from a row's range, then applies exclusions that a
 * single range cannot express. A second table, keyed by program version, decides which firmware
 * revisions that program can drive.
 */
#include "qorvframe.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

namespace {

// Marks a field without a value, as distinct from 0: STATS_GET has an explicit token count of 0,
// while POWR has neither count nor range. Fields are marked independently: SCLOS has no count but
// a range of 200 to 999.
constexpr qint32 kNone = QorvFrame::CommandRow::kNoEntry;

// The command table: code, word, expected answer tokens, firmware range (inclusive),
// description. Codes 79 to 82 carry the GPRS configuration texts on the GPRS codes and the
// power-supply texts on the POWR/GPOWR codes; 81 and 82 have neither count nor range.
const QVector<QorvFrame::CommandRow> kRows = {
    {QorvFrame::ADMIN_SETV, "ADMIN$SETV", 16, 100, 999, QT_TRANSLATE_NOOP("QObject", "Seuils de vitesse")},
    {QorvFrame::ADMIN_SCOMM, "ADMIN$SCOMM", 4, 100, 999, QT_TRANSLATE_NOOP("QObject", "Bus et niveaux de communication")},
    {QorvFrame::ADMIN_SPOWR, "ADMIN$SPOWR", 4, 100, 999, QT_TRANSLATE_NOOP("QObject", "Gestion d'alimentation")},
    {QorvFrame::SETV, "SETV", 16, 100, 999, QT_TRANSLATE_NOOP("QObject", "Seuils de vitesse Custom")},
    {QorvFrame::SMODE, "SMODE", 5, 100, 999, QT_TRANSLATE_NOOP("QObject", "Mode d'affichage")},
    {QorvFrame::STIME, "STIME", 7, 100, 999, QT_TRANSLATE_NOOP("QObject", "Horloge interne")},
    {QorvFrame::SRADR, "SRADR", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Gain du radar")},
    {QorvFrame::SAFDL, "SAFDL", 3, 100, 999, QT_TRANSLATE_NOOP("QObject", "Délais de gestion affichage")},
    {QorvFrame::SIDEN, "SIDEN", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Identification")},
    {QorvFrame::SPLHR, "SPLHR", 6, 100, 999, QT_TRANSLATE_NOOP("QObject", "Plages horaires")},
    {QorvFrame::SPNTS, "SPNTS", 5, 100, 499, QT_TRANSLATE_NOOP("QObject", "Nombre de points")},
    {QorvFrame::STEST, "STEST", 5, 100, 999, QT_TRANSLATE_NOOP("QObject", "Mode de test")},
    {QorvFrame::GETV, "GETV", 17, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Seuils de vitesse")},
    {QorvFrame::GCOMM, "GCOMM", 5, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Bus et niveaux de communication")},
    {QorvFrame::GPOWR, "GPOWR", 5, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Gestion d'alimentation")},
    {QorvFrame::GETV_CUSTOM, "GETV", 17, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Seuils de vitesse Custom")},
    {QorvFrame::GMODE, "GMODE", 6, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Mode d'affichage")},
    {QorvFrame::GTIME, "GTIME", 8, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Horloge interne")},
    {QorvFrame::GRADR, "GRADR", 3, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Gain du radar")},
    {QorvFrame::GAFDL, "GAFDL", 4, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Délais de gestion affichage")},
    {QorvFrame::GIDEN, "GIDEN", 4, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Identification")},
    {QorvFrame::GPLHR, "GPLHR", 7, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Plages horaires")},
    {QorvFrame::GPNTS, "GPNTS", 6, 100, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition: Nombre de points")},
    {QorvFrame::STATS_INF, "STATS-INF", 6, 100, 499, QT_TRANSLATE_NOOP("QObject", "Informations statistiques")},
    {QorvFrame::STATS_GET, "STATS-GET", 0, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition globale des statistiques")},
    {QorvFrame::STATS_CLEAR, "STATS-CLEAR", 3, 100, 999, QT_TRANSLATE_NOOP("QObject", "Effacement des statistiques")},
    {QorvFrame::STATS_GPS, "STATS-GPS", 0, 100, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition des statistiques par fragments")},
    {QorvFrame::SELID, "SELID", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Selection d'un radar")},
    {QorvFrame::CRCFG, "CRCFG", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Effacement du fichier de configuration")},
    {QorvFrame::RTCUP, "RTCUP", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Demande de mise à l'heure")},
    {QorvFrame::SNMBX, "SNMBX", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Modification du nombre de radars gérés")},
    {QorvFrame::GETID, "GETID", 3, 100, 999, QT_TRANSLATE_NOOP("QObject", "Lecture de l'ID sélectionné")},
    {QorvFrame::RDCFG, "RDCFG", 0, 100, 999, QT_TRANSLATE_NOOP("QObject", "Lecture du fichier de configuration du radar")},
    {QorvFrame::LSTID, "LSTID", 0, 100, 999, QT_TRANSLATE_NOOP("QObject", "Liste des radars enregistrés")},
    {QorvFrame::GVERS, "GVERS", 4, 100, 999, QT_TRANSLATE_NOOP("QObject", "Lecture version du logiciel interne")},
    {QorvFrame::STORE_DIRECTIVE, "", 2, 100, 999, QT_TRANSLATE_NOOP("QObject", "Stockage commande de configuration")},
    {QorvFrame::CLRID, "CLRID", 1, 100, 999, QT_TRANSLATE_NOOP("QObject", "Réinitialisation mémoire")},
    {QorvFrame::SAFLM, "SAFLM", 2, 136, 999, QT_TRANSLATE_NOOP("QObject", "Luminosité")},
    {QorvFrame::GAFLM, "GAFLM", 3, 136, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: luminosité")},
    {QorvFrame::SANLM, "SANLM", 7, 136, 499, QT_TRANSLATE_NOOP("QObject", "Seuils de luminosité")},
    {QorvFrame::GANLM, "GANLM", 8, 136, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition: seuils de luminosité")},
    {QorvFrame::SOFST, "SOFST", 2, 136, 999, QT_TRANSLATE_NOOP("QObject", "Offset de vitesse")},
    {QorvFrame::GOFST, "GOFST", 3, 136, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: offset de vitesse")},
    {QorvFrame::GUNID, "GUNID", 3, 140, 999, QT_TRANSLATE_NOOP("QObject", "Numéro de série produit")},
    {QorvFrame::GRDRM, "GRDRM", 3, 140, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: modèle de radar")},
    {QorvFrame::GAFCL, "GAFCL", 3, 136, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition: modèle de module messagerie")},
    {QorvFrame::GMEMT, "GMEMT", 3, 137, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition: modèle de mémoire")},
    {QorvFrame::STATS_SCF, "STATS-SCF", 4, 137, 999, QT_TRANSLATE_NOOP("QObject", "Mode d'enregistrement statistiques")},
    {QorvFrame::STATS_GCF, "STATS-GCF", 4, 137, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition: mode enreg. statistiques")},
    {QorvFrame::GFEAT, "GFEAT", 3, 140, 499, QT_TRANSLATE_NOOP("QObject", "Vérifications auto-configuration")},
    {QorvFrame::STXTM, "STXTM", 2, 136, 999, QT_TRANSLATE_NOOP("QObject", "Chargement messages prédéfinis")},
    {QorvFrame::STATS_SDR, "STATS-SDR", 3, 201, 499, QT_TRANSLATE_NOOP("QObject", "Gestion mode de mesure")},
    {QorvFrame::STATS_GDR, "STATS-GDR", 4, 201, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition mode de mesure")},
    {QorvFrame::SMSPY, "SMSPY", 4, 200, 999, QT_TRANSLATE_NOOP("QObject", "Mode espion")},
    {QorvFrame::STSTS, "STSTS", 5, 201, 999, QT_TRANSLATE_NOOP("QObject", "Mode de test entrant/sortant")},
    {QorvFrame::SAFTM, "SAFTM", 3, 201, 999, QT_TRANSLATE_NOOP("QObject", "Chargement des messages")},
    {QorvFrame::SAFTB, "SAFTB", 11, 210, 999, QT_TRANSLATE_NOOP("QObject", "Luminosité avancée")},
    {QorvFrame::STRIC, "STRIC", 9, 210, 999, QT_TRANSLATE_NOOP("QObject", "Vitesse intermédiaire (ambre)")},
    {QorvFrame::GTRIC, "GTRIC", 10, 210, 999, QT_TRANSLATE_NOOP("QObject", "Vérification vitesse intermédiaire (ambre)")},
    {QorvFrame::SAFPW, "SAFPW", 3, 210, 999, QT_TRANSLATE_NOOP("QObject", "Seuil batterie alternance niveau puissance")},
    {QorvFrame::GAFPW, "GAFPW", 4, 210, 999, QT_TRANSLATE_NOOP("QObject", "Vérification seuil batterie niveau puissance")},
    {QorvFrame::GMSPY, "GMSPY", 4, 201, 999, QT_TRANSLATE_NOOP("QObject", "Vérification mode espion")},
    {QorvFrame::GAFTY, "GAFTY", 8, 210, 999, QT_TRANSLATE_NOOP("QObject", "Configuration des afficheurs")},
    {QorvFrame::GAFNE, "GAFNE", 4, 210, 999, QT_TRANSLATE_NOOP("QObject", "Anomalies panneau numérique")},
    {QorvFrame::GNLUX, "GNLUX", 3, 214, 999, QT_TRANSLATE_NOOP("QObject", "Luminosité ambiante")},
    {QorvFrame::GAFTE, "GAFTE", 4, 210, 999, QT_TRANSLATE_NOOP("QObject", "Anomalies panneau texte")},
    {QorvFrame::GTGSM, "GTGSM", 3, 203, 999, QT_TRANSLATE_NOOP("QObject", "Test du modem")},
    {QorvFrame::GDGSM_DIAG, "GDGSM-DIAG", 4, 203, 999, QT_TRANSLATE_NOOP("QObject", "Diagnostic connexion GPRS")},
    {QorvFrame::GMTRL, "GMTRL", 4, 226, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition modele materiel")},
    {QorvFrame::GDYNA, "GDYNA", 5, 222, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition : mode dynamique")},
    {QorvFrame::SDYNA, "SDYNA", 4, 222, 999, QT_TRANSLATE_NOOP("QObject", "Mode dynamique")},
    {QorvFrame::SSERV, "SSERV", 0, 200, 999, QT_TRANSLATE_NOOP("QObject", "Gestion liste serveurs GPRS")},
    {QorvFrame::GSERV, "GSERV", 0, 200, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition liste serveur GPRS")},
    {QorvFrame::GDFLT, "GDFLT", 5, 200, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition des defauts")},
    {QorvFrame::SGPRS, "SGPRS", 4, 200, 999, QT_TRANSLATE_NOOP("QObject", "Gestion configuration GPRS")},
    {QorvFrame::GGPRS, "GGPRS", 5, 200, 499, QT_TRANSLATE_NOOP("QObject", "Acquisition configuration GPRS")},
    {QorvFrame::POWR, "POWR", kNone, kNone, kNone, QT_TRANSLATE_NOOP("QObject", "Gestion alimentation GPRS")},
    {QorvFrame::GPOWR_LEVELS, "GPOWR", kNone, kNone, kNone, QT_TRANSLATE_NOOP("QObject", "Acquisition gestion alimentation GPRS")},
    {QorvFrame::SAFST, "SAFST", 2, 999, 999, QT_TRANSLATE_NOOP("QObject", "Gestion mode d'affichage")},
    {QorvFrame::GAFST, "GAFST", 4, 999, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition mode affichage")},
    {QorvFrame::GTEMP, "GTEMP", 5, 210, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition temperature interne")},
    {QorvFrame::GBATT, "GBATT", 5, 210, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition tensions batterie")},
    {QorvFrame::GNLUX_AMBIENT, "GNLUX", 3, 214, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition luminosité ambiante")},
    {QorvFrame::SPICT, "SPICT", kNone, kNone, kNone, nullptr},
    {QorvFrame::SSUPR, "SSUPR", kNone, kNone, kNone, nullptr},
    {QorvFrame::GLIST, "GLIST", kNone, kNone, kNone, nullptr},
    {QorvFrame::GPARM, "GPARM", kNone, kNone, kNone, nullptr},
    {QorvFrame::SPARM, "SPARM", kNone, kNone, kNone, nullptr},
    {QorvFrame::SCLOS, "SCLOS", kNone, 200, 999, QT_TRANSLATE_NOOP("QObject", "Fermeture de session")},
    {QorvFrame::GAFTB, "GAFTB", 12, 210, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition Luminosité avancée")},
    {QorvFrame::GMOLT, "GMOLT", 3, 226, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition position")},
    {QorvFrame::SFLSH, "SFLSH", 8, 231, 999, QT_TRANSLATE_NOOP("QObject", " Mode flash position custom")},
    {QorvFrame::GFLSH, "GFLSH", 9, 231, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition Mode flash position custom")},
    {QorvFrame::GCFGW, "GCFGW", 3, 231, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition Mot de configuration")},
    {QorvFrame::SCFGW, "SCFGW", 2, 231, 999, QT_TRANSLATE_NOOP("QObject", " Mot de configuration")},
    {QorvFrame::RESET, "RESET", 1, 231, 999, QT_TRANSLATE_NOOP("QObject", "Réinitialisation matérielle")},
    {QorvFrame::SRDEX, "SRDEX", 1, 226, 999, QT_TRANSLATE_NOOP("QObject", "Parametrage avance comptage")},
    {QorvFrame::GRDEX, "GRDEX", 8, 226, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition parametres avance comptage")},
    {QorvFrame::GSRVD, "GSRVD", 3, 227, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition liste serveur GPRS")},
    {QorvFrame::GAMBR, "GAMBR", 3, 232, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition mode ambre uniquement")},
    {QorvFrame::SAMBR, "SAMBR", 1, 232, 999, QT_TRANSLATE_NOOP("QObject", "Parametrage mode ambre uniquement")},
    {QorvFrame::GSMID, "GSMID", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition Identification SIM")},
    {QorvFrame::GREVM, "GREVM", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition Identification module GPRS")},
    {QorvFrame::GFWUP, "GFWUP", 14, 400, 423, QT_TRANSLATE_NOOP("QObject", "Acquisition etat mise à jour logiciel")},
    {QorvFrame::GFWRV, "GFWRV", 5, 400, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition version firmware detaillee")},
    {QorvFrame::GDISC, "GDISC", 5, 400, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition statut peripheriques")},
    {QorvFrame::SBTPW, "SBTPW", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Authentification")},
    {QorvFrame::SCALD, "SCALD", 1, 234, 999, QT_TRANSLATE_NOOP("QObject", "Parametrage du calendrier")},
    {QorvFrame::GCALD, "GCALD", 8, 234, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition calendrier etendu")},
    {QorvFrame::SCREN, "SCREN", 1, 234, 999, QT_TRANSLATE_NOOP("QObject", "Parametrage des slots")},
    {QorvFrame::GCREN, "GCREN", 3, 234, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition definition des slots")},
    {QorvFrame::STMCH, "STMCH", 1, 234, 999, QT_TRANSLATE_NOOP("QObject", "Parametrage de la TimeZone")},
    {QorvFrame::GTMCH, "GTMCH", 6, 234, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition TimeZone")},
    {QorvFrame::GCONH, "GCONH", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Heure de connexion")},
    {QorvFrame::SCONH, "SCONH", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Paramètrage Heure de connexion")},
    {QorvFrame::SDEFP, "SDEFP", kNone, kNone, kNone, nullptr},
    {QorvFrame::GDEFP, "GDEFP", 3, 203, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition période de remontée des défauts")},
    {QorvFrame::GSGPS, "GSGPS", 15, 407, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition position GPS")},
    {QorvFrame::GSRVD_SECONDARY, "GSRVD", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition serveur GPRS secondaire")},
    {QorvFrame::SSRVD, "SSRVD", 3, 400, 999, QT_TRANSLATE_NOOP("QObject", "Serveur GPRS secondaire")},
    {QorvFrame::STATS_INFO, "STATS-INFO", 10, 500, 999, QT_TRANSLATE_NOOP("QObject", "Informations statistiques")},
    {QorvFrame::STATS_LIST, "STATS-LIST", 6, 500, 999, QT_TRANSLATE_NOOP("QObject", "Liste statistiques mémorisées")},
    {QorvFrame::STATS_READ, "STATS-READ", 8, 500, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition des statistiques radar")},
    {QorvFrame::GAFTM, "GAFTM", 6, 500, 999, QT_TRANSLATE_NOOP("QObject", "Récupération des messages")},
    {QorvFrame::GAFTS, "GAFTS", 4, 500, 999, QT_TRANSLATE_NOOP("QObject", "Récupération metadata afficheurs texte")},
    {QorvFrame::GCHGC, "GCHGC", 19, 500, 999, QT_TRANSLATE_NOOP("QObject", "Récupération paramètre chargeur batterie")},
    {QorvFrame::PSTAT_LIST, "PSTAT-LIST", 5, 500, 999, QT_TRANSLATE_NOOP("QObject", "Liste statistiques energetiques memorisées")},
    {QorvFrame::PSTAT_READ, "PSTAT-READ", 7, 500, 999, QT_TRANSLATE_NOOP("QObject", "Lecture statistiques energetiques memorisées")},
    {QorvFrame::PSTAT_CLEAR, "PSTAT-CLEAR", 3, 500, 999, QT_TRANSLATE_NOOP("QObject", "Effacement statistiques energetiques memorisées")},
    {QorvFrame::STATS_GCONF, "STATS-GCONF", 8, 500, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: mode enreg. statistiques avancée")},
    {QorvFrame::STATS_SCONF, "STATS-SCONF", 7, 500, 999, QT_TRANSLATE_NOOP("QObject", "Mode d'enregistrement statistiques avancée")},
    {QorvFrame::STIMS, "STIMS", 8, 500, 999, QT_TRANSLATE_NOOP("QObject", "Horloge interne (seconds)")},
    {QorvFrame::GTIMS, "GTIMS", 9, 500, 999, QT_TRANSLATE_NOOP("QObject", "Acquisition: Horloge interne (seconds)")},
    {QorvFrame::GSTCH, "GSTCH", 18, 500, 999, QT_TRANSLATE_NOOP("QObject", "Récupération status chargeur batterie")},
    {QorvFrame::STATS_FLOW, "STATS-FLOW", 6, 500, 999, QT_TRANSLATE_NOOP("QObject", "Test de débit transmission")},
    {QorvFrame::PFWUI, "PFWUI", 2, 500, 999, QT_TRANSLATE_NOOP("QObject", "Initialisation mise à jour firmware")},
    {QorvFrame::PFWUD, "PFWUD", 2, 500, 999, QT_TRANSLATE_NOOP("QObject", "Teléchargement du firmware")},
    {QorvFrame::PFWUE, "PFWUE", 2, 500, 999, QT_TRANSLATE_NOOP("QObject", "Teléchargement du firmware optimise")},
    {QorvFrame::PFWUS, "PFWUS", 3, 500, 999, QT_TRANSLATE_NOOP("QObject", "Status mise à jour du firmware")},
};

// Program version -> firmware revisions it drives.
const QMap<QString, QPair<QString, QString>> kSupportedFirmware = {
    {QStringLiteral("5.58"), {QStringLiteral("211"), QStringLiteral("509")}},
};

// Relies on the calendar, slot and time zone codes being neighbours in the enum: SCALD, GCALD,
// SCREN, GCREN, STMCH and GTMCH. A new code numbered between the two ends would take on the
// calendar rule in isFunctionSupportedOnRevision, and one numbered outside them would escape it.
bool isCalendarCode(QorvFrame::FunctionCode code)
{
    return code >= QorvFrame::SCALD && code <= QorvFrame::GTMCH;
}

} // namespace

// Hands out the table itself, not a copy. The table is built during static initialisation, so a
// static object in another source file must not read it from its constructor: the order between
// files is not defined.
const QVector<QorvFrame::CommandRow> &QorvFrame::commandRows()
{
    return kRows;
}

// Shared lookup behind the word, token count, range and description queries. Returns null for a
// code without a row, so test the result before reading a field. The pointer refers to an element
// of the constant table: the caller does not own it, and it stays valid as long as the table.
const QorvFrame::CommandRow *QorvFrame::commandRow(FunctionCode code)
{
    // Finds the first row whose code is not below the requested one, which works only while kRows
    // is sorted by code. A row inserted out of order could make its own code or others look as if
    // they had no entry, with no error reported.
    const auto it = std::lower_bound(kRows.cbegin(), kRows.cend(), code,
                                     [](const CommandRow &row, qint32 c) { return row.code < c; });
    // The search stops at the next higher code when the requested one is absent, or at the end
    // when it is above them all. Without both checks the caller would get another command's row or
    // read past the table.
    return (it != kRows.cend() && it->code == code) ? &*it : nullptr;
}

// Codes may share a word: GETV and GETV_CUSTOM both give GETV, so findFunctionCode cannot always
// turn the result back into the same code. A code without a row gives a null string.
QString QorvFrame::commandWord(FunctionCode code)
{
    const CommandRow *row = commandRow(code);
    return row ? QString::fromLatin1(row->word) : QString();
}

// Scans row by row because the table is ordered by code, not by word. The comparison is
// case-sensitive and covers the whole word, so STATS-INF does not match STATS-INFO. On failure
// *code keeps its earlier value, so test the result first.
bool QorvFrame::findFunctionCode(const QString &word, FunctionCode *code)
{
    for (const CommandRow &row : kRows) {
        if (word == QLatin1String(row.word)) {
            // The first row wins where a word occurs twice: GNLUX yields the code GNLUX and never
            // GNLUX_AMBIENT, and GSRVD never yields GSRVD_SECONDARY, because those rows come
            // later. With a null pointer the call is a plain test for a known word.
            if (code)
                *code = row.code;
            return true;
        }
    }
    return false;
}

// Gives 0 in three cases the caller cannot tell apart: the code has no row, the row has no count,
// as for POWR, or the count in the table is itself 0, as for LSTID. Use commandRow when the
// difference matters.
int QorvFrame::expectedTokenCount(FunctionCode code)
{
    const CommandRow *row = commandRow(code);
    return (row && row->hasExpectedTokens()) ? row->expectedTokens : 0;
}

// Both limits belong to the range. On false, neither output is written, so set them beforehand or
// check the result. Either pointer may be null when only one limit is wanted.
bool QorvFrame::revisionRange(FunctionCode code, int *minimum, int *maximum)
{
    const CommandRow *row = commandRow(code);
    // Testing for the row alone would let the kNone marker out as if it were a revision limit.
    if (!row || !row->hasRevisionRange())
        return false;
    if (minimum)
        *minimum = row->minRevision;
    if (maximum)
        *maximum = row->maxRevision;
    return true;
}

// QT_TRANSLATE_NOOP in the table only marks the French texts for translation. The lookup happens
// here on each call, so a change of language needs no change to the table. Rows with a null
// description, such as SPICT, give a null string.
QString QorvFrame::translatedDescription(FunctionCode code)
{
    const CommandRow *row = commandRow(code);
    if (!row || !row->description)
        return QString();
    // The context must be the QObject the table entries are marked with; under another one the
    // lookup would miss them and return the French source text.
    return QCoreApplication::translate("QObject", row->description);
}

// A revision must pass every test in turn, so the later rules can narrow a row's range but never
// widen it. STXTM has the range 136 to 999, yet it is refused from 400 on, including revisions of
// 500 and above.
bool QorvFrame::isFunctionSupportedOnRevision(FunctionCode code, const QString &revision)
{
    int minimum = 0;
    int maximum = 0;
    // Codes without a range, such as POWR or GLIST, are refused here for every revision, before
    // the revision text is read.
    if (!revisionRange(code, &minimum, &maximum)) {
        qCritical().nospace() << "No function code associated with " << int(code)
                              << ". Mark function as 'Not supported'";
        return false;
    }
    bool ok = false;
    // The flag separates unreadable text from a number. The value alone would be 0 and fail the
    // range test anyway, as no minimum in the table is below 100, but the log would not say why.
    const int value = DeviceRevision::revisionNumber(revision, &ok);
    if (!ok) {
        qCritical().noquote() << "Malformed revision" << revision << "packet rejected";
        return false;
    }
    // Both ends are accepted: SPNTS, with 100 to 499, passes at 499 and fails at 500, and SAFST,
    // with 999 to 999, passes for 999 alone.
    if (value < minimum || value > maximum)
        return false;
    // The V4 firmware dropped the bus-level commands and the predefined messages.
    if (value >= 400 && (code == ADMIN_SCOMM || code == GCOMM || code == STXTM))
        return false;
    // The table's range of 234 to 999 is too wide for these codes, because hasCalendar excludes
    // 400 to 414. GCALD at 410 passes the range test and is refused here, while 399 and 415 are
    // accepted.
    if (isCalendarCode(code))
        return DeviceRevision::hasCalendar(value);
    return true;
}

// Each value holds the lowest and then the highest revision as text, both included: 5.58 covers
// 211 to 509. isFirmwareSupportedOnRevision does not sort the pair, so a swapped entry would
// refuse every revision.
const QMap<QString, QPair<QString, QString>> &QorvFrame::supportedFirmwareTable()
{
    return kSupportedFirmware;
}

// Outputs are written only on some paths, so initialise them before the call. An unknown program
// version sets just the message, a revision below the range sets *tooRecent to false and the
// message, and one above it sets *tooRecent to true without a message. A supported revision writes
// neither. Both pointers may be null.
bool QorvFrame::isFirmwareSupportedOnRevision(const QString &programVersion, const QString &revision,
                                              bool *tooRecent, QString *message)
{
    qDebug().noquote() << "Check firmware support for revision" << programVersion;
    // The key must match the whole version text, so each program version needs its own entry: 5.59
    // would not be covered by 5.58 and would be refused whatever the firmware.
    const auto it = kSupportedFirmware.constFind(programVersion);
    if (it == kSupportedFirmware.constEnd()) {
        qWarning().noquote() << "VyrCom revision" << programVersion << "not registered";
        if (message)
            *message = QCoreApplication::translate("QObject", "Erreur interne - contactez votre revendeur",
                                                   "firmware support");
        return false;
    }
    // Limits and detected revision go through the same conversion so that they compare as numbers;
    // as text, 1000 would sort before 211. A revision that is not a decimal number becomes 0 and
    // counts as below the minimum.
    const int minimum = DeviceRevision::revisionNumber(it->first);
    const int maximum = DeviceRevision::revisionNumber(it->second);
    const int detected = DeviceRevision::revisionNumber(revision);
    if (detected < minimum) {
        if (tooRecent)
            *tooRecent = false;
        if (message)
            *message = QCoreApplication::translate(
                           "QObject",
                           "Le logiciel version %1 de votre radar n'est plus supporté par cette version de "
                           "VyrCom.<br/><br/>Nous vous remercions de contacter le support technique.")
                           .arg(detected);
        qDebug().noquote() << "VyrCom revision " << programVersion << "Min=" << it->first
                           << "detected=" << detected << "not supported";
    } else if (detected > maximum) {
        // With 5.58, revision 510 comes here because it is above 509. The message keeps its
        // earlier content, so *tooRecent is the only sign of this case.
        if (tooRecent)
            *tooRecent = true;
    }
    const bool supported = minimum <= detected && detected <= maximum;
    qDebug().noquote() << "VyrCom revision " << programVersion << "Min=" << it->first << "Max=" << it->second
                       << "detected=" << detected << "result=" << (supported ? "true" : "false");
    return supported;
}
