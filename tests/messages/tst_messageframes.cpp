// The display board's frames (message, clock, brightness, matrix text) and the directive of
// the sign's own message display, built from matrices whose lit LEDs are set by hand.
#include "boardpattern.h"
#include "clock.h"
#include "displaydirective.h"
#include "ledboardframe.h"
#include "ledbox.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QTextStream>

using Leds = QList<QPoint>; // (column, row)

// Each test lights LEDs by hand in a SizedMatrix, hands a pointer to it to LedBoardFrame::init(),
// or to ::displayDirective(), and compares the result with hex text from its data table. The time
// and brightness frames need no matrix, so they pass nullptr. A frame is checked in parts: fixed
// header bytes, then one packed bit row per matrix row, then a final byte that xorOf() recomputes
// from what precedes it. A MessageCapture is alive while frames are built, either to keep their
// log output aside or to search it.
class TestMessageFrames : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void messageHeader_data();
    void messageHeader();
    void messageBitmap_data();
    void messageBitmap();
    void clockFrame();
    void brightnessFrame_data();
    void brightnessFrame();
    void dump();
    void matrixText_data();
    void matrixText();
    void displayDirective_data();
    void displayDirective();
};

namespace {

// Writes every cell first, so the outcome does not depend on the colours a new matrix starts with.
// A QPoint holds (column, row) while setColorAt() takes row before column, hence y() ahead of x().
// Bounds are not checked here: each point must lie inside the matrix.
void light(QLedMatrix &matrix, const Leds &leds)
{
    for (int r = 0; r < matrix.rowCount(); ++r)
        for (int c = 0; c < matrix.columnCount(); ++c)
            matrix.setColorAt(r, c, GText::unlitColor);
    for (const QPoint &led : leds)
        matrix.setColorAt(led.y(), led.x(), GText::litColor);
}

Leds wholeRow(int row, int columns)
{
    Leds leds;
    for (int c = 0; c < columns; ++c)
        leds << QPoint(c, row);
    return leds;
}

Leds wholeColumn(int column, int rows)
{
    Leds leds;
    for (int r = 0; r < rows; ++r)
        leds << QPoint(column, r);
    return leds;
}

Leds wholeMatrix(int rows, int columns)
{
    Leds leds;
    for (int r = 0; r < rows; ++r)
        leds << wholeRow(r, columns);
    return leds;
}

// The upper case matters, because the tables spell their bytes as upper-case hex and QCOMPARE is
// case sensitive.
QByteArray hex(const QByteArray &bytes)
{
    return bytes.toHex().toUpper();
}

// XOR of all the bytes given, starting from 0. For 55 AA 01 03 01 00 it runs FF, FE, FD, FC, FC,
// which is the last byte of the "low" brightness frame. Callers pass the frame without its last
// byte; with it included the result of a correct frame would be 0.
quint8 xorOf(const QByteArray &bytes)
{
    quint8 check = 0;
    for (char b : bytes)
        check ^= quint8(b);
    return check;
}

} // namespace

// Qt Test calls this after each test row, also when a check failed and returned early, so the date
// fixed by clockFrame() does not stay in place for later tests.
void TestMessageFrames::cleanup()
{
    VyrClock::setFixedNow(QDateTime());
}

void TestMessageFrames::messageHeader_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stopTime"); // as the message holds it
    QTest::addColumn<int>("reserved");
    QTest::addColumn<QByteArray>("header");
    // The factory message's effects: the stop time 5 divided by 10 gives 0.
    QTest::newRow("message 3, defaults") << 3 << 5 << 0 << QByteArray("55AA01010301000D0C0009");
    // 25 / 10 gives 2 in integer division, and that 2 is expected in two places of the header: the
    // seventh byte and the tenth.
    QTest::newRow("stop time 25") << 3 << 25 << 0 << QByteArray("55AA01010301020D0C0209");
    // Only the low byte of a field is carried; the reserved value is carried nowhere.
    QTest::newRow("number 300, reserved value") << 300 << 5 << 77 << QByteArray("55AA01012C01000D0C0009");
}

void TestMessageFrames::messageHeader()
{
    QFETCH(int, number);
    QFETCH(int, stopTime);
    QFETCH(int, reserved);
    QFETCH(QByteArray, header);
    SizedMatrix matrix(16, 54);
    LedBoardFrame frame;
    // The division by ten is done here by the caller; init() receives the quotient. The 13, 12 and
    // 9 come back in the header as 0D, 0C and 09.
    frame.init(&matrix, 13, 12, stopTime / 10, 9, reserved, 1, number);
    MessageCapture quiet;
    const QByteArray bytes = frame.toByteArray();
    QCOMPARE(hex(bytes.left(11)), header);
    // The last byte must be the XOR of everything before it, the leading 55 AA included.
    QCOMPARE(quint8(bytes.back()), xorOf(bytes.chopped(1)));
    frame.release();
}

