/*
 * Drives the zone editor through its widgets, as a user would: typing in cells, clicking buttons,
 * picking a zone in the chooser. The Editor fixture puts a zone named Test beside the built-in
 * ones and shows it. Tests then change the table and compare the cell texts, the zone stored in
 * the SpeedArea and the marks or messages on screen. A dialog opened by a click blocks until it is
 * closed, so the ModalAnswer that replies to it has to exist before the click.
 */
#include "graphpaths.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "samepicture.h"
#include "speedarea.h"
#include "speedareadefaults.h"
#include "testmain.h"
#include "ui_SpeedArea.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>

using namespace vyrgraph;

namespace {

const char warningIcon[] = ":/images/16x16/status/dialog-warning-3.png";
const char cleanIcon[] = ":/images/16x16/status/dialog-clean.png";

using Bounds = QList<QPair<double, double>>;

// Bands get the keys 0, 1, 2 and so on in list order. An empty list leaves the zone without even
// group 0.
SpeedZone zoneOf(const Bounds &bounds)
{
    SpeedZone zone;
    for (int i = 0; i < bounds.size(); ++i)
        zone[0].insert(i, speedBand(bounds[i].first, bounds[i].second));
    return zone;
}

Bounds boundsOf(const SpeedZone &zone)
{
    Bounds result;
    for (const SpeedInterval &band : zone.value(0))
        result << qMakePair(band.low, band.high);
    return result;
}

QStringList cellTexts(QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *min = table->item(row, 0);
        const QTableWidgetItem *max = table->item(row, 1);
        // A cell without an item gives "-", which keeps it apart from an item whose text is empty.
        texts << (min ? min->text() : "-") + "|" + (max ? max->text() : "-");
    }
    return texts;
}

// "warning", "clean" or "" for the decoration of a Min cell.
QString markOf(const QTableWidgetItem *cell)
{
    const QIcon icon = cell->data(Qt::DecorationRole).value<QIcon>();
    if (icon.isNull())
        return QString();
    if (samePicture(icon, warningIcon, QSize(16, 16)))
        return "warning";
    if (samePicture(icon, cleanIcon, QSize(16, 16)))
        return "clean";
    // No test expects this value, so an unforeseen icon fails the comparison.
    return "other";
}

// An editor with limits 15 to 200 showing the zone "Test".
struct Editor
{
    explicit Editor(const Bounds &bounds)
    {
        // The limits act on typed values, not on a zone handed over by setArea, so tables starting
        // at 0 show unchanged.
        area.setSpeedLimits(15, 200);
        area.setArea("Test", zoneOf(bounds));
        area.refreshAreaList();
        area.setCurrentArea("Test");
        area.refreshTable();
        ui = area.form();
        table = ui->gb4_tableWidget;
    }
    SpeedArea area;
    Ui::SpeedArea *ui;
    QTableWidget *table;
};

// The dialog opens later, when the caller clicks, so the answer must outlive this function and is
// allocated on the heap.
void answerName(const QString &name)
{
    auto *answer = new ModalAnswer([name](QWidget *modal) {
        auto *input = qobject_cast<QInputDialog *>(modal);
        QVERIFY(input);
        input->setTextValue(name);
        input->accept();
    });
    answer->setParent(qApp); // released with the application
}

} // namespace

class TestSpeedAreaEditor : public QObject
{
    Q_OBJECT

private slots:
    void contiguousTablePasses();
    void gapFailsAndZoneSwitchRefused();
    void clamps_data();
    void clamps();
    void fractionalBounds();
    void addRowComputed();
    void rowLimit();
    void addRowOnEmptyZone();
    void deleteRows();
    void rowLackingCell();
    void descendingSortFails();
    void addArea();
    void resetZones();
    void deleteZone();
    void saveCreatesFolder();
    void saveFailureIsShown();
    void saveRefusedWhileCheckFails();
};

void TestSpeedAreaEditor::contiguousTablePasses()
{
    // Contiguous means that Min is the previous Max plus one: 31 after 30, 41 after 40.
    Editor e({{0, 30}, {31, 40}, {41, 50}});
    QCOMPARE(cellTexts(e.table), (QStringList{"0|30", "31|40", "41|50"}));
    QVERIFY(e.area.checkTable());
    for (int row = 0; row < 3; ++row)
        QCOMPARE(markOf(e.table->item(row, 0)), QString("clean"));
    QVERIFY(e.ui->gb4_label_2->isHidden());
    QVERIFY(e.ui->gb4_label_3->isHidden());
}

