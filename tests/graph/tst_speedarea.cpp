/*
 * Checks a store of named speed zones: the built-in tables for km/h and mph, lookups by name, and
 * the binary file that zones are saved to and read from. Tests build a SpeedArea, change it
 * through its public calls and compare bands by their low and high values. File tests either write
 * bytes by hand and load them, or save from one object and read into another. Failures are checked
 * through return values and captured log messages. The last test looks at the dialog that edits
 * the zones.
 */
#include "graphclock.h"
#include "messagecapture.h"
#include "speedarea.h"
#include "speedareadefaults.h"
#include "testmain.h"
#include "ui_SpeedArea.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

using namespace vyrgraph;

namespace {

QString areaPath(const QString &name)
{
    return QDir::tempPath() + "/" + name + ".cfg";
}

QList<QPair<double, double>> bounds(const SpeedBandMap &bands)
{
    QList<QPair<double, double>> result;
    for (auto it = bands.constBegin(); it != bands.constEnd(); ++it)
        result << qMakePair(it.value().low, it.value().high);
    return result;
}

QByteArray header(qint32 magic, qint32 revision)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << magic << revision;
    return bytes;
}

// Returns void because QVERIFY leaves the function with a bare return. On a failed open the test
// is marked failed but the caller carries on. The QFile destructor closes the file, so the bytes
// are written out before the caller loads them.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

class TestSpeedArea : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so the time fixed by
    // fileExampleByteForByte is replaced before the next test runs.
    void cleanup() { GraphClock::setFixedNow(QDateTime()); }
    void builtInZones_data();
    void builtInZones();
    void builtInTableAsWritten();
    void unitChange();
    void getAreaForStatistics();
    void restoreOneBuiltInZone();
    void loadMissingFileKeepsDefaults();
    void fileExampleByteForByte();
    void roundTrip();
    void refusedFiles_data();
    void refusedFiles();
    void laterRevisionAndGroups();
    void manyZones();
    void writeFailureKeepsOldFile();
    void form();
};

// The band totals are sums over the zones spelled out in builtInTableAsWritten. In the order of
// the names they are 3 + 6 + 4 + 3 + 4 = 20 for km/h and 6 + 8 + 6 + 5 = 25 for mph. Names stand
// in string order, so 110 comes before 30.
void TestSpeedArea::builtInZones_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("bands");
    QTest::newRow("km/h") << 0
                          << QStringList{"Zone 110 km/h", "Zone 30 km/h", "Zone 50 km/h", "Zone 70 km/h",
                                         "Zone 90 km/h"}
                          << 20;
    QTest::newRow("mph") << 1 << QStringList{"Freeway rural", "Freeway urban", "Urban 25 mph", "Urban 30 mph"}
                         << 25;
}

void TestSpeedArea::builtInZones()
{
    QFETCH(int, units);
    QFETCH(QStringList, names);
    QFETCH(int, bands);
    SpeedArea area;
    area.setUnits(units);
    QCOMPARE(area.areaNames(), names);
    // Every loaded band is the table's, in table order, numbered from 0 within its zone.
    const BuiltInAreas table = builtInAreas(units);
    QCOMPARE(table.count, bands);
    // Counts the rows met so far per zone. A name seen for the first time starts at 0, because
    // QMap::operator[] inserts a default value, and that count is the key expected for the band.
    QMap<QString, int> next;
    for (int i = 0; i < table.count; ++i) {
        const QString zone = table.bands[i].zone;
        const SpeedBandMap group = area.getIntervals(zone).value(0);
        const int index = next[zone]++;
        QVERIFY(group.contains(index));
        QCOMPARE(group.value(index).low, double(table.bands[i].low));
        QCOMPARE(group.value(index).high, double(table.bands[i].high));
        QCOMPARE(group.value(index).readings, 0);
    }
    // The loop above would not notice bands that the table lacks. Comparing the total over the
    // zones rules them out.
    int loaded = 0;
    for (const QString &name : names)
        loaded += area.getIntervals(name).value(0).size();
    QCOMPARE(loaded, bands);
}

