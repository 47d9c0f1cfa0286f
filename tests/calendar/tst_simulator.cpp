/*
 * Feeds JSON settings to a simulator and compares its answer for a speed: a JSON text with a blink
 * flag, a colour number and a message index. Texts are applied in order to one simulator, so a
 * later one changes some settings and leaves the rest. The answer is compared as a whole string,
 * spacing included.
 */
#include "simulator.h"
#include "testmain.h"

namespace {
// blinkSpeedSelected 50, colorMode 3, colorOneSpeedSelected 40, colorTwoSpeedSelected 60,
// message 1 from 0 to 45 and message 2 from 40 to 200.
const char kThreeColours[] =
    R"({"blinkSpeedSelected": 50, "colorMode": 3, "colorOneSpeedSelected": 40, "colorTwoSpeedSelected": 60,)"
    R"( "messages": [{"index": 1, "min": 0, "max": 45}, {"index": 2, "min": 40, "max": 200}]})";

// Builds the exact expected text, down to the four-space indent and the final newline. Index -1
// means that no message is shown.
QString answer(bool blink, int color, int index)
{
    return QString("{\n    \"blink\": %1,\n    \"color\": %2,\n    \"index\": %3\n}\n")
        .arg(blink ? "true" : "false")
        .arg(color)
        .arg(index);
}
} // namespace

class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void simulate_data();
    void simulate();
    void settingsAccumulate();
};

void TestSimulator::simulate_data()
{
    QTest::addColumn<QStringList>("settings"); // init texts, in order
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new simulator") << QStringList{} << 30 << answer(true, 1, -1);
    // 42 is under the blink speed 50 and between the colour limits 40 and 60, hence no blinking
    // and colour 2. Both message ranges, 0 to 45 and 40 to 200, contain it, and the later message
    // is shown.
    QTest::newRow("42") << QStringList{kThreeColours} << 42 << answer(false, 2, 2);
    QTest::newRow("30") << QStringList{kThreeColours} << 30 << answer(false, 1, 1);
    QTest::newRow("70") << QStringList{kThreeColours} << 70 << answer(true, 3, 2);
    QTest::newRow("two colours at most") << QStringList{kThreeColours, R"({"colorMode": 2})"} << 70
                                         << answer(true, 2, 2);
    // A key that merely contains a known word counts as that setting: the colour mode becomes 1,
    // which holds speed 70 at colour 1.
    QTest::newRow("word inside a key") << QStringList{kThreeColours, R"({"xcolorModeY": 1})"} << 70
                                       << answer(true, 1, 2);
    QTest::newRow("min followed by letters")
        << QStringList{R"({"messages": [{"index": 4, "minimum": 10, "max": 20}]})"} << 10 << answer(true, 1, 4);
    // An array and a broken text both leave the earlier settings in force.
    QTest::newRow("not an object") << QStringList{kThreeColours, "[1, 2]", "{ broken"} << 42
                                   << answer(false, 2, 2);
    // 49.5 is read as 0, so the blink speed drops to 0 and 42 now blinks.
    QTest::newRow("fraction counts 0") << QStringList{kThreeColours, R"({"blinkSpeedSelected": 49.5})"} << 42
                                       << answer(true, 2, 2);
    QTest::newRow("messages not an array") << QStringList{kThreeColours, R"({"messages": {"index": 9}})"} << 42
                                           << answer(false, 2, 2);
    QTest::newRow("non-object elements skipped")
        << QStringList{kThreeColours, R"({"messages": [7, {"index": 5, "min": 0, "max": 100}]})"} << 42
        << answer(false, 2, 5);
}

void TestSimulator::simulate()
{
    QFETCH(QStringList, settings);
    QFETCH(int, speed);
    QFETCH(QString, shown);
    Simulator simulator;
    for (const QString &json : settings)
        simulator.init(json);
    QCOMPARE(simulator.simulate(speed), shown);
}

void TestSimulator::settingsAccumulate()
{
    Simulator simulator;
    simulator.init(R"({"minSpeedSelected": 20, "maxSpeedSelected": 120, "colorMode": 2})");
    // This text names neither the speed limits nor the colour mode, so those must keep their
    // values from the first.
    simulator.init(R"({"colorOneSpeedSelected": 45, "messages": [{"index": 3}]})");
    QCOMPARE(simulator.minSpeed(), 20);
    QCOMPARE(simulator.maxSpeed(), 120);
    QCOMPARE(simulator.colorMode(), 2);
    QCOMPARE(simulator.colorOneSpeed(), 45);
    QCOMPARE(simulator.messages().size(), 1);
    // A message without its range shows for no speed.
    QCOMPARE(simulator.simulate(0), answer(true, 1, -1));
    QCOMPARE(simulator.simulate(50), answer(true, 2, -1));
}

VYR_TEST_CORE_MAIN(TestSimulator)
#include "tst_simulator.moc"
