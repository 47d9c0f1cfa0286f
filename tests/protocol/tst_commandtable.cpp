/*
 * Pins down the static command table of QorvFrame: lookups from code to row, word, token count,
 * description and revision range, and from word back to code. Further tests ask whether a function
 * or a whole firmware revision is supported, and which messages come out on refusal. Everything is
 * called statically, so the tests share no fixture and can run in any order. Where log output
 * matters, a MessageCapture is created just before the call so that it holds only that call's
 * lines.
 */
#include "qorvframe.h"

#include "messagecapture.h"
#include "testmain.h"

#include <QSet>

// Qt Test stores data columns as QVariant, so the enum must be a registered metatype before
// addColumn and QFETCH can use it. The macro has to stand outside any namespace or class.
Q_DECLARE_METATYPE(QorvFrame::FunctionCode)

class TestCommandTable : public QObject
{
    Q_OBJECT

private slots:
    void rowsSingledOut_data();
    void rowsSingledOut();
    void codesAreAscendingAndInTheirBlocks();
    void wordsAreUniqueExceptTheSharedOnes();
    void sharedWordsFindTheLowerCode_data();
    void sharedWordsFindTheLowerCode();
    void unknownWordAndCode();
    void codesWithoutEntries();
    void descriptions();
    void rangeTest_data();
    void rangeTest();
    void noRangeLogsCritical();
    void malformedRevisionLogsCritical();
    void firmwareSupport_data();
    void firmwareSupport();
    void unknownProgramVersion();
};

void TestCommandTable::rowsSingledOut_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("tokens");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::newRow("GETV") << QorvFrame::GETV << "GETV" << 17 << 100 << 999;
    QTest::newRow("GPOWR") << QorvFrame::GPOWR << "GPOWR" << 5 << 100 << 999;
    QTest::newRow("GNLUX") << QorvFrame::GNLUX << "GNLUX" << 3 << 214 << 999;
    QTest::newRow("GSRVD") << QorvFrame::GSRVD << "GSRVD" << 3 << 227 << 999;
    QTest::newRow("GCHGC") << QorvFrame::GCHGC << "GCHGC" << 19 << 500 << 999;
    QTest::newRow("SAFST") << QorvFrame::SAFST << "SAFST" << 2 << 999 << 999;
    QTest::newRow("GAFST") << QorvFrame::GAFST << "GAFST" << 4 << 999 << 999;
    QTest::newRow("SETV") << QorvFrame::SETV << "SETV" << 16 << 100 << 999;
    QTest::newRow("ADMIN$SETV") << QorvFrame::ADMIN_SETV << "ADMIN$SETV" << 16 << 100 << 999;
    // This row has no command word, so it can be reached by its code but its word compares equal
    // to an empty string.
    QTest::newRow("STORE_DIRECTIVE") << QorvFrame::STORE_DIRECTIVE << "" << 2 << 100 << 999;
    QTest::newRow("GDGSM-DIAG") << QorvFrame::GDGSM_DIAG << "GDGSM-DIAG" << 4 << 203 << 999;
    QTest::newRow("GFWUP") << QorvFrame::GFWUP << "GFWUP" << 14 << 400 << 423;
    QTest::newRow("PFWUS") << QorvFrame::PFWUS << "PFWUS" << 3 << 500 << 999;
}

void TestCommandTable::rowsSingledOut()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(QString, word);
    QFETCH(int, tokens);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QCOMPARE(QorvFrame::commandWord(code), word);
    QCOMPARE(QorvFrame::expectedTokenCount(code), tokens);
    // Both start at 0, a value no data row expects, so the comparisons fail unless the call really
    // writes them.
    int min = 0;
    int max = 0;
    QVERIFY(QorvFrame::revisionRange(code, &min, &max));
    QCOMPARE(min, minimum);
    QCOMPARE(max, maximum);
}

