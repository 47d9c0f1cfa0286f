// The query server: a TCP client on the loopback address asks for the connected sign's
// identifier ("GUNID") or supported-functions word ("GFEAT"), answered from the device
// model without talking to the sign. One client at a time; the server is recreated after it.
#include "mainwindow.h"

#include "linkseams.h"

#include <QDebug>
#include <QLabel>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>

namespace {
constexpr int MaximumRequestBytes = 1024;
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
    connect(pServerClient, &QTcpSocket::readyRead, this, &MainWindow::serverRequest);
    connect(pServerClient, &QTcpSocket::disconnected, this, &MainWindow::serverRequestEnd);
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
    QByteArray buffer(MaximumRequestBytes + 1, '\0');
    const qint64 count = pServerClient->read(buffer.data(), MaximumRequestBytes);
    if (count <= 0) {
        pServerClient->write("error\r");
        serverIcon(":/images/network-idle-2.png");
        return;
    }
    QString text = QString::fromUtf8(buffer.constData());
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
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
    if (!answer.isEmpty()) {
        pServerClient->write((answer + QLatin1Char('\r')).toLatin1());
        qDebug() << "Response=[" << answer << "]";
    }
    serverIcon(":/images/network-idle-2.png");
}

void MainWindow::serverRequestEnd()
{
    qDebug() << "Client connection ended";
    serverStop();
    serverStart();
}
