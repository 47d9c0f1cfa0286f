/*
 * Tests ExtendedSlot without a view: the conversion between "hh:mm" text and minutes since
 * midnight, the four time windows, the colour and the confirm and reject signals. Most tests are
 * data driven, with a _data function supplying rows that QtTest feeds to the function of the same
 * name. Properties are written by name through the meta-object, the route QML uses, so the checks
 * cover the declared properties and their signals as well as the stored values.
 */
#include "extendedslot.h"
#include "messagecapture.h"
#include "testmain.h"

#include <QSignalSpy>

#include <memory>

using Ranges = SlotRec::TimeRanges;
// Lets QVariant carry the ranges, which addColumn and QFETCH need; it must stay at global scope
// and ahead of their use.
Q_DECLARE_METATYPE(SlotRec::TimeRanges)

class TestExtendedSlot : public QObject
{
    Q_OBJECT

private slots:
    void textToMinutes_data();
    void textToMinutes();
    void minutesToText_data();
    void minutesToText();
    void padding_data();
    void padding();
    void paddingLog();
    void colour_data();
    void colour();
    void windowProperties_data();
    void windowProperties();
    void confirmAndReject();
};

// Hours times 60 plus minutes: "07:45" gives 7 * 60 + 45 = 465. A part that is empty or not a
// number counts as 0 without spoiling the other part.
void TestExtendedSlot::textToMinutes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::newRow("full") << "07:45" << 465;
    QTest::newRow("last minute") << "23:59" << 1439;
    QTest::newRow("one-digit hour") << "1:30" << 90;
    QTest::newRow("one-digit minute") << "12:3" << 723;
    QTest::newRow("minutes only") << ":30" << 30;
    QTest::newRow("blank field") << ":" << 0;
    QTest::newRow("empty") << "" << 0;
    // Each part is read despite its leading blank: 1 * 60 + 5 = 65.
    QTest::newRow("blanks inside") << " 1: 5" << 65;
    QTest::newRow("hour no number") << "ab:30" << 30;
    QTest::newRow("minute no number") << "08:x" << 480;
    // Without a colon the text is cut by position: "08" and "30" give 480 + 30 = 510.
    QTest::newRow("no colon: first two and last two") << "0830" << 510;
    // A single character is both the first two and the last two, so "5" reads as 5 hours and 5
    // minutes: 305.
    QTest::newRow("no colon, short") << "5" << 305;
}

void TestExtendedSlot::textToMinutes()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QCOMPARE(ExtendedSlot::textToMinutes(text), minutes);
}

// Both parts are padded to two digits; the rows span a day's first and last minute, 0 and 1439.
void TestExtendedSlot::minutesToText_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("midnight") << 0 << "00:00";
    QTest::newRow("eight") << 480 << "08:00";
    QTest::newRow("last minute") << 1439 << "23:59";
}

void TestExtendedSlot::minutesToText()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(ExtendedSlot::minutesToText(minutes), text);
}

// The key is the window index from 0 to 3, the pair its start and end in minutes. Loading always
// yields four windows, with missing ones set to {0, 0}.
void TestExtendedSlot::padding_data()
{
    QTest::addColumn<Ranges>("given");
    QTest::addColumn<Ranges>("loaded");
    QTest::newRow("none") << Ranges{} << Ranges{{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}};
    QTest::newRow("two") << Ranges{{0, {480, 720}}, {1, {780, 1080}}}
                         << Ranges{{0, {480, 720}}, {1, {780, 1080}}, {2, {0, 0}}, {3, {0, 0}}};
    // Window 1 is filled in where it is missing; window 2 keeps its index instead of moving down.
    QTest::newRow("gap kept in place") << Ranges{{0, {480, 720}}, {2, {780, 1080}}}
                                       << Ranges{{0, {480, 720}}, {1, {0, 0}}, {2, {780, 1080}}, {3, {0, 0}}};
    QTest::newRow("four") << Ranges{{0, {1, 2}}, {1, {3, 4}}, {2, {5, 6}}, {3, {7, 8}}}
                          << Ranges{{0, {1, 2}}, {1, {3, 4}}, {2, {5, 6}}, {3, {7, 8}}};
}

void TestExtendedSlot::padding()
{
    QFETCH(Ranges, given);
    QFETCH(Ranges, loaded);
    ExtendedSlot slot;
    slot.setTimeRanges(given);
    QCOMPARE(slot.getTimeRanges(), loaded);
    // The order of these getters must match the loop below, which takes start then end of each
    // range in key order.
    const QStringList texts{slot.start1(), slot.end1(), slot.start2(), slot.end2(),
                            slot.start3(), slot.end3(), slot.start4(), slot.end4()};
    QStringList expected;
    for (const QPair<int, int> &range : loaded)
        expected << ExtendedSlot::minutesToText(range.first) << ExtendedSlot::minutesToText(range.second);
    QCOMPARE(texts, expected);
}

