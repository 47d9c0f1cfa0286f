/*
 * Tests the yearly calendar dialog through its QML view, its models and the rows of the days
 * table. A test typically builds a Fixture, opens the dialog on the fixture's calendar, changes
 * slots by mouse or directly on the CalendarModel, then compares markers or stored rows. The
 * fixture is declared before the dialog so that the database outlives the dialog working on its
 * DAO. Edits stay in the model until Ok is clicked, which is why row listings are the proof of
 * what was written.
 */
#include "appdatabase.h"
#include "apppaths.h"
#include "calendarmodel.h"
#include "clock.h"
#include "extendedscheduler.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "quickform.h"
#include "slotmodel.h"
#include "testmain.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>

namespace {
// The stored days, the edited dates and the expected markers are chosen around this day, so moving
// it means moving them too.
const QDateTime kNow(QDate(2026, 5, 20), QTime(10, 0));

// Looks the view up by object name; findChild gives null when the name differs, and callers
// dereference the result unchecked.
QQuickWidget *viewOf(ExtendedScheduler &dialog)
{
    return dialog.findChild<QQuickWidget *>("gb101_quickWidget");
}

// Reads a model the dialog published to QML as a context property. The result is null when the
// name is unknown or the object is not a Model. It works without showing the dialog.
template <typename Model>
Model *modelOf(ExtendedScheduler &dialog, const char *name)
{
    return qobject_cast<Model *>(viewOf(dialog)->rootContext()->contextProperty(name).value<QObject *>());
}

// A calendar (id 1) with three slots and stored days around the loading window, which runs
// from 2026-05-19 to 2027-12-31; calendar 2 holds a day of its own.
struct Fixture
{
    AppDatabase db;
    // Members initialise in declaration order, so the database exists before the inserts and the
    // slots get ids 1, 2 and 3. Expected rows such as "2026-06-01|3|1" spell these ids out, so
    // reordering the members breaks them.
    int morning = db.addSlot("Matin");
    int noon = db.addSlot("Midi");
    int evening = db.addSlot("Soir");
    int calendarId = db.dao()->calDao.insert(CalRec(-1, "Ecole"));

    Fixture()
    {
        // Midi needs a colour other than the #000000 of a date without slot, or the marker checks
        // could not tell the two apart.
        db.exec("UPDATE slots SET slt_color='#ff0000' WHERE slt_name='Midi'");
        db.exec("UPDATE slots SET slt_color='#2e8b57' WHERE slt_name='Soir'");
        addDay("2026-04-01", morning, calendarId); // before the window: deleted on Ok
        addDay("2026-05-20", morning, calendarId);
        addDay("2026-05-21", noon, calendarId);
        addDay("2027-08-01", evening, calendarId); // loaded, after the model's 366 days
        addDay("2028-01-05", noon, calendarId);    // after the window: deleted on Ok
        // Lies inside the window but belongs to calendar 2: it must neither appear in the dialog
        // nor disappear on Ok.
        addDay("2026-05-22", noon, 2);
    }
    void addDay(const char *date, int slot, int calendar)
    {
        db.exec(QString("INSERT INTO days(day_date, slots_slt_id, calendar_cal_id) VALUES ('%1', %2, %3)")
                    .arg(date)
                    .arg(slot)
                    .arg(calendar));
    }
    // One string per row with the columns joined by '|', for example "2026-05-20|1|1" for date,
    // slot and calendar.
    QStringList days() { return db.rows("days", "day_date, slots_slt_id, calendar_cal_id"); }
};

bool showAndLoad(ExtendedScheduler &dialog)
{
    dialog.show();
    // Exposure comes first because the mouse helpers need a laid-out view; the status check makes
    // a QML load error fail here instead of at a later item lookup.
    return QTest::qWaitForWindowExposed(&dialog) && viewOf(dialog)->status() == QQuickWidget::Ready;
}

// A user's double click on the cell of a date of the shown month.
bool doubleClickDate(QQuickWidget *view, const QDate &date)
{
    // Cells are named after their date, for example "day_20260527"; false is returned when no such
    // cell is found.
    QQuickItem *cell = QuickForm::item(view, "day_" + date.toString("yyyyMMdd"));
    if (!cell)
        return false;
    const QPoint centre = cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre);
    // A widget double click is the second press alone: the view waits for its release.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, centre);
    return true;
}

