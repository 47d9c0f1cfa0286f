// The window's message list as a whole: message files through the file dialogs, the display
// model choice, the rebuild after a language change, the test message dialog, the speed
// mapping and the rebuild by a parameter read.
#include "messagepageaccess.h"

#include "clock.h"
#include "ledbox.h"
#include "messagecapture.h"
#include "modeflags.h"
#include "setvrec.h"
#include "simulatedsignrules.h"
#include "testmsg.h"
#include "windowtestmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

// Lets the model be a test data column, see readRebuildsList_data(). The macro has to stand at
// global scope, outside the namespace below.
Q_DECLARE_METATYPE(SimulatedSign::Model)

namespace {

// The complete list: 1 to 5 for the rows of the page, 6 for the test message and 7 to 9 for the
// flash images.
const QList<quint16> kDefaultNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9};
const QStringList kBlankRows = {"", "", "", "", ""};
const char kLoadError[] = "Erreur de chargement des données";
// The sign's answers and the read's pauses run five times faster.
constexpr double kDelayScale = 0.2;

// A list of `texts` numbered from 1, saved for `resolution`.
bool writeMessageFile(const QString &path, const QStringList &texts, int resolution)
{
    // Builds the list apart from the window, so the file can hold fewer messages or another
    // resolution than the window could save itself.
    GTextScript script;
    for (int i = 0; i < texts.size(); ++i) {
        GText message;
        message.setNumber(quint16(i + 1));
        message.setMessage(texts.at(i));
        script.insert(message, quint16(i + 1));
    }
    return script.save(path, resolution, QStringLiteral("fr_FR"));
}

} // namespace

class TestMessageSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void saveThenLoad();
    void cancelledDialogs();
    void refusedFile_data();
    void refusedFile();
    void threeMessageFile();
    void oldFileWithMissingImage();
    void unwritableFile();
    void modelChange_data();
    void modelChange();
    void noModel_data();
    void noModel();
    void languageChangeKeepsMessages();
    void languageChangeWithoutTemporaryFile();
    void testMessage_data();
    void testMessage();
    void messageSpeed_data();
    void messageSpeed();
    void speedMessage_data();
    void speedMessage();
    void readRebuildsList_data();
    void readRebuildsList();

private:
    MainWindow &window() { return *m_window; }
    // Rows 1 to 5 and message 6 with texts of their own, and message 2 a pictogram.
    void fillPage();

    // Shared by all tests. init() brings back the revision, the model choice and the default list
    // before each data row.
    std::unique_ptr<MainWindow> m_window;
    QTemporaryDir m_files;
};

void TestMessageSets::initTestCase()
{
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
}

void TestMessageSets::init()
{
    MessageCapture quiet;
    QORV_DEBUGMODE() = false;
    VyrClock::setDelayScale(kDelayScale);
    // At this revision the display hardware can be read, which noModel() contrasts with revision
    // 200.
    Access::frame(window()).setFirmwareRevision(QStringLiteral("211"));
    // Without the blocker the new index would reach the window's slot, which asks whether the
    // messages may be erased. The list is rebuilt explicitly below instead.
    const QSignalBlocker blocker(window().gb26_comboBox_2);
    window().gb26_comboBox_2->setCurrentIndex(1);
    Access::defaultList(window());
}

// Restored here and not at the end of the tests, because a failed check leaves a test early while
// cleanup() still runs.
void TestMessageSets::cleanup()
{
    QORV_DEBUGMODE() = false;
    VyrClock::setDelayScale(1.0);
}

void TestMessageSets::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

// Gives messages 1 to 6 texts that differ from the defaults, so a test can tell a kept list from a
// rebuilt one. The changes go straight into the list and not through the table or the line edit.
void TestMessageSets::fillPage()
{
    GTextScript &script = Access::script(window());
    for (quint16 n = 1; n <= 6; ++n) {
        GText message = script.get(n);
        message.setMessage(QStringLiteral("MESSAGE %1").arg(n));
        // get() filled a copy, so the changed message has to go back under its number; the old one
        // is removed first.
        script.remove(n);
        script.insert(message, n);
    }
    // Read again after the loop, so message 2 keeps its new text and gains the pictogram.
    GText pictogram = script.get(2);
    // The cast chooses the overload taking a pictogram number; the other one takes an image path.
    pictogram.setImage(quint16(4));
    script.remove(2);
    script.insert(pictogram, 2);
}