void TestExtendedSlot::paddingLog()
{
    // Created before the ranges are set, since the messages are logged during that call.
    MessageCapture capture;
    ExtendedSlot slot;
    slot.setTimeRanges({{0, {480, 720}}, {1, {780, 1080}}});
    QCOMPARE(slot.start1(), QString("08:00"));
    QCOMPARE(slot.end2(), QString("18:00"));
    QVERIFY(capture.contains("RgRange[ 0 ]= 480 720"));
    QVERIFY(capture.contains("RgRange[ 1 ]= 780 1080"));
    // Windows 2 and 3 were not given, so they are logged as complements instead of with their
    // minutes.
    QVERIFY(capture.contains("RgRange[ 2 ]= inserting complement record"));
    QVERIFY(capture.contains("RgRange[ 3 ]= inserting complement record"));
}

void TestExtendedSlot::colour_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("stored");
    QTest::newRow("empty") << "" << "#000000";
    QTest::newRow("colour") << "#12ab34" << "#12ab34";
    // Text is stored as given, without checking that it names a colour; only the empty string is
    // replaced.
    QTest::newRow("any text") << "bleu" << "bleu";
}

void TestExtendedSlot::colour()
{
    QFETCH(QString, given);
    QFETCH(QString, stored);
    ExtendedSlot slot;
    QSignalSpy changed(&slot, &ExtendedSlot::colorChanged);
    // setProperty returns true only for a declared property, so a renamed one fails here instead
    // of silently becoming a dynamic property.
    QVERIFY(slot.setProperty("color", given));
    QCOMPARE(slot.color(), stored);
    // Writing the colour emits no change signal, unlike the time properties below.
    QCOMPARE(changed.count(), 0);
}

void TestExtendedSlot::windowProperties_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("window");
    QTest::addColumn<bool>("isEnd");
    // Names count from 1 and windows from 0: "end3" is the end of window 2.
    for (int n = 1; n <= 4; ++n) {
        QTest::newRow(qPrintable(QString("start%1").arg(n))) << QString("start%1").arg(n) << n - 1 << false;
        QTest::newRow(qPrintable(QString("end%1").arg(n))) << QString("end%1").arg(n) << n - 1 << true;
    }
}

// Each time property writes its own window edge and emits its own signal on every write.
void TestExtendedSlot::windowProperties()
{
    QFETCH(QString, property);
    QFETCH(int, window);
    QFETCH(bool, isEnd);
    ExtendedSlot slot;
    // Fills all four windows with zeros, the base that the expected ranges start from.
    slot.setTimeRanges({});
    // QSignalSpy cannot be copied, so the map holds shared pointers to the spies.
    QMap<QString, std::shared_ptr<QSignalSpy>> spies;
    for (const char *edge : {"start", "end"})
        for (int n = 1; n <= 4; ++n) {
            const QString name = QString("%1%2").arg(edge).arg(n);
            // The leading "2" is the code that the SIGNAL macro puts before a signature; it is
            // added by hand because the name is built at run time, as in "2start1Changed()".
            spies.insert(name, std::make_shared<QSignalSpy>(&slot, QByteArray("2" + name.toLatin1() + "Changed()").constData()));
        }
    QVERIFY(slot.setProperty(property.toLatin1(), "07:45"));
    // The same value again: the count of 2 below shows that an unchanged value is still announced.
    QVERIFY(slot.setProperty(property.toLatin1(), "07:45"));
    // Watching all eight signals also catches a property that emits a neighbour's signal.
    for (auto it = spies.cbegin(); it != spies.cend(); ++it)
        QCOMPARE(it.value()->count(), it.key() == property ? 2 : 0);
    Ranges expected{{0, {0, 0}}, {1, {0, 0}}, {2, {0, 0}}, {3, {0, 0}}};
    (isEnd ? expected[window].second : expected[window].first) = 465;
    QCOMPARE(slot.getTimeRanges(), expected);
    QCOMPARE(slot.property(property.toLatin1()).toString(), QString("07:45"));
}

void TestExtendedSlot::confirmAndReject()
{
    ExtendedSlot slot;
    QSignalSpy confirmed(&slot, &ExtendedSlot::updateConfirmed);
    QSignalSpy rejected(&slot, &ExtendedSlot::updateRejected);
    // Calls by name, which succeeds only while the method is visible to the meta-object. The call
    // runs directly on this thread, so the count can be read at once.
    QVERIFY(QMetaObject::invokeMethod(&slot, "confirmed"));
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(rejected.count(), 0);
    QVERIFY(QMetaObject::invokeMethod(&slot, "rejected"));
    QCOMPARE(rejected.count(), 1);
}

VYR_TEST_CORE_MAIN(TestExtendedSlot)
#include "tst_extendedslot.moc"
