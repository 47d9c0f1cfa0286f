#include "configuratortest.h"
#include "modalanswer.h"
#include "testmain.h"

#include <QBuffer>

namespace {

// A profiles file: magic, revision, count, then the records as given.
QByteArray profileBytes(quint32 magic, qint32 revision, qint16 count, const HardwareProfileList &records)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << magic << revision;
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

private:
    QorvFrame m_frame;
};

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
    QVERIFY(!QFile::exists(Configurator::profilesPath()));
    formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
    QCOMPARE(profilesFileBytes(), kDefaultProfileFile);
    QCOMPARE(kDefaultProfileFile.size(), 30);
}

void TestProfileFile::savesAnEmptyList()
{
    // A file of another kind leaves no profile; saving then replaces it.
    writeProfilesFileBytes(QByteArray::fromHex("0102030400000001"));
    Configurator dialog(nullptr, &m_frame);
    QVERIFY(profileNames(dialog).isEmpty());
    formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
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
    QTest::newRow("revision 2") << profileBytes(kMagic, 2, 2, two) << true << QStringList{"Ville", "Route"} << 0x629u;
    QTest::newRow("bad magic") << profileBytes(0xA0B0C0D2, 1, 2, two) << false << QStringList() << 0x164u;
    QTest::newRow("revision 0") << profileBytes(kMagic, 0, 2, two) << false << QStringList() << 0x164u;
    QTest::newRow("revision -1") << profileBytes(kMagic, -1, 2, two) << false << QStringList() << 0x164u;
    QTest::newRow("negative count") << profileBytes(kMagic, 1, -2, two) << true << QStringList() << 0x164u;
    QTest::newRow("shorter than its count") << profileBytes(kMagic, 1, 3, two) << false << QStringList{"défaut"}
                                            << 0x164u;
    QTest::newRow("cut inside a name") << profileBytes(kMagic, 1, 2, two).left(20) << false << QStringList{"défaut"}
                                       << 0x164u;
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
    Configurator dialog(nullptr, &m_frame);
    QCOMPARE(invokeLoad(dialog), result);
    QCOMPARE(profileNames(dialog), names);
    // The first profile's word is current; without profiles the model's word stays.
    QCOMPARE(dialog.confWord(), word);
    QCOMPARE(profilesFileBytes(), file);
}

void TestProfileFile::namesKeepTheirCaseAndSpaces()
{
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
    QCOMPARE(readProfiles(&buffer, &read), ProfileFileStatus::Read);
    QCOMPARE(read, profiles);
}

void TestProfileFile::failedSaveIsShown()
{
    Configurator dialog(nullptr, &m_frame);
    QVERIFY(QDir().mkpath(Configurator::profilesPath()));
    ModalAnswer box(QMessageBox::Ok);
    formWidget<QToolButton>(dialog, "gb64_toolButton_4")->click();
    QVERIFY(box.answered());
    QCOMPARE(box.title(), QStringLiteral("Configurateur"));
    QVERIFY(box.text().contains(Configurator::profilesPath()));
    QVERIFY(QFileInfo(Configurator::profilesPath()).isDir());
}

VYR_TEST_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
