/*
 * Drives the slot editor dialog through its QML form and checks the slot record afterwards. Since
 * exec() blocks, the typing and clicking are queued with a zero timer beforehand and run inside
 * the dialog's own event loop. A second timer of five seconds closes a stuck dialog with the
 * result the test does not expect, so it fails instead of hanging. Times are minutes after
 * midnight, stored as start and end pairs under the keys 0 to 3.
 */
#include "extendedslot.h"
#include "messagecapture.h"
#include "quickform.h"
#include "sloteditor.h"
#include "testmain.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>

using Ranges = SlotRec::TimeRanges;
// Lets a QVariant carry the ranges, which the test table needs for its column. The macro
// specialises a Qt template and must stand outside any namespace.
Q_DECLARE_METATYPE(SlotRec::TimeRanges)

namespace {
// Warnings and errors, but the offscreen platform's notice about window size hints.
QStringList warnings(const MessageCapture &capture)
{
    // Captured lines begin with their level and a tab, which is what the prefixes below test.
    QStringList found;
    for (const QString &line : capture.lines())
        if (!line.startsWith("debug\t") && !line.startsWith("info\t")
            && !line.contains("This plugin does not support"))
            found << line;
    return found;
}

// A slot with two of its four windows set: 480 and 720 are 08:00 and 12:00, 780 and 1080 are 13:00
// and 18:00.
SlotRec morning()
{
    SlotRec slot(5, "Matin");
    slot.setColor("#ff8800");
    slot.setTimeRanges({{0, {480, 720}}, {1, {780, 1080}}});
    return slot;
}
} // namespace

class TestSlotEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuickForm::prepare(); }
    void formLoadsWithoutWarning();
    void colourPickerLoadsWithoutWarning();
    void save_data();
    void save();
    void saveSignalsBeforeAccepting();
    void cancelLeavesRecord();
};

void TestSlotEditor::formLoadsWithoutWarning()
{
    // The capture comes before the editor, so warnings raised while the form loads are caught as
    // well.
    MessageCapture capture;
    SlotRec slot = morning();
    SlotEditor editor(&slot);
    editor.show();
    auto *view = editor.findChild<QQuickWidget *>("gb103_quickWidget");
    QVERIFY(view);
    QCOMPARE(view->source(), QUrl("qrc:/qml/dialogs/slots.qml"));
    QCOMPARE(view->status(), QQuickWidget::Ready);
    QVERIFY(QuickForm::waitOpened(view, "slotForm"));
    QCOMPARE(editor.windowTitle(), QString("Créneau"));
    QCOMPARE(editor.size(), QSize(250, 450));
    QCOMPARE(editor.windowModality(), Qt::ApplicationModal);
    QCOMPARE(QuickForm::item(view, "nameField")->property("text").toString(), QString("Matin"));
    QCOMPARE(QuickForm::item(view, "colorField")->property("text").toString(), QString("#ff8800"));
    const QStringList fields{"start1Field", "end1Field", "start2Field", "end2Field",
                             "start3Field", "end3Field", "start4Field", "end4Field"};
    QStringList texts;
    for (const QString &field : fields)
        texts << QuickForm::item(view, field)->property("text").toString();
    // Windows 3 and 4 are missing from the record, and the form shows them as 00:00.
    QCOMPARE(texts, (QStringList{"08:00", "12:00", "13:00", "18:00", "00:00", "00:00", "00:00", "00:00"}));
    QVERIFY2(warnings(capture).isEmpty(), qPrintable(warnings(capture).join('\n')));
}

// The form creates the picker only on demand: load it on its own.
void TestSlotEditor::colourPickerLoadsWithoutWarning()
{
    MessageCapture capture;
    QQuickWidget view;
    view.setSource(QUrl("qrc:/qml/components/ColorDialogs.qml"));
    QCOMPARE(view.status(), QQuickWidget::Ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.rootObject()->property("title").toString(), QString("Choose a color"));
    QCOMPARE(view.rootObject()->property("color").value<QColor>(), QColor("green"));
    QVERIFY2(warnings(capture).isEmpty(), qPrintable(warnings(capture).join('\n')));
}

