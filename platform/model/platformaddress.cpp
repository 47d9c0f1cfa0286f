/*
 * Keeps the API base and the accepted domain in one mutex-guarded object and builds request URLs
 * from the base. Each getter returns a copy made under the lock, so the caller's string stays
 * valid when setForTesting() replaces both values.
 */
#include "platformaddress.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// The platform's production address; the override setting must name a host under the domain.
const char kBuiltInApiBase[] = "https://api.vyrweb.example/";
const char kBuiltInAcceptedDomain[] = "vyrweb.example";
const char kSiteUrl[] = "https://www.vyrweb.example/";

struct Address
{
    QMutex mutex;
    QString apiBase = QString::fromLatin1(kBuiltInApiBase);
    QString acceptedDomain = QString::fromLatin1(kBuiltInAcceptedDomain);
};

Address &address()
{
    static Address a;
    return a;
}

} // namespace

QString PlatformAddress::apiBase()
{
    Address &a = address();
    QMutexLocker locker(&a.mutex);
    return a.apiBase;
}

QString PlatformAddress::acceptedDomain()
{
    Address &a = address();
    QMutexLocker locker(&a.mutex);
    return a.acceptedDomain;
}

QString PlatformAddress::requestUrl(const QString &requestName)
{
    // apiBase() takes and releases the lock itself. The base must end with "/", as none is added:
    // "ping" gives the base, then "v8/api.php?request=ping".
    return apiBase() + QStringLiteral("v8/api.php?request=") + requestName;
}

QString PlatformAddress::siteUrl()
{
    return QString::fromLatin1(kSiteUrl);
}

void PlatformAddress::setForTesting(const QString &apiBase, const QString &acceptedDomain)
{
    Address &a = address();
    QMutexLocker locker(&a.mutex);
    a.apiBase = apiBase;
    a.acceptedDomain = acceptedDomain;
}
