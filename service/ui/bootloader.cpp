/*
 * Writes firmware to a device, or reads it back, by running an external tool and showing its
 * output in a list. Choosing a file enables the send button; vUpdate() then takes the avrdude or
 * the bullycpp path, and vSave() reads both memories with avrdude. All three go through
 * findTool(), a confirmation, runProcess() and showOutcome(). runProcess() returns only when the
 * tool is gone but keeps handling events meanwhile, so m_running blocks closing and setRunning()
 * locks the controls. m_process and m_progress are set only during a run, and the slots that use
 * them test for null.
 */
#include "bootloader.h"

#include "clock.h"
#include "serviceresources.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int StartWaitMs = 2000;
constexpr int EndWaitMs = 100;
constexpr int ProgressTickMs = 1000;
// Used as plain milliseconds, whereas the three waits above pass through VyrClock::delay().
constexpr int KillWaitMs = 30000;
// Bar steps for a backup, one for each progress tick; a backup has no input file whose size could
// give an estimate.
constexpr int BackupProgressMaximum = 60;
constexpr qint64 AvrdudeBytesPerSecond = 6400;
constexpr qint64 BullycppBytesPerSecond = 25600;
const char AvrdudeName[] = "avrdude";
const char BullycppName[] = "bullycpp";

// The static is shared by all dialogs and created on first use; the reference lets setToolRoot()
// write to it.
QString &toolRootSetting()
{
    static QString root;
    return root;
}

// The arguments every avrdude run starts with.
QStringList avrdudeArguments(const QString &port)
{
    return {QStringLiteral("-v"), QStringLiteral("-p"), QStringLiteral("x128A1"), QStringLiteral("-c"),
            QStringLiteral("avr109"), QStringLiteral("-P"), port, QStringLiteral("-b"), QStringLiteral("57600")};
}

// The command as a user would read it; the tool receives the list itself.
QString displayed(const QString &program, const QStringList &arguments)
{
    QStringList parts{program};
    // Quotes keep an argument with a space in one piece for the reader and make an empty one
    // visible in the log.
    for (const QString &argument : arguments)
        parts << (argument.contains(QLatin1Char(' ')) || argument.isEmpty() ? QLatin1Char('"') + argument + QLatin1Char('"')
                                                                           : argument);
    return parts.join(QLatin1Char(' '));
}

void logExpectedDuration(qint64 seconds)
{
    qDebug().noquote() << QStringLiteral("%1 seconds expected. So we can expect %2 to include verifications")
                              .arg(seconds)
                              .arg(seconds * 2);
}

} // namespace

BootLoader::BootLoader(QWidget *parent, QString port)
    : QDialog(parent)
{
    ensureServiceResources();
    setupUi(this);
    label_1->setPixmap(QPixmap(QStringLiteral(":/images/cpu-2.png")));

    qDebug() << "Bootloader initialization";
    m_port = port;
    qDebug().noquote() << "Preparing bootloader on " + m_port;

    connect(gb1_tb_browse, SIGNAL(clicked(bool)), this, SLOT(openFlashFile()));
    connect(gb2_tb_browse, SIGNAL(clicked(bool)), this, SLOT(openEepFile()));
    connect(pb_1_send, SIGNAL(clicked(bool)), this, SLOT(vUpdate()));
    connect(pb_4_save, SIGNAL(clicked()), this, SLOT(vSave()));
    // Nothing can be sent until fCheckPort() has found an existing file.
    pb_1_send->setEnabled(false);

    m_progressTimer = new QTimer(this);
    connect(m_progressTimer, SIGNAL(timeout()), this, SLOT(updateProgressBar()));
    qDebug() << "Bootloader process initialized";
}

BootLoader::~BootLoader()
{
    m_progressTimer->stop();
    // Deleting a child removes it from its parent, so the dialog does not delete the timer a
    // second time.
    delete m_progressTimer;
}

