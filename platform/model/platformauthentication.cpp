/*
 * Remembers which platform hosts asked for credentials, in a mutex-guarded set that lives as long
 * as the process. answerChallenge() enters a host there, and prepare() looks up the same key to
 * put the header on later requests, so it must run before the request is sent. That header is also
 * what answerChallenge() compares to tell a first challenge from one made despite the credentials.
 */
#include "platformauthentication.h"

#include "cloudsettings.h"
#include "platformaddress.h"

#include <QAuthenticator>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QUrl>

namespace {

const char kAuthorization[] = "Authorization";

struct Hosts
{
    QMutex mutex;
    QSet<QString> challenged; // "https://host:port" of the hosts given Basic credentials
};

Hosts &hosts()
{
    static Hosts h;
    return h;
}

QString hostKey(const QUrl &url)
{
    // An address without a port and one with an explicit 443 share one key, ending in ":443"; the
    // same host on another port is a separate entry.
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower() + QLatin1Char(':')
           + QString::number(url.port(443));
}

struct Credentials
{
    QString user;
    QString password;
    // The header value the framework itself sends for them once challenged.
    QByteArray basic() const { return "Basic " + (user.toLatin1() + ':' + password.toLatin1()).toBase64(); }
};

Credentials settingsCredentials()
{
    return {CloudSettings::value(QStringLiteral("httpUser")).toString(),
            CloudSettings::value(QStringLiteral("httpPassword")).toString()};
}

} // namespace

bool PlatformAuthentication::isPlatformAddress(const QUrl &url)
{
    const QString domain = PlatformAddress::acceptedDomain();
    const QString host = url.host().toLower();
    // The dot keeps out hosts that merely end in the same letters: for a domain "d.example",
    // "api.d.example" passes and "bad.example" does not. Only the host is lowered here, so the
    // domain must be given in lower case. An empty domain accepts nothing.
    return url.scheme() == QLatin1String("https") && !domain.isEmpty()
           && (host == domain || host.endsWith(QLatin1Char('.') + domain));
}

void PlatformAuthentication::answerChallenge(QNetworkReply *reply, QAuthenticator *authenticator)
{
    const QUrl url = reply->url();
    if (!isPlatformAddress(url)) {
        qWarning() << "Authentication challenge from" << url.host()
                   << "left unanswered: not an https address of the platform";
        return;
    }
    const Credentials credentials = settingsCredentials();
    if (credentials.user.isEmpty()) {
        qWarning() << "Authentication challenge from" << url.host() << "left unanswered: no httpUser in the settings";
        return;
    }
    Hosts &h = hosts();
    QMutexLocker locker(&h.mutex);
    const QString key = hostKey(url);
    // Settings are read again here, so credentials changed since prepare() make the headers
    // differ, and the challenge counts as a first one.
    if (reply->request().rawHeader(kAuthorization) == credentials.basic()) {
        // The credentials went ahead and were challenged all the same: a changed password or
        // a scheme other than Basic. The host gets bare requests again, and this one a single
        // answer to its own challenge; a second challenge is a refusal.
        if (!h.challenged.remove(key)) {
            qWarning() << "Authentication refused by" << url.host() << "for the credentials of the settings";
            return;
        }
    } else {
        h.challenged.insert(key);
    }
    authenticator->setUser(credentials.user);
    authenticator->setPassword(credentials.password);
}

void PlatformAuthentication::prepare(QNetworkRequest &request)
{
    const QUrl url = request.url();
    if (!isPlatformAddress(url))
        return;
    {
        // This inner block releases the lock before the settings are read.
        Hosts &h = hosts();
        QMutexLocker locker(&h.mutex);
        if (!h.challenged.contains(hostKey(url)))
            return;
    }
    const Credentials credentials = settingsCredentials();
    if (!credentials.user.isEmpty())
        request.setRawHeader(kAuthorization, credentials.basic());
}

void PlatformAuthentication::forgetHosts()
{
    Hosts &h = hosts();
    QMutexLocker locker(&h.mutex);
    h.challenged.clear();
}