// Saves the filled page, wipes the window back to its defaults and loads the file again. Comparing
// list, table, pictogram, test message and brightness afterwards shows that each of them travels
// through the file.
void TestMessageSets::saveThenLoad()
{
    fillPage();
    window().gb26_comboBox_1->setCurrentIndex(1);
    const QString path = m_files.filePath(QStringLiteral("set.bin"));
    {
        // The file dialog is modal and opens inside click(), so its answer is prepared first. The
        // scope ends this helper before the next dialog is prepared.
        ModalAnswer save(chooseFile(path));
        window().gb26_toolButton_2->click();
        QVERIFY(save.answered());
    }
    QVERIFY(QFile::exists(path));
    // The folder of the chosen file is remembered under index 2.
    QCOMPARE(window().getPath(2), m_files.path());

    // Defaults and another brightness are set on purpose: without them the checks after the load
    // would pass even if the load did nothing.
    Access::defaultList(window());
    window().gb26_comboBox_1->setCurrentIndex(0);
    QCOMPARE(pageTexts(window()), kBlankRows);

    ModalAnswer load(chooseFile(path));
    MessageCapture quiet;
    window().gb26_toolButton_1->click();
    QVERIFY(load.answered());
    const QStringList texts = {"MESSAGE 1", "MESSAGE 2", "MESSAGE 3", "MESSAGE 4", "MESSAGE 5"};
    QCOMPARE(pageTexts(window()), texts);
    QCOMPARE(tableColumn(window(), 1), texts);
    // Pictogram 4 is shown by name in the third column of its row, here the second row.
    QCOMPARE(tableColumn(window(), 2).at(1), QStringLiteral("Danger"));
    QCOMPARE(pagePictograms(window()), QList<quint16>({0, 4, 0, 0, 0}));
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(Access::script(window()).get(6).message(), QStringLiteral("MESSAGE 6"));
    QCOMPARE(Access::script(window()).get(9).image(), QStringLiteral(":/images/64x16/flash_msg-3.bmp"));
    QCOMPARE(window().gb35_lineEdit_1->text(), QStringLiteral("MESSAGE 6"));
    QCOMPARE(window().gb26_comboBox_1->currentIndex(), 1);
}

// An empty path stands for a dialog closed without a choice. Neither loading nor saving may then
// touch the list or open an error box, which nothing here would answer.
void TestMessageSets::cancelledDialogs()
{
    fillPage();
    {
        ModalAnswer load(chooseFile(QString()));
        window().gb26_toolButton_1->click();
        QVERIFY(load.answered());
    }
    ModalAnswer save(chooseFile(QString()));
    window().gb26_toolButton_2->click();
    QVERIFY(save.answered());
    QCOMPARE(pageTexts(window()).first(), QStringLiteral("MESSAGE 1"));
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
}

// A count of -1 leaves the file whole. The first row is saved for index 0 while init() selects 1;
// the second has the right resolution but is cut to 60 bytes, too short for its six messages.
void TestMessageSets::refusedFile_data()
{
    QTest::addColumn<int>("savedResolution");
    QTest::addColumn<int>("keptBytes");
    QTest::newRow("other resolution") << 0 << -1;
    QTest::newRow("truncated") << 1 << 60;
}

// A refused file does not bring back the messages from before the load: the list filled by
// fillPage() is replaced by the defaults. The test message returns to its default text as well.
void TestMessageSets::refusedFile()
{
    QFETCH(int, savedResolution);
    QFETCH(int, keptBytes);
    const QString path = m_files.filePath(QStringLiteral("refused.bin"));
    QVERIFY(writeMessageFile(path, {"A", "B", "C", "D", "E", "F"}, savedResolution));
    if (keptBytes >= 0) {
        QFile file(path);
        QVERIFY(file.resize(keptBytes));
    }
    fillPage();

    ModalAnswer load(chooseFile(path));
    // Both answers are armed before the click, since the error box opens in the same call once the
    // file dialog is closed.
    ModalAnswer error(QMessageBox::Ok, 10000);
    MessageCapture quiet;
    window().gb26_toolButton_1->click();
    QVERIFY(load.answered());
    QVERIFY(error.answered());
    QCOMPARE(error.title(), QStringLiteral("Vyrcom"));
    QCOMPARE(error.text(), QString::fromUtf8(kLoadError));
    // Exactly the default list, and the table agrees with it.
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(pageTexts(window()), kBlankRows);
    QCOMPARE(pagePictograms(window()), QList<quint16>({0, 0, 0, 0, 0}));
    QCOMPARE(tableColumn(window(), 1), kBlankRows);
    QCOMPARE(Access::script(window()).get(6).message(), QStringLiteral("DEMARRAGE"));
    // The next free number must fit the default list again; 6 follows the five rows of the page.
    QCOMPARE(Access::nextNumber(window()), quint16(6));
}

