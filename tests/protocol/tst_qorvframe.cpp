/*
 * Checks that a QorvFrame owns one record per slot and keeps that true through construction,
 * copying, assignment and init(). The helpers walk recordRows() and fetch each record by its slot:
 * recordsOf() collects addresses to compare identity, and verifyBoundToOwnRevision() checks that
 * the records refer to the revision object of their own frame. The tests set values on one frame,
 * copy or assign it, and look at both values and addresses. The last two tests cover the tables
 * looked up by function code.
 */
#include "qorvframe.h"

#include "messagecapture.h"
#include "spyrec.h"
#include "statssconfrec.h"
#include "testmain.h"
#include "tmchrec.h"
#include "vyrpacket.h"

#include <QSet>

#include <memory>

// Construction, records, copies and assignment of the device model.
class TestQorvFrame : public QObject
{
    Q_OBJECT

private slots:
    void recordTableFollowsSlots();
    void newModelOwnsDistinctRecords();
    void recordsTakeWordsAndCountsFromTheTable();
    void initialState();
    void copyOwnsItsRecordsWithTheSourceValues();
    void assignmentKeepsTargetRecords();
    void selfAssignmentChangesNothing();
    void reinitialisationReplacesRecords();
    void codeTables();
    void descriptionOfCodeWithoutOne();
};

namespace {

// A set of addresses, not of values: two slots sharing a record would count once, so the size
// equals the number of rows only when the records are distinct.
QSet<VyrPacket *> recordsOf(const QorvFrame &frame)
{
    QSet<VyrPacket *> records;
    for (const QorvFrame::RecordRow &row : QorvFrame::recordRows())
        records.insert(frame.record(row.slot));
    return records;
}

// A record still pointing at another frame's revision would be left dangling when that frame goes.
// A failing check here returns from this helper only; the calling test carries on, though it is
// reported as failed.
void verifyBoundToOwnRevision(const QorvFrame &frame)
{
    for (const QorvFrame::RecordRow &row : QorvFrame::recordRows()) {
        QVERIFY(frame.record(row.slot));
        QCOMPARE(frame.record(row.slot)->revisionObject(), const_cast<DeviceRevision *>(&frame.revisionObject()));
    }
}

} // namespace

void TestQorvFrame::recordTableFollowsSlots()
{
    QSet<int> seen;
    // Starts below zero so that a first slot numbered 0 passes the strict comparison.
    int previous = -1;
    for (const QorvFrame::RecordRow &row : QorvFrame::recordRows()) {
        QVERIFY2(int(row.slot) > previous, "rows follow the slot order");
        previous = row.slot;
        seen.insert(row.slot);
    }
    QCOMPARE(seen.size(), QorvFrame::recordRows().size());
}

void TestQorvFrame::newModelOwnsDistinctRecords()
{
    QorvFrame frame;
    QCOMPARE(recordsOf(frame).size(), QorvFrame::recordRows().size());
    verifyBoundToOwnRevision(frame);
}

void TestQorvFrame::recordsTakeWordsAndCountsFromTheTable()
{
    QorvFrame frame;
    VyrPacket *sconf = frame.record(QorvFrame::StatsSconfSlot);
    QCOMPARE(sconf->getSetWord(), QString("STATS-SCONF"));
    QCOMPARE(sconf->getGetWord(), QString("STATS-GCONF"));
    QCOMPARE(sconf->getExpectedTokenCount(), 8);
    VyrPacket *secondary = frame.record(QorvFrame::SecondaryServerSlot);
    QCOMPARE(secondary->getSetWord(), QString("SSRVD"));
    QCOMPARE(secondary->getGetWord(), QString("GSRVD"));
    // Here one word serves both directions, unlike the two records above.
    VyrPacket *charger = frame.record(QorvFrame::ChgcSlot);
    QCOMPARE(charger->getSetWord(), QString("GCHGC"));
    QCOMPARE(charger->getGetWord(), QString("GCHGC"));
}

void TestQorvFrame::initialState()
{
    QorvFrame frame;
    QCOMPARE(frame.gprsDiagnosticSteps().size(), 1);
    // A new frame already holds this one step, which is why the copy test counts two after
    // appending a single one.
    QCOMPARE(frame.gprsDiagnosticSteps().first(), qMakePair(qint32(0), true));
    QCOMPARE(frame.tmchRecord()->getTimeZoneId(), QString("Europe/Paris"));
    QVERIFY(frame.answerText().isEmpty());
    // Empty but with room reserved: capacity is checked apart from content.
    QVERIFY(frame.answerText().capacity() >= 4096);
    QVERIFY(frame.answerBytes().capacity() >= 4096);
    QVERIFY(!frame.isAnswerComplete());
    QCOMPARE(frame.getConfigurationWord(), 0u);
}

