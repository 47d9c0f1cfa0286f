/*
 * Drives a real Audit window and checks what its widgets then show. A window is created and shown
 * for each test function and data row while a fixed clock stands at 10:00, so row times are
 * predictable. Rows go in through add(), which moves the clock on after each one. The checks read
 * the cells, the column widths and the labels straight from the form's widgets, or the text that
 * historyLines() builds from the same rows. Cell indexes follow the column order that form() pins
 * down.
 */
#include "audit.h"

#include "apppaths.h"
#include "clock.h"

#include "messagecapture.h"
#include "samepicture.h"
#include "testmain.h"

#include <QClipboard>
#include <QTranslator>

// The command history window: rows, cuts, colours, the 1000-row cap, copying and sizing.
class TestAudit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots by name: initTestCase and cleanupTestCase once, init and
    // cleanup around each test function and each of its data rows. A slot ending in _data feeds
    // the slot of the same name without that ending, so the two have to be renamed together.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void form();
    void followsLanguage();
    void rowCap();
    void cuts_data();
    void cuts();
    void rowColours_data();
    void rowColours();
    void hiddenColumnsInLines();
    void fitToColumns_data();
    void fitToColumns();
    void hiddenTableFittedWhenShown();
    void copyShortcut_data();
    void copyShortcut();
    void statusIcon_data();
    void statusIcon();
    void clearButton();

private:
    void add(const QString &description, const QString &request = "GTEST", const QString &answer = "OK-TEST",
             bool success = true);
    QTableWidget *table() const { return m_audit->gb55_tableWidget; }
    QStringList columnTexts(int column) const;

    // Null outside the span from init() to cleanup(). table() and add() dereference it without a
    // check, so they can be called only from a test body.
    QScopedPointer<Audit> m_audit;
};

namespace {

// Marks every text of the history window, as a language of its own would.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // For instance "Heure" in the Audit context becomes "<Heure>". Other contexts and empty
        // sources get a null string, which tells Qt that there is no translation here, so those
        // texts stay as they are. The source is decoded as UTF-8 because several texts have
        // accents.
        return qstrcmp(context, "Audit") == 0 && *source ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                                                         : QString();
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator() then returns
    // false without announcing a language change. This override makes the installation count.
    bool isEmpty() const override { return false; }
};

// An icon drawn at the size of its picture.
bool sameImage(const QIcon &icon, const QString &resource)
{
    return samePicture(icon, resource, QPixmap(resource).size());
}

} // namespace

void TestAudit::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

void TestAudit::init()
{
    // Set again for each data row because add() moves the clock. The first row of a test is
    // therefore stamped 10:00:00,000, as cuts() and hiddenColumnsInLines() expect.
    VyrClock::setFixedNow(QDateTime(QDate(2025, 3, 14), QTime(10, 0)));
    m_audit.reset(new Audit);
    m_audit->show();
    // Several tests depend on the window being really shown: columns are fitted as rows arrive
    // only then, and isVisible() on a child is false while its window is hidden.
    QVERIFY(QTest::qWaitForWindowExposed(m_audit.data()));
}

void TestAudit::cleanup()
{
    // Destroys the window before init() builds the next one. Otherwise the reset() there would
    // construct the new window while the old one still existed.
    m_audit.reset();
}

void TestAudit::cleanupTestCase()
{
    VyrClock::setFixedNow(QDateTime());
}

// Each exchange 10 ms after the previous one, as the engine adds them.
void TestAudit::add(const QString &description, const QString &request, const QString &answer, bool success)
{
    // The row is added before the clock moves, so a test's first two rows read 10:00:00,000 and
    // 10:00:00,010. Distinct times also give a sort by time one single result.
    m_audit->addHistory(1, description, request, answer, success);
    VyrClock::advance(10);
}

QStringList TestAudit::columnTexts(int column) const
{
    // Texts come from top to bottom as displayed, so a sort changes their order. Each row needs an
    // item in the column, since item() returns null for an unset cell.
    QStringList texts;
    for (int row = 0; row < table()->rowCount(); ++row)
        texts << table()->item(row, column)->text();
    return texts;
}

