// The firmware update command: the sign's port handed over to the programming dialog.
#include "mainwindow.h"

#include "bootloader.h"
#include "portmanager.h"

#include <QDebug>
#include <QPointer>

namespace {
// Used for both getPath() and setPath(), so the path chosen in the dialog is the one offered next
// time.
constexpr int FirmwarePathKind = 6;
}

void MainWindow::updateRadar()
{
    qDebug() << "Update radar()";
    PortManager *manager = portManager();
    if (!manager || !manager->isOpen(QString())) {
        hardwareDetection(false);
        // Fetched again after the detection, since the earlier pointer may have been null.
        manager = portManager();
        if (!manager || !manager->isOpen(QString())) {
            qDebug() << "Update radar procedure ended";
            return;
        }
    }

    // The port name is read before closePort(). The dialog is a child of this window, so it could
    // be destroyed while exec() runs its own event loop; the QPointer then turns null.
    QPointer<BootLoader> dialog = new BootLoader(this, manager->portName());
    // The programmer tool opens the port itself.
    closePort();
    qDebug() << "Entering Update radar procedure";

    const bool v5 = currentFrame.isV5Firmware();
    const bool toolV4 = hardwareV4() || v5;
    dialog->setToolV4(toolV4);
    dialog->setHardwareV5(v5);
    if (toolV4) {
        dialog->setRevision(QStringLiteral("%1.%2").arg(currentFrame.getFirmwareRevision(),
                                                        currentFrame.getFirmwareMinorRevision()));
        dialog->setHardware(v5 ? QStringLiteral("V5") : QStringLiteral("V4"));
    } else {
        dialog->setRevision(QString());
    }
    dialog->setFirmwarePath(getPath(FirmwarePathKind));
    dialog->exec();

    // Skipped when the dialog is already gone; the delete below does nothing on a null pointer.
    if (dialog)
        setPath(dialog->firmwarePath(), FirmwarePathKind);
    qDebug() << "Update radar achieved";
    delete dialog;
    qDebug() << "Update radar procedure ended";
}