void TestSpeedAreaEditor::gapFailsAndZoneSwitchRefused()
{
    Editor e({{0, 30}, {32, 40}});
    QVERIFY(!e.area.checkTable());
    // The mark goes to the row before the gap, where 30 is not followed by 31; the row starting at
    // 32 stays clean.
    QCOMPARE(markOf(e.table->item(0, 0)), QString("warning"));
    QCOMPARE(markOf(e.table->item(1, 0)), QString("clean"));
    QVERIFY(!e.ui->gb4_label_3->isHidden());
    QCOMPARE(e.ui->gb4_label_3->text(), QString::fromUtf8("Les vitesses doivent être contiguës"));

    const int index = e.ui->gb4_comboBox->currentIndex();
    QCOMPARE(index, 0); // "Test" sorts first
    e.ui->gb4_comboBox->setCurrentIndex(1);
    // The refused switch puts the chooser back on Test, so the name shown still belongs to the
    // table on screen.
    QCOMPARE(e.ui->gb4_comboBox->currentIndex(), index);
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("Test"));
    QCOMPARE(cellTexts(e.table), (QStringList{"0|30", "32|40"}));

    e.table->item(1, 0)->setText("31"); // mended: the switch goes through
    e.ui->gb4_comboBox->setCurrentIndex(1);
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("Zone 110 km/h"));
    QVERIFY(e.ui->gb4_label_3->isHidden());
    QCOMPARE(boundsOf(e.area.getIntervals("Test")), (Bounds{{0, 30}, {31, 40}}));
}

// A typed Min below 15 becomes 15 and a Max above 200 becomes 200. A Max not above Min becomes Min
// + 1, so 20 against 31 gives 32. This rule wins over the upper limit: Min 210 is kept and Max
// turns into 211. Letters end up like a value that is too low, and fractions within the limits are
// left as typed.
void TestSpeedAreaEditor::clamps_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row"); // the edited row 31..40 afterwards, "min|max"
    QTest::newRow("min below lowest") << 0 << "5" << "15|40";
    QTest::newRow("max above highest") << 1 << "250" << "31|200";
    QTest::newRow("max below min") << 1 << "20" << "31|32";
    QTest::newRow("max equal to min") << 1 << "31" << "31|32";
    QTest::newRow("min above highest") << 0 << "210" << "210|211";
    QTest::newRow("letters in min") << 0 << "abc" << "15|40";
    QTest::newRow("letters in max") << 1 << "abc" << "31|32";
    QTest::newRow("decimal max kept") << 1 << "39.5" << "31|39.5";
    QTest::newRow("decimal min kept") << 0 << "31.25" << "31.25|40";
}

void TestSpeedAreaEditor::clamps()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    Editor e({{0, 30}, {31, 40}, {41, 50}});
    // Item pointers are held because typing a new Min can change the row's place in a sorted
    // table; row(min) below finds it again.
    QTableWidgetItem *min = e.table->item(1, 0);
    QTableWidgetItem *max = e.table->item(1, 1);
    (column == 0 ? min : max)->setText(typed);
    QCOMPARE(min->text() + "|" + max->text(), row);
    // What the table shows is stored at once.
    const int edited = e.table->row(min);
    QCOMPARE(e.area.getIntervals("Test").value(0).value(edited).low, min->text().toDouble());
    QCOMPARE(e.area.getIntervals("Test").value(0).value(edited).high, max->text().toDouble());
}

void TestSpeedAreaEditor::fractionalBounds()
{
    Editor e({{0, 30.5}, {31, 40.7}, {41, 50}});
    QCOMPARE(cellTexts(e.table), (QStringList{"0|30.5", "31|40.7", "41|50"}));
    QVERIFY(e.area.checkTable()); // whole parts follow each other
    e.table->item(2, 1)->setText("60"); // any change stores the table
    QCOMPARE(boundsOf(e.area.getIntervals("Test")), (Bounds{{0, 30.5}, {31, 40.7}, {41, 60}}));

    const QString path = QDir::tempPath() + "/fractional.cfg";
    QVERIFY(e.area.saveFile(path));
    SpeedArea reread;
    QVERIFY(reread.loadFile(path));
    // Memory keeps 40.7 while the file holds whole numbers, so the reread zone ends that band at
    // 40.
    QCOMPARE(boundsOf(reread.getIntervals("Test")), (Bounds{{0, 30}, {31, 40}, {41, 60}}));
}

