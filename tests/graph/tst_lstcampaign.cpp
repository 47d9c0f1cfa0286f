/*
 * Drives the campaign list dialog and its rows through their public widgets and methods, then
 * checks labels, check boxes, periods, and what a removal leaves in a real database file. Tests
 * that need data call writeFixture() first, which writes the file and opens it in m_db, and then
 * fill(), which hands m_db to a dialog and adds the campaigns newest first. Modal boxes are
 * answered by a ModalAnswer or an AnswerSequence that must exist before the call opening the box.
 * Between tests the file path stays the same, so cleanup() closes and deletes the database.
 */
#include "campaign.h"
#include "campaignsynopsis.h"
#include "databasemanager.h"
#include "formfont.h"
#include "graphpaths.h"
#include "lstcampaign.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "qorvcampaign.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTextDocument>

#include <memory>

using namespace vyrgraph;

namespace {

// Reads local time in one fixed format. A text that does not fit it gives an invalid QDateTime,
// which compares unequal to a valid one.
QDateTime local(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss");
}

// Runs a one-value query on the default connection, which works only while a database is open
// there. Failure gives -1, a number no count(*) can return, so a broken query cannot pass for an
// empty table.
int count(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database());
    if (!query.exec(sql) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Answers the coming boxes one after the other, keeping their texts.
class AnswerSequence : public QObject
{
public:
    // Takes the answers in the order the boxes will appear. The first one is armed at once, so
    // build the object right before the call that opens the first box.
    explicit AnswerSequence(QList<QMessageBox::StandardButton> answers) : m_answers(std::move(answers))
    {
        next();
    }
    // One entry for each message box answered, so its size tells how many boxes were opened and
    // not just how many answers were prepared.
    QStringList texts;

private:
    // Arms one answer and returns. With the list used up it leaves m_current as it is and arms
    // nothing more.
    void next()
    {
        if (m_answers.isEmpty())
            return;
        const QMessageBox::StandardButton button = m_answers.takeFirst();
        // The callback records the text before pressing the button, because the box may be closed
        // afterwards. A modal widget that is not a QMessageBox is pressed too but adds no text.
        m_current = std::make_unique<ModalAnswer>([this, button](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                texts << box->text();
            ModalAnswer::press(modal, button);
            // Arming the next answer replaces m_current, which would destroy the ModalAnswer whose
            // callback is still running. The zero timer puts that off until the callback has
            // returned, and with this object as context a pending call is dropped if the sequence
            // is destroyed first.
            QTimer::singleShot(0, this, [this] { next(); });
        });
    }
    QList<QMessageBox::StandardButton> m_answers;
    std::unique_ptr<ModalAnswer> m_current;
};

// The rows as the dialog's layout shows them, top to bottom.
QList<CampaignSynopsis *> shownRows(const LstCampaign &list)
{
    // An item that holds something other than a campaign row becomes a null pointer here, so
    // comparing the result with rows() fails on a stray or misplaced item as well as on a wrong
    // order.
    QList<CampaignSynopsis *> rows;
    for (int i = 0; i < list.gb1_verticalLayout->count(); ++i)
        rows << qobject_cast<CampaignSynopsis *>(list.gb1_verticalLayout->itemAt(i)->widget());
    return rows;
}

// Gives the text a reader would see after rich text parsing: "&lt;b&gt;" comes out as "<b>", while
// a real <b> tag vanishes. A title that was not escaped therefore differs from its original.
QString plainOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function, and again for each row of a
// _data function. The members are shared by all tests, so whatever a test leaves in them must be
// reset there.
class TestLstCampaign : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstRowAndToggleLabel();
    void rowTexts();
    void campaignSelectedOncePerChange();
    void contiguity();
    void storeMode_data();
    void storeMode();
    void storeModeThenContiguity();
    void selectedPeriod();
    void selectedPeriodUnreadable();
    void removalYesAndNo();
    void removalAskedAgainAfterRemoval();
    void failedRemovalIsShown();
    void cancelAfterRemovalKeepsItDeleted();
    void titleShownAsText();
    void summaryForm();
    void rowsShowWholeTexts_data();
    void rowsShowWholeTexts();

private:
    // Five campaigns with measures inside each; ids 1..5 from the oldest.
    void writeFixture(const QString &title = QString());
    void fill(LstCampaign &list, const QList<int> &modes = {});

    QString m_path;
    // Stays null in tests that do not call writeFixture(). Dialogs get the raw pointer through
    // setDatabase(), while ownership remains here.
    std::unique_ptr<DatabaseManager> m_db;
    // Oldest campaign first, the reverse of the dialog's rows: after fill(), row 0 holds m_ids[4]
    // and row 4 holds m_ids[0].
    QList<int> m_ids;
};

void TestLstCampaign::init()
{
    // writeFixture() appends to m_ids, so without clearing it a second test would see ten ids.
    m_path = QDir::tempPath() + "/campaigns.db";
    m_ids.clear();
}

// Closes the database before deleting its file, since some platforms refuse to remove an open
// file. Tests without a fixture have no file, and the failed removal is then ignored.
void TestLstCampaign::cleanup()
{
    if (m_db)
        m_db->close();
    m_db.reset();
    QFile::remove(m_path);
}

void TestLstCampaign::writeFixture(const QString &title)
{
    StatsDbGenerator gen(m_path);
    const QStringList days = {"2024-03-01", "2024-03-20", "2024-04-05", "2024-04-20", "2024-05-02"};
    const QStringList ends = {"2024-03-10", "2024-03-31", "2024-04-10", "2024-04-25", "2024-05-09"};
    // Each campaign gets one measure at its first moment and one at its last. For i = 0 these are
    // 2024-03-01 09:30 and 2024-03-10 17:45. The gaps between campaigns, such as 10 to 20 March,
    // hold no measure.
    for (int i = 0; i < days.size(); ++i) {
        gen.addMeasure(local(days[i] + " 09:30:00"), 40 + i).addMeasure(local(ends[i] + " 17:45:00"), 50 + i);
        m_ids << gen.addCampaign({days[i] + " 09:30:00", ends[i] + " 17:45:00", days[i] + " 09:30:00", i % 2,
                                  title.isEmpty() ? QString("Campagne %1").arg(i + 1) : title, "<i>note</i>"});
    }
    // The file has to be written before the manager opens it, as the generator only collects the
    // data until then.
    QVERIFY(gen.write());
    m_db = std::make_unique<DatabaseManager>();
    QVERIFY(m_db->open(m_path));
}

// Adds the fixture's campaigns to a dialog; modes are given per row from the top, not per id. An
// empty list means mode 0 for all, and rows beyond a shorter list get 0 too. The title number
// follows the id: row 0 has i = 4 and is called "Campagne 5".
void TestLstCampaign::fill(LstCampaign &list, const QList<int> &modes)
{
    list.setDatabase(m_db.get());
    // The main window's order: newest campaign first.
    for (int i = m_ids.size() - 1, row = 0; i >= 0; --i, ++row) {
        const int mode = modes.isEmpty() ? 0 : modes.value(row);
        list.addCampaign(m_ids[i], mode, QString("Campagne du %1").arg(i), QString("Campagne %1").arg(i + 1),
                         "comment", "begin", "end");
    }
}

void TestLstCampaign::firstRowAndToggleLabel()
{
    LstCampaign list;
    QCOMPARE(list.windowTitle(), QString("Dialog"));
    QVERIFY(list.getRows().isEmpty());
    // With no rows the click has nothing to check, and the label must still offer to select.
    list.selectAllButton()->click();
    QCOMPARE(list.selectAllButton()->text(), QString::fromUtf8("Tout sélectionner"));

    list.addCampaign(7, 0, "c", "t", "", "b", "e");
    // The first row added to an empty dialog comes checked, the later ones do not. Other tests
    // depend on this and uncheck row 0 when they need a different start.
    QVERIFY(list.rows().at(0)->isChecked());
    QCOMPARE(list.selectAllButton()->text(), QString::fromUtf8("Tout désélectionner"));
    list.addCampaign(3, 0, "c", "t", "", "b", "e");
    QVERIFY(!list.rows().at(1)->isChecked());
    QCOMPARE(list.selectAllButton()->text(), QString::fromUtf8("Tout sélectionner"));
    QCOMPARE(shownRows(list), list.rows());
    QCOMPARE(list.getRows(), (QMap<int, int>{{0, 7}, {1, 3}}));

    list.selectAllButton()->click(); // one of two checked: checks all
    QVERIFY(list.rows().at(0)->isChecked() && list.rows().at(1)->isChecked());
    QCOMPARE(list.selectAllButton()->text(), QString::fromUtf8("Tout désélectionner"));
    // Inverting leaves the button's label alone, so it still says "Tout désélectionner" with no
    // box checked. What the next click does therefore cannot be read from the label.
    list.reverseSelect();
    QVERIFY(!list.rows().at(0)->isChecked() && !list.rows().at(1)->isChecked());
    QCOMPARE(list.selectAllButton()->text(), QString::fromUtf8("Tout désélectionner"));
    list.selectAllButton()->click(); // the click judges the boxes as they are now
    QVERIFY(list.rows().at(0)->isChecked() && list.rows().at(1)->isChecked());
    list.selectAllButton()->click();
    QVERIFY(!list.rows().at(0)->isChecked() && !list.rows().at(1)->isChecked());
    QCOMPARE(list.selectAllButton()->text(), QString::fromUtf8("Tout sélectionner"));

    QStringList labels;
    for (QAbstractButton *button : list.buttonBox->buttons())
        labels << button->text();
    QVERIFY(labels.contains("Effacer"));
    QVERIFY(labels.contains(QString::fromUtf8("Inverser la sélection")));
}

void TestLstCampaign::rowTexts()
{
    CampaignSynopsis row;
    QCOMPARE(row.gb2_label_4->text(), QString("Version 0"));
    row.setVersion(2);
    QCOMPARE(row.version(), 2);
    QCOMPARE(row.gb2_label_4->text(), QString("Version 2"));
    // Empty dates are not treated specially: the fixed words stay, with two spaces where the first
    // date would stand.
    row.setPeriod("", "");
    QCOMPARE(row.gb2_label_2->text(), QString("(Du  au )"));
    row.setPeriod("lundi, 01.03.2024 09:30", "mardi, 10.03.2024 17:45");
    QCOMPARE(row.gb2_label_2->text(), QString("(Du lundi, 01.03.2024 09:30 au mardi, 10.03.2024 17:45)"));
    // The title is kept to compare with, since setting a comment must leave the title label
    // unchanged.
    const QString title = row.gb2_label_3->text();
    row.setComment("<b>shown nowhere</b>");
    QCOMPARE(row.gb2_label_3->text(), title);
    QCOMPARE(row.maximumSize(), QSize(QWIDGETSIZE_MAX, 100));
    QCOMPARE(row.height(), 100);
}

void TestLstCampaign::campaignSelectedOncePerChange()
{
    CampaignSynopsis row;
    QSignalSpy spy(&row, &CampaignSynopsis::campaignSelected);
    // The row starts unchecked, so this call changes nothing and must not emit. The same holds for
    // the second setChecked(true) below, whereas a click by the user does count.
    row.setChecked(false);
    QCOMPARE(spy.count(), 0);
    row.setChecked(true);
    row.setChecked(true);
    QCOMPARE(spy.count(), 1);
    row.gb2_checkBox->click();
    QCOMPARE(spy.count(), 2);
    QVERIFY(!row.isChecked());

    LstCampaign list;
    for (int i = 0; i < 4; ++i)
        list.addCampaign(i + 1, 0, "c", "t", "", "b", "e");
    list.rows().at(2)->setChecked(true); // rows 0 and 2 checked
    // QSignalSpy cannot be copied, hence the shared pointers in the list. The spies are made after
    // the starting state is set, so they count from zero.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (CampaignSynopsis *r : list.rows())
        spies << std::make_shared<QSignalSpy>(r, &CampaignSynopsis::campaignSelected);
    // From checked, unchecked, checked, unchecked, selecting all emits only for rows 1 and 3.
    // Inverting then changes all four, giving totals of 1, 2, 1 and 2.
    list.selectAll();
    QCOMPARE(spies[0]->count() + spies[2]->count(), 0);
    QCOMPARE(spies[1]->count(), 1);
    QCOMPARE(spies[3]->count(), 1);
    list.reverseSelect(); // every row changes once
    QCOMPARE(spies[0]->count(), 1);
    QCOMPARE(spies[1]->count(), 2);
    QCOMPARE(spies[2]->count(), 1);
    QCOMPARE(spies[3]->count(), 2);
}

void TestLstCampaign::contiguity()
{
    LstCampaign list;
    for (int i = 0; i < 5; ++i)
        list.addCampaign(10 + i, 0, "c", "t", "", "b", "e");
    // Row 0 was checked when it was added. It is cleared so that the checked span starts at row 1,
    // which shows that rows outside the span are left alone.
    list.rows().at(0)->setChecked(false);
    list.rows().at(1)->setChecked(true);
    QVERIFY(!list.checkContiguity()); // one checked row changes nothing
    QCOMPARE(list.rows().at(2)->isChecked(), false);

    list.rows().at(4)->setChecked(true);
    MessageCapture capture;
    // Rows 1 and 4 are checked, so the two between them, ids 12 and 13, get checked and the result
    // is true. The second call finds no gap and returns false.
    QVERIFY(list.checkContiguity());
    const QList<bool> expected = {false, true, true, true, true};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(list.rows().at(i)->isChecked(), expected[i]);
    QVERIFY(capture.contains("\tAdditional checking for 13"));
    QVERIFY(capture.contains("\tAdditional checking for 12"));
    QVERIFY(!list.checkContiguity()); // nothing left to add

    list.unSelectAll();
    QVERIFY(!list.checkContiguity());
}

// The columns are the rows' modes and boxes before the call, then the returned mode, the boxes
// after it and the changed flag. The topmost checked row sets the mode, and checked rows of
// another mode lose their check. In the third case row 0 is unchecked, so row 1 decides with mode
// 0, row 3 agrees and nothing changes.
void TestLstCampaign::storeMode_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<QList<bool>>("checked");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<bool>>("after");
    QTest::addColumn<bool>("changed");
    QTest::newRow("top mode 1") << QList<int>{1, 0, 1, 0} << QList<bool>{true, true, true, true} << 1
                                << QList<bool>{true, false, true, false} << true;
    QTest::newRow("top mode 0") << QList<int>{0, 1, 1, 0} << QList<bool>{true, true, true, true} << 0
                                << QList<bool>{true, false, false, true} << true;
    QTest::newRow("unchecked rows not looked at") << QList<int>{1, 0, 1, 0} << QList<bool>{false, true, false, true}
                                                  << 0 << QList<bool>{false, true, false, true} << false;
    QTest::newRow("nothing checked") << QList<int>{1, 0} << QList<bool>{false, false} << -1
                                     << QList<bool>{false, false} << false;
}

