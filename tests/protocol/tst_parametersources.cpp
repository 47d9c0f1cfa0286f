/*
 * Checks where parameter values are said to come from (the sign, the defaults, the user or a file)
 * and how that decides what may be sent. The tests of defaults, files and dependencies build a
 * QorvFrame and call beginRead() on its parameterSources(), which forgets earlier sources. They
 * then load something or mark records as read and look at the result. SentParameters turns set
 * codes into rows; a row may go once its own record and those it depends on are known.
 * readMarksRecords() needs no frame and works on a bare ParameterSources.
 */
#include "qorvframe.h"

#include "messagecapture.h"
#include "sentparameters.h"
#include "testmain.h"

#include <QtTest>

// Where the values the send of all parameters writes come from, and when a record may go.
class TestParameterSources : public QObject
{
    Q_OBJECT

private slots:
    void readMarksRecords();
    // Qt Test calls a slot ending in _data to fill the table for the slot of the same name; it is
    // not run as a test of its own.
    void defaultsOfEachLevel_data();
    void defaultsOfEachLevel();
    void fileMarksWhatItCarries();
    void dependencies_data();
    void dependencies();
    void valuesTextIgnoresRevision();
};

namespace {
using F = QorvFrame;
using Record = ParameterSources::Record;
} // namespace

void TestParameterSources::readMarksRecords()
{
    ParameterSources sources;
    sources.setSource(F::GMODE, 0, ParameterSources::Defaults);
    sources.setSource(F::GRADR, 0, ParameterSources::User);
    sources.beginRead();
    // Nothing stays known from before the read.
    QCOMPARE(sources.source({F::GMODE, 0}), ParameterSources::Unknown);
    QCOMPARE(sources.source({F::GRADR, 0}), ParameterSources::Unknown);
    // The flag says whether the record was answered: true makes its source Sign, false puts it
    // among the unread ones. So one of these three is known and two are unread, expected in the
    // order they were marked.
    sources.markRead({F::GETV, 3}, true);
    sources.markRead({F::GRADR, 0}, false);
    sources.markRead({F::GMODE, 0}, false);
    QCOMPARE(sources.source({F::GETV, 3}), ParameterSources::Sign);
    // The outer parentheses are for the macro: braces do not shield commas from the preprocessor,
    // so without them the list would be split into several arguments.
    QCOMPARE(sources.unreadRecords(), (QList<Record>{{F::GRADR, 0}, {F::GMODE, 0}}));
    QCOMPARE(sources.unreadCount(), 2);
    // Asked again and answered, a record leaves the unread ones.
    sources.markRead({F::GRADR, 0}, true);
    QCOMPARE(sources.unreadRecords(), QList<Record>{Record(F::GMODE, 0)});
    // A value kept for an unread record goes once the record is known.
    sources.setUnreadValues({F::GMODE, 0}, QStringLiteral("SMODE-ABS-SML-PRM-KM"));
    QVERIFY(sources.hasUnreadValues({F::GMODE, 0}));
    sources.setSource(F::GMODE, 0, ParameterSources::User);
    QVERIFY(!sources.hasUnreadValues({F::GMODE, 0}));
}

void TestParameterSources::defaultsOfEachLevel_data()
{
    // The level goes to loadDefaults(), modes lists the GETV indexes that must then be known, and
    // factory tells whether the four records loaded only at level 0 are known too. Levels 1 and 4
    // share out the seven modes, 1 to 3 and 4 to 7, with no overlap.
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<bool>("factory");
    QTest::newRow("factory") << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7} << true;
    QTest::newRow("reseller") << 1 << QList<int>{1, 2, 3} << false;
    QTest::newRow("customer") << 4 << QList<int>{4, 5, 6, 7} << false;
}

void TestParameterSources::defaultsOfEachLevel()
{
    QFETCH(int, level);
    QFETCH(QList<int>, modes);
    QFETCH(bool, factory);
    MessageCapture quiet;
    QorvFrame frame;
    // After this nothing is known, so a record known further down owes it to loadDefaults().
    frame.parameterSources().beginRead();
    frame.loadDefaults(ushort(level));
    const ParameterSources &sources = frame.parameterSources();
    // Modes outside the list must stay unknown: at level 1, mode 3 is known and mode 4 is not.
    for (int mode = 1; mode <= 7; ++mode)
        QCOMPARE(sources.isKnown({F::GETV, mode}), modes.contains(mode));
    for (F::FunctionCode code : {F::GMODE, F::GPNTS, F::GAFLM, F::GANLM, F::GOFST})
        QVERIFY(sources.isKnown({code, 0}));
    for (F::FunctionCode code : {F::GPOWR, F::GAFPW, F::GAFDL, F::GCOMM})
        QCOMPARE(sources.isKnown({code, 0}), factory);
    // The defaults hold no gain, no tricolour mode, no server.
    for (F::FunctionCode code : {F::GRADR, F::GTRIC, F::GSERV})
        QVERIFY(!sources.isKnown({code, 0}));
}

