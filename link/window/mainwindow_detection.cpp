// Device detection: the sign chosen among the ports and Bluetooth signs that the port
// manager sees, each port opened with both speed profiles until a sign answers, then the
// sign's generation, firmware and model identified.
#include "mainwindow.h"

#include "apppaths.h"
#include "audit.h"
#include "authenticationstore.h"
#include "clock.h"
#include "commonitoring.h"
#include "detectionprogress.h"
#include "modeflags.h"
#include "portmanager.h"
#include "portselect.h"
#include "scanner.h"
#include "sessionpasswords.h"
#include "startup.h"

#include <QCollator>
#include <QDebug>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPair>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr ushort DefaultOpenTimeout = 10;
// Counted in seconds: detectOnPorts() multiplies it by 1000 before it goes through
// VyrClock::delay().
constexpr ushort DefaultDiscoveryTimeout = 5;
// The least time between the last recorded connection with a port and a new authenticated opening
// of it; detectOnPorts() waits out what is left.
constexpr int ReconnectionGuardMs = 10000;
constexpr int WaitStepMs = 100;
constexpr int HighSpeedProfile = 1;
constexpr int DefaultProfile = 0;
// setHardware() gives the small buffer to hardware 1 to 3 and the large one to hardware 4.
constexpr int SmallReceiveBuffer = 60;
constexpr int LargeReceiveBuffer = 1024;
// A silent port costs the engine's three tries of the first request at each speed.
constexpr int DiscoveryAttempts = 3;
// Has to match the number of profiles that detectOnPorts() loops over, because the progress
// numbers its tries as port index times this value.
constexpr int SpeedProfiles = 2;
const char SignNamePrefix[] = "VASK";
const char MakerWebSite[] = "www.vasktel.example";

// (kind, name) of a device, keyed by its address.
using DeviceMap = QMap<QString, QPair<PortInfo::portType, QString>>;

// A serial port without a serial number is told apart by its port name.
QString deviceKey(const PortInfo &info)
{
    // Without the fallback to the name, serial ports that have no address would share one empty
    // key and overwrite each other in the device map.
    return info.type == PortInfo::SerialType && info.address.isEmpty() ? info.name : info.address;
}

// The open state changes the picture only for serial and BluetoothLeType devices; the
// BluetoothType and NetworkType icons ignore it.
QString deviceIcon(const PortInfo &info, bool open)
{
    switch (info.type) {
    case PortInfo::SerialType:
        if (info.connectionKind() == PortInfo::UsbConnection)
            return open ? QStringLiteral(":/images/48x48/logo_usb-connected.png")
                        : QStringLiteral(":/images/48x48/logo_usb-disconnected.png");
        // A serial port that is not on USB leaves the switch here and takes the Bluetooth pair of
        // icons below.
        break;
    case PortInfo::BluetoothType:
        return QStringLiteral(":/images/64x64/logo_bluetooth-disconnected.png");
    case PortInfo::NetworkType:
        return QStringLiteral(":/images/48x48/logo_network.png");
    case PortInfo::BluetoothLeType:
        break;
    }
    return open ? QStringLiteral(":/images/64x64/logo_bluetooth-connected.png")
                : QStringLiteral(":/images/64x64/logo_bluetooth-disconnected.png");
}

// The dialog is on screen when this returns. Both callers hold it in a unique_ptr, so it goes away
// at the end of their wait and not with the parent window.
DetectionProgress *detectionProgress(QWidget *parent, const QString &label, int maximum)
{
    auto *progress = new DetectionProgress(label, QObject::tr("Annuler"), parent);
    progress->setMaximum(maximum);
    progress->show();
    return progress;
}

} // namespace

void MainWindow::connectDetection()
{
    // The slots are named without an argument, so the checked state of the click is not passed on
    // as fullDownload, which takes its declared default.
    connect(gb45_toolButton_3, SIGNAL(clicked()), this, SLOT(automaticHardwareDetection()));
    connect(gb52_toolButton_3, SIGNAL(clicked()), this, SLOT(hardwareDetection()));
    connect(gb59_toolButton_1, SIGNAL(clicked()), this, SLOT(hardwareDetection()));
    connect(gb31_pushButton_1, SIGNAL(clicked()), this, SLOT(updateRadar()));
}

