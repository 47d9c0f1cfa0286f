/*
 * Runs CsvFile over small files written to the temporary folder and checks the tree it builds, the
 * message boxes it shows and what it logs. Most tests pass bytes to Reading, which writes them to
 * a file, hands its path to the reader through the path chooser and keeps the result of open().
 * The tree is then flattened to text lines by dump(), so that a whole import compares as one
 * string list. Where a test expects a box or checks that none came, a BoxCloser must exist before
 * the reading starts, because open() does not return while a modal box is up.
 */
#include "csvfile.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QStandardItemModel>
#include <QTimer>

using namespace vyrgraph;

namespace {

// Returns an empty path if the file can't be created. The QFile closes as the function returns, so
// the bytes are on disk before a reader opens the path. The counter gives a new name per call, and
// the tests look for "/areas" in the messages.
QString writeCsv(const QByteArray &bytes)
{
    static int n = 0;
    const QString path = QDir::tempPath() + QString("/areas%1.csv").arg(++n);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

// The tree, one line per row: indentation by level, then the three cells.
void dump(const QStandardItem *parent, int level, QStringList &lines)
{
    // Children hang from the first cell of a row, so only that one is descended into. The other
    // two cells must exist, as their text is read without a null check.
    for (int row = 0; row < parent->rowCount(); ++row) {
        const QStandardItem *item = parent->child(row, 0);
        lines << QString(level * 2, ' ') + item->text() + "|" + parent->child(row, 1)->text() + "|"
                     + parent->child(row, 2)->text();
        dump(item, level + 1, lines);
    }
}

QStringList tree(const CsvFile &reader)
{
    QStringList lines;
    dump(reader.model()->invisibleRootItem(), 0, lines);
    return lines;
}

// Closes every message box that opens while it lives, keeping their texts.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        // A modal box runs its own event loop, in which this timer still fires; that is how a box
        // gets answered while the test is blocked inside open().
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (box->isVisible()) {
                    // The text is taken before the click, since the click ends the box and its
                    // owner may then destroy it.
                    texts << box->windowTitle() + ": " + box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            }
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

struct Reading
{
    explicit Reading(const QByteArray &bytes)
    {
        const QString path = writeCsv(bytes);
        // The chooser belongs to the class, not to this reader, so it is cleared after open() to
        // keep this path from reaching a later reader.
        CsvFile::setPathChooser([path] { return path; });
        opened = reader.open();
        CsvFile::setPathChooser({});
    }
    CsvFile reader;
    bool opened = false;
};

} // namespace

class TestCsvFile : public QObject
{
    Q_OBJECT

private slots:
    void records_data();
    void records();
    void badRecordsCounted_data();
    void badRecordsCounted();
    void refused_data();
    void refused();
    void headerAndLevels();
    void droppedPairLogged();
    void latin1AndZeroByte();
    void notOpened();
};

void TestCsvFile::records_data()
{
    // A record is country, a field that does not show in the tree, state, area, then pairs of low
    // and high speed. Rows of places hold a single space in both speed cells, hence "France| | ".
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("tree");
    const QStringList paris = {"France| | ", "  IDF| | ", "    Paris| | "};
    QTest::newRow("two pairs as written") << QByteArray("France;x;IDF;Paris;0;30.5;31;50\n")
                                          << paris + QStringList{"      1|0|30.5", "      2|31|50"};
    QTest::newRow("low above high") << QByteArray("France;;IDF;Paris;50;30\n") << paris;
    // The pairs are 0-30, 30-30 and 30-50. The second is dropped but still uses up its number, so
    // the rows left are 1 and 3.
    QTest::newRow("equal bounds dropped, numbering kept")
        << QByteArray("France;;IDF;Paris;0;30;30;30;30;50\n") << paris + QStringList{"      1|0|30", "      3|30|50"};
    QTest::newRow("short lines skipped") << QByteArray("\nA;B;C\nA;B;C;D\nFrance;;IDF;Paris;0;9\n")
                                         << paris + QStringList{"      1|0|9"};
    QTest::newRow("trailing semicolon: empty upper speed")
        << QByteArray("France;;IDF;Paris;0;30;31;\n") << paris + QStringList{"      1|0|30"};
    QTest::newRow("CR LF as LF") << QByteArray("France;;IDF;Paris;0;30\r\nFrance;;IDF;Paris;31;40\r\n")
                                 << paris + QStringList{"      1|0|30", "      1|31|40"};
    // The carriage returns vanish inside the fields: "3\r0" reads as 30 and "4\r0" as 40.
    QTest::newRow("lone CR does not end a record")
        << QByteArray("France;;IDF;Paris;0;3\r0;31;4\r0\n") << paris + QStringList{"      1|0|30", "      2|31|40"};
    QTest::newRow("last line without LF") << QByteArray("France;;IDF;Paris;0;30") << paris + QStringList{"      1|0|30"};
    QTest::newRow("last line ending with a semicolon lost")
        << QByteArray("France;;IDF;Paris;0;30\nFrance;;IDF;Lyon;0;30;") << paris + QStringList{"      1|0|30"};
    QTest::newRow("quoted semicolon and line feed")
        << QByteArray("\"Fr;ance\";\"a\nb\";\"I\nDF\";Paris;0;30\n")
        << QStringList{"Fr;ance| | ", "  I\nDF| | ", "    Paris| | ", "      1|0|30"};
    QTest::newRow("doubled quotes") << QByteArray("\"Say \"\"hi\"\"\";;\"\";\"\"\"\";0;30\n")
                                    << QStringList{"Say \"hi\"| | ", "  | | ", "    \"| | ", "      1|0|30"};
    QTest::newRow("quote pair not at both ends kept")
        << QByteArray("\"ab\"c;;S;R;0;30\n") << QStringList{"\"ab\"c| | ", "  S| | ", "    R| | ", "      1|0|30"};
    // Intervals are numbered within their record: 41-50 comes from a third record and is 1 again,
    // though it joins the Paris row that already holds 1 and 2.
    QTest::newRow("same area in several records")
        << QByteArray("France;;IDF;Paris;0;30;31;40\nFrance;;IDF;Lyon;0;9\nFrance;;IDF;Paris;41;50\n")
        << paris + QStringList{"      1|0|30", "      2|31|40", "      1|41|50", "    Lyon| | ", "      1|0|9"};
    QTest::newRow("same area under two states")
        << QByteArray("France;;IDF;Centre;0;30\nFrance;;Bretagne;Centre;0;40\nFrance;;IDF;Centre;31;50\n")
        << QStringList{"France| | ",    "  IDF| | ",      "    Centre| | ", "      1|0|30", "      1|31|50",
                       "  Bretagne| | ", "    Centre| | ", "      1|0|40"};
    QTest::newRow("letter case makes rows")
        << QByteArray("France;;IDF;Paris;0;30\nfrance;;IDF;paris;0;40\n")
        << paris + QStringList{"      1|0|30", "france| | ", "  IDF| | ", "    paris| | ", "      1|0|40"};
}

void TestCsvFile::records()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, tree);
    BoxCloser boxes;
    Reading reading(bytes);
    QVERIFY(reading.opened);
    // The fetched variable hides the function of the same name, hence the "::".
    QCOMPARE(::tree(reading.reader), tree);
    // Dropped pairs and lines of four fields or fewer must not raise a box.
    QCOMPARE(boxes.texts, QStringList());
}

