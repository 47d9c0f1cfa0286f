/*
 * Checks a slot list model from two sides: by row, through Qt item roles, and by slot id, through
 * lookups that return a name, a colour and the time windows as text. The model is built on plain
 * pointers into a fixture that owns the records, so the fixture is declared first and outlives it.
 * Bad rows, unknown ids and an empty list must give fixed fallback values.
 */
#include "messagecapture.h"
#include "slotmodel.h"
#include "testmain.h"

#include <memory>
#include <vector>

namespace {
// Rows: the inactive pseudo-slot, a morning slot, a slot with an empty first window and a
// colour that is no colour, and a second row carrying the morning slot's id.
struct Fixture
{
    // Owns the slots, while rows holds plain pointers to the same objects. The slots live on the
    // heap, so those pointers stay valid when this vector grows.
    std::vector<std::unique_ptr<SlotRec>> records;
    QVector<SlotRec *> rows;

    Fixture()
    {
        add(0, "Slot inactif", "#000000", {});
        add(3, "Matin", "#ff0000", {{480, 720}, {780, 1080}});
        // Two of these windows have no length, 0 to 0 and 300 to 300, and the last one starts
        // earlier in the day than the second.
        add(7, "Soir", "pas une couleur", {{0, 0}, {1020, 1200}, {300, 300}, {60, 90}});
        add(3, "Doublon", "#00ff00", {{600, 660}});
    }
    void add(int id, const QString &name, const QString &color, const QVector<QPair<int, int>> &ranges)
    {
        auto slot = std::make_unique<SlotRec>(id, name);
        slot->setColor(color);
        SlotRec::TimeRanges map;
        for (int i = 0; i < ranges.size(); ++i)
            map.insert(i, ranges.at(i));
        slot->setTimeRanges(map);
        // The pointer is taken before the move on the next line, which leaves slot null.
        rows << slot.get();
        records.push_back(std::move(slot));
    }
};
} // namespace

class TestSlotModel : public QObject
{
    Q_OBJECT

private slots:
    void roles_data();
    void roles();
    void badRowsAndRoles_data();
    void badRowsAndRoles();
    void rowIdentification_data();
    void rowIdentification();
    void lookupsById_data();
    void lookupsById();
    void emptyModel();
};

void TestSlotModel::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("roleName");
    QTest::addColumn<QVariant>("value");
    // 256 is Qt::UserRole; the four roles are numbered upwards from there.
    QTest::newRow("id") << 1 << 256 << "id" << QVariant(3);
    QTest::newRow("name") << 1 << 257 << "name" << QVariant("Matin");
    QTest::newRow("color as stored") << 2 << 258 << "color" << QVariant("pas une couleur");
    // This role gives a single space even for a slot that has windows; their text comes from
    // slotTimeSlot().
    QTest::newRow("timeslots blank") << 1 << 259 << "timeslots" << QVariant(" ");
    QTest::newRow("timeslots of the inactive slot") << 0 << 259 << "timeslots" << QVariant(" ");
}

void TestSlotModel::roles()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QString, roleName);
    QFETCH(QVariant, value);
    Fixture fixture;
    SlotModel model(fixture.rows);
    QCOMPARE(model.rowCount(), 4);
    // A valid parent has no children: the model is a flat list.
    QCOMPARE(model.rowCount(model.index(0)), 0);
    QCOMPARE(model.roleNames().value(role), roleName.toUtf8());
    QCOMPARE(model.roleNames().size(), 4);
    QCOMPARE(model.data(model.index(row), role), value);
}

void TestSlotModel::badRowsAndRoles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("logged");
    // An unknown role on a good row is logged, while an invalid index is turned down silently.
    QTest::newRow("unknown role") << 1 << 300 << "warning\tunknown data ?";
    QTest::newRow("invalid index") << -1 << 256 << QString();
}

void TestSlotModel::badRowsAndRoles()
{
    QFETCH(int, row);
    QFETCH(int, role);
    QFETCH(QString, logged);
    Fixture fixture;
    SlotModel model(fixture.rows);
    MessageCapture capture;
    QVERIFY(!model.data(model.index(row), role).isValid());
    if (logged.isEmpty())
        QVERIFY(capture.lines().isEmpty());
    else
        QVERIFY(capture.contains(logged));
}

void TestSlotModel::rowIdentification_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("id");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("second") << 1 << 3;
    QTest::newRow("last") << 3 << 3;
    // 4 is the number of rows and so one past the last, where the answer is -1.
    QTest::newRow("count") << 4 << -1;
    QTest::newRow("negative") << -1 << -1;
}

void TestSlotModel::rowIdentification()
{
    QFETCH(int, row);
    QFETCH(int, id);
    Fixture fixture;
    SlotModel model(fixture.rows);
    QCOMPARE(model.slotIdentification(row), id);
}

void TestSlotModel::lookupsById_data()
{
    QTest::addColumn<int>("sltId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("windows");
    // Rows 1 and 3 both carry id 3, and the lookup stops at the first. Every window line begins
    // with a space, and no newline follows the last.
    QTest::newRow("two windows, the lower row of a shared id")
        << 3 << "Matin" << "#ff0000" << " 08:00 - 12:00\n 13:00 - 18:00";
    // The windows without length are left out, and the others keep their stored order: 1020 to
    // 1200 comes before 60 to 90.
    QTest::newRow("empty windows skipped") << 7 << "Soir" << "pas une couleur" << " 17:00 - 20:00\n 01:00 - 01:30";
    QTest::newRow("no window") << 0 << "Slot inactif" << "#000000" << "";
    // The fallback colour is "#000", spelled differently from the stored "#000000" of the inactive
    // slot.
    QTest::newRow("unknown id") << 99 << "" << "#000" << "";
}

void TestSlotModel::lookupsById()
{
    QFETCH(int, sltId);
    QFETCH(QString, name);
    QFETCH(QString, color);
    QFETCH(QString, windows);
    Fixture fixture;
    SlotModel model(fixture.rows);
    QCOMPARE(model.slotName(sltId), name);
    QCOMPARE(model.slotColor(sltId), color);
    QCOMPARE(model.slotTimeSlot(sltId), windows);
}

void TestSlotModel::emptyModel()
{
    // Set up before the model, because the message comes from its constructor.
    MessageCapture capture;
    SlotModel model({});
    QVERIFY(capture.contains("Slot list loaded with 0 elements"));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.slotIdentification(0), -1);
    QCOMPARE(model.slotName(5), QString());
    QCOMPARE(model.slotTimeSlot(5), QString());
    QCOMPARE(model.slotColor(5), QString("#000"));
}

VYR_TEST_CORE_MAIN(TestSlotModel)
#include "tst_slotmodel.moc"
