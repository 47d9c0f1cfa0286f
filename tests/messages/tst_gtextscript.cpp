/*
 * Tests GTextScript, a list of GText messages by number with a header word, brightness, resolution
 * and locale, together with its file format. Files come from save(), from a stored reference file
 * or from FileParts, which writes the fields itself and so can make older revisions and damaged
 * data. Results are compared as "number:text" lists or, where a load must change nothing, as one
 * string for the whole set. init() gives each test a new temporary folder, so no file carries over
 * from one test to the next.
 */
#include "gtextscript.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "testmain.h"

#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <unistd.h>

class TestGTextScript : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds init() by its name and calls it before each test function, and again before
    // each data row.
    void init();
    void listOperations();
    void absentMessage();
    void factorySymbols();
    void saveHeader();
    void goldenFile();
    void renumbersOnLoad();
    void headerAndBrightnessRoundTrip();
    void revision3WithoutResolutionCheck();
    void revision2RenewsPictogramPaths_data();
    void revision2RenewsPictogramPaths();
    void revision2MissingUserImage();
    void resolutionMismatchChangesNothing();
    void loadKeepsPresentNumbers();
    void refusedFiles_data();
    void refusedFiles();
    void emptyListWritesNothing();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Replacing the folder deletes the previous one with its files; path() is usable only once
    // init() has set it.
    QScopedPointer<QTemporaryDir> m_dir;
};

namespace {

GText textMessage(quint16 number, const QString &text)
{
    GText message;
    message.setNumber(number);
    message.setMessage(text);
    return message;
}

// A message file put together field by field, independently of GTextScript::save.
struct FileParts
{
    // The value does not fit a positive qint32. The cast keeps its bits, so the file begins with
    // e0f00010.
    qint32 magic = qint32(0xE0F00010);
    qint32 revision = 4;
    // Kept apart from the list so that a file can announce a count that its messages do not match.
    std::optional<qint32> count; // none: the number of messages
    qint32 header = 0;
    QList<GText> messages;
    qint32 brightness = 0;
    qint32 resolution = 0;
    QString locale = "fr_FR";

    // The layout is four 32-bit words, the messages back to back, the brightness and, from
    // revision 4 on, the resolution and the locale. Lower revisions end after the brightness.
    QByteArray bytes() const
    {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        out << magic << revision << count.value_or(qint32(messages.size())) << header;
        for (const GText &message : messages)
            message.fSave(out);
        out << brightness;
        if (revision >= 4)
            out << resolution << locale;
        return data;
    }
};

// write() returns the number of bytes taken, so a short write counts as a failure too.
bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened gives the same empty result as an empty file, so a comparison
// proves something only against known content.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries come in the order of their numbers, not of insertion, and a message without text
// leaves nothing after the colon, as in "2:".
QStringList texts(const GTextScript &script)
{
    QStringList list;
    for (auto it = script.messages().cbegin(); it != script.messages().cend(); ++it)
        list << QString("%1:%2").arg(it.key()).arg(it.value().message());
    return list;
}

// The list and the values a message set carries, for "unchanged" checks.
QString state(const GTextScript &script)
{
    // Of each message only the number and the text take part; a change to its image or alignment
    // would not show here.
    return texts(script).join(',') + QString(" h%1 b%2 r%3 %4")
                                          .arg(script.headerWord())
                                          .arg(script.brightness())
                                          .arg(script.resolution())
                                          .arg(script.locale());
}

// The gaps between 1, 3 and 7 make it visible whether a load keeps the old numbers or gives new
// ones.
GTextScript threeMessages()
{
    GTextScript script;
    script.insert(textMessage(1, "Bonjour"), 1);
    script.insert(textMessage(3, "Ralentir"), 3);
    script.insert(textMessage(7, "Merci"), 7);
    return script;
}

} // namespace

