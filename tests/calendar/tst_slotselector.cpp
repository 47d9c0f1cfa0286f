/*
 * Drives the slot list dialog on a test database and compares what its table shows with what the
 * database holds. Pressing a button or double-clicking a row can open a modal window that blocks
 * the test until it is closed, so the answer is always armed before the click: a single one, or a
 * sequence where several windows follow each other. Editors are answered by filling their QML
 * form, message boxes by pressing a standard button.
 */
#include "appdatabase.h"
#include "modalanswer.h"
#include "quickform.h"
#include "sloteditor.h"
#include "slotselector.h"
#include "testmain.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTableWidget>

#include <memory>

namespace {
QTableWidget *tableOf(SlotSelector &dialog)
{
    return dialog.findChild<QTableWidget *>("gb102_tableWidget");
}

// Joins id and name of each row from top to bottom, so comparing the list checks the sort order
// too.
QStringList shownRows(SlotSelector &dialog)
{
    QTableWidget *table = tableOf(dialog);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row)
        rows << table->item(row, 0)->text() + "|" + table->item(row, 1)->text();
    return rows;
}

// A press without a release is enough to start the dialog's action. The call returns once the
// modal windows it opened are closed, so the tests can check the outcome on the next line.
void press(SlotSelector &dialog, const char *button)
{
    QTest::mousePress(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
}

// A user's double click on a cell: the view opens a cell only on the second click of a
// pair whose first press landed on that same cell.
void doubleClick(QTableWidget *table, int row, int column)
{
    // visualItemRect() is relative to the viewport, which is why the clicks go there and not to
    // the table.
    const QPoint centre = table->visualItemRect(table->item(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

using Action = std::function<void(QWidget *)>;

// Fills the slot editor that opens: a name and a start time typed into its form, then Save
// or Cancel.
Action fillEditor(const QString &name, bool save = true)
{
    // Name and choice are captured by value, as the action runs after this function has returned.
    return [name, save](QWidget *modal) {
        auto *view = modal->findChild<QQuickWidget *>("gb103_quickWidget");
        // Any other modal window is left alone, and so is an editor whose form does not open.
        if (!qobject_cast<SlotEditor *>(modal) || !view || !QuickForm::waitOpened(view, "slotForm"))
            return;
        QuickForm::item(view, "nameField")->setProperty("text", name);
        // 0730 is stored as 450 minutes.
        QuickForm::type(view, "start1Field", 0, "0730");
        QuickForm::click(view, QuickForm::button(view, save ? "Save" : "Cancel"));
    };
}

Action pressButton(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) { ModalAnswer::press(modal, button); };
}

// Answers the coming modal windows one after the other, keeping the texts of the boxes.
class AnswerSequence : public QObject
{
public:
    // The first answer is armed on construction, so the sequence has to exist before the button is
    // pressed.
    explicit AnswerSequence(QList<Action> actions) : m_actions(std::move(actions)) { next(); }
    QStringList texts;
    int answered = 0;

private:
    void next()
    {
        if (m_actions.isEmpty())
            return;
        const Action action = m_actions.takeFirst();
        // The assignment deletes the previous ModalAnswer. next() must therefore be reached
        // through the timer and not from inside that object's own callback.
        m_current = std::make_unique<ModalAnswer>([this, action](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                texts << box->text();
            // Counts editors as well as boxes, whereas texts grows for message boxes alone.
            ++answered;
            action(modal);
            // Armed only now: an editor's action runs the event loop, and an answer armed
            // earlier would take the still open editor for the next box.
            QTimer::singleShot(0, this, [this] { next(); });
        });
    }
    QList<Action> m_actions;
    std::unique_ptr<ModalAnswer> m_current;
};
} // namespace

class TestSlotSelector : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuickForm::prepare(); }
    void firstFillDescendingWithRowZeroSelected();
    void idsSortAsNumbers();
    void emptyDatabase();
    void createWritesAtOnce();
    void createCancelledWritesNothing();
    void editWritesAtOnce();
    void deleteAsksPerRow();
    void slotInUseIsKept();
    void failedWriteIsShown_data();
    void failedWriteIsShown();
};

