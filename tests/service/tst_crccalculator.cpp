/*
 * Checks the CRC functions directly and then drives the calculator dialog through its widgets,
 * which are found by object name. A dialog test selects a notation and a method, fills the input
 * line, clicks a button and reads the other lines back. The dialog is created anew for each data
 * row, so its selections and texts do not carry over.
 */
#include "qdialogcrc.h"

#include "apppaths.h"

#include "testmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// The CRC calculator: the two CRC methods, the four input and output notations, copying.
class TestCrcCalculator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void checkValue();
    void methodsAgree();
    void form();
    void compute_data();
    void compute();
    void readInput_data();
    void readInput();
    void copy_data();
    void copy();

private:
    // Gives a null pointer when no child has both this name and this type, so renaming a widget in
    // the form breaks these tests at run time, not at compile time.
    template <typename T> T *child(const char *name) const { return m_dialog->findChild<T *>(name); }
    void select(const QString &format, const QString &method = "rbt_crc16");

    QScopedPointer<QDialogCRC> m_dialog;
};

// Runs once, before the first dialog is created; the directories are checked only after the
// application roots have been set.
void TestCrcCalculator::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

void TestCrcCalculator::init()
{
    m_dialog.reset(new QDialogCRC);
}

void TestCrcCalculator::cleanup()
{
    m_dialog.reset();
}

// Notation and method are independent choices: checking a button in one set leaves the other set
// alone, as form() shows with one of each checked. A failed QVERIFY returns from this helper only,
// and the calling test goes on.
void TestCrcCalculator::select(const QString &format, const QString &method)
{
    QRadioButton *formatButton = child<QRadioButton>(qPrintable(format));
    QRadioButton *methodButton = child<QRadioButton>(qPrintable(method));
    QVERIFY(formatButton && methodButton);
    formatButton->setChecked(true);
    methodButton->setChecked(true);
}

void TestCrcCalculator::checkValue()
{
    // "123456789" is the customary check input for CRC algorithms, and 0x4B37 is the published
    // result for CRC-16/MODBUS. Empty input leaves the register at its start value, 0xFFFF.
    QCOMPARE(QDialogCRC::crc16("123456789"), quint16(0x4B37));
    QCOMPARE(QDialogCRC::crcModbus("123456789"), quint16(0x4B37));
    QCOMPARE(QDialogCRC::crc16(QByteArray()), quint16(0xFFFF));
    QCOMPARE(QDialogCRC::crcModbus(QByteArray()), quint16(0xFFFF));
    // A MODBUS read request as it goes on the line: CRC low byte 0x84, high byte 0x0A.
    QCOMPARE(QDialogCRC::crcModbus(QByteArray::fromHex("010300000001")), quint16(0x0A84));
}

// Every table index is reached by a single byte; longer runs chain the registers.
void TestCrcCalculator::methodsAgree()
{
    QByteArray run;
    for (int value = 0; value < 256; ++value) {
        const QByteArray single(1, char(value));
        QCOMPARE(QDialogCRC::crcModbus(single), QDialogCRC::crc16(single));
        // The cast keeps the low 8 bits. As 37 is odd, the 256 steps produce each byte value
        // exactly once in a mixed order: 11, 48, 85 and so on, with 270 becoming 14 at step 7. The
        // run is compared at each length from 1 to 256.
        run.append(char(value * 37 + 11));
        QCOMPARE(QDialogCRC::crcModbus(run), QDialogCRC::crc16(run));
    }
}

void TestCrcCalculator::form()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Calc CRC"));
    QCOMPARE(m_dialog->objectName(), QStringLiteral("DialogCRC"));
    QVERIFY(child<QRadioButton>("rbt_HEX")->isChecked());
    QVERIFY(child<QRadioButton>("rbt_crc16")->isChecked());
}

// The CRC is written low byte first, so 0x4B37 appears as "7K", "37 4b", "55 75" or "110111
// 1001011". Numbers have no leading zeros, hence "a" for 0x0A. The number notations put a blank
// between input and CRC even when the input is empty, which explains the leading blank; ASCII adds
// none.
void TestCrcCalculator::compute_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("crc");
    QTest::addColumn<QString>("output");
    QTest::newRow("ASCII") << "rbt_ASCII" << "123456789" << "7K" << "1234567897K";
    QTest::newRow("HEX") << "rbt_HEX" << "31 32 33 34 35 36 37 38 39" << "37 4b"
                         << "31 32 33 34 35 36 37 38 39 37 4b";
    QTest::newRow("Decimal") << "rbt_Dec" << "49 50 51 52 53 54 55 56 57" << "55 75"
                             << "49 50 51 52 53 54 55 56 57 55 75";
    const QString binary = "110001 110010 110011 110100 110101 110110 110111 111000 111001";
    QTest::newRow("BIN") << "rbt_BIN" << binary << "110111 1001011" << binary + " 110111 1001011";
    QTest::newRow("HEX byte below 16") << "rbt_HEX" << "01 03 00 00 00 01" << "84 a" << "01 03 00 00 00 01 84 a";
    QTest::newRow("empty Decimal") << "rbt_Dec" << "" << "255 255" << " 255 255";
    QTest::newRow("empty BIN") << "rbt_BIN" << "" << "11111111 11111111" << " 11111111 11111111";
    QTest::newRow("empty HEX") << "rbt_HEX" << "" << "ff ff" << " ff ff";
    QTest::newRow("empty ASCII") << "rbt_ASCII" << "" << QString::fromUtf8("ÿÿ") << QString::fromUtf8("ÿÿ");
}