void TestParameterSources::fileMarksWhatItCarries()
{
    MessageCapture quiet;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sign.bin"));
    QorvFrame source;
    QVERIFY(source.fSave(path));
    QorvFrame target;
    target.parameterSources().beginRead();
    // Set after beginRead(), which would have cleared it. A load that marked records the file does
    // not carry would turn this Sign into File.
    target.parameterSources().setSource(F::GSERV, 0, ParameterSources::Sign);
    QVERIFY(target.fLoad(path, false));
    const ParameterSources &sources = target.parameterSources();
    for (const SentParameters::Row &row : SentParameters::fileRows())
        QCOMPARE(sources.source(SentParameters::record(row)), ParameterSources::File);
    // Named one by one, so these two are checked whatever fileRows() returns.
    QCOMPARE(sources.source({F::GRADR, 0}), ParameterSources::File);
    QCOMPARE(sources.source({F::GAFTB, 7}), ParameterSources::File);
    // Not in the file: the servers keep their source, the dynamic display stays unknown.
    QCOMPARE(sources.source({F::GSERV, 0}), ParameterSources::Sign);
    QCOMPARE(sources.source({F::GDYNA, 0}), ParameterSources::Unknown);
}

void TestParameterSources::dependencies_data()
{
    QTest::addColumn<QString>("revision");
    QTest::addColumn<int>("setCode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<Record>>("needed");
    const Record tricolour(F::GTRIC, 0), dynamic(F::GDYNA, 0), flash(F::GFLSH, 0);
    // The needed records are compared as a list, so their order counts. Mode 4 needs the flash
    // record on top of what mode 3 needs.
    QTest::newRow("speeds of mode 3") << "511" << int(F::ADMIN_SETV) << 3 << QList<Record>{tricolour, dynamic};
    QTest::newRow("speeds of mode 4") << "511" << int(F::SETV) << 4 << QList<Record>{tricolour, dynamic, flash};
    // Before the tricolour, dynamic and flash commands existed the speeds need nothing more.
    QTest::newRow("speeds, revision 137") << "137" << int(F::SETV) << 4 << QList<Record>();
    QTest::newRow("intermediate speeds, five modes") << "137" << int(F::STRIC) << 0
                                                     << QList<Record>{{F::GETV, 1}, {F::GETV, 2}, {F::GETV, 3},
                                                                      {F::GETV, 4}, {F::GETV, 5}};
    QTest::newRow("power-level threshold") << "450" << int(F::SAFPW) << 0 << QList<Record>{Record(F::GPOWR, 0)};
    QTest::newRow("gain") << "450" << int(F::SRADR) << 0 << QList<Record>();
}

void TestParameterSources::dependencies()
{
    QFETCH(QString, revision);
    QFETCH(int, setCode);
    QFETCH(int, index);
    QFETCH(QList<Record>, needed);
    MessageCapture quiet;
    QorvFrame frame;
    frame.setFirmwareRevision(revision);
    frame.parameterSources().beginRead();
    const SentParameters::Row row = SentParameters::row(F::FunctionCode(setCode), index);
    QCOMPARE(SentParameters::dependencies(frame, row), needed);
    // No record is known yet, so even a row without dependencies, such as the gain, is held back
    // by its own record.
    QVERIFY(!SentParameters::isSendable(frame, row));
    frame.parameterSources().markRead(SentParameters::record(row), true);
    QCOMPARE(SentParameters::isSendable(frame, row), needed.isEmpty());
    for (const Record &record : needed) {
        frame.parameterSources().markRead(record, true);
        // The row must stay blocked until the last dependency is known. With tricolour and dynamic
        // needed, marking tricolour is not enough; the pass for the last record is made good by
        // the check after the loop.
        QVERIFY(!SentParameters::isSendable(frame, row) || record == needed.last());
    }
    QVERIFY(SentParameters::isSendable(frame, row));
}

void TestParameterSources::valuesTextIgnoresRevision()
{
    MessageCapture quiet;
    QorvFrame frame;
    const QList<SentParameters::Row> rows = SentParameters::allRows(8);
    QStringList before;
    for (const SentParameters::Row &row : rows)
        before << SentParameters::valuesText(frame, row);
    // A revision read in between is not an edit of any record.
    frame.setFirmwareRevision(QStringLiteral("511"));
    QStringList after;
    for (const SentParameters::Row &row : rows)
        after << SentParameters::valuesText(frame, row);
    QCOMPARE(after, before);
    // An edit is.
    const SentParameters::Row offset = SentParameters::row(F::SOFST);
    // Taken after the revision change, so that the speed offset is the only thing that differs
    // between the two texts.
    const QString offsetBefore = SentParameters::valuesText(frame, offset);
    frame.setSpeedOffset(3);
    QVERIFY(SentParameters::valuesText(frame, offset) != offsetBefore);
}

// The class with Q_OBJECT is declared in a .cpp, so the moc output has to be included here, after
// the class.
VYR_TEST_CORE_MAIN(TestParameterSources)
#include "tst_parametersources.moc"