void TestCsvFile::badRecordsCounted_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("bad");
    QTest::addColumn<QStringList>("tree");
    const QStringList paris = {"France| | ", "  IDF| | ", "    Paris| | ", "      1|0|30"};
    const QByteArray good("France;;IDF;Paris;0;30\n");
    QTest::newRow("five fields") << good + "France;x;IDF;Lyon;0\n" << 1 << paris;
    // Both records have seven fields, which leaves a speed without a partner. An empty field that
    // completes a pair, as in "31;" among the good records, is not counted.
    QTest::newRow("trailing semicolon") << good + "France;;IDF;Paris;0;30;\nA;;B;C;1;2;3\n" << 2 << paris;
    for (const char *speed : {"nan", "inf", "-inf", "1e19", "-1e19", "65536", "-1", "abc", "30km/h"})
        QTest::newRow(speed) << good + "France;;IDF;Lyon;0;" + speed + "\n" << 1 << paris;
    // The valid pair 0-30 must not leave a Lyon row behind: one bad speed discards the whole
    // record.
    QTest::newRow("bad speed in a later pair drops the record")
        << good + "France;;IDF;Lyon;0;30;31;nan\n" << 1 << paris;
    // Not an area without intervals: a record whose speeds are words is a fault the user sees.
    QTest::newRow("speeds that are words") << good + "Pays;Code;Etat;Zone;Min;Max\n" << 1 << paris;
    QByteArray many = good;
    for (int i = 0; i < 300; ++i)
        many += "A;;B;C;0\n";
    QTest::newRow("300 odd records, one message") << many << 300 << paris;
}

void TestCsvFile::badRecordsCounted()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, bad);
    QFETCH(QStringList, tree);
    BoxCloser closer;
    Reading reading(bytes);
    QVERIFY(reading.opened);
    QCOMPARE(::tree(reading.reader), tree);
    QCOMPARE(closer.texts.size(), 1);
    // BoxCloser joins title and text with ": ", so this checks the window title too.
    QVERIFY2(closer.texts.first().startsWith(QString("Importation: %1 enregistrement(s) du fichier ").arg(bad)),
             qPrintable(closer.texts.first()));
    QVERIFY(closer.texts.first().contains("/areas"));
}

void TestCsvFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << "est vide";
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    QTest::newRow("binary") << QByteArray("\0\x01\x02;\n", 5) << "est vide";
    QTest::newRow("no valid record") << QByteArray("only;three;fields\n\x89PNG\x1a\n") << "aucun enregistrement";
    QTest::newRow("only bad records") << QByteArray("A;;B;C;0;nan\n") << "aucun enregistrement";
    // The first record is valid, yet the file is refused as a whole and refused() expects an empty
    // model.
    QTest::newRow("unclosed quote at the end")
        << QByteArray("France;;IDF;Paris;0;30\nFrance;;IDF;\"Lyon;0;30\n") << "guillemet";
    QByteArray open("\"");
    for (int i = 0; i < 20000; ++i)
        open += "France;;IDF;Paris;0;30\n";
    QTest::newRow("unclosed quote in a long file") << open << "guillemet";
}

void TestCsvFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    BoxCloser closer;
    Reading reading(bytes);
    QVERIFY(!reading.opened);
    QCOMPARE(reading.reader.model()->rowCount(), 0);
    QVERIFY(!reading.reader.findCountry("France"));
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains(reason), qPrintable(closer.texts.first()));
    QVERIFY(closer.texts.first().contains("/areas"));
}

void TestCsvFile::headerAndLevels()
{
    Reading reading("France;;IDF;Paris;0;30\n");
    QStandardItemModel *model = reading.reader.model();
    QCOMPARE(model->columnCount(), 3);
    QCOMPARE(model->horizontalHeaderItem(0)->text(), QString("Emplacement"));
    QCOMPARE(model->horizontalHeaderItem(1)->text(), QString("Min"));
    QCOMPARE(model->horizontalHeaderItem(2)->text(), QString("Max"));
    QStandardItem *country = reading.reader.findCountry("France");
    QStandardItem *state = reading.reader.findState("France", "IDF");
    QStandardItem *area = reading.reader.findArea("France", "IDF", "Paris");
    QVERIFY(country && state && area);
    QVERIFY(!country->isCheckable());
    QVERIFY(state->isCheckable());
    QCOMPARE(state->checkState(), Qt::Unchecked);
    QVERIFY(!area->isCheckable());
    QCOMPARE(area->child(0, 1)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(!reading.reader.findState("Belgique", "IDF"));
    // A country has no parent row to match, so asking for one under "World" finds nothing.
    QVERIFY(!reading.reader.findItem("France", {"World"}));
    // Only the nearest ancestors are compared.
    QCOMPARE(reading.reader.findItem("Paris", {"IDF"}), area);
}

void TestCsvFile::droppedPairLogged()
{
    // The capture must be in place before the reading, as the line is logged during open().
    MessageCapture capture;
    Reading reading("France;;IDF;Paris;50;30\n");
    QVERIFY(capture.contains("\"France\" State \"IDF\" Area \"Paris\" speed incorrect 50 >= 30 ignored"));
}

void TestCsvFile::latin1AndZeroByte()
{
    // The literal is split after \xe7 because a hex escape takes in all hex digits that follow,
    // and the "e" would become part of it.
    Reading latin1(QByteArray("Fran\xe7" "e;;\xcele;R\xe9union;0;30\n"));
    QCOMPARE(tree(latin1.reader).mid(0, 3),
             (QStringList{QString::fromUtf8("Françe| | "), QString::fromUtf8("  Île| | "),
                          QString::fromUtf8("    Réunion| | ")}));
    Reading utf8(QByteArray("R\xc3\xa9union;;S;A;0;30\n"));
    QCOMPARE(tree(utf8.reader).first(), QString::fromLatin1("R\xc3\xa9union| | "));
    BoxCloser closer;
    // The first record takes 23 bytes with its line feed, so offset 23 is the "A" of the second.
    // Replacing it leaves the four rows of the first record.
    Reading cut(QByteArray("France;;IDF;Paris;0;30\nA;;B;C;0;9\n").replace(23, 1, QByteArray(1, '\0')));
    QCOMPARE(tree(cut.reader).size(), 4);
    // The text ends at the zero byte, and the user is told that the rest was not read.
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY2(closer.texts.first().contains("contient un octet nul à la position 23"), qPrintable(closer.texts.first()));
}

void TestCsvFile::notOpened()
{
    CsvFile cancelled;
    // An empty path stands for a cancelled choice: open() fails and the model stays empty.
    CsvFile::setPathChooser([] { return QString(); });
    QVERIFY(!cancelled.open());
    QCOMPARE(cancelled.model()->rowCount(), 0);
    CsvFile missing;
    CsvFile::setPathChooser([] { return QDir::tempPath() + "/none.csv"; });
    BoxCloser closer;
    QVERIFY(!missing.open());
    // This test sets the chooser without Reading, so it has to clear it itself.
    CsvFile::setPathChooser({});
    QCOMPARE(closer.texts.size(), 1);
    QVERIFY(closer.texts.first().contains("none.csv"));
}

VYR_TEST_MAIN(TestCsvFile)
#include "tst_csvfile.moc"
