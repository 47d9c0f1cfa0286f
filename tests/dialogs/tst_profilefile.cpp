/*
 * Checks how the Configurator dialog loads and saves its list of hardware profiles, and the bytes
 * of the file behind it. A test first puts the file and the frame's configuration word in place,
 * then builds the dialog, which loads the file during construction. A file with a wrong magic or
 * revision leaves an empty list, while one that breaks off inside its records brings a message and
 * the single profile "défaut". Saving goes through a click on gb64_toolButton_4, and the resulting
 * bytes are compared whole.
 */
#include "configuratortest.h"
#include "modalanswer.h"
#include "testmain.h"

#include <QBuffer>

#include <memory>

namespace {

// A profiles file: magic, revision, count, then the records as given.
QByteArray profileBytes(quint32 magic, qint32 revision, qint16 count, const HardwareProfileList &records)
{
    // The count is passed apart from the records, so a test can build a header that disagrees with
    // what follows, such as a count of 3 before two records.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << magic << revision;
    // The two integers already written look the same in every stream version. The version matters
    // for the names: it fixes the QString layout as a 32-bit byte length followed by UTF-16.
    out.setVersion(QDataStream::Qt_4_0);
    out << count;
    for (const HardwareProfile &record : records)
        out << record.name << qint32(record.word);
    return bytes;
}

constexpr quint32 kMagic = 0xA0B0C0D1;
const QByteArray kDefaultProfileFile = QByteArray::fromHex("A0B0C0D1000000010001"
                                                           "0000000C006400E90066006100750074"
                                                           "00000164");

bool invokeLoad(Configurator &dialog)
{
    bool result = false;
    // The call goes by name through the meta-object, so load must stay a slot or invokable method
    // returning bool. A direct connection runs it in place, which a return value requires.
    QMetaObject::invokeMethod(&dialog, "load", Qt::DirectConnection, Q_RETURN_ARG(bool, result));
    return result;
}

} // namespace

class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void savesTheDefaultProfile();
    void savesAnEmptyList();
    void load_data();
    void load();
    void namesKeepTheirCaseAndSpaces();
    void failedSaveIsShown();
    void damagedFileKeptOnSave();

private:
    QorvFrame m_frame;
};

// Qt Test runs this before each test function and each data row, so neither a profiles file nor a
// configuration word carries over.
void TestProfileFile::init()
{
    startWithoutProfiles();
    m_frame = QorvFrame();
}

void TestProfileFile::savesTheDefaultProfile()
{
    m_frame.setConfigurationWord(0x164);
    Configurator dialog(nullptr, &m_frame);
    QCOMPARE(profileNames(dialog), QStringList{"défaut"});
    // The default profile exists only in the dialog until the user saves; building the dialog must
    // not create the file.
    QVERIFY(!QFile::exists(Configurator::profilesPath()));
    formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
    QCOMPARE(profilesFileBytes(), kDefaultProfileFile);
    // The header takes 4 + 4 + 2 = 10 bytes, and the one record takes 4 for the length, 12 for the
    // six letters of "défaut" and 4 for the word: 30 in all.
    QCOMPARE(kDefaultProfileFile.size(), 30);
}

void TestProfileFile::savesAnEmptyList()
{
    // A file of another kind leaves no profile; saving then replaces it.
    writeProfilesFileBytes(QByteArray::fromHex("0102030400000001"));
    Configurator dialog(nullptr, &m_frame);
    QVERIFY(profileNames(dialog).isEmpty());
    formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
    // An empty list is still a full file: the 10-byte header with a count of 0 and no record.
    QCOMPARE(profilesFileBytes(), QByteArray::fromHex("A0B0C0D1000000010000"));
}

void TestProfileFile::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<uint>("word");
    const HardwareProfileList two{{QStringLiteral("Ville"), 0x629}, {QStringLiteral("Route"), 0x4}};
    QTest::newRow("count 0") << profileBytes(kMagic, 1, 0, {}) << true << QStringList() << 0x164u;
    QTest::newRow("revision 1") << profileBytes(kMagic, 1, 2, two) << true << QStringList{"Ville", "Route"} << 0x629u;
    // A later revision is read with the same layout; only revisions below 1 are refused.
    QTest::newRow("revision 2") << profileBytes(kMagic, 2, 2, two) << true << QStringList{"Ville", "Route"} << 0x629u;
    QTest::newRow("bad magic") << profileBytes(0xA0B0C0D2, 1, 2, two) << false << QStringList() << 0x164u;
    QTest::newRow("revision 0") << profileBytes(kMagic, 0, 2, two) << false << QStringList() << 0x164u;
    QTest::newRow("revision -1") << profileBytes(kMagic, -1, 2, two) << false << QStringList() << 0x164u;
    // A negative count reads as an empty list and counts as success, even though records follow
    // it.
    QTest::newRow("negative count") << profileBytes(kMagic, 1, -2, two) << true << QStringList() << 0x164u;
    // The two complete records are not kept either: a list that cannot be read whole is dropped
    // and "défaut" takes its place.
    QTest::newRow("shorter than its count") << profileBytes(kMagic, 1, 3, two) << false << QStringList{"défaut"}
                                            << 0x164u;
    // Twenty bytes hold the 10-byte header, the 4-byte length and 6 of the 10 bytes of "Ville".
    QTest::newRow("cut inside a name") << profileBytes(kMagic, 1, 2, two).left(20) << false << QStringList{"défaut"}
                                       << 0x164u;
    // UTF-16 text takes two bytes per unit, so an odd byte length cannot be a name and the file
    // counts as damaged.
    QTest::newRow("odd name length") << QByteArray::fromHex("A0B0C0D10000000100010000000300410042") << false
                                     << QStringList{"défaut"} << 0x164u;
}

