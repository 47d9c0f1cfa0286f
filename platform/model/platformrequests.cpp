/*
 * Describes each platform request as one row of a constant table: who makes it, its HTTP method,
 * its body layout and the reply fields listed for it. A row is identified by name and requester
 * together, and findPlatformRequest() scans the table for that pair.
 */
#include "platformrequests.h"

namespace {

QStringList taskFields(const QStringList &extra = QStringList())
{
    QStringList fields;
    const char *const names[] = {"key",     "id",     "code",   "size",     "status", "message",
                                 "progress", "created", "updated", "closed", "duration", "eta"};
    // Names gain the prefix here, "key" becoming "task[].key", but the extra fields are appended
    // as they are and must already carry it.
    for (const char *name : names)
        fields << QStringLiteral("task[].") + QLatin1String(name);
    return fields + extra;
}

} // namespace

const QVector<PlatformRequest> &platformRequests()
{
    using R = PlatformRequester;
    using L = HttpBodyLayout;
    const QString id = QStringLiteral("prod_identification");
    const QString post = QStringLiteral("POST");
    const QString get = QStringLiteral("GET");
    // Built once, on the first call, and constant afterwards, so references and row pointers
    // handed out stay valid until the program's static objects are destroyed.
    static const QVector<PlatformRequest> table = {
        {"ping", R::Controller, post, L::UrlEncoded, id, {}, {}, {}, {}, {"data.time"}},
        {"ping", R::MainWindow, get, L::Query, {}, id, {}, {}, {}, {}, 5000},
        {"subscribe", R::Controller, post, L::Json, {}, {}, "product", {}, {}, {"session"}},
        {"account", R::Controller, post, L::UrlEncoded, id, {}, {}, {}, {}, {"account[].registered"}},
        {"connection", R::Controller, post, L::UrlEncoded, id, {}, {}, {}, {}, {"data[].connection"}},
        {"lock", R::Controller, post, L::UrlEncoded, id, {}, {}, {}, {}, {"status[].locked"}},
        {"statisticslist", R::Controller, post, L::UrlEncoded, id, {}, {}, {}, {}, {"data[].downloaded"}},
        {"progress", R::Controller, post, L::UrlEncoded, id, {}, {}, {}, {}, taskFields()},
        {"task", R::Controller, get, L::Query, {}, "session", {}, {}, {},
         taskFields({"task[].atmel", "task[].locked"})},
        {"statisticspush", R::Controller, post, L::Multipart, id, {}, {}, "uploaded", "text/plain", {"data[].key"}},
        {"report", R::MainWindow, post, L::Multipart, id, {}, {}, "uploaded", "text/plain", {}},
        {"revision", R::SoftwareUpdate, get, L::Query, {}, {}, {}, {}, {},
         {"version", "homepage", "repository.url", "repository.signature"}},
    };
    return table;
}

const PlatformRequest *findPlatformRequest(const QString &name, PlatformRequester requester)
{
    // Iterating by reference makes the returned pointer lead into the table, not to a copy.
    for (const PlatformRequest &request : platformRequests()) {
        // "ping" has two rows, so the name alone would not settle which applies. A pair without a
        // row, such as "report" for Controller, gives nullptr, which callers must expect.
        if (request.name == name && request.requester == requester)
            return &request;
    }
    return nullptr;
}
