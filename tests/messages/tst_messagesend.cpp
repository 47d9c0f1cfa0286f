// Sending the message list to a simulated sign: the display board's frames inside STXTM up to
// revision 214, the sign's own display's bitmaps inside SAFTM from 215 on, the refusals,
// and the font export into the log folder.
#include "messagepageaccess.h"

#include "apppaths.h"
#include "boardpattern.h"
#include "chartable.h"
#include "clock.h"
#include "glyphtext.h"
#include "ledbox.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "simulatedsignrules.h"
#include "windowtestmain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>

using Requests = QList<QByteArray>;

namespace {

// Exchanges wait 10 ms ticks, the board's pauses 100 ms.
constexpr double kDelayScale = 0.1;
constexpr int kBoardResolution54 = 0;
constexpr int kBoardResolution64 = 1;
const char kNoSign[] = "Opération impossible, aucun matériel n'est connecté";
const char kBoardDone[] = "Chargement des messages terminé\n";
const char kDisplayDone[] = "Chargement terminé\n\n";

// Keeps the order of sending and repeated requests, so a frame that is tried again counts once per
// try; refusedFrame() relies on that.
Requests withPrefix(const Requests &requests, const QByteArray &prefix)
{
    Requests chosen;
    for (const QByteArray &request : requests) {
        if (request.startsWith(prefix))
            chosen << request;
    }
    return chosen;
}

} // namespace

class TestMessageSend : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void boardSending_data();
    void boardSending();
    void displaySending_data();
    void displaySending();
    void patternMessage_data();
    void patternMessage();
    void unknownDisplay();
    void noPort_data();
    void noPort();
    void flashImagesOnly();
    void flashImagesAfterShortFile_data();
    void flashImagesAfterShortFile();
    void refusedFrame_data();
    void refusedFrame();
    void refusedExchangeLeavesNothingQueued();
    void secondClickDuringSend_data();
    void secondClickDuringSend();
    void buttonAfterLanguageChanges();
    void fontExport_data();
    void fontExport();

private:
    MainWindow &window() { return *m_window; }
    QorvFrame &frame() { return Access::frame(window()); }
    // Opens the simulated sign, which acknowledges STXTM and SAFTM, then sets the revision and
    // the default list for the display resolution.
    void startSign(int revision, int resolution);
    // Message 1 becomes a user image showing the board pattern.
    void usePatternMessage();

    // One window serves all the tests, so a test meets the state an earlier one left. startSign()
    // and cleanup() put the parts that matter back.
    std::unique_ptr<MainWindow> m_window;
    // Replaced by each startSign() and released in cleanup() after the port is closed, so requests
    // never mix between tests.
    std::unique_ptr<SimulatedSign> m_sign;
    QTemporaryDir m_files;
};

void TestMessageSend::initTestCase()
{
    QVERIFY(m_files.isValid());
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    m_window->stackedWidget->setCurrentWidget(m_window->stackedWidgetPage6);
}

void TestMessageSend::init()
{
    VyrClock::setDelayScale(kDelayScale);
    // The board's clock frame carries the current time, so it can be compared in full only with a
    // fixed one. 7 March 2025, 14:05:09 appears in boardSending() as the digits 250307140509.
    VyrClock::setFixedNow(QDateTime(QDate(2025, 3, 7), QTime(14, 5, 9)));
}

void TestMessageSend::cleanup()
{
    MessageCapture quiet;
    // The window closes its end first, while the simulated sign still exists; the reset below
    // would otherwise take the sign away under an open port. The slot is called by name, so a
    // renamed slot shows up at run time, not when compiling.
    QMetaObject::invokeMethod(&window(), "closePort");
    m_sign.reset();
    VyrClock::setDelayScale(1.0);
    VyrClock::setFixedNow(QDateTime());
}

void TestMessageSend::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

void TestMessageSend::startSign(int revision, int resolution)
{
    m_sign.reset(new SimulatedSign(SimulatedSign::V4));
    QVERIFY(m_sign->isValid());
    // The rules of the V4 model are loaded for all revisions used here, 500 included. The revision
    // that decides the path of the sending is the one set on the frame further down.
    SimulatedSignRules::load(*m_sign, SimulatedSign::V4);
    m_sign->addPrefixRule("STXTM", "OK\r");
    m_sign->addPrefixRule("SAFTM", "OK\r");
    MessageCapture quiet;
    QVERIFY(openSign(window(), *m_sign));
    frame().setFirmwareRevision(QString::number(revision));
    Access::defaultList(window(), resolution);
    // Opening the port may exchange requests of its own. They are dropped here, so that the first
    // recorded request of a test is the first frame of its sending and the counts hold.
    m_sign->clearRecords();
}

