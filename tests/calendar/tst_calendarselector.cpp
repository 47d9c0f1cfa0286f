/*
 * Tests the calendar list dialog against a fresh database, driving it as a user does. A test fills
 * the database, opens the dialog, queues the answers to the windows it expects and then presses a
 * button. The button's work, nested windows included, is over when press() returns, so the answers
 * have to be queued first and the results can be checked at once. Results are read in the table
 * shown, in the captured texts of the boxes and in the database itself. Failures are brought about
 * by SQLite triggers that abort one kind of statement, and by files that don't import.
 */
#include "appdatabase.h"
#include "apppaths.h"
#include "calendarselector.h"
#include "clock.h"
#include "extendedscheduler.h"
#include "filedialogchoice.h"
#include "messagecapture.h"
#include "modalsequence.h"
#include "quickform.h"
#include "slotselector.h"
#include "tablecells.h"
#include "testmain.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Fixed for each test: it shows up in a new calendar's validity and in the proposed export name.
const QDateTime kNow(QDate(2026, 5, 20), QTime(10, 0));

QTableWidget *tableOf(CalendarSelector &dialog)
{
    return dialog.findChild<QTableWidget *>("gb101_tableWidget");
}

QStringList shownRows(CalendarSelector &dialog)
{
    return TableCells::shownRows(tableOf(dialog));
}

void press(CalendarSelector &dialog, const char *button)
{
    // The press alone sets the button's action off, with no release sent.
    QTest::mousePress(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
}

// Answers the name prompt; `seen` gets its title, label and initial text.
ModalAction typeName(const QString &name, bool confirm, QString *seen = nullptr)
{
    // `seen` is kept as a pointer, so its string must outlive the answer. A window that isn't an
    // input dialog is left as it is.
    return [=](QWidget *modal) {
        auto *prompt = qobject_cast<QInputDialog *>(modal);
        if (!prompt)
            return;
        if (seen)
            *seen = prompt->windowTitle() + "|" + prompt->labelText() + "|" + prompt->textValue();
        prompt->setTextValue(name);
        confirm ? prompt->accept() : prompt->reject();
    };
}

// Answers a file dialog with a path (an empty path cancels); `seen` gets its caption, its
// folder, its proposed file and its filter.
ModalAction chooseFile(const QString &path, QString *seen = nullptr)
{
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        // absolutePath() ends without a slash here; one is added so that the text compares with
        // QORV_SHAREDIR() as is.
        if (seen)
            *seen = dialog->windowTitle() + "|" + dialog->directory().absolutePath() + "/|"
                    + QFileInfo(dialog->selectedFiles().value(0)).fileName() + "|" + dialog->nameFilters().join(';');
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        chooseInFileDialog(dialog, path);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own.
        static_cast<QDialog *>(dialog)->accept();
    };
}

QString writeFile(const QString &name, const QByteArray &content)
{
    // An earlier file of that name is overwritten. The content is written out when the path
    // reaches the caller, since the QFile closes on leaving the function.
    const QString path = QDir::tempPath() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
    return path;
}

// Two calendars: "Ecole" (id 1) with two days, two slots and a sign linked to it, and
// "Mairie" (id 2) with a day and a link of its own.
struct Fixture
{
    AppDatabase db;

    Fixture()
    {
        // In a fresh database the first inserts get the ids 1 and 2; the statement below and the
        // tests count on it.
        const int morning = db.addSlot("Matin");
        const int evening = db.addSlot("Soir");
        db.dao()->calDao.insert(CalRec(-1, "Ecole"));
        db.dao()->calDao.insert(CalRec(-1, "Mairie"));
        // %2 stands twice and both are filled: Ecole has Matin on the 20th and Soir on the 21st,
        // Mairie has Soir on the 20th.
        db.exec(QString("INSERT INTO days(day_date, slots_slt_id, calendar_cal_id) VALUES "
                        "('2026-05-20', %1, 1), ('2026-05-21', %2, 1), ('2026-05-20', %2, 2)")
                    .arg(morning)
                    .arg(evening));
        db.dao()->calProdDao.associate(1, "05FA5B3299C6");
        db.dao()->calProdDao.associate(2, "05FA5B3299C7");
    }
    // One list in a fixed order: calendars at 0 and 1, slots at 2 and 3, days from 4 to 6, links
    // at 7 and 8. The tests compare it whole, and import() cuts it after the calendars.
    QStringList snapshot()
    {
        return db.rows("calendar", "cal_id, cal_name") + db.slotRows()
               + db.rows("days", "day_date, slots_slt_id, calendar_cal_id")
               + db.rows("cal_prod", "prod_identification, calendar_cal_id");
    }
};
} // namespace

class TestCalendarSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(setApplicationRoots());
        checkDirectories();
        // Once, before the first dialog: the Quick backend and style can't be changed after a view
        // exists.
        QuickForm::prepare();
    }
    void init() { VyrClock::setFixedNow(kNow); }
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void firstFillSortsNumbersByValue();
    void emptyListActsOnNothing();
    void newCalendar_data();
    void newCalendar();
    void rename_data();
    void rename();
    void removeAsksFirst_data();
    void removeAsksFirst();
    void exportThenImportMakesNewIds();
    void import_data();
    void import();
    void opensOtherDialogs_data();
    void opensOtherDialogs();
};

void TestCalendarSelector::firstFillSortsNumbersByValue()
{
    AppDatabase db;
    // The database picks an id on insert, so each row is moved to the wanted number afterwards.
    for (const int id : {100, 9, 99}) {
        const int stored = db.dao()->calDao.insert(CalRec(-1, QString("Calendrier %1").arg(id)));
        QVERIFY(db.exec(QString("UPDATE calendar SET cal_id=%1 WHERE cal_id=%2").arg(id).arg(stored)));
    }
    CalendarSelector dialog(db.dao());
    QCOMPARE(dialog.windowTitle(), QString("Calendriers"));
    QCOMPARE(dialog.size(), QSize(640, 480));
    QVERIFY(!dialog.findChild<QLabel *>("gb101_label_1")->pixmap(Qt::ReturnByValue).isNull());
    QTableWidget *table = tableOf(dialog);
    // Largest number first. The shown text is padded to two digits only, and compared as text 99
    // would come before 100.
    QCOMPARE(shownRows(dialog), (QStringList{"100|Calendrier 100", "99|Calendrier 99", "09|Calendrier 9"}));
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    QVERIFY(!(table->item(0, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->isColumnHidden(2) && table->isColumnHidden(3));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Numéro"));
    table->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(shownRows(dialog), (QStringList{"09|Calendrier 9", "99|Calendrier 99", "100|Calendrier 100"}));
}

void TestCalendarSelector::emptyListActsOnNothing()
{
    AppDatabase db;
    // Not shown: the window-modal list would count as the modal window itself.
    CalendarSelector dialog(db.dao());
    // The delete, rename and export buttons need a current row; in an empty list no window may
    // come up.
    ModalAnswer unexpected(QMessageBox::Cancel, 300);
    for (const char *button : {"gb101_pushButton_1", "gb101_pushButton_2", "gb101_pushButton_9"})
        press(dialog, button);
    QTest::qWait(400);
    QVERIFY(!unexpected.answered());
    QCOMPARE(tableOf(dialog)->rowCount(), 0);
}

void TestCalendarSelector::newCalendar_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("rows");
    // The validity runs 366 days from the fixed now: 2026-05-20 to 2027-05-21.
    QTest::newRow("named") << "Ecole" << true << false
                           << QStringList{"1|Ecole|2026-05-20T10:00:00|2027-05-21T10:00:00"};
    QTest::newRow("empty name") << "" << true << false << QStringList{};
    QTest::newRow("cancelled") << "Ecole" << false << false << QStringList{};
    QTest::newRow("refused") << "Ecole" << true << true << QStringList{};
}

void TestCalendarSelector::newCalendar()
{
    QFETCH(QString, name);
    QFETCH(bool, confirm);
    QFETCH(bool, refused);
    QFETCH(QStringList, rows);
    AppDatabase db;
    // Makes SQLite abort each insert into the table, so the dialog meets a failing database.
    if (refused)
        QVERIFY(db.exec("CREATE TRIGGER refuse BEFORE INSERT ON calendar BEGIN SELECT RAISE(ABORT, 'x'); END"));
    CalendarSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString prompt;
    // The error box comes after the name prompt, so its answer is queued second and only where the
    // insert fails.
    QList<ModalAction> actions{typeName(name, confirm, &prompt)};
    if (refused)
        actions << pressButton(QMessageBox::Ok);
    ModalSequence answers(actions);
    press(dialog, "gb101_pushButton_0");
    // Each queued answer must have been used; an empty or cancelled name ends without any box.
    QCOMPARE(answers.answered, actions.size());
    QCOMPARE(answers.texts, refused ? QStringList{"Le calendrier 'Ecole' n'a pas pu être créé."} : QStringList{});
    QCOMPARE(prompt, QString("Nouveau calendrier|Nom|"));
    QCOMPARE(db.rows("calendar", "cal_id, cal_name, cal_validity_start, cal_validity_end"), rows);
    QCOMPARE(tableOf(dialog)->rowCount(), rows.size());
}

void TestCalendarSelector::rename_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("shown");
    QTest::newRow("stored") << false << "Collège";
    QTest::newRow("refused") << true << "Mairie";
}