// Loads fewer messages than the page has rows. Rows 1 to 3 take the texts of the file, while rows
// 4 and 5 keep what the table showed although messages 4 and 5 are no longer in the list.
void TestMessageSets::threeMessageFile()
{
    const QString path = m_files.filePath(QStringLiteral("three.bin"));
    QVERIFY(writeMessageFile(path, {"UN", "DEUX", "TROIS"}, 1));
    fillPage();
    // fillPage() changes the list and not the table, so the two rows get visible texts of their
    // own. Row index 3 shows "ROW 4".
    for (int row : {3, 4}) {
        window().gb26_tableWidget->item(row, 1)->setText(QStringLiteral("ROW %1").arg(row + 1));
    }
    window().gb35_lineEdit_1->setText(QStringLiteral("MESSAGE 6"));

    ModalAnswer load(chooseFile(path));
    MessageCapture quiet;
    window().gb26_toolButton_1->click();
    QVERIFY(load.answered());
    QCOMPARE(tableColumn(window(), 1), QStringList({"UN", "DEUX", "TROIS", "ROW 4", "ROW 5"}));
    // The file holds no flash images: the list keeps its own.
    QCOMPARE(listNumbers(window()), QList<quint16>({1, 2, 3, 6, 7, 8, 9}));
    // The images are numbered from 1, so message 7 has flash_msg-1 and message 9 has flash_msg-3.
    for (quint16 flash : {7, 8, 9})
        QCOMPARE(Access::script(window()).get(flash).image(),
                 QStringLiteral(":/images/64x16/flash_msg-%1.bmp").arg(flash - 6));
    // Message 6 is still in the list but without text, and the line edit follows it: what was
    // typed before the load is gone.
    QVERIFY(Access::script(window()).get(6).message().isEmpty());
    QVERIFY(window().gb35_lineEdit_1->text().isEmpty());
}