void TestAudit::form()
{
    QCOMPARE(m_audit->windowTitle(), QStringLiteral("Audit"));
    QCOMPARE(m_audit->minimumSize(), QSize(500, 490));
    QVERIFY(!(m_audit->windowFlags() & Qt::WindowContextHelpButtonHint));
    QStringList headers;
    for (int column = 0; column < table()->columnCount(); ++column)
        headers << table()->horizontalHeaderItem(column)->text();
    // The other tests address cells by these positions: 0 time, 1 description, 2 icon, 3 request,
    // 4 status, 5 answer. A change of order here has to be carried to them.
    QCOMPARE(headers, (QStringList{"Heure", "Détails", "ID", "Paquet", "Status", "Réponse"}));
    QVERIFY(!table()->verticalHeader()->isVisible());
    QVERIFY(!m_audit->isDebugMode());
}

// A language chosen while the window exists changes its form's texts at once; the status the
// main window set stays.
void TestAudit::followsLanguage()
{
    // Set before the translator is installed, so that a retranslation resetting the status labels
    // to their form defaults would be noticed below.
    m_audit->setStatusText(QStringLiteral("Acquisition effectuée"));
    m_audit->setStatusIcon(1);
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // QApplication posts the language change to its top-level windows, so the texts change only
    // once the pending events are processed. The same holds after the translator is removed.
    QCoreApplication::processEvents();
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("<Heure>"));
    QCOMPARE(table()->horizontalHeaderItem(1)->text(), QStringLiteral("<Détails>"));
    QCOMPARE(m_audit->gb55_pushButton_1->text(), QStringLiteral("<Détails>"));
    QCOMPARE(m_audit->gb55_pushButton_3->text(), QStringLiteral("<Initialiser>"));
    QCOMPARE(m_audit->gb55_label_2->text(), QStringLiteral("Acquisition effectuée"));
    QVERIFY(samePicture(m_audit->gb55_label_1->pixmap(Qt::ReturnByValue),
                        QStringLiteral(":/images/48x48/emblem-default.png")));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("Heure"));
}

// Descriptions count down, so sorting by "Détails" puts the newest exchange first. Whatever
// the order, the cap removes the oldest exchange.
void TestAudit::rowCap()
{
    // Exchange 0 is "exchange 5000" and exchange 1003 is "exchange 3997". All the numbers used
    // have four digits, so the order as text equals the order as numbers.
    const auto description = [](int exchange) { return QStringLiteral("exchange %1").arg(5000 - exchange); };
    MessageCapture log;
    // Filled while hidden, where no row fits the columns again (each fit measures every
    // row); the rows that reach the cap come with the window shown.
    m_audit->hide();
    for (int exchange = 0; exchange < 1000; ++exchange)
        add(description(exchange));
    QCOMPARE(table()->rowCount(), 1000);
    m_audit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_audit.data()));
    // This is row 1001 and it triggers no cleaning. Only the next addition, which would make 1002
    // rows, removes one, so the table stays at 1001 from then on.
    add(description(1000));
    QCOMPARE(table()->rowCount(), 1001);
    QVERIFY(!log.contains(QStringLiteral("Cleaning history")));

    struct Step
    {
        // -1 leaves the table in the order of addition. A sort chosen in one step is replaced by
        // the next step's.
        int sortColumn;
        Qt::SortOrder order;
        int firstRow; // the exchange shown first afterwards
    };
    // In the order of addition, by "Détails", then newest first by time.
    const Step steps[] = {{-1, Qt::AscendingOrder, 1}, {1, Qt::AscendingOrder, 1002}, {0, Qt::DescendingOrder, 1003}};
    int exchange = 1001;
    for (const Step &step : steps) {
        if (step.sortColumn >= 0)
            table()->sortItems(step.sortColumn, step.order);
        // Emptied for each step so that the comparison below proves exactly one cleaning per
        // addition.
        log.clear();
        add(description(exchange));
        QCOMPARE(table()->rowCount(), 1001);
        QCOMPARE(log.lines(), QStringList{"debug\tCleaning history 1001"});
        const QStringList descriptions = columnTexts(1);
        // Adding exchange 1001 drops exchange 0 and keeps exchange 1; the next two steps drop 1
        // and 2. In the sorted steps the oldest row is not at the top, so removing the first row
        // blindly would fail here.
        QVERIFY(!descriptions.contains(description(exchange - 1001)));
        QVERIFY(descriptions.contains(description(exchange - 1000)));
        QCOMPARE(descriptions.first(), description(step.firstRow));
        ++exchange;
    }
}

