// The main window's own platform requests: the internet check (ping), the audit report
// upload, and the platform site in the browser. Each request waits for its own worker in
// a local event loop, so a second request started meanwhile (a ping during an upload)
// neither ends that wait nor takes its outcome; the shared flags are still kept.
#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/shell/progresstasks.h"
#include "app/shell/startup.h"
#include "audit.h"
#include "diagnostic.h"
#include "httprequestworker.h"
#include "platformaddress.h"
#include "platformfailure.h"
#include "signfilepath.h"

#include <QDebug>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMetaEnum>
#include <QTimer>
#include <QUrl>

namespace {

// The platform must answer the ping within this time (production milliseconds).
const int kPingLimitMs = 5000;

// A reply's body as text, up to its first NUL byte.
QString replyText(const HttpRequestWorker *worker)
{
    const QByteArray &body = worker->response;
    // The length is searched within body.size(), so a body without a NUL byte is never read past
    // its end. A six-byte body holding OK, a NUL and three more bytes gives length 2 and the text
    // "OK"; an empty body gives an empty text.
    return QString::fromUtf8(body.constData(), int(qstrnlen(body.constData(), uint(body.size()))));
}

} // namespace

// The flag and the label change together here. pingServer returns fInternet, so what it last
// passed in decides its result.
void MainWindow::setInternet(bool on)
{
    fInternet = on;
    lblInternet->setVisible(on);
}

// Deleting the former window first keeps a single busy window at a time. Whoever opens one has to
// end it with closeBusyWindow on each way out, early returns included.
void MainWindow::replaceBusyWindow(QWidget *parent, const QString &text)
{
    if (pBusyWindow) {
        qDebug() << "Obsolete window removal";
        delete pBusyWindow;
    }
    pBusyWindow = new ProgressTasks(parent, text, 0);
    pBusyWindow->show();
}

// May be called with no window open, since deleting a null pointer does nothing. The reset to null
// matters: other methods test pBusyWindow before they set its text.
void MainWindow::closeBusyWindow()
{
    delete pBusyWindow;
    pBusyWindow = nullptr;
}

// Blocks its caller in a local event loop, while the window goes on handling events, until the
// worker finishes or limitMs has passed; 0 sets no limit. The outcome has three forms: not
// answered when the wait ended without a completion, answered but not succeeded on a network
// error, and both true on success.
MainWindow::OwnRequestOutcome MainWindow::runOwnRequest(HttpRequestParams &params, int limitMs,
                                                        const QString &busyText)
{
    auto *worker = new HttpRequestWorker(this, QString());
    // The ping and the report answer in a few lines.
    worker->setMaximumReplyBytes(HttpRequestWorker::kMaxShortReplyBytes);
    // Connected before the lambda that ends the wait. Slots run in the order of their connection,
    // so the shared flags and the frame's answer text are already up to date when the caller
    // continues.
    connect(worker, &HttpRequestWorker::on_execution_finished, this, &MainWindow::handle_result);
    QEventLoop wait;
    bool completed = false;
    // Both this lambda and the limit timer quit the loop; only this one sets completed, which is
    // how the two endings are told apart afterwards.
    connect(worker, &HttpRequestWorker::on_execution_finished, &wait, [&completed, &wait] {
        completed = true;
        wait.quit();
    });
    QTimer limit;
    connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);

    fRequestPending = true;
    worker->execute(&params);
    // An empty busyText keeps whatever the busy window already shows.
    if (pBusyWindow && !busyText.isEmpty())
        pBusyWindow->setText(busyText);
    if (limitMs > 0)
        VyrClock::startLimit(limit, limitMs);
    // Without a limit the worker's own inactivity time-out ends a silent exchange.
    wait.exec();

    OwnRequestOutcome outcome;
    outcome.answered = completed;
    outcome.succeeded = completed && worker->errorType == QNetworkReply::NoError;
    // Copied while the worker still exists, as it is deleted below. Without a completion these
    // fields keep their initial values, and the caller has to supply its own reason, as pingServer
    // does.
    if (completed) {
        outcome.failure = PlatformFailure::of(worker);
        outcome.why = PlatformFailure::why(worker);
        outcome.reply = replyText(worker);
    }
    // A transfer still running is abandoned; its late completion never reaches handle_result.
    disconnect(worker, nullptr, this, nullptr);
    // The lambda holds references to completed and wait, both locals of this call, so it must be
    // gone before they are.
    disconnect(worker, nullptr, &wait, nullptr);
    // Deleted at once rather than later: exec() has returned, so the signal that ended the wait is
    // no longer being delivered.
    delete worker;
    return outcome;
}