// A file of the first revision names a user image that is gone: the window says so once
// the list is read, and the message stays without image.
void TestMessageSets::oldFileWithMissingImage()
{
    const QString image = m_files.filePath(QStringLiteral("gone.png"));
    GText old;
    old.setImage(image);
    old.setNumImage(GText::userImage);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Written by hand, because the window saves in its present form only. The casts matter:
    // QDataStream writes as many bytes as the type has, so another integer type would shift all
    // that follows.
    out << qint32(0xE0F00010) << qint32(1) << qint32(1) << qint32(0);
    QVERIFY(old.fSave(out));
    out << qint32(0);
    const QString path = m_files.filePath(QStringLiteral("old.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes the bytes to disk before the window opens the same file.
    file.close();
    fillPage();

    ModalAnswer load(chooseFile(path));
    ModalAnswer warning(QMessageBox::Ok, 10000);
    MessageCapture quiet;
    window().gb26_toolButton_1->click();
    QVERIFY(load.answered());
    QVERIFY(warning.answered());
    QCOMPARE(warning.title(), QStringLiteral("Vasktel"));
    QCOMPARE(warning.text(), QString("Le fichier image\n\n%1\n\n est introuvable ?").arg(image));
    // The path named in the message leads nowhere, so its image number falls back from the user
    // image to 0, no image.
    QCOMPARE(Access::script(window()).get(1).numImage(), quint16(0));
}

// The folder "missing" is never created, so the file cannot be opened for writing. The failure is
// reported and the messages in the window stay as they were.
void TestMessageSets::unwritableFile()
{
    fillPage();
    const QString path = m_files.filePath(QStringLiteral("missing/set.bin"));
    ModalAnswer save(chooseFile(path));
    ModalAnswer error(QMessageBox::Ok, 10000);
    MessageCapture quiet;
    window().gb26_toolButton_2->click();
    QVERIFY(save.answered());
    QVERIFY(error.answered());
    QCOMPARE(error.text(), QString::fromUtf8("Erreur à l'enregistrement des données"));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(pageTexts(window()).first(), QStringLiteral("MESSAGE 1"));
}

// In the row "Oui" the display goes from index 1 to 0: the preview shrinks from 64 to 54 columns
// and the messages are erased. "Non" gives back both the index and the messages.
void TestMessageSets::modelChange_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("resolutionAfter");
    QTest::addColumn<int>("comboAfter");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<int>("columns");
    QTest::newRow("Non") << 1 << 0 << "Non" << 1 << 1 << false << 64;
    QTest::newRow("Oui") << 1 << 0 << "Oui" << 0 << 0 << true << 54;
    QTest::newRow("Oui to 64 columns") << 0 << 1 << "Oui" << 1 << 1 << true << 64;
    // The unrecognised 16 x 64 model has no entry: "Non" leaves the choice without one.
    QTest::newRow("Non from unknown model") << 2 << 0 << "Non" << 2 << -1 << false << 64;
}

// Changing the model erases the messages, so the window asks first. The answer decides together
// over the stored resolution, the shown choice, the list and the width of the preview.
void TestMessageSets::modelChange()
{
    QFETCH(int, resolution);
    QFETCH(int, chosen);
    QFETCH(QString, answer);
    QFETCH(int, resolutionAfter);
    QFETCH(int, comboAfter);
    QFETCH(bool, rebuilt);
    QFETCH(int, columns);
    {
        MessageCapture quiet;
        const QSignalBlocker blocker(window().gb26_comboBox_2);
        // The box has entries for 0 and 1 only; the unrecognised model 2 is shown as no choice,
        // -1.
        window().gb26_comboBox_2->setCurrentIndex(resolution == 2 ? -1 : resolution);
        Access::defaultList(window(), resolution);
    }
    fillPage();
    // The state of the brightness box is fixed here, because the unknown model leaves it alone and
    // an earlier row may have disabled it.
    window().gb26_comboBox_1->setEnabled(true);

    ModalAnswer question(clickButton(answer));
    MessageCapture quiet;
    // Not blocked this time: the change reaches the slot, which opens the question and returns
    // once it is answered.
    window().gb26_comboBox_2->setCurrentIndex(chosen);
    QVERIFY(question.answered());
    QCOMPARE(question.text(),
             QString::fromUtf8("Le changement de resolution va effacer les messages existants.\nDésirez-vous continuer ?\n\n"));
    QCOMPARE(Access::frame(window()).aftyRecord()->getResolutionIndex(), resolutionAfter);
    QCOMPARE(window().gb26_comboBox_2->currentIndex(), comboAfter);
    QCOMPARE(pageTexts(window()).first(), rebuilt ? QString() : QStringLiteral("MESSAGE 1"));
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(Access::preview(window())->columnCount(), columns);
    // Brightness applies to the 54-column model only; the unknown model leaves it as it was.
    QCOMPARE(window().gb26_comboBox_1->isEnabled(), resolutionAfter == 0 || resolutionAfter == 2);
}

// Clearing the choice gives resolution 2 when the revision can read the display hardware, and -1
// when it cannot. Only the second case blocks the message module and disables the brightness.
void TestMessageSets::noModel_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("resolution");
    QTest::newRow("display hardware readable") << "211" << 2;
    QTest::newRow("display hardware not readable") << "200" << -1;
}

void TestMessageSets::noModel()
{
    QFETCH(QString, revision);
    QFETCH(int, resolution);
    Access::frame(window()).setFirmwareRevision(revision);
    fillPage();
    window().gb26_comboBox_1->setEnabled(true);
    MessageCapture log;
    // init() left the index at 1, so this is a real change and the slot runs. No question is
    // expected here, and none is answered: the filled page is replaced by the defaults at once.
    window().gb26_comboBox_2->setCurrentIndex(-1);
    QCOMPARE(Access::frame(window()).aftyRecord()->getResolutionIndex(), resolution);
    QCOMPARE(log.contains(QStringLiteral("Block message module, as we are unable to detect appropriate device")),
             resolution == -1);
    // The default list of a 16 x 64 display in both cases.
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(pageTexts(window()), kBlankRows);
    QCOMPARE(Access::preview(window())->columnCount(), 64);
    QCOMPARE(window().gb26_comboBox_1->isEnabled(), resolution == 2);
}

