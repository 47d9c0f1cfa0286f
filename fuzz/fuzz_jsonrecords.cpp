// The JSON readers of slots, sites and campaigns under arbitrary text: byte 0 picks the
// reader, the rest is the text (for the slot import, the file). No text may crash a reader,
// and what a record reads it writes back in a form that reads to the same record.
#include "campaignrec.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "locrec.h"
#include "slotdao.h"
#include "slotrec.h"

#include <QJsonObject>

namespace {

// Written, read back and written again: both writings must be equal.
template <typename Record>
void checkRoundTrip(const Record &record, Record &again)
{
    const QJsonDocument first = JsonSerializable::toDocument(record);
    again.read(first.object());
    if (JsonSerializable::toDocument(again) != first)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzzsetup::silenceMessages();
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty()) {
        const QByteArray slot = "{\"slt_id\":3,\"name\":\"Ecole\",\"color\":\"#ff8800\",\"timeSlots\":["
                                "{\"start\":\"07:30\",\"end\":\"08:30\"},{\"start\":\"22:00\",\"end\":\"06:00\"}]}";
        fuzzinput::writeSeed(seeds, "slots", QByteArray(1, '\0') + "{\"slots\":[" + slot + ",{}]}");
        fuzzinput::writeSeed(seeds, "location", "\x01{\"name\":\"Rue Pasteur\",\"dist\":120,\"speed\":50,\"way\":1,"
                                                "\"lat\":48.85,\"ll\":2.35,\"city\":\"Paris\",\"created\":"
                                                "\"2024-06-12 14:03:05\"}");
        fuzzinput::writeSeed(seeds, "campaign", "\x02{\"title\":\"Avant travaux\"}");
        fuzzinput::writeSeed(seeds, "details", "\x03{\"status\":4}");
        fuzzinput::writeSeed(seeds, "slot", "\x04" + slot);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data + 1), int(size - 1));
    switch (data[0] % 5) {
    case 0: {
        const QString path = fuzzinput::writeFile(QStringLiteral("slots.json"), data + 1, size - 1);
        SlotDao dao(nullptr);
        SlotDao::SlotMap imported = dao.importFile(path);
        qDeleteAll(imported);
        break;
    }
    case 1: {
        LocRec site(1);
        site.fromJson(text);
        site.validate();
        LocRec again(1);
        checkRoundTrip(site, again);
        break;
    }
    case 2: {
        CampaignRec campaign(1);
        campaign.fromJson(text);
        CampaignRec again(1);
        checkRoundTrip(campaign, again);
        break;
    }
    case 3: {
        CampaignDetailsRec details(1);
        details.fromJson(text);
        CampaignDetailsRec again(1);
        checkRoundTrip(details, again);
        break;
    }
    default: {
        SlotRec slot(0, QString());
        JsonSerializable::fromString(QString::fromUtf8(text), slot);
        SlotRec again(0, QString());
        checkRoundTrip(slot, again);
        break;
    }
    }
    return 0;
}