void BootLoader::setToolRoot(const QString &root)
{
    toolRootSetting() = root;
}

QString BootLoader::toolRoot()
{
    // Looked up at each call, so a root set later also applies to dialogs that already exist;
    // setting an empty one brings back the application's directory.
    return toolRootSetting().isEmpty() ? QCoreApplication::applicationDirPath() : toolRootSetting();
}

void BootLoader::setToolV4(bool toolV4)
{
    m_toolV4 = toolV4;
    for (QWidget *information : {static_cast<QWidget *>(gb29_label_10), static_cast<QWidget *>(gb29_label_11),
                                 static_cast<QWidget *>(gb29_label_12), static_cast<QWidget *>(gb29_label_13),
                                 static_cast<QWidget *>(gb29_line_1), static_cast<QWidget *>(gb29_line_2)})
        information->setVisible(toolV4);
    // These controls serve the EEPROM file, the backup and the erase option, none of which
    // vUpdateV4() passes on.
    for (QWidget *avrdudeOnly : {static_cast<QWidget *>(gb2_lb1), static_cast<QWidget *>(gb2_le_eep),
                                 static_cast<QWidget *>(gb2_tb_browse), static_cast<QWidget *>(pb_4_save),
                                 static_cast<QWidget *>(gb33_checkBox_1)})
        avrdudeOnly->setEnabled(!toolV4);
}

void BootLoader::setHardwareV5(bool v5)
{
    // Selects only the instructions given by procedureText(); the tool depends on m_toolV4.
    m_hardwareV5 = v5;
}

void BootLoader::setHardware(QString hardware)
{
    m_hardware = hardware;
    gb29_label_11->setText(m_hardware);
}

void BootLoader::setRevision(QString revision)
{
    m_revision = revision;
    gb29_label_13->setText(m_revision);
}

void BootLoader::setFirmwarePath(QString path)
{
    m_firmwarePath = path;
}

QString BootLoader::firmwarePath() const
{
    return m_firmwarePath;
}

// Forgets what is known of the device and the last result. The port, the chosen files and the
// firmware folder stay for the next device.
void BootLoader::reset()
{
    m_hardwareV5 = false;
    setToolV4(false);
    setHardware(QString());
    setRevision(QString());
    m_programmed = false;
}

void BootLoader::reject()
{
    // Events are handled during a run, so Escape can arrive while runProcess() is still on the
    // stack; the dialog has to outlive that call.
    if (m_running)
        return;
    QDialog::reject();
}

void BootLoader::closeEvent(QCloseEvent *event)
{
    // The window's close button comes in as an event and is refused for the same reason; a run is
    // stopped from the progress dialog.
    if (m_running) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void BootLoader::openFlashFile()
{
    // A cancelled choice keeps the chosen file and its path shown: the field shows what runs.
    const QString path = QFileDialog::getOpenFileName(this, tr("Fichier programme Flash"), m_firmwarePath,
                                                      QStringLiteral("*.hex"));
    if (path.isEmpty())
        return;
    m_flashFile.setFileName(path);
    gb1_le_hex->setText(path);
    // The folder becomes the starting point of the next flash, EEPROM or backup choice.
    m_firmwarePath = QFileInfo(path).absolutePath();
    qDebug().noquote() << "Flash File : checking " + path;
    if (m_flashFile.exists()) {
        qDebug().noquote() << "Using HEX File '" + path + "' ... ";
        pb_1_send->setEnabled(true);
    } else {
        qDebug().noquote() << "Flash File : File " + path + " missing";
    }
    // This has the last word on the send button, as it considers both files: a missing flash file
    // still leaves it enabled when the EEPROM file exists.
    fCheckPort();
}

void BootLoader::openEepFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Fichier programme EEprom"), m_firmwarePath,
                                                      QStringLiteral("*.eep"));
    if (path.isEmpty())
        return;
    m_eepFile.setFileName(path);
    m_firmwarePath = QFileInfo(path).absolutePath();
    qDebug().noquote() << "EEPROM File : Opening " + path;
    if (m_eepFile.exists()) {
        gb2_le_eep->setText(path);
        qDebug().noquote() << "Using EEP File '" + path + "' ... ";
        pb_1_send->setEnabled(true);
    } else {
        qDebug().noquote() << "EEPROM File : File " + path + " missing";
    }
    fCheckPort();
}

