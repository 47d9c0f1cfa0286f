/*
 * Checks how the active translation file is traced back to a language, and how texts are found
 * under class names that carry a namespace. checkTranslation() compares the user's active
 * catalogue with the installed ones and derives a locale code from the name of the match, with
 * French as the fallback. The tests lay out small folders of files and read the captured log to
 * see how many candidates were examined closely. For the lookup, a catalogue is written as text,
 * compiled with lrelease and loaded through GraphTranslator.
 */
#include "graphlanguage.h"
#include "graphtranslator.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace vyrgraph;

class TestGraphLanguage : public QObject
{
    Q_OBJECT

private slots:
    void detection_data();
    void detection();
    void missingDirectory();
    void contextsOfTheNamespace_data();
    void contextsOfTheNamespace();
};

namespace {
using Files = QMap<QString, QByteArray>;
}
// Needed for a test column of this type, and placed at global scope because the macro specialises
// a Qt template.
Q_DECLARE_METATYPE(Files)

void TestGraphLanguage::detection_data()
{
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("hashed"); // candidates whose digest was computed
    const QByteArray fr = "french translation";
    const QByteArray en = "english translation";
    // The digest counts below follow from the lengths: the English text has 19 bytes and the
    // French 18, so a candidate in the other language is ruled out by its size alone.
    QTest::newRow("no reference") << Files{{"vyrgraph_en.qm", en}} << "fr_FR" << 0;
    QTest::newRow("english installed")
        << Files{{"vyrgraph.qm", en}, {"vyrgraph_en.qm", en}, {"vyrgraph_fr.qm", fr}} << "en_EN" << 1;
    QTest::newRow("french installed")
        << Files{{"vyrgraph.qm", fr}, {"vyrgraph_en.qm", en}, {"vyrgraph_fr.qm", fr}} << "fr_FR" << 1;
    QTest::newRow("no candidate matches")
        << Files{{"vyrgraph.qm", "other"}, {"vyrgraph_en.qm", en}} << "fr_FR" << 0;
    // The altered text also has 19 bytes, so the German file needs a digest before it is rejected,
    // and the English one needs the second.
    QTest::newRow("same size, other bytes")
        << Files{{"vyrgraph.qm", en}, {"vyrgraph_de.qm", "englisx translation"}, {"vyrgraph_en.qm", en}} << "en_EN"
        << 2;
    QTest::newRow("catalogues of other sizes skipped")
        << Files{{"vyrgraph.qm", en}, {"qt_de.qm", "a catalogue of the framework"}, {"qtbase_de.qm", "x"},
                 {"vyrgraph_en.qm", en}}
        << "en_EN" << 1;
    // Both candidates equal the active file. The search stops at the first, which gives German
    // after a single digest.
    QTest::newRow("first by name ignoring case decides")
        << Files{{"vyrgraph.qm", en}, {"Vyrgraph_de.qm", en}, {"vyrgraph_en.qm", en}} << "de_DE" << 1;
    // The code is the field after the first underscore, repeated in capitals: zh gives zh_ZH, and
    // CN plays no part.
    QTest::newRow("second field only") << Files{{"vyrgraph.qm", en}, {"qt_zh_CN.qm", en}} << "zh_ZH" << 1;
    // The field before the underscore is not checked, so another program's catalogue can decide
    // the language.
    QTest::newRow("vyrcom file beside") << Files{{"vyrgraph.qm", en}, {"vyrcom_it.qm", en}} << "it_IT" << 1;
    // The name is cut at its first dot before the fields are split, so a.b_c.qm leaves "a" with no
    // second field. It still ends the search: z_en.qm is not tried and the fallback stands.
    QTest::newRow("no field after the dot")
        << Files{{"vyrgraph.qm", en}, {"a.b_c.qm", en}, {"z_en.qm", en}} << "fr_FR" << 1;
    // An active file beside the program, left there for every user by an earlier version,
    // is no choice of this user's: only the user's own copy counts.
    QTest::newRow("active file beside the program only")
        << Files{{"installed/vyrgraph.qm", en}, {"vyrgraph_en.qm", en}} << "fr_FR" << 0;
    QTest::newRow("the user's copy, not the one beside the program")
        << Files{{"vyrgraph.qm", fr}, {"installed/vyrgraph.qm", en}, {"vyrgraph_en.qm", en}, {"vyrgraph_fr.qm", fr}}
        << "fr_FR" << 1;
}

