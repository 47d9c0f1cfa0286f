// The device model's answer parser on a mix of answers as a parameter read and a statistics
// session produce them, and the request builder on every code it knows.
#include "app/core/localtimezone.h"
#include "qorvframe.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace {

// Message handler that drops everything, so the time spent writing log lines does not enter the
// measurements.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// An answer text paired with the function code it is parsed as.
struct Answer
{
    QorvFrame::FunctionCode code;
    QString text;
};

// Nineteen answers: besides those with fields there are a bare "OK", a "NO" and, for GIDEN, one
// labelled XDEN, so that more than the plain successful read is timed.
std::vector<Answer> answerMix()
{
    using F = QorvFrame;
    return {
        {F::SAFDL, QStringLiteral("OK\r\n")},
        {F::SPLHR, QStringLiteral("OK-STORED\r\n")},
        {F::GTIME, QStringLiteral("OK-TIME-08-07-7-05-01-25\r\n")},
        {F::GCOMM, QStringLiteral("OK-COMM-TTL-232-232\r\n")},
        {F::GPNTS, QStringLiteral("OK-PNTS-1:20-2:30-3:40-4:50\r\n")},
        {F::GAFLM, QStringLiteral("OK-AFLM-050\r\n")},
        {F::GANLM, QStringLiteral("OK-ANLM-080-200-200-600-0400-2000\r\n")},
        {F::GOFST, QStringLiteral("OK-OFST-M05\r\n")},
        {F::GDFLT, QStringLiteral("OK-DFLT-010100-0-0\r\n")},
        {F::GTEMP, QStringLiteral("OK-TEMP-P25-M03-P40\r\n")},
        {F::GBATT, QStringLiteral("OK-BATT-1250-1100-1380\r\n")},
        {F::GAFTB, QStringLiteral("OK-AFTB-T-5-H-1:5-5:10-10:15-50:20-100:25-1000:30-9999:35\r\n")},
        {F::GCFGW, QStringLiteral("OK-CFGW-0000AB12\r\n")},
        {F::GSTCH, QStringLiteral("OK-STCH-E;B;1.5;1;0;1;12.75;18.2;0.125;2;0;1.25;1.2;75;1a;CHARGE_CV\r\n")},
        {F::STATS_GDR, QStringLiteral("OK-STATS-GDR-D\r\n")},
        {F::GMTRL, QStringLiteral("OK-MTRL-RADAR-01\r\n")},
        {F::GDISC, QStringLiteral("OK-DISC-1-1-0\r\n")},
        {F::GIDEN, QStringLiteral("OK-XDEN-A-B\r\n")},
        {F::SAFLM, QStringLiteral("NO\r\n")},
    };
}

void BM_ParseAnswerMix(benchmark::State &state)
{
    // The handler applies to the whole process. Each benchmark installs it itself, so it is in
    // place even when a filter runs just one of them.
    qInstallMessageHandler(quiet);
    QorvFrame frame;
    // Built once outside the timed loop; a pass covers setting the text and parsing it, on one
    // frame used throughout.
    const std::vector<Answer> answers = answerMix();
    for (auto _ : state) {
        for (const Answer &answer : answers) {
            frame.setAnswerText(answer.text);
            // Keeps the compiler from discarding a result nobody reads.
            benchmark::DoNotOptimize(frame.processAnswer(answer.code));
        }
    }
    // One iteration handles the whole mix, so the count is multiplied by 19 to give a rate per
    // answer.
    state.SetItemsProcessed(state.iterations() * qint64(answers.size()));
    state.SetLabel("items = answers");
}
BENCHMARK(BM_ParseAnswerMix);

void BM_StatisticsReadAnswer(benchmark::State &state)
{
    qInstallMessageHandler(quiet);
    QorvFrame frame;
    QByteArray data(4096, '\0');
    // 37 is odd, so each run of 256 bytes holds every byte value once. "-" (45) first comes at
    // index 105: 105 * 37 = 3885 = 15 * 256 + 45. It is also the character between the header's
    // fields.
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 37); // raw bytes, "-" among them
    frame.setAnswerBytes(QByteArrayLiteral("OK-STATS-READ-08-010122-0000-001000-") + data);
    // The conversion to text is done once here and stays out of the timing.
    const QString text = QString::fromLatin1(frame.answerBytes());
    for (auto _ : state) {
        frame.setAnswerText(text);
        benchmark::DoNotOptimize(frame.processAnswer(QorvFrame::STATS_READ));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items = answers");
}
BENCHMARK(BM_StatisticsReadAnswer);

void BM_BuildEveryRequest(benchmark::State &state)
{
    qInstallMessageHandler(quiet);
    QorvFrame frame;
    QString request;
    // The codes come from the builder's own table, so a row added there is measured without a
    // change here.
    const QVector<QorvFrame::RequestRow> &rows = QorvFrame::requestRows();
    for (auto _ : state) {
        // The first argument stays 1 and the same string receives each request, so only the code
        // varies between calls.
        for (const QorvFrame::RequestRow &row : rows)
            benchmark::DoNotOptimize(frame.buildRequest(1, row.code, &request));
    }
    // Counts one item per table row and iteration, which makes the rate one per request.
    state.SetItemsProcessed(state.iterations() * rows.size());
    state.SetLabel("items = requests");
}
BENCHMARK(BM_BuildEveryRequest);

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone(); // as vyrcom starts
    // Takes the library's own flags, such as a filter, out of the arguments; it must precede the
    // run for them to count.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