// Asks first, then lists the inventory in the scanner dialog and runs the detection on the one
// device chosen. A serial port goes to detectPort() without authentication, anything else through
// the session login of detectSessionSign().
void MainWindow::hardwareDetection(bool fullDownload)
{
    if (fDetectionStarted) {
        qDebug() << "Hardware detection already running - [Ignore]";
        return;
    }
    // The dialogs below run their own event loops, so another detection could be requested while
    // this one waits. The rollback clears the flag again on each return path.
    const QScopedValueRollback<bool> running(fDetectionStarted, true);
    QMessageBox question(QMessageBox::Question, tr("Vyrcom"),
                         tr("Désirez-vous lancer une détection automatique du matériel ?\n"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(tr("Oui"));
    question.button(QMessageBox::No)->setText(tr("Non"));
    question.setDefaultButton(QMessageBox::Yes);
    if (question.exec() != QMessageBox::Yes)
        return;

    // The current connection is given up only after a yes; answering no leaves the port and the
    // values read from the sign as they were.
    closePort();
    currentFrame.init();
    refreshSummary();
    PortManager *manager = portManager();
    if (!manager) {
        qWarning() << "PortManager initialization failure";
        return;
    }
    const QList<PortInfo> inventory = manager->inventory();

    DeviceMap devices;
    DeviceMap selection;
    {
        // The dialog is a child of the window and could be destroyed with it while exec() runs.
        // The QPointer then turns null, which the test after exec() checks before the dialog is
        // read.
        QPointer<Scanner> scanner = new Scanner(manager, this);
        for (const PortInfo &info : inventory) {
            const QString key = deviceKey(info);
            bool open = false;
            if (info.type == PortInfo::SerialType) {
                open = manager->isOpen(info.name);
                scanner->addPort(info.name, key);
            } else if (info.type == PortInfo::BluetoothLeType) {
                // Only BluetoothLeType devices are filtered by name, and debug mode lists them
                // all. A skipped device is not put into the map either, so it cannot be selected
                // by its address.
                if (!info.name.startsWith(QLatin1String(SignNamePrefix)) && !QORV_DEBUGMODE()) {
                    qDebug() << "Device " << info.name << "filtered";
                    continue;
                }
                open = manager->isOpen(info.address);
            }
            // When two inventory entries share a key, the dialog shows the first one only, while
            // the map keeps the type and name of the last.
            if (!devices.contains(key))
                scanner->addDevice(info.name, QPixmap(deviceIcon(info, open)), key);
            devices[key] = qMakePair(info.type, info.name);
        }
        qDebug() << "Total device list size=" << devices.size();

        if (!devices.isEmpty() && scanner->exec() == QDialog::Accepted && scanner) {
            const QString address = scanner->deviceAddress();
            const QString name = scanner->deviceName();
            qDebug() << "current address=" << address;
            qDebug() << "Current name=" << name;
            qDebug() << "Manual mode=" << scanner->isManual();
            if (scanner->isManual()) {
                // A manual choice is matched by port name, since only the inventory knows the type
                // that goes with it. A name that is not listed leaves the selection empty, and the
                // detection ends without a message.
                const auto entry = std::find_if(inventory.cbegin(), inventory.cend(),
                                                [&](const PortInfo &info) { return info.name == name; });
                if (entry != inventory.cend())
                    selection[address] = qMakePair(entry->type, name);
            } else if (devices.contains(address)) {
                selection[address] = devices.value(address);
            }
        }
        delete scanner;
    }
    qDebug() << "Total scan device size=" << selection.size();
    if (selection.isEmpty())
        return;

    // A serial port is opened by its name, the other kinds by the address that serves as key. The
    // selection holds one entry at this point, so lastKey() and last() below are valid and refer
    // to the same device.
    QStringList ports;
    for (auto it = selection.cbegin(); it != selection.cend(); ++it)
        ports << (it.value().first == PortInfo::SerialType ? it.value().second : it.key());
    QCollator order;
    order.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(ports.begin(), ports.end(), order);

    const QString address = selection.lastKey();
    const PortInfo::portType kind = selection.last().first;
    const QString name = selection.last().second;
    manager->selectPort(kind);
    if (kind == PortInfo::SerialType) {
        detectPort(ports, kind, fullDownload, false);
        return;
    }

    // The result is not needed here: with reportNone set, detectPort() has already told the user
    // when no sign was found.
    detectSessionSign(kind, name, address, ports, fullDownload, true);
    const QString shown = lblPort->text();
    qDebug() << "Searching for port name associated with" << shown;
    // openPort() writes the address it was given into the label, and this puts the readable name
    // in its place. After a failed detection closePort() has filled the label with spaces, which
    // match no key, so it stays blank.
    if (selection.contains(shown))
        lblPort->setText(selection.value(shown).second);
}

// Logs in before any port is tried, and stores the session password only once the sign is found
// and its port is still open. With reportNone the search goes through detectPort() and its
// messages; without it the same steps run quietly, so that the caller can go on to other ports.
bool MainWindow::detectSessionSign(PortInfo::portType kind, const QString &name, const QString &address,
                                   const QStringList &ports, bool fullDownload, bool reportNone)
{
    if (!authentication(name, address))
        return false;
    bool found = false;
    if (reportNone) {
        detectPort(ports, kind, fullDownload, true);
        PortManager *manager = portManager();
        // detectPort() returns nothing, so success is read from the port: detectOnPorts() closes
        // it after each try that finds no sign.
        found = manager && manager->isOpen(QString());
    } else {
        const LinkSequence sequence(*this);
        found = detectOnPorts(ports, kind, true) == DetectOutcome::Found;
        // Taken even when no sign was found, so that a pending request does not stay set for a
        // later detection. It also has to come before the download, which a quit would cut short.
        const bool quitting = takeQuitRequest();
        if (found && fullDownload && !quitting)
            getFrame(true);
        PortManager *manager = portManager();
        // The line may have dropped during the download, so the port is checked again before the
        // sign counts as found.
        found = found && manager && manager->isOpen(QString());
    }
    if (!found)
        return false;
    // detectOnPorts() records the sign with an empty name because it knows only the port; the name
    // is completed here for detectAfterReset(), which needs it to log in again.
    lastFoundSign.name = name;
    AuthenticationStore *passwords = sessionPasswords(pAuthStore);
    passwords->setPassword(name, currentFrame.getSessionPassword());
    // A failed save is reported but does not undo the detection, because the session with the sign
    // is already open.
    if (!passwords->save(QORV_DEVICESFILE())) {
        qCritical() << "Cannot save the session passwords into" << QORV_DEVICESFILE();
        gb80_message->appendPlainText(tr("Le mot de passe de session n'a pas pu être enregistré"));
    }
    return true;
}

// Starts at once on the serial ports, without the question and the device choice of
// hardwareDetection().
void MainWindow::automaticHardwareDetection(bool fullDownload)
{
    if (fDetectionStarted) {
        qDebug() << "Hardware detection already running - [Ignore]";
        return;
    }
    const QScopedValueRollback<bool> running(fDetectionStarted, true);
    detectSerialPorts(fullDownload, QString());
}

// With no serial port, or no port manager, the list stays empty and detectPort() reports that no
// hardware was detected.
void MainWindow::detectSerialPorts(bool fullDownload, const QString &first)
{
    // The serial ports of the inventory, USB ones first, each group in inventory order; the
    // port named first, when listed, before them all.
    QStringList usb;
    QStringList other;
    if (PortManager *manager = portManager()) {
        const QList<PortInfo> inventory = manager->inventory();
        for (const PortInfo &info : inventory) {
            if (info.type != PortInfo::SerialType)
                continue;
            (info.connectionKind() == PortInfo::UsbConnection ? usb : other) << info.name;
        }
    }
    QStringList ports = usb + other;
    // removeAll() returns how many entries it took out, so a port that is no longer listed is not
    // added. With COM5 and COM3 listed and COM3 named first, the order becomes COM3, COM5.
    if (!first.isEmpty() && ports.removeAll(first) > 0)
        ports.prepend(first);
    detectPort(ports, PortInfo::SerialType, fullDownload, false);
}

void MainWindow::detectAfterReset(const FoundSign &sign)
{
    if (fDetectionStarted) {
        qDebug() << "Hardware detection already running - [Ignore]";
        return;
    }
    const QScopedValueRollback<bool> running(fDetectionStarted, true);
    // The sign that was open is tried first, on its own kind of port; a Bluetooth sign logs
    // in with its stored session password. The serial ports follow when it is not found.
    if (sign.valid && sign.kind == PortInfo::BluetoothLeType) {
        qDebug() << "Detection after reset: Bluetooth sign" << sign.name << sign.port << "first";
        PortManager *manager = portManager();
        if (manager && manager->selectPort(PortInfo::BluetoothLeType)
            && detectSessionSign(sign.kind, sign.name, sign.port, {sign.port}, true, false)) {
            if (lblPort->text() == sign.port)
                lblPort->setText(sign.name);
            return;
        }
        if (fLineLost)
            return;
    }
    // Only a serial sign has a port to put in front; for any other, or for an invalid record, the
    // empty string keeps the usual order.
    detectSerialPorts(true, sign.valid && sign.kind == PortInfo::SerialType ? sign.port : QString());
}

void MainWindow::manualHardwareDetection(bool fullDownload)
{
    if (fDetectionStarted) {
        qDebug() << "Hardware detection already running - [Ignore]";
        return;
    }
    const QScopedValueRollback<bool> running(fDetectionStarted, true);
    qDebug() << "Selection manuelle d'un port";
    delete pPortSelect;
    pPortSelect = new PortSelect(this);
    for (int i = 0; i < comboBox_port->count(); ++i)
        pPortSelect->comboBoxPortSelect->addItem(comboBox_port->itemText(i));

    // The dialog belongs to the window, which may go away during exec(); the guarded pointer is
    // therefore tested before its combo box is read.
    QPointer<PortSelect> dialog = pPortSelect;
    const bool accepted = dialog->exec() == QDialog::Accepted && dialog;
    QString port;
    if (accepted) {
        // Both combo boxes were filled in the same order, so the index chosen in the dialog also
        // fits the window's own list. The port name has to be copied before the dialog is deleted.
        comboBox_port->setCurrentIndex(dialog->comboBoxPortSelect->currentIndex());
        port = dialog->comboBoxPortSelect->currentText();
    }
    delete dialog;
    pPortSelect = nullptr;
    if (!accepted)
        return;
    qDebug() << "User select manually Port=" << QStringList {port};
    detectPort({port}, PortInfo::SerialType, fullDownload, false);
}

// Runs at the start of each detectOnPorts(), so a changed setting applies from the next detection
// on. The defaults are assigned first and remain when the settings file cannot be read.
void MainWindow::loadDetectionTimeouts()
{
    wOpenTimeout = DefaultOpenTimeout;
    wDiscoveryTimeout = DefaultDiscoveryTimeout;
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return;
    settings.beginGroup(QStringLiteral("misc"));
    wOpenTimeout = ushort(settings.value(QStringLiteral("openTimeOut"), DefaultOpenTimeout).toInt());
    wDiscoveryTimeout = ushort(settings.value(QStringLiteral("discoveryTimeOut"), DefaultDiscoveryTimeout).toInt());
    settings.endGroup();
}

// Returns false when the user cancels. For 7300 ms the loop makes 73 steps of 100 ms and the bar
// shows 0 to 7 out of a maximum of 8, so it stays below its maximum throughout.
bool MainWindow::waitReconnectionGuard(qint64 remainingMs)
{
    const int seconds = int(remainingMs / 1000);
    std::unique_ptr<QProgressDialog> wait(detectionProgress(this, tr("Initialisation"), seconds + 1));
    for (qint64 elapsed = 0; elapsed < remainingMs; elapsed += WaitStepMs) {
        if (wait->wasCanceled())
            return false;
        wait->setValue(int(elapsed / 1000));
        // The loop blocks the thread between steps; without this call the bar would not be redrawn
        // and a click on the cancel button would not be noticed.
        QCoreApplication::processEvents();
        QThread::msleep(ulong(VyrClock::delay(WaitStepMs)));
    }
    // Catches a cancel that came during the last step, after the test at the top of the loop.
    return !wait->wasCanceled();
}

void MainWindow::detectPort(QStringList rgPort, PortInfo::portType type, bool basic, bool needAuth)
{
    // A line lost during the identification or the read ends both; the message comes once.
    const LinkSequence sequence(*this);
    QStringList slowPorts;
    const DetectOutcome outcome = detectOnPorts(rgPort, type, needAuth, &slowPorts);
    // Comes before the early return so that a requested quit is also carried out when the search
    // was cancelled or the line was lost.
    const bool quitting = takeQuitRequest();
    if (outcome == DetectOutcome::Cancelled || outcome == DetectOutcome::LineLost)
        return;
    // A sign is there and answers: its drivers and its power are not what failed.
    if (outcome == DetectOutcome::NotFound && !slowPorts.isEmpty()) {
        // The slow ports are listed in one message, for example 'COM3', 'COM4'.
        QStringList quoted;
        for (const QString &port : qAsConst(slowPorts))
            quoted << QStringLiteral("'%1'").arg(port);
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Un matériel a répondu sur le port %1, mais trop lentement : ses réponses arrivent "
                                "après le temps d'attente.\n\nPouvez-vous :\n\n"
                                "1. Vérifier la liaison avec l'appareil (câble USB, distance Bluetooth),\n\n"
                                "2. Relancer le test de détection.\n\n")
                                 .arg(quoted.join(QStringLiteral(", "))),
                             QMessageBox::Ok);
        return;
    }
    if (outcome == DetectOutcome::NotFound) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Aucun matériel n'a été détecté ?\n\nPouvez-vous :\n\n"
                                "1. Vérifier que les pilotes USB/Bluetooth sont installés,\n\n"
                                "2. Vérifier que l'appareil est sous tension,\n\n"
                                "3. Relancer le test de détection.\n\n"),
                             QMessageBox::Ok);
        return;
    }
    // A program that is ending reads nothing more: its quit would end the read's waits.
    if (basic && !quitting)
        getFrame(true);
}

