#include "graphlanguage.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QFile>
#include <QTemporaryDir>

class TestGraphLanguage : public QObject
{
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void missingDirectory();
};

namespace {
using Files = QMap<QString, QByteArray>;
}
Q_DECLARE_METATYPE(Files)

void TestGraphLanguage::detection_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("expected");
    const QByteArray fr = "french translation";
    const QByteArray en = "english translation";
    QTest::newRow("no reference") << Files{{"vyrgraph_en.qm", en}} << "fr_FR";
    QTest::newRow("english installed")
        << Files{{"vyrgraph.qm", en}, {"vyrgraph_en.qm", en}, {"vyrgraph_fr.qm", fr}} << "en_EN";
    QTest::newRow("french installed")
        << Files{{"vyrgraph.qm", fr}, {"vyrgraph_en.qm", en}, {"vyrgraph_fr.qm", fr}} << "fr_FR";
    QTest::newRow("no candidate matches")
        << Files{{"vyrgraph.qm", "other"}, {"vyrgraph_en.qm", en}} << "fr_FR";
    QTest::newRow("first by name ignoring case decides")
        << Files{{"vyrgraph.qm", en}, {"Vyrgraph_de.qm", en}, {"vyrgraph_en.qm", en}} << "de_DE";
    QTest::newRow("second field only") << Files{{"vyrgraph.qm", en}, {"qt_zh_CN.qm", en}} << "zh_ZH";
    QTest::newRow("vyrcom file beside") << Files{{"vyrgraph.qm", en}, {"vyrcom_it.qm", en}} << "it_IT";
    QTest::newRow("no field after the dot")
        << Files{{"vyrgraph.qm", en}, {"a.b_c.qm", en}, {"z_en.qm", en}} << "fr_FR";
}

void TestGraphLanguage::detection()
{
    QFETCH(Files, files);
    QFETCH(QString, expected);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QFile file(directory.filePath(it.key()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(it.value());
    }
    MessageCapture capture;
    QCOMPARE(checkTranslation("vyrgraph", directory.path()), expected);
    QVERIFY(capture.contains("Current translation file"));
    QCOMPARE(capture.contains("Missing file"), !files.contains("vyrgraph.qm"));
}

void TestGraphLanguage::missingDirectory()
{
    MessageCapture capture;
    QCOMPARE(checkTranslation("vyrgraph", QDir::tempPath() + "/no such lang"), QStringLiteral("fr_FR"));
    QVERIFY(!capture.contains("Comparing file"));
}

VYR_TEST_CORE_MAIN(TestGraphLanguage)
#include "tst_graphlanguage.moc"
