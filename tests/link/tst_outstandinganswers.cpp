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
};

void TestOutstandingAnswers::answersGoToTheirAttempts_data()
{
    // A script of steps, each one letter: 'e' a new exchange, 's' an attempt written (window
    // 100 ms), 'w' 60 ms pass, 'x' a byte arrives, 'g' the oldest answer begins, 'a' an
    // answer ends (its owner noted: C current, E earlier, N nobody), 'r' the answer was
    // another's and the attempt's own is owed again, 'q' a stray answer begins, 'u' the
    // latest attempt could not be written, 'd' the exchange got its answer.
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

QTEST_GUILESS_MAIN(TestOutstandingAnswers)
#include "tst_outstandinganswers.moc"
