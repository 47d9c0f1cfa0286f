#pragma once

// The fleet page's test world: a statistics root holding two signs' day files and one
// folder that names no sign, and the canned replies of a successful platform pass.

#include "app/core/apppaths.h"
#include "dayfiles.h"
#include "localhttpserver.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace Fleet {

const QString kSignA = QStringLiteral("0123456789AB");
const QString kSignB = QStringLiteral("FEDCBA987654");
const QString kNotASign = QStringLiteral("NOTHEXNAME12");
const QByteArray kSession = "Se55ion-4711-secret";
// Sign A holds 1 to 4 March 2024, sign B 3 to 6 March; the platform holds 1 to 4 March.
const QDate kFirstA(2024, 3, 1);
const QDate kFirstB(2024, 3, 3);
const int kDays = 4;

// Day files of both signs and the folder of no sign; false when one was not written.
inline bool writeStatisticsRoot()
{
    QDir(QORV_STATSDIR()).removeRecursively();
    DayFiles::Recording a;
    a.deviceName = QStringLiteral("avenue Foch");
    DayFiles::Recording b;
    b.deviceName = QStringLiteral("Carrefour");
    for (int i = 0; i < kDays; ++i) {
        if (DayFiles::write(kSignA, kFirstA.addDays(i), a).isEmpty()
            || DayFiles::write(kSignB, kFirstB.addDays(i), b).isEmpty())
            return false;
    }
    return QDir().mkpath(QORV_STATSDIR() + kNotASign);
}

inline void setPassReplies(LocalHttpServer &server, const QByteArray &connection = "bluetooth")
{
    using Reply = LocalHttpServer::Reply;
    server.clearReplies();
    server.setReply("ping", Reply::json(R"({"data":{"time":"12:00"}})"));
    server.setReply("subscribe", Reply::json(R"({"session":")" + kSession + R"("})"));
    server.setReply("account", Reply::json(R"({"account":[{"registered":true}]})"));
    server.setReply("connection", Reply::json(R"({"data":[{"connection":")" + connection + R"("}]})"));
    server.setReply("statisticslist",
                    Reply::json(R"({"data":[{"downloaded":"2024-03-01"},{"downloaded":"2024-03-02"},)"
                                R"({"downloaded":"2024-03-03"},{"downloaded":"2024-03-04"}]})"));
    server.setReply("task", Reply::json(R"({"task":[]})"));
    server.setReply("statisticspush", Reply::json(R"({"data":[{"key":"k1"}]})"));
}

// The request names of the "Requesting" lines, in the order the requests were sent.
inline QStringList requestedNames(const QStringList &lines)
{
    static const QRegularExpression name(QStringLiteral("Requesting.*request=([a-z]+)"));
    QStringList names;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = name.match(line);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

// The sign a request names in its form body; empty for the session's requests.
inline QString requestSign(const LocalHttpServer::Request &request)
{
    for (const QString &id : {kSignA, kSignB}) {
        if (request.body.contains(id.toLatin1()))
            return id;
    }
    return QString();
}

} // namespace Fleet