void TestCommandTable::codesAreAscendingAndInTheirBlocks()
{
    const QVector<QorvFrame::CommandRow> &rows = QorvFrame::commandRows();
    // The two blocks checked below offer 130 + 20 = 150 codes, so 139 rows leave 11 of them
    // unused. Adding or removing a command means changing this count.
    QCOMPARE(rows.size(), 139);
    int previous = 0;
    for (const QorvFrame::CommandRow &row : rows) {
        // Strictly greater, so a duplicate code fails as well as a wrong order. Starting from 0
        // also forces the first code to be at least 1.
        QVERIFY2(row.code > previous, qPrintable(QString::number(row.code)));
        QVERIFY((row.code >= 1 && row.code <= 130) || (row.code >= 400 && row.code <= 419));
        // Compares addresses, not contents: the lookup must return the row inside the table
        // itself. This is why rows is held by reference, since a copy could have other addresses.
        QVERIFY(QorvFrame::commandRow(row.code) == &row);
        if (row.hasRevisionRange())
            QVERIFY(row.minRevision <= row.maxRevision);
        previous = row.code;
    }
    // Both codes lie inside the allowed blocks but are gaps, and a gap must give a null row rather
    // than a neighbour.
    QVERIFY(!QorvFrame::commandRow(QorvFrame::FunctionCode(24)));
    QVERIFY(!QorvFrame::commandRow(QorvFrame::FunctionCode(418)));
}

void TestCommandTable::wordsAreUniqueExceptTheSharedOnes()
{
    const QSet<QString> shared{"GETV", "GPOWR", "GNLUX", "GSRVD"};
    QHash<QString, int> uses;
    // A missing key starts at 0, so the increment counts it as 1. Empty words are counted too,
    // which means that only one row may lack a word.
    for (const QorvFrame::CommandRow &row : QorvFrame::commandRows())
        ++uses[QString::fromLatin1(row.word)];
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        QCOMPARE(it.value(), shared.contains(it.key()) ? 2 : 1);
}

void TestCommandTable::sharedWordsFindTheLowerCode_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("code");
    // Where two rows carry the same word, the search must settle on the lower code. The last two
    // rows here are words with a single use, taken from the block that starts at 400.
    QTest::newRow("GETV") << "GETV" << 13;
    QTest::newRow("GPOWR") << "GPOWR" << 15;
    QTest::newRow("GNLUX") << "GNLUX" << 69;
    QTest::newRow("GSRVD") << "GSRVD" << 104;
    QTest::newRow("GCHGC") << "GCHGC" << 405;
    QTest::newRow("STATS-LIST") << "STATS-LIST" << 401;
}

void TestCommandTable::sharedWordsFindTheLowerCode()
{
    QFETCH(QString, word);
    QFETCH(int, code);
    QorvFrame::FunctionCode found = QorvFrame::FunctionCode(0);
    QVERIFY(QorvFrame::findFunctionCode(word, &found));
    QCOMPARE(int(found), code);
}

void TestCommandTable::unknownWordAndCode()
{
    QorvFrame::FunctionCode found = QorvFrame::GETV;
    QVERIFY(!QorvFrame::findFunctionCode("SCHGC", &found));
    // The search is case sensitive, so the lower-case spelling is as unknown as a made-up word.
    QVERIFY(!QorvFrame::findFunctionCode("getv", &found));
    // A failed search must leave the output alone; it still holds the value set before both calls.
    QCOMPARE(found, QorvFrame::GETV);
    QCOMPARE(QorvFrame::commandWord(QorvFrame::FunctionCode(500)), QString());
    QCOMPARE(QorvFrame::expectedTokenCount(QorvFrame::FunctionCode(500)), 0);
}

void TestCommandTable::codesWithoutEntries()
{
    for (QorvFrame::FunctionCode code : {QorvFrame::POWR, QorvFrame::GPOWR_LEVELS, QorvFrame::SPICT,
                                         QorvFrame::SDEFP}) {
        // The row is dereferenced without a null check, so each code in this list must have a row,
        // even though that row has neither range nor token count.
        QVERIFY(!QorvFrame::commandRow(code)->hasRevisionRange());
        QVERIFY(!QorvFrame::commandRow(code)->hasExpectedTokens());
        // A count of 0 is ambiguous: it is returned both for no entry and for a real expectation
        // of zero tokens. Only hasExpectedTokens tells them apart, as STATS_GET shows below.
        QCOMPARE(QorvFrame::expectedTokenCount(code), 0);
        // Null output pointers are accepted here, where there is no range to write.
        QVERIFY(!QorvFrame::revisionRange(code, nullptr, nullptr));
    }
    // SCLOS has a range but no count; the statistics transfers expect 0 tokens.
    QVERIFY(QorvFrame::commandRow(QorvFrame::SCLOS)->hasRevisionRange());
    QVERIFY(!QorvFrame::commandRow(QorvFrame::SCLOS)->hasExpectedTokens());
    QVERIFY(QorvFrame::commandRow(QorvFrame::STATS_GET)->hasExpectedTokens());
    QCOMPARE(QorvFrame::expectedTokenCount(QorvFrame::STATS_GET), 0);
}

