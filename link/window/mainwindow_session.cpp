// The session login of a Bluetooth sign: its session time-out, the keep-alive that keeps
// the session open, and the password from the store or from the user.
#include "mainwindow.h"

#include "apppaths.h"
#include "authenticationstore.h"
#include "bleauthentication.h"
#include "clock.h"
#include "portmanager.h"
#include "sessionpasswords.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>

namespace {

constexpr int DefaultSessionTimeout = 30;
constexpr int MinSessionTimeout = 10;
constexpr int MaxSessionTimeout = 600;
constexpr int PasswordTries = 3;
constexpr int MaxRefusalPauseMs = 3000;
// The pauses after refused tries follow the same sequence at every login.
constexpr quint32 RefusalPauseSeed = 20;

// The session time-out in seconds from "session/timeout", brought into 10..600; a corrected
// value is written back, a missing one stays missing.
int sessionTimeout()
{
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qCritical() << "Cannot load parameters from" << QORV_SETTINGSFILE();
        return DefaultSessionTimeout;
    }
    const QString key = QStringLiteral("session/timeout");
    const int stored = settings.value(key, DefaultSessionTimeout).toInt();
    const int timeout = qBound(MinSessionTimeout, stored, MaxSessionTimeout);
    if (timeout != stored) {
        settings.setValue(key, timeout);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            qWarning() << "Cannot write the session time-out into" << QORV_SETTINGSFILE();
    }
    return timeout;
}

} // namespace

bool MainWindow::authentication(QString szDevice, QString szPort)
{
    const QString code = currentFrame.getShortIdFromAdvertisedName(szDevice);
    const int timeout = sessionTimeout();
    qDebug() << "Session timeout=" << timeout;
    // The integer part of 0.6 t, in whole numbers. The open that follows keeps it when it is
    // shorter than its own 10 s, so that the session never lapses between keep-alives.
    iSessionKeepAlive = timeout * 6 / 10;
    if (PortManager *manager = portManager())
        manager->setKeepAlivePeriod(iSessionKeepAlive);

    QString password = sessionPasswords(pAuthStore)->password(szDevice);
    QRandomGenerator pauses(RefusalPauseSeed);
    for (int attempt = 0; attempt < PasswordTries && password.isEmpty(); ++attempt) {
        QPointer<BleAuthentication> dialog = new BleAuthentication(this, szPort);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        QString typed;
        if (dialog) {
            typed = dialog->password();
            delete dialog;
        }
        // An empty code (a name too short to carry one) never matches.
        if (accepted && !code.isEmpty() && typed == code) {
            password = typed;
            break;
        }
        QThread::msleep(ulong(VyrClock::delay(int(pauses.bounded(MaxRefusalPauseMs)))));
        QCoreApplication::processEvents();
    }
    if (password.isEmpty())
        return false;

    currentFrame.setSessionPassword(password);
    currentFrame.setSessionWatchdog(ushort(timeout));
    qDebug() << "watchdog=" << timeout;
    return true;
}