void TestMessageFrames::messageBitmap_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<Leds>("lit");
    QTest::addColumn<QByteArrayList>("rows"); // every row alike when there is one
    QTest::addColumn<int>("length");

    // 54 columns need 7 bytes, or 56 bits, so two bits are left over. They are the top two of the
    // first byte and are expected set even on a dark board, which gives C0. The length is 11
    // header bytes + 16 x 7 + 1 check byte = 124; with 64 columns it is 11 + 16 x 8 + 1 = 140.
    QTest::newRow("54 dark") << 54 << Leds{} << QByteArrayList{"C0000000000000"} << 124;
    QTest::newRow("54 lit") << 54 << wholeMatrix(16, 54) << QByteArrayList{"FFFFFFFFFFFFFF"} << 124;
    QTest::newRow("64 dark") << 64 << Leds{} << QByteArrayList{"0000000000000000"} << 140;
    QTest::newRow("64 lit") << 64 << wholeMatrix(16, 64) << QByteArrayList{"FFFFFFFFFFFFFFFF"} << 140;

    // Leftmost columns first; at 54 columns the first byte's low six bits take columns 0 to 5.
    QTest::newRow("54 pattern") << 54 << BoardPattern::leds() << BoardPattern::rows(54) << 124;
    QTest::newRow("64 pattern") << 64 << BoardPattern::leds() << BoardPattern::rows(64) << 140;
}

void TestMessageFrames::messageBitmap()
{
    QFETCH(int, columns);
    QFETCH(Leds, lit);
    QFETCH(QByteArrayList, rows);
    QFETCH(int, length);
    SizedMatrix matrix(16, columns);
    light(matrix, lit);
    LedBoardFrame frame;
    frame.init(&matrix, 13, 12, 0, 9, 0, 1, 1);
    MessageCapture quiet;
    const QByteArray bytes = frame.toByteArray();
    QCOMPARE(bytes.size(), length);
    // Rounds up to whole bytes: (54 + 7) / 8 = 7 and (64 + 7) / 8 = 8.
    const int rowBytes = (columns + 7) / 8;
    // Row r starts at 11 + r * rowBytes, so row 2 of a 54-column board starts at byte 25. A table
    // entry with a single row text serves all 16 rows, since value() falls back to first() when r
    // is past the end.
    for (int r = 0; r < 16; ++r)
        QCOMPARE(hex(bytes.mid(11 + r * rowBytes, rowBytes)), rows.value(r, rows.first()));
    QCOMPARE(quint8(bytes.back()), xorOf(bytes.chopped(1)));
}

void TestMessageFrames::clockFrame()
{
    VyrClock::setFixedNow(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
    LedBoardFrame frame;
    frame.init(nullptr, 0, 0, 0, 0, 0, 1, 0);
    MessageCapture log;
    // Date and time are carried as their decimal digits read as hex: 2025-03-07 14:05:09 becomes
    // 25 03 07 14 05 09, with the century dropped. 01 and the XOR byte C4 follow.
    QCOMPARE(hex(frame.timeSettings()), QByteArray("55AA010225030714050901C4"));
    QVERIFY(log.contains("Time settings:  55AA010225030714050901C4"));
    // The check starts again: a second frame from the same object is the same frame.
    VyrClock::setFixedNow(QDateTime(QDate(2031, 12, 31), QTime(23, 59, 58)));
    // Had the first frame's check been carried over, the last byte here would differ from a fresh
    // XOR.
    const QByteArray second = frame.timeSettings();
    QCOMPARE(hex(second.left(11)), QByteArray("55AA010231123123595801"));
    QCOMPARE(quint8(second.back()), xorOf(second.chopped(1)));
}

void TestMessageFrames::brightnessFrame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("frame");
    QTest::newRow("intense") << 0 << QByteArray("55AA01030000FD");
    QTest::newRow("low") << 1 << QByteArray("55AA01030100FC");
    // The automatic setting goes into the sixth byte, the low one into the fifth. Both frames
    // therefore end in the same check, FC.
    QTest::newRow("automatic") << 2 << QByteArray("55AA01030001FC");
    // -1, the index Qt uses for no selection, must give the same frame as the intense setting.
    QTest::newRow("no choice") << -1 << QByteArray("55AA01030000FD");
}

void TestMessageFrames::brightnessFrame()
{
    QFETCH(int, type);
    QFETCH(QByteArray, frame);
    LedBoardFrame board;
    board.init(nullptr, 0, 0, 0, 0, 0, 1, 0);
    MessageCapture quiet;
    QCOMPARE(hex(board.brightSettings(type)), frame);
    // The repeated call shows that the check is computed afresh and not continued from the first
    // call.
    QCOMPARE(hex(board.brightSettings(type)), frame);
}

