/*
 * Checks how the int, speed, date and text table cells order against one another, first as bare
 * pairs and then inside a QTableWidget. Pairs come from one factory and are compared in both
 * directions, so equality shows as false both ways. Later tests change a cell's text after it has
 * been compared or sorted, because the value it sorts by has to follow. The last test lets
 * fillMeasureTable build a whole table and reads back its row order, texts, stored values and
 * column alignment.
 */
#include "measuretable.h"
#include "tablewidgetitems.h"
#include "testmain.h"

#include <QTableWidget>
#include <memory>

using namespace vyrgraph;

namespace {

// A kind outside the four named ones, such as "plain", gives Qt's own item, so a misspelt kind
// would quietly test the wrong ordering. The text is set last and through the base pointer; it
// reaches the derived class because setText calls the virtual setData.
std::unique_ptr<QTableWidgetItem> cell(const QString &kind, const QString &text)
{
    std::unique_ptr<QTableWidgetItem> item;
    if (kind == "int")
        item.reset(new QTableWidgetItemInt);
    else if (kind == "speed")
        item.reset(new QTableWidgetItemSpeed);
    else if (kind == "date")
        item.reset(new QTableWidgetItemDate);
    else if (kind == "text")
        item.reset(new QTableWidgetItemText);
    else
        item.reset(new QTableWidgetItem);
    item->setText(text);
    return item;
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after.
class TestTableWidgetItems : public QObject
{
    Q_OBJECT

private slots:
    void ordering_data();
    void ordering();
    void otherItemReadByThisRule();
    void tableSortsByMeaning();
    void changedTextChangesTheOrder();
    void filledTableSortsByIntervalTime();
};

void TestTableWidgetItems::ordering_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("greater");
    // Both numeric kinds must obey the same rules. The kind leads the row name so that a failure
    // tells which of the two broke.
    for (const QString kind : {"int", "speed"}) {
        QTest::newRow(qPrintable(kind + " 9 < 10")) << kind << "9" << "10" << true << false;
        QTest::newRow(qPrintable(kind + " -1 < 0")) << kind << "-1" << "0" << true << false;
        // The comparison is numeric and keeps fractions, even for the "int" kind; as texts these
        // two would differ.
        QTest::newRow(qPrintable(kind + " 12.5 = 12.50")) << kind << "12.5" << "12.50" << false << false;
        QTest::newRow(qPrintable(kind + " empty = 0")) << kind << "" << "0" << false << false;
        // A word counts as 0, like an empty text: this row puts it above -1 and the next one puts
        // it below 0.01.
        QTest::newRow(qPrintable(kind + " word after -1")) << kind << "mot" << "-1" << false << true;
        QTest::newRow(qPrintable(kind + " word before 0.01")) << kind << "mot" << "0.01" << true << false;
        QTest::newRow(qPrintable(kind + " 90 < 100")) << kind << "90" << "100" << true << false;
    }
    // Compared as text, "01/01/2013" would come before "31/12/2012"; the expected order is that of
    // the moments.
    QTest::newRow("date year end") << "date" << "31/12/2012 23:30" << "01/01/2013 00:00" << true << false;
    QTest::newRow("date same day") << "date" << "05/03/2013 09:00" << "05/03/2013 10:30" << true << false;
    QTest::newRow("date empty first") << "date" << "" << "01/01/1990 00:00" << true << false;
    // Only day/month/year with hours and minutes is read as a date. Other texts sort like an empty
    // cell, before real dates, so here 2013 comes before 1990.
    QTest::newRow("date year first is invalid") << "date" << "2013-03-05 09:00" << "01/01/1990 00:00" << true
                                                << false;
    QTest::newRow("date with seconds is invalid") << "date" << "05/03/2013 09:00:00" << "" << false << false;
    QTest::newRow("text Entrant < Sortant") << "text" << "Entrant" << "Sortant" << true << false;
    // Text follows character codes, not a dictionary: Z is 90, a is 97, z is 122 and é is 233.
    QTest::newRow("text capitals first") << "text" << "Z" << "a" << true << false;
    QTest::newRow("text accent after z") << "text" << QString::fromUtf8("é") << "z" << false << true;
    QTest::newRow("text prefix first") << "text" << "Sor" << "Sortant" << true << false;
}

void TestTableWidgetItems::ordering()
{
    QFETCH(QString, kind);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, less);
    QFETCH(bool, greater);
    const auto a = cell(kind, left);
    const auto b = cell(kind, right);
    QCOMPARE(*a < *b, less);
    QCOMPARE(*b < *a, greater);
}

