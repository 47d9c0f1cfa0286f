#include "savefile.h"

#include "filesizelimit.h"
#include "testmain.h"

#include <QSaveFile>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

class TestSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheOldFileUnlessEverythingIsWritten_data();
    void keepsTheOldFileUnlessEverythingIsWritten();
};

void TestSaveFile::keepsTheOldFileUnlessEverythingIsWritten_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("written");

    // Writes smaller than the device buffer only reach the disk at the flush, where nothing
    // but the flush's result tells that they failed. (A larger write goes out at once and
    // comes back short, which its caller sees.)
    QTest::newRow("fits") << 900 << true;
    QTest::newRow("buffered, over the limit") << 3000 << false;
}

void TestSaveFile::keepsTheOldFileUnlessEverythingIsWritten()
{
    QFETCH(int, size);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("data.bin");
    const QByteArray old("previous content");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), qint64(old.size()));
    }

    const QByteArray data(size, 'x');
    bool committed = false;
    QString reason;
    {
        FileSizeLimit limit(1000);
        QSaveFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        committed = commitSaveFile(file);
        reason = file.errorString();
    }

    QCOMPARE(committed, written);
    // The caller reports the system's reason of the failed write, not a cancellation.
    if (!written)
        QCOMPARE(reason, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written ? data : old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList {"data.bin"});
}

VYR_TEST_CORE_MAIN(TestSaveFile)
#include "tst_savefile.moc"
