#pragma once

#include "ui_BootLoader.h"

#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QStringList>

class QProgressDialog;
class QTimer;

// The firmware programming dialog: runs an outside programmer tool on the sign's serial
// port (avrdude for V3 hardware, bullycpp for V4 and V5) and shows what the tool prints.
// It never speaks the sign's protocol; the caller closes the sign's port before exec().
// While a tool runs, every control is disabled and the dialog refuses to close, so no
// second tool starts on the port and no programming is cut by a close.
class BootLoader : public QDialog, public Ui::BootLoader
{
    Q_OBJECT

public:
    BootLoader(QWidget *parent, QString port);
    ~BootLoader() override;

    // Where the tools are looked for: <root>/bin/avrdude/avrdude and
    // <root>/bin/bullycpp/bullycpp. Empty (the default) means the program's own directory.
    static void setToolRoot(const QString &root);
    static QString toolRoot();

    void setToolV4(bool toolV4);
    void setHardwareV5(bool v5);
    void setHardware(QString hardware);
    void setRevision(QString revision);
    void setFirmwarePath(QString path);
    QString firmwarePath() const;

    bool isHardwareV5() const { return m_hardwareV5; }
    bool isToolV4() const { return m_toolV4; }
    bool isProgrammed() const { return m_programmed; }
    void reset();

    // Appends tool output to the terminal: a text without line end continues the last line.
    void addTerminalText(QString text);

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void openFlashFile();
    void openEepFile();
    void processOuput();
    void processOuputErr();
    void updateProgressBar();
    void vUpdate();
    void vUpdateV3();
    void vUpdateV4();
    void updateFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void updateStarted();
    void updateError(QProcess::ProcessError error);
    bool fCheckPort();
    void vErase();
    void vSave();

private:
    enum ProcedureKind { Programming, Backup };

    // The tool's path when it exists in its directory; otherwise the box, the log line and
    // an empty text.
    QString findTool(const QString &name, ProcedureKind kind);
    bool confirmProgramming();
    bool confirmBackup();
    QString procedureText() const;
    bool runProcess(const QString &program, const QStringList &arguments, int maximum, const QString &label);
    void showOutcome(bool success, ProcedureKind kind);
    void setRunning(bool running);
    static qint64 existingSize(const QFile &file);

    QString m_port;
    QProcess *m_process = nullptr;
    QFile m_flashFile;
    QFile m_eepFile;
    QString m_firmwarePath;
    QTimer *m_progressTimer = nullptr;
    QProgressDialog *m_progress = nullptr;
    bool m_toolV4 = false;
    QString m_hardware;
    QString m_revision;
    bool m_programmed = false;
    bool m_hardwareV5 = false;
    bool m_running = false;
    QList<QWidget *> m_disabledForRun;
};