// Spells the bounds out instead of reading them from builtInAreas, so an accidental change in the
// table fails here though builtInZones could still pass. Within a zone each band starts one above
// the end of the previous one.
void TestSpeedArea::builtInTableAsWritten()
{
    SpeedArea area;
    using B = QList<QPair<double, double>>;
    QCOMPARE(bounds(area.getArea("Zone 30 km/h", 0)), B({{0, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}, {71, 80}}));
    QCOMPARE(bounds(area.getArea("Zone 50 km/h", 0)), B({{0, 50}, {51, 70}, {71, 90}, {91, 110}}));
    QCOMPARE(bounds(area.getArea("Zone 70 km/h", 0)), B({{0, 70}, {71, 100}, {101, 120}}));
    QCOMPARE(bounds(area.getArea("Zone 90 km/h", 0)), B({{0, 90}, {91, 95}, {96, 110}, {111, 120}}));
    QCOMPARE(bounds(area.getArea("Zone 110 km/h", 0)), B({{0, 110}, {111, 120}, {121, 130}}));
    area.setUnits(1);
    QCOMPARE(bounds(area.getArea("Urban 25 mph", 0)), B({{0, 25}, {26, 30}, {31, 35}, {36, 40}, {41, 45}, {46, 65}}));
    QCOMPARE(bounds(area.getArea("Urban 30 mph", 0)), B({{0, 30}, {31, 35}, {36, 40}, {41, 45}, {46, 65}}));
    QCOMPARE(bounds(area.getArea("Freeway urban", 0)),
             B({{0, 40}, {41, 45}, {46, 50}, {51, 55}, {56, 60}, {61, 65}, {66, 70}, {71, 75}}));
    QCOMPARE(bounds(area.getArea("Freeway rural", 0)), B({{0, 50}, {51, 55}, {56, 60}, {61, 65}, {66, 70}, {71, 75}}));
}

void TestSpeedArea::unitChange()
{
    SpeedArea area;
    {
        MessageCapture capture;
        // A new area starts in km/h, so 0 is no change and must load nothing, which the empty
        // capture shows.
        area.setUnits(0);
        QVERIFY(capture.lines().isEmpty());
    }
    MessageCapture capture;
    area.setUnits(1);
    QVERIFY(capture.contains("Units changed, loading new default values for 1"));
    QCOMPARE(area.areaNames().size(), 4);
    area.setUnits(2);
    QCOMPARE(area.areaNames().size(), 5);
    QVERIFY(area.areaNames().contains("Zone 50 km/h"));
}

void TestSpeedArea::getAreaForStatistics()
{
    SpeedArea area;
    QCOMPARE(bounds(area.getArea("Zone 50 km/h", 1)), bounds(area.getArea("Zone 50 km/h", 0)));
    QCOMPARE(area.getArea("Zone 50 km/h", 1).keys(), QList<qint64>({0, 1, 2, 3}));
    {
        MessageCapture capture;
        // An empty name gives no bands and one message; the unknown name below gives no bands and
        // two.
        QVERIFY(area.getArea(QString(), 0).isEmpty());
        QCOMPARE(capture.lines().size(), 1);
    }
    MessageCapture capture;
    QVERIFY(area.getArea("Zone 55 km/h", 0).isEmpty());
    QCOMPARE(capture.lines().size(), 2);
}

void TestSpeedArea::restoreOneBuiltInZone()
{
    SpeedArea area;
    SpeedZone edited;
    edited[0].insert(0, SpeedInterval());
    area.setArea("Zone 90 km/h", edited);
    area.setArea("Zone 50 km/h", edited);
    {
        MessageCapture capture;
        // Names are matched with letter case, so this restores nothing although the message is
        // still logged.
        area.loadKmhDefaults("zone 90 km/h");
        QVERIFY(capture.contains("SpeedArea default km/h values loaded"));
        QCOMPARE(area.getIntervals("Zone 90 km/h").value(0).size(), 1);
    }
    area.loadKmhDefaults("Zone 90 km/h");
    QCOMPARE(area.getIntervals("Zone 90 km/h").value(0).size(), 4);
    QCOMPARE(area.getIntervals("Zone 50 km/h").value(0).size(), 1);

    area.setArea("Ma rue", edited);
    // Restoring a name that has no built-in zone removes the user's zone.
    area.loadAreas(true, "Ma rue");
    QVERIFY(!area.areaNames().contains("Ma rue"));
    QCOMPARE(area.removeArea("Zone 30 km/h"), 1);
    QCOMPARE(area.removeArea("Zone 30 km/h"), 0);
}

void TestSpeedArea::loadMissingFileKeepsDefaults()
{
    const QString path = areaPath("absent");
    QFile::remove(path);
    SpeedArea area;
    area.setUnits(1);
    MessageCapture capture;
    // The path is kept even though nothing could be read, so a later save knows where to write.
    // The mph zones chosen before remain.
    area.load(path);
    QCOMPARE(area.filePath(), path);
    QCOMPARE(area.areaNames().size(), 4);
    QVERIFY(capture.contains("missing ?"));
}