void TestAudit::cuts_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("shown"); // description, request, answer
    const QString eighty(80, 'R');
    const QString longDescription = QString(150, 'D');
    QTest::newRow("81 characters cut to 80") << "Lecture" << eighty + "X" << eighty + "YZ"
                                             << QStringList{"Lecture", eighty, eighty};
    // The request has 83 characters: two line feeds, 80 R and an X. Removing the line feeds first
    // leaves 81, cut to 80 R; cutting first would leave only 78 R.
    QTest::newRow("line feeds removed before the cut")
        << "Lecture\nidentification" << "\n\n" + eighty + "X" << "OK\n-A"
        << QStringList{"Lectureidentification", eighty, "OK-A"};
    // Only the line feed is taken out of "\r\n", so the carriage return stays as the last
    // character of the cell.
    QTest::newRow("carriage return kept") << "Lecture" << "GIDEN\r\n" << "OK-GIDEN-1\r\n"
                                          << QStringList{"Lecture", "GIDEN\r", "OK-GIDEN-1\r"};
    QTest::newRow("description never cut") << longDescription << "GTEST" << "OK"
                                           << QStringList{longDescription, "GTEST", "OK"};
}

void TestAudit::cuts()
{
    QFETCH(QString, description);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QStringList, shown);
    add(description, request, answer);
    QCOMPARE((QStringList{table()->item(0, 1)->text(), table()->item(0, 3)->text(), table()->item(0, 5)->text()}),
             shown);
    QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("10:00:00,000"));
}

void TestAudit::rowColours_data()
{
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("icon");
    QTest::newRow("success") << true << "Effectué" << ":/images/dialog-accept-2.png";
    QTest::newRow("failure") << false << "a échoué" << ":/images/dialog-close-2.png";
}

void TestAudit::rowColours()
{
    QFETCH(bool, success);
    QFETCH(QString, status);
    QFETCH(QString, icon);
    add("Lecture", "GTEST", " n/a ", success);
    QCOMPARE(table()->item(0, 4)->text(), status);
    QVERIFY(sameImage(table()->item(0, 2)->icon(), icon));
    for (int column = 0; column < 6; ++column) {
        const QTableWidgetItem *item = table()->item(0, column);
        if (success) {
            // A successful row sets no brush of its own, which leaves its colours to the table. A
            // failed one is white on red in all six columns, the hidden ones included.
            QCOMPARE(item->background().style(), Qt::NoBrush);
            QCOMPARE(item->foreground().style(), Qt::NoBrush);
        } else {
            QCOMPARE(item->background(), QBrush(Qt::red));
            QCOMPARE(item->foreground(), QBrush(Qt::white));
        }
    }
}

void TestAudit::hiddenColumnsInLines()
{
    add("Lecture identification", "GIDEN", "OK-GIDEN-RUE");
    add("Lecture batterie", "GBATT", " n/a ", false);
    for (int column = 3; column < 6; ++column)
        QVERIFY(table()->isColumnHidden(column));
    // Each cell is written as a quote, a space, its text, a quote, a semicolon and a space. The
    // icon column has no text and gives "\" \"", and the answer " n/a " keeps its own leading
    // space, hence the two spaces. Columns 3 to 5 are written although they are hidden.
    QCOMPARE(m_audit->historyLines(),
             (QStringList{"\" 10:00:00,000\"; \" Lecture identification\"; \" \"; \" GIDEN\"; \" Effectué\"; "
                          "\" OK-GIDEN-RUE\"; \n",
                          "\" 10:00:00,010\"; \" Lecture batterie\"; \" \"; \" GBATT\"; \" a échoué\"; \"  n/a \"; \n"}));
    // A sort by the user changes the order of the lines with the table's.
    table()->sortItems(0, Qt::DescendingOrder);
    QVERIFY(m_audit->historyLines().first().contains("Lecture batterie"));
    m_audit->setDebugMode(true);
    for (int column = 3; column < 6; ++column)
        QVERIFY(!table()->isColumnHidden(column));
}

void TestAudit::fitToColumns_data()
{
    QTest::addColumn<bool>("debug");
    QTest::newRow("columns 3 to 5 hidden") << false;
    QTest::newRow("debug mode") << true;
}

void TestAudit::fitToColumns()
{
    QFETCH(bool, debug);
    m_audit->setDebugMode(debug);
    add(QString(60, 'D'), QString(30, 'R'), QString(30, 'A'));
    const int height = m_audit->height();
    // The window should be as wide as its visible columns plus 20 pixels.
    int expected = 20;
    for (int column = 0; column < 6; ++column)
        expected += table()->isColumnHidden(column) ? 0 : table()->columnWidth(column);
    if (!debug)
        QCOMPARE(expected, table()->columnWidth(0) + table()->columnWidth(1) + table()->columnWidth(2) + 20);
    // Makes sure that the long texts need more than the minimum width; otherwise the window would
    // stop at that minimum and the comparison below would say nothing about the columns.
    QVERIFY(expected > m_audit->minimumWidth());
    m_audit->fitToColumns();
    QCOMPARE(m_audit->width(), expected);
    QCOMPARE(m_audit->height(), height);
}

