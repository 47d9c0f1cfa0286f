/*
 * Keeps one server address and converts it to and from "host:port". Hosts given by callers pass
 * through acceptHost(), which stores the name or raises hostRefused; setRequest() then checks
 * flag, host and port before it builds anything. parse() starts from a reset record and returns to
 * it when errors were recorded, so no half-read address remains.
 */
#include "srvrec.h"

#include <QDebug>

namespace {
constexpr int kPortWidth = 5;

QStringList addressParts(const QString &text)
{
    // Empty parts are kept, so "host:" still gives two parts and fails at the port, while "a:b:1"
    // gives three and is refused as an address.
    return text.split(QLatin1Char(':'), Qt::KeepEmptyParts);
}
} // namespace

SrvRec::SrvRec(DeviceRevision *revision, const QString &setWord, const QString &getWord, int expectedTokenCount)
    : VyrPacket(revision, setWord, getWord, expectedTokenCount)
{
    reset();
}

QString SrvRec::getRequest()
{
    return storeRequest(getGetWord());
}

QString SrvRec::getAddress() const
{
    return QStringLiteral("%1:%2").arg(server, decimalField(port, kPortWidth));
}

QString SrvRec::setRequest()
{
    // The host is tested again because parse() stores the sign's host without going through
    // acceptHost().
    if (hostRefused || !isHostSendable(server)) {
        addWarning(6, QStringLiteral("Incorrect server name - packet creation [Blocked]"));
        return storeRequest(QString());
    }
    // A negative port would put a field separator into the address.
    if (port < 0) {
        addWarning(6, QStringLiteral("Incorrect port number %1 - packet creation [Blocked]").arg(port));
        return storeRequest(QString());
    }
    return storeRequest(QStringLiteral("%1-%2").arg(getSetWord(), getAddress()));
}

void SrvRec::reset()
{
    server.clear();
    port = kDefaultPort;
    hostRefused = false;
}

bool SrvRec::isHostSendable(const QString &host)
{
    return !host.contains(QLatin1Char('-')) && !host.contains(QLatin1Char('\r')) && !host.contains(QLatin1Char('\n'))
           && !host.contains(QChar(0));
}

bool SrvRec::acceptHost(const QString &host)
{
    if (!isHostSendable(host)) {
        // The previous name stays in server; the flag keeps setRequest() from sending that old
        // name as if it were the new one.
        hostRefused = true;
        // NUL becomes a space and simplified() folds CR and LF, so "a\r\nb" is logged as "a b" on
        // one line.
        addWarning(7, QStringLiteral("Incorrect server name %1 - refused").arg(QString(host).replace(QChar(0), QLatin1Char(' ')).simplified()));
        return false;
    }
    hostRefused = false;
    server = host;
    return true;
}

bool SrvRec::setServerName(const QString &host)
{
    return acceptHost(host);
}

bool SrvRec::setServer(const QString &text)
{
    const QStringList parts = addressParts(text);
    if (parts.size() != 2) {
        qCritical().noquote() << "Incorrect Secondary server encoding" << parts.value(0);
        return false;
    }
    if (!acceptHost(parts.at(0)))
        return false;
    bool ok = false;
    // toInt() accepts a minus sign, so a negative port is stored here and blocked later by
    // setRequest().
    const int value = parts.at(1).toInt(&ok, 10);
    if (!ok) {
        qCritical().noquote() << "Incorrect Secondary port number" << parts.at(1);
        return false;
    }
    port = value;
    return true;
}

bool SrvRec::parse(const QVariantList &rgData)
{
    reset();
    beginParse(rgData, 0);
    // The device model lets a two-token GSERV answer through.
    if (rgData.size() < 3) {
        addWarning(1, QStringLiteral("Missing server field"));
    } else {
        const QString address = token(rgData, 2);
        const QStringList parts = addressParts(address);
        if (parts.size() == 2) {
            server = parts.at(0);
            bool ok = false;
            const int value = parts.at(1).toInt(&ok, 10);
            if (ok)
                port = value;
            else
                addWarning(3, QStringLiteral("Incorrect Secondary port number %1").arg(address));
        } else {
            addWarning(3, QStringLiteral("Incorrect Secondary server encoding %1").arg(address));
        }
    }
    // A good host next to a bad port is dropped too, and the port returns to kDefaultPort.
    if (!getErrors().isEmpty())
        reset();
    return endParse();
}