void TestGraphLanguage::detection()
{
    QFETCH(Files, files);
    QFETCH(QString, expected);
    QFETCH(int, hashed);
    // The active file "vyrgraph.qm" in the user's folder, every other file (and the names
    // under "installed/") in the folder installed with the program.
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString user = directory.filePath("user");
    const QString installed = directory.filePath("installed");
    QVERIFY(QDir().mkpath(user) && QDir().mkpath(installed));
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        QString name = it.key();
        // Decided on the full key, before the prefix is removed, or "installed/vyrgraph.qm" would
        // be taken for the user's active file.
        const QString folder = name == QLatin1String("vyrgraph.qm") ? user : installed;
        name.remove(QStringLiteral("installed/"));
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file is closed, and its content flushed, when it goes out of scope at the end of the
        // pass, before anything is compared.
        file.write(it.value());
    }
    MessageCapture capture;
    QCOMPARE(checkTranslation("vyrgraph", user, installed), expected);
    QVERIFY(capture.contains("Current translation file"));
    QCOMPARE(capture.contains("Missing file"), !files.contains("vyrgraph.qm"));
    // The log holds one such line per digest, which makes the amount of hashing visible from
    // outside.
    QCOMPARE(capture.lines().filter("CurrentSIG=").size(), hashed);
}

void TestGraphLanguage::missingDirectory()
{
    // With neither folder present the answer is still the fallback, and no comparison is even
    // begun.
    MessageCapture capture;
    QCOMPARE(checkTranslation("vyrgraph", QDir::tempPath() + "/no such lang", QDir::tempPath() + "/no such lang"),
             QStringLiteral("fr_FR"));
    QVERIFY(!capture.contains("Comparing file"));
}

// A translation file made with the plain class names, as the program's texts were named
// before its classes moved into the namespace.
void TestGraphLanguage::contextsOfTheNamespace_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // The file knows this class as plain "MainWindow", so the text is found only by looking again
    // without the "vyrgraph::" prefix. The next row finds its full name in the file directly.
    QTest::newRow("class of the namespace, file without it") << "vyrgraph::MainWindow" << "&Ouvrir" << "&Open";
    QTest::newRow("class of the namespace, file with it") << "vyrgraph::LstCampaign" << "Effacer" << "Erase";
    QTest::newRow("plain context") << "QObject" << "Statistiques" << "Statistics";
    QTest::newRow("other namespace not stripped") << "other::MainWindow" << "&Ouvrir" << "";
    QTest::newRow("unknown text") << "vyrgraph::MainWindow" << "Imprimer" << "";
}

void TestGraphLanguage::contextsOfTheNamespace()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString ts = directory.filePath("vyrgraph.ts");
    QFile file(ts);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"en\">\n"
               "<context><name>MainWindow</name><message><source>&amp;Ouvrir</source>"
               "<translation>&amp;Open</translation></message></context>\n"
               "<context><name>vyrgraph::LstCampaign</name><message><source>Effacer</source>"
               "<translation>Erase</translation></message></context>\n"
               "<context><name>QObject</name><message><source>Statistiques</source>"
               "<translation>Statistics</translation></message></context>\n</TS>\n");
    // Closed explicitly so that lrelease, a separate process, reads the complete text.
    file.close();
    QProcess lrelease;
    lrelease.start("lrelease", {"-silent", ts, "-qm", directory.filePath("vyrgraph.qm")});
    // Also false if lrelease could not be started, so the tool must be on the search path.
    QVERIFY(lrelease.waitForFinished(30000));
    QCOMPARE(lrelease.exitCode(), 0);

    GraphTranslator translator;
    QVERIFY(translator.load("vyrgraph", directory.path()));
    QCoreApplication::installTranslator(&translator);
    // translate() takes plain char pointers, and these named arrays keep the bytes alive during
    // the call.
    const QByteArray contextBytes = context.toLatin1();
    const QByteArray sourceBytes = source.toUtf8();
    const QString translated = QCoreApplication::translate(contextBytes.constData(), sourceBytes.constData());
    // Removed before the comparison, since a failing QCOMPARE returns at once.
    QCoreApplication::removeTranslator(&translator);
    // An empty expectation stands for "not translated", in which case Qt hands back the source
    // text itself.
    QCOMPARE(translated, expected.isEmpty() ? source : expected);
}

VYR_TEST_CORE_MAIN(TestGraphLanguage)
#include "tst_graphlanguage.moc"