// Keeps the shared picture of the latest finished request: currentFrame's answer text becomes the
// reply on success and the error text on failure, so a reader must look at fRequestSucceeded to
// know which one it holds.
void MainWindow::handle_result(HttpRequestWorker *worker)
{
    if (worker->errorType == QNetworkReply::NoError) {
        currentFrame.setAnswerText(replyText(worker));
        fRequestSucceeded = true;
        qDebug() << "http request completed successfully :" << currentFrame.answerText();
    } else {
        currentFrame.setAnswerText(worker->errorText);
        fRequestSucceeded = false;
        qCritical() << "http request error occurred:"
                    << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(worker->errorType);
        qCritical() << "http request failed:" << worker->errorText;
    }
    fRequestPending = false;
}

// Starts from "no internet" and sets it back only after a successful reply, so each failure
// returns false and the label stays hidden while the ping runs. A manual ping opens and closes its
// own busy window; an automatic one only changes the text of a window that is already open and
// leaves it there.
bool MainWindow::pingServer(bool fManual)
{
    setInternet(false);
    if (fManual)
        replaceBusyWindow(this, tr("Connexion sur le serveur", "mainwindow"));
    if (pBusyWindow)
        pBusyWindow->setText(tr("Contrôle connexion serveur Vasktel", "mainwindow"));

    // The identification comes from the sign: encoded, it can only be a query value.
    const QString url = PlatformAddress::requestUrl(QStringLiteral("ping")) + QStringLiteral("&prod_identification=")
                        + QString::fromLatin1(QUrl::toPercentEncoding(currentFrame.getUnid()));
    qDebug() << "Sending ping on" << url;
    fRequestSucceeded = false;
    HttpRequestParams params(url, QStringLiteral("GET"));
    const OwnRequestOutcome ping = runOwnRequest(params, kPingLimitMs);

    if (fManual && pBusyWindow)
        closeBusyWindow();

    // Success clears the reason left by an earlier ping. A limit that passed gets the fixed
    // no-answer reason, because the outcome carries none then; a network error brings its own.
    if (ping.succeeded)
        szPingFailure.clear();
    else if (!ping.answered)
        szPingFailure = PlatformFailure::why(PlatformFailure::Kind::NoAnswerInTime);
    else
        szPingFailure = ping.why;
    if (ping.succeeded) {
        qDebug() << "Server ping answer : " << ping.reply << "[Ok]";
        const QDateTime platform = QDateTime::fromString(ping.reply.trimmed(), Qt::ISODate);
        const QDateTime now = VyrClock::now().toUTC();
        // Only logged, with no effect on the result. Times of day are compared in UTC: a local
        // 10:00:05 against a platform 10:00:02 gives -3000, so a negative value means the local
        // clock is ahead. A reply that is not an ISO date logs 0 and the ping still counts as
        // successful.
        const qint64 accuracy = platform.isValid() ? now.time().msecsTo(platform.toUTC().time()) : 0;
        qDebug() << "Clock synchronization accuracy (ms)" << accuracy;
        setInternet(true);
    } else {
        qWarning() << "Server ping [Failed]";
    }
    return fInternet;
}

