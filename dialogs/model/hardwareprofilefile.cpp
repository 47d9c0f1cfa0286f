/*
 * Reads and writes the hardware profiles file and copies a damaged one aside under a free name.
 * Reader and writer stream the same fields in the same order with no tags between them, so a
 * change to one needs the same change in the other. Records are collected in a local list and
 * reach the caller only once all are read.
 */
#include "hardwareprofilefile.h"
#include "savefile.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {

// The value exceeds the positive range of qint32; the cast keeps its bits, so it compares equal to
// what the stream reads back.
constexpr qint32 kMagic = qint32(0xA0B0C0D1);
constexpr qint32 kRevision = 1;
constexpr int kMaxProfiles = 32767; // the count is a signed 16-bit number
constexpr int kMaxKeptCopies = 99;   // damaged files kept beside the profiles file

} // namespace

ProfileFileStatus readProfiles(QIODevice *device, HardwareProfileList *profiles)
{
    profiles->clear();
    QDataStream in(device);
    qDebug() << "Loading profil parameters ...";
    qint32 magic = 0;
    in >> magic;
    // A failed read leaves 0 here, so an empty file reports BadMagic rather than Damaged.
    if (magic != kMagic)
        return ProfileFileStatus::BadMagic;
    qint32 revision = 0;
    in >> revision;
    // Only 0 and negative revisions are refused; a revision of 2 would be read with the same
    // layout as 1.
    if (revision <= 0) {
        qDebug().nospace() << "Profil file revision=" << revision << " SERIALIZATION sequence=" << kRevision;
        return ProfileFileStatus::BadRevision;
    }

    in.setVersion(QDataStream::Qt_4_0);
    qint16 count = 0;
    in >> count;
    // Without this check a file cut off before the count would give 0 and pass for an empty list.
    if (in.status() != QDataStream::Ok)
        return ProfileFileStatus::Damaged;
    qDebug() << "loading" << count << "records...";
    HardwareProfileList read;
    for (int i = 0; i < count; ++i) {
        HardwareProfile profile;
        qint32 word = 0;
        in >> profile.name >> word;
        if (in.status() != QDataStream::Ok) {
            qWarning() << "Profil file ends at record" << i << "of" << count;
            return ProfileFileStatus::Damaged;
        }
        // The file holds the word as a signed number: 0xFFFFFFFF is stored as -1, and this cast
        // restores it.
        profile.word = quint32(word);
        qDebug() << "i=" << i << "First" << profile.name;
        qDebug() << "i=" << i << "Second" << profile.word;
        read.append(profile);
    }
    *profiles = read;
    return ProfileFileStatus::Read;
}

ProfileFileStatus readProfileFile(const QString &path, HardwareProfileList *profiles)
{
    profiles->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ProfileFileStatus::NotOpened;
    return readProfiles(&file, profiles);
}

QString damagedProfilesPath(const QString &path)
{
    // An earlier damaged file kept there stays: the next free name is used.
    QString kept = path + QStringLiteral(".bak");
    // Tries ".bak", then ".1.bak" to ".99.bak". When all are taken the last name is returned
    // although it exists, so the caller has to check.
    for (int n = 1; QFile::exists(kept) && n <= kMaxKeptCopies; ++n)
        kept = QStringLiteral("%1.%2.bak").arg(path).arg(n);
    return kept;
}

bool keepDamagedProfileFile(const QString &path, QString *error)
{
    QFile damaged(path);
    if (!damaged.exists())
        return true;
    const QString kept = damagedProfilesPath(path);
    if (QFile::exists(kept)) {
        *error = QStringLiteral("%1 already exists").arg(kept);
        return false;
    }
    if (!damaged.copy(kept)) {
        *error = damaged.errorString();
        return false;
    }
    return true;
}

bool writeProfileFile(const QString &path, const HardwareProfileList &profiles, QString *error)
{
    // Past the limit the 16-bit count would wrap: 32768 would be stored as -32768, which the
    // reader takes as no profiles.
    if (profiles.size() > kMaxProfiles) {
        *error = QStringLiteral("%1 profiles, the file holds %2 at most").arg(profiles.size()).arg(kMaxProfiles);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    qDebug() << "Saving profil parameters ...";
    QDataStream out(&file);
    out << kMagic << kRevision;
    out.setVersion(QDataStream::Qt_4_0);
    out << qint16(profiles.size());
    qDebug() << "nbRecords=" << profiles.size();
    for (int i = 0; i < profiles.size(); ++i) {
        out << profiles.at(i).name << qint32(profiles.at(i).word);
        qDebug() << "i=" << i << "First" << profiles.at(i).name << "i=" << i << "Second" << profiles.at(i).word;
    }
    // A stream error skips the commit, and an uncommitted QSaveFile leaves the old file in place.
    if (out.status() != QDataStream::Ok || !commitSaveFile(file)) {
        *error = file.errorString();
        return false;
    }
    return true;
}