// A language change rebuilds the page, and the messages must survive it without a question. Two
// rounds are run because a connection added by each rebuild would show only after repetition.
void TestMessageSets::languageChangeKeepsMessages()
{
    Access::frame(window()).setFirmwareRevision(QStringLiteral("215"));
    fillPage();
    window().gb26_comboBox_1->setCurrentIndex(2);
    // The brightness is set in the list as well as in the box, so both agree before the rebuild
    // restores the page.
    Access::script(window()).setBrightness(2);
    window().setLocale(QStringLiteral("de_DE"));

    // Should a box open against expectation, "Non" closes it and the count below reports it; the
    // test does not hang.
    BoxCounter boxes(QStringLiteral("Non"));
    for (int round = 0; round < 2; ++round) {
        MessageCapture quiet;
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers at once, so the page is rebuilt when the call returns.
        QApplication::sendEvent(&window(), &change);
    }
    QCOMPARE(boxes.count(), 0);
    window().setLocale(QStringLiteral("fr"));
    QCOMPARE(pageTexts(window()), QStringList({"MESSAGE 1", "MESSAGE 2", "MESSAGE 3", "MESSAGE 4", "MESSAGE 5"}));
    QCOMPARE(tableColumn(window(), 1), pageTexts(window()));
    QCOMPARE(pagePictograms(window()), QList<quint16>({0, 4, 0, 0, 0}));
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(Access::script(window()).get(6).message(), QStringLiteral("MESSAGE 6"));
    QCOMPARE(Access::script(window()).locale(), QStringLiteral("de_DE"));
    QCOMPARE(window().gb35_lineEdit_1->text(), QStringLiteral("MESSAGE 6"));
    QCOMPARE(window().gb26_comboBox_2->currentIndex(), 1);
    QCOMPARE(window().gb26_comboBox_1->currentIndex(), 2);

    // The model choice reaches its slot once after the changes: one question.
    MessageCapture quiet;
    // The answer "Non" sets the index back to 1. A second connection would raise the count to 2.
    window().gb26_comboBox_2->setCurrentIndex(0);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(window().gb26_comboBox_2->currentIndex(), 1);
}

// The messages normally survive a language change through a temporary file. Here it cannot be
// created: a box tells the user that the default messages are back, and the log records the abort.
void TestMessageSets::languageChangeWithoutTemporaryFile()
{
    fillPage();
    // A file as temporary folder: nothing can be created below it, not even by root.
    const QString notAFolder = m_files.filePath(QStringLiteral("not-a-folder"));
    QVERIFY(writeMessageFile(notAFolder, {"A"}, 1));
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    ModalAnswer error(QMessageBox::Ok);
    MessageCapture log;
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window(), &change);
    // Restored before the checks, since a failed one would leave the function with the broken
    // folder in place for the tests that follow.
    qputenv("TMPDIR", temporary);
    QVERIFY(error.answered());
    QVERIFY(error.text().contains(QString::fromUtf8("messages par défaut")));
    QVERIFY(log.contains(QStringLiteral("Temporary file creation - abort")));
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(pageTexts(window()), kBlankRows);
    // The table was rebuilt completely: the number column is filled even though the texts are
    // blank.
    QCOMPARE(tableColumn(window(), 0), QStringList({"1", "2", "3", "4", "5"}));
}

// Debug mode shows an additional check box in the dialog. The third row uses it to see that its
// state is stored with the message.
void TestMessageSets::testMessage_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << false << true;
    QTest::newRow("cancelled") << false << false;
    QTest::newRow("accepted in debug mode") << true << true;
}

