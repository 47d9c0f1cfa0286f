#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

class QIODevice;

// One named hardware profile of the configurator: a hardware configuration word.
struct HardwareProfile
{
    QString name;
    quint32 word = 0;

    bool operator==(const HardwareProfile &other) const { return name == other.name && word == other.word; }
};
using HardwareProfileList = QList<HardwareProfile>;

// The hardware profiles file: magic 0xA0B0C0D1 and revision (signed 32-bit, big-endian),
// then in stream version 7 a signed 16-bit count and per profile its name (UTF-16BE with
// its byte length) and its word (signed 32-bit).
enum class ProfileFileStatus {
    Read,        // every profile the count announces (a negative count announces none)
    NotOpened,   // the file could not be opened
    BadMagic,
    BadRevision, // a revision of 0 or less
    Damaged,     // the file ends before its count says, or its stream failed
};

// Reads into *profiles, which is left empty unless the whole file reads.
ProfileFileStatus readProfiles(QIODevice *device, HardwareProfileList *profiles);
ProfileFileStatus readProfileFile(const QString &path, HardwareProfileList *profiles);

// Where a profiles file that did not read whole is kept: its path with ".bak", or with
// ".1.bak", ".2.bak" ... when an earlier one is kept there.
QString damagedProfilesPath(const QString &path);
// Copies the file to damagedProfilesPath; true as well when no file is there.
bool keepDamagedProfileFile(const QString &path, QString *error);

// Writes the file in one piece (the old one stays when anything fails); *error gets the
// reason of a failure.
bool writeProfileFile(const QString &path, const HardwareProfileList &profiles, QString *error);