void TestLstCampaign::storeMode()
{
    QFETCH(QList<int>, modes);
    QFETCH(QList<bool>, checked);
    QFETCH(int, result);
    QFETCH(QList<bool>, after);
    QFETCH(bool, changed);
    LstCampaign list;
    for (int i = 0; i < modes.size(); ++i)
        list.addCampaign(i + 1, modes[i], "c", "t", "", "b", "e");
    // A separate pass after all rows exist, because adding the first row checks it on its own.
    for (int i = 0; i < modes.size(); ++i)
        list.rows().at(i)->setChecked(checked[i]);
    // Starts as the opposite of the expected value, so the comparison fails unless
    // checkStoreMode() writes the flag in both cases.
    bool flag = !changed;
    QCOMPARE(list.checkStoreMode(&flag), result);
    QCOMPARE(flag, changed);
    for (int i = 0; i < modes.size(); ++i)
        QCOMPARE(list.rows().at(i)->isChecked(), after[i]);
}

// Shows how the two checks act in sequence: the mode check clears row 1, whose mode 0 differs from
// the top row's 1, and the contiguity check then fills that gap again. The period thus covers all
// five campaigns.
void TestLstCampaign::storeModeThenContiguity()
{
    writeFixture();
    LstCampaign list;
    fill(list, {1, 0, 1, 1, 1}); // rows top to bottom: ids 5, 4, 3, 2, 1
    list.selectAll();
    bool changed = false;
    QCOMPARE(list.checkStoreMode(&changed), 1);
    QVERIFY(changed);
    QVERIFY(!list.rows().at(1)->isChecked());
    QVERIFY(list.checkContiguity());
    QVERIFY(list.rows().at(1)->isChecked());
    QDateTime begin, end;
    QVERIFY(list.getSelectedPeriod(&begin, &end));
    // The begin is moved to midnight of the first day, from 09:30 to 00:00, while the end keeps
    // its recorded time of 17:45.
    QCOMPARE(begin, local("2024-03-01 00:00:00"));
    QCOMPARE(end, local("2024-05-09 17:45:00"));
}

