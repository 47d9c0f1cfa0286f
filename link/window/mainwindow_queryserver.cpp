// The query server: a TCP client on the loopback address asks for the connected sign's
// identifier ("GUNID") or supported-functions word ("GFEAT"), answered from the device
// model without talking to the sign. One client at a time; the server is recreated after it.
// A client costs bounded memory and time: a request longer than any the server answers, or
// a client silent for QueryClientSilenceMs, ends the connection.
#include "mainwindow.h"

#include "app/core/clock.h"
#include "linkseams.h"
#include "queryrequests.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int QueryClientSilenceMs = 10000;
// What the socket takes from the system before the window reads it; the rest waits there.
constexpr qint64 ClientReadBufferBytes = 4 * QueryRequestFramer::MaximumRequestBytes;
} // namespace

void MainWindow::serverIcon(const char *image)
{
    lblServerStatus->setPixmap(QPixmap(QString::fromLatin1(image)));
}

void MainWindow::serverStart()
{
    qDebug() << "serverStart";
    if (pServer)
        serverStop();
    pServer = new QTcpServer(this);
    if (pServer->listen(QHostAddress::LocalHost, queryServerPort())) {
        qDebug() << "server activated";
        connect(pServer, &QTcpServer::newConnection, this, &MainWindow::serverConnection);
        serverIcon(":/images/network-idle-2.png");
    } else {
        QMessageBox::critical(this, tr("Vyrcom Server"), tr("Unable to start the server: %1.").arg(pServer->errorString()),
                              QMessageBox::Ok);
        serverStop();
    }
}

void MainWindow::serverStop()
{
    qDebug() << "serverStop : ";
    if (pServer) {
        disconnect(pServer, &QTcpServer::newConnection, this, &MainWindow::serverConnection);
        if (pServerClient) {
            disconnect(pServerClient, &QTcpSocket::readyRead, this, &MainWindow::serverRequest);
            disconnect(pServerClient, &QTcpSocket::disconnected, this, &MainWindow::serverRequestEnd);
        }
        pServer->close();
        delete pServerRequests;
        pServerRequests = nullptr;
        // Deferred: serverRequestEnd() runs from a signal of the client, a child of the server.
        pServer->deleteLater();
        pServer = nullptr;
        pServerClient = nullptr;
        qDebug() << "server closed";
    }
    serverIcon(":/images/network-offline-2.png");
}

void MainWindow::serverConnection()
{
    qDebug() << "serverConnection : begin";
    if (pServerClient) {
        qDebug() << "Connection rejected";
        return;
    }
    qDebug() << "Connection accepted";
    pServerClient = pServer->nextPendingConnection();
    pServerClient->setReadBufferSize(ClientReadBufferBytes);
    delete pServerRequests;
    QorvFrame *frame = &currentFrame;
    pServerRequests = new QueryRequestFramer([frame](const QString &request) {
        QString text = request;
        const QorvFrame::FunctionCode code = frame->findFunctionCode(text);
        return code == QorvFrame::GUNID || code == QorvFrame::GFEAT;
    });
    // Goes with the client; restarted by every arrival of data.
    auto *silence = new QTimer(pServerClient);
    silence->setObjectName(QStringLiteral("querySilence"));
    silence->setSingleShot(true);
    silence->setInterval(VyrClock::delay(QueryClientSilenceMs));
    const QPointer<QTcpSocket> client = pServerClient;
    connect(silence, &QTimer::timeout, this, [client] {
        if (!client)
            return;
        qWarning() << "Query client silent for" << QueryClientSilenceMs << "ms - dropped";
        client->abort();
    });
    connect(pServerClient, &QTcpSocket::readyRead, this, &MainWindow::serverRequest);
    connect(pServerClient, &QTcpSocket::disconnected, this, &MainWindow::serverRequestEnd);
    silence->start();
}

void MainWindow::serverRequest()
{
    qDebug() << "server : request submitted ";
    serverIcon(":/images/network-receive-2.png");
    if (!pServerClient) {
        qDebug() << "serverRequest unavailable - need to be connected first";
        serverIcon(":/images/network-idle-2.png");
        return;
    }
    qDebug() << "Bytes available" << pServerClient->bytesAvailable();
    if (QTimer *silence = pServerClient->findChild<QTimer *>(QStringLiteral("querySilence")))
        silence->start();
    const QPointer<QTcpSocket> client = pServerClient;
    QStringList requests;
    bool fits = true;
    bool read = false;
    while (fits && client->bytesAvailable() > 0) {
        const QByteArray bytes = client->read(ClientReadBufferBytes);
        if (bytes.isEmpty())
            break;
        read = true;
        fits = pServerRequests->feed(bytes, &requests);
    }
    if (!read && requests.isEmpty()) {
        client->write("error\r");
        serverIcon(":/images/network-idle-2.png");
        return;
    }
    for (const QString &request : qAsConst(requests))
        serverAnswer(request);
    if (!fits) {
        qWarning() << "Query request longer than" << QueryRequestFramer::MaximumRequestBytes << "bytes - client dropped";
        // Ends the client at once; the server is made again for the next one.
        client->abort();
        return;
    }
    serverIcon(":/images/network-idle-2.png");
}

void MainWindow::serverAnswer(const QString &request)
{
    QString text = request;
    const QorvFrame::FunctionCode code = currentFrame.findFunctionCode(text);
    QString answer;
    if (code == QorvFrame::GFEAT) {
        qDebug() << "Function check request";
        answer = QString::number(currentFrame.getSupportedFunctions());
    } else if (code == QorvFrame::GUNID) {
        qDebug() << "Serial number request" << currentFrame.getUnid();
        answer = currentFrame.getUnid();
    } else {
        qDebug() << "Default frame detected" << int(code);
    }
    if (!answer.isEmpty() && pServerClient) {
        pServerClient->write((answer + QLatin1Char('\r')).toLatin1());
        qDebug() << "Response=[" << answer << "]";
    }
}

void MainWindow::serverRequestEnd()
{
    qDebug() << "Client connection ended";
    serverStop();
    serverStart();
}