// The left operand picks the rule and applies it to the other item's text. With an int cell on the
// left, 9 is below 10; with a text cell, "9" is above "10" because the character 9 follows 1.
void TestTableWidgetItems::otherItemReadByThisRule()
{
    const auto number = cell("int", "9");
    const auto plain = cell("plain", "10");
    QVERIFY(*number < *plain);
    const auto text = cell("text", "9");
    QVERIFY(!(*text < *plain));
}

void TestTableWidgetItems::tableSortsByMeaning()
{
    QTableWidget table(0, 2);
    // Rows are filled with sorting off. With it on, setting the date could move the row at once,
    // and the count would then land beside another date.
    table.setSortingEnabled(false);
    const QStringList dates{"05/03/2013 10:30", "31/12/2012 23:30", "01/01/2013 00:00"};
    const QStringList counts{"100", "9", "10"};
    for (int row = 0; row < 3; ++row) {
        table.insertRow(row);
        auto *date = new QTableWidgetItemDate;
        date->setText(dates.at(row));
        table.setItem(row, 0, date);
        auto *count = new QTableWidgetItemInt;
        count->setText(counts.at(row));
        table.setItem(row, 1, count);
    }
    table.setSortingEnabled(true);
    table.sortItems(0, Qt::DescendingOrder);
    QCOMPARE(table.item(0, 0)->text(), QString("05/03/2013 10:30"));
    QCOMPARE(table.item(2, 0)->text(), QString("31/12/2012 23:30"));
    // Ordered as text, this column would read 10, 100, 9.
    table.sortItems(1, Qt::AscendingOrder);
    QCOMPARE(table.item(0, 1)->text(), QString("9"));
    QCOMPARE(table.item(1, 1)->text(), QString("10"));
    QCOMPARE(table.item(2, 1)->text(), QString("100"));
}

// The value a cell sorts by follows its text, whichever way the text is changed.
void TestTableWidgetItems::changedTextChangesTheOrder()
{
    QTableWidgetItemInt low;
    QTableWidgetItemInt high;
    low.setText("9.50");
    high.setText("10.25");
    QVERIFY(low < high);
    // QTableWidgetItem keeps one value for the edit and display roles, so writing through either
    // must renew the sort value. Here low goes from 9.5 to 11, passing 10.25.
    low.setData(Qt::EditRole, QString("11"));
    QVERIFY(high < low);
    low.setData(Qt::DisplayRole, QString("not a number"));
    QVERIFY(low < high);

    QTableWidgetItemDate early;
    QTableWidgetItemDate late;
    early.setText("31/12/2012 23:30");
    late.setText("01/01/2013 00:00");
    QVERIFY(early < late);
    early.setText("02/01/2013 00:00");
    QVERIFY(late < early);

    QTableWidget table(2, 1);
    table.setItem(0, 0, new QTableWidgetItemInt);
    table.setItem(1, 0, new QTableWidgetItemInt);
    table.item(0, 0)->setText("5");
    table.item(1, 0)->setText("7");
    table.sortItems(0, Qt::AscendingOrder);
    // Automatic sorting is off in this table, so the row stays put until sortItems is called
    // again.
    table.item(0, 0)->setText("70"); // as the user's edit would
    table.sortItems(0, Qt::AscendingOrder);
    QCOMPARE(table.item(0, 0)->text(), QString("7"));
    QCOMPARE(table.item(1, 0)->text(), QString("70"));
}

