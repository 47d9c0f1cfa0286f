// The attempts owed an answer, on their own: whose each arriving answer is.
#include "outstandinganswers.h"

#include <QtTest>

class TestOutstandingAnswers : public QObject
{
    Q_OBJECT

private slots:
    void answersGoToTheirAttempts_data();
    void answersGoToTheirAttempts();
    void keepsNoMoreThanItsLimit();
    void placesAnswersByTheirWords_data();
    void placesAnswersByTheirWords();
};

namespace {
// An older sign's day read: its answer names no day.
OutstandingAnswers::AnswerKind dayRead()
{
    OutstandingAnswers::AnswerKind kind;
    kind.namesRequest = false;
    kind.ownAnswers = {"OK-STATS-GPS-"};
    return kind;
}
} // namespace

void TestOutstandingAnswers::answersGoToTheirAttempts_data()
{
    // A script of steps, each one letter: 'e' a new exchange, 's' an attempt written (window
    // 100 ms), 'w' 60 ms pass, 'x' a byte arrives, 'g' the oldest answer begins, 'a' an
    // answer ends (its owner noted: C current, E earlier, N nobody), 'r' the answer was
    // another's and the attempt's own is owed again, 'q' a stray answer begins, 'u' the
    // latest attempt could not be written, 'd' the exchange got its answer, 'S' an attempt
    // whose answer cannot name its request is written, 'W' the latest attempt is waited for
    // again.
    // Then the owners noted, whether an answer is still awaited, whether the latest attempt
    // is overdue, and how many are owed.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("owners");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<bool>("overdue");
    QTest::addColumn<int>("owed");
    QTest::newRow("answered in time") << "esa" << "C" << false << false << 0;
    QTest::newRow("slow, within its window") << "eswa" << "C" << false << false << 0;
    QTest::newRow("silent: overdue") << "esww" << "" << false << true << 1;
    QTest::newRow("a byte keeps it waited for") << "eswxw" << "" << true << false << 1;
    // Attempt 1 is overdue, attempt 2 goes out, then attempt 1's answer comes: it is the
    // request's; attempt 2's answer is still owed and awaited.
    QTest::newRow("won by the late first attempt") << "eswwsa" << "C" << true << false << 1;
    // An exchange whose three attempts went unanswered: their answers, coming during the
    // next exchange, are the earlier exchange's; the fourth is the new request's.
    QTest::newRow("earlier exchange answers late")
        << "eswwswwswwesaaaa" << "EEEC" << false << false << 0;
    // The answers of the earlier exchange never come: once the new attempt is overdue too,
    // they are taken as lost, and its next attempt's answer is its own.
    QTest::newRow("earlier answers lost") << "eswwesww" << "" << false << true << 1;
    QTest::newRow("then the next attempt") << "eswweswwsa" << "C" << true << false << 1;
    // An answer given up after it had begun is never taken up again by the exchange.
    QTest::newRow("begun then given up") << "esgwwa" << "E" << false << false << 0;
    // An overdue attempt whose answer begins after all is still the request's, to its end.
    QTest::newRow("overdue, then its answer") << "eswwsgxa" << "C" << true << false << 1;
    QTest::newRow("owed again") << "esarwa" << "CE" << false << false << 0;
    QTest::newRow("owed again, awaited") << "esar" << "C" << true << false << 1;
    // The exchange won by its first attempt's answer: the second attempt's answer, awaited
    // within its window, is drained if it comes; if not, the next request's answer is its own.
    QTest::newRow("won, the surplus comes") << "eswwsadaesa" << "CEC" << false << false << 0;
    QTest::newRow("won, the surplus never comes") << "eswwsadwwesa" << "CC" << false << false << 0;
    QTest::newRow("nothing owed") << "a" << "N" << false << false << 0;
    QTest::newRow("write failed") << "eswwsu" << "" << false << true << 1;
    QTest::newRow("stray answer awaited") << "q" << "" << true << false << 1;
    QTest::newRow("stray answer ends before the request") << "qesaa" << "EC" << false << false << 0;
    // Past their window, a stray answer and one owed again are dropped: the next answer is
    // the request's.
    QTest::newRow("stray answer never ended") << "qwwesa" << "C" << false << false << 0;
    QTest::newRow("owed again, never came") << "esarwwsa" << "CC" << false << false << 0;
    // Later stray bytes join a stray answer without keeping it owed past its window from its
    // first byte.
    QTest::newRow("stray bytes keep coming") << "qxwxw" << "" << false << false << 0;
    // An attempt whose answer cannot be told from another's keeps its place past its window,
    // whatever the attempts after it do: its answer, if it comes, is never a later request's.
    QTest::newRow("untold, never answered") << "eSwwesww" << "" << false << true << 2;
    QTest::newRow("untold, its late answer") << "eSwwesa" << "E" << true << false << 1;
    // Won by the first attempt's answer: the second one's, which could be any day's, keeps
    // its place after the exchange, and the next request's first answer is not taken for it.
    QTest::newRow("untold, won, the surplus comes late") << "eSwwSadwwwwesaa" << "CEC" << false << false << 0;
    // An overdue attempt waited for again instead of being written again.
    QTest::newRow("untold, waited for again") << "eSwwW" << "" << true << false << 1;
    QTest::newRow("untold, waited for again, answered") << "eSwwWwa" << "C" << false << false << 0;
}

