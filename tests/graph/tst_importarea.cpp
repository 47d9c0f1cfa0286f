/*
 * Drives the import dialog over small CSV files and checks which speed zones end up in its pool,
 * then in the SpeedArea editor. A path chooser set on CsvFile replaces the file question while a
 * dialog is built or an import runs, and is cleared afterwards because it is shared. Clicking a
 * state in the tree toggles its zones in the pool. The editor tests answer the modal dialog from a
 * callback, which must be prepared before import() is called.
 */
#include "csvfile.h"
#include "importarea.h"
#include "modalanswer.h"
#include "speedarea.h"
#include "testmain.h"
#include "ui_ImportArea.h"
#include "ui_SpeedArea.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStandardItemModel>

using namespace vyrgraph;

namespace {

// Fields are country, an empty one, state, area, then pairs of low and high bounds: 0;30;31;50
// means 0 to 30 and 31 to 50. Paris has two records that must be joined, Vide has a reversed pair,
// Rennes has fractions, and Belgique repeats a state and an area name of France.
const QByteArray fixture = "France;;IDF;Paris;0;30;31;50\n"
                           "France;;IDF;Versailles;0;50\n"
                           "France;;IDF;Vide;50;10\n"
                           "France;;Bretagne;Rennes;0;45.5;46;90.25\n"
                           "France;;IDF;Paris;51;70\n"
                           "Belgique;;IDF;Paris;1;2\n";

using Bounds = QList<QPair<double, double>>;

// Reads only the intervals stored under key 0. A zone without that key gives an empty list.
Bounds boundsOf(const SpeedZone &zone)
{
    Bounds result;
    for (const SpeedInterval &band : zone.value(0))
        result << qMakePair(band.low, band.high);
    return result;
}

// Opening for writing empties an existing file, so nothing from an earlier test remains.
QString writeCsv(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::tempPath() + "/" + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QStringList poolNames(const ImportArea &dialog)
{
    return dialog.getPool().keys();
}

// The import dialog over the fixture, shown so that rows can be clicked.
struct Import
{
    explicit Import(const QByteArray &bytes = fixture)
    {
        const QString path = writeCsv("import.csv", bytes);
        // The chooser must be in place before the dialog is constructed, since the file is picked
        // and read during construction. The path is captured by value.
        CsvFile::setPathChooser([path] { return path; });
        dialog = std::make_unique<ImportArea>();
        CsvFile::setPathChooser({});
        tree = dialog->form()->gb4_treeView;
        // Gives null if the tree has no model of this type; formAndTree() checks for that.
        model = qobject_cast<QStandardItemModel *>(tree->model());
    }
    void show()
    {
        dialog->show();
        // A failed QVERIFY leaves only this helper; the test that called it goes on.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // The same state name can occur under two countries, so the match must be a child of the named
    // country, and that country must be at the top level. Returns an invalid index when nothing
    // fits.
    QModelIndex state(const QString &country, const QString &name) const
    {
        for (QStandardItem *item : model->findItems(name, Qt::MatchExactly | Qt::MatchRecursive)) {
            if (item->parent() && item->parent()->text() == country && !item->parent()->parent())
                return item->index();
        }
        return QModelIndex();
    }
    void click(const QModelIndex &index)
    {
        // The row has to be in view first, or its rectangle could lie outside the viewport and the
        // click would miss.
        tree->scrollTo(index);
        const QRect rect = tree->visualRect(index);
        // Three pixels from the right edge lands on the name, clear of the check box at the left.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 3, rect.center().y()));
    }
    std::unique_ptr<ImportArea> dialog;
    QTreeView *tree = nullptr;
    QStandardItemModel *model = nullptr;
};

} // namespace

class TestImportArea : public QObject
{
    Q_OBJECT

private slots:
    void formAndTree();
    void clickTogglesPool();
    void clickSwapsPartialPool();
    void otherRowsLeavePoolAlone();
    void namesakeStateRemovesEntries();
    void notSelected();
    void editorImportsAcceptedPool();
    void editorCancelImportsNothing();
};

void TestImportArea::formAndTree()
{
    Import import;
    QVERIFY(import.dialog->isSelected());
    QCOMPARE(import.dialog->windowTitle(), QString("Importation"));
    QCOMPARE(import.dialog->windowModality(), Qt::ApplicationModal);
    QCOMPARE(import.dialog->maximumWidth(), 346);
    QCOMPARE(import.dialog->form()->gb4_pushButton_4->text(), QString("Importer"));
    QCOMPARE(import.dialog->form()->gb4_pushButton_5->text(), QString("Annuler"));
    QVERIFY(import.model);
    QVERIFY(import.tree->isExpanded(import.state("France", "IDF")));
    QVERIFY(poolNames(*import.dialog).isEmpty());
    import.show();
    import.dialog->columnOptimize();
    // The columns, the scroll bar if visible and a margin of 5 fill the tree. With a width of 300
    // and a scroll bar of 15 the columns would add up to 280.
    QCOMPARE(import.tree->columnWidth(0) + import.tree->columnWidth(1) + import.tree->columnWidth(2)
                 + (import.tree->verticalScrollBar()->isVisible() ? import.tree->verticalScrollBar()->width() : 0),
             import.tree->width() - 5);
}

void TestImportArea::clickTogglesPool()
{
    Import import;
    import.show();
    const QModelIndex idf = import.state("France", "IDF");
    import.click(idf);
    // Pool keys are the area followed by the state in brackets. Vide is left out, as its only pair
    // runs from 50 down to 10.
    QCOMPARE(poolNames(*import.dialog), (QStringList{"Paris (IDF)", "Versailles (IDF)"}));
    // Both records of Paris, keyed 0, 1, 2 in row order.
    QCOMPARE(boundsOf(import.dialog->getPool().value("Paris (IDF)")), (Bounds{{0, 30}, {31, 50}, {51, 70}}));
    QCOMPARE(import.dialog->getPool().value("Paris (IDF)").value(0).keys(), (QList<qint64>{0, 1, 2}));
    QCOMPARE(import.model->itemFromIndex(idf)->checkState(), Qt::Unchecked); // the name, not the box
    import.click(idf);
    QVERIFY(poolNames(*import.dialog).isEmpty());

    import.click(import.state("France", "Bretagne"));
    QCOMPARE(boundsOf(import.dialog->getPool().value("Rennes (Bretagne)")), (Bounds{{0, 45.5}, {46, 90.25}}));
}

// The click toggles each zone on its own, not the state as a whole: Paris is already in the pool
// and leaves it, while Versailles is absent and enters.
void TestImportArea::clickSwapsPartialPool()
{
    Import import;
    import.show();
    import.dialog->addToPool("Paris (IDF)", SpeedZone());
    import.click(import.state("France", "IDF"));
    QCOMPARE(poolNames(*import.dialog), QStringList{"Versailles (IDF)"});
}

void TestImportArea::otherRowsLeavePoolAlone()
{
    Import import;
    import.show();
    const QModelIndex idf = import.state("France", "IDF");
    const QModelIndex paris = import.model->index(0, 0, idf);
    import.click(paris);
    import.click(import.model->index(0, 0, paris));
    import.click(import.model->index(0, 1, paris));
    import.click(idf.parent()); // a country gives no zone
    QVERIFY(poolNames(*import.dialog).isEmpty());
}

// The key does not contain the country, so Paris of Belgique has the same key as Paris of France
// and the second click takes it out. Versailles stays because Belgique has no area of that name.
void TestImportArea::namesakeStateRemovesEntries()
{
    Import import;
    import.show();
    import.click(import.state("France", "IDF"));
    import.click(import.state("Belgique", "IDF"));
    QCOMPARE(poolNames(*import.dialog), QStringList{"Versailles (IDF)"});
}

void TestImportArea::notSelected()
{
    // An empty path stands for a file question that was cancelled.
    CsvFile::setPathChooser([] { return QString(); });
    ImportArea dialog;
    CsvFile::setPathChooser({});
    QVERIFY(!dialog.isSelected());
    QVERIFY(!dialog.form()->gb4_treeView->model() || dialog.form()->gb4_treeView->model()->rowCount() == 0);

    SpeedArea area;
    const QStringList names = area.areaNames();
    CsvFile::setPathChooser([] { return QString(); });
    // Waits for a modal dialog that must not appear: with no file chosen, import() has to return
    // without showing one.
    ModalAnswer never(QMessageBox::Cancel, 200);
    area.import(); // nothing to show
    CsvFile::setPathChooser({});
    QVERIFY(!never.answered());
    QCOMPARE(area.areaNames(), names);
}

void TestImportArea::editorImportsAcceptedPool()
{
    const QString path =
        writeCsv("editor-import.csv", "France;;IDF;Paris;0;30;31;50\nFrance;;IDF;Zone 30 km/h;0;29;30;39\n");
    // The chooser's second zone is replaced by the imported namesake without a question.
    SpeedArea area;
    // Stores an empty zone under a name the file also contains, so the intervals read back later
    // can only come from the import.
    area.setArea("Zone 30 km/h (IDF)", SpeedZone());
    CsvFile::setPathChooser([path] { return path; });
    // import() blocks while its dialog is open, so the clicks have to come from this callback.
    ModalAnswer pick([](QWidget *modal) {
        auto *dialog = qobject_cast<ImportArea *>(modal);
        QVERIFY(dialog);
        QTreeView *tree = dialog->form()->gb4_treeView;
        // The first state of the first country, which is IDF under France in this file.
        const QModelIndex idf = tree->model()->index(0, 0, tree->model()->index(0, 0));
        const QRect rect = tree->visualRect(idf);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 3, rect.center().y()));
        dialog->form()->gb4_pushButton_4->click();
    });
    area.import();
    CsvFile::setPathChooser({});
    QVERIFY(pick.answered());
    QCOMPARE(boundsOf(area.getIntervals("Paris (IDF)")), (Bounds{{0, 30}, {31, 50}}));
    QCOMPARE(boundsOf(area.getIntervals("Zone 30 km/h (IDF)")), (Bounds{{0, 29}, {30, 39}}));
    // The new area must also be offered in the editor's list; findText() gives -1 when it is not.
    QVERIFY(area.form()->gb4_comboBox->findText("Paris (IDF)") >= 0);
}

void TestImportArea::editorCancelImportsNothing()
{
    const QString path = writeCsv("editor-cancel.csv", "France;;IDF;Paris;0;30\n");
    SpeedArea area;
    const QStringList names = area.areaNames();
    CsvFile::setPathChooser([path] { return path; });
    ModalAnswer cancel([](QWidget *modal) {
        auto *dialog = qobject_cast<ImportArea *>(modal);
        QVERIFY(dialog);
        // Puts a zone in the pool before cancelling. With an empty pool the unchanged names would
        // prove nothing about the cancel button.
        dialog->addToPool("Paris (IDF)", SpeedZone{{0, {{0, SpeedInterval()}}}});
        dialog->form()->gb4_pushButton_5->click();
    });
    area.import();
    CsvFile::setPathChooser({});
    QVERIFY(cancel.answered());
    QCOMPARE(area.areaNames(), names);
}

VYR_TEST_MAIN(TestImportArea)
#include "tst_importarea.moc"