void TestQorvFrame::copyOwnsItsRecordsWithTheSourceValues()
{
    // Held by pointer so that the source can be destroyed before the copy is examined; anything
    // the copy still shared with it would then be gone.
    std::unique_ptr<QorvFrame> temporary(new QorvFrame);
    temporary->spyRecord()->setSpyMode(2);
    temporary->tmchRecord()->setTimeZoneId(QStringLiteral("Europe/London"));
    temporary->setConfigurationWord(0x405);
    temporary->appendGprsDiagnosticStep(3, false);
    temporary->remoteDownloadStatus().setSimIdentification(QStringLiteral("SIM-1"));

    QorvFrame copy(*temporary);
    // Has to come before the reset, since it reads the records of the source.
    QVERIFY(!recordsOf(copy).intersects(recordsOf(*temporary)));
    temporary.reset();

    verifyBoundToOwnRevision(copy);
    QCOMPARE(int(copy.spyRecord()->getSpyMode()), 2);
    QCOMPARE(copy.tmchRecord()->getTimeZoneId(), QString("Europe/London"));
    QCOMPARE(copy.getConfigurationWord(), 0x405u);
    QCOMPARE(copy.gprsDiagnosticSteps().size(), 2);
    QCOMPARE(copy.getRemoteSimIdentification(), QString("SIM-1"));
}

void TestQorvFrame::assignmentKeepsTargetRecords()
{
    QorvFrame target;
    // Assignment must copy values into the records the target already has. Their addresses stay
    // the same, so pointers obtained from the target before the assignment remain usable after it.
    const QSet<VyrPacket *> before = recordsOf(target);
    {
        QorvFrame source;
        source.spyRecord()->setSpyMode(1);
        source.setAdvancedLuminosity(1, 1, 0, {{10, 99}});
        target = source;
        // Checked inside the block while the source still exists; the checks below run after its
        // destruction.
        QVERIFY(!recordsOf(target).intersects(recordsOf(source)));
    }
    QCOMPARE(recordsOf(target), before);
    verifyBoundToOwnRevision(target);
    QCOMPARE(int(target.spyRecord()->getSpyMode()), 1);
    QCOMPARE(target.getAdvancedLuminosity(1, 1, 0), QorvFrame::LuminosityCurve({{10, 99}}));
}

void TestQorvFrame::selfAssignmentChangesNothing()
{
    QorvFrame frame;
    frame.spyRecord()->setSpyMode(2);
    frame.setConfigurationWord(7);
    const QSet<VyrPacket *> before = recordsOf(frame);
    // Source and target are one object, so an assignment that cleared its records before reading
    // them would lose the spy mode 2 and the word 7.
    QorvFrame &alias = frame;
    frame = alias;
    QCOMPARE(recordsOf(frame), before);
    QCOMPARE(int(frame.spyRecord()->getSpyMode()), 2);
    QCOMPARE(frame.getConfigurationWord(), 7u);
}

void TestQorvFrame::reinitialisationReplacesRecords()
{
    QorvFrame frame;
    frame.spyRecord()->setSpyMode(2);
    frame.init();
    verifyBoundToOwnRevision(frame);
    QCOMPARE(recordsOf(frame).size(), QorvFrame::recordRows().size());
    // The expected mode is taken from a newly built SpyRec instead of a literal, so the test
    // follows the class if its starting value changes.
    QCOMPARE(int(frame.spyRecord()->getSpyMode()), int(SpyRec(nullptr, "SMSPY", "GMSPY", 4).getSpyMode()));
}

void TestQorvFrame::codeTables()
{
    QorvFrame frame;
    QCOMPARE(frame.commandWordTable().value(QorvFrame::GCHGC), QString("GCHGC"));
    // value() also gives an empty string for a missing key, so this accepts either an absent code
    // or one with an empty word. Where absence itself matters, contains() is used.
    QCOMPARE(frame.commandWordTable().value(QorvFrame::STORE_DIRECTIVE), QString());
    QVERIFY(!frame.expectedTokenTable().contains(QorvFrame::SPICT));
    QCOMPARE(frame.expectedTokenTable().value(QorvFrame::GSGPS), 15);
    QVERIFY(!frame.revisionRangeTable().contains(QorvFrame::SDEFP));
    QCOMPARE(frame.revisionRangeTable().value(QorvFrame::SAFST), qMakePair(999, 999));
    QCOMPARE(frame.firmwareTable().size(), 1);
    QCOMPARE(frame.firmwareTable().value("5.58"), qMakePair(QString("211"), QString("509")));
    // The leading space belongs to the expected text.
    QCOMPARE(frame.getFunctionDescription(QorvFrame::SFLSH), QString(" Mode flash position custom"));
}

void TestQorvFrame::descriptionOfCodeWithoutOne()
{
    QorvFrame frame;
    QVERIFY(!frame.descriptionTable().contains(QorvFrame::SPICT));
    QCOMPARE(frame.getFunctionDescription(QorvFrame::SPICT), QString());
    // Asking for a missing description leaves an entry behind, so contains() answers differently
    // before and after the lookup. Retranslating rebuilds the table without that entry.
    QVERIFY(frame.descriptionTable().contains(QorvFrame::SPICT));
    frame.retranslateFunctionDescriptions();
    QVERIFY(!frame.descriptionTable().contains(QorvFrame::SPICT));
    QCOMPARE(frame.getFunctionDescription(QorvFrame::SIDEN), QString("Identification"));
}

VYR_TEST_CORE_MAIN(TestQorvFrame)
#include "tst_qorvframe.moc"