void TestLstCampaign::selectedPeriod()
{
    writeFixture();
    LstCampaign list;
    QDateTime begin = local("2000-01-01 00:00:00"), end = begin;
    list.addCampaign(m_ids[0], 0, "c", "t", "", "b", "e");
    // Without a database the call returns false and leaves the caller's dates untouched, which is
    // why they start with a recognisable value.
    QVERIFY(!list.getSelectedPeriod(&begin, &end)); // no database yet
    QCOMPARE(begin, local("2000-01-01 00:00:00"));

    LstCampaign second;
    fill(second); // ids 5..1; the first row (id 5) is checked
    second.rows().at(0)->setChecked(false);
    second.rows().at(3)->setChecked(true); // 20 to 31 March
    second.rows().at(4)->setChecked(true); // 1 to 10 March
    // The period runs from the earliest begin to the latest end of the checked rows, here 1 to 31
    // March, including the days between 10 and 20 March that belong to neither campaign.
    QVERIFY(second.getSelectedPeriod(&begin, &end));
    QCOMPARE(begin, local("2024-03-01 00:00:00"));
    QCOMPARE(end, local("2024-03-31 17:45:00"));

    second.unSelectAll();
    begin = end = QDateTime();
    QVERIFY(!second.getSelectedPeriod(&begin, &end));
    QVERIFY(!begin.isValid());
}