// Row 0 is the inactive entry, so Matin, Midi and Soir are rows 1 to 3. Reading currentIndex back
// confirms that the click really selected the row.
bool chooseSlot(QQuickWidget *view, int row)
{
    return QuickForm::click(view, QuickForm::item(view, QString("slotEntry_%1").arg(row)))
           && QuickForm::item(view, "slotList")->property("currentIndex").toInt() == row;
}

// Returns the marker's colour as "#rrggbb", "hidden" when the marker exists but is not visible, or
// "none" when the cell or its marker is missing. Only direct children of the cell are searched.
QString markerColour(QQuickWidget *view, const QDate &date)
{
    QQuickItem *cell = QuickForm::item(view, "day_" + date.toString("yyyyMMdd"));
    const QList<QQuickItem *> layers = cell ? cell->childItems() : QList<QQuickItem *>();
    for (QQuickItem *layer : layers)
        if (layer->objectName() == "marker")
            return layer->isVisible() ? layer->property("color").value<QColor>().name() : QString("hidden");
    return QString("none");
}
} // namespace

class TestExtendedScheduler : public QObject
{
    Q_OBJECT

private slots:
    // A failed check here makes QtTest skip the test functions, since the dialog's resources would
    // not be usable.
    void initTestCase()
    {
        QVERIFY(setApplicationRoots());
        checkDirectories();
        QuickForm::prepare();
    }
    // QtTest calls this before each test function, so the clock is already fixed when a dialog is
    // constructed.
    void init() { VyrClock::setFixedNow(kNow); }
    void cleanup() { VyrClock::setFixedNow(QDateTime()); }
    void loadsWithoutWarning();
    void slotListStartsWithInactive();
    void doubleClickAssignsCurrentSlot();
    void okReplacesStoredDays();
    void refusedWriteKeepsDaysAndDialog();
    void cancelWritesNothing();
};

void TestExtendedScheduler::loadsWithoutWarning()
{
    Fixture fixture;
    // Must be created before the dialog so that warnings raised while the QML loads are captured
    // as well.
    MessageCapture capture;
    ExtendedScheduler dialog(fixture.db.dao(), fixture.calendarId);
    QVERIFY(showAndLoad(dialog));
    QCOMPARE(dialog.objectName(), QString("extendedScheduler"));
    QCOMPARE(dialog.windowTitle(), QString("Calendrier annuel"));
    QCOMPARE(dialog.size(), QSize(979, 480));
    QCOMPARE(viewOf(dialog)->source(), QUrl("qrc:/qml/dialogs/calendar.qml"));
    QQuickItem *calendar = QuickForm::item(viewOf(dialog), "calendar");
    QVERIFY(calendar);
    QCOMPARE(calendar->property("selectedDate").toDate(), kNow.date());
    // Right to left: the slot list, then the details, then the calendar.
    QQuickItem *slotPanel = QuickForm::item(viewOf(dialog), "slotPanel");
    QQuickItem *detailPanel = QuickForm::item(viewOf(dialog), "detailPanel");
    QVERIFY(slotPanel->x() < detailPanel->x() && detailPanel->x() < calendar->x());
    // 2026-05-21 is stored with Midi, hence red.
    QCOMPARE(markerColour(viewOf(dialog), kNow.date().addDays(1)), QString("#ff0000"));
    // 2026-05-22 has a stored day only in calendar 2, so black also shows that other calendars are
    // not mixed in.
    QCOMPARE(markerColour(viewOf(dialog), kNow.date().addDays(2)), QString("#000000")); // in the model, no slot
    QCOMPARE(markerColour(viewOf(dialog), kNow.date().addDays(-2)), QString("hidden")); // not in the model
    QTRY_VERIFY(QuickForm::item(viewOf(dialog), "detailName"));
    QCOMPARE(QuickForm::item(viewOf(dialog), "detailName")->property("text").toString(), QString("Matin"));
    QVERIFY2(QuickForm::warnings(capture).isEmpty(), qPrintable(QuickForm::warnings(capture).join('\n')));
}

