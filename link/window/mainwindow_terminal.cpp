// The terminal page: the console, raw command lines and exchange files sent to the sign, the
// console saved to a file, the port chosen there opened through the detection, the current
// port's line settings, the CRC calculator.
#include "mainwindow.h"

#include "console.h"
#include "packetcodec.h"
#include "portmanager.h"
#include "qdialogcrc.h"

#include <QAction>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextStream>

namespace {

constexpr int HighSpeedBaudRate = 460800;
constexpr int DefaultBaudRate = 57600;
// Remembered directory and file of the exchange texts and saved consoles.
constexpr int ExchangeFileKind = 4;

// Takes its own copy and adds a carriage return only when the last byte isn't one already: "GUNID"
// becomes "GUNID\r", "GUNID\r" stays as it is, and an empty array becomes a lone "\r".
QByteArray endedByCarriageReturn(QByteArray bytes)
{
    if (!bytes.endsWith('\r'))
        bytes += '\r';
    return bytes;
}

} // namespace

// Has to run before open(), save() or setTextCopy(), which use pConsole without a null check.
// Adding the console to the layout is what places it on the page.
void MainWindow::createConsole()
{
    qDebug() << "Starting port manager";
    pConsole = new Console;
    portConsoleLayout->addWidget(pConsole);
    pConsole->setEchoEnabled(true);
}

void MainWindow::connectTerminalPage()
{
    bt_closeport->setEnabled(false);
    // Filled before the boxes are connected below, so this first fill doesn't pass through
    // enabledPortBt().
    SetCurComboBState();
    connect(gb80_command, SIGNAL(returnPressed()), this, SLOT(sendFrameManual()));
    connect(bt_openport, SIGNAL(clicked()), this, SLOT(openChosenPort()));
    connect(bt_closeport, SIGNAL(clicked()), this, SLOT(closePort()));
    // A change in one of these three boxes counts as an edit and enables apply and cancel. The
    // port box is left out: its choice is read only when openChosenPort() runs.
    for (QComboBox *box : {comboBox_baudrate, comboBox_parity, comboBox_flcntrl})
        connect(box, SIGNAL(currentIndexChanged(int)), this, SLOT(enabledPortBt()));
    connect(bt_apply, SIGNAL(clicked(bool)), this, SLOT(applyPortOptions()));
    connect(bt_cancel, SIGNAL(clicked(bool)), this, SLOT(SetCurComboBState()));
    connect(gb80_open, SIGNAL(clicked(bool)), this, SLOT(open()));
    connect(bt_save, SIGNAL(clicked(bool)), this, SLOT(save()));
}

// Deletes the previous actions first, so a repeated call replaces them along with their
// connections instead of adding a second set. Both pointers must be null or valid on entry;
// deleting null does nothing.
void MainWindow::createLinkActions()
{
    // Created with the other actions, placed in no menu or tool bar.
    delete calcTimeoutAct;
    calcTimeoutAct = new QAction(tr("&Calc Timeout"), this);
    calcTimeoutAct->setCheckable(true);
    connect(calcTimeoutAct, SIGNAL(toggled(bool)), this, SLOT(setTimeoutTimer(bool)));
    delete calcCrcAct;
    calcCrcAct = new QAction(tr("Ca&lc CRC"), this);
    connect(calcCrcAct, SIGNAL(triggered()), this, SLOT(calcCRC()));
}

void MainWindow::sendFrameManual()
{
    const QString text = gb80_command->text();
    if (text.isEmpty())
        return;
    // Nothing would reach a sign: the line stays for when one is connected.
    if (!deviceConnected(false))
        return;
    gb80_command->clear();
    // Latin-1 gives one byte per character, so characters outside that set don't survive the
    // conversion.
    const QByteArray bytes = endedByCarriageReturn(text.toLatin1());
    PortManager *manager = portManager();
    // With a repeat value of 3 the same bytes are written and echoed three times in a row, with no
    // reply awaited in this loop. With 0 nothing is sent, though the field is already cleared.
    for (int i = 0; i < gb80_repeat->value(); ++i) {
        if (!manager)
            continue;
        manager->write(bytes);
        echoRequest(bytes);
    }
}

void MainWindow::open()
{
    if (!deviceConnected(false))
        return;
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Fichier d'échange"), getPath(ExchangeFileKind));
    if (fileName.isEmpty())
        return;
    // Recorded before the file is opened, so the choice is kept even if reading then fails.
    setFile(fileName, ExchangeFileKind);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Le fichier %1 n'a pas pu être lu : %2").arg(fileName, file.errorString()));
        return;
    }
    pConsole->clear();
    PortManager *manager = portManager();
    // Text mode turns "\r\n" into "\n", so a file line "GUNID\r\n" is read as "GUNID\n", cut to
    // "GUNID" and sent as "GUNID\r". The last line may lack its "\n", hence the test before the
    // cut. A blank line goes out as a lone carriage return.
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        const QByteArray bytes = endedByCarriageReturn(line);
        // A line is echoed only when write() returned something other than 0, so the console omits
        // lines for which it returned 0.
        if (manager && manager->write(bytes) != 0)
            echoRequest(bytes);
    }
}

