/*
 * Makes a directory of its own with mkdtemp() and points the process environment at folders inside
 * it. The paths derive from the root, so an empty root means that nothing was created or exported.
 */
#include "temporaryhome.h"

#include <QByteArray>
#include <QDir>

#include <cstdlib>
#include <unistd.h>

TemporaryHome::TemporaryHome()
{
    const char *base = std::getenv("TMPDIR");
    QByteArray pattern = QByteArray(base && *base ? base : "/tmp") + "/vyrtest-XXXXXX";
    // mkdtemp() replaces the X's in the buffer itself, so the pattern holds the real path
    // afterwards.
    if (!mkdtemp(pattern.data()))
        return;
    m_root = QString::fromLocal8Bit(pattern);

    const QString config = home() + "/.config";
    const QString cache = home() + "/.cache";
    const QString runtime = m_root + "/run";
    for (const QString &dir : {home(), documents(), genericData(), config, cache, runtime, tmp()})
        QDir().mkpath(dir);
    // The XDG specification wants this folder open to its owner only.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_DATA_HOME", genericData().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_CACHE_HOME", cache.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", documents().toLocal8Bit());
    qputenv("TMPDIR", tmp().toLocal8Bit());
}

TemporaryHome::~TemporaryHome()
{
    // Any non-empty VYR_KEEP_TEST_HOME leaves the tree in place.
    if (!m_root.isEmpty() && qEnvironmentVariableIsEmpty("VYR_KEEP_TEST_HOME"))
        QDir(m_root).removeRecursively();
}
