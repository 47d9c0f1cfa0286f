// The window's message page: the default list, storing, editing and blanking rows, the
// editor's commands, pictograms and imported images, the factory messages.
#include "messagepageaccess.h"

#include "ledbox.h"
#include "messagecapture.h"
#include "windowtestmain.h"

#include <QAction>
#include <QComboBox>
#include <QFontDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// The page's table has five rows. An empty row still has its number and an entry in the list.
const QStringList kBlankRows = {"", "", "", "", ""};
const QStringList kNoImage = {"aucune", "aucune", "aucune", "aucune", "aucune"};
// The default list is longer than the table: 1 to 5 are the rows, 6 is the "DEMARRAGE" message and
// 7 to 9 hold the flash images.
const QList<quint16> kDefaultNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9};

} // namespace

// One MainWindow serves the whole run: initTestCase() builds and shows it, and init() puts the
// default message list back before each test row, so tests do not see one another's messages.
// startupList() is the exception, as it checks the window as first built; it has to stay the first
// test slot, because Qt Test runs slots in declaration order. Tests act through real clicks and
// keys where they can, then compare the table, the message list, the message being edited and the
// preview, reaching the non-public parts through Access.
class TestMessagePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void startupList();
    void storeAndEditRows();
    void eraseRow();
    void sixthRowRefused();
    void symbolChoice();
    void typingLeavesPictogram();
    void editorCommands_data();
    void editorCommands();
    void toolBarAndButtons();
    void fontSelection_data();
    void fontSelection();
    void importedImage();
    void missingImportedImage();
    void factoryMessages_data();
    void factoryMessages();
    void pictogramSet_data();
    void pictogramSet();
    void flashImages_data();
    void flashImages();
    void previewFollowsResolution_data();
    void previewFollowsResolution();

private:
    // Valid from initTestCase() until cleanupTestCase(); outside that span the pointer is null.
    MainWindow &window() { return *m_window; }
    void clickRow(int row);
    void typeAndStore(const QString &text);

    std::unique_ptr<MainWindow> m_window;
    // Holds the picture that importedImage() writes. The folder and its contents go when this
    // object is destroyed.
    QTemporaryDir m_files;
};

void TestMessagePage::initTestCase()
{
    MessageCapture quiet;
    m_window.reset(new MainWindow(QStringLiteral("fr"), nullptr, nullptr));
    // The page is made current before the window is shown and exposed, because clickRow() needs a
    // table that is laid out to find a cell's position.
    m_window->stackedWidget->setCurrentWidget(m_window->stackedWidgetPage6);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestMessagePage::init()
{
    // currentTestFunction() returns a const char pointer; wrapping it in QByteArray compares the
    // text and not the addresses.
    if (QByteArray(QTest::currentTestFunction()) == "startupList")
        return;
    MessageCapture quiet;
    // pictogramSet() changes the revision on the shared window, so it is set again here before the
    // list is rebuilt.
    Access::frame(window()).setFirmwareRevision(QStringLiteral("211"));
    Access::defaultList(window());
}

// Destroys the window while a capture is in place, so that what it logs on the way out is caught,
// instead of leaving it to the member's destructor.
void TestMessagePage::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
}