// The dialog starts from the text of the line edit and not from the stored message. When accepted,
// the text goes to both; when cancelled, the list keeps "DEMARRAGE" and the line edit "BONJOUR".
void TestMessageSets::testMessage()
{
    QFETCH(bool, debug);
    QFETCH(bool, accept);
    QORV_DEBUGMODE() = debug;
    GTextScript &script = Access::script(window());
    GText test = script.get(6);
    // Alignment and size differ from what the dialog could set by itself, so the checks at the end
    // show that it changes the text and keeps the rest.
    test.setHAlignment(Qt::AlignRight);
    test.setPointSize(9);
    script.remove(6);
    script.insert(test, 6);
    window().gb35_lineEdit_1->setText(QStringLiteral("BONJOUR"));

    bool boxVisible = false;
    QString shownText;
    int litWhenFull = 0;
    // Runs while click() is still waiting for the dialog. All that is needed from it is copied
    // into local variables here, because the dialog is deleted before click() returns.
    ModalAnswer dialogAnswer([&](QWidget *modal) {
        auto *dialog = qobject_cast<TestMsg *>(modal);
        QVERIFY(dialog);
        // Both values are read before anything is typed, so they describe the dialog as it opened.
        shownText = dialog->gb36_lineEdit_1->text();
        boxVisible = dialog->gb36_checkBox_1->isVisible();
        QTest::keyClicks(dialog->gb36_lineEdit_1, QStringLiteral(" X"));
        if (debug) {
            dialog->gb36_checkBox_1->setChecked(true);
            litWhenFull = litCount(*dialog->findChild<QLedMatrix *>());
        }
        accept ? dialog->accept() : dialog->reject();
    });
    MessageCapture log;
    window().gb35_toolButton_1->click();
    QVERIFY(dialogAnswer.answered());
    QCOMPARE(shownText, QStringLiteral("BONJOUR"));
    QCOMPARE(boxVisible, debug);
    QVERIFY(log.contains(QStringLiteral("Deleting TestMsg")));
    QVERIFY(!window().findChild<TestMsg *>());

    const GText stored = script.get(6);
    QCOMPARE(stored.number(), quint16(6));
    QCOMPARE(stored.message(), accept ? QStringLiteral("BONJOUR X") : QStringLiteral("DEMARRAGE"));
    QCOMPARE(window().gb35_lineEdit_1->text(), accept ? QStringLiteral("BONJOUR X") : QStringLiteral("BONJOUR"));
    QCOMPARE(stored.fullFill(), debug);
    QCOMPARE(stored.hAlignment(), int(Qt::AlignRight));
    QCOMPARE(int(stored.pointSize()), 9);
    // The checked box lights the dialog's whole matrix, 16 * 54 = 864 LEDs. It has 54 columns
    // although init() selects the 64-column model.
    if (debug)
        QCOMPARE(litWhenFull, 16 * 54);
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
}

// The index is the first message, counted from 1, whose speed is at least the given one in mode 4
// or mode 5, and 6 if there is none. In the third row mode 4 gets there at message 4 (60) and mode
// 5 at message 2 (55), so the result is 2.
void TestMessageSets::messageSpeed_data()
{
    QTest::addColumn<QList<int>>("mode4");
    QTest::addColumn<QList<int>>("mode5");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("lowest");
    QTest::newRow("no speed reached") << QList<int>{30, 40, 50, 60, 70} << QList<int>{35, 45, 55, 65, 75} << 80 << 6
                                      << 30;
    QTest::newRow("mode 4 first") << QList<int>{30, 40, 50, 60, 70} << QList<int>{35, 45, 55, 65, 75} << 50 << 3
                                  << 30;
    QTest::newRow("mode 5 lower index") << QList<int>{10, 10, 10, 60, 70} << QList<int>{10, 55, 10, 10, 10} << 50
                                        << 2 << 10;
    QTest::newRow("equal speed qualifies") << QList<int>{50, 0, 0, 0, 0} << QList<int>{0, 0, 0, 0, 0} << 50 << 1
                                           << 0;
}

void TestMessageSets::messageSpeed()
{
    QFETCH(QList<int>, mode4);
    QFETCH(QList<int>, mode5);
    QFETCH(int, speed);
    QFETCH(int, index);
    QFETCH(int, lowest);
    QorvFrame &frame = Access::frame(window());
    // The record stores the speeds for the mode the frame is in, so the mode is switched before
    // each list is written.
    for (int mode : {4, 5}) {
        frame.setMode(mode);
        const QList<int> &speeds = mode == 4 ? mode4 : mode5;
        for (int i = 0; i < speeds.size(); ++i)
            QVERIFY(frame.setvRecord()->setMsgDisplaySpeed(ushort(i + 1), ushort(speeds.at(i))));
    }
    // Neither 4 nor 5: both calls below have to look into those two modes and must leave the frame
    // in mode 2 again.
    frame.setMode(2);
    MessageCapture quiet;
    QCOMPARE(Access::messageSpeed(window(), speed), index);
    QCOMPARE(frame.getMode(), 2);
    // The lower of the two speeds of message 1. In the last row that is 0 from mode 5, although
    // mode 4 has 50.
    QCOMPARE(Access::speedMessage(window(), 1), lowest);
    QCOMPARE(frame.getMode(), 2);
}