void TestGTextScript::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestGTextScript::listOperations()
{
    GTextScript script;
    QVERIFY(script.insert(textMessage(2, "deux"), 2));
    QVERIFY(script.insert(textMessage(1, "un"), 1));
    MessageCapture log;
    // A number can be taken once: the second insert is refused with a logged message, and the
    // first text stays.
    QVERIFY(!script.insert(textMessage(2, "autre"), 2));
    QVERIFY(log.contains("already in the list"));
    QCOMPARE(texts(script), QStringList({"1:un", "2:deux"}));

    script.setText(2, "DEUX");
    // Changing the text of an absent number adds no message, and removing one, as with 9 below,
    // has no effect.
    script.setText(6, "absent");
    QCOMPARE(texts(script), QStringList({"1:un", "2:DEUX"}));
    QVERIFY(script.contains(1));
    script.remove(1);
    script.remove(9);
    QVERIFY(!script.contains(1));
    QCOMPARE(script.get(2).message(), QString("DEUX"));

    script.setBrightness(2);
    script.setLocale("de_DE");
    // clear() empties the list only; brightness and locale stay as set.
    script.clear();
    QVERIFY(script.messages().isEmpty());
    QCOMPARE(script.brightness(), quint16(2));
    QCOMPARE(script.locale(), QString("de_DE"));
}

void TestGTextScript::absentMessage()
{
    const GTextScript script = threeMessages();
    // The list has no number 2, so get() returns a message with default values. Its number is
    // therefore 1 and not the one asked for.
    const GText absent = script.get(2);
    QVERIFY(absent.message().isNull());
    QCOMPARE(absent.number(), quint16(1));
    QCOMPARE(absent.showMode(), quint16(13));

    const GTextScript fresh;
    QCOMPARE(fresh.headerWord(), quint16(0));
    QCOMPARE(fresh.brightness(), quint16(0));
    // The starting value -1 is distinct from 0, which goes with the 54x16 pictograms.
    QCOMPARE(fresh.resolution(), -1);
    QVERIFY(fresh.locale().isNull());
}

void TestGTextScript::factorySymbols()
{
    const QList<quint16> expected{3, 4, 0, 0, 8, 0, 0};
    for (int position = 0; position < expected.size(); ++position)
        QCOMPARE(factorySymbol(quint16(position)), expected.at(position));
}

void TestGTextScript::saveHeader()
{
    GTextScript script = threeMessages();
    script.setHeaderWord(0x1234);
    QVERIFY(script.save(path("list.bin"), 1, "en_GB"));
    const QByteArray bytes = readFile(path("list.bin"));
    // Four big-endian words: the key, revision 4, the count and the header word widened to 32
    // bits. The count is the 3 messages present, not their highest number, 7.
    QCOMPARE(bytes.left(16).toHex(), QByteArray("e0f0001000000004" "00000003" "00001234"));
}

void TestGTextScript::goldenFile()
{
    GTextScript script;
    GText first = textMessage(1, "Zone 30");
    first.setHAlignment(Qt::AlignHCenter);
    first.setVAlignment(Qt::AlignVCenter);
    script.insert(first, 1);
    GText second = textMessage(2, QString());
    second.setImage(quint16(4));
    second.setShowMode(0);
    script.insert(second, 2);
    script.setBrightness(1);
    QVERIFY(script.save(path("golden.bin"), 0, "fr_FR"));

    const QString golden = QFINDTESTDATA("data/twomessages.bin");
    QVERIFY(!golden.isEmpty());
    // Comparing bytes with a stored file holds the format still: a change made to both save() and
    // load() would pass a round trip but fails here.
    QCOMPARE(readFile(path("golden.bin")).toHex(), readFile(golden).toHex());

    GTextScript read;
    // The resolution passed must match the one in the file. The locale need not: the file's fr_FR
    // replaces the en_GB given here.
    QVERIFY(read.load(golden, 0, "en_GB"));
    QCOMPARE(texts(read), QStringList({"1:Zone 30", "2:"}));
    QCOMPARE(read.get(1).alignment(), int(Qt::AlignCenter));
    QCOMPARE(read.get(2).image(), QString(":/images/symbols_54x16/danger.bmp"));
    QCOMPARE(read.get(2).numImage(), quint16(4));
    QCOMPARE(read.locale(), QString("fr_FR"));
    QCOMPARE(read.resolution(), 0);
    QCOMPARE(read.brightness(), quint16(1));
}