void TestSpeedAreaEditor::addRowComputed()
{
    Editor e({{0, 30}, {31, 40}, {41, 50}});
    e.table->setCurrentItem(nullptr);
    // The new row starts at the last Max plus one and repeats the width of that row: 50 + 1 = 51,
    // and 51 + (50 - 41) = 60.
    e.ui->gb4_toolButton_3->click(); // no current row: appended after the last
    QCOMPARE(cellTexts(e.table), (QStringList{"0|30", "31|40", "41|50", "51|60"}));
    QCOMPARE(e.table->currentRow(), 3);
    QCOMPARE(boundsOf(e.area.getIntervals("Test")).last(), qMakePair(51.0, 60.0));

    Editor top({{181, 199}});
    top.table->setCurrentCell(0, 0);
    // The width of 18 gives 218, which is cut to 200; as that equals Min, the Min + 1 rule raises
    // it to 201.
    top.ui->gb4_toolButton_3->click(); // 200 to 218, clamped
    QCOMPARE(cellTexts(top.table), (QStringList{"181|199", "200|201"}));
    QCOMPARE(boundsOf(top.area.getIntervals("Test")), (Bounds{{181, 199}, {200, 201}}));
}

void TestSpeedAreaEditor::rowLimit()
{
    Bounds bounds;
    // Bands run from 20 to 29 up to 150 to 159, so the two rows added later, 160 to 169 and 170 to
    // 179, stay under the limit of 200 and are not clamped.
    for (int i = 0; i < 14; ++i)
        bounds << qMakePair(20.0 + 10 * i, 29.0 + 10 * i);
    Editor e(bounds);
    e.table->setCurrentItem(nullptr);
    e.ui->gb4_toolButton_3->click();
    QCOMPARE(e.table->rowCount(), 15);
    {
        ModalAnswer close(QMessageBox::Close);
        // A sixteenth row is refused with a message box, and the table stays as it was.
        e.ui->gb4_toolButton_3->click();
        QVERIFY(close.answered());
        QCOMPARE(close.title(), QString("Intervals"));
        QCOMPARE(close.text(), QString("Le nombre maximum d'interval est atteint.<br/>Vous ne pouvez plus en "
                                       "ajouter de nouveau."));
    }
    QCOMPARE(e.table->rowCount(), 15);
    // With fDebug set, the limit of 15 rows no longer applies.
    e.area.fDebug = true;
    e.table->setCurrentItem(nullptr);
    e.ui->gb4_toolButton_3->click();
    QCOMPARE(e.table->rowCount(), 16);
    QVERIFY(e.area.checkTable());
}

void TestSpeedAreaEditor::addRowOnEmptyZone()
{
    Editor e({});
    QCOMPARE(e.table->rowCount(), 0);
    MessageCapture capture;
    // With no row to continue from, the button adds one without cells. Such a row passes the check
    // and is not stored.
    e.ui->gb4_toolButton_3->click();
    QVERIFY(capture.contains("No row available for automatic computing"));
    QCOMPARE(cellTexts(e.table), QStringList{"-|-"});
    QVERIFY(e.area.checkTable());
    QVERIFY(e.area.getIntervals("Test").value(0).isEmpty());
}

void TestSpeedAreaEditor::deleteRows()
{
    Editor e({{0, 30}, {31, 40}, {41, 50}});
    e.table->setCurrentCell(0, 0);
    e.ui->gb4_toolButton_4->click();
    QCOMPARE(cellTexts(e.table), (QStringList{"31|40", "41|50"}));
    QCOMPARE(e.table->currentRow(), 0);
    QCOMPARE(boundsOf(e.area.getIntervals("Test")), (Bounds{{31, 40}, {41, 50}}));
    e.table->setCurrentCell(1, 0);
    e.ui->gb4_toolButton_4->click();
    // The deleted row was the last one and current, so the selection moves up to the row before
    // it.
    QCOMPARE(e.table->currentRow(), 0);
    {
        ModalAnswer close(QMessageBox::Close);
        e.ui->gb4_toolButton_4->click(); // the last row stays
        QVERIFY(close.answered());
        QCOMPARE(close.text(), QString::fromUtf8("La table ne peut pas être vide."));
    }
    QCOMPARE(cellTexts(e.table), QStringList{"31|40"});
}