// Rows count from 0 while messages count from 1, so clickRow(2) opens message 3 in the editor.
// visualItemRect() answers in viewport coordinates, which is why the click is sent to the viewport
// and not to the table. The cell in column 1 must have an item.
void TestMessagePage::clickRow(int row)
{
    QTableWidget *table = window().gb26_tableWidget;
    const QRect cell = table->visualItemRect(table->item(row, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// Types at the cursor without clearing the field first, so text already there would remain; Return
// then stores the message. A caller that wants to replace text has to select it before typing.
void TestMessagePage::typeAndStore(const QString &text)
{
    QTest::keyClicks(window().gb27_lineEdit, text);
    QTest::keyClick(window().gb27_lineEdit, Qt::Key_Return);
}

void TestMessagePage::startupList()
{
    QCOMPARE(tableColumn(window(), 0), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(tableColumn(window(), 1), kBlankRows);
    QCOMPARE(tableColumn(window(), 2), kNoImage);
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    // The number follows the five table rows, not the end of the list: it is 6 although 6 to 9 are
    // taken.
    QCOMPARE(Access::nextNumber(window()), quint16(6));
    QCOMPARE(Access::script(window()).get(6).message(), QStringLiteral("DEMARRAGE"));
    QVERIFY(window().gb27_lineEdit->text().isEmpty());
    QVERIFY(window().gb27_pushButton_2->isHidden());
    // The editor still holds the test message: storing it finds no free row.
    QCOMPARE(Access::current(window()).number(), quint16(6));
    // The refused text must leave no trace: neither in a row nor in message 6, whose number the
    // editor holds at this moment.
    MessageCapture log;
    typeAndStore(QStringLiteral("VITE"));
    QVERIFY(log.contains(QStringLiteral("Total max number of messages reached")));
    QCOMPARE(tableColumn(window(), 1), kBlankRows);
    QCOMPARE(pageTexts(window()), kBlankRows);
    QCOMPARE(Access::script(window()).get(6).message(), QStringLiteral("DEMARRAGE"));
}

// Stores a text with the Return key, then opens the same row again and replaces it with the
// button, so both ways of storing are covered.
void TestMessagePage::storeAndEditRows()
{
    clickRow(2);
    QCOMPARE(Access::current(window()).number(), quint16(3));
    typeAndStore(QStringLiteral("LENT"));
    QCOMPARE(tableColumn(window(), 0), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(tableColumn(window(), 1), QStringList({"", "", "LENT", "", ""}));
    QCOMPARE(pageTexts(window()), QStringList({"", "", "LENT", "", ""}));

    // Editing the stored row shows it and replaces it in place.
    clickRow(2);
    QCOMPARE(window().gb27_lineEdit->text(), QStringLiteral("LENT"));
    QCOMPARE(Access::current(window()).message(), QStringLiteral("LENT"));
    QVERIFY(litCount(*Access::preview(window())) > 0);
    // Without the selection the typed letters would join "LENT" instead of replacing it.
    window().gb27_lineEdit->selectAll();
    QTest::keyClicks(window().gb27_lineEdit, QStringLiteral("STOP"));
    window().gb27_pushButton_1->click();
    QCOMPARE(tableColumn(window(), 1), QStringList({"", "", "STOP", "", ""}));
    QCOMPARE(pageTexts(window()), QStringList({"", "", "STOP", "", ""}));
    // The edit must neither add a second message 3 nor drop one: the numbers remain 1 to 9.
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
    // After the store the editor is blank again, numbered for a new row.
    QVERIFY(window().gb27_lineEdit->text().isEmpty());
    QCOMPARE(Access::current(window()).number(), quint16(6));
    QCOMPARE(litCount(*Access::preview(window())), 0);
}

// Erasing blanks a message but keeps its place. Message 2 is first given a text and show mode 2,
// so that the checks can tell a reset from values that were never changed; afterwards the mode
// must be 13 again.
void TestMessagePage::eraseRow()
{
    clickRow(1);
    QTest::keyClicks(window().gb27_lineEdit, QStringLiteral("ZONE"));
    window().gb27_comboBox_3->setCurrentIndex(2);
    window().gb27_pushButton_1->click();
    QCOMPARE(Access::script(window()).get(2).showMode(), quint16(2));

    // Makes row 2 of the page, index 1, the current one for the erase button to act on.
    window().gb26_tableWidget->setCurrentCell(1, 1);
    window().gb26_pushButton_4->click();
    QCOMPARE(tableColumn(window(), 0), QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(tableColumn(window(), 1), kBlankRows);
    const GText blank = Access::script(window()).get(2);
    QCOMPARE(blank.number(), quint16(2));
    QVERIFY(blank.message().isEmpty());
    QCOMPARE(blank.numImage(), quint16(0));
    QCOMPARE(blank.showMode(), quint16(13));
}

void TestMessagePage::sixthRowRefused()
{
    // Six numbers for five rows: the sixth store adds nothing.
    Access::clearTable(window());
    // The list is emptied along with the table. Otherwise the default messages 6 to 9 would still
    // be in it and the final comparison could not show that the sixth store added nothing.
    Access::script(window()).clear();
    for (quint16 n = 1; n <= 6; ++n) {
        // The number is set by hand on each pass, so that M1 is stored as message 1, M2 as message
        // 2 and so on, whatever number the editor holds after a store.
        Access::current(window()).setNumber(n);
        QTest::keyClicks(window().gb27_lineEdit, QStringLiteral("M%1").arg(n));
        QTest::keyClick(window().gb27_lineEdit, Qt::Key_Return);
    }
    QCOMPARE(tableColumn(window(), 1), QStringList({"M1", "M2", "M3", "M4", "M5"}));
    QCOMPARE(listNumbers(window()), QList<quint16>({1, 2, 3, 4, 5}));
}

void TestMessagePage::symbolChoice()
{
    clickRow(0);
    window().gb27_comboBox_2->setCurrentIndex(4);
    // The position in the choice is also the pictogram's number: entry 4 gives number 4, shown in
    // the table by its name.
    QCOMPARE(Access::current(window()).numImage(), quint16(4));
    QVERIFY(litCount(*Access::preview(window())) > 0);
    window().gb27_pushButton_1->click();
    QCOMPARE(tableColumn(window(), 2).first(), QStringLiteral("Danger"));

    // "- aucun -" empties the message, its text included.
    clickRow(0);
    QCOMPARE(window().gb27_comboBox_2->currentIndex(), 4);
    window().gb27_lineEdit->setText(QStringLiteral("TEXTE"));
    // QLineEdit::setText() emits textChanged but not textEdited, so the message gets the text
    // directly too. Both then have something to lose when entry 0 is chosen.
    Access::current(window()).setMessage(QStringLiteral("TEXTE"));
    window().gb27_comboBox_2->setCurrentIndex(0);
    QVERIFY(window().gb27_lineEdit->text().isEmpty());
    QVERIFY(Access::current(window()).message().isEmpty());
    QVERIFY(Access::current(window()).image().isEmpty());
    QCOMPARE(litCount(*Access::preview(window())), 0);
}

// A pictogram and typed text exclude each other. The first key only removes the pictogram and its
// letter is dropped; the second key is the first one to reach the message.
void TestMessagePage::typingLeavesPictogram()
{
    clickRow(0);
    window().gb27_comboBox_2->setCurrentIndex(3);
    QTest::keyClicks(window().gb27_lineEdit, QStringLiteral("A"));
    QVERIFY(window().gb27_lineEdit->text().isEmpty());
    QVERIFY(Access::current(window()).image().isEmpty());
    QTest::keyClicks(window().gb27_lineEdit, QStringLiteral("B"));
    QCOMPARE(Access::current(window()).message(), QStringLiteral("B"));
}

void TestMessagePage::editorCommands_data()
{
    // The rank counted from 1: it is the ending of the button's object name, and one more than the
    // action's index in the tool bar.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("hAlignment");
    QTest::addColumn<int>("vAlignment");
    // From 7 points, no alignment.
    QTest::newRow("smaller") << 2 << 6 << 0 << 0;
    QTest::newRow("larger") << 3 << 8 << 0 << 0;
    QTest::newRow("left") << 4 << 7 << int(Qt::AlignLeft) << 0;
    QTest::newRow("centre") << 5 << 7 << int(Qt::AlignHCenter) << 0;
    QTest::newRow("right") << 6 << 7 << int(Qt::AlignRight) << 0;
    QTest::newRow("top") << 7 << 7 << 0 << int(Qt::AlignTop);
    QTest::newRow("middle") << 8 << 7 << 0 << int(Qt::AlignVCenter);
    QTest::newRow("bottom") << 9 << 7 << 0 << int(Qt::AlignBottom);
}

void TestMessagePage::editorCommands()
{
    QFETCH(int, button);
    QFETCH(int, pointSize);
    QFETCH(int, hAlignment);
    QFETCH(int, vAlignment);
    // A reference to the message under edit, so it shows what each command changed. Its starting
    // size is not set here: the first half relies on the default list leaving 7 points in the
    // editor.
    GText &message = Access::current(window());
    message.setHAlignment(0);
    message.setVAlignment(0);

    // The page button and the tool bar action of the same rank do the same.
    auto *pageButton = window().findChild<QToolButton *>(QStringLiteral("tb4_toolButton_%1").arg(button));
    pageButton->click();
    QCOMPARE(int(message.pointSize()), pointSize);
    QCOMPARE(message.hAlignment(), hAlignment);
    QCOMPARE(message.vAlignment(), vAlignment);

    // Puts the starting state back before the same command is sent through the tool bar. Left as
    // it was, "larger" would go from 8 to 9 and miss the expected 8.
    message.setPointSize(7);
    message.setHAlignment(0);
    message.setVAlignment(0);
    window().toolBar_text->actions().at(button - 1)->trigger();
    QCOMPARE(int(message.pointSize()), pointSize);
    QCOMPARE(message.hAlignment(), hAlignment);
    QCOMPARE(message.vAlignment(), vAlignment);
}

// Texts are in tool bar order, and button i + 1 must carry the text of action i as its tool tip.
// Buttons 12 and 13 have no action in the bar and are checked on their own.
void TestMessagePage::toolBarAndButtons()
{
    const QStringList texts = {"Initialiser",          "Diminuer",
                               "Agrandir",             "Aligner à gauche",
                               "Centrer horizontalement", "Aligner à droite",
                               "Caler en haut",        "Centrer verticalement",
                               "Caler en bas",         "Changer la police",
                               "Importer une image"};
    // Reads the actions anew at each call, since the second build below replaces them and a kept
    // list would hold dangling pointers.
    auto actionTexts = [this] {
        QStringList found;
        for (QAction *action : window().toolBar_text->actions())
            found << action->text();
        return found;
    };
    QCOMPARE(actionTexts(), texts);
    for (int i = 0; i < texts.size(); ++i) {
        auto *button = window().findChild<QToolButton *>(QStringLiteral("tb4_toolButton_%1").arg(i + 1));
        QCOMPARE(button->toolTip(), texts.at(i));
        QVERIFY(!button->icon().isNull());
    }
    QCOMPARE(window().tb4_toolButton_12->toolTip(), QStringLiteral("Envoyer les messages"));
    QCOMPARE(window().tb4_toolButton_13->toolTip(), QStringLiteral("Tester le matériel"));
    QVERIFY(!window().tb4_toolButton_12->isEnabled());
    QCOMPARE(window().gb26_toolButton_1->toolTip(), QStringLiteral("Charger une configuration de messages"));
    QCOMPARE(window().gb26_toolButton_2->toolTip(), QStringLiteral("Sauvegarder la configuration de messages"));

    // A second build replaces the actions and leaves one connection per button.
    const QPointer<QAction> first = window().toolBar_text->actions().first();
    MessageCapture quiet;
    // The event sets off a rebuild without any change of language, so the same French texts are
    // expected afterwards.
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window(), &change);
    // A QPointer turns null when its object is deleted, so this proves that the old action is
    // gone, not merely taken off the bar, by the time sendEvent() returns.
    QVERIFY(first.isNull());
    QCOMPARE(actionTexts(), texts);
    Access::current(window()).setPointSize(7);
    window().tb4_toolButton_3->click();
    // One click must add one point. With a second connection left on the button, 7 would become 9.
    QCOMPARE(int(Access::current(window()).pointSize()), 8);
}

void TestMessagePage::fontSelection_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestMessagePage::fontSelection()
{
    QFETCH(bool, accept);
    GText &message = Access::current(window());
    message.setFamily(QStringLiteral("terminal"));
    message.setPointSize(7);
    QFont chosen;
    QString preselectedFamily;
    // The handler has to be in place before the click below, because the click does not return
    // until the font dialog is closed. It captures locals by reference, so they are declared ahead
    // of it.
    ModalAnswer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFontDialog *>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->windowTitle().isEmpty() || dialog->windowTitle() == QStringLiteral("Select Font"));
        chosen = dialog->currentFont();
        chosen.setPointSize(12);
        dialog->setCurrentFont(chosen);
        // Read back after setting, as the dialog may settle on a font other than the one
        // requested; the message is compared with what the dialog really holds.
        chosen = dialog->currentFont();
        accept ? dialog->accept() : dialog->reject();
    });
    MessageCapture log;
    window().tb4_toolButton_10->click();
    QVERIFY(answer.answered());
    if (accept) {
        QCOMPARE(message.family(), chosen.family());
        QCOMPARE(int(message.pointSize()), 12);
        QVERIFY(log.contains(QStringLiteral("new font selected - END")));
        QVERIFY(log.contains(QStringLiteral("Font point size   : ")));
    } else {
        // Cancelling must leave both the family and the size as set at the top, although the
        // dialog's own font was changed to 12 points before it was rejected.
        QCOMPARE(message.family(), QStringLiteral("terminal"));
        QCOMPARE(int(message.pointSize()), 7);
        QVERIFY(!log.contains(QStringLiteral("new font selected")));
    }
}

void TestMessagePage::importedImage()
{
    const QString path = m_files.filePath(QStringLiteral("logo.png"));
    // QImage takes the width first: 64 columns by 16 rows. Being all white, the picture is
    // expected to light all 1024 LEDs of the preview.
    QImage picture(64, 16, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QVERIFY(picture.save(path));

    clickRow(3);
    ModalAnswer answer(chooseFile(path));
    window().tb4_toolButton_11->click();
    QVERIFY(answer.answered());
    // An imported image has no text of its own; the field and the message carry this tag with the
    // full path instead.
    const QString tagged = QStringLiteral("[image] : ") + path;
    QCOMPARE(window().gb27_lineEdit->text(), tagged);
    QCOMPARE(Access::current(window()).message(), tagged);
    QCOMPARE(Access::current(window()).numImage(), GText::userImage);
    QCOMPARE(Access::current(window()).image(), path);
    QCOMPARE(litCount(*Access::preview(window())), 16 * 64);
    // The folder of the chosen file must be remembered as path 5.
    QCOMPARE(window().getPath(5), m_files.path());

    window().gb27_pushButton_1->click();
    QCOMPARE(tableColumn(window(), 1).at(3), tagged);
    // The image column shows the file name without its folder and extension, where a pictogram
    // would show its name.
    QCOMPARE(tableColumn(window(), 2).at(3), QStringLiteral("logo"));
    QCOMPARE(Access::script(window()).get(4).numImage(), GText::userImage);

    // Editing the row keeps the image: the choice has no entry for it.
    clickRow(3);
    // -1 and not 0: choosing entry 0 would empty the message, as symbolChoice() shows, and the
    // image would be lost on opening the row.
    QCOMPARE(window().gb27_comboBox_2->currentIndex(), -1);
    QCOMPARE(Access::current(window()).image(), path);
    QCOMPARE(window().gb27_lineEdit->text(), tagged);
    QCOMPARE(litCount(*Access::preview(window())), 16 * 64);
}

void TestMessagePage::missingImportedImage()
{
    GText message;
    message.setNumber(2);
    message.setNumImage(GText::userImage);
    // No test creates this file, so the path leads nowhere.
    message.setImage(m_files.filePath(QStringLiteral("gone.png")));
    message.setMessage(QStringLiteral("[image] : ") + message.image());
    // The default message 2 is taken out first so that this one stands in its place. It goes
    // straight into the list, since the editor's import would need a file that exists.
    Access::script(window()).remove(2);
    Access::script(window()).insert(message, 2);

    // Opening the row brings up the warning during the click itself, so the answer must be
    // prepared beforehand. Afterwards the editor must have let go of both the image and its tagged
    // text.
    ModalAnswer warning(QMessageBox::Ok);
    clickRow(1);
    QVERIFY(warning.answered());
    QVERIFY(warning.text().contains(QStringLiteral("gone.png")));
    QVERIFY(Access::current(window()).image().isEmpty());
    QVERIFY(window().gb27_lineEdit->text().isEmpty());
}

void TestMessagePage::factoryMessages_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<quint16>>("pictograms");
    // Pictogram numbers for the five rows: 3, 4 and 8 appear in the table as "Ralentir", "Danger"
    // and "Rappel école", and 0 as "aucune". After "Non" the rows stay at 0, because the test
    // stored a text and no pictogram.
    QTest::newRow("Oui") << "Oui" << QList<quint16>({3, 4, 0, 0, 8});
    QTest::newRow("Non") << "Non" << QList<quint16>({0, 0, 0, 0, 0});
}

void TestMessagePage::factoryMessages()
{
    QFETCH(QString, answer);
    QFETCH(QList<quint16>, pictograms);
    clickRow(2);
    typeAndStore(QStringLiteral("TEXTE"));
    GTextScript &script = Access::script(window());
    // Together with the text in row 3, the gap at 8 marks the list as changed. "Oui" must wipe the
    // text and bring 8 back; "Non" must leave both marks alone. The reference is read again after
    // the click, so the page has to refill this same list object.
    script.remove(8);

    ModalAnswer question(clickButton(answer));
    window().gb26_pushButton_3->click();
    QVERIFY(question.answered());
    QCOMPARE(question.title(), QStringLiteral("Vyrcom"));
    QCOMPARE(question.text(),
             QString::fromUtf8("Vous allez effacer les messages existants.\nDésirez-vous continuer ?\n\n"));
    QCOMPARE(pagePictograms(window()), pictograms);
    if (answer == QLatin1String("Oui")) {
        QCOMPARE(pageTexts(window()), kBlankRows);
        QCOMPARE(tableColumn(window(), 2), QStringList({"Ralentir", "Danger", "aucune", "aucune", "Rappel école"}));
        QCOMPARE(listNumbers(window()), kDefaultNumbers);
        QCOMPARE(script.get(6).message(), QStringLiteral("DEMARRAGE"));
        // Messages 7, 8 and 9 take the flash images 1, 2 and 3, hence n - 6.
        for (quint16 n = 7; n <= 9; ++n)
            QCOMPARE(script.get(n).image(), QStringLiteral(":/images/64x16/flash_msg-%1.bmp").arg(n - 6));
        QCOMPARE(Access::nextNumber(window()), quint16(6));
    } else {
        QCOMPARE(tableColumn(window(), 1).at(2), QStringLiteral("TEXTE"));
        QVERIFY(!script.contains(8));
    }
}

void TestMessagePage::pictogramSet_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("folder");
    // The rows sit on both sides of each change of set: 214 and 499 get 17 entries from one common
    // folder, while 215, 498 and 500 get 18 from a folder named after the language part of the
    // locale, so "de_DE" leads to "de".
    QTest::newRow("214") << "214" << "de_DE" << 17 << ":/images/symbols_54x16/";
    QTest::newRow("215") << "215" << "de_DE" << 18 << ":/images/de/symbols_64x16/";
    QTest::newRow("498") << "498" << "fr_FR" << 18 << ":/images/fr/symbols_64x16/";
    QTest::newRow("499") << "499" << "de_DE" << 17 << ":/images/symbols_54x16/";
    QTest::newRow("500") << "500" << "en_GB" << 18 << ":/images/en/symbols_64x16/";
}

void TestMessagePage::pictogramSet()
{
    QFETCH(QString, revision);
    QFETCH(QString, locale);
    QFETCH(int, entries);
    QFETCH(QString, folder);
    Access::frame(window()).setFirmwareRevision(revision);
    // Loading twice shows that the choice is refilled and not appended to: 17 entries must stay
    // 17, not become 34.
    for (int round = 0; round < 2; ++round) {
        Access::loadImageSymbols(window(), locale);
        QCOMPARE(window().gb27_comboBox_2->count(), entries);
    }
    // Index 16 is the last entry of the shorter set and exists in the longer one too, so the same
    // check fits both.
    QCOMPARE(window().gb27_comboBox_2->itemText(16), QStringLiteral("Limitation 70"));
    const QList<GText::Symbol> &symbols = Access::current(window()).symbols();
    QCOMPARE(symbols.size(), entries);
    // Entry 0 stands for no pictogram, so the folder is checked on entry 1. QVERIFY2 prints the
    // path found if the check fails.
    QVERIFY2(symbols.at(1).second.startsWith(folder), qPrintable(symbols.at(1).second));
}

void TestMessagePage::flashImages_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("supported");
    // Of the three resolution indexes tried, 1 alone supports flash images. The other two must
    // return false and log the message, which the test checks as exact opposites.
    QTest::newRow("16 x 64") << 1 << true;
    QTest::newRow("16 x 54") << 0 << false;
    QTest::newRow("unknown model") << 2 << false;
}