void TestGTextScript::renumbersOnLoad()
{
    QVERIFY(threeMessages().save(path("list.bin"), 0, "fr_FR"));
    GTextScript read;
    QVERIFY(read.load(path("list.bin"), 0, "fr_FR"));
    // The file stores no message numbers, so load() counts positions: 3 becomes 2 and 7 becomes 3.
    QCOMPARE(texts(read), QStringList({"1:Bonjour", "2:Ralentir", "3:Merci"}));
    for (quint16 n = 1; n <= 3; ++n)
        QCOMPARE(read.get(n).number(), n);
}

void TestGTextScript::headerAndBrightnessRoundTrip()
{
    GTextScript script = threeMessages();
    script.setHeaderWord(0xFFFF);
    script.setBrightness(2);
    QVERIFY(script.save(path("list.bin"), 2, "fi_FI"));
    const QByteArray bytes = readFile(path("list.bin"));
    // Taken as a signed 16-bit value, 0xFFFF is -1, which fills all 32 bits with ones; reading it
    // back must give 0xFFFF again.
    QCOMPARE(bytes.mid(12, 4).toHex(), QByteArray("ffffffff")); // widened with its sign

    GTextScript read;
    QVERIFY(read.load(path("list.bin"), 2, "fr_FR"));
    QCOMPARE(read.headerWord(), quint16(0xFFFF));
    QCOMPARE(read.brightness(), quint16(2));
    QCOMPARE(read.resolution(), 2);
    QCOMPARE(read.locale(), QString("fi_FI"));
}

void TestGTextScript::revision3WithoutResolutionCheck()
{
    FileParts parts;
    parts.revision = 3;
    parts.header = 7;
    parts.brightness = 1;
    parts.messages = {textMessage(1, "un"), textMessage(2, "deux")};
    QVERIFY(writeFile(path("old.bin"), parts.bytes()));

    GTextScript read;
    // A revision 3 file holds no resolution to compare with the 1 passed to load(). The file is
    // accepted, the 2 set here stays, and the locale comes from the argument.
    read.setResolution(2);
    read.setLocale("de_DE");
    QVERIFY(read.load(path("old.bin"), 1, "nl_NL"));
    QCOMPARE(texts(read), QStringList({"1:un", "2:deux"}));
    QCOMPARE(read.locale(), QString("nl_NL"));
    QCOMPARE(read.resolution(), 2);
    QCOMPARE(read.headerWord(), quint16(7));
    QCOMPARE(read.brightness(), quint16(1));
}

void TestGTextScript::revision2RenewsPictogramPaths_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("numImage");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("numImageRead");

    // The new path follows from the pictogram number, the resolution and the locale, not from the
    // old path. Number 17 exists only in the 64x16 set, so with resolution 0 it falls back to 0
    // without a path.
    QTest::newRow("54x16") << 0 << 3 << ":/images/symbols_54x16/ralentir.bmp" << 3;
    QTest::newRow("64x16") << 1 << 3 << ":/images/fr/symbols_64x16/ralentir.bmp" << 3;
    QTest::newRow("17 on 64x16") << 1 << 17 << ":/images/fr/symbols_64x16/tropvite.bmp" << 17;
    QTest::newRow("17 beyond 54x16") << 0 << 17 << QString() << 0;
}