void TestCrcCalculator::compute()
{
    QFETCH(QString, format);
    QFETCH(QString, input);
    QFETCH(QString, crc);
    QFETCH(QString, output);
    for (const char *method : {"rbt_crc16", "rbt_crcMODBUS"}) {
        select(format, method);
        child<QLineEdit>("line_in")->setText(input);
        // Cleared so that the second method cannot pass on the result left by the first.
        child<QLineEdit>("line_CRC")->clear();
        child<QPushButton>("bt_compute")->click();
        QCOMPARE(child<QLineEdit>("line_CRC")->text(), crc);
        QCOMPARE(child<QLineEdit>("line_out")->text(), output);
    }
}

// Any character that is not a digit of the notation separates numbers: "0x1A" reads as 0 and 1A,
// and binary "1012" as 101, which is 5. Decimal values keep their low 8 bits, so 300 becomes 44
// (0x2c). A number beyond 32 bits yields 0, not its low byte, which would be 0xff for 99999999999.
void TestCrcCalculator::readInput_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("HEX bytes") << "rbt_HEX" << "01 03 00 00 00 01" << QByteArray::fromHex("010300000001");
    QTest::newRow("Decimal, low 8 bits") << "rbt_Dec" << "65,256;300" << QByteArray::fromHex("41002c");
    QTest::newRow("HEX with 0x prefix") << "rbt_HEX" << "0x1A" << QByteArray::fromHex("001a");
    QTest::newRow("HEX either case") << "rbt_HEX" << "aB Cd" << QByteArray::fromHex("abcd");
    QTest::newRow("BIN, other digits separate") << "rbt_BIN" << "1012" << QByteArray::fromHex("05");
    QTest::newRow("Decimal beyond 32 bits") << "rbt_Dec" << "99999999999 7" << QByteArray::fromHex("0007");
    QTest::newRow("ASCII outside Latin-1") << "rbt_ASCII" << QString::fromUtf8("é€") << QByteArray("\xe9?");
    QTest::newRow("ends at NUL") << "rbt_Dec" << QString("12") + QChar(0) + "34" << QByteArray::fromHex("0c");
    QTest::newRow("empty") << "rbt_HEX" << "" << QByteArray();
}

void TestCrcCalculator::readInput()
{
    QFETCH(QString, format);
    QFETCH(QString, input);
    QFETCH(QByteArray, bytes);
    select(format);
    child<QLineEdit>("line_in")->setText(input);
    // Filled beforehand to show that readInput() replaces the content of the buffer instead of
    // appending to it, also for empty input.
    QByteArray read("stale");
    m_dialog->readInput(read);
    QCOMPARE(read, bytes);
}

void TestCrcCalculator::copy_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("typed"); // typed into the output line after the computation
    QTest::addColumn<QString>("copied");
    QTest::newRow("computed line") << "01 03 00 00 00 01" << "" << "01 03 00 00 00 01 84 a";
    QTest::newRow("edited by the user") << "01 03 00 00 00 01" << " 0d" << "01 03 00 00 00 01 84 a 0d";
    QTest::newRow("empty line") << "" << "" << "";
}

void TestCrcCalculator::copy()
{
    QFETCH(QString, input);
    QFETCH(QString, typed);
    QFETCH(QString, copied);
    QStringList received;
    // The signal passes its text by reference; the lambda stores a copy of it, so the list stays
    // valid after the emission.
    connect(m_dialog.data(), &QDialogCRC::textCopy, this, [&received](QString &text) { received << text; });
    if (!input.isEmpty()) {
        child<QLineEdit>("line_in")->setText(input);
        child<QPushButton>("bt_compute")->click();
    }
    QLineEdit *output = child<QLineEdit>("line_out");
    // Moves the cursor to the end without selecting, so the typed characters follow the computed
    // text instead of replacing it.
    output->end(false);
    QTest::keyClicks(output, typed);
    child<QPushButton>("bt_copy")->click();
    // Exactly one emission is expected, also for the empty line, where the list holds one empty
    // string.
    QCOMPARE(received, QStringList{copied});
}

VYR_TEST_MAIN(TestCrcCalculator)
#include "tst_crccalculator.moc"
