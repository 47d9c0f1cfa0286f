// Feeds arbitrary answers to the answer parser of the device model for every command code:
// byte 0 picks the code, the rest is the answer as the engine receives it (text and raw
// bytes). No answer may crash the parser, read past its tokens or leave it looping.
#include "fuzzsetup.h"
#include "qorvframe.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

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