// The two values just outside the valid range of 1 to 5.
void TestMessageSets::speedMessage_data()
{
    QTest::addColumn<int>("message");
    QTest::newRow("0") << 0;
    QTest::newRow("6") << 6;
}

// A number out of range gives 999 and a log entry. The mode is checked too, so a refusal may not
// leave the frame switched to another one.
void TestMessageSets::speedMessage()
{
    QFETCH(int, message);
    QorvFrame &frame = Access::frame(window());
    frame.setMode(3);
    MessageCapture log;
    QCOMPARE(Access::speedMessage(window(), message), 999);
    QVERIFY(log.contains(QStringLiteral("Message indice %1 out of bound [1..5]").arg(message)));
    QCOMPARE(frame.getMode(), 3);
}

// The V4 answers differ in one field: JU gives 54 columns, KX gives 64, and RM is not recognised,
// so the list and the width from init() stay.
void TestMessageSets::readRebuildsList_data()
{
    QTest::addColumn<SimulatedSign::Model>("model");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<bool>("rebuilt");
    QTest::addColumn<int>("columns");
    QTest::newRow("54 columns") << SimulatedSign::V4 << 211 << QByteArray("OK-AFTY-RM-AM-1-JU-0816-5\r") << true
                                << 54;
    QTest::newRow("64 columns") << SimulatedSign::V4 << 211 << QByteArray("OK-AFTY-RM-AM-1-KX-0816-5\r") << true
                                << 64;
    QTest::newRow("unknown display") << SimulatedSign::V4 << 211 << QByteArray("OK-AFTY-RM-AM-1-RM-0816-5\r")
                                     << false << 64;
    // A V5 sign gets the default list whatever its display reports, here none (16 x 54).
    QTest::newRow("V5") << SimulatedSign::V5 << 512 << QByteArray("OK-AFTY-RM-AM-1-RM-0816-5\r") << true << 54;
}

// Reads the parameters from a sign of its own and looks at what the read did to the list. The
// filled page makes a rebuild visible: the first text is blank afterwards, or still "MESSAGE 1".
void TestMessageSets::readRebuildsList()
{
    QFETCH(SimulatedSign::Model, model);
    QFETCH(int, revision);
    QFETCH(QByteArray, display);
    QFETCH(bool, rebuilt);
    QFETCH(int, columns);
    SimulatedSign sign(model);
    QVERIFY(sign.isValid());
    SimulatedSignRules::load(sign, model);
    SimulatedSignRules::setRevision(sign, revision);
    // Added after the standard rules, so the sign reports the display of the row when the read
    // asks for it.
    sign.addRule("GAFTY", display);
    {
        MessageCapture quiet;
        QVERIFY(openSign(window(), sign));
    }
    Access::frame(window()).setFirmwareRevision(QString::number(revision));
    Access::frame(window()).setAntennaDetected(true);
    fillPage();
    // No current model: a display the read cannot name leaves the choice as it is.
    {
        const QSignalBlocker blocker(window().gb26_comboBox_2);
        window().gb26_comboBox_2->setCurrentIndex(-1);
    }

    {
        MessageCapture quiet;
        window().getFrame(false);
    }
    QCOMPARE(pageTexts(window()).first(), rebuilt ? QString() : QStringLiteral("MESSAGE 1"));
    // The numbers are the same with and without a rebuild; they only show that no message was
    // lost.
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    QCOMPARE(Access::preview(window())->columnCount(), columns);
    MessageCapture quiet;
    // The sign is a local object, so the port is closed before it goes out of scope.
    QMetaObject::invokeMethod(&window(), "closePort");
}

VYR_WINDOW_TEST_MAIN(TestMessageSets)
#include "tst_messagesets.moc"