void TestProfileFile::load()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, result);
    QFETCH(QStringList, names);
    QFETCH(uint, word);
    writeProfilesFileBytes(file);
    m_frame.setConfigurationWord(0x164);
    // A file cut short is told to the user, at the dialog's start and at each load.
    const bool damaged = names == QStringList{"défaut"};
    // The answer has to be ready before the dialog is built, because the constructor already shows
    // the message and would wait for a user. Only the damaged rows expect "défaut", so the
    // expected names tell which rows need it.
    std::unique_ptr<ModalAnswer> box(damaged ? new ModalAnswer(QMessageBox::Ok) : nullptr);
    Configurator dialog(nullptr, &m_frame);
    if (box) {
        QVERIFY(box->answered());
        QVERIFY2(box->text().contains(QStringLiteral("n'a pas pu être lu")), qPrintable(box->text()));
        // The first answer was used up during construction; the explicit load shows the message
        // again and needs its own.
        box.reset(new ModalAnswer(QMessageBox::Ok));
    }
    QCOMPARE(invokeLoad(dialog), result);
    if (box)
        QVERIFY(box->answered());
    // The file has now been loaded twice, so the names also show that a load replaces the list
    // instead of adding to it.
    QCOMPARE(profileNames(dialog), names);
    // The first profile's word is current; without profiles the model's word stays.
    QCOMPARE(dialog.confWord(), word);
    // Loading must leave the file as it was, even when it is damaged.
    QCOMPARE(profilesFileBytes(), file);
}

void TestProfileFile::namesKeepTheirCaseAndSpaces()
{
    // The names cover an empty one, outer and double spaces, and two that differ only in case and
    // spacing. Two words have the top bit set, which must survive being stored as a signed 32-bit
    // number.
    const HardwareProfileList profiles{{QString(), 0xFFFFFFFF}, {QStringLiteral(" Rue  des Écoles "), 0x80000001},
                                       {QStringLiteral("rue des écoles"), 7}};
    QString error;
    QVERIFY(writeProfileFile(Configurator::profilesPath(), profiles, &error));
    HardwareProfileList read;
    QCOMPARE(readProfileFile(Configurator::profilesPath(), &read), ProfileFileStatus::Read);
    QCOMPARE(read, profiles);
    QBuffer buffer;
    buffer.setData(profilesFileBytes());
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The list still holds the three profiles of the first read, so this one must replace them to
    // compare equal.
    QCOMPARE(readProfiles(&buffer, &read), ProfileFileStatus::Read);
    QCOMPARE(read, profiles);
}

void TestProfileFile::failedSaveIsShown()
{
    Configurator dialog(nullptr, &m_frame);
    // A directory at the file's path makes the write fail. It is created after the dialog, so that
    // only the save meets it and not the load.
    QVERIFY(QDir().mkpath(Configurator::profilesPath()));
    ModalAnswer box(QMessageBox::Ok);
    formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
    QVERIFY(box.answered());
    QCOMPARE(box.title(), QStringLiteral("Configurateur"));
    QVERIFY(box.text().contains(Configurator::profilesPath()));
    QVERIFY(QFileInfo(Configurator::profilesPath()).isDir());
}

void TestProfileFile::damagedFileKeptOnSave()
{
    const QString path = Configurator::profilesPath();
    const HardwareProfileList two{{QStringLiteral("Ville"), 0x629}, {QStringLiteral("Route"), 0x4}};
    const QByteArray cut = profileBytes(kMagic, 1, 2, two).left(20);
    // Copies left by an earlier run would shift the names expected below.
    for (const QString &kept : {path + ".bak", path + ".1.bak"})
        QFile::remove(kept);

    // The first pass expects the copy under ".bak"; the second finds that name taken and expects
    // ".1.bak".
    for (const QString &kept : {path + ".bak", path + ".1.bak"}) {
        writeProfilesFileBytes(cut);
        m_frame.setConfigurationWord(0x164);
        ModalAnswer warning(QMessageBox::Ok);
        Configurator dialog(nullptr, &m_frame);
        QVERIFY(warning.answered());
        QCOMPARE(warning.title(), QStringLiteral("Configurateur"));
        QVERIFY2(warning.text().contains(path) && warning.text().contains(kept), qPrintable(warning.text()));
        // The warning at loading names the future copy, but the copy is made only by the save.
        QVERIFY(!QFile::exists(kept));
        // The save writes the new list and keeps the file it could not read beside it; an
        // earlier copy stays where it is.
        formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
        QCOMPARE(profilesFileBytes(), kDefaultProfileFile);
        QFile copy(kept);
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), cut);
        // Saved once, the file reads whole: the next save keeps no other copy.
        formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
        QVERIFY(!QFile::exists(path + ".2.bak"));
    }
    QFile first(path + ".bak");
    QVERIFY(first.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), cut);
}

VYR_TEST_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
