#pragma once

#include <QDataStream>
#include <QSaveFile>
#include <QString>
#include <QtGlobal>

// The files the device model writes and reads back (the parameters file, the raw statistics
// day files) open alike: this magic, the file's own revision, then every field in this
// stream version, whatever the Qt that writes them.
constexpr qint32 kFrameFileMagic = qint32(0xA0B0C0D0);
constexpr QDataStream::Version kFrameFileStreamVersion = QDataStream::Qt_4_0;

// Writes one such file, replaced whole or not at all; every failure is logged here.
//
//   FrameFileWriter writer(path);
//   if (!writer.open(revision))
//       return false;
//   writer.stream() << fields;
//   return writer.commit();
class FrameFileWriter
{
public:
    explicit FrameFileWriter(const QString &path);
    FrameFileWriter(const FrameFileWriter &) = delete;
    FrameFileWriter &operator=(const FrameFileWriter &) = delete;

    // Opens the file and writes its opening; false when it cannot be opened.
    bool open(qint32 revision);
    QDataStream &stream() { return m_out; }
    // Puts the written file in place of the old one; false, the old one kept, when a field
    // or the disk failed.
    bool commit();

private:
    QString m_path;
    QSaveFile m_file;
    QDataStream m_out;
};
