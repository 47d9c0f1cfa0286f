/*
 * Moves the files of one directory tree into another and deletes trees, each step answering with a
 * bool that stops the work at the first failure. synchronize() treats the source root first, then
 * walks its sub-directories and hands each to synchronizeDirectory(), which creates the matching
 * target directory before moving files into it. removeRecursively() works the other way round,
 * emptying a directory through calls to itself before removing it. Nothing is kept between calls:
 * the counts travel through pointers and errors through an optional string.
 */
#include "fileutils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// The place under `target` of `path`, a path inside `source`. Only the leading source path
// is replaced, so a sub-directory that repeats it keeps its own name.
QString targetPath(const QString &path, const QString &source, const QString &target)
{
    // With source "/a" and target "/t", "/a/b/a/f" leaves "/b/a/f" and gives "/t/b/a/f"; the
    // source itself leaves nothing and gives "/t". For the source "/" the cut also takes the
    // separator, which is put back below.
    QString rest = path.mid(source.size());
    if (!rest.isEmpty() && !rest.startsWith('/'))
        rest.prepend('/');
    return target + rest;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool FileUtils::synchronize(const QString &source, const QString &target, int *filesMoved, int *dirsCreated)
{
    qDebug() << "Synchronizing" << target << "with" << source;
    const QString sourceRoot = QDir::cleanPath(source);
    const QString targetRoot = QDir::cleanPath(target);
    int moved = 0;
    int created = 0;
    bool ok = true;
    // A source that is missing or is not a directory moves nothing and still returns true, with
    // both counts at 0.
    if (QFileInfo(sourceRoot).isDir()) {
        ok = synchronizeDirectory(sourceRoot, sourceRoot, targetRoot, &moved, &created);
        // Parents come before their sub-directories; links to directories are not walked.
        QDirIterator walk(sourceRoot, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                          QDirIterator::Subdirectories);
        while (ok && walk.hasNext())
            ok = synchronizeDirectory(walk.next(), sourceRoot, targetRoot, &moved, &created);
    }
    if (filesMoved)
        *filesMoved = moved;
    if (dirsCreated)
        *dirsCreated = created;
    qInfo() << moved << "files moved," << created << "directories created when synchronizing " << source << "and"
            << target;
    return ok;
}

bool FileUtils::synchronizeDirectory(const QString &directory, const QString &source, const QString &target,
                                     int *filesMoved, int *dirsCreated)
{
    const QString targetDirectory = targetPath(directory, source, target);
    if (!QFileInfo::exists(targetDirectory)) {
        // mkdir() makes one level only, so the parent of the target root must already exist;
        // deeper levels rely on the parent having been handled earlier in the walk.
        if (!QDir().mkdir(targetDirectory)) {
            qCritical() << "Subdirectory" << targetDirectory << "creation error";
            return false;
        }
        ++*dirsCreated;
    }
    qDebug() << "Moving files from" << directory;
    // The names are listed before the first move, so the moves cannot disturb the loop.
    const QStringList files = QDir(directory).entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : files) {
        const QString from = directory + '/' + name;
        const QString to = targetPath(from, source, target);
        if (!QFile::rename(from, to)) {
            qCritical() << "Moving" << from << "to" << to << "[Failed]";
            return false;
        }
        ++*filesMoved;
    }
    return true;
}

bool FileUtils::removeRecursively(const QString &filePath, QString *error)
{
    qDebug() << "bool FileUtils::removeRecursively(const QString&, QString*)" << "cleaning" << filePath;
    const QFileInfo entry(filePath);
    // exists() follows links, so a link to a missing target needs the second test to be removed at
    // all.
    if (!entry.exists() && !entry.isSymLink())
        return true;
    const bool directory = entry.isDir() && !entry.isSymLink();
    if (directory) {
        // Refused before anything is changed, permissions included.
        const QString canonical = entry.canonicalFilePath();
        // The canonical path has links and ".." resolved, so another spelling of the same
        // directory is refused too. The recursion repeats this test for each sub-directory.
        if (canonical == QDir::rootPath()) {
            setError(error, QCoreApplication::translate("Utils::FileUtils", "Refusing to remove root directory."));
            return false;
        }
        if (canonical == QDir(QDir::homePath()).canonicalPath()) {
            setError(error,
                     QCoreApplication::translate("Utils::FileUtils", "Refusing to remove your home directory."));
            return false;
        }
    }
    // Changing a link's permissions would change those of what it points to.
    if (!entry.isSymLink())
        QFile::setPermissions(filePath, QFile::permissions(filePath) | QFile::WriteUser);

    if (directory) {
        // Hidden and system entries must be listed as well, since rmdir() only removes an empty
        // directory.
        const QStringList names = QDir(filePath).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        for (const QString &name : names) {
            qDebug() << "File to remove" << "Path=" << filePath << "Name=" << name;
            // Both values go into one arg() call, so a "%1" or "%2" inside a file name is not
            // replaced.
            if (!removeRecursively(QStringLiteral("%1/%2").arg(filePath, name), error))
                return false;
        }
        qDebug() << "Removing folder" << filePath;
        if (!QDir().rmdir(filePath)) {
            setError(error,
                     QCoreApplication::translate("Utils::FileUtils", "Failed to remove directory \"%1\".").arg(filePath));
            return false;
        }
        return true;
    }
    qDebug() << "Removing file" << filePath;
    if (!QFile::remove(filePath)) {
        setError(error, QCoreApplication::translate("Utils::FileUtils", "Failed to remove file \"%1\".").arg(filePath));
        return false;
    }
    return true;
}
