/*
 * Exercises FileUtils on real files: synchronize() moves the files of one tree into another and
 * counts what it did, and removeRecursively() deletes a tree or refuses to. Qt Test calls init()
 * before each test function and again before each data row, so the cases start in an empty
 * temporary directory. The tests build their trees with writeFile() and read the result back from
 * the disk, not just from the return value. Permissions are part of several cases, and a test that
 * restricts them on something that outlives the call gives them back itself.
 */
#include "fileutils.h"

#include "apppaths.h"

#include "messagecapture.h"
#include "testmain.h"

#include <QTemporaryDir>

// Moving a tree into another and removing trees, on real directories.
class TestFileUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void synchronize_data();
    void synchronize();
    void secondRunMovesNothing();
    void repeatedSourcePath();
    void linkedDirectoryNotWalked();
    void removeTree();
    void removeMissing();
    void removeLinkOnly();
    void removeRefused_data();
    void removeRefused();
    void removeFailure();

private:
    // Both functions only build a path. The directories come into being when writeFile() puts a
    // file there, which is how a row can run without a source or a target.
    QString source() const { return m_dir->path() + "/source"; }
    QString target() const { return m_dir->path() + "/target"; }

    // Resetting the pointer destroys the previous QTemporaryDir, and with it the tree of the
    // previous case.
    QScopedPointer<QTemporaryDir> m_dir;
};