// Draws the pattern as white pixels on black, saves it and puts it in place of message 1. It must
// run after startSign(), which rebuilds the default list and would throw the pattern message away.
void TestMessageSend::usePatternMessage()
{
    // The image is 64 pixels wide for the 54-column rows too; the expected frame of
    // patternMessage() then holds what is left of it on the narrower display.
    QImage image(64, 16, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (const QPoint &led : BoardPattern::leds())
        image.setPixel(led, qRgb(255, 255, 255));
    const QString path = m_files.filePath(QStringLiteral("pattern.png"));
    QVERIFY(image.save(path));
    // This is a copy, so the changes below reach the list only through the remove and insert at
    // the end. Number 1 is removed first so that the new message takes its place.
    GText message = Access::script(window()).get(1);
    message.setNumImage(GText::userImage);
    message.setImage(path);
    message.setMessage(QStringLiteral("[image] : ") + path);
    Access::script(window()).remove(1);
    Access::script(window()).insert(message, 1);
}

// The row's index in the brightness box selects the two bytes after 55AA0103: 0 gives 0000, 1
// gives 0100 and 2 gives 0001. The last byte follows them, FD for the first row and FC when one of
// the two is 01.
void TestMessageSend::boardSending_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<QByteArray>("brightnessFrame");
    QTest::newRow("intense") << 0 << QByteArray("STXTM-55AA01030000FD");
    QTest::newRow("low") << 1 << QByteArray("STXTM-55AA01030100FC");
    QTest::newRow("automatic") << 2 << QByteArray("STXTM-55AA01030001FC");
}

// Sends the default list to the display board and checks the whole order: messages 1 to 9, then
// the clock, then the brightness. Requests are recorded by the sign, so the test sees what was
// really transmitted, retries included.
void TestMessageSend::boardSending()
{
    QFETCH(int, brightness);
    QFETCH(QByteArray, brightnessFrame);
    startSign(214, kBoardResolution54);
    window().gb26_comboBox_1->setCurrentIndex(brightness);

    // Set up before the sending, because the closing box opens inside matrixSend() and the call
    // would otherwise wait for a user.
    BoxCounter boxes(QStringLiteral("OK"));
    {
        MessageCapture quiet;
        window().matrixSend();
    }
    // Nine messages, the clock and the brightness.
    const Requests sent = m_sign->requests();
    QCOMPARE(sent.size(), 11);
    QCOMPARE(withPrefix(sent, "STXTM-55AA0101").size(), 9);
    for (int i = 0; i < 9; ++i) {
        // Six characters of "STXTM-" and 124 bytes written as two hexadecimal digits each, 254
        // characters in all. The size is the same for text, pictogram and flash messages.
        QCOMPARE(sent.at(i).size(), 6 + 2 * 124);
        // The message number follows "STXTM-" and the eight digits 55AA0101, so it starts at
        // character 14. For i = 2 the two digits read 03.
        QCOMPARE(sent.at(i).mid(6 + 8, 2), QByteArray::number(i + 1).rightJustified(2, '0'));
    }
    QVERIFY(sent.at(2).startsWith("STXTM-55AA01010301000D0C0009"));
    // The date and time set in init() follow 55AA0102, two digits for each part from the year 25
    // to the second 09.
    QCOMPARE(sent.at(9), QByteArray("STXTM-55AA010225030714050901C4"));
    QCOMPARE(sent.at(10), brightnessFrame);
    QCOMPARE(boxes.texts(), QStringList{QString::fromUtf8(kBoardDone)});
    // A completed sending leaves the frame's timeout at 3. noPort() checks the other side: a
    // sending that never starts leaves the timeout untouched.
    QCOMPARE(frame().getTimeout(), 3);
    // The preview holds the last message of the list, the editor's text is empty.
    QCOMPARE(Access::current(window()).number(), quint16(9));
    QVERIFY(window().gb27_lineEdit->text().isEmpty());
}