// The filled cells sort by the interval's own minute, without reading their text back: the
// two half-hours that read "02:30" on the night the clocks go back keep their order.
void TestTableWidgetItems::filledTableSortsByIntervalTime()
{
    // 02:30 at two hours ahead of UTC is 00:30 UTC. One hour later is 01:30 UTC, which reads 02:30
    // again once the offset has dropped to one hour, so the texts expected below need a local zone
    // that changes its clocks that night.
    const qint64 summer = QDateTime(QDate(2023, 10, 29), QTime(2, 30), Qt::OffsetFromUTC, 7200).toSecsSinceEpoch();
    const qint64 winter = summer + 3600;
    const qint64 unaligned = QDateTime(QDate(2023, 10, 28), QTime(10, 17, 45)).toSecsSinceEpoch();
    QMap<qint32, StatisticsSet::IntervalMap> intervals;
    for (qint64 time : {unaligned, summer, winter}) {
        IntervalRecord record;
        record.time = time;
        record.readings = 4;
        record.vehicles = 4;
        record.mean = 50.0;
        record.high = 60.0;
        intervals[0].insert(time, record);
    }
    QTableWidget table(0, 6);
    // The table comes with six columns and no rows; the rows are added here, newest first.
    fillMeasureTable(&table, intervals, "Entrant", "Sortant");
    QCOMPARE(table.rowCount(), 3);
    QCOMPARE(table.item(0, 0)->text(), QString("29/10/2023 02:30"));
    QCOMPARE(table.item(1, 0)->text(), QString("29/10/2023 02:30"));
    // static_cast checks nothing, so column 0 must really hold date items and column 3 int items.
    // Moments are in milliseconds, hence the factor 1000.
    QCOMPARE(static_cast<QTableWidgetItemDate *>(table.item(0, 0))->moment(), winter * 1000);
    QCOMPARE(static_cast<QTableWidgetItemDate *>(table.item(1, 0))->moment(), summer * 1000);
    QCOMPARE(table.item(2, 0)->text(), QString("28/10/2023 10:17"));
    // 10:17:45 is stored as 10:17:00, matching the minute the text shows.
    QCOMPARE(static_cast<QTableWidgetItemDate *>(table.item(2, 0))->moment(), (unaligned - 45) * 1000);
    QCOMPARE(static_cast<QTableWidgetItemInt *>(table.item(2, 3))->number(), 50.0);
    QCOMPARE(table.item(2, 3)->text(), QString("50.00"));
    QCOMPARE(table.item(2, 1)->text(), QString("4"));

    // A text set on a made cell replaces what it showed and what it sorts by.
    table.item(2, 3)->setText("70.5");
    // The new text stays as typed, without being padded to "70.50" as the filled value was.
    QCOMPARE(table.item(2, 3)->text(), QString("70.5"));
    QCOMPARE(static_cast<QTableWidgetItemInt *>(table.item(2, 3))->number(), 70.5);
    table.item(2, 0)->setText("01/01/2024 00:00");
    QCOMPARE(table.item(2, 0)->text(), QString("01/01/2024 00:00"));
    QCOMPARE(static_cast<QTableWidgetItemDate *>(table.item(2, 0))->moment(),
             QDateTime(QDate(2024, 1, 1), QTime(0, 0)).toMSecsSinceEpoch());

    // The cast gives null if the table has another delegate, and QVERIFY then leaves the test
    // before the pointer is used.
    auto *delegate = dynamic_cast<MeasureTableDelegate *>(table.itemDelegate());
    QVERIFY(delegate);
    for (int column = 0; column < 6; ++column) {
        QStyleOptionViewItem option;
        delegate->initStyleOption(&option, table.model()->index(0, column));
        QCOMPARE(option.displayAlignment,
                 column == 0 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignRight | Qt::AlignVCenter);
    }
}

VYR_TEST_MAIN(TestTableWidgetItems)
#include "tst_tablewidgetitems.moc"