void TestCommandTable::descriptions()
{
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::GCHGC),
             QString::fromUtf8("Récupération paramètre chargeur batterie"));
    // The leading space in this text and the next is part of the expected value, so trimming the
    // table would fail the test.
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::SFLSH), QString(" Mode flash position custom"));
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::SCFGW), QString(" Mot de configuration"));
    // SPICT has a row without a description, while code 24 has no row at all. Callers get an empty
    // string in both cases.
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::SPICT), QString());
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::FunctionCode(24)), QString());
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::GGPRS), QString("Acquisition configuration GPRS"));
    QCOMPARE(QorvFrame::translatedDescription(QorvFrame::POWR), QString("Gestion alimentation GPRS"));
}

void TestCommandTable::rangeTest_data()
{
    QTest::addColumn<QorvFrame::FunctionCode>("code");
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("supported");
    // Most rows come in pairs on either side of a limit, such as 399 and 400, so a bound that is
    // off by one shows up.
    QTest::newRow("GCOMM 399") << QorvFrame::GCOMM << "399" << true;
    QTest::newRow("GCOMM 400") << QorvFrame::GCOMM << "400" << false;
    QTest::newRow("ADMIN$SCOMM 400") << QorvFrame::ADMIN_SCOMM << "400" << false;
    QTest::newRow("STXTM 399") << QorvFrame::STXTM << "399" << true;
    QTest::newRow("STXTM 509") << QorvFrame::STXTM << "509" << false;
    QTest::newRow("SCALD 233") << QorvFrame::SCALD << "233" << false;
    // SCALD is supported in two stretches with a gap between them: 234 and 399 pass, 400 and 414
    // fail, 415 passes again. One minimum and maximum cannot express that.
    QTest::newRow("SCALD 234") << QorvFrame::SCALD << "234" << true;
    QTest::newRow("SCALD 399") << QorvFrame::SCALD << "399" << true;
    QTest::newRow("SCALD 400") << QorvFrame::SCALD << "400" << false;
    QTest::newRow("SCALD 414") << QorvFrame::SCALD << "414" << false;
    QTest::newRow("SCALD 415") << QorvFrame::SCALD << "415" << true;
    QTest::newRow("GTMCH 414") << QorvFrame::GTMCH << "414" << false;
    QTest::newRow("GTMCH 509") << QorvFrame::GTMCH << "509" << true;
    QTest::newRow("SPNTS 499") << QorvFrame::SPNTS << "499" << true;
    QTest::newRow("SPNTS 500") << QorvFrame::SPNTS << "500" << false;
    QTest::newRow("STATS_INFO 499") << QorvFrame::STATS_INFO << "499" << false;
    QTest::newRow("STATS_INFO 500") << QorvFrame::STATS_INFO << "500" << true;
    QTest::newRow("GETV 100") << QorvFrame::GETV << "100" << true;
    QTest::newRow("GETV 99") << QorvFrame::GETV << "99" << false;
    QTest::newRow("SAFST 998") << QorvFrame::SAFST << "998" << false;
    // SAFST has 999 as both minimum and maximum, so this passes only if both ends of the range are
    // inclusive. GFWUP confirms it for an upper end of 423.
    QTest::newRow("SAFST 999") << QorvFrame::SAFST << "999" << true;
    QTest::newRow("GAFST 999") << QorvFrame::GAFST << "999" << true;
    QTest::newRow("GFWUP 423") << QorvFrame::GFWUP << "423" << true;
    QTest::newRow("GFWUP 424") << QorvFrame::GFWUP << "424" << false;
}