void TestMessagePage::flashImages()
{
    QFETCH(int, resolution);
    QFETCH(bool, supported);
    Access::frame(window()).aftyRecord()->setResolutionIndex(resolution);
    MessageCapture log;
    QCOMPARE(Access::setFlashImage(window(), 8), supported);
    QCOMPARE(log.contains(QStringLiteral("Revuvi unsupported for flash functionnality")), !supported);
    // Stored either way, in place of the earlier one.
    const GText flash = Access::script(window()).get(8);
    QCOMPARE(flash.number(), quint16(8));
    QCOMPARE(flash.numImage(), GText::userImage);
    QCOMPARE(flash.image(), QStringLiteral(":/images/64x16/flash_msg-2.bmp"));
    // Storing message 8 over the default one must not leave two entries with that number.
    QCOMPARE(listNumbers(window()), kDefaultNumbers);
}

void TestMessagePage::previewFollowsResolution_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("columns");
    QTest::newRow("16 x 54") << 0 << 54;
    QTest::newRow("16 x 64") << 1 << 64;
    // An unknown model gets the 64-column preview, although flashImages() expects flash to be
    // refused for the same index. With no resolution, -1, the preview falls back to 54 columns.
    QTest::newRow("unknown model") << 2 << 64;
    QTest::newRow("none") << -1 << 54;
}

void TestMessagePage::previewFollowsResolution()
{
    QFETCH(int, resolution);
    QFETCH(int, columns);
    MessageCapture quiet;
    // init() has already built the list without naming a resolution; this second call passes one.
    // The preview is fetched through Access again for each check, so no pointer from before the
    // rebuild is used.
    Access::defaultList(window(), resolution);
    QCOMPARE(Access::preview(window())->rowCount(), 16);
    QCOMPARE(Access::preview(window())->columnCount(), columns);
    // A child widget created under a window already on screen stays hidden until it is shown
    // explicitly, so a rebuilt preview could have the right size and still not appear.
    QVERIFY(!Access::preview(window())->isHidden());
}

// Q_OBJECT is used in a class declared in a .cpp, so the moc output has to be included at the end,
// after the class is complete.
VYR_WINDOW_TEST_MAIN(TestMessagePage)
#include "tst_messagepage.moc"