// Returns true once for each request, since the flag is cleared here. A caller that gets true must
// not start another read from the sign.
bool MainWindow::takeQuitRequest()
{
    if (!fQuitRequested)
        return false;
    // Quitting now would end every local event loop the program still runs, the exchanges'
    // waits among them; the running loop ends once control is back to it. Before the event
    // loop runs, the start-up reads firmwareCompatibility() instead.
    fQuitRequested = false;
    if (QThread::currentThread()->loopLevel() > 0)
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return true;
}

// Tries each port at high speed, then at the default speed, until a sign is identified, the user
// cancels or the line is lost. On success the port stays open for the caller; slowPorts, when
// given, collects the ports whose answers came too late.
MainWindow::DetectOutcome MainWindow::detectOnPorts(const QStringList &rgPort, PortInfo::portType type, bool needAuth,
                                                    QStringList *slowPorts)
{
    loadDetectionTimeouts();
    std::unique_ptr<DetectionProgress> progress(detectionProgress(this, tr("Recherche:"), 1));
    progress->setTries(rgPort.size() * SpeedProfiles);
    progress->followWaitBar(pTimeoutBar, [this] { return lineNow(); });
    // With the default of 5 seconds the delay is computed from 5000 ms, and a try is expected to
    // take three times the result.
    const qint64 tryMs = DiscoveryAttempts * qint64(VyrClock::delay(wDiscoveryTimeout * 1000));
    fDetecting = true;
    bool found = false;
    for (int index = 0; index < rgPort.size() && !found && !progress->wasCanceled(); ++index) {
        const QString port = rgPort.at(index);
        PortManager *manager = portManager();
        qDebug() << " Communication parameters Port=" << port << "Speed=" << (manager ? manager->baudRate() : 0);
        progress->beginTry(index * SpeedProfiles, tryMs);
        progress->setLabelText(tr("Ouverture du port '%1'...").arg(port));
        QCoreApplication::processEvents();
        gb80_message->appendPlainText(tr("Waiting for port open completion"));
        qDebug() << "waiting for port open completion...";

        // The loop leaves on the first success, so the default speed is used only when the fast
        // one brought no identification.
        for (int profile : {HighSpeedProfile, DefaultProfile}) {
            if (found || progress->wasCanceled())
                break;
            // This is only an assumption for the try, but it has to come before the port is opened
            // because it sets the receive buffer size. detectHardwareType() corrects it from the
            // sign's answers.
            setHardware(profile == HighSpeedProfile ? 4 : 3);
            if (manager)
                manager->selectPort(type);

            const QDateTime last = ComMonitoring(QORV_CONNECTIONFILE()).lastConnection(port);
            qDebug() << "Last connection with device" << port << "=" << last;
            // A port without a record counts as past the guard. With a connection 4000 ms ago the
            // wait is 6000 ms, and a negative age, from a record dated later than the present
            // clock, causes no wait.
            const qint64 sinceLast = last.isValid() ? last.msecsTo(VyrClock::now()) : ReconnectionGuardMs;
            if (needAuth && sinceLast >= 0 && sinceLast < ReconnectionGuardMs
                && !waitReconnectionGuard(ReconnectionGuardMs - sinceLast)) {
                // The cancel was made in the guard's own dialog; passing it on to the search
                // dialog stops the outer loop as well and yields the Cancelled outcome.
                progress->cancel();
                break;
            }

            if (!openPort(port, needAuth, profile)) {
                qCritical() << "Cannot open port" << port;
                // A port that does not open is not tried at the other speed; the search moves on
                // to the next port.
                break;
            }
            if (pAudit)
                pAudit->clearHistory();
            currentFrame.init();
            refreshSummary();
            // The speed too: each speed is a try of its own.
            QString label = tr("Interrogation du port '%1'...").arg(port);
            if (type == PortInfo::SerialType && manager)
                label += QLatin1Char('\n') + tr("Vitesse : %1 bauds").arg(manager->baudRate());
            progress->setLabelText(label);
            // Each port takes two consecutive tries: the second port, index 1, uses number 2 for
            // high speed and 3 for the default speed.
            progress->beginTry(index * SpeedProfiles + (profile == HighSpeedProfile ? 0 : 1), tryMs);
            QCoreApplication::processEvents();
            // The counter runs on across tries, so only a change during this one shows that
            // something answered too late on this port. As both speeds may see late answers, the
            // port is added to the list only once.
            const quint64 lateBefore = iLateAnswers;
            found = detectHardwareType(progress.get(), needAuth);
            if (!found && iLateAnswers != lateBefore && slowPorts && !slowPorts->contains(port))
                *slowPorts << port;
            if (found) {
                lastFoundSign = FoundSign {true, type, port, QString()};
                // Identified: the headers name the sign while its parameters are read.
                refreshSummary();
            } else if (fLineLost) {
                // The port is gone: nothing more is tried on it, nor on the others.
                qDebug() << "Detection ended: the line to" << port << "was lost";
                break;
            } else {
                qDebug() << "Closing port as device detection failed for" << port;
                // The next speed needs the port closed so that it can be opened with another
                // profile. After the last one, this leaves no port open, which detectSessionSign()
                // relies on.
                closePort();
                qDebug() << "Selecting new speed profile for" << port;
            }
        }
        // The break above leaves only the loop over the speeds; this one ends the loop over the
        // ports.
        if (fLineLost)
            break;
    }
    fDetecting = false;
    // Read before the dialog is destroyed on the next line, which also takes it off the screen
    // before the caller shows any message.
    const bool cancelled = progress->wasCanceled();
    progress.reset();
    if (fLineLost && !found)
        return DetectOutcome::LineLost;
    // A cancel is tested before the result, so one pressed during an identification that still
    // succeeded skips the download, while the port stays open.
    if (cancelled)
        return DetectOutcome::Cancelled;
    return found ? DetectOutcome::Found : DetectOutcome::NotFound;
}

