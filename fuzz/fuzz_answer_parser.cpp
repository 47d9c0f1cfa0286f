// Feeds arbitrary answers to the answer parser of the device model for every command code:
// byte 0 picks the code, the rest is the answer as the engine receives it (text and raw
// bytes). No answer may crash the parser, read past its tokens or leave it looping.
// With VYR_FUZZ_SEED=<dir> the harness first writes there, for every row of the command
// table, a seed that picks the row and carries an answer of its stem and token count, so
// that each record's parser is reached from the start.
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "qorvframe.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// The first token count from 2 up that the row's parser accepts (0 when none below 64).
int acceptedCount(const QorvFrame &frame, QorvFrame::FunctionCode code)
{
    for (int count = 2; count < 64; ++count)
        if (frame.isTokenCountAccepted(code, count))
            return count;
    return 0;
}

void writeSeeds(const QString &folder)
{
    const QVector<QorvFrame::CommandRow> &rows = QorvFrame::commandRows();
    QorvFrame frame;
    for (int index = 0; index < rows.size(); ++index) {
        const QorvFrame::FunctionCode code = rows.at(index).code;
        const int count = acceptedCount(frame, code);
        QStringList tokens = {QStringLiteral("OK"), frame.answerStem(code)};
        while (tokens.size() < count)
            tokens << QString::number(tokens.size() - 1);
        QByteArray seed(1, char(index));
        seed += tokens.join(QLatin1Char('-')).toLatin1();
        QString word = QString::fromLatin1(rows.at(index).word);
        for (QChar &c : word)
            if (!c.isLetterOrNumber())
                c = QLatin1Char('_');
        fuzzinput::writeSeed(folder, QStringLiteral("row%1_%2").arg(index, 3, 10, QLatin1Char('0')).arg(word), seed);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsetup::silenceMessagesOnce();
    if (size < 1)
        return 0;
    const QVector<QorvFrame::CommandRow> &rows = QorvFrame::commandRows();
    const QorvFrame::FunctionCode code = rows.at(int(data[0]) % rows.size()).code;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QString text = QString::fromLatin1(bytes);

    QorvFrame frame;
    frame.setAnswerBytes(bytes);
    frame.setAnswerText(text);
    frame.processAnswer(code);

    frame.setAnswerText(text);
    frame.processGprsDiagnosticAnswer(QorvFrame::GDGSM_DIAG);

    QString copy = text;
    frame.parseAnswer(code, copy);
    QorvFrame::FunctionCode found = QorvFrame::GIDEN;
    frame.identifyPacket(text, &found);
    copy = text;
    frame.findFunctionCode(copy);
    return 0;
}