void TestCommandTable::rangeTest()
{
    QFETCH(QorvFrame::FunctionCode, code);
    QFETCH(QString, revision);
    QFETCH(bool, supported);
    MessageCapture capture;
    QCOMPARE(QorvFrame::isFunctionSupportedOnRevision(code, revision), supported);
    // An unsupported revision is an ordinary answer and must not be logged, unlike the missing
    // range and malformed revision cases.
    QVERIFY(capture.lines().isEmpty());
}

void TestCommandTable::noRangeLogsCritical()
{
    for (QorvFrame::FunctionCode code : {QorvFrame::POWR, QorvFrame::SPICT, QorvFrame::SDEFP}) {
        // Created anew for each code, so the exact list comparison below proves one message per
        // call and no leftovers. Captured lines hold the level, a tab, then the text.
        MessageCapture capture;
        QVERIFY(!QorvFrame::isFunctionSupportedOnRevision(code, "500"));
        QCOMPARE(capture.lines(), QStringList{QString("critical\tNo function code associated with %1. "
                                                     "Mark function as 'Not supported'")
                                                 .arg(int(code))});
    }
}

void TestCommandTable::malformedRevisionLogsCritical()
{
    for (const QString &revision : {QString("4.2"), QString("abc"), QString()}) {
        MessageCapture capture;
        // GETV has a valid range, so the refusal can only come from the revision text. A dotted
        // number and an empty string count as malformed just like letters.
        QVERIFY(!QorvFrame::isFunctionSupportedOnRevision(QorvFrame::GETV, revision));
        QVERIFY(capture.contains("critical\tMalformed revision " + revision));
        QVERIFY(capture.contains("packet rejected"));
    }
}

void TestCommandTable::firmwareSupport_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<bool>("tooRecent");
    QTest::addColumn<bool>("messageSet");
    QTest::newRow("211") << "211" << true << false << false;
    QTest::newRow("509") << "509" << true << false << false;
    // 211 and 509 are the outermost supported revisions. Below them the caller gets a message and
    // no flag; above them, the flag and no message.
    QTest::newRow("210") << "210" << false << false << true;
    QTest::newRow("510") << "510" << false << true << false;
    // Text that is not a number is handled like a revision that is too old.
    QTest::newRow("not a number") << "x" << false << false << true;
}

void TestCommandTable::firmwareSupport()
{
    QFETCH(QString, revision);
    QFETCH(bool, supported);
    QFETCH(bool, tooRecent);
    QFETCH(bool, messageSet);
    bool recent = !tooRecent; // the opposite, so that a failing call must set it
    QString message = "untouched";
    QCOMPARE(QorvFrame::isFirmwareSupportedOnRevision("5.58", revision, &recent, &message), supported);
    if (!supported)
        QCOMPARE(recent, tooRecent);
    if (messageSet) {
        // toInt gives 0 for text it cannot parse, so for "x" the message is expected to speak of
        // version 0.
        QVERIFY(message.startsWith("Le logiciel version " + QString::number(revision.toInt()) + " de votre radar"));
        QVERIFY(message.contains("<br/><br/>"));
    } else {
        QCOMPARE(message, QString("untouched"));
    }
}

void TestCommandTable::unknownProgramVersion()
{
    MessageCapture capture;
    bool recent = true;
    QString message;
    // Revision 300 lies within the supported 211-509, so the refusal comes from the program
    // version alone.
    QVERIFY(!QorvFrame::isFirmwareSupportedOnRevision("5.57", "300", &recent, &message));
    // The flag was already true before the call, so this shows only that the call does not leave
    // it false.
    QVERIFY(recent);
    QCOMPARE(message, QString("Erreur interne - contactez votre revendeur"));
    QVERIFY(capture.contains("warning\tVyrCom revision 5.57 not registered"));
    QCOMPARE(QorvFrame::supportedFirmwareTable().size(), 1);
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
VYR_TEST_CORE_MAIN(TestCommandTable)
#include "tst_commandtable.moc"