// The length is nine characters of "SAFTM-0n-" plus four hexadecimal digits for each column of 16
// LEDs: 9 + 64 * 4 = 265 and 9 + 54 * 4 = 225. Both accepted revisions are tried with both widths.
void TestMessageSend::displaySending_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("length");
    QTest::newRow("215, 16 x 64") << 215 << kBoardResolution64 << 265;
    QTest::newRow("500, 16 x 64") << 500 << kBoardResolution64 << 265;
    QTest::newRow("215, 16 x 54") << 215 << kBoardResolution54 << 225;
    QTest::newRow("500, 16 x 54") << 500 << kBoardResolution54 << 225;
}

void TestMessageSend::displaySending()
{
    QFETCH(int, revision);
    QFETCH(int, resolution);
    QFETCH(int, length);
    startSign(revision, resolution);
    // Clears the table's selection so that the selected first row checked at the end can only come
    // from the sending.
    window().gb26_tableWidget->clearSelection();

    BoxCounter boxes(QStringLiteral("OK"));
    {
        MessageCapture quiet;
        window().matrixSend();
    }
    // Messages 1 to 6; the flash images are not part of it.
    const Requests sent = m_sign->requests();
    QCOMPARE(sent.size(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(sent.at(i).left(9), "SAFTM-0" + QByteArray::number(i + 1) + "-");
        QCOMPARE(sent.at(i).size(), length);
    }
    // The test message keeps its text: something is lit.
    QVERIFY(sent.at(5).mid(9) != QByteArray(length - 9, '0'));
    QCOMPARE(boxes.texts(), QStringList{QString::fromUtf8(kDisplayDone)});
    QCOMPARE(window().gb26_tableWidget->currentRow(), 0);
    QVERIFY(window().gb26_tableWidget->item(0, 1)->isSelected());
}

// The expected frames are built from the same BoardPattern that draws the image, once row by row
// for the board and once column by column for the display. A swapped axis or a reversed bit order
// therefore fails here, though the lengths would still be right.
void TestMessageSend::patternMessage_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QByteArray>("request");
    // Each width gives one board row and one display row. The display row takes revision 500 for
    // 54 columns and 215 for 64, so both revisions are covered without doubling the table.
    for (int columns : {54, 64}) {
        const int resolution = columns == 54 ? kBoardResolution54 : kBoardResolution64;
        QTest::addRow("board, 16 x %d", columns)
            << 214 << resolution
            << "STXTM-55AA01010101000D0C0009" + BoardPattern::rows(columns).join() + BoardPattern::messageOneCheck(columns);
        // The top LED alone gives 0001, the bottom one 8000.
        QTest::addRow("display, 16 x %d", columns)
            << (columns == 54 ? 500 : 215) << resolution << "SAFTM-01-" + BoardPattern::columnWords(columns).toLatin1();
    }
}

void TestMessageSend::patternMessage()
{
    QFETCH(int, revision);
    QFETCH(int, resolution);
    QFETCH(QByteArray, request);
    startSign(revision, resolution);
    usePatternMessage();
    BoxCounter boxes(QStringLiteral("OK"));
    MessageCapture quiet;
    window().matrixSend();
    // Guards the next line: first() must not be called on an empty list.
    QVERIFY(!m_sign->requests().isEmpty());
    QCOMPARE(m_sign->requests().first(), request);
}

// Revision 499 lies between 215 and 500, which both send. It is refused with a box before any
// request goes out, so a range check in place of the known revisions would fail here.
void TestMessageSend::unknownDisplay()
{
    startSign(499, kBoardResolution64);
    // Armed before the call, because the box is modal and matrixSend() returns only once it is
    // answered.
    ModalAnswer answer(QMessageBox::Ok);
    MessageCapture quiet;
    window().matrixSend();
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QString::fromUtf8("Opération impossible, Type d'afficheur inconnu"));
    QCOMPARE(answer.title(), QStringLiteral("Vyrcom"));
    QVERIFY(m_sign->requests().isEmpty());
}

void TestMessageSend::noPort_data()
{
    QTest::addColumn<int>("revision");
    QTest::newRow("display board") << 214;
    QTest::newRow("own display") << 215;
}