namespace {

// Has to return void, because QVERIFY and QCOMPARE return without a value on failure. The file is
// closed when the function ends, so its content is on disk before the caller goes on.
void writeFile(const QString &path, const QByteArray &content)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// The mode bits alone: the "User" flags say what this process may do, which for the
// administrator is everything.
QFile::Permissions modeOf(const QString &path)
{
    // Qt reports the rights of the current user next to those of the owner. A mode set as
    // ReadOwner | ExeOwner reads back with ReadUser | ExeUser added and would not compare equal
    // without this mask.
    return QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one in the comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file under `root`, hidden ones included, relative and sorted.
QStringList filesUnder(const QString &root)
{
    QStringList files;
    // The iterator does not follow links to directories unless told to. A root that does not exist
    // gives an empty list, which the row without a source relies on.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, so the list is sorted and the expected lists in the rows
    // have to be written in sorted order too.
    files.sort();
    return files;
}

} // namespace

void TestFileUtils::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

void TestFileUtils::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFileUtils::synchronize_data()
{
    QTest::addColumn<QStringList>("sourceFiles");
    QTest::addColumn<QStringList>("targetFiles"); // present before; the target exists when not empty
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("created");
    QTest::addColumn<QStringList>("leftInSource");
    QTest::addColumn<QStringList>("inTarget");

    // Two directories are created, since the target itself counts besides its b.
    QTest::newRow("two levels into a new target")
        << QStringList{"x.txt", "b/y.txt"} << QStringList() << true << 2 << 2 << QStringList()
        << QStringList{"b/y.txt", "x.txt"};
    // The hidden test applies to files only: .hidden stays behind, while z.txt is moved out of the
    // hidden .cache. The two created directories are the target and its .cache.
    QTest::newRow("hidden file left, hidden folder walked")
        << QStringList{".hidden", ".cache/z.txt", "v.txt"} << QStringList() << true << 2 << 2
        << QStringList{".hidden"} << QStringList{".cache/z.txt", "v.txt"};
    // The files of a directory are handled before its sub-directories. x.txt is moved, then
    // b/y.txt meets an existing file and the walk ends, so b/c/z.txt stays and no directory is
    // created for it.
    QTest::newRow("existing file stops the walk")
        << QStringList{"x.txt", "b/y.txt", "b/c/z.txt"} << QStringList{"b/y.txt"} << false << 1 << 0
        << QStringList{"b/c/z.txt", "b/y.txt"} << QStringList{"b/y.txt", "x.txt"};
    // The target exists already, so only b is counted as created.
    QTest::newRow("into an existing target")
        << QStringList{"b/y.txt"} << QStringList{"old.txt"} << true << 1 << 1 << QStringList()
        << QStringList{"b/y.txt", "old.txt"};
    // A missing source is a success with nothing done, and the target is not created either.
    QTest::newRow("no source") << QStringList() << QStringList() << true << 0 << 0 << QStringList()
                               << QStringList();
}

void TestFileUtils::synchronize()
{
    QFETCH(QStringList, sourceFiles);
    QFETCH(QStringList, targetFiles);
    QFETCH(bool, result);
    QFETCH(int, moved);
    QFETCH(int, created);
    QFETCH(QStringList, leftInSource);
    QFETCH(QStringList, inTarget);
    // New and old files get different contents, so a replaced b/y.txt would show up as "new
    // b/y.txt" when it is read back below.
    for (const QString &name : qAsConst(sourceFiles))
        writeFile(source() + '/' + name, "new " + name.toUtf8());
    for (const QString &name : qAsConst(targetFiles))
        writeFile(target() + '/' + name, "old");

    MessageCapture log;
    // Starting at -1 proves that both counters are written even when nothing is moved, since the
    // row without a source expects 0.
    int filesMoved = -1;
    int dirsCreated = -1;
    QCOMPARE(FileUtils().synchronize(source(), target(), &filesMoved, &dirsCreated), result);
    QCOMPARE(filesMoved, moved);
    QCOMPARE(dirsCreated, created);
    QCOMPARE(filesUnder(source()), leftInSource);
    QCOMPARE(filesUnder(target()), inTarget);
    QCOMPARE(QFileInfo::exists(target()), !sourceFiles.isEmpty() || !targetFiles.isEmpty());
    // Source directories stay; an existing file is never replaced.
    for (const QString &name : qAsConst(sourceFiles))
        QVERIFY(QFileInfo(QFileInfo(source() + '/' + name).path()).isDir());
    for (const QString &name : qAsConst(targetFiles))
        QCOMPARE(readFile(target() + '/' + name), QByteArray("old"));
    // The critical message has to appear when the walk is stopped and not otherwise.
    QCOMPARE(log.contains(QStringLiteral("critical\tMoving")), !result);
    // The summary is logged after a stopped walk as well, there with 1 file and 0 directories.
    QVERIFY(log.contains(QStringLiteral("info\t%1 files moved, %2 directories created").arg(moved).arg(created)));
}

void TestFileUtils::secondRunMovesNothing()
{
    writeFile(source() + "/x.txt", "x");
    writeFile(source() + "/b/y.txt", "y");
    int filesMoved = 0;
    int dirsCreated = 0;
    QVERIFY(FileUtils().synchronize(source(), target(), &filesMoved, &dirsCreated));
    QVERIFY(FileUtils().synchronize(source(), target(), &filesMoved, &dirsCreated));
    // The first run left 2 in both counters, so the second has to set them anew and not add to
    // them. The emptied source directories are walked again, but their counterparts already exist.
    QCOMPARE(filesMoved, 0);
    QCOMPARE(dirsCreated, 0);
    QCOMPARE(readFile(target() + "/b/y.txt"), QByteArray("y"));
}

// A sub-directory whose path repeats the source path lands under the same name in the target.
void TestFileUtils::repeatedSourcePath()
{
    // For a source of /tmp/d/source this gives /tmp/d/source/tmp/d/source/f.txt. Only the leading
    // source path may be exchanged for the target; replacing each occurrence would send the file
    // elsewhere.
    const QString repeated = source() + source() + "/f.txt";
    writeFile(repeated, "f");
    int filesMoved = 0;
    int dirsCreated = 0;
    QVERIFY(FileUtils().synchronize(source(), target(), &filesMoved, &dirsCreated));
    QCOMPARE(filesMoved, 1);
    // mid(1) drops the leading slash, because filesUnder() returns relative paths.
    QCOMPARE(filesUnder(target()), QStringList{source().mid(1) + "/f.txt"});
}

void TestFileUtils::linkedDirectoryNotWalked()
{
    writeFile(m_dir->path() + "/elsewhere/keep.txt", "keep");
    writeFile(source() + "/x.txt", "x");
    // The first argument is what the link points to, the second is the link itself. Following it
    // would move keep.txt too and raise the count to 2.
    QVERIFY(QFile::link(m_dir->path() + "/elsewhere", source() + "/link"));
    int filesMoved = 0;
    int dirsCreated = 0;
    QVERIFY(FileUtils().synchronize(source(), target(), &filesMoved, &dirsCreated));
    QCOMPARE(filesMoved, 1);
    QCOMPARE(readFile(m_dir->path() + "/elsewhere/keep.txt"), QByteArray("keep"));
}

void TestFileUtils::removeTree()
{
    const QString root = m_dir->path() + "/tree";
    writeFile(root + "/a.txt", "a");
    writeFile(root + "/.hidden", "h");
    writeFile(root + "/sub/b.txt", "b");
    writeFile(root + "/sub/deeper/c.txt", "c");
    // A link to nothing counts as not existing in Qt's exists() checks, yet it still occupies the
    // directory, which cannot be removed until the link is gone.
    QVERIFY(QFile::link(root + "/missing", root + "/broken-link"));
    // Read-only entries get their write permission first.
    QVERIFY(QFile::setPermissions(root + "/sub/b.txt", QFile::ReadOwner));
    // Deleting a file needs write permission on its directory, so c.txt can go only after deeper
    // has become writable again.
    QVERIFY(QFile::setPermissions(root + "/sub/deeper", QFile::ReadOwner | QFile::ExeOwner));
    // The text has to survive the call: the error is written on failure only.
    QString error = QStringLiteral("untouched");
    QVERIFY(FileUtils().removeRecursively(root, &error));
    QVERIFY(!QFileInfo::exists(root));
    QCOMPARE(error, QStringLiteral("untouched"));
}

void TestFileUtils::removeMissing()
{
    // What is already absent counts as removed, and the error pointer may be null.
    QVERIFY(FileUtils().removeRecursively(m_dir->path() + "/nothing", nullptr));
}

// A link is removed itself: what it points to keeps its content and its permissions.
void TestFileUtils::removeLinkOnly()
{
    const QString linked = m_dir->path() + "/linked";
    writeFile(linked + "/keep.txt", "keep");
    // The linked directory is made read-only on purpose. If the removal followed the link, it
    // would add the write permission first and the mode comparison would show it.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::ExeOwner;
    QVERIFY(QFile::setPermissions(linked, permissions));
    QVERIFY(QFile::link(linked, m_dir->path() + "/link"));
    QVERIFY(FileUtils().removeRecursively(m_dir->path() + "/link", nullptr));
    QVERIFY(!QFileInfo(m_dir->path() + "/link").isSymLink());
    QCOMPARE(modeOf(linked), permissions);
    QCOMPARE(readFile(linked + "/keep.txt"), QByteArray("keep"));
    // Gives the write permission back, so that the temporary directory can delete keep.txt when it
    // is destroyed.
    QVERIFY(QFile::setPermissions(linked, permissions | QFile::WriteOwner));
}

void TestFileUtils::removeRefused_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    const QString home = QDir::homePath();
    QTest::newRow("root") << "/" << "Refusing to remove root directory.";
    // Such a path differs from "/" as text, so the refusal has to work on the resolved directory
    // and not on the string.
    QTest::newRow("root by another name") << "/tmp/.." << "Refusing to remove root directory.";
    QTest::newRow("home") << home << "Refusing to remove your home directory.";
    QTest::newRow("home by another name") << home + "/Documents/.." << "Refusing to remove your home directory.";
}

