// vyrcom's own update at start-up: the platform's newest revision, the user's consent, the
// installer downloaded into the log folder and checked against the SHA-1 of the revision
// reply, then started detached so that it can replace the program once vyrcom has ended.
#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/shell/progresstasks.h"
#include "app/shell/startup.h"
#include "vyrwebservices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

namespace {

// Processes events until the check's current step is done. Every step ends: its
// downloader gives up after its inactivity limit.
void waitForStep(const VyrWebServices &service)
{
    while (!service.done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

void MainWindow::showChangelog(QString homepage)
{
    Q_UNUSED(homepage)
    qDebug() << "Changelog Feature [Disabled]";
}

bool MainWindow::startInstaller(const QString &file)
{
    qDebug() << "Ready to install new revision..." << file;
    // The download comes without the execution right a package has on the platform's own system.
    if (!QFile::setPermissions(file, QFile::permissions(file) | QFileDevice::ExeOwner))
        qWarning() << "Cannot make" << file << "executable";
    QProcess installer;
    installer.setProgram(file);
    installer.setArguments({});
    // Appended: the log of the session that runs the update stays.
    installer.setStandardOutputFile(QORV_LOGFILE(), QIODevice::Append);
    installer.setStandardErrorFile(QORV_LOGFILE(), QIODevice::Append);
    installer.setWorkingDirectory(QORV_LOGDIR());
    if (!installer.startDetached()) {
        qWarning() << "Error while launching" << file;
        return false;
    }
    qDebug() << "Updating process started succesffuly. Exit";
    return true;
}

bool MainWindow::softwareUpdate()
{
    qDebug() << "Check for software last revision ( current=" << VYRCOM_REVISION << ")";
    const QString installerFile = QORV_INSTALLERFILE();
    if (QFile::exists(installerFile)) {
        qDebug() << "Removing existing temporary installation file" << installerFile;
        if (!QFile::remove(installerFile))
            qWarning() << "Cannot remove" << installerFile;
    }

    VyrWebServices service;
    qDebug() << "Checking last VyrCom revision available on server ...";
    service.requestRevision(QLatin1String(VYRCOM_REVISION));
    waitForStep(service);

    bool result = false;
    if (!service.revisionFailure.isEmpty()) {
        // Without a word the user would take the missing offer for an up-to-date program.
        QMessageBox::warning(this, tr("Vyrcom", "mainwindow"),
                             tr("La recherche des mises à jour n'a pas abouti : %1", "mainwindow")
                                 .arg(service.revisionFailure),
                             QMessageBox::Ok);
    } else if (service.upToDate) {
        showChangelog(service.homepage);
    } else {
        QMessageBox question(QMessageBox::Question, tr("Vyrcom", "mainwindow"),
                             tr("Une nouvelle version de l'application est disponible : %1\n"
                                "Souhaitez-vous mettre à jour votre logiciel ?\n\n",
                                "mainwindow")
                                 .arg(service.revision),
                             QMessageBox::NoButton, this);
        QPushButton *yes = question.addButton(tr("Oui", "mainwindow"), QMessageBox::YesRole);
        question.addButton(tr("Non", "mainwindow"), QMessageBox::NoRole);
        question.setDefaultButton(yes);
        question.exec();
        if (question.clickedButton() == yes) {
            qDebug() << "Start downloading file ...";
            closeBusyWindow();
            replaceBusyWindow(nullptr, tr("Téléchargement en cours : ...", "mainwindow"));
            service.download(service.repositoryUrl, service.signature);
            QTimer progress;
            connect(&progress, &QTimer::timeout, this, [this, &service] {
                if (pBusyWindow)
                    pBusyWindow->setText(tr("Téléchargement en cours : %1%", "mainwindow")
                                             .arg(QString::number(double(service.progress()), 'f', 2)));
            });
            progress.start(VyrClock::delay(200));
            waitForStep(service);
            progress.stop();
            closeBusyWindow();

            if (!service.verified) {
                QMessageBox::warning(this, tr("Vyrcom", "mainwindow"),
                                     tr("Une erreur est survenue pendant le téléchargement, veuillez réessayer "
                                        "ultérieurement ou contacter votre support technique.",
                                        "mainwindow"),
                                     QMessageBox::Ok);
            } else {
                result = startInstaller(service.localFile);
            }
        }
    }
    qDebug() << "End of software update process" << result;
    return result;
}