// The sign is opened first and then closed, so the revision and the list are those of a normal
// sending and the closed port is the one thing that differs.
void TestMessageSend::noPort()
{
    QFETCH(int, revision);
    startSign(revision, kBoardResolution64);
    {
        MessageCapture quiet;
        QMetaObject::invokeMethod(&window(), "closePort");
    }
    // Any value other than the 3 left by a completed sending would do; it must still be 7 after
    // the refusal.
    frame().setTimeout(7);
    // Drops what the opening and closing of the port may have sent, so an empty record means that
    // the refused sending sent nothing.
    m_sign->clearRecords();
    BoxCounter boxes(QStringLiteral("OK"));
    MessageCapture log;
    window().matrixSend();
    QCOMPARE(boxes.texts(), QStringList{QString::fromUtf8(kNoSign)});
    QVERIFY(log.contains(QStringLiteral("Port is not opened")));
    QVERIFY(m_sign->requests().isEmpty());
    QCOMPARE(frame().getTimeout(), 7);
}

// Calls the ranged sending directly, as the parameter sending does, for messages 7 to 9. Unlike
// matrixSend() it reports nothing: no box may open, even on success.
void TestMessageSend::flashImagesOnly()
{
    startSign(500, kBoardResolution64);
    BoxCounter boxes(QStringLiteral("OK"));
    {
        MessageCapture quiet;
        window().matrixSendQorv(7, 9);
        // Lets the event loop run a little longer, so that a late extra request or box is still
        // counted.
        QTest::qWait(50);
    }
    const Requests sent = m_sign->requests();
    QCOMPARE(sent.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(sent.at(i).left(9), "SAFTM-0" + QByteArray::number(i + 7) + "-");
        QCOMPARE(sent.at(i).size(), 265);
        // The 256 digits after the nine-character prefix must not all be zero: a flash image that
        // failed to load would give a dark display of the right length.
        QVERIFY(sent.at(i).mid(9) != QByteArray(256, '0'));
    }
    QCOMPARE(boxes.count(), 0);
}

void TestMessageSend::flashImagesAfterShortFile_data()
{
    QTest::addColumn<int>("messages");
    QTest::newRow("one message") << 1;
    QTest::newRow("three messages") << 3;
    QTest::newRow("six messages") << 6;
}

// A message file holds as many messages as it was saved with, numbered from 1: one of fewer
// than nine holds no flash images. After its load the flash images the parameter sending
// sends are still those of the list.
void TestMessageSend::flashImagesAfterShortFile()
{
    QFETCH(int, messages);
    startSign(500, kBoardResolution64);
    BoxCounter boxes(QStringLiteral("OK"));
    {
        MessageCapture quiet;
        window().matrixSendQorv(7, 9);
    }
    // The frames of the untouched default list serve as reference. The later comparison covers
    // numbers, order and bitmaps at once.
    const Requests before = m_sign->requests();
    QCOMPARE(before.size(), 3);

    GTextScript script;
    for (int i = 1; i <= messages; ++i) {
        GText message;
        message.setNumber(quint16(i));
        message.setMessage(QStringLiteral("MESSAGE %1").arg(i));
        script.insert(message, quint16(i));
    }
    const QString path = m_files.filePath(QStringLiteral("short-%1.bin").arg(messages));
    // Saved for the 64-column model chosen by startSign(); a file of another resolution would be
    // refused on loading and the test would never reach the merge of the two lists.
    QVERIFY(script.save(path, kBoardResolution64, QStringLiteral("fr_FR")));
    m_sign->clearRecords();
    {
        ModalAnswer load(chooseFile(path));
        MessageCapture quiet;
        window().gb26_toolButton_1->click();
        QVERIFY(load.answered());
        window().matrixSendQorv(7, 9);
    }
    QCOMPARE(m_sign->requests(), before);
    QCOMPARE(boxes.count(), 0);
}

// The count of frames is that of a sending without refusal: 9 messages, clock and brightness for
// the board, 6 messages for the display. The last column is the part of the text that names the
// refused frame.
void TestMessageSend::refusedFrame_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("refusedPrefix");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("named");
    QTest::newRow("board message 3") << 214 << QByteArray("STXTM-55AA010103") << 11 << "le message 3";
    QTest::newRow("board clock") << 214 << QByteArray("STXTM-55AA0102") << 11 << "l'heure";
    QTest::newRow("board brightness") << 214 << QByteArray("STXTM-55AA0103") << 11 << "la luminosité";
    QTest::newRow("display message 3") << 215 << QByteArray("SAFTM-03-") << 6 << "le message 3";
}