// The row shows the name the database holds; a refused update is told in a box.
void TestCalendarSelector::rename()
{
    QFETCH(bool, refused);
    QFETCH(QString, shown);
    Fixture fixture;
    if (refused)
        QVERIFY(fixture.db.exec("CREATE TRIGGER refuse BEFORE UPDATE ON calendar BEGIN SELECT RAISE(ABORT, 'x'); END"));
    CalendarSelector dialog(fixture.db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString prompt;
    QList<ModalAction> actions{typeName("Collège", true, &prompt)};
    if (refused)
        actions << pressButton(QMessageBox::Ok);
    ModalSequence answers(actions);
    // Nothing was selected: the first row is current, and the largest number, Mairie, is on it.
    press(dialog, "gb101_pushButton_2");
    QCOMPARE(answers.answered, actions.size());
    QCOMPARE(prompt, QString("Calendrier|Nom|Mairie"));
    if (refused)
        QCOMPARE(answers.texts, QStringList{"Le calendrier 'Mairie' n'a pas pu être renommé."});
    QCOMPARE(shownRows(dialog), (QStringList{"02|" + shown, "01|Ecole"}));
    QCOMPARE(fixture.db.rows("calendar", "cal_name"), (QStringList{"Ecole", shown}));
}

void TestCalendarSelector::removeAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("rows");
    const QStringList slotRows{"1|Matin|#336699|480|720|0|0|0|0|0|0", "2|Soir|#336699|480|720|0|0|0|0|0|0"};
    // Calendar 1 takes its two days and its link with it. Both slots stay, even Matin, which no
    // day uses any more.
    QTest::newRow("yes") << int(QMessageBox::Yes) << QString()
                         << QStringList{"2|Ecole"} + slotRows + QStringList{"2026-05-20|2|2", "05FA5B3299C7|2"};
    // No rows given means unchanged: the snapshot is then compared with the one from before.
    QTest::newRow("no") << int(QMessageBox::No) << QString() << QStringList{};
    // The links and days go; the calendar row stays, and the box says so.
    QTest::newRow("calendar row refused")
        << int(QMessageBox::Yes) << "BEFORE DELETE ON calendar"
        << QStringList{"1|Lycée", "2|Ecole"} + slotRows + QStringList{"2026-05-20|2|2", "05FA5B3299C7|2"};
}