void TestExtendedScheduler::slotListStartsWithInactive()
{
    {
        AppDatabase empty;
        // No calendar 4 was stored, and the database has no slots: the inactive entry must be
        // offered all the same.
        ExtendedScheduler bare(empty.dao(), 4);
        SlotModel *onlyInactive = modelOf<SlotModel>(bare, "_slotModel");
        QVERIFY(onlyInactive);
        QCOMPARE(onlyInactive->rowCount(), 1);
        QCOMPARE(onlyInactive->slotIdentification(0), 0);
        QCOMPARE(onlyInactive->slotName(0), QString("Slot inactif"));
        QCOMPARE(onlyInactive->slotColor(0), QString("#000000"));
    }

    Fixture fixture;
    ExtendedScheduler dialog(fixture.db.dao(), fixture.calendarId);
    SlotModel *offered = modelOf<SlotModel>(dialog, "_slotModel");
    QCOMPARE(offered->rowCount(), 4);
    // slotName takes a slot id, not a row, so the row is first turned into an id.
    QCOMPARE(offered->slotName(offered->slotIdentification(1)), QString("Matin"));
    QCOMPARE(offered->slotName(offered->slotIdentification(3)), QString("Soir"));
}

void TestExtendedScheduler::doubleClickAssignsCurrentSlot()
{
    Fixture fixture;
    ExtendedScheduler dialog(fixture.db.dao(), fixture.calendarId);
    QVERIFY(showAndLoad(dialog));
    QQuickWidget *view = viewOf(dialog);
    CalendarModel *days = modelOf<CalendarModel>(dialog, "_calendarModel");
    const QDate date(2026, 5, 27);
    QCOMPARE(days->slotForDate(date), 0);

    QVERIFY(chooseSlot(view, 2)); // Midi
    QVERIFY(doubleClickDate(view, date));
    // The click is handled through the view, so the result is polled instead of read once.
    QTRY_COMPARE(days->slotForDate(date), fixture.noon);
    QTRY_COMPARE(markerColour(view, date), QString("#ff0000"));
    QCOMPARE(QuickForm::item(view, "detailName")->property("text").toString(), QString("Midi"));
    // visibleMonth counts from 0, which makes May 4.
    QCOMPARE(QuickForm::item(view, "calendar")->property("visibleMonth").toInt(), 4); // back on May

    QVERIFY(chooseSlot(view, 0)); // "Slot inactif" clears the date
    // This date starts with Matin, so reaching 0 proves that a stored slot was cleared.
    QVERIFY(doubleClickDate(view, kNow.date()));
    QTRY_COMPARE(days->slotForDate(kNow.date()), 0);
    QVERIFY(chooseSlot(view, 3));
    QVERIFY(doubleClickDate(view, date.addDays(1)));
    QTRY_COMPARE(days->slotForDate(date.addDays(1)), fixture.evening);
    QVERIFY(chooseSlot(view, 1));
    QVERIFY(doubleClickDate(view, date.addDays(2)));
    QTRY_COMPARE(days->slotForDate(date.addDays(2)), fixture.morning);
    QuickForm::saveScreenshot(&dialog, "yearly-calendar");
    // Nothing is written before Ok.
    QCOMPARE(fixture.days().size(), 6);
}