void BootLoader::processOuput()
{
    if (m_process)
        addTerminalText(QString::fromUtf8(m_process->readAllStandardOutput().constData()));
}

void BootLoader::processOuputErr()
{
    if (m_process)
        addTerminalText(QString::fromUtf8(m_process->readAllStandardError().constData()));
}

void BootLoader::addTerminalText(QString text)
{
    // A piece without a line break continues the last row: "##" after "Writing |" shows "Writing
    // |##". A piece with a break starts a new row and stays one item, so "a\r\nb" becomes "a\nb"
    // in a single entry.
    const bool continuesLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (continuesLine && gb29_listWidget->count() > 0) {
        QListWidgetItem *last = gb29_listWidget->takeItem(gb29_listWidget->count() - 1);
        text = last->text() + text;
        // takeItem() hands the item over to the caller, who must delete it.
        delete last;
    } else {
        text.remove(QLatin1Char('\r'));
    }
    auto *item = new QListWidgetItem(text);
    item->setForeground(QColor(Qt::darkBlue));
    QFont font(QStringLiteral("Courrier new"), 8, 25, false);
    item->setFont(font);
    gb29_listWidget->addItem(item);
    gb29_listWidget->scrollToItem(item);
}

void BootLoader::updateProgressBar()
{
    // The bar follows elapsed time only; the tool's output is not read for progress.
    if (m_progress)
        m_progress->setValue(m_progress->value() + 1);
}

void BootLoader::vUpdate()
{
    // Cleared before anything can fail, so a cancelled or failed attempt does not keep an earlier
    // success; only showOutcome() sets it again.
    m_programmed = false;
    if (m_toolV4)
        vUpdateV4();
    else
        vUpdateV3();
}

qint64 BootLoader::existingSize(const QFile &file)
{
    const QFileInfo info(file.fileName());
    // An unset or missing file counts as 0, so the callers can add or divide sizes without testing
    // first.
    return !file.fileName().isEmpty() && info.exists() ? info.size() : 0;
}

void BootLoader::vUpdateV3()
{
    // The tool is looked for first, so the user is not asked to prepare the device when nothing
    // can be run. findTool() has already shown the reason when it returns an empty path.
    const QString program = findTool(QLatin1String(AvrdudeName), Programming);
    if (program.isEmpty() || !confirmProgramming())
        return;

    QStringList arguments = avrdudeArguments(m_port);
    // avrdude's -e erases the whole chip before the writes that follow.
    if (gb33_checkBox_1->isChecked())
        arguments << QStringLiteral("-e");
    // A file "/fw/a.hex" gives "flash:w:/fw/a.hex:a": memory, write, file, and a format that
    // avrdude detects itself. The file is tested again here because it may have gone since it was
    // chosen.
    if (!m_flashFile.fileName().isEmpty() && m_flashFile.exists())
        arguments << QStringLiteral("-U") << QStringLiteral("flash:w:") + m_flashFile.fileName() + QStringLiteral(":a");
    if (!m_eepFile.fileName().isEmpty() && m_eepFile.exists())
        arguments << QStringLiteral("-U") << QStringLiteral("eeprom:w:") + m_eepFile.fileName() + QStringLiteral(":a");

    // Whole seconds, rounded down: 70000 bytes at 6400 per second give 10, and the bar gets 20
    // steps to cover the verification.
    const qint64 seconds = (existingSize(m_flashFile) + existingSize(m_eepFile)) / AvrdudeBytesPerSecond;
    logExpectedDuration(seconds);
    const bool success = runProcess(program, arguments, int(seconds * 2), tr("Programmation du matériel"));
    showOutcome(success, Programming);
}

