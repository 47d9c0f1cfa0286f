/*
 * Compares the statistics log and the transaction log of QorvFrame with fixed text, byte for byte,
 * and checks their failure messages and what they hold back. The clock and the system line are
 * static settings that end up in the logs, so init fixes them and cleanup resets them around each
 * run. Every run also gets its own temporary folder, which matters because both logs append to an
 * existing file.
 */
#include "qorvframe.h"

#include "clock.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QtTest>

#include <memory>

// The hex logs of statistics frames and of exchanges, against golden text.
class TestFrameExchangeLogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for data-driven tests
    // around each row.
    void init();
    void cleanup();
    void statisticsLog_data();
    void statisticsLog();
    void statisticsLogAppends();
    void transactionLog();
    void openFailure();
    void passwordNeverLogged_data();
    void passwordNeverLogged();

private:
    // A file that cannot be opened gives an empty array, so a missing log shows up as a failed
    // comparison.
    static QByteArray readAll(const QString &path);
    QString path(const QString &name) const { return QDir(dir->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> dir;
    // 20 bytes: a control byte, text, and one condensed slot record.
    const QByteArray frameBytes{"A\x07" "CDEFGHIJKLMNOP\x81\x52\x40\x43", 20};
};

QByteArray TestFrameExchangeLogs::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFrameExchangeLogs::init()
{
    dir = std::make_unique<QTemporaryDir>();
    VyrClock::setFixedNow(QDateTime(QDate(2024, 6, 12), QTime(14, 3, 5)));
    QorvFrame::setReportSystemLine(QStringLiteral("TestOS 1.0"));
}

void TestFrameExchangeLogs::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder with the logs written in it.
    dir.reset();
    VyrClock::setFixedNow(QDateTime());
    QorvFrame::setReportSystemLine(QString());
}

void TestFrameExchangeLogs::statisticsLog_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<bool>("fromBinary");
    QTest::addColumn<QString>("decodingLine");
    QTest::newRow("toAscii") << 0 << false << "Decoding stats with toAscii codec";
    QTest::newRow("toLatin1") << 1 << false << "Decoding stats with toLatin1 codec";
    // Codec 3 reads the answer bytes stored in the frame, while codecs 0 and 1 read the answer
    // text passed to the call.
    QTest::newRow("binary") << 3 << true << "Decoding stats with no codec (binary buffer used)";
}

void TestFrameExchangeLogs::statisticsLog()
{
    QFETCH(int, codec);
    QFETCH(bool, fromBinary);
    QFETCH(QString, decodingLine);
    QorvFrame frame;
    frame.setStatisticsCodec(codec);
    // Only the codec's source holds the frame; the other holds something else.
    frame.setAnswerBytes(fromBinary ? frameBytes : QByteArray("wrong"));
    // Latin-1 maps each byte to the character with the same number, so 0x81 survives the trip into
    // the string.
    const QString answer = fromBinary ? QStringLiteral("wrong") : QString::fromLatin1(frameBytes);

    MessageCapture capture;
    frame.appendStatisticsLog(answer, path(QStringLiteral("stats.log")));
    QVERIFY(capture.contains(decodingLine));

    // The first column counts rows, not bytes. A byte of 0x80 or more appears as M plus a time in
    // half hours above 0x80, so 0x81 gives 0:30. The literal is split after \x07 because the C
    // that follows would be read as another hex digit.
    const QByteArray golden = "\n"
                              "# VYRCOM statistics log file utility revision 2.5\n"
                              "# Windows version                          : TestOS 1.0\n"
                              "# Recording date                           : 12/06/2024 14:03:05\n"
                              "# Buffer size (bytes)                      : 20\n"
                              "\n"
                              "000000  41 07 43 44 45 46 47 48  49 4a 4b 4c 4d 4e 4f 50  A\x07" "CDEFGHIJKLMNOP\n"
                              "000001  81 52 40 43  MR@C | 0:30 \n";
    QCOMPARE(readAll(path(QStringLiteral("stats.log"))), golden);
}