// Rows added while the window is hidden leave the columns alone; they are fitted when it
// shows, and as rows come while it is shown.
void TestAudit::hiddenTableFittedWhenShown()
{
    m_audit->hide();
    const int initial = table()->columnWidth(1);
    add(QString(60, 'D'));
    QCOMPARE(table()->columnWidth(1), initial);
    m_audit->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_audit.data()));
    const int fitted = table()->columnWidth(1);
    QVERIFY(fitted > initial);
    add(QString(120, 'D'));
    QVERIFY(table()->columnWidth(1) > fitted);

    // Hidden again: fitToColumns, before the window is shown, fits them itself.
    m_audit->hide();
    // The width left by the last fit while shown, for the 120-character description. The
    // 200-character row must not change it until fitToColumns() is called.
    const int shown = table()->columnWidth(1);
    add(QString(200, 'D'));
    QCOMPARE(table()->columnWidth(1), shown);
    m_audit->fitToColumns();
    QVERIFY(table()->columnWidth(1) > shown);
    QCOMPARE(m_audit->width(), table()->columnWidth(0) + table()->columnWidth(1) + table()->columnWidth(2) + 20);
}

void TestAudit::copyShortcut_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("two rows") << 2;
    QTest::newRow("empty table") << 0;
}

void TestAudit::copyShortcut()
{
    QFETCH(int, rows);
    for (int row = 0; row < rows; ++row)
        add(QStringLiteral("Lecture %1").arg(row), "GTEST", "OK", row == 0);
    // With no rows the copy must replace this text by an empty one, so a shortcut that does
    // nothing on an empty table fails the comparison.
    QApplication::clipboard()->setText(QStringLiteral("stale"));
    m_audit->activateWindow();
    // A shortcut is matched only in the active window, so the key press has to wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(m_audit.data()));
    QTest::keyClick(m_audit.data(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    // Joined without a separator because each line already ends with its own line feed, which is
    // also why the line feeds count the rows.
    QCOMPARE(copied, m_audit->historyLines().join(QString()));
    QCOMPARE(copied.count('\n'), rows);
    QCOMPARE(copied.contains("Lecture 1"), rows > 1);
}

void TestAudit::statusIcon_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("picture");
    QTest::newRow("1") << 1 << ":/images/48x48/emblem-default.png";
    QTest::newRow("4") << 4 << ":/images/48x48/emblem-notice.png";
    QTest::newRow("8") << 8 << ":/images/48x48/emblem-important-red.png";
    // The levels 0, 2 and -1 have no picture of their own and fall back to the question mark.
    QTest::newRow("0") << 0 << ":/images/48x48/emblem-question.png";
    QTest::newRow("2") << 2 << ":/images/48x48/emblem-question.png";
    QTest::newRow("-1") << -1 << ":/images/48x48/emblem-question.png";
}

void TestAudit::statusIcon()
{
    QFETCH(int, level);
    QFETCH(QString, picture);
    m_audit->setStatusIcon(level);
    m_audit->setStatusText(QStringLiteral("Lecture des paramètres effectuée"));
    QVERIFY(!m_audit->gb55_label_1->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(samePicture(m_audit->gb55_label_1->pixmap(Qt::ReturnByValue), picture));
    QCOMPARE(m_audit->gb55_label_2->text(), QStringLiteral("Lecture des paramètres effectuée"));
}

void TestAudit::clearButton()
{
    add("Lecture");
    add("Ecriture");
    m_audit->gb55_pushButton_3->click();
    QCOMPARE(table()->rowCount(), 0);
    QVERIFY(m_audit->historyLines().isEmpty());
    // "Détails" hides the table and the clear button, then shows them again.
    m_audit->gb55_pushButton_1->click();
    QVERIFY(!table()->isVisible());
    QVERIFY(!m_audit->gb55_pushButton_3->isVisible());
    m_audit->gb55_pushButton_1->click();
    QVERIFY(table()->isVisible());
}

VYR_TEST_MAIN(TestAudit)
#include "tst_audit.moc"