void TestFileUtils::removeRefused()
{
    QFETCH(QString, path);
    QFETCH(QString, error);
    // The temporary home of this test, never the user's.
    QVERIFY(QDir::homePath().contains(QStringLiteral("/vyrtest-")));
    const QString home = QDir::homePath();
    const QFile::Permissions homePermissions = modeOf(home);
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    // With the home read-only, a removal that prepares its work by adding the write permission is
    // noticed even if it deletes nothing.
    QVERIFY(QFile::setPermissions(home, readOnly));
    const QFile::Permissions rootPermissions = modeOf("/");

    QString reason;
    const bool removed = FileUtils().removeRecursively(path, &reason);
    // The mode is noted and the home made writable again before the results are checked, because a
    // failing check returns at once and would leave it read-only for the following rows.
    const QFile::Permissions homeAfter = modeOf(home);
    QVERIFY(QFile::setPermissions(home, homePermissions));

    QVERIFY(!removed);
    QCOMPARE(reason, error);
    QCOMPARE(homeAfter, readOnly);
    QCOMPARE(modeOf("/"), rootPermissions);
    // Documents has to exist for the ".." row to resolve to the home, and it shows that nothing
    // was deleted there.
    QVERIFY(QFileInfo(home + "/Documents").isDir());
}

void TestFileUtils::removeFailure()
{
    // A file of a read-only file system, which not even the administrator may delete.
    const QString path = QStringLiteral("/proc/self/status");
    QString error;
    QVERIFY(!FileUtils().removeRecursively(path, &error));
    // The message carries the path as it was passed in.
    QCOMPARE(error, QStringLiteral("Failed to remove file \"%1\".").arg(path));
}

VYR_TEST_CORE_MAIN(TestFileUtils)
#include "tst_fileutils.moc"