void TestCalendarSelector::removeAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(QString, trigger);
    QFETCH(QStringList, rows);
    Fixture fixture;
    if (!trigger.isEmpty())
        QVERIFY(fixture.db.exec("CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'x'); END"));
    fixture.db.exec("UPDATE calendar SET cal_name='Ecole' WHERE cal_id=2");
    fixture.db.exec("UPDATE calendar SET cal_name='Lycée' WHERE cal_id=1");
    const QStringList before = fixture.snapshot();
    CalendarSelector dialog(fixture.db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    tableOf(dialog)->selectRow(1); // 01, Lycée
    QList<ModalAction> actions{pressButton(QMessageBox::StandardButton(answer))};
    // With the trigger a second box follows the question, to report the incomplete deletion.
    if (!trigger.isEmpty())
        actions << pressButton(QMessageBox::Ok);
    ModalSequence answers(actions);
    press(dialog, "gb101_pushButton_1");
    QCOMPARE(answers.answered, actions.size());
    QCOMPARE(answers.titles.first(), QString("Calendrier"));
    QCOMPARE(answers.texts.first(), QString("Vous allez effacer le calendrier Lycée.\nVoulez-vous continuer ?"));
    if (!trigger.isEmpty())
        QCOMPARE(answers.texts.last(), QString("Le calendrier 'Lycée' n'a pas pu être entièrement supprimé."));
    QCOMPARE(fixture.snapshot(), rows.isEmpty() ? before : rows);
    // The row leaves the table only if the calendar row is gone; after a refused delete it is
    // still listed, though its days and link are no longer there.
    const bool removed = answer == QMessageBox::Yes && trigger.isEmpty();
    QCOMPARE(shownRows(dialog), removed ? QStringList{"02|Ecole"} : (QStringList{"02|Ecole", "01|Lycée"}));
}

void TestCalendarSelector::exportThenImportMakesNewIds()
{
    Fixture fixture;
    CalendarSelector dialog(fixture.db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    tableOf(dialog)->selectRow(1); // 01, Ecole
    const QString path = QDir::tempPath() + "/ecole.vyrcl";

    QString proposed;
    // First a cancelled export, which must write no file; it also shows the proposal: the name
    // carries the fixed now, 2026-05-20 10:00:00, as 20260520_100000.
    ModalSequence cancelled({chooseFile(QString(), &proposed)});
    press(dialog, "gb101_pushButton_9");
    QCOMPARE(cancelled.answered, 1);
    QCOMPARE(proposed, "Exporter un calendrier|" + QORV_SHAREDIR() + "|cal-20260520_100000.vyrcl|Calendar file(*.vyrcl)");
    QVERIFY(!QFile::exists(path));
    QCOMPARE(tableOf(dialog)->currentRow(), 1); // not refilled

    ModalSequence exported({chooseFile(path), pressButton(QMessageBox::Ok)});
    press(dialog, "gb101_pushButton_9");
    QCOMPARE(exported.texts, QStringList{"Exportation effectuée"});
    QVERIFY(QFile::exists(path));

    QString opened;
    MessageCapture capture;
    ModalSequence imported({chooseFile(path, &opened), pressButton(QMessageBox::Ok)});
    press(dialog, "gb101_pushButton_10");
    QCOMPARE(imported.texts, QStringList{"Importation effectuée"});
    QCOMPARE(opened.section('|', 0, 1), "Importer un calendrier|" + QORV_SHAREDIR());
    QVERIFY(capture.contains("info\tcalendar import \"" + path + "\" [Ok]"));
    QCOMPARE(shownRows(dialog), (QStringList{"03|Ecole", "02|Mairie", "01|Ecole"}));
    // The import adds calendar 3 although the name Ecole exists, and copies the slots as well,
    // under new ids: 1 becomes 3 and 2 becomes 4.
    QCOMPARE(fixture.db.rows("slots", "slt_id, slt_name"), (QStringList{"1|Matin", "2|Soir", "3|Matin", "4|Soir"}));
    // mid(3) skips the fixture's three days. The imported ones point to the new slots and
    // calendar: the 20th goes from slot 1 to 3, the 21st from 2 to 4.
    QCOMPARE(fixture.db.rows("days", "day_date, slots_slt_id, calendar_cal_id").mid(3),
             (QStringList{"2026-05-20|3|3", "2026-05-21|4|3"}));
}

void TestCalendarSelector::import_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("line");
    const QByteArray day = R"({"name":"Neuf","days":[{"date":"2026-05-20","slt_id":1}])";
    QTest::newRow("not json") << QByteArray("{ \"name\": ") << "L'importation a échoué"
                              << "critical\tCalendar import format corrupted. [Abort]";
    // The slot ends at 09:00, before its start at 10:00. The calendar and its day are well formed,
    // yet none of the file may be stored.
    QTest::newRow("malformed slot")
        << QByteArray(R"({"name":"x","days":[{"date":"2026-05-20","slt_id":1}],)"
                      R"("slots":[{"slt_id":1,"name":"s","timeSlots":[{"start":"10:00","end":"09:00"}]}]})")
        << "L'importation a échoué" << "critical\tCalendar import format corrupted. [Abort]";
    // The day names slot 1, and the database does have a slot 1, but a file's ids count only
    // through its own slot list.
    QTest::newRow("days without slots") << day + "}" << "L'importation a échoué"
                                        << "critical\tCannot import calendar with empty slot translation table. [Abort]";
    // Without days there is no slot to translate, so the missing slot list is no error here.
    QTest::newRow("no days") << QByteArray(R"({"name":"Vide","days":[]})") << "Importation effectuée"
                             << "info\tEmpty calendar imported (no days assigned) [Ok]";
}