void TestLstCampaign::selectedPeriodUnreadable()
{
    writeFixture();
    LstCampaign list;
    list.setDatabase(m_db.get());
    list.addCampaign(99, 0, "c", "t", "", "b", "e"); // no such campaign
    list.addCampaign(m_ids[2], 0, "c", "t", "", "b", "e");
    QDateTime begin, end;
    // Only the unknown id 99 is checked, so no date can be read and the result is false. Once a
    // readable row is checked as well, the unknown one is passed over and the period comes from
    // the other alone.
    QVERIFY(!list.getSelectedPeriod(&begin, &end));
    QVERIFY(list.rows().at(0)->isChecked());
    list.rows().at(1)->setChecked(true);
    QVERIFY(list.getSelectedPeriod(&begin, &end));
    QCOMPARE(begin, local("2024-04-05 00:00:00"));
    QCOMPARE(end, local("2024-04-10 17:45:00"));
}

void TestLstCampaign::removalYesAndNo()
{
    writeFixture();
    LstCampaign list;
    fill(list); // row 0 is id 5, checked
    const int measures = count("SELECT count(*) FROM measure");
    {
        // Each answer lives in its own block, so the first is gone before the second box is
        // opened.
        ModalAnswer no(QMessageBox::No);
        list.removeCampaign();
        QVERIFY(no.answered());
        QCOMPARE(no.title(), QString::fromUtf8("Maintenance des données"));
        QVERIFY(no.text().contains("<b>Campagne 5</b>"));
    }
    QCOMPARE(list.rows().size(), 5);
    QCOMPARE(count("SELECT count(*) FROM campaign"), 5);
    QCOMPARE(count("SELECT count(*) FROM measure"), measures);
    {
        ModalAnswer yes(QMessageBox::Yes);
        list.removeCampaign();
        QVERIFY(yes.answered());
    }
    QCOMPARE(list.rows().size(), 4);
    // The rows move up after a removal: row 0 now holds the next older campaign.
    QCOMPARE(list.getRows().value(0), m_ids[3]);
    QCOMPARE(shownRows(list), list.rows());
    QCOMPARE(count(QString("SELECT count(*) FROM campaign WHERE camp_id=%1").arg(m_ids[4])), 0);
    QCOMPARE(count("SELECT count(*) FROM campaign"), 4);
    // Campaign 5 was written with two measures, and both go with it, as do its rows in
    // campaign_details.
    QCOMPARE(count("SELECT count(*) FROM measure"), measures - 2);
    QCOMPARE(count(QString("SELECT count(*) FROM campaign_details WHERE campaign_camp_id=%1").arg(m_ids[4])), 0);

    list.unSelectAll();
    list.removeCampaign(); // nothing checked: no question
    QCOMPARE(list.rows().size(), 4);
}