// Ok removes every stored day of the calendar and stores one row per date with a slot.
void TestExtendedScheduler::okReplacesStoredDays()
{
    Fixture fixture;
    ExtendedScheduler dialog(fixture.db.dao(), fixture.calendarId);
    QVERIFY(showAndLoad(dialog));
    CalendarModel *days = modelOf<CalendarModel>(dialog, "_calendarModel");
    // Edits the model directly, since this test is about saving, not clicking; slot id 0 in the
    // next call clears a date.
    QVERIFY(days->slotIdDate(QDate(2026, 6, 1), fixture.evening));
    QVERIFY(days->slotIdDate(QDate(2026, 5, 21), 0));
    QVERIFY(QuickForm::click(viewOf(dialog), QuickForm::button(viewOf(dialog), "Ok")));
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Of the six stored rows, 2026-04-01 and 2028-01-05 fall outside the window and 2026-05-21 was
    // cleared. Calendar 2 keeps its row, two days are stored again and 2026-06-01 is new. The
    // comparison includes row order, which is not date order.
    QCOMPARE(fixture.days(), (QStringList{"2026-05-22|2|2", "2026-05-20|1|1", "2027-08-01|3|1", "2026-06-01|3|1"}));
}

void TestExtendedScheduler::refusedWriteKeepsDaysAndDialog()
{
    Fixture fixture;
    // Refuses just one date, so the failure can strike after the old days were deleted and others
    // inserted. SQLite's ABORT undoes only the failing statement; unchanged rows therefore require
    // the whole replacement to be rolled back.
    QVERIFY(fixture.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON days WHEN NEW.day_date='2026-06-01' "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QStringList before = fixture.days();
    ExtendedScheduler dialog(fixture.db.dao(), fixture.calendarId);
    QVERIFY(showAndLoad(dialog));
    CalendarModel *days = modelOf<CalendarModel>(dialog, "_calendarModel");
    QVERIFY(days->slotIdDate(QDate(2026, 6, 1), fixture.evening));
    // Has to exist before the click, because the message box is modal and must be answered while
    // it is open.
    ModalAnswer box(QMessageBox::Ok);
    QVERIFY(QuickForm::click(viewOf(dialog), QuickForm::button(viewOf(dialog), "Ok")));
    QTRY_VERIFY(box.answered());
    QCOMPARE(box.text(), QString("Le calendrier n'a pas pu être enregistré ; les jours enregistrés sont inchangés."));
    QCOMPARE(fixture.days(), before);
    QVERIFY(dialog.isVisible());
    // 0 is both the initial result and QDialog::Rejected, so the visibility check above is what
    // shows the dialog was not closed.
    QCOMPARE(dialog.result(), 0);

    // Once the cause is gone the user can confirm again.
    QVERIFY(fixture.db.exec("DROP TRIGGER refuse"));
    // The model still holds the edit after the refusal, so no date is assigned again before this
    // second Ok.
    QVERIFY(QuickForm::click(viewOf(dialog), QuickForm::button(viewOf(dialog), "Ok")));
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(fixture.days().contains("2026-06-01|3|1"));
}

void TestExtendedScheduler::cancelWritesNothing()
{
    Fixture fixture;
    const QStringList before = fixture.days();
    ExtendedScheduler dialog(fixture.db.dao(), fixture.calendarId);
    QVERIFY(showAndLoad(dialog));
    CalendarModel *days = modelOf<CalendarModel>(dialog, "_calendarModel");
    // One added and one cleared date: a leaked insert or a leaked delete would each change the
    // listing.
    QVERIFY(days->slotIdDate(QDate(2026, 6, 1), fixture.evening));
    QVERIFY(days->slotIdDate(QDate(2026, 5, 20), 0));
    QVERIFY(QuickForm::click(viewOf(dialog), QuickForm::button(viewOf(dialog), "Annuler")));
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(fixture.days(), before);
}

// The Q_OBJECT class is defined in a .cpp, so its moc output must be included after it.
VYR_TEST_MAIN(TestExtendedScheduler)
#include "tst_extendedscheduler.moc"