void TestGTextScript::revision2RenewsPictogramPaths()
{
    QFETCH(int, resolution);
    QFETCH(int, numImage);
    QFETCH(QString, image);
    QFETCH(int, numImageRead);

    GText old;
    old.setImage("images/ralentir.bmp");
    old.setNumImage(quint16(numImage));
    FileParts parts;
    parts.revision = 2;
    parts.messages = {old, textMessage(2, "texte")};
    QVERIFY(writeFile(path("old.bin"), parts.bytes()));

    GTextScript read;
    QVERIFY(read.load(path("old.bin"), resolution, "fr_FR"));
    QCOMPARE(read.get(1).image(), image);
    QCOMPARE(read.get(1).numImage(), quint16(numImageRead));
    // A message with image number 0 is plain text and must not be given a path by the renewal.
    QVERIFY(read.get(2).image().isNull());
}

void TestGTextScript::revision2MissingUserImage()
{
    GText old;
    // The folder is new for this test, so the file is sure to be missing.
    old.setImage(path("gone.png"));
    old.setNumImage(GText::userImage);
    FileParts parts;
    // Revision 1 goes through the same renewal of images as revision 2.
    parts.revision = 1;
    parts.messages = {old};
    QVERIFY(writeFile(path("old.bin"), parts.bytes()));

    GTextScript read;
    ModalAnswer answer(QMessageBox::Ok, 200);
    // A missing user image does not fail the load: the message is kept without its image, and the
    // path is listed in missingImages().
    QVERIFY(read.load(path("old.bin"), 0, "fr_FR"));
    // Reported to the caller, never in a box of the model's own.
    QVERIFY(!answer.answered());
    QCOMPARE(read.missingImages(), QStringList{path("gone.png")});
    QCOMPARE(read.get(1).numImage(), quint16(0));
    QVERIFY(read.get(1).image().isNull());
}

void TestGTextScript::resolutionMismatchChangesNothing()
{
    QVERIFY(threeMessages().save(path("list.bin"), 0, "fr_FR"));
    GTextScript read;
    // The message, resolution, locale and header word all differ from those in the file, so a load
    // that assigned any of them before giving up would show in the state.
    read.insert(textMessage(5, "cinq"), 5);
    read.setResolution(1);
    read.setLocale("en_GB");
    read.setHeaderWord(9);
    const QString before = state(read);
    MessageCapture log;
    QVERIFY(!read.load(path("list.bin"), 1, "en_GB"));
    QVERIFY(log.contains("Matrix resolution mismatch - abort"));
    QCOMPARE(state(read), before);
}

void TestGTextScript::loadKeepsPresentNumbers()
{
    QVERIFY(threeMessages().save(path("list.bin"), 0, "fr_FR"));
    GTextScript read;
    read.insert(textMessage(2, "gardé"), 2);
    read.insert(textMessage(8, "huit"), 8);
    QVERIFY(read.load(path("list.bin"), 0, "fr_FR"));
    // The file's second message meets a number already taken, and the one present wins. "Merci"
    // still becomes 3, so the refused message uses up its number.
    QCOMPARE(texts(read), QStringList({"1:Bonjour", "2:gardé", "3:Merci", "8:huit"}));
}

