// The window's side of the communication layer: its start and stop, the open and close of
// the sign's port, and the state of the commands that need a sign.
#include "mainwindow.h"

#include "apppaths.h"
#include "audit.h"
#include "authenticationstore.h"
#include "clock.h"
#include "communicationlayer.h"
#include "linkseams.h"
#include "sessionpasswords.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QThread>
#include <QTimer>

namespace {
constexpr int OpenKeepAliveSeconds = 10;
constexpr int CloseTickMs = 500;
constexpr int CloseTicks = 10;
} // namespace

PortManager *MainWindow::portManager() const
{
    return pCommunication ? pCommunication->manager() : nullptr;
}

void MainWindow::startCommunication()
{
    if (pCommunication)
        return;
    pCommunication = new CommunicationLayer(this);
    pCommunication->start(portFactoryMaker());
    connect(pCommunication, &CommunicationLayer::error, this, &MainWindow::error);
    connect(pCommunication, &CommunicationLayer::readyRead, this, &MainWindow::receiveData);
    connect(pCommunication, &CommunicationLayer::communicationOff, this, &MainWindow::communicationOff);
}

AuthenticationStore *sessionPasswords(AuthenticationStore *&store)
{
    // Read once for the whole run; a session login adds to it and saves it.
    if (!store)
        store = new AuthenticationStore(QORV_DEVICESFILE(), false);
    return store;
}

void MainWindow::stopCommunication()
{
    // A layer that never started reports its missing thread and manager itself.
    if (!pCommunication)
        pCommunication = new CommunicationLayer(this);
    pCommunication->stop();
}

void MainWindow::error()
{
    qCritical() << "Communication error";
    // Only a line that went away ends what runs; an error that left the port open, or one
    // that arrives once the port was closed here, changes nothing.
    PortManager *manager = portManager();
    if (!manager || !fPortOpen || fLineLost || manager->isOpen(QString()))
        return;
    lineDropped();
}

void MainWindow::lineDropped()
{
    qCritical() << "Line to the sign lost: port closed, the running operation ends";
    fLineLost = true;
    fLineLostReported = false;
    if (pExchangeWait)
        pExchangeWait->quit();
    gb80_message->appendPlainText(tr("Liaison perdue"));
    // The port goes as a closed one goes (the connection recorded, the port released); the
    // window then shows the port's real state.
    if (PortManager *manager = portManager())
        manager->closePort();
    closePort();
    if (iLinkSequences == 0)
        reportLineLost();
}

void MainWindow::reportLineLost(const QString &failure, const QString &outcome)
{
    if (fLineLostReported)
        return;
    fLineLostReported = true;
    QString text = tr("La liaison avec le radar a été perdue.\n\nVérifiez le câble ou la liaison Bluetooth et "
                      "l'alimentation du radar, puis relancez la détection.");
    if (!failure.isEmpty())
        text = failure.trimmed() + QStringLiteral("\n\n") + text;
    if (!outcome.isEmpty())
        text += QStringLiteral("\n\n") + outcome.trimmed();
    QMessageBox::warning(this, tr("Vyrcom"), text, QMessageBox::Ok);
}

void MainWindow::resetLineState()
{
    outstandingAnswers.clear();
    lateAnswerHead.clear();
    iLateAnswerSize = 0;
    heldAnswerHead.clear();
    fUnowedAnswer = false;
    fLineEndMayFollow = false;
    fSignAnswered = false;
}

void MainWindow::communicationOff()
{
    // The layer has cleared its running state and logged the end; no port is left to use.
    enablePortCommands(false);
}

void MainWindow::enablePortCommands(bool enabled)
{
    for (QAction *action : {transmitToolAct, statisticsToolAct, testToolAct})
        if (action)
            action->setEnabled(enabled);
    tb4_toolButton_12->setEnabled(enabled);
}

