#pragma once

// Shared by the harnesses that read a file: the input written into a temporary folder
// (under TMPDIR, /dev/shm spares the disk).

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace fuzzinput {


inline QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

inline QString pathOf(const QString &name)
{
    return QDir(folder().path()).filePath(name);
}

// The bytes as the file `name` of the folder; aborts when the folder takes no file, which
// would make every run meaningless.
inline QString writeFile(const QString &name, const uint8_t *data, size_t size)
{
    const QString path = pathOf(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

inline QString seedFolder()
{
    const char *dir = std::getenv("VYR_FUZZ_SEED");
    if (!dir)
        return QString();
    QDir().mkpath(QString::fromLocal8Bit(dir));
    return QString::fromLocal8Bit(dir);
}

inline void writeSeed(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace fuzzinput