void TestGTextScript::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("logged");

    FileParts good;
    good.messages = {textMessage(1, "un"), textMessage(2, "deux")};
    const QByteArray bytes = good.bytes();
    QTest::newRow("empty file") << QByteArray() << "Bad file format";
    // The first 10 bytes cover the key and the revision and end inside the count.
    QTest::newRow("cut in the header") << bytes.left(10) << "Bad file format";
    // 30 bytes are the 16 of the header and 14 of the first message: 8 for its text, 4 for the
    // null path and 2 for the image number. The cut falls just before the font family.
    QTest::newRow("cut in a message") << bytes.left(30) << "Bad file format";
    // The end of the file takes 4 bytes for the brightness, 4 for the resolution and 14 for the
    // locale, which is a length of 4 bytes and five characters of 2.
    QTest::newRow("cut before the brightness") << bytes.left(bytes.size() - 4 - 4 - 14) << "Bad file format";
    QTest::newRow("cut in the locale") << bytes.left(bytes.size() - 3) << "Bad file format";
    FileParts parts = good;
    parts.count = 0x7FFFFFFF;
    QTest::newRow("huge count") << parts.bytes() << "message count";
    parts.count = 1000;
    // The log names the count, not the format: it is held against the size of the file instead of
    // being found out by reading until the data ends.
    QTest::newRow("count beyond the file's bytes") << parts.bytes() << "message count";
    // A count of 3 is small enough to be believed, so it fails only while reading: the 22 bytes
    // after the second message are too few for a third, which needs 32 even with null strings.
    parts.count = 3;
    QTest::newRow("count above the messages") << parts.bytes() << "Bad file format";
    parts.messages.clear();
    parts.count = -5;
    QTest::newRow("negative count") << parts.bytes() << "message count";
    parts = good;
    parts.magic = qint32(0xE0F00011);
    QTest::newRow("wrong magic") << parts.bytes() << "Bad file format";
    parts = good;
    // One above the revision that save() writes. It is logged differently from a wrong key, which
    // makes the file no message file at all.
    parts.revision = 5;
    QTest::newRow("revision 5") << parts.bytes() << "Bad serialization key";
}

void TestGTextScript::refusedFiles()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, logged);

    QVERIFY(writeFile(path("bad.bin"), data));
    GTextScript read;
    // The set is not empty before the load, so a refused file that cleared or partly filled it
    // would change the state.
    read.insert(textMessage(4, "quatre"), 4);
    read.setBrightness(1);
    read.setLocale("it_IT");
    const QString before = state(read);
    MessageCapture log;
    QVERIFY(!read.load(path("bad.bin"), 0, "fr_FR"));
    QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
    QCOMPARE(state(read), before);
}

void TestGTextScript::emptyListWritesNothing()
{
    QVERIFY(writeFile(path("list.bin"), "previous"));
    MessageCapture log;
    // Saving an empty list reports success but does not touch the disk: an existing file keeps its
    // content, and no new one is created.
    QVERIFY(GTextScript().save(path("list.bin"), 0, "fr_FR"));
    QVERIFY(log.contains("No need to save empty dataset ?"));
    QCOMPARE(readFile(path("list.bin")), QByteArray("previous"));
    QVERIFY(GTextScript().save(path("none.bin"), 0, "fr_FR"));
    QVERIFY(!QFile::exists(path("none.bin")));
}

void TestGTextScript::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder"); // otherwise the file size limit stops the write
    QTest::newRow("unwritable folder") << true;
    QTest::newRow("write fails") << false;
}

void TestGTextScript::failedSaveKeepsOldFile()
{
    QFETCH(bool, readOnlyFolder);
    if (readOnlyFolder && geteuid() == 0)
        QSKIP("folder permissions do not bind the superuser");

    const QString folder = path("folder");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/list.bin";
    const QByteArray previous(64, 'p');
    QVERIFY(writeFile(file, previous));

    GTextScript script = threeMessages();
    // Starts as true, so the test passes only if save() itself reports the failure.
    bool saved = true;
    if (readOnlyFolder) {
        // The folder can be read and entered but takes no new files. Its rights are given back
        // right after the save, so that it can be deleted later.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        saved = script.save(file, 0, "fr_FR");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        // Writes beyond 16 bytes fail with EFBIG instead of ending the process.
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        // Only the soft limit is lowered; with the hard limit kept, the process may raise it again
        // afterwards.
        const rlimit small{16, limit.rlim_max};
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The file header alone fills the 16 bytes allowed, so the write breaks off with the
        // messages still to come.
        saved = script.save(file, 0, "fr_FR");
        // Limit and signal handler are restored before the checks, because a failing QVERIFY
        // leaves the function at once and later tests would inherit the limit.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, previousHandler);
    }
    QVERIFY(!saved);
    QCOMPARE(readFile(file), previous);
    // A failed save must not leave a partly written file beside the old one either.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({"list.bin"}));
}

VYR_TEST_MAIN(TestGTextScript)
#include "tst_gtextscript.moc"
