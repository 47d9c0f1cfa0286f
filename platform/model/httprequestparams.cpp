#include "httprequestparams.h"

#include "cloudsettings.h"
#include "platformaddress.h"
#include "sessionmask.h"

#include <QDebug>
#include <QUrl>

namespace {

bool isPlatformHost(const QString &host, const QString &domain)
{
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

// The override must end with the domain and "/" (the text rule) and, read as a URL, name
// an https host under that domain with no user information: a domain that only shows up
// in the path ("https://other.example/x.<domain>/") would send every request elsewhere.
// A port is read with the host, so it passes only where the domain names it (a test
// server's "127.0.0.1:<port>"); the platform's own domain names none.
bool isAcceptedOverride(const QString &text)
{
    const QString domain = PlatformAddress::acceptedDomain();
    if (!text.endsWith(domain + QLatin1Char('/')))
        return false;
    const QUrl url(text, QUrl::StrictMode);
    QString host = url.host();
    if (url.port() != -1)
        host += QLatin1Char(':') + QString::number(url.port());
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty()
           && isPlatformHost(host, domain);
}

} // namespace

HttpRequestParams::HttpRequestParams(const QString &url, const QString &method)
{
    reset();
    this->url = applyServerOverride(url);
    this->method = method;
}

void HttpRequestParams::reset()
{
    url.clear();
    method = QStringLiteral("GET");
    layout = HttpBodyLayout::NotSet;
}

void HttpRequestParams::addVariable(const QString &name, const QString &value)
{
    variables.insert(name, value);
}

void HttpRequestParams::addFile(const QString &variableName, const QString &localFileName,
                                const QString &requestFileName, const QString &mimeType)
{
    files.append(HttpRequestFile{variableName, localFileName, requestFileName, mimeType});
}

void HttpRequestParams::setJsonBody(const QString &text)
{
    qDebug() << "Adding" << text << "to json body";
    jsonBody = text;
}

QString HttpRequestParams::applyServerOverride(const QString &url)
{
    QString server = CloudSettings::value(QStringLiteral("apiServer")).toString().trimmed().toLower();
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    if (!isAcceptedOverride(server)) {
        qCritical() << "Mandatory string missing from overrided URL [Ignore]";
        return url;
    }
    QString replaced = url;
    replaced.replace(PlatformAddress::apiBase(), server, Qt::CaseSensitive);
    qDebug() << "Original url" << SessionMask::apply(url) << "replaced with" << SessionMask::apply(replaced);
    return replaced;
}
