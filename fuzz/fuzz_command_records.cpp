// Feeds arbitrary answers to the parse of every command record of a device model, then
// builds each record's requests from what it kept: no input may crash a record, make it
// read past its tokens or overflow its arithmetic.
#include "fuzzsetup.h"
#include "qorvframe.h"
#include "vyrpacket.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsetup::silenceMessagesOnce();
    if (size < 1)
        return 0;
    QorvFrame frame;
    frame.setFirmwareRevision(data[0] & 1 ? QStringLiteral("509") : QStringLiteral("424"));
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const QVariantList tokens = VyrPacket::tokenize(QString::fromLatin1(bytes));
    for (const QorvFrame::RecordRow &row : QorvFrame::recordRows()) {
        VyrPacket *record = frame.record(row.slot);
        record->parse(tokens);
        if (data[0] & 2) {
            record->getRequest();
            record->setRequest();
        }
    }
    return 0;
}