void MainWindow::pushReport()
{
    Diagnostic diagnostic(&currentFrame);
    const QStringList history = pAudit ? pAudit->historyLines() : QStringList();
    replaceBusyWindow(this, tr("Préparation du rapport d'audit", "mainwindow"));

    const QString url = PlatformAddress::requestUrl(QStringLiteral("report")) + QStringLiteral("&prod_identification=");
    qDebug() << "Pushing report on " << url;
    HttpRequestParams params(url, QStringLiteral("POST"));

    const QString id = currentFrame.getUnid();
    // The time comes first, so names sort by creation within the log folder: a report made at
    // 14:07:09 carries the date, then 140709, then the identification.
    const QString reportName = VyrClock::now().toString(QStringLiteral("yyMMdd-hhmmss")) + QLatin1Char('-') + id
                               + QStringLiteral(".log");
    // An identification that would lead out of the log folder writes no report.
    const bool written = SignFilePath::isIdentifierSafe(id)
                         && diagnostic.writeAuditReport(QORV_LOGDIR() + reportName, history,
                                                        QLatin1String(VYRCOM_NAME), QLatin1String(VYRCOM_REVISION),
                                                        QLatin1String(VYRCOM_REVISION_DATE));
    // If the report could not be written, the running log takes its place and is uploaded under
    // the name log.txt.
    const QString sent = written ? QORV_LOGDIR() + reportName : QORV_LOGFILE();
    if (!written)
        qWarning() << "Audit report" << reportName << "not written - sending" << sent << "instead";
    if (!QFileInfo(sent).isReadable()) {
        // Without a file the platform would receive an empty report, told as sent.
        qCritical() << "Nothing to send:" << sent << "cannot be read";
        closeBusyWindow();
        QMessageBox::critical(this, tr("Vyrcom", "mainwindow"),
                              tr("Le rapport d'audit n'a pas pu être préparé dans %1 ; rien n'a été envoyé.\n",
                                 "mainwindow")
                                  .arg(QDir::toNativeSeparators(QORV_LOGDIR())),
                              QMessageBox::Ok);
        return;
    }
    params.addFile(QStringLiteral("uploaded"), sent, written ? reportName : QStringLiteral("log.txt"),
                   QStringLiteral("text/plain"));
    params.addVariable(QStringLiteral("prod_identification"), id);

    fRequestSucceeded = false;
    // With no overall limit, a large report on a slow link can take as long as data keeps flowing.
    const OwnRequestOutcome upload =
        runOwnRequest(params, 0, tr("Téléchargement du rapport %1 sur le serveur ...", "mainwindow").arg(reportName));
    closeBusyWindow();

    if (!upload.succeeded) {
        // Only a platform out of reach points at the user's connection.
        const bool unreached = upload.failure == PlatformFailure::Kind::Unreached || upload.why.isEmpty();
        // The .arg() belongs to the second text only; the first has no placeholder. An empty
        // reason also selects the first text, as the second would otherwise break off after its
        // colon.
        QMessageBox::critical(this, tr("Vyrcom", "mainwindow"),
                              unreached ? tr("Erreur lors de l'envoi du rapport\n"
                                             "Veuillez vérifier votre connexion Internet puis refaire une tentative\n\n"
                                             "Si le problème persiste vous pouvez contacter le S.A.V. Vasktel\n",
                                             "mainwindow")
                                        : tr("Erreur lors de l'envoi du rapport : %1.\n\n"
                                             "Si le problème persiste vous pouvez contacter le S.A.V. Vasktel\n",
                                             "mainwindow")
                                              .arg(upload.why),
                              QMessageBox::Ok);
    } else {
        QMessageBox::information(this, tr("Vyrcom", "mainwindow"),
                                 tr("Le rapport a été téléchargé sur le serveur et va être examiné par le S.A.V. "
                                    "Vasktel qui vous recontactera.\n",
                                    "mainwindow"),
                                 QMessageBox::Ok);
    }
}

void MainWindow::vOpenBrowser()
{
    const QUrl site(PlatformAddress::siteUrl());
    qDebug() << "Starting browser on" << site.toString();
    // Hands the address to the desktop's default browser and does not wait for the page.
    QDesktopServices::openUrl(site);
}