void BootLoader::vUpdateV4()
{
    const QString program = findTool(QLatin1String(BullycppName), Programming);
    if (program.isEmpty() || !confirmProgramming())
        return;

    // bullycpp takes the flash file as a bare argument at the end.
    QStringList arguments{QStringLiteral("--no-gui"), QStringLiteral("--device"), m_port};
    if (!m_flashFile.fileName().isEmpty() && m_flashFile.exists())
        arguments << m_flashFile.fileName();
    qDebug().noquote() << "Final command line=" + displayed(program, arguments);

    const qint64 seconds = existingSize(m_flashFile) / BullycppBytesPerSecond;
    logExpectedDuration(seconds);
    const bool success = runProcess(program, arguments, int(seconds * 2), tr("Programmation du matériel"));
    showOutcome(success, Programming);
}

void BootLoader::updateFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qDebug() << "Process finished iStatus= " << exitCode << " / ExitStatus= " << exitStatus;
    // Only the timer is stopped here; runProcess() judges the result from the process itself.
    m_progressTimer->stop();
}

void BootLoader::updateStarted()
{
    qDebug() << "Process started";
}

void BootLoader::updateError(QProcess::ProcessError error)
{
    qDebug() << "Process ERROR " << error;
    m_progressTimer->stop();
}

bool BootLoader::fCheckPort()
{
    qDebug() << "CheckPort()";
    // Despite the name and the log text, only the files are checked, as they are on disk now; one
    // of the two is enough.
    const bool chosen = (!m_flashFile.fileName().isEmpty() && m_flashFile.exists())
                        || (!m_eepFile.fileName().isEmpty() && m_eepFile.exists());
    pb_1_send->setEnabled(chosen);
    return chosen;
}

void BootLoader::vErase()
{
    // Clears the output list on screen; the device is not touched.
    gb29_listWidget->clear();
    fCheckPort();
}

void BootLoader::vSave()
{
    qDebug() << "Bootloader backup process started";
    const QString directory = QFileDialog::getExistingDirectory(
        this, tr("Open Directory"), m_firmwarePath, QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!directory.isEmpty()) {
        qDebug().noquote() << "Backup directory : " + directory;
        if (!confirmBackup()) {
            qDebug() << "Process cancelled by user";
        } else {
            const QString program = findTool(QLatin1String(AvrdudeName), Backup);
            if (!program.isEmpty()) {
                // One time stamp names both images.
                const QString stamp = VyrClock::now().toString(QStringLiteral("yyyyMMdd-hhmmss"));
                QStringList arguments = avrdudeArguments(m_port);
                // Folder and stamp go into one arg() call, so a "%2" in the folder's name is left
                // alone.
                arguments << QStringLiteral("-U")
                          << QStringLiteral("flash:r:%1/flash-%2.hex:r").arg(directory, stamp)
                          << QStringLiteral("-U")
                          << QStringLiteral("eeprom:r:%1/eeprom-%2.eep:r").arg(directory, stamp);
                const bool success = runProcess(program, arguments, BackupProgressMaximum,
                                                tr("Sauvegarde du logiciel"));
                showOutcome(success, Backup);
            }
        }
    }
    qDebug() << "Bootloader backup process finished";
}

