#pragma once

// Installs the fake programmer tool (fakeprogrammertool.sh) under a tool root as
// bin/avrdude/avrdude and bin/bullycpp/bullycpp, executable, or only the named ones.

#include <QDir>
#include <QFile>
#include <QStringList>

#ifndef VYR_FAKE_PROGRAMMER_TOOL
#error "VYR_FAKE_PROGRAMMER_TOOL must name tests/support/fakeprogrammertool.sh"
#endif

inline bool installFakeProgrammerTools(const QString &root,
                                       const QStringList &tools = {QStringLiteral("avrdude"), QStringLiteral("bullycpp")})
{
    for (const QString &tool : tools) {
        const QString directory = root + QStringLiteral("/bin/") + tool;
        const QString path = directory + QLatin1Char('/') + tool;
        if (!QDir().mkpath(directory))
            return false;
        QFile::remove(path);
        if (!QFile::copy(QStringLiteral(VYR_FAKE_PROGRAMMER_TOOL), path))
            return false;
        if (!QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return false;
    }
    return true;
}
