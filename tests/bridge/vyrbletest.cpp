// vyrble over a simulated sign instead of the Bluetooth stack, for the tests of the program.
// The sign answers each request (ended by CR) with the request followed by "-OK" and CR.
// Its waits are shrunk by VYRBLE_TEST_DELAY_SCALE (default 0.2), its events delayed by
// VYRBLE_TEST_EVENT_DELAY milliseconds (default 0); with VYRBLE_TEST_STALL_CONNECT set, the
// sign never completes a connection.
#include "app/core/clock.h"
#include "bridge/ui/vyrbleprogram.h"
#include "faketerminaliosign.h"

int main(int argc, char *argv[])
{
    bool ok = false;
    const double scale = qEnvironmentVariable("VYRBLE_TEST_DELAY_SCALE").toDouble(&ok);
    VyrClock::setDelayScale(ok && scale > 0 ? scale : 0.2);
    FakeTerminalIoSign sign;
    sign.setResponder([](const QByteArray &request) { return request + "-OK\r"; });
    sign.setEventDelay(qEnvironmentVariableIntValue("VYRBLE_TEST_EVENT_DELAY"));
    if (qEnvironmentVariableIsSet("VYRBLE_TEST_STALL_CONNECT"))
        sign.stallAt(FakeTerminalIoSign::Stage::Connect);
    GattBackend::setCurrent(&sign);
    const int result = runVyrble(argc, argv);
    GattBackend::setCurrent(nullptr);
    return result;
}