void TestMessageSend::refusedFrame()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, refusedPrefix);
    QFETCH(int, frames);
    QFETCH(QString, named);
    startSign(revision, kBoardResolution64);
    // The refused frame also begins with STXTM or SAFTM, so it matches two rules. The ones added
    // by startSign() are cleared and the refusal goes in ahead of the general answers.
    m_sign->clearRules();
    m_sign->addPrefixRule(refusedPrefix, "NO\r");
    m_sign->addPrefixRule("STXTM", "OK\r");
    m_sign->addPrefixRule("SAFTM", "OK\r");

    BoxCounter boxes(QStringLiteral("OK"));
    {
        MessageCapture quiet;
        window().matrixSend();
    }
    // The refused frame is tried three times by the engine; the sending goes on to the end.
    const Requests sent = m_sign->requests();
    QCOMPARE(withPrefix(sent, refusedPrefix).size(), 3);
    // The refused frame counts three times instead of once, which adds two: 13 requests for the
    // board and 8 for the display. A sending that stopped at the refusal would show fewer.
    QCOMPARE(sent.size(), frames + 2);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.texts().first(),
             QStringLiteral("Chargement incomplet : le matériel n'a pas accepté %1.").arg(named));
}

void TestMessageSend::secondClickDuringSend_data()
{
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("prefix");
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("done");
    QTest::newRow("display board") << 214 << QByteArray("STXTM") << 11 << QString::fromUtf8(kBoardDone);
    QTest::newRow("sign's display") << 215 << QByteArray("SAFTM") << 6 << QString::fromUtf8(kDisplayDone);
}

// Clicks the button again from inside the running sending. The second click must be dropped,
// neither run at once nor kept for later: the frames are counted once and a single box opens.
void TestMessageSend::secondClickDuringSend()
{
    QFETCH(int, revision);
    QFETCH(QByteArray, prefix);
    QFETCH(int, frames);
    QFETCH(QString, done);
    startSign(revision, kBoardResolution64);
    // click() does nothing on a disabled button, so without this check the test could fail for the
    // wrong reason.
    QVERIFY(window().tb4_toolButton_12->isEnabled());

    BoxCounter boxes(QStringLiteral("OK"));
    int clicks = 0;
    {
        MessageCapture quiet;
        // Clicked again while the first frame waits for its answer.
        QTimer::singleShot(0, &window(), [&] {
            ++clicks;
            window().tb4_toolButton_12->click();
        });
        // The zero timer fires as soon as the event loop runs, which happens inside this call
        // while the sending waits for the sign. The second click thus lands in the middle of the
        // first.
        window().tb4_toolButton_12->click();
    }
    // Proves that the timer fired before the first click returned; with 0 here the counts below
    // would say nothing about a second click.
    QCOMPARE(clicks, 1);
    QCOMPARE(withPrefix(m_sign->requests(), prefix).size(), frames);
    QCOMPARE(boxes.texts(), QStringList{done});
}

// Starts a sending while another exchange is marked as running. The refused message must not reach
// the sign, nor leave its directive on the frame's heap, where the next command would take it for
// its own.
void TestMessageSend::refusedExchangeLeavesNothingQueued()
{
    startSign(215, kBoardResolution64);
    Access::setExchangeRunning(window(), true);
    {
        MessageCapture quiet;
        window().matrixSendQorv(1, 1);
    }
    // Cleared before the checks, since a failed check leaves the function at once and the window
    // is shared with the tests that follow.
    Access::setExchangeRunning(window(), false);
    QVERIFY(m_sign->requests().isEmpty());
    // The next command that takes a directive finds none of the refused message's.
    QString left;
    QVERIFY(!frame().takeHeapDirective(&left, false));
}

