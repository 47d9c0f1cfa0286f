/*
 * Has Diagnostic write audit reports to disk and compares the text read back with one golden
 * report. The clock, the device frame and the log content are fixed, so the only parts that vary
 * by machine are the system lines and the log path, which readReport() masks. The expected texts
 * of the variants are derived from the golden one by removing or replacing a block. The remaining
 * tests cover overwriting a report, a folder that does not exist and a write that fails midway.
 */
#include "diagnostic.h"

#include "apppaths.h"
#include "clock.h"
#include "qorvframe.h"

#include "messagecapture.h"
#include "testmain.h"

#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

// The plain-text audit report, compared with a golden text (the two system lines masked).
class TestAuditReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void golden_data();
    void golden();
    void writtenTwice();
    void missingDirectory();
    void failingWrite();

private:
    QString reportPath() const { return QORV_LOGDIR() + "250314-092653-0123456789AB.log"; }
    bool write(const QStringList &history);
    QString readReport() const;

    // Filled once in initTestCase() and shared by all the tests, which only hand its address to
    // Diagnostic. A test that changed it would alter the reports of those after it.
    QorvFrame m_frame;
};

namespace {

// In the form that the history window's lines have, each with its own line feed. The golden text
// repeats both lines, so a change here has to be made there too.
const QStringList kHistory{
    "\" 09:26:50,100\"; \" Lecture identification\"; \" \"; \" GIDEN\"; \" Effectué\"; \" OK-GIDEN-RUE\"; \n",
    "\" 09:26:51,200\"; \" Lecture batterie\"; \" \"; \" GBATT\"; \" a échoué\"; \"  n/a \"; \n"};

// Also repeated word for word in the golden text. The unreadable log case finds it there as one
// block, and a difference between the two would leave nothing to replace.
const char kLog[] = "2025-03-14 09:26:40,000 : debug : Application started\n"
                    "2025-03-14 09:26:41,000 : warning : Mesure réseau [Failed]\n";

// Report with history and log; the variants are cut from it.
const char kGolden[] = R"(----------------------------------------------------------------------
Rapport d'audit système Vasktel
Version engine : 1.1 2015-04-15
Vasktel, radars pédagogiques et afficheurs de vitesse
----------------------------------------------------------------------

Confidentialité : 
Ces informations sont confidentielles et ne seront pas communiquées à des tiers
Vous pouvez contacter le Service Après-vente Vasktel pour plus d'informations.

Nous contacter:
Service Après-vente Vasktel
Joignez ce rapport à votre demande ; les coordonnées du service figurent dans la documentation livrée avec le radar.

----------------------------------------------------------------------
Date de production du rapport : 2025-03-14 09:26:53
Version logiciel VyrCom : Vyrcom revision 5.58 du 2025-10-13
----------------------------------------------------------------------
OS : <system>
Version : <version>
Version logiciel radar : 512
Numéro de série : 0123456789AB
Nom du radar : Rue des Ecoles 1
----------------------------------------------------------------------
Etat du matériel
Batterie            :Défaut
Afficheur numérique :Ok
Radar               :Ok
Horloge             :Ok
Mémoire             :Ok
Afficheur texte     :Défaut
----------------------------------------------------------------------
Audit : 
" 09:26:50,100"; " Lecture identification"; " "; " GIDEN"; " Effectué"; " OK-GIDEN-RUE"; 
" 09:26:51,200"; " Lecture batterie"; " "; " GBATT"; " a échoué"; "  n/a "; 
----------------------------------------------------------------------
Fichier d'audit détaillé
----------------------------------------------------------------------
2025-03-14 09:26:40,000 : debug : Application started
2025-03-14 09:26:41,000 : warning : Mesure réseau [Failed]
----------------------------------------------------------------------
Fin du rapport
)";

QString goldenReport() { return QString::fromUtf8(kGolden); }

QString withoutHistory(QString text)
{
    // Removes the heading, whose trailing space matters for the match, together with its lines.
    // The rules above and below it stay, so a report without history shows two rules in a row.
    return text.remove(QStringLiteral("Audit : \n") + kHistory.join(QString()));
}

void writeLog(const QByteArray &content)
{
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(log.write(content), qint64(content.size()));
}

} // namespace

void TestAuditReport::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
    VyrClock::setFixedNow(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53)));
    m_frame.setFirmwareRevision(QStringLiteral("512"));
    m_frame.setUnid(QStringLiteral("0123456789AB"));
    m_frame.setDeviceName(QStringLiteral("Rue des Ecoles 1"));
    // Devices 0 and 5 are the first and the last of the six in the report, "Batterie" and
    // "Afficheur texte". The four between them stay "Ok", so a shifted index would show.
    m_frame.setDeviceFault(0, true);
    m_frame.setDeviceFault(5, true);
}

