#pragma once

#include "httprequestparams.h"

#include <QString>
#include <QStringList>
#include <QVector>

// The web platform's requests: who sends each, how, and what the program relies on in the
// reply. Requesters build their records from this table; tests read it to check the wire.
enum class PlatformRequester { Controller, MainWindow, SoftwareUpdate };

struct PlatformRequest
{
    QString name; // the value of "request=" in the URL
    PlatformRequester requester;
    QString method;
    HttpBodyLayout layout;    // the layout execute chooses for this content
    QString formVariable;     // form variable carrying the sign's id, or empty
    QString urlQueryKey;      // key of a pair the requester appends to the URL, or empty
    QString jsonKey;          // key of the JSON object sent, or empty
    QString fileVariable;     // variable of the uploaded file part, or empty
    QString fileMimeType;     // content type of that part
    // Reply fields relied on, as paths: "a.b" a member of a member, "a[].b" a member of
    // every element of list a, "[].b" a member of every element of the reply list.
    QStringList replyFields;
    int replyWaitMs = 0; // a bound on the wait for the reply, 0 when the requester waits for it
};

const QVector<PlatformRequest> &platformRequests();

// The row of a request name sent by one requester, or nullptr.
const PlatformRequest *findPlatformRequest(const QString &name, PlatformRequester requester);