// Changes the language twice before a single click. If each change connected the button once more,
// the click would start further sendings and the counts of requests and boxes would rise.
void TestMessageSend::buttonAfterLanguageChanges()
{
    startSign(214, kBoardResolution54);
    {
        MessageCapture quiet;
        window().installTranslator(QString());
        window().installTranslator(QString());
        // Delivers events still queued by the two changes, so the click meets the window in its
        // final state.
        QCoreApplication::processEvents();
    }
    QVERIFY(window().tb4_toolButton_12->isEnabled());
    BoxCounter boxes(QStringLiteral("OK"));
    {
        MessageCapture quiet;
        window().tb4_toolButton_12->click();
    }
    // One sending: the list, the clock and the brightness once.
    QCOMPARE(m_sign->requests().size(), 11);
    QCOMPARE(boxes.count(), 1);
}

// The matrix text is written for the 64-column preview; with 54 columns the file exists but stays
// empty.
void TestMessageSend::fontExport_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("matrixText");
    QTest::newRow("16 x 64") << kBoardResolution64 << true;
    QTest::newRow("16 x 54") << kBoardResolution54 << false;
}

// Needs no sign: the pattern is drawn straight into the preview, and the export is read back from
// the log folder as a picture, a matrix text and two glyph files.
void TestMessageSend::fontExport()
{
    QFETCH(int, resolution);
    QFETCH(bool, matrixText);
    {
        MessageCapture quiet;
        Access::defaultList(window(), resolution);
    }
    QLedMatrix *preview = Access::preview(window());
    preview->clear();
    for (const QPoint &led : BoardPattern::leds())
        preview->setColorAt(led.y(), led.x(), GText::litColor);
    const QDir log(QORV_LOGDIR());
    // Checked before anything is deleted: the files removed below must lie under the home folder
    // the test runs with.
    QVERIFY(log.absolutePath().startsWith(QDir::homePath()));
    // Removes the files of an earlier run or row, so that what is read below was written by this
    // export.
    for (const char *name : {"myimage.png", "myimage.json", "font_standard.cpp", "font_standard.json"})
        QFile::remove(log.filePath(name));

    {
        MessageCapture quiet;
        window().exportFonts();
    }

    const QImage picture(log.filePath("myimage.png"));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), preview->size());
    QFile json(log.filePath("myimage.json"));
    QVERIFY(json.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(json.readAll());
    if (matrixText) {
        // Not JSON: "{", 16 braced rows of 64 digits separated by ", ", then "}", on one line.
        static const QRegularExpression shape(R"(^\{(\{[01](,[01]){63}\}, ){15}\{[01](,[01]){63}\}\}$)");
        QVERIFY2(shape.match(text).hasMatch(), qPrintable(text));
        // Cuts the outer "{{" and "}}", two characters at each end, and splits at the braces
        // between rows. The first and last entries are then bare rows of digits.
        const QStringList rows = text.mid(2, text.size() - 4).split(QStringLiteral("}, {"));
        // Seven digits and 57 zeros make the 64 columns of the top row. The bottom row adds up the
        // same way: 16 zeros, 8 ones and 40 zeros.
        QCOMPARE(rows.first(), QStringLiteral("1,0,0,0,0,0,1") + QString(",0").repeated(57));
        QCOMPARE(rows.last(), QString("0,").repeated(16) + QString("1,").repeated(8) + QString("0,").repeated(39) + "0");
    } else {
        QVERIFY(text.isEmpty());
    }

    QFile cpp(log.filePath("font_standard.cpp"));
    QFile glyphs(log.filePath("font_standard.json"));
    QVERIFY(cpp.open(QIODevice::ReadOnly));
    QVERIFY(glyphs.open(QIODevice::ReadOnly));
    const QByteArray glyphBytes = glyphs.readAll();
    // Both files hold the same bytes, so parsing one of them covers the other.
    QCOMPARE(cpp.readAll(), glyphBytes);
    const QList<GlyphEntry> entries = parseGlyphs(QString::fromUtf8(glyphBytes));
    const QVector<CharTableEntry> &table = charTable();
    QCOMPARE(entries.size(), 124);
    // The entries follow the order of the character table. A quote or a backslash is written with
    // a backslash before it, so its key is two characters long.
    for (int i = 0; i < entries.size(); ++i) {
        const QChar glyph = table.at(i).glyph;
        const bool escaped = glyph == '"' || glyph == '\\';
        QCOMPARE(entries.at(i).key, escaped ? QString('\\') + glyph : QString(glyph));
    }
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VYR_WINDOW_TEST_MAIN(TestMessageSend)
#include "tst_messagesend.moc"