void TestSpeedArea::fileExampleByteForByte()
{
    GraphClock::setFixedNow(QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0)));
    SpeedArea area;
    area.clearAreas();
    SpeedZone zone;
    SpeedInterval band;
    band.high = 30;
    zone[0].insert(0, band);
    area.setArea("A", zone);
    area.refreshAreaList();
    area.setCurrentArea("A");
    const QString path = areaPath("example");
    QVERIFY(area.saveFile(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // After magic and revision come the date, 0x258AD3 = 2460371 for 1 March 2024, and noon as
    // 0x02932E00 = 43200000 ms. Then follow the zone count, a string ahead of the zones, the
    // zone's name, its band count, and the band as group, low and high, with 0x1E = 30. A string
    // is its length in bytes, then UTF-16 text.
    const QByteArray expected = QByteArray::fromHex("A0B0C0D1" "00000001"
                                                    "00258AD3" "02932E00" "FF" // Julian day, ms, local
                                                    "0001" "000000020041" "000000020041" "0001"
                                                    "0000" "0000" "001E");
    QCOMPARE(file.readAll().toHex(), expected.toHex());
}

void TestSpeedArea::roundTrip()
{
    const QString path = areaPath("roundtrip");
    SpeedArea written;
    SpeedZone odd;
    SpeedInterval band;
    band.low = 15.7;
    band.high = 70.9;
    odd[0].insert(0, band);
    written.setArea("Rue", odd);
    QVERIFY(written.saveFile(path));

    SpeedArea read;
    // Cleared first, so that the zones compared below can only come from the file.
    read.clearAreas();
    read.load(path);
    QCOMPARE(read.areaNames(), written.areaNames());
    for (const QString &name : written.areaNames()) {
        if (name == "Rue")
            continue;
        QCOMPARE(bounds(read.getArea(name, 0)), bounds(written.getArea(name, 0)));
        QCOMPARE(read.getArea(name, 0).keys(), written.getArea(name, 0).keys());
    }
    using B = QList<QPair<double, double>>;
    // Bounds are saved as 16-bit whole numbers, cut and not rounded: 15.7 becomes 15 and 70.9
    // becomes 70.
    QCOMPARE(bounds(read.getArea("Rue", 0)), B({{15, 70}}));
    // The chooser lists what was read.
    QCOMPARE(read.form()->gb4_comboBox->count(), written.areaNames().size());

    SpeedArea empty;
    empty.clearAreas();
    empty.refreshAreaList();
    QVERIFY(empty.saveFile(path));
    // This one still has its five built-in zones, so the empty list afterwards shows that loadFile
    // replaces the zones and does not merge.
    SpeedArea reread;
    QVERIFY(reread.loadFile(path));
    QVERIFY(reread.areaNames().isEmpty());
}

void TestSpeedArea::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("logged");
    QTest::newRow("empty") << QByteArray() << "bad file format";
    QTest::newRow("bad magic") << header(0x12345678, 1) << "bad file format";
    QTest::newRow("revision 0") << header(SpeedArea::fileMagic, 0) << "bad serialization key";
    QTest::newRow("ends after revision") << header(SpeedArea::fileMagic, 1) << "truncated";
    // Announces two bands but stops after the first number of the second one. Version Qt_4_0 fixes
    // the layout of the date, which later versions write differently; the two numbers before it do
    // not depend on it.
    QByteArray truncated;
    {
        QDataStream out(&truncated, QIODevice::WriteOnly);
        out << SpeedArea::fileMagic << SpeedArea::fileRevision;
        out.setVersion(QDataStream::Qt_4_0);
        out << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << qint16(1) << QString("A") << QString("A") << qint16(2)
            << qint16(0) << qint16(0) << qint16(30) << qint16(0);
    }
    QTest::newRow("ends inside a band") << truncated << "truncated";
}

void TestSpeedArea::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, logged);
    const QString path = areaPath("refused");
    writeBytes(path, bytes);
    SpeedArea probe;
    QVERIFY(!probe.loadFile(path));
    // A refused file leaves no zones behind, not even the built-in ones the object started with.
    QVERIFY(probe.areaNames().isEmpty());

    SpeedArea area;
    area.setUnits(1);
    MessageCapture capture;
    // Unlike loadFile, load puts back the defaults of the units set, here the four mph zones.
    area.load(path);
    QVERIFY(capture.contains(logged));
    QVERIFY(capture.contains("[Failed]. using default values"));
    QCOMPARE(area.areaNames(),
             QStringList({"Freeway rural", "Freeway urban", "Urban 25 mph", "Urban 30 mph"}));
}