void TestMessageFrames::dump()
{
    SizedMatrix matrix(16, 54);
    light(matrix, wholeRow(0, 54));
    LedBoardFrame frame;
    frame.init(&matrix, 13, 12, 0, 9, 0, 1, 3);
    MessageCapture log;
    const QByteArray bytes = frame.toByteArray();
    // dump() returns nothing useful to compare, so its text is looked for among the captured log
    // lines.
    QVERIFY(frame.dump().isEmpty());
    const QStringList lines = log.lines();
    QVERIFY(lines.contains("debug\tMsg   :    3"));
    // The mode is printed in hex: 13 appears as d. The check byte below is printed in base 16 as
    // well.
    QVERIFY(lines.contains("debug\tShow  mode:    d"));
    // One line per matrix row, every 0 bit shown as a dot.
    QVERIFY(lines.contains("debug\t00 [11111111 11111111 11111111 11111111 11111111 11111111 11111111]"));
    // Row 15 is dark, yet its first two bits show as 1: they are the two spare bits of a 54-column
    // row.
    QVERIFY(lines.contains("debug\t15 [11...... ........ ........ ........ ........ ........ ........]"));
    QVERIFY(lines.contains("debug\tCheck: " + QString::number(quint8(bytes.back()), 16)));
}

void TestMessageFrames::matrixText_data()
{
    QTest::addColumn<Leds>("lit");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("text");
    QTest::newRow("two rows, three columns") << Leds{{0, 0}, {2, 0}, {2, 1}} << 2 << 3 << true << "{{1,0,1}, {0,0,1}}";
    // Every column is written, dark ones on the right included.
    QTest::newRow("dark columns kept") << Leds{{0, 1}} << 2 << 4 << true << "{{0,0,0,0}, {1,0,0,0}}";
    // The matrix has 2 rows and 4 columns. Asking for 3 rows, or below for 5 columns, must return
    // false and write nothing at all, not a clipped text.
    QTest::newRow("more rows than the matrix") << Leds{} << 3 << 3 << false << "";
    QTest::newRow("more columns than the matrix") << Leds{} << 2 << 5 << false << "";
}

void TestMessageFrames::matrixText()
{
    QFETCH(Leds, lit);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, written);
    QFETCH(QString, text);
    SizedMatrix matrix(2, 4);
    light(matrix, lit);
    LedBoardFrame frame;
    frame.init(&matrix, 0, 0, 0, 0, 0, 1, 0);
    QString output;
    QTextStream stream(&output);
    MessageCapture quiet;
    QCOMPARE(frame.matrixToText(stream, '{', '}', rows, columns), written);
    stream.flush();
    QCOMPARE(output, text);
}

void TestMessageFrames::displayDirective_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("columns");
    QTest::addColumn<Leds>("lit");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("length");
    // The text is the number padded to two digits, a dash, then four hex digits per column with
    // the top LED as bit 0. Row 0 gives 0001 and row 15 gives 8000. Length: 2 + 1 + 64 x 4 = 259.
    QTest::newRow("top LED") << 1 << 64 << Leds{{0, 0}} << "01-0001" << 3 + 256;
    QTest::newRow("bottom LED") << 6 << 64 << Leds{{0, 15}} << "06-8000" << 3 + 256;
    QTest::newRow("full column") << 9 << 54 << Leds{{0, 0}} + wholeColumn(1, 16) << "09-0001FFFF" << 3 + 216;
    // A third digit lengthens the text by one instead of being cut off. Rows 4 and 10 set bits
    // 0010 and 0400, together 0410.
    QTest::newRow("number of three digits") << 100 << 54 << Leds{{0, 4}, {0, 10}} << "100-0410" << 4 + 216;
}

void TestMessageFrames::displayDirective()
{
    QFETCH(int, number);
    QFETCH(int, columns);
    QFETCH(Leds, lit);
    QFETCH(QString, start);
    QFETCH(int, length);
    SizedMatrix matrix(16, columns);
    light(matrix, lit);
    // The leading :: is required: inside this method the plain name means the test slot itself,
    // which hides the free function.
    const QString directive = ::displayDirective(number, &matrix);
    QCOMPARE(directive.left(start.size()), start);
    QCOMPARE(directive.size(), length);
    // Every other column is dark.
    const int shownColumns = (start.size() - start.indexOf('-') - 1) / 4;
    // For "09-0001FFFF" the columns already compared number (11 - 2 - 1) / 4 = 2, which leaves 52
    // groups of 0000.
    QCOMPARE(directive.mid(start.size()), QString("0000").repeated(columns - shownColumns));
}

VYR_TEST_MAIN(TestMessageFrames)
#include "tst_messageframes.moc"
