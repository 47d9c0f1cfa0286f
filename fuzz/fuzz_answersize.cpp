// The main window's gathering of an answer under arbitrary bytes, as the port hands them over
// while an attempt waits for its answer: the chunks cut into pieces at their line ends, each
// piece appended, a statistics answer ended at the size its header announces and what
// follows that size thrown away. Byte 0 picks the request (an older sign's day, a recent
// sign's day read, a clock read), byte 1 the size of the chunks the port hands over; the
// rest is what the line carries. A statistics answer is never kept longer than its own
// header announces (the CR of a CR LF aside), nor its text longer than its bytes.
// With VYR_FUZZ_SEED=<dir> the harness first writes day answers as signs send them there.
#include "answerentry.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "fuzzwidgets.h"

#include "apppaths.h"
#include "clock.h"
#include "linkseams.h"
#include "temporaryhome.h"

#include <QFile>
#include <QSqlDatabase>

#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>

namespace {

const QorvFrame::FunctionCode kRequests[] = {QorvFrame::STATS_GPS, QorvFrame::STATS_GET, QorvFrame::STATS_READ,
                                             QorvFrame::GTIME};

MainWindow *window = nullptr;

bool allDigits(const QByteArray &bytes, int base)
{
    for (const char c : bytes) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !(base == 16 && hex))
            return false;
    }
    return !bytes.isEmpty();
}

// The whole size the answer's own header announces, read here on its own; -1 when it has
// none that reads.
qint64 announcedSize(QorvFrame::FunctionCode code, const QByteArray &answer)
{
    if (code == QorvFrame::STATS_READ) {
        const QByteArray digits = answer.mid(29, 6);
        if (!answer.startsWith("OK-STATS-READ-") || answer.size() < 36 || !allDigits(digits, 16))
            return -1;
        return 36 + digits.toLongLong(nullptr, 16);
    }
    const QByteArray digits = answer.mid(13, 8);
    if (code == QorvFrame::GTIME || digits.size() != 8 || !allDigits(digits, 10))
        return -1;
    const qint64 length = digits.toLongLong();
    return length == 0 ? 21 : 22 + length;
}

// The window and then the application go before any static of Qt's own: the application's
// clean-up routines close the connections in Qt SQL's registry, which must still be there.
// The registries are made before this handler is registered, so that they outlive it.
void stopWindowAtExit()
{
    QSqlDatabase::connectionNames();
    QSqlDatabase::drivers();
    std::atexit([] {
        delete window;
        window = nullptr;
        fuzzwidgets::stopApplication();
    });
}

void writeSeeds(const QString &folder)
{
    const QByteArray day = QByteArray::fromHex("8098B7F0A2C0BFC8").repeated(8);
    const QByteArray size = QByteArray::number(day.size(), 16).rightJustified(6, '0');
    const QByteArray read = "OK-STATS-READ-15-141226-0000-" + size + '-' + day;
    const QByteArray dump = "OK-STATS-GPS-" + QByteArray::number(day.size()).rightJustified(8, '0') + '-' + day;
    // Byte 0: the request; byte 1: the chunk size less one.
    fuzzinput::writeSeed(folder, QStringLiteral("day_read"), QByteArray("\x02\x0F", 2) + read + '\r');
    fuzzinput::writeSeed(folder, QStringLiteral("day_read_crlf"), QByteArray("\x02\x3F", 2) + read + "\r\n");
    fuzzinput::writeSeed(folder, QStringLiteral("day_read_then_more"), QByteArray("\x02\x07", 2) + read + "OK-TIME-09\r");
    fuzzinput::writeSeed(folder, QStringLiteral("day_read_short"), QByteArray("\x02\x00", 2) + read.left(50) + '\r');
    fuzzinput::writeSeed(folder, QStringLiteral("older_day"), QByteArray("\x00\x1F", 2) + dump + '\r');
    fuzzinput::writeSeed(folder, QStringLiteral("older_day_no_line_end"), QByteArray("\x00\x05", 2) + dump + "NO\r");
    fuzzinput::writeSeed(folder, QStringLiteral("older_empty_day"), QByteArray("\x01\x02", 2) + "OK-STATS-GET-00000000\r");
    fuzzinput::writeSeed(folder, QStringLiteral("older_bare_header"), QByteArray("\x01\x14", 2) + "OK-STATS-GET-00000000OK\r");
    fuzzinput::writeSeed(folder, QStringLiteral("older_unreadable_size"), QByteArray("\x00\x03", 2) + "OK-STATS-GPS-0000x012-abc\r");
    fuzzinput::writeSeed(folder, QStringLiteral("pause_point"), QByteArray("\x02\x0F", 2) + read.left(40) + '\x1C' + read.mid(40) + '\r');
    fuzzinput::writeSeed(folder, QStringLiteral("clock"), QByteArray("\x03\x02", 2) + "OK-TIME-09-00-00-15-12-26\r");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::pinTimeZone();
    fuzzsetup::silenceMessages();
    static TemporaryHome home;
    if (!home.isValid())
        std::abort();
    fuzzwidgets::startOffscreenApplication(argc, argv);
    setQueryServerPort(0);
    VyrClock::setFixedNow(QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
    if (!setApplicationRoots())
        std::abort();
    checkDirectories();
    QFile settings(QORV_SETTINGSFILE());
    if (!settings.open(QIODevice::WriteOnly))
        std::abort();
    settings.close();
    // The window lives for the whole run: what it and the platform plugin's fonts make once
    // is no leak of an input.
    __lsan_disable();
    window = new MainWindow(QStringLiteral("fr"), nullptr, nullptr);
    __lsan_enable();
    stopWindowAtExit();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QorvFrame::FunctionCode code = kRequests[data[0] % 4];
    const size_t chunkSize = size_t(data[1]) + 1;
    const QByteArray line(reinterpret_cast<const char *>(data + 2), int(size - 2));

    MainWindowTestAccess::awaitAnswer(*window, code);
    for (int at = 0; at < line.size(); at += int(chunkSize))
        MainWindowTestAccess::receive(*window, line.mid(at, int(chunkSize)));

    const QorvFrame &frame = MainWindowTestAccess::frame(*window);
    if (frame.answerText().size() > frame.answerBytes().size())
        std::abort();
    // The CR of a CR LF line end stays with the answer: its decoders strip it.
    const QByteArray &bytes = frame.answerBytes();
    const qint64 announced = announcedSize(code, bytes);
    if (frame.isAnswerComplete() && announced >= 0 && bytes.size() - (bytes.endsWith('\r') ? 1 : 0) > announced)
        std::abort();
    return 0;
}