// A file that does not import leaves the database as it was and says so.
void TestCalendarSelector::import()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, box);
    QFETCH(QString, line);
    Fixture fixture;
    const QStringList before = fixture.snapshot();
    CalendarSelector dialog(fixture.db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MessageCapture capture;
    ModalSequence answers({chooseFile(writeFile("import.vyrcl", content)), pressButton(QMessageBox::Ok)});
    press(dialog, "gb101_pushButton_10");
    QCOMPARE(answers.texts, QStringList{box});
    QVERIFY2(capture.contains(line), qPrintable(capture.lines().join('\n')));
    // The box's text tells the two outcomes apart. A success adds one calendar row: it goes in
    // after the first two entries, and slots, days and links follow unchanged.
    if (box == "Importation effectuée") {
        QCOMPARE(fixture.snapshot(), before.mid(0, 2) + QStringList{"3|Vide"} + before.mid(2));
        QCOMPARE(shownRows(dialog).first(), QString("03|Vide"));
    } else {
        QCOMPARE(fixture.snapshot(), before);
        QCOMPARE(shownRows(dialog), (QStringList{"02|Mairie", "01|Ecole"}));
    }
}

void TestCalendarSelector::opensOtherDialogs_data()
{
    QTest::addColumn<QString>("button"); // empty: a double click on the first row
    QTest::addColumn<QString>("opened");
    // Row 0 is Mairie, as the largest number comes first; the window titles itself with the
    // calendar's name.
    QTest::newRow("yearly calendar") << QString() << "ExtendedScheduler|Mairie";
    QTest::newRow("slot list") << "gb101_pushButton_6" << "SlotSelector|Créneaux";
}

void TestCalendarSelector::opensOtherDialogs()
{
    QFETCH(QString, button);
    QFETCH(QString, opened);
    Fixture fixture;
    CalendarSelector dialog(fixture.db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString seen;
    // Notes the class and title of the window, then closes it by reject(), without which the press
    // or double click wouldn't return.
    ModalAnswer answer([&seen](QWidget *modal) {
        seen = QString(modal->metaObject()->className()) + "|" + modal->windowTitle();
        static_cast<QDialog *>(modal)->reject();
    });
    if (button.isEmpty())
        TableCells::doubleClick(tableOf(dialog), 0, 1);
    else
        press(dialog, qPrintable(button));
    QVERIFY(answer.answered());
    QCOMPARE(seen, opened);
    QuickForm::saveScreenshot(&dialog, "calendar-list");
}

VYR_TEST_MAIN(TestCalendarSelector)
#include "tst_calendarselector.moc"
