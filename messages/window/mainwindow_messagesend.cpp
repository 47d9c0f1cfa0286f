// Sending the window's message list to the connected sign: older signs (revision 214 and
// below) drive an outside LED text display board that takes binary frames inside STXTM;
// newer ones have their own message display, which takes each message as a column bitmap
// inside SAFTM.
#include "mainwindow.h"

#include "clock.h"
#include "displaydirective.h"
#include "ledboardframe.h"
#include "qledmatrix.h"

#include <QDebug>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QThread>

namespace {

using F = QorvFrame;

constexpr int kDisplayTimeoutSeconds = 4;
constexpr int kBoardTimeoutSeconds = 10;
constexpr int kDefaultTimeoutSeconds = 3;
// The board needs a moment between the messages, its clock and its brightness.
constexpr int kBoardPauseMs = 1000;

} // namespace

void MainWindow::matrixSend()
{
    // A second send started from inside the first would send the board every frame twice,
    // or have every exchange refused and warn that the sign took none of the messages.
    if (fSendingMessages) {
        qDebug() << "Messages already being sent - ignored";
        return;
    }
    const QScopedValueRollback<bool> sending(fSendingMessages, true);
    // A line lost on the way ends the sending with one message that says so.
    const LinkSequence sequence(*this);
    if (currentFrame.isLegacyFirmware()) {
        matrixSendRevuvig();
    } else if (currentFrame.isV4Firmware() || currentFrame.isV5Firmware()) {
        matrixSendQorv(0, 6);
    } else {
        QMessageBox::warning(this, tr("Vyrcom"), tr("Opération impossible, Type d'afficheur inconnu"),
                             QMessageBox::Ok);
    }
}

bool MainWindow::exchangeDirective(QorvFrame::FunctionCode code, const QString &directive, int timeoutSeconds)
{
    currentFrame.setHeapBuffer(directive);
    currentFrame.setTimeout(timeoutSeconds);
    const bool accepted = exchangeFrame(code, &currentFrame, nullptr, false);
    // An exchange refused because another one waits for its answer leaves the directive
    // queued, where the next command that takes a directive would send it.
    if (!accepted)
        currentFrame.clearHeapQueue();
    return accepted;
}

void MainWindow::showSendingOutcome(const QStringList &refused, bool information, const QString &doneText)
{
    // The lost line is told instead.
    if (isLineLost())
        return;
    if (refused.isEmpty()) {
        if (information)
            QMessageBox::information(this, tr("Vyrcom"), doneText, QMessageBox::Ok);
        else
            QMessageBox::warning(this, tr("Vyrcom"), doneText, QMessageBox::Ok);
        return;
    }
    QMessageBox::warning(this, tr("Vyrcom"),
                         tr("Chargement incomplet : le matériel n'a pas accepté %1.").arg(refused.join(QStringLiteral(", "))),
                         QMessageBox::Ok);
}

void MainWindow::matrixSendQorv(int start, int end)
{
    qDebug() << "send ledMatrix to Vasktel message Display starting on" << start;
    if (!deviceConnected(false)) {
        qDebug() << "Port is not opened";
        return;
    }

    // A copy: the exchanges process events, and the list may change meanwhile.
    const QMap<quint16, GText> messages = messageScript.messages();
    for (auto it = messages.cbegin(); it != messages.cend(); ++it)
        qDebug().noquote() << "rgMessages[" << it.key() << "] =" << it->number() << "image=" << it->image()
                           << "Text=" << it->message();

    QList<quint16> chosen;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        if (start != 0 && (it.key() < start || it.key() > end))
            continue;
        if (start != 0)
            qDebug().noquote() << "lstMessages[" << it.key() << "] =" << it->number() << "image=" << it->image()
                               << "Text=" << it->message();
        if (it.key() <= end)
            chosen << it.key();
    }

    QStringList refused;
    for (quint16 number : chosen) {
        const GText &message = messages[number];
        matrixReset();
        curMessage = message;
        // The sign's own display shows the 64x16 pictograms, whatever the model chosen.
        curMessage.initSymbols64x16(locale());
        matrixSymbolUpdated(message.numImage());
        curMessage.setMessage(message.message());
        curMessage.render(ledMatrix);

        const QString directive = displayDirective(number, ledMatrix);
        qDebug().noquote() << "Message" << message.message() << "Resolution" << ledMatrix->columnCount() << "X"
                           << ledMatrix->rowCount();
        if (exchangeDirective(F::SAFTM, directive, kDisplayTimeoutSeconds)) {
            qDebug().noquote().nospace() << "Message " << message.message() << " have been sent successfully.";
        } else {
            qDebug().noquote().nospace() << "Message " << message.message() << " have not been sent.";
            refused << tr("le message %1").arg(number);
        }
    }

    if (start == 0)
        showSendingOutcome(refused, false, tr("Chargement terminé\n\n"));
    gb26_tableWidget->selectRow(0);
}

void MainWindow::matrixSendRevuvig()
{
    qDebug() << "send ledMatrix";
    // A copy: the exchanges process events, and the list may change meanwhile.
    const QMap<quint16, GText> messages = messageScript.messages();
    qDebug().nospace() << messages.size() << " sc->reens to send...";
    if (!deviceConnected(false)) {
        qDebug() << "Port is not opened";
        return;
    }

    const auto sendFrame = [this](const QByteArray &frame) {
        return exchangeDirective(F::STXTM, QString::fromLatin1(frame.toHex().toUpper()), kBoardTimeoutSeconds);
    };
    QStringList refused;
    for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
        matrixReset();
        curMessage = it.value();
        qDebug().noquote() << "Prepare message id " << it.key() << "(" << curMessage.message() << ")";
        curMessage.render(ledMatrix);

        LedBoardFrame frame;
        frame.init(ledMatrix, curMessage.showMode(), curMessage.disapMode(), curMessage.stopTime() / 10,
                   curMessage.speed(), curMessage.reserved(), 1, it.key());
        const QByteArray bytes = frame.toByteArray();
        frame.dump();
        if (sendFrame(bytes)) {
            qDebug().noquote().nospace() << "Message " << curMessage.message() << " have been sent successfully.";
        } else {
            qDebug().noquote().nospace() << "Message " << curMessage.message() << " have not been sent.";
            refused << tr("le message %1").arg(it.key());
        }
        frame.release();
    }
    qDebug().nospace() << "Matrix sent " << 1 << " times.";

    // The board takes its clock and brightness only after a pause; the pauses block the
    // window on purpose, no event runs in between.
    LedBoardFrame settings;
    settings.init(nullptr, 0, 0, 0, 0, 0, 1, 0);
    QThread::msleep(ulong(VyrClock::delay(kBoardPauseMs)));
    if (sendFrame(settings.timeSettings())) {
        qDebug() << "Time settings have been sent successfully";
    } else {
        qWarning() << "Unable to send Time settings.";
        refused << tr("l'heure");
    }
    settings.release();

    QThread::msleep(ulong(VyrClock::delay(kBoardPauseMs)));
    if (sendFrame(settings.brightSettings(gb26_comboBox_1->currentIndex()))) {
        qDebug() << "Bright settings have been sent successfully";
    } else {
        qWarning() << "Unable to send Bright settings.";
        refused << tr("la luminosité");
    }
    settings.release();

    showSendingOutcome(refused, true, tr("Chargement des messages terminé\n"));
    currentFrame.setTimeout(kDefaultTimeoutSeconds);
}
