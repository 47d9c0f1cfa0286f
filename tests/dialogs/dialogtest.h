#pragma once

// Shared pieces of the dialog tests: the function code as a signal argument, and a stand-in
// for the main window's single-command exchange.

#include "qorvframe.h"

#include <QMetaType>
#include <QObject>

#include <functional>

Q_DECLARE_METATYPE(QorvFrame::FunctionCode)

// Answers each command a dialog asks for with transmissionDone(code, status), after the
// answer function has played the sign's part on the device model. kNoAnswer stands for an
// exchange that failed after its retries, which the main window does not answer.
class FakeExchange : public QObject
{
    Q_OBJECT

public:
    static constexpr int kNoAnswer = 1000;

    std::function<int(QorvFrame::FunctionCode)> answer;

    // Wires a dialog as the openers do: its request signal to frameRequest and the answer
    // to its slot transmissionStatus, both direct.
    void wire(QObject *dialog, const char *requestSignal)
    {
        connect(dialog, requestSignal, this, SLOT(frameRequest(QorvFrame::FunctionCode)), Qt::DirectConnection);
        connect(this, SIGNAL(transmissionDone(QorvFrame::FunctionCode, int)), dialog,
                SLOT(transmissionStatus(QorvFrame::FunctionCode, int)), Qt::DirectConnection);
    }

signals:
    void transmissionDone(QorvFrame::FunctionCode frameId, int status);

public slots:
    void frameRequest(QorvFrame::FunctionCode frameId)
    {
        const int status = answer ? answer(frameId) : 0;
        if (status != kNoAnswer)
            emit transmissionDone(frameId, status);
    }
    // The main window's reset ends with (101, 0).
    void resetHardware() { emit transmissionDone(QorvFrame::RESET, 0); }
};