void TestLstCampaign::removalAskedAgainAfterRemoval()
{
    writeFixture();
    LstCampaign list;
    fill(list);
    list.rows().at(2)->setChecked(true); // ids 5 and 3
    // The walk asks for campaign 5, then 3. Removing 3 starts it again at the top, so 5 is asked a
    // second time, and its second No ends the walk.
    AnswerSequence answers({QMessageBox::No, QMessageBox::Yes, QMessageBox::No});
    list.removeCampaign();
    QCOMPARE(answers.texts.size(), 3);
    QVERIFY(answers.texts[0].contains("Campagne 5"));
    QVERIFY(answers.texts[1].contains("Campagne 3"));
    QVERIFY(answers.texts[2].contains("Campagne 5")); // the walk restarts at the top
    QCOMPARE(list.getRows(), (QMap<int, int>{{0, m_ids[4]}, {1, m_ids[3]}, {2, m_ids[1]}, {3, m_ids[0]}}));
}

// A removal that fails is said once, naming the database, and logged whatever the debug
// mode; the row stays and the question is not asked again.
void TestLstCampaign::failedRemovalIsShown()
{
    MessageCapture quiet;
    QVERIFY(setGraphRoots());
    createDirectories();
    // An old log could already hold the expected line, so it is removed before the failing
    // removal.
    QFile::remove(QORV_LOGFILE());
    writeFixture();
    LstCampaign list;
    list.setDatabase(m_db.get());
    list.addCampaign(99, 0, "c", "t", "", "b", "e"); // its dates cannot be read: removal fails
    // The last answer is a spare. If the question were asked again it would be answered and
    // counted as a third text, where otherwise the box would wait.
    AnswerSequence answers({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No}); // no second question
    list.removeCampaign();
    QCOMPARE(answers.texts.size(), 2);
    QVERIFY(answers.texts[1].contains(QString::fromUtf8("n'a pas pu être effacée de la base de données ") + m_path));
    QCOMPARE(list.rows().size(), 1);
    QVERIFY(list.rows().at(0)->isChecked());
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Error while removing campaign 99"));
}