void TestSlotSelector::firstFillDescendingWithRowZeroSelected()
{
    AppDatabase db;
    // Twelve slots bring in ids of two digits; smaller ones are shown with a leading zero.
    for (int n = 1; n <= 12; ++n)
        db.addSlot(QString("Créneau %1").arg(n));
    SlotSelector dialog(db.dao());
    QCOMPARE(dialog.windowTitle(), QString("Créneaux"));
    QCOMPARE(dialog.size(), QSize(640, 496));
    QCOMPARE(shownRows(dialog).first(), QString("12|Créneau 12"));
    QCOMPARE(shownRows(dialog).last(), QString("01|Créneau 1"));
    QTableWidget *table = tableOf(dialog);
    QCOMPARE(table->currentRow(), 0);
    // Two items are one whole row: its id and its name.
    QCOMPARE(table->selectedItems().size(), 2);
    QCOMPARE(table->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    QVERIFY(!(table->item(0, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(!dialog.findChild<QLabel *>("gb102_label_1")->pixmap(Qt::ReturnByValue).isNull());
}

void TestSlotSelector::idsSortAsNumbers()
{
    AppDatabase db;
    db.addSlot("Cent", 100);
    db.addSlot("Neuf", 9);
    db.addSlot("Quatre-vingt-dix-neuf", 99);
    SlotSelector dialog(db.dao());
    // Sorted as text, descending, 99 would come before 100.
    QCOMPARE(shownRows(dialog), (QStringList{"100|Cent", "99|Quatre-vingt-dix-neuf", "09|Neuf"}));
    tableOf(dialog)->sortItems(0, Qt::AscendingOrder);
    QCOMPARE(shownRows(dialog), (QStringList{"09|Neuf", "99|Quatre-vingt-dix-neuf", "100|Cent"}));
    tableOf(dialog)->sortItems(1, Qt::AscendingOrder);
    // The name column sorts alphabetically.
    QCOMPARE(shownRows(dialog), (QStringList{"100|Cent", "09|Neuf", "99|Quatre-vingt-dix-neuf"}));
}

void TestSlotSelector::emptyDatabase()
{
    AppDatabase db;
    SlotSelector dialog(db.dao());
    QCOMPARE(tableOf(dialog)->rowCount(), 0);
    QVERIFY(tableOf(dialog)->selectedItems().isEmpty());
    // With no row selected the delete button must open no box; none is armed here, so one would
    // block the test.
    press(dialog, "gb102_pushButton_1");
    QCOMPARE(tableOf(dialog)->rowCount(), 0);
}

void TestSlotSelector::createWritesAtOnce()
{
    AppDatabase db;
    db.addSlot("Matin");
    SlotSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalAnswer answer(fillEditor("Soir"));
    press(dialog, "gb102_pushButton_0");
    QVERIFY(answer.answered());
    // A row is id, name, colour and then start and end of four windows. The new slot gets black
    // and the typed start 450, and its end stays 0.
    QCOMPARE(db.slotRows(), (QStringList{"1|Matin|#336699|480|720|0|0|0|0|0|0",
                                         "2|Soir|#000000|450|0|0|0|0|0|0|0"}));
    QCOMPARE(shownRows(dialog), (QStringList{"02|Soir", "01|Matin"}));
}

void TestSlotSelector::createCancelledWritesNothing()
{
    AppDatabase db;
    SlotSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The form is filled as for a save and then cancelled, so the typed values have to be dropped.
    ModalAnswer answer(fillEditor("Soir", false));
    press(dialog, "gb102_pushButton_0");
    QVERIFY(answer.answered());
    QVERIFY(db.slotRows().isEmpty());
}

void TestSlotSelector::editWritesAtOnce()
{
    AppDatabase db;
    db.addSlot("Matin");
    db.addSlot("Midi");
    db.addSlot("Soir");
    SlotSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *table = tableOf(dialog);
    // Row 1 is the middle slot in either sort order, with id 2.
    QCOMPARE(table->item(1, 1)->text(), QString("Midi"));
    ModalAnswer answer(fillEditor("Déjeuner"));
    doubleClick(table, 1, 1);
    QVERIFY(answer.answered());
    // Only name and start were typed: 480 becomes 450, while the end 720, the colour and the two
    // other slots stay as they were.
    QCOMPARE(db.slotRows(), (QStringList{"1|Matin|#336699|480|720|0|0|0|0|0|0",
                                         "2|Déjeuner|#336699|450|720|0|0|0|0|0|0",
                                         "3|Soir|#336699|480|720|0|0|0|0|0|0"}));
    QCOMPARE(shownRows(dialog), (QStringList{"03|Soir", "02|Déjeuner", "01|Matin"}));
}

void TestSlotSelector::deleteAsksPerRow()
{
    AppDatabase db;
    for (const char *name : {"Un", "Deux", "Trois", "Quatre"})
        db.addSlot(name);
    SlotSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *table = tableOf(dialog);
    // The dialog opens with row 0 selected; clearing that makes the rows chosen below the whole
    // selection. Multiple selection lets each selectRow() add to the earlier ones.
    table->clearSelection();
    table->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const int row : {0, 1, 3}) // 04, 03 and 01
        table->selectRow(row);
    // The No in the middle must spare its own row and not stop the questions: Quatre and Un go,
    // Trois stays. Deux was never selected and is not asked about.
    AnswerSequence answers({pressButton(QMessageBox::Yes), pressButton(QMessageBox::No), pressButton(QMessageBox::Yes)});
    press(dialog, "gb102_pushButton_1");
    QCOMPARE(answers.texts.size(), 3);
    QCOMPARE(answers.texts.at(0), QString("Vous allez effacer la définition de créneaux:\n 'Quatre' \nVoulez-vous continuer ?"));
    QVERIFY(answers.texts.at(1).contains("'Trois'"));
    QVERIFY(answers.texts.at(2).contains("'Un'"));
    QCOMPARE(db.rows("slots", "slt_id, slt_name"), (QStringList{"2|Deux", "3|Trois"}));
    QCOMPARE(shownRows(dialog), (QStringList{"03|Trois", "02|Deux"}));
}

void TestSlotSelector::slotInUseIsKept()
{
    AppDatabase db;
    // The name holds markup to check that the message text carries it literally.
    const int used = db.addSlot("Ecole <b>");
    // The day refers to the slot, which is what makes it count as used.
    QVERIFY(db.exec(QString("INSERT INTO days(day_date, slots_slt_id, calendar_cal_id) VALUES ('2025-06-10', %1, 1)")
                        .arg(used)));
    SlotSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList before = db.slotRows();
    // A single Ok is the only answer armed, so the notice has to come in place of the usual Yes or
    // No question.
    ModalAnswer answer(QMessageBox::Ok);
    press(dialog, "gb102_pushButton_1");
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QString("Créneaux"));
    QCOMPARE(answer.text(),
             QString("Le créneau 'Ecole <b>' est utilisé, vous devez tout d'abord supprimer les calendriers."));
    QCOMPARE(db.slotRows(), before);
    QCOMPARE(shownRows(dialog), QStringList{"01|Ecole <b>"});
}

void TestSlotSelector::failedWriteIsShown_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("create") << "BEFORE INSERT ON slots" << "gb102_pushButton_0"
                            << "Le créneau 'Soir' n'a pas pu être enregistré.";
    // An empty button name stands for a double click on the first row.
    QTest::newRow("edit") << "BEFORE UPDATE ON slots" << QString()
                          << "Le créneau 'Soir' n'a pas pu être enregistré.";
    QTest::newRow("delete") << "BEFORE DELETE ON slots" << "gb102_pushButton_1"
                            << "Le créneau 'Matin' n'a pas pu être supprimé.";
}

// A refused statement is told in a box and the table shows what the database holds.
void TestSlotSelector::failedWriteIsShown()
{
    QFETCH(QString, trigger);
    QFETCH(QString, button);
    QFETCH(QString, text);
    AppDatabase db;
    db.addSlot("Matin");
    // The trigger aborts the chosen kind of statement, so the write fails in the database while
    // the rest keeps working.
    QVERIFY(db.exec("CREATE TRIGGER refuse " + trigger + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    SlotSelector dialog(db.dao());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList before = db.slotRows();
    // Deleting opens a question first, creating and editing open the editor. The second answer
    // closes the box that tells of the failure.
    const Action first = button.endsWith("_1") ? pressButton(QMessageBox::Yes) : fillEditor("Soir");
    AnswerSequence boxes({first, pressButton(QMessageBox::Ok)});
    if (button.isEmpty())
        doubleClick(tableOf(dialog), 0, 0);
    else
        press(dialog, qPrintable(button));
    QCOMPARE(boxes.answered, 2);
    // The last text is the failure notice in every row; when deleting, the question's text comes
    // before it.
    QCOMPARE(boxes.texts.last(), text);
    QCOMPARE(db.slotRows(), before);
    // The name Soir typed into the editor must not remain in the table after the failed write.
    QCOMPARE(shownRows(dialog), QStringList{"01|Matin"});
}

VYR_TEST_MAIN(TestSlotSelector)
#include "tst_slotselector.moc"
