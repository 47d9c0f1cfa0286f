/*
 * Writes the audit report as plain text in one pass from top to bottom: heading, software and
 * device identity, hardware states, the caller's history and finally the log file. The text passes
 * through a stream into a QSaveFile, so whatever stood at the path before is replaced only by the
 * commit at the end. Device data comes from the model, which must be set, since it is used without
 * a check.
 */
#include "diagnostic.h"

#include "apppaths.h"
#include "clock.h"
#include "qorvframe.h"
#include "savefile.h"

#include <QDebug>
#include <QFile>
#include <QObject>
#include <QSaveFile>
#include <QSysInfo>
#include <QTextStream>
#include <QVersionNumber>

namespace {

const char kRule[] = "----------------------------------------------------------------------";

struct HardwareLine
{
    const char *label;
    ushort faultBit;
};

// QT_TRANSLATE_NOOP marks a label for translation and leaves the text unchanged; the lookup takes
// place when the line is printed, through QObject::tr(), so the context here must remain
// "QObject". Bits 2, 4 and 32 are also tested in diagnostic.cpp and have to agree with it.
const HardwareLine kHardwareLines[] = {
    {QT_TRANSLATE_NOOP("QObject", "Batterie            :"), 1},
    {QT_TRANSLATE_NOOP("QObject", "Afficheur numérique :"), 2},
    {QT_TRANSLATE_NOOP("QObject", "Radar               :"), 4},
    {QT_TRANSLATE_NOOP("QObject", "Horloge             :"), 8},
    {QT_TRANSLATE_NOOP("QObject", "Mémoire             :"), 16},
    {QT_TRANSLATE_NOOP("QObject", "Afficheur texte     :"), 32},
};

// The kernel's version: what the system reports as its own version numbers here.
QString systemVersion()
{
    // Parsing stops at the first part that is not a number: "5.15.0-91-generic" gives 5.15.0.
    const QVersionNumber version = QVersionNumber::fromString(QSysInfo::kernelVersion());
    QString text = QStringLiteral("%1.%2").arg(version.majorVersion()).arg(version.minorVersion());
    // microVersion() returns 0 for an absent segment, so without this test "10.0" would print as
    // "10.0.0".
    if (version.segmentCount() > 2)
        text += QStringLiteral(".%1").arg(version.microVersion());
    return text;
}

// The whole log as it stands now, or the line that says why it could not be read.
QString logContent()
{
    QFile log(QORV_LOGFILE());
    if (!log.open(QIODevice::ReadOnly))
        return QObject::tr("Erreur à l'ouverture du fichier %1 ").arg(QORV_LOGFILE()) + log.errorString() + '\n';
    return QString::fromUtf8(log.readAll());
}

} // namespace

bool Diagnostic::writeAuditReport(const QString &path, const QStringList &history, const QString &program,
                                  const QString &revision, const QString &date) const
{
    QSaveFile file(path);
    // Without QIODevice::Text, line feeds are written unchanged on every platform.
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "File open error" << path << file.errorString();
        return false;
    }
    QTextStream out(&file);
    const auto line = [&out](const QString &text) { out << text << '\n'; };

    line(kRule);
    line(QObject::tr("Rapport d'audit système Vasktel"));
    line(QObject::tr("Version engine : %1").arg(QStringLiteral("%1 %2").arg(QStringLiteral("1.1"),
                                                                             QStringLiteral("2015-04-15"))));
    line(QObject::tr("Vasktel, radars pédagogiques et afficheurs de vitesse"));
    line(kRule);
    line(QString());
    line(QObject::tr("Confidentialité : "));
    line(QObject::tr("Ces informations sont confidentielles et ne seront pas communiquées à des tiers"));
    line(QObject::tr("Vous pouvez contacter le Service Après-vente Vasktel pour plus d'informations."));
    line(QString());
    line(QObject::tr("Nous contacter:"));
    line(QObject::tr("Service Après-vente Vasktel"));
    line(QObject::tr("Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la "
                     "documentation livrée avec le radar."));
    line(QString());
    line(kRule);
    line(QObject::tr("Date de production du rapport : ") + VyrClock::now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    line(QObject::tr("Version logiciel VyrCom : ") + program + QObject::tr(" revision ") + revision +
         QObject::tr(" du ") + date);
    line(kRule);
    line(QObject::tr("OS : ") + QorvFrame::reportSystemLine());
    line(QObject::tr("Version : ") + systemVersion());
    line(QObject::tr("Version logiciel radar : ") + m_frame->getFirmwareRevision());
    line(QObject::tr("Numéro de série : ") + m_frame->getUnid());
    line(QObject::tr("Nom du radar : ") + m_frame->getDeviceName());
    line(kRule);
    line(QObject::tr("Etat du matériel"));
    // With fault bits 2 and 4 set, the numeric display and the radar print "Défaut" and the other
    // four lines "Ok".
    for (const HardwareLine &hardware : kHardwareLines)
        line(QObject::tr(hardware.label) +
             (m_frame->hasDeviceFault(hardware.faultBit) ? QObject::tr("Défaut") : QObject::tr("Ok")));
    line(kRule);
    if (!history.isEmpty()) {
        line(QObject::tr("Audit : "));
        // Entries bring their own line feed, so line() would leave a blank line after each.
        for (const QString &entry : history)
            out << entry;
    }
    line(kRule);
    line(QObject::tr("Fichier d'audit détaillé"));
    line(kRule);
    out << logContent();
    line(kRule);
    line(QObject::tr("Fin du rapport"));

    // The stream buffers its text, so a write error may show only after this flush, and the tail
    // must be in the file before the commit.
    out.flush();
    // The order matters: with a bad stream status the commit is skipped, and the QSaveFile
    // discards its temporary file when destroyed, which leaves an earlier report untouched.
    if (out.status() != QTextStream::Ok || !commitSaveFile(file)) {
        qWarning() << "Audit report not written" << path << file.errorString() << "[Failed]";
        return false;
    }
    return true;
}