void MainWindow::save()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Enregistrer les échanges..."),
                                                          getPath(ExchangeFileKind),
                                                          QStringLiteral("Text File (*.txt);;All Files (*)"));
    if (fileName.isEmpty())
        return;
    setFile(fileName, ExchangeFileKind);
    QFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (written) {
        QTextStream stream(&file);
        stream << pConsole->toPlainText();
        stream.flush();
        // Text can still sit in a buffer after the stream accepts it. Flushing the file as well
        // lets a late failure, such as a full disk, reach the warning below, which also serves a
        // failed open.
        written = stream.status() == QTextStream::Ok && file.flush();
    }
    if (!written)
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Les échanges n'ont pas pu être enregistrés dans %1 : %2").arg(fileName, file.errorString()));
}

// Serves both as the initial fill and as the cancel button's slot: it puts the manager's current
// values back into the boxes. Without a manager, boxes and buttons stay as they are.
void MainWindow::SetCurComboBState()
{
    PortManager *manager = portManager();
    if (!manager)
        return;
    // findText() and findData() return -1 for a value the box doesn't list, which leaves that box
    // with no selection rather than a wrong one.
    comboBox_port->setCurrentIndex(comboBox_port->findText(manager->portName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    comboBox_baudrate->setCurrentIndex(comboBox_baudrate->findData(manager->baudRate()));
    comboBox_parity->setCurrentIndex(comboBox_parity->findData(manager->parity()));
    comboBox_flcntrl->setCurrentIndex(comboBox_flcntrl->findData(manager->flowControl()));
    // Must stay after the boxes are set: each index that changes above signals enabledPortBt(),
    // which enables both buttons again.
    bt_apply->setEnabled(false);
    bt_cancel->setEnabled(false);
}

void MainWindow::enabledPortBt()
{
    bt_apply->setEnabled(true);
    bt_cancel->setEnabled(true);
}

// Passes nothing to the port manager. The boxes keep the edited values and both buttons stay
// enabled until SetCurComboBState() runs.
void MainWindow::applyPortOptions()
{
    qDebug() << "applyPortOptions";
    // The line settings belong to the speed profile the detection opens the port with.
    statusBar()->showMessage(tr("Les réglages de ligne ne sont pas appliqués : le port garde ceux que la détection "
                                "a choisis (CANCEL les réaffiche)"));
}

void MainWindow::openChosenPort()
{
    const QString port = comboBox_port->currentText();
    if (port.isEmpty()) {
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Aucun port n'est choisi : choisissez celui du matériel dans la liste « Port »."));
        return;
    }
    // A port opens through the detection, which identifies the sign behind it.
    qDebug() << "Port chosen on the terminal page" << port;
    detectPort({port}, PortInfo::SerialType, true, false);
}

// Profile 1 selects 460800 baud with flow control 1; any other value, not just 0, falls back to
// 57600 with flow control 0. Data bits, stop bits and parity are the same for both. The page's
// boxes are not refreshed here; SetCurComboBState() does that.
void MainWindow::setPortProfile(int profile)
{
    PortManager *manager = portManager();
    if (!manager) {
        qDebug() << "Port not opened, cannot update settings - abort";
        return;
    }
    const bool highSpeed = profile == 1;
    qDebug() << "setting port profile to" << profile << (highSpeed ? "high speed" : "default speed");
    manager->setBaudRate(highSpeed ? HighSpeedBaudRate : DefaultBaudRate);
    manager->setFlowControl(highSpeed ? 1 : 0);
    manager->setDataBits(8);
    manager->setStopBits(1);
    manager->setParity(0);
}

void MainWindow::calcCRC()
{
    // Created at the first call and reused afterwards. The connection belongs inside this branch:
    // made at each call, it would append the copied text once per earlier opening.
    if (!pCrcDialog) {
        pCrcDialog = new QDialogCRC(this);
        connect(pCrcDialog, SIGNAL(textCopy(QString &)), this, SLOT(setTextCopy(QString &)));
    }
    pCrcDialog->show();
}

// The parameter is a non-const reference to match the signature of textCopy(QString &), which the
// string-based connect checks at run time; the text itself is only read.
void MainWindow::setTextCopy(QString &str)
{
    pConsole->appendPlainText(str);
}

void MainWindow::transmitMsg()
{
}