void TestLstCampaign::cancelAfterRemovalKeepsItDeleted()
{
    writeFixture();
    // On the heap so that the dialog can be destroyed before the database is counted, which shows
    // that the removal does not depend on the dialog living on or being accepted.
    auto *list = new LstCampaign;
    fill(*list);
    bool erased = false;
    // In the running dialog: "Effacer", "Oui" to its question, then Cancel.
    ModalAnswer drive([&erased](QWidget *modal) {
        auto *dialog = qobject_cast<LstCampaign *>(modal);
        QVERIFY(dialog);
        for (QAbstractButton *button : dialog->buttonBox->buttons()) {
            if (button->text() == "Effacer") {
                // Must exist before the click, which does not return until the question box is
                // closed. Cancel is pressed only after that, when the list dialog is again the
                // modal one.
                ModalAnswer yes(QMessageBox::Yes);
                button->click();
                erased = yes.answered();
            }
        }
        QVERIFY(ModalAnswer::press(dialog, QMessageBox::Cancel));
    });
    QCOMPARE(list->exec(), int(QDialog::Rejected));
    QVERIFY(erased);
    QCOMPARE(list->rows().size(), 4);
    delete list;
    QCOMPARE(count("SELECT count(*) FROM campaign"), 4);
    QorvCampaign campaigns;
    QCOMPARE(campaigns.getCampaignList(m_db.get(), 1), (QList<int>{m_ids[3], m_ids[2], m_ids[1], m_ids[0]}));
}

void TestLstCampaign::titleShownAsText()
{
    const QString title = "<b>Rue</b> & <i>Gare</i>";
    writeFixture(title);
    LstCampaign list;
    list.setDatabase(m_db.get());
    list.addCampaign(m_ids[0], 0, "c", title, "", "b", "e");
    CampaignSynopsis *row = list.rows().at(0);
    QCOMPARE(plainOf(row->gb2_label_3->text()), title);
    ModalAnswer no(QMessageBox::No);
    list.removeCampaign();
    QVERIFY(no.answered());
    // In the box the title stands inside the message's own <b> tags, so its markup must arrive
    // escaped there. Parsing the whole text then gives the title back literally.
    QVERIFY(no.text().contains("<b>&lt;b&gt;Rue&lt;/b&gt; &amp; &lt;i&gt;Gare&lt;/i&gt;</b>"));
    QVERIFY(plainOf(no.text()).contains(title));
}

