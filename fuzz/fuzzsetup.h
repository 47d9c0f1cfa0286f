#pragma once

#include <QtGlobal>

#include <cstdlib>

// What every harness sets up first: the code's log lines would drown libFuzzer's own
// output, and the date rules read the local time zone, pinned as the tests pin it.
namespace fuzzsetup {

inline void discardMessage(QtMsgType, const QMessageLogContext &, const QString &) {}

inline void silenceMessages()
{
    qInstallMessageHandler(discardMessage);
}

// For harnesses without LLVMFuzzerInitialize: silences the messages on the first input.
inline void silenceMessagesOnce()
{
    static const bool silenced = (silenceMessages(), true);
    Q_UNUSED(silenced);
}

inline void pinTimeZone()
{
    setenv("TZ", "Europe/Paris", 1);
}

} // namespace fuzzsetup
