/*
 * Checks five of the evaluations by writing known values into the device model and comparing the
 * level that comes back. Each section has a table of cases; runSection() applies a value,
 * evaluates and logs a warning on a mismatch, so the outcome is found only in the log. The values
 * written, battery thresholds and modem status included, are not restored afterwards.
 */
#include "diagnostic.h"

#include "powrrec.h"
#include "qorvframe.h"
#include "statssummaryrecs.h"
#include "tgsmrec.h"

#include <QDebug>

namespace {

struct CheckCase
{
    int value;
    int level;
};

// Values around every threshold of the evaluations, with the level each must give.
const CheckCase kClockCases[] = {{299, 1}, {-299, 1}, {300, 4}, {-300, 4}, {301, 4}};
// Battery voltages in hundredths of a volt, against the power record's default thresholds.
const CheckCase kBatteryCases[] = {{111, 8}, {112, 8}, {113, 4}, {120, 1}, {121, 0}};
const CheckCase kTemperatureCases[] = {{90, 8}, {89, 4}, {80, 4}, {79, 1}, {-1, 1}};
const CheckCase kCommunicationCases[] = {{26, 0}, {25, 1}, {21, 1}, {20, 2}, {16, 2},
                                         {15, 4}, {11, 4}, {10, 8}, {0, 8}};
const CheckCase kMemoryCases[] = {{15, 0}, {16, 1}, {60, 1}, {61, 2}, {220, 2}, {221, 4}, {235, 4}, {236, 8}};

// N is deduced from the table, so a new case needs no other change. The value must be applied
// before evaluating, because evaluate() takes its input from the model.
template <int N, typename Apply, typename Evaluate>
void runSection(int section, const char *topic, const char *warning, const CheckCase (&cases)[N], Apply apply,
                Evaluate evaluate)
{
    qDebug() << "Test" << section << topic;
    for (int i = 0; i < N; ++i) {
        apply(cases[i].value);
        if (evaluate() != cases[i].level)
            qWarning() << warning << i + 1 << "failed";
    }
}

} // namespace

void Diagnostic::selfCheck()
{
    QorvFrame *frame = m_frame;
    const QDateTime reference(QDate(2020, 1, 1), QTime(12, 0));
    runSection(1, "clock accuracy", "Clock accuracy test #", kClockCases,
               [&](int drift) {
                   frame->setDeviceDateTime(reference);
                   frame->computeClockDrift(reference.addSecs(drift));
               },
               [this] { return clock(); });

    // battery() compares with the record's own limits, so these are reset first; limits already in
    // the record could otherwise shift the levels.
    PowrRec *power = frame->powrRecord();
    power->setShutdownThreshold(PowrRec::kDefaultShutdown);
    power->setLowThreshold(PowrRec::kDefaultLow);
    power->setGoodThreshold(PowrRec::kDefaultGood);
    runSection(2, "Battery level", "Battery level test #", kBatteryCases,
               [&](int hundredths) { frame->setBatteryVoltage(float(hundredths)); }, [this] { return battery(); });

    runSection(3, "Internal temperature", "Internal temperature test #", kTemperatureCases,
               [&](int celsius) { frame->setTemperature(short(celsius)); }, [this] { return temperature(); });

    // Needed before the section runs: with a false modem status, every case would give 8.
    frame->tgsmRecord()->setModemStatus(true);
    runSection(4, "Communication", "Communication test #", kCommunicationCases,
               [&](int reception) { frame->setNetworkLevel(reception); }, [this] { return communication(); });

    // Older signs count the stored days from the first to the last day of STATS-INF.
    frame->setMemoryModuleModel(1);
    // The table's value is the distance between the two dates, not the number of dates covered: 15
    // runs from 1 to 16 January.
    const QDate firstDay(2020, 1, 1);
    runSection(5, "Memory usage", "Memory usage #", kMemoryCases,
               [&](int days) {
                   frame->statsInfRecord()->setStartDate(firstDay);
                   frame->statsInfRecord()->setEndDate(firstDay.addDays(days));
               },
               [this] { return memory(); });
}