void TestOutstandingAnswers::answersGoToTheirAttempts()
{
    QFETCH(QString, script);
    QFETCH(QString, owners);
    QFETCH(bool, awaiting);
    QFETCH(bool, overdue);
    QFETCH(int, owed);
    OutstandingAnswers answers;
    qint64 now = 1000;
    QString noted;
    for (const QChar step : script) {
        switch (step.toLatin1()) {
        case 'e':
            answers.beginExchange();
            break;
        case 's':
            answers.sent(now, 100);
            break;
        case 'w':
            now += 60;
            answers.expire(now);
            break;
        case 'x':
            answers.lineActive(now);
            break;
        case 'g':
            answers.answerBegun();
            break;
        case 'a': {
            const OutstandingAnswers::Owner owner = answers.answerEnded();
            noted += owner == OutstandingAnswers::Owner::Current   ? QLatin1Char('C')
                     : owner == OutstandingAnswers::Owner::Earlier ? QLatin1Char('E')
                                                                    : QLatin1Char('N');
            break;
        }
        case 'r':
            answers.owedAgain(now, 100);
            break;
        case 'q':
            answers.strayAnswerBegun(now, 100);
            break;
        case 'u':
            answers.withdrawLatest();
            break;
        case 'd':
            answers.exchangeAnswered();
            break;
        case 'S':
            answers.sent(now, 100, dayRead());
            break;
        case 'W':
            QVERIFY(answers.waitAgain(now));
            break;
        default:
            QFAIL("unknown step");
        }
    }
    QCOMPARE(noted, owners);
    QCOMPARE(answers.awaiting(), awaiting);
    QCOMPARE(answers.latestOverdue(), overdue);
    QCOMPARE(answers.owedCount(), owed);
}

// A sign silent for a long time leaves no unbounded list behind.
void TestOutstandingAnswers::keepsNoMoreThanItsLimit()
{
    OutstandingAnswers answers;
    answers.beginExchange();
    for (int i = 0; i < 100; ++i)
        answers.sent(i, 1);
    QVERIFY(answers.owedCount() <= 16);
    answers.expire(1000);
    QVERIFY(!answers.awaiting());
}

void TestOutstandingAnswers::placesAnswersByTheirWords_data()
{
    // The oldest owed attempt ("told": its answer names its request; "day": an older sign's
    // day read; "set": a set command answered by a plain word; "erase"), the attempt after it
    // ("" none), the first bytes of an answer, and where they go.
    QTest::addColumn<QString>("oldest");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("place");
    using P = OutstandingAnswers::Place;
    QTest::newRow("told takes anything") << "told" << "told" << QByteArray("OK-TIME-1") << int(P::Oldest);
    QTest::newRow("a day's answer") << "day" << "" << QByteArray("OK-STATS-GPS-00000004-") << int(P::Oldest);
    QTest::newRow("a day's answer, cut short") << "day" << "told" << QByteArray("OK-STATS-G") << int(P::Undecided);
    QTest::newRow("a day read refused") << "day" << "told" << QByteArray("NO\r") << int(P::Oldest);
    QTest::newRow("the clock past a day read") << "day" << "told" << QByteArray("OK-TIME-14-30-00\r") << int(P::Later);
    QTest::newRow("the summary past a day read") << "day" << "told" << QByteArray("OK-STATS-INF-") << int(P::Later);
    QTest::newRow("no one's answer") << "day" << "" << QByteArray("OK-TIME-14-30-00\r") << int(P::Unowed);
    QTest::newRow("no one's, a later day read") << "day" << "day" << QByteArray("OK-TIME-1") << int(P::Unowed);
    QTest::newRow("a plain OK, whole") << "set" << "told" << QByteArray("OK\r") << int(P::Oldest);
    QTest::newRow("a plain OK, not yet ended") << "set" << "told" << QByteArray("OK") << int(P::Undecided);
    QTest::newRow("stored") << "set" << "told" << QByteArray("OK-STORED\r") << int(P::Oldest);
    QTest::newRow("an error word") << "set" << "told" << QByteArray("ERR\r") << int(P::Oldest);
    QTest::newRow("a read past a set command") << "set" << "told" << QByteArray("OK-UNID-0123") << int(P::Later);
    QTest::newRow("the erase's own") << "erase" << "told" << QByteArray("OK-STATS-CLR\r") << int(P::Oldest);
    QTest::newRow("a bare OK to the erase") << "erase" << "told" << QByteArray("OK\r") << int(P::Oldest);
}

void TestOutstandingAnswers::placesAnswersByTheirWords()
{
    QFETCH(QString, oldest);
    QFETCH(QString, later);
    QFETCH(QByteArray, head);
    QFETCH(int, place);
    const auto kindOf = [](const QString &name) {
        OutstandingAnswers::AnswerKind kind;
        if (name == QLatin1String("day"))
            return dayRead();
        kind.namesRequest = name == QLatin1String("told");
        if (name == QLatin1String("erase"))
            kind.ownAnswers = {"OK-STATS-CLEAR", "OK-STATS-CLR", "OK-STATS-NOMEM"};
        return kind;
    };
    OutstandingAnswers answers;
    answers.beginExchange();
    answers.sent(0, 100, kindOf(oldest));
    if (!later.isEmpty()) {
        answers.beginExchange();
        answers.sent(10, 100, kindOf(later));
    }
    QCOMPARE(int(answers.placeAnswer(head)), place);
}

QTEST_GUILESS_MAIN(TestOutstandingAnswers)
#include "tst_outstandinganswers.moc"
