/*
 * Checks that a table cell holding a date as dd/MM/yyyy HH:mm text sorts by the date and not by
 * its characters. One test compares pairs of texts through the cell's operator<, the other sorts a
 * real table column, which relies on that same operator. Texts that are not such a date, the empty
 * one included, come before dates.
 */
#include "statistics/ui/qtablewidgetitemdate.h"

#include "apppaths.h"
#include "testmain.h"

#include <QTableWidget>

class TestTableWidgetItemDate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lessThan_data();
    void lessThan();
    void sortsTableColumn();
};

void TestTableWidgetItemDate::initTestCase()
{
    QVERIFY(setApplicationRoots());
    checkDirectories();
}

void TestTableWidgetItemDate::lessThan_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("before");

    // As text "09/..." comes before "10/...", but February 2024 is before March 2025.
    QTest::newRow("earlier although its text sorts after") << "10/02/2024 08:00" << "09/03/2025 10:00" << true;
    QTest::newRow("later") << "09/03/2025 10:00" << "10/02/2024 08:00" << false;
    QTest::newRow("itself") << "10/02/2024 08:00" << "10/02/2024 08:00" << false;
    QTest::newRow("same day, earlier minute") << "10/02/2024 08:00" << "10/02/2024 08:01" << true;
    // Where clocks go from 02:00 to 03:00 that night, 02:30 does not exist in local time; it must
    // still fall between the two.
    QTest::newRow("hour inside a clock change") << "31/03/2024 02:30" << "31/03/2024 03:00" << true;
    QTest::newRow("before the clock change") << "31/03/2024 02:00" << "31/03/2024 02:30" << true;
    QTest::newRow("empty before a date") << "" << "10/02/2024 08:00" << true;
    QTest::newRow("date after an empty cell") << "10/02/2024 08:00" << "" << false;
    // The seconds make this text no date, so it sorts before one, although both its characters and
    // its apparent year come later.
    QTest::newRow("seconds are not the form") << "10/02/2024 08:00:30" << "01/01/2000 00:00" << true;
    QTest::newRow("two texts by text") << "abc" << "abd" << true;
    QTest::newRow("two texts reversed") << "abd" << "abc" << false;
}

void TestTableWidgetItemDate::lessThan()
{
    QFETCH(QString, own);
    QFETCH(QString, other);
    QFETCH(bool, before);
    const QTableWidgetItemDate cell(own);
    const QTableWidgetItem plain(other); // only the other cell's text counts
    QCOMPARE(cell < plain, before);
    // The same pair against a cell of the date type must give the same result as against a plain
    // one.
    QCOMPARE(cell.operator<(QTableWidgetItemDate(other)), before);
}

void TestTableWidgetItemDate::sortsTableColumn()
{
    const QStringList texts{"09/03/2025 10:00", "10/02/2024 08:00", "", "01/12/2024 23:59", "10/02/2024 07:59"};
    QTableWidget table(texts.size(), 1);
    for (int row = 0; row < texts.size(); ++row)
        table.setItem(row, 0, new QTableWidgetItemDate(texts.at(row)));
    table.sortItems(0, Qt::AscendingOrder);
    QStringList sorted;
    for (int row = 0; row < table.rowCount(); ++row)
        sorted << table.item(row, 0)->text();
    QCOMPARE(sorted, QStringList({"", "10/02/2024 07:59", "10/02/2024 08:00", "01/12/2024 23:59", "09/03/2025 10:00"}));
}

VYR_TEST_MAIN(TestTableWidgetItemDate)
#include "tst_qtablewidgetitemdate.moc"