QString BootLoader::findTool(const QString &name, ProcedureKind kind)
{
    qDebug().noquote() << "Software updater : Current dir : " + QDir::currentPath();
    // With the root "/opt/app" and the name "avrdude" the program is
    // "/opt/app/bin/avrdude/avrdude": each tool has a folder of its own name.
    const QString directory = QStringLiteral("%1/%2").arg(toolRoot(), QStringLiteral("bin/%1/").arg(name));
    qDebug().noquote() << "Software updater : Working dir : " + directory;
    const QString program = directory + name;
    if (QFileInfo(program).isFile())
        return program;
    const QString text = tr("Opération impossible, utilitaire de programmation introuvable");
    // The kind changes only how severe the message looks; the result is an empty path either way.
    if (kind == Backup)
        QMessageBox::critical(this, tr("Vyrcom"), text, QMessageBox::Ok);
    else
        QMessageBox::warning(this, tr("Vyrcom"), text, QMessageBox::Ok);
    qCritical().noquote() << name + " does not exist!";
    return QString();
}

QString BootLoader::procedureText() const
{
    QString text = tr("Détail de la procédure:\n\n");
    if (m_hardwareV5) {
        text += tr("1. Appuyer simultanément sur le bouton ON/OFF et MODE.\n");
        text += tr("2. Attendre que la led verte clignote.\n");
        text += tr("3. Relâcher l’appui sur les boutons ON/OFF et MODE....\n");
    } else {
        text += tr("1- Positionnez le sélecteur sur 'OFF' puis attendez dix secondes.\n\n");
        text += tr("2- Sélectionnez une autre position puis retournez sur la position 'OFF'\n\n");
        text += tr("3- Lancer la procédure dans les vingt secondes suivantes...\n\n");
    }
    return text + tr("\nSouhaitez-vous poursuivre ?");
}

bool BootLoader::confirmProgramming()
{
    QMessageBox box(this);
    box.setIcon(QMessageBox::Question);
    box.setWindowTitle(tr("Vyrcom"));
    box.setInformativeText(procedureText());
    box.setWindowModality(Qt::WindowModal);
    box.setTextFormat(Qt::MarkdownText);
    QPushButton *yes = box.addButton(tr("Oui"), QMessageBox::AcceptRole);
    box.addButton(tr("Non"), QMessageBox::RejectRole);
    box.exec();
    // The clicked button is compared by pointer, so Escape or closing the box counts as a refusal.
    return box.clickedButton() == yes;
}