// The first request depends on the kind of link: GTIME on a standard one, SBTPW on one that needs
// a session. GIDEN then gives the firmware revision, from which the hardware version and the
// further requests follow.
bool MainWindow::detectHardwareType(QProgressDialog *progress, bool needAuth)
{
    if (!needAuth) {
        qDebug() << "Standard device detection";
        if (!exchangeFrame(QorvFrame::GTIME, &currentFrame, progress, false)) {
            qCritical() << "Detection error";
            return false;
        }
    } else {
        qDebug() << "Session device detection";
        if (!exchangeFrame(QorvFrame::SBTPW, &currentFrame, nullptr, false)) {
            qCritical() << "Authentication error";
            return false;
        }
    }
    if (!exchangeFrame(QorvFrame::GIDEN, &currentFrame, progress, false)) {
        qCritical() << "Transmission error";
        return false;
    }
    // The name and revision are this sign's from here on: the headers may show them.
    currentFrame.parameterSources().setSource(QorvFrame::GIDEN, 0, ParameterSources::Sign);

    // Kept as a copy, because the GFWRV exchange below writes into the same frame and its revision
    // is compared with this one.
    const QString revision = currentFrame.getFirmwareRevision();
    if (!QorvFrame::isRevisionAbove399(revision)) {
        qDebug() << "V3 hardware detection confirmed";
        setHardware(3);
    } else {
        qDebug() << "Additionnal V4 hardware verification";
        // Hardware 4 is set when GFWRV is answered, and a differing revision is only logged.
        // Without an answer, the hardware assumed from the speed profile stays in place.
        if (exchangeFrame(QorvFrame::GFWRV, &currentFrame, progress, false)) {
            if (currentFrame.getFirmwareRevision() == revision)
                qDebug() << "V4 hardware detection confirmed";
            else
                qCritical() << "Firmware revision mismatch " << revision << "!=" << currentFrame.getFirmwareRevision();
            setHardware(4);
        }
    }
    qDebug() << "Hardware type :" << currentFrame.getHardwareModel();

    const bool verdict = confirmFirmware();

    if (!currentFrame.isFunctionSupported(QorvFrame::GMTRL, revision)) {
        qDebug() << "Hardware type :" << currentFrame.getHardwareModel() << " detection error";
        return verdict;
    }
    qDebug() << "Checking Hardware type";
    if (!exchangeFrame(QorvFrame::GMTRL, &currentFrame, progress, false)) {
        qWarning() << "Transmission error - possibly hardware/firmware compatibility issue";
        // The sign has already identified itself, so a missing answer to GMTRL does not fail the
        // detection; the model takes a general name instead.
        currentFrame.setHardwareModel(QStringLiteral("RADAR"));
        qDebug() << "Hardware type (default):" << currentFrame.getHardwareModel();
        return true;
    }
    qDebug() << "Hardware type detected" << currentFrame.getHardwareModel();
    // Version 4 is kept only for model MERLON with number 04. MERLON with 03, for example, goes
    // back to hardware 3, and setHardware() then reduces the receive buffer from 1024 to 60 as
    // well.
    if (iHardware == 4
        && (currentFrame.getHardwareModel() != QLatin1String("MERLON")
            || currentFrame.getHardwareModelNumber() != QLatin1String("04"))) {
        qWarning() << "Incoherence dans la détection de carte V4";
        setHardware(3);
    }
    qDebug() << "Detected Hardware type = " << currentFrame.getHardwareModel()
             << " Firmware=" << currentFrame.getHardwareModelNumber() << " V4=" << (iHardware == 4);
    return true;
}