void TestSpeedAreaEditor::rowLackingCell()
{
    Editor e({{0, 30}, {31, 40}});
    e.table->setCurrentItem(nullptr);
    // With sorting on, the table could move the inserted row away from the middle.
    e.table->setSortingEnabled(false);
    e.table->insertRow(1); // a row without cells between complete rows
    e.area.updateArea();
    QVERIFY(e.area.checkTable());
    QCOMPARE(boundsOf(e.area.getIntervals("Test")), (Bounds{{0, 30}, {31, 40}}));
    // Keys follow the table rows, so skipping row 1 leaves a hole. The check looks past that row
    // too and compares 31 with 30.
    QCOMPARE(e.area.getIntervals("Test").value(0).keys(), (QList<qint64>{0, 2}));
}

void TestSpeedAreaEditor::descendingSortFails()
{
    Editor e({{0, 30}, {31, 40}, {41, 50}});
    e.table->sortItems(0, Qt::DescendingOrder);
    // The check reads the rows as shown. Sorted downwards, 31 comes after 50 and breaks the
    // sequence, although the bands are the same.
    QVERIFY(!e.area.checkTable());
    e.table->sortItems(0, Qt::AscendingOrder);
    QVERIFY(e.area.checkTable());
}

void TestSpeedAreaEditor::addArea()
{
    Editor e({{0, 30}, {31, 40}});
    const int zones = e.ui->gb4_comboBox->count();
    const Bounds builtIn = boundsOf(e.area.getIntervals("Zone 30 km/h"));
    answerName("  Zone 30 km/h  "); // exists once trimmed
    e.ui->gb4_toolButton_1->click();
    QCOMPARE(e.ui->gb4_comboBox->count(), zones);
    QCOMPARE(boundsOf(e.area.getIntervals("Zone 30 km/h")), builtIn);

    answerName("   ");
    e.ui->gb4_toolButton_1->click();
    QCOMPARE(e.ui->gb4_comboBox->count(), zones);

    answerName(" zone 30 km/h ");
    e.ui->gb4_toolButton_1->click(); // another letter case: a new zone
    QCOMPARE(e.ui->gb4_comboBox->count(), zones + 1);
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("zone 30 km/h"));
    // A new zone starts with one band spanning the limits, 15 to 200.
    QCOMPARE(cellTexts(e.table), QStringList{"15|200"});
    QCOMPARE(boundsOf(e.area.getIntervals("zone 30 km/h")), (Bounds{{15, 200}}));

    // 100 followed by 150 makes a gap, so the check fails and the click must not open the name
    // dialog.
    e.table->item(0, 1)->setText("100");
    e.table->insertRow(1);
    e.table->setItem(1, 0, new QTableWidgetItem("150"));
    e.table->setItem(1, 1, new QTableWidgetItem("160"));
    QVERIFY(!e.area.checkTable());
    ModalAnswer never(QMessageBox::Cancel, 200);
    e.ui->gb4_toolButton_1->click(); // the table on screen must pass first
    QVERIFY(!never.answered());
    QCOMPARE(e.ui->gb4_comboBox->count(), zones + 1);
}

void TestSpeedAreaEditor::resetZones()
{
    Editor e({{0, 30}, {31, 40}});
    const Bounds builtIn = boundsOf(e.area.getIntervals("Zone 50 km/h"));
    e.area.setCurrentArea("Zone 50 km/h");
    // 17 lies within the limits and above the Min of 0, so it is stored as typed.
    e.table->item(0, 1)->setText("17");
    QVERIFY(boundsOf(e.area.getIntervals("Zone 50 km/h")) != builtIn);
    {
        ModalAnswer no(QMessageBox::No);
        e.ui->gb4_pushButton_2->click();
        QVERIFY(no.answered());
        QCOMPARE(no.title(), QString("Reset"));
        QVERIFY(no.text().contains("La zone <b>Zone 50 km/h</b> va être"));
    }
    QVERIFY(boundsOf(e.area.getIntervals("Zone 50 km/h")) != builtIn);
    {
        ModalAnswer yes(QMessageBox::Yes);
        e.ui->gb4_pushButton_2->click();
    }
    QCOMPARE(boundsOf(e.area.getIntervals("Zone 50 km/h")), builtIn);
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("Zone 50 km/h"));

    e.area.setCurrentArea("Test"); // a zone of the user: reset removes it
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("Test"));
    {
        ModalAnswer yes(QMessageBox::Yes);
        e.ui->gb4_pushButton_2->click();
    }
    QVERIFY(!e.area.areaNames().contains("Test"));
    QCOMPARE(e.ui->gb4_comboBox->count(), 5);

    e.area.clearAreas();
    e.area.refreshAreaList();
    // The delete button is off while there is no zone and comes back once the defaults are loaded.
    QVERIFY(!e.ui->gb4_toolButton_2->isEnabled());
    ModalAnswer none(QMessageBox::No, 200);
    e.ui->gb4_pushButton_2->click(); // empty chooser: every built-in zone, no question
    QVERIFY(!none.answered());
    QCOMPARE(e.area.areaNames().size(), 5);
    QVERIFY(e.ui->gb4_toolButton_2->isEnabled());
}