bool MainWindow::openPort(QString szPort, bool fKeepAlive, int profile)
{
    PortManager *manager = portManager();
    if (!manager) {
        qWarning() << "PortManager initialization failure";
        return false;
    }
    lblPort->setText(szPort);

    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    // The profile sets the line below; the port's stored settings are read first so that a
    // value the line cannot take is told once: the save that follows writes valid ones back.
    if (!manager->loadSettings(&settings)) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Un réglage de la liaison série enregistré dans %1 n'est pas valable : "
                                "la valeur par défaut est utilisée.\n")
                                 .arg(QDir::toNativeSeparators(QORV_SETTINGSFILE())),
                             QMessageBox::Ok);
    }
    setPortProfile(profile);
    manager->saveSettings(&settings);
    // A session login asks for a keep-alive of its own: the shorter one keeps the session.
    int keepAlive = 0;
    if (fKeepAlive)
        keepAlive = iSessionKeepAlive > 0 ? qMin(iSessionKeepAlive, OpenKeepAliveSeconds) : OpenKeepAliveSeconds;
    resetLineState();
    // A new line may lead to another sign: its clock and this session's downloads are unknown.
    currentFrame.forgetSignClock();
    const bool opened = manager->openDevice(szPort, keepAlive);
    if (opened) {
        fPortOpen = true;
        fLineLost = false;
        fLineLostReported = false;
        gb80_message->appendPlainText(tr("Port opened"));
        bt_closeport->setEnabled(true);
        bt_openport->setEnabled(false);
        lblPortStatus->setPixmap(QPixmap(QStringLiteral(":/images/connect.png")));
        manager->saveSettings(&settings);
    } else {
        gb80_message->appendPlainText(tr("Port not opened"));
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << "Cannot write the port settings into" << QORV_SETTINGSFILE();
    fShowReceived = true;

    // Only the open's own answer counts: a link it gave up on is not taken, even if the
    // port has come up since, for it has no keep-alive and no record of the connection.
    const bool open = opened && manager->isOpen(QString());
    enablePortCommands(open);
    return open;
}

void MainWindow::closePort()
{
    PortManager *manager = portManager();
    if (!manager)
        return;
    const QString name = manager->portName();
    qDebug() << "Closing opened connection" << name;
    if (!manager->isOpen(QString())) {
        qInfo() << "Port already closed";
    } else {
        qDebug() << "Closing port in progress ...";
        QTimer ticks;
        connect(&ticks, &QTimer::timeout, this, &MainWindow::updateProgressBar);
        pTimeoutBar->setRange(0, CloseTicks);
        pTimeoutBar->show();
        ticks.start(VyrClock::delay(CloseTickMs));
        qDebug() << "Start closing process";
        manager->closePort();
        // The manager closes synchronously; the loop covers a port that reports its end late.
        while (manager->isOpen(QString()) && pTimeoutBar->value() < pTimeoutBar->maximum()) {
            QCoreApplication::processEvents();
            QThread::msleep(ulong(VyrClock::delay(100)));
        }
        ticks.stop();
        pTimeoutBar->reset();
        pTimeoutBar->hide();
        qDebug() << "Stop closing process";
        gb80_message->appendPlainText(tr("Port closed"));
    }
    fPortOpen = false;
    resetLineState();
    bt_openport->setEnabled(true);
    bt_closeport->setEnabled(false);
    lblPortStatus->setPixmap(QPixmap(QStringLiteral(":/images/disconnect.png")));
    lblPort->setText(QString(10, QLatin1Char(' ')));
    enablePortCommands(manager->isOpen(QString()));
    qDebug() << "Closing port" << name << "[done]";
    // The page headers give a verdict only while a port is open.
    refreshSummary();
    summaryRefresh();
    // The pages of the sign that was open hold its values: without a sign they are offered
    // only in debug mode or with a parameters file loaded.
    enableOfferedItems();
    stackedWidget->setCurrentIndex(0);
}

bool MainWindow::deviceConnected(bool quiet)
{
    PortManager *manager = portManager();
    const bool open = manager && manager->isOpen(QString());
    if (open || quiet)
        return open;
    // A line that dropped under the running operation is told as such, once; the operation
    // then ends without a word of its own.
    if (fLineLost && !fLineLostReported)
        reportLineLost();
    else if (!fLineLost || iLinkSequences == 0)
        QMessageBox::warning(this, tr("Vyrcom"), tr("Opération impossible, aucun matériel n'est connecté"),
                             QMessageBox::Ok);
    return open;
}

void MainWindow::commReport()
{
    if (!pAudit)
        return;
    pAudit->fitToColumns();
    pAudit->exec();
}