void TestFrameExchangeLogs::statisticsLogAppends()
{
    QorvFrame frame;
    frame.appendStatisticsLog(QStringLiteral("\xB1\xB2"), path(QStringLiteral("stats.log")));
    frame.appendStatisticsLog(QStringLiteral("Z"), path(QStringLiteral("stats.log")));
    const QByteArray log = readAll(path(QStringLiteral("stats.log")));
    QCOMPARE(log.count("# VYRCOM statistics log file"), 2);
    // Each byte of 0x80 or more gets its half-hour note: 0xB1 is 24:30, 0xB2 is 25:00.
    QVERIFY(log.contains("000000  b1 b2  MM | 24:30 25:0 \n"));
    // The second call writes a new header and starts counting rows from 000000 again.
    QVERIFY(log.endsWith("000000  5a  Z\n"));
}

void TestFrameExchangeLogs::transactionLog()
{
    const QString file = path(QStringLiteral("trans.log"));
    QorvFrame::appendTransactionLog(frameBytes, file);
    VyrClock::advance(2000);
    QorvFrame::appendTransactionLog(QByteArray("OK"), file);
    // Here the first column is the offset at which a full row of 16 bytes would end, so the 4
    // bytes of the second row still carry 0032. Short rows are padded to line up the text, where
    // 0x07 becomes a dot but 0x81 is written as it is. Advancing the clock by 2000 ms turns
    // 14:03:05 into 14:03:07.
    const QByteArray golden = "2024-06-12T14:03:05\n"
                              "0016 : 41 07 43 44 45 46 47 48 49 4a 4b 4c 4d 4e 4f 50  : A.CDEFGHIJKLMNOP\n"
                              "0032 : 81 52 40 43                                      : \x81R@C\n"
                              "\n"
                              "2024-06-12T14:03:07\n"
                              "0016 : 4f 4b                                            : OK\n"
                              "\n";
    QCOMPARE(readAll(file), golden);
}

void TestFrameExchangeLogs::openFailure()
{
    const QString missing = path(QStringLiteral("no/such/dir/trans.log"));
    MessageCapture capture;
    QorvFrame::appendTransactionLog(frameBytes, missing);
    QorvFrame frame;
    frame.appendStatisticsLog(QStringLiteral("x"), missing);
    // The parent folders do not exist and the log functions must not create them. One message from
    // each of the two calls makes 2.
    QCOMPARE(capture.lines().filter(QStringLiteral("Cannot open ") + missing + " - abort").size(), 2);
    QVERIFY(!QFile::exists(missing));
}

void TestFrameExchangeLogs::passwordNeverLogged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("request") << "SBTPW-Kz81!pw-300";
    QTest::newRow("answer echo") << "OK-SBTPW-Kz81!pw-300";
    QTest::newRow("inside a frame") << "\x02" "0016SBTPW-Kz81!pw-300\x03";
}

// Every path that logs a request or a frame: the debug log and the transaction log.
void TestFrameExchangeLogs::passwordNeverLogged()
{
    QFETCH(QString, text);
    const QString file = path(QStringLiteral("trans.log"));
    MessageCapture capture;
    QorvFrame frame;
    QString request = text;
    frame.findFunctionCode(request);
    QorvFrame::FunctionCode code;
    frame.identifyPacket(text, &code);
    QorvFrame::appendTransactionLog(text.toLatin1(), file);
    const QByteArray logged = capture.lines().join('\n').toLatin1() + readAll(file);
    // The transaction log shows bytes as text and as hex, so both forms are searched. The marker
    // starts at offset 6, 9 or 11 of the three texts and thus fits in the first row of 16, where
    // no line break can split its hex form.
    QVERIFY2(!logged.contains("Kz81") && !logged.contains("4b 7a 38 31"), logged.constData());
    // The command word must still be present, which shows that the logs were really written.
    QVERIFY(capture.contains(QStringLiteral("SBTPW")));
    QVERIFY(readAll(file).contains("SBTPW"));
}

VYR_TEST_CORE_MAIN(TestFrameExchangeLogs)
#include "tst_frameexchangelogs.moc"