// Whether this program supports the sign's firmware; an unsupported one is told once and
// ends the program after the detection, except in debug mode.
bool MainWindow::confirmFirmware()
{
    bool tooRecent = false;
    QString message;
    if (currentFrame.isFirmwareSupported(QLatin1String(VYRCOM_REVISION), &tooRecent, &message))
        return true;
    // Returns before the message and before the two flags are set, so in debug mode the program
    // goes on with an unsupported firmware.
    if (QORV_DEBUGMODE()) {
        qDebug() << "Ignoring firmware compatibility issue when debug mode activated [Ok]";
        return true;
    }
    const QString text = tooRecent
                             ? tr("VyrCom %1 n'est pas compatible avec le logiciel embarqué de votre radar (%2)"
                                  "<br/><br/>Vous pouvez installer la dernière version de VyrCom  en vous connectant "
                                  "<br/>sur le site ")
                                       .arg(QLatin1String(VYRCOM_REVISION), currentFrame.getFirmwareRevision())
                                   + QLatin1String(MakerWebSite)
                                   + tr("<br/><br/>Cette mise  à jour vous permettra de bénéficier des toutes dernières "
                                        "évolutions <br/>et de garantir un paramétrage optimal de votre équipement.")
                             : message;
    QMessageBox::warning(this, tr("Vyrcom"), text, QMessageBox::Ok);
    // The two flags have different readers: this one keeps the verdict for the start-up, while
    // fQuitRequested is consumed by takeQuitRequest() once the search is over. Nothing quits at
    // this point, as the detection is still running.
    fFirmwareCompatible = false;
    fQuitRequested = true;
    qDebug() << "Quit application";
    return false;
}

// Serves both for the assumption made before a port is opened and for the result of the
// identification. The version is recorded even without a port manager; the buffer size then stays
// unset.
void MainWindow::setHardware(int hardware)
{
    qDebug() << "Hardware type=" << hardware;
    iHardware = hardware;
    PortManager *manager = portManager();
    if (!manager)
        return;
    // A value outside 1 to 4 leaves the receive buffer at its present size.
    if (hardware >= 1 && hardware <= 3)
        manager->setReceiveBufferSize(SmallReceiveBuffer);
    else if (hardware == 4)
        manager->setReceiveBufferSize(LargeReceiveBuffer);
}