void TestSlotEditor::save_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Ranges>("ranges");
    // Saving writes all four windows, so the two that morning() leaves out come back as 0, 0 even
    // when nobody touched them.
    const Ranges unchanged{{0, {480, 720}}, {1, {780, 1080}}, {2, {0, 0}}, {3, {0, 0}}};
    Ranges ranges = unchanged;
    ranges[0].first = 90;
    // Starting at cursor 1 leaves the first hour digit out: 130 reads as 1:30, which is 90
    // minutes.
    QTest::newRow("one-digit hour") << "start1Field" << 1 << "130" << ranges;
    ranges = unchanged;
    ranges[3].second = 723;
    // 12:3 is unfinished but still counts, as 12 * 60 + 3 = 723.
    QTest::newRow("one-digit minute") << "end4Field" << 0 << "123" << ranges;
    ranges = unchanged;
    ranges[1].first = 1439;
    QTest::newRow("last minute") << "start2Field" << 0 << "2359" << ranges;
    ranges = unchanged;
    ranges[2].first = 120;
    // The 2 is taken and the 5 refused, which leaves hour 2, or 120 minutes.
    QTest::newRow("hour 25 refused at the 5") << "start3Field" << 0 << "25" << ranges;
    ranges = unchanged;
    ranges[2].second = 20 * 60 + 5;
    // After 20 the 6 is refused and the 5 takes its place, giving 20:05.
    QTest::newRow("minute 65 refused at the 6") << "end3Field" << 0 << "2065" << ranges;
    ranges = unchanged;
    ranges[0].second = 0;
    // A blank end becomes 0 although the window starts at 480; the editor saves it without
    // objecting.
    QTest::newRow("field left blank") << "end1Field" << 0 << "" << ranges;
}

// Save hands over what was typed, an unfinished field included, and accepts.
void TestSlotEditor::save()
{
    QFETCH(QString, field);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(Ranges, ranges);
    SlotRec slot = morning();
    SlotEditor editor(&slot);
    // Runs once exec() has started its loop. If the form never opens, the early return leaves the
    // dialog to the timer below.
    QTimer::singleShot(0, &editor, [&] {
        auto *view = editor.findChild<QQuickWidget *>("gb103_quickWidget");
        if (!QuickForm::waitOpened(view, "slotForm"))
            return;
        QuickForm::type(view, field, cursor, keys);
        QuickForm::item(view, "nameField")->setProperty("text", "Après-midi");
        QuickForm::item(view, "colorField")->setProperty("text", "");
        QuickForm::click(view, QuickForm::button(view, "Save"));
    });
    QTimer::singleShot(5000, &editor, &QDialog::reject);
    QCOMPARE(editor.exec(), int(QDialog::Accepted));
    QCOMPARE(slot.getTimeRanges(), ranges);
    QCOMPARE(slot.getName(), QString("Après-midi"));
    // The emptied colour field is stored as black rather than as an empty text.
    QCOMPARE(slot.getColor(), QString("#000000"));
    QCOMPARE(slot.getId(), 5);
}

void TestSlotEditor::saveSignalsBeforeAccepting()
{
    SlotRec slot = morning();
    SlotEditor editor(&slot);
    // -1 is no dialog result, so it would show that the signal never came. At the signal, result()
    // must still be 0 and the dialog visible: listeners run before the dialog is accepted.
    int resultAtSignal = -1;
    bool visibleAtSignal = false;
    connect(&editor, &SlotEditor::updateConfirmed, this, [&] {
        resultAtSignal = editor.result();
        visibleAtSignal = editor.isVisible();
    });
    QTimer::singleShot(0, &editor, [&] {
        auto *view = editor.findChild<QQuickWidget *>("gb103_quickWidget");
        if (QuickForm::waitOpened(view, "slotForm"))
            QuickForm::click(view, QuickForm::button(view, "Save"));
    });
    QTimer::singleShot(5000, &editor, &QDialog::reject);
    QCOMPARE(editor.exec(), int(QDialog::Accepted));
    QVERIFY(visibleAtSignal);
    QCOMPARE(resultAtSignal, 0);
}

void TestSlotEditor::cancelLeavesRecord()
{
    SlotRec slot = morning();
    SlotEditor editor(&slot);
    QSignalSpy confirmed(&editor, &SlotEditor::updateConfirmed);
    QSignalSpy cancelled(&editor, &SlotEditor::updateCancelled);
    QTimer::singleShot(0, &editor, [&] {
        auto *view = editor.findChild<QQuickWidget *>("gb103_quickWidget");
        if (!QuickForm::waitOpened(view, "slotForm"))
            return;
        QuickForm::type(view, "start1Field", 0, "0915");
        QuickForm::item(view, "nameField")->setProperty("text", "Autre");
        QuickForm::click(view, QuickForm::button(view, "Cancel"));
    });
    // Accepts rather than rejects, because here Rejected is the expected result and a timeout must
    // not look like it.
    QTimer::singleShot(5000, &editor, &QDialog::accept);
    QCOMPARE(editor.exec(), int(QDialog::Rejected));
    // A fresh copy to compare with, since the edited record is the one under test.
    const SlotRec original = morning();
    QCOMPARE(slot.getName(), original.getName());
    QCOMPARE(slot.getColor(), original.getColor());
    QCOMPARE(slot.getTimeRanges(), original.getTimeRanges());
    QCOMPARE(confirmed.count(), 0);
    // Cancelling is told by the dialog result alone; updateCancelled is not sent.
    QCOMPARE(cancelled.count(), 0);
}

VYR_TEST_MAIN(TestSlotEditor)
#include "tst_sloteditor.moc"