void TestSpeedAreaEditor::deleteZone()
{
    Editor e({{0, 30}, {32, 40}}); // fails the check: deleting does not check
    // U sorts between Test and the built-in zones, which makes it the next entry once Test is
    // deleted.
    e.area.setArea("U", zoneOf({{1, 9}}));
    e.area.refreshAreaList();
    e.area.setCurrentArea("Test");
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("Test"));
    {
        ModalAnswer yes(QMessageBox::Yes);
        e.ui->gb4_toolButton_2->click();
        QVERIFY(yes.text().contains("Vous allez supprimer la zone <b>Test</b>"));
    }
    QVERIFY(!e.area.areaNames().contains("Test"));
    QCOMPARE(e.ui->gb4_comboBox->currentText(), QString("U"));
    QCOMPARE(cellTexts(e.table), QStringList{"1|9"});
    // The warning belonged to the gap in Test and must go with it.
    QVERIFY(e.ui->gb4_label_3->isHidden());
}

void TestSpeedAreaEditor::saveCreatesFolder()
{
    const QString folder = QDir::tempPath() + "/missing-data";
    // A folder left by an earlier run would hide whether saving creates it.
    QDir(folder).removeRecursively();
    const QString path = folder + "/spdareakmh.cfg";
    Editor e({{0, 30}, {31, 40}});
    e.area.load(path); // no file yet: the built-in zones stay, the path is kept
    // Set again after load, so the saved zone does not depend on what load left in place.
    e.area.setArea("Test", zoneOf({{0, 30}, {31, 40}}));
    e.area.refreshAreaList();
    e.area.setCurrentArea("Test");
    // Shown first, as otherwise isVisible would be false after the save in any case.
    e.area.show();
    MessageCapture capture;
    e.ui->gb4_pushButton_1->click();
    QVERIFY(QFile::exists(path));
    QVERIFY(capture.contains("Creating missing folder"));
    QVERIFY(!e.area.isVisible());
    SpeedArea reread;
    reread.load(path);
    QCOMPARE(boundsOf(reread.getIntervals("Test")), (Bounds{{0, 30}, {31, 40}}));
}

// A file that cannot be written is said, naming it, and logged whatever the debug mode;
// the editor stays open.
void TestSpeedAreaEditor::saveFailureIsShown()
{
    MessageCapture quiet;
    QVERIFY(setGraphRoots());
    createDirectories();
    // Starts without a log, so that the text found at the end comes from this save.
    QFile::remove(QORV_LOGFILE());
    QFile blocker(QDir::tempPath() + "/blocker");
    // An ordinary file stands where a folder would be needed, so the path cannot be created,
    // whatever rights the user has.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = blocker.fileName() + "/data/spdareakmh.cfg"; // a folder under a file
    Editor e({{0, 30}, {31, 40}});
    e.area.load(path);
    e.area.setArea("Test", zoneOf({{0, 30}, {31, 40}}));
    e.area.refreshAreaList();
    e.area.setCurrentArea("Test");
    e.area.show();
    ModalAnswer ok(QMessageBox::Ok);
    e.ui->gb4_pushButton_1->click();
    QVERIFY(ok.answered());
    QCOMPARE(ok.text(), QString::fromUtf8("Ecriture du fichier %1 impossible").arg(path));
    QVERIFY(e.area.isVisible());
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("Recording speed area parameters"));
}

void TestSpeedAreaEditor::saveRefusedWhileCheckFails()
{
    const QString path = QDir::tempPath() + "/refused.cfg";
    Editor e({{0, 30}, {35, 40}});
    e.area.load(path);
    e.area.setArea("Test", zoneOf({{0, 30}, {35, 40}}));
    e.area.refreshAreaList();
    e.area.setCurrentArea("Test");
    e.area.show();
    // 30 followed by 35 fails the check before anything is written: no file appears, the editor
    // stays open and the label shows the reason.
    e.ui->gb4_pushButton_1->click();
    QVERIFY(!QFile::exists(path));
    QVERIFY(e.area.isVisible());
    QVERIFY(!e.ui->gb4_label_3->isHidden());
}

VYR_TEST_MAIN(TestSpeedAreaEditor)
#include "tst_speedareaeditor.moc"