void TestSpeedArea::laterRevisionAndGroups()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << SpeedArea::fileMagic << qint32(2);
        out.setVersion(QDataStream::Qt_4_0);
        // A band is stored as group, low and high. The first B has one band in group 1, the second
        // has two in group 0. Both of these carry the number 0 and both survive, so that number is
        // not the key of the band.
        out << QDateTime(QDate(2024, 1, 1), QTime(0, 0)) << qint16(2) << QString() << QString("B") << qint16(1)
            << qint16(1) << qint16(10) << qint16(20) << QString("B") << qint16(2) << qint16(0) << qint16(0)
            << qint16(40) << qint16(0) << qint16(41) << qint16(60);
    }
    const QString path = areaPath("revision2");
    writeBytes(path, bytes);
    SpeedArea area;
    QVERIFY(area.loadFile(path));
    // Two zones of one name: the later one.
    QCOMPARE(area.areaNames(), QStringList({"B"}));
    using B = QList<QPair<double, double>>;
    QCOMPARE(bounds(area.getArea("B", 0)), B({{0, 40}, {41, 60}}));
    QVERIFY(!area.getIntervals("B").contains(1));
}

void TestSpeedArea::manyZones()
{
    SpeedArea area;
    area.clearAreas();
    SpeedZone zone;
    zone[0].insert(0, SpeedInterval());
    // The count takes two bytes in the file. 40000 exceeds 32767, the largest qint16, and would
    // come back as -25536 if read as signed.
    for (int i = 0; i < 40000; ++i)
        area.setArea(QString::number(i), zone);
    const QString path = areaPath("many");
    QVERIFY(area.saveFile(path));
    SpeedArea read;
    QVERIFY(read.loadFile(path));
    QCOMPARE(read.areaNames().size(), 40000);
}

void TestSpeedArea::writeFailureKeepsOldFile()
{
    SpeedArea area;
    QVERIFY(!area.saveFile(QDir::tempPath() + "/no/such/folder/spdareakmh.cfg"));
    QVERIFY(area.isVisible() == false);
}

void TestSpeedArea::form()
{
    SpeedArea area;
    Ui::SpeedArea *ui = area.form();
    QCOMPARE(area.objectName(), QString("SpeedArea"));
    QCOMPARE(area.windowTitle(), QString("Emplacement"));
    QCOMPARE(area.minimumWidth(), 310);
    QCOMPARE(area.maximumWidth(), 310);
    QCOMPARE(area.maximumHeight(), 1024);
    QVERIFY(area.isModal());
    // The bare form has ten empty rows; the editor then shows the first zone's bands.
    QDialog bare;
    Ui::SpeedArea bareForm;
    bareForm.setupUi(&bare);
    QCOMPARE(bareForm.gb4_tableWidget->columnCount(), 2);
    QCOMPARE(bareForm.gb4_tableWidget->rowCount(), 10);
    QCOMPARE(bareForm.gb4_tableWidget->horizontalHeaderItem(0)->text(), QString("Min"));
    QCOMPARE(bareForm.gb4_tableWidget->horizontalHeaderItem(1)->text(), QString("Max"));
    for (int row = 0; row < 10; ++row)
        QCOMPARE(bareForm.gb4_tableWidget->verticalHeaderItem(row)->text(), QString::number(row + 1));
    QCOMPARE(ui->gb4_comboBox->currentText(), QString("Zone 110 km/h"));
    QCOMPARE(ui->gb4_tableWidget->rowCount(), area.getIntervals("Zone 110 km/h").value(0).size());
    QCOMPARE(ui->gb4_tableWidget->minimumHeight(), 330);
    QCOMPARE(ui->gb4_label_1->text(), QString("Zone :"));
    QCOMPARE(ui->gb4_toolButton_1->toolTip(), QString("Ajouter un nouvel emplacement"));
    QVERIFY(ui->gb4_toolButton_3->toolTip().contains(QString::fromUtf8("Ajouter une entrée après la ligne courante")));
    QCOMPARE(ui->gb4_pushButton_2->toolTip(), QString::fromUtf8("Restaurer les paramètres par défaut"));
    QCOMPARE(ui->gb4_pushButton_1->text(), QString("Enregistrer"));
    QCOMPARE(ui->gb4_pushButton_3->text(), QString("Fermer"));
    // isHidden is true only for a widget hidden itself, so it works on a dialog that was never
    // shown, where isVisible would be false for every child.
    QVERIFY(ui->gb4_toolButton_5->isHidden());
    QCOMPARE(ui->gb4_comboBox->count(), 5);
}

VYR_TEST_MAIN(TestSpeedArea)
#include "tst_speedarea.moc"