bool BootLoader::confirmBackup()
{
    QMessageBox box(QMessageBox::Question, tr("Vyrcom"), procedureText(), QMessageBox::NoButton, this);
    QPushButton *yes = box.addButton(tr("Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("Non"), QMessageBox::NoRole);
    // Enter accepts and Escape declines.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void BootLoader::showOutcome(bool success, ProcedureKind kind)
{
    if (kind == Programming) {
        if (success) {
            QMessageBox::information(this, tr("Vyrcom"), tr("Programmation effectuée"), QMessageBox::Ok);
            // Set only for a successful programming, once the message is closed; a backup leaves
            // the flag as it was.
            m_programmed = true;
        } else {
            QMessageBox::warning(this, tr("Vyrcom"), tr("La programmation a échoué"), QMessageBox::Ok);
        }
    } else if (success) {
        QMessageBox::information(this, tr("Vyrcom"), tr("Sauvegarde effectuée"), QMessageBox::Ok);
    } else {
        QMessageBox::warning(this, tr("Vyrcom"), tr("La sauvegarde a échoué"), QMessageBox::Ok);
    }
}

void BootLoader::setRunning(bool running)
{
    m_running = running;
    if (running) {
        m_disabledForRun.clear();
        for (QWidget *control : {static_cast<QWidget *>(gb1_flash), static_cast<QWidget *>(pb_4_save),
                                 static_cast<QWidget *>(pb_1_send), static_cast<QWidget *>(gb33_checkBox_1),
                                 static_cast<QWidget *>(pb_2_cancel)}) {
            // Only controls that were enabled are noted, so that the end of the run does not
            // enable one that was off before, such as the save button after setToolV4(true).
            if (control->isEnabled()) {
                m_disabledForRun << control;
                control->setEnabled(false);
            }
        }
    } else {
        for (QWidget *control : qAsConst(m_disabledForRun))
            control->setEnabled(true);
        m_disabledForRun.clear();
    }
}

bool BootLoader::runProcess(const QString &program, const QStringList &arguments, int maximum, const QString &label)
{
    qDebug().noquote() << "Executing [" + displayed(program, arguments) + "]";
    gb29_listWidget->clear();
    // Must precede setRunning(), which notes whether the send button is enabled: with no file left
    // on disk it is off and stays off after the run.
    fCheckPort();
    setRunning(true);

    // Started by its path with its own argument list, in its directory; the program's own
    // current directory never changes.
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setWorkingDirectory(QFileInfo(program).absolutePath());
    // The slots are connected before start(), so neither the start nor early output is missed.
    connect(m_process, SIGNAL(readyReadStandardOutput()), this, SLOT(processOuput()));
    connect(m_process, SIGNAL(readyReadStandardError()), this, SLOT(processOuputErr()));
    connect(m_process, SIGNAL(finished(int,QProcess::ExitStatus)), this, SLOT(updateFinished(int,QProcess::ExitStatus)));
    connect(m_process, SIGNAL(started()), this, SLOT(updateStarted()));
    connect(m_process, SIGNAL(errorOccurred(QProcess::ProcessError)), this, SLOT(updateError(QProcess::ProcessError)));
    m_process->start(program, arguments, QIODevice::ReadWrite);

    const bool started = m_process->waitForStarted(VyrClock::delay(StartWaitMs));
    bool cancelled = false;
    if (started) {
        m_progressTimer->start(VyrClock::delay(ProgressTickMs));
        pb_1_send->setEnabled(false);
        // Once the tool has started, the send button is taken off the list of controls to restore
        // and stays disabled after the run until fCheckPort() is called again, for example by
        // choosing a file. After a failed start it is still on the list and comes back.
        m_disabledForRun.removeAll(pb_1_send);
        m_progress = new QProgressDialog(label, tr("Interrompre"), 0, maximum, this);
        m_progress->setWindowTitle(QStringLiteral("Configurateur VYRCOM"));
        while (m_process->state() != QProcess::NotRunning && !m_progress->wasCanceled()) {
            // The short wait serves the process, and handling events between two waits lets the
            // timer tick, the output appear and the cancel button respond.
            if (!m_process->waitForFinished(VyrClock::delay(EndWaitMs)))
                QCoreApplication::processEvents();
        }
        m_progressTimer->stop();
        // Must be read before close(), because closing a QProgressDialog counts as cancelling it
        // and would turn each success into a failure.
        cancelled = m_progress->wasCanceled();
        if (cancelled) {
            qDebug() << "Process canceled by user";
            // The tool may have ended by itself in the meantime. After kill() the wait lets it
            // really end before the object is deleted below.
            if (m_process->state() != QProcess::NotRunning) {
                m_process->kill();
                m_process->waitForFinished(KillWaitMs);
            }
        }
        m_progress->close();
        delete m_progress;
        m_progress = nullptr;
    } else {
        QMessageBox::critical(this, tr("Vyrcom"), tr("Erreur à l'exécution"), QMessageBox::Ok);
        qCritical() << "Process prematurely exit " << m_process->exitStatus() << m_process->errorString();
        // A start slower than the wait above may still have succeeded while the message was open,
        // so the tool is stopped here and not left running.
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(KillWaitMs);
        }
    }
    qDebug() << "Process exit" << m_process->exitStatus();

    // Only a normal end with exit code 0 is a success: a failed write or verify ends with
    // another code.
    const bool success = started && !cancelled && m_process->exitStatus() == QProcess::NormalExit
                         && m_process->exitCode() == 0;
    delete m_process;
    m_process = nullptr;
    // Comes last, so the dialog cannot be closed before the process object is gone and its pointer
    // cleared.
    setRunning(false);
    return success;
}