void TestLstCampaign::summaryForm()
{
    Campaign dialog;
    QCOMPARE(dialog.objectName(), QString("Campaign"));
    QCOMPARE(dialog.windowTitle(), QString("Dialog"));
    QVERIFY(dialog.gb60_label_6->text().isEmpty());
    QVERIFY(dialog.gb60_label_7->text().isEmpty());
    QCOMPARE(dialog.size(), QSize(600, 400));
    // The fields follow the dialog's size.
    dialog.resize(900, 700);
    // A dialog that is not shown does not lay out its children on resize by itself; activating the
    // layout applies the new size before the widths are read.
    dialog.layout()->activate();
    QVERIFY(dialog.gb60_textEdit->width() > 700);
    QVERIFY(dialog.gb60_textEdit->height() > 450);
    dialog.gb60_lineEdit->setText("Titre");
    dialog.gb60_textEdit->setHtml("<b>gras</b>");
    ModalAnswer ok(QMessageBox::Ok);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(dialog.gb60_textEdit->toHtml().contains("font-weight:600"));
}

void TestLstCampaign::rowsShowWholeTexts_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("removed");
    QTest::newRow("three rows") << 3 << 0;
    QTest::newRow("more rows than the dialog shows") << 8 << 0;
    QTest::newRow("after a removal") << 8 << 1;
}

// Each row takes the height of its wrapped period and the width the dialog leaves it, with
// or without the scroll bar, before and after a removal.
void TestLstCampaign::rowsShowWholeTexts()
{
    QFETCH(int, rows);
    QFETCH(int, removed);
    writeFixture();
    // The font belongs to the application and outlives this test, so the old one is kept and put
    // back at the end.
    const QFont defaultFont = QApplication::font();
    applyFormFont(*qApp);
    LstCampaign list;
    list.setDatabase(m_db.get());
    const QString longest = QString::fromUtf8("mercredi 25 septembre 2024 23:59");
    // Eight rows share five ids: row 5 takes m_ids[5 % 5], the same campaign as row 0.
    for (int i = 0; i < rows; ++i)
        list.addCampaign(m_ids[i % m_ids.size()], 0, "Campagne du " + longest, "Campagne", "", longest, longest);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    if (removed) {
        ModalAnswer yes(QMessageBox::Yes);
        list.removeCampaign(); // the first row, checked
        QVERIFY(yes.answered());
    }
    // Geometry changes are delivered as events, so they are processed before any size is measured.
    QCoreApplication::processEvents();
    QCOMPARE(list.rows().size(), rows - removed);
    // Three rows fit without scrolling. Eight do not, and neither do the seven left after a
    // removal, so the starting number decides in all three cases.
    QCOMPARE(list.scrollArea->verticalScrollBar()->isVisible(), rows > 3);
    QWidget *viewport = list.scrollArea->viewport();
    int bottom = 0;
    for (CampaignSynopsis *row : list.rows()) {
        QVERIFY(row->geometry().top() >= bottom);
        bottom = row->geometry().bottom();
        // The row's right edge is translated to viewport coordinates, so a row reaching under the
        // scroll bar or past the dialog's edge fails.
        QVERIFY2(row->mapTo(viewport, QPoint(row->width(), 0)).x() <= viewport->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(row->width()).arg(viewport->width())));
        for (QLabel *label : {row->gb2_label_1, row->gb2_label_2}) {
            // A wrapped label's height depends on its width, so heightForWidth() is asked at the
            // actual width; an unwrapped one needs its size hint. The width check below follows
            // the same split.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
            QVERIFY2(needed <= label->height(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(label->objectName()).arg(needed).arg(label->height())));
            QVERIFY(label->width() >= (label->wordWrap() ? label->minimumSizeHint().width() : label->sizeHint().width()));
        }
    }
    QVERIFY(bottom < list.scrollAreaWidgetContents->height());
    QApplication::setFont(defaultFont);
}

// The moc output is included after the class because a Q_OBJECT class defined in a source file has
// its meta-object code compiled in that same file.
VYR_TEST_MAIN(TestLstCampaign)
#include "tst_lstcampaign.moc"