void TestAuditReport::init()
{
    // Written again before each test because the unreadable log case deletes the file and
    // failingWrite() replaces its content. The report is removed so that one left by an earlier
    // test cannot pass for a new one.
    writeLog(kLog);
    QFile::remove(reportPath());
}

void TestAuditReport::cleanupTestCase()
{
    VyrClock::setFixedNow(QDateTime());
}

bool TestAuditReport::write(const QStringList &history)
{
    return Diagnostic(&m_frame).writeAuditReport(reportPath(), history, QStringLiteral("Vyrcom"),
                                                 QStringLiteral("5.58"), QStringLiteral("2025-10-13"));
}

// The report with its two system lines checked and masked, and the log path shortened.
QString TestAuditReport::readReport() const
{
    QFile file(reportPath());
    // A report that cannot be opened gives a null string, which differs from any expected text.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    const QRegularExpression system(QStringLiteral("^OS : (.+)$"), QRegularExpression::MultilineOption);
    // The anchor at the line start keeps "Version engine :" and "Version logiciel" out of the
    // match. Two or three numbers are accepted, such as 10.0 or 6.1.2.
    const QRegularExpression version(QStringLiteral("^Version : (\\d+\\.\\d+(\\.\\d+)?)$"),
                                     QRegularExpression::MultilineOption);
    // Checked before masking, since a missing or odd line would otherwise go unexplained. The
    // whole text is returned so that the failed comparison shows it.
    if (!system.match(text).hasMatch() || !version.match(text).hasMatch())
        return QStringLiteral("system lines malformed:\n") + text;
    text.replace(system, QStringLiteral("OS : <system>"));
    text.replace(version, QStringLiteral("Version : <version>"));
    return text.replace(QORV_LOGFILE(), QStringLiteral("<log>"));
}

void TestAuditReport::golden_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<bool>("logReadable");
    QTest::addColumn<QString>("expected");
    QTest::newRow("history and log") << true << true << goldenReport();
    QTest::newRow("empty history") << false << true << withoutHistory(goldenReport());
    QTest::newRow("unreadable log") << true << false
                                    << goldenReport().replace(QString::fromUtf8(kLog),
                                                        QString::fromUtf8("Erreur à l'ouverture du fichier <log> "
                                                                          "No such file or directory\n"));
}

void TestAuditReport::golden()
{
    QFETCH(bool, history);
    QFETCH(bool, logReadable);
    QFETCH(QString, expected);
    if (!logReadable)
        QVERIFY(QFile::remove(QORV_LOGFILE()));
    // The write succeeds even without the log: the report then carries the error line in place of
    // the log's content.
    QVERIFY(write(history ? kHistory : QStringList()));
    QCOMPARE(readReport(), expected);
    QVERIFY(!readReport().contains('\r'));
}

void TestAuditReport::writtenTwice()
{
    QVERIFY(write(kHistory));
    // The second report is shorter than the first, so text left over from the first would show up
    // at the end.
    QVERIFY(write(QStringList()));
    QCOMPARE(readReport(), withoutHistory(goldenReport()));
}

void TestAuditReport::missingDirectory()
{
    const QString path = QORV_LOGDIR() + "missing/report.log";
    MessageCapture log;
    QVERIFY(!Diagnostic(&m_frame).writeAuditReport(path, kHistory, "Vyrcom", "5.58", "2025-10-13"));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(log.contains(QStringLiteral("debug\tFile open error \"%1\"").arg(path)));
}

// A disk that fills up while the report is written: the write is reported as failed and the
// previous report stays as it was.
void TestAuditReport::failingWrite()
{
    QVERIFY(write(QStringList()));
    const QString previous = readReport();
    // 65537 bytes of log, far above the 4096 allowed below, so the report cannot be written whole.
    // The log itself has to be written before the limit applies.
    writeLog(QByteArray(64 * 1024, 'x') + '\n');

    // By default this signal ends the process when a file passes the limit. Once it is ignored,
    // the write call returns an error instead, which is what the test needs.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. A process without privileges may raise it again up to the
    // hard limit, but could not restore a lowered hard limit.
    small.rlim_cur = 4096;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit is restored. A failed QVERIFY returns at
    // once and would leave the limit in force for the rest of the run.
    const bool written = write(kHistory);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QVERIFY(!written);
    QCOMPARE(readReport(), previous);
}

VYR_TEST_CORE_MAIN(TestAuditReport)
#include "tst_auditreport.moc"
