// Sending the edited parameters to the connected sign in one fixed order, then reading the
// whole sign back when every counted command was accepted.
#include "mainwindow.h"

#include "audit.h"
#include "qtprogress.h"
#include "sentparameters.h"
#include "statssconfrec.h"

#include <QDebug>
#include <QMessageBox>

#include <algorithm>

namespace {

using F = QorvFrame;

constexpr int kEmissionMaximum = 14;

} // namespace

void MainWindow::transmitData()
{
    transmitFrame();
}

struct MainWindow::SendOutcome
{
    QList<ParameterSources::Record> sent;
    // Left out because the sign did not give them, named.
    QStringList notRead;
    // Read, but left out because their request also carries a record the sign did not give:
    // the names of those records, each with the names of the records they held back.
    QList<QPair<QString, QStringList>> heldBack;
    // Left out for a reason of their own, each told in a sentence.
    QStringList leftOut;
    bool isEmpty() const { return notRead.isEmpty() && heldBack.isEmpty() && leftOut.isEmpty(); }
};

void MainWindow::transmitFrame()
{
    if (!deviceConnected(false))
        return;
    // The read-back fills the pages: a spy mode is told after the send's outcome.
    const PageFill fill(*this);
    // A line lost on the way ends the send, with one message that says so.
    const LinkSequence sequence(*this);
    bool result = true;
    // What the last read could not get: the read-back is not expected to get it either.
    const QList<ParameterSources::Record> unreadBefore = currentFrame.parameterSources().unreadRecords();

    pQtProgress = new Qt_progress(this);
    pQtProgress->resetEmission();
    pQtProgress->resetErrors();
    pQtProgress->setEmissionMaximum(kEmissionMaximum);
    pQtProgress->show();
    const int savedMode = currentFrame.getMode();
    qDebug() << "transmitFrame";

    // The revision decides what is sent: read it again, a failure does not stop the send.
    if (exchangeFrame(F::GIDEN, &currentFrame, nullptr, false))
        exchangeIfSupported(F::GFWRV);
    else
        qCritical() << "Cannot check device firmware revision before sending new configuration - ignored";

    collectFrameFromGui(&currentFrame);
    noteUserEdits();
    const QString revision = currentFrame.getFirmwareRevision();
    const int modeLimit = QorvFrame::getModeLimit(revision);
    currentFrame.setRevisionAbove210(QorvFrame::isRevisionAbove210(revision));

    // A record whose values came from nowhere (an answer refused or never given, and no
    // file, reset or edit since) is not sent: the sign keeps what it holds.
    SendOutcome outcome;
    for (int mode = 1; mode < modeLimit; ++mode) {
        currentFrame.setMode(mode);
        // The speeds go whatever the support table says.
        result = sendKnown((mode == 4 || mode == 5) ? F::SETV : F::ADMIN_SETV, mode, &outcome) && result;
    }

    result = sendIfKnown(F::STRIC, 0, &outcome) && result;
    result = sendEachKnown({F::ADMIN_SCOMM, F::ADMIN_SPOWR, F::SAFPW, F::SMODE}, &outcome) && result;
    // The clock is the computer's, always known; the stored days it sets the sign back onto
    // are reopened first.
    if (currentFrame.isFunctionSupported(F::STIME)) {
        QString notSet;
        result = setSignClock(&notSet) && result;
        if (!notSet.isEmpty())
            outcome.leftOut << notSet;
    }
    result = sendEachKnown({F::SRADR, F::SAFDL, F::SIDEN, F::SPLHR, F::SPNTS, F::SAFLM, F::SANLM, F::SOFST,
                            F::STATS_SDR},
                           &outcome)
             && result;
    if (currentFrame.isFunctionSupported(F::SAFTB))
        sendAdvancedLuminosity(&outcome);
    result = sendEachKnown({F::SMSPY, F::SDYNA, F::SFLSH}, &outcome) && result;
    // The flash images follow SFLSH whatever its outcome, and are not counted.
    if (currentFrame.isFunctionSupported(F::SFLSH) && !isLineLost())
        matrixSendQorv(7, 9);
    result = sendEachKnown({F::SSERV, F::SAMBR}, &outcome) && result;
    if (currentFrame.isV5Firmware())
        result = sendRecordingConfiguration(&outcome) && result;

    qDebug() << "Fin de la sequence de parametrage";
    currentFrame.setMode(savedMode);
    pQtProgress->hide();
    delete pQtProgress;
    pQtProgress = nullptr;

    if (isLineLost())
        return;
    if (!result) {
        showTransmissionErrors();
        showNotSent(outcome, false);
        return;
    }
    // The success is told only once the sign's values were read back. Records the sign did
    // not give before the send, and that were therefore not sent, may stay unread.
    const bool readBack = readAllParameters(false);
    if (isLineLost())
        return;
    const QList<ParameterSources::Record> unread = currentFrame.parameterSources().unreadRecords();
    const bool checked = unread.isEmpty()
                             ? readBack
                             : std::all_of(unread.begin(), unread.end(), [&](const ParameterSources::Record &record) {
                                   return unreadBefore.contains(record) && !outcome.sent.contains(record);
                               });
    if (!checked) {
        showTransmissionErrors(tr("Les paramètres ont été transmis, mais leur relecture a échoué :\nles valeurs du "
                                  "matériel n'ont pas pu être vérifiées."));
        showNotSent(outcome, false);
        return;
    }
    if (!outcome.isEmpty()) {
        showNotSent(outcome, true);
        return;
    }
    showTransmissionSuccess(tr("Le matériel a été correctement configuré"), true);
}

void MainWindow::noteUserEdits()
{
    ParameterSources &sources = currentFrame.parameterSources();
    for (const SentParameters::Row &row :
         SentParameters::allRows(QorvFrame::getModeLimit(currentFrame.getFirmwareRevision()))) {
        const ParameterSources::Record record = SentParameters::record(row);
        if (sources.isKnown(record) || !sources.hasUnreadValues(record))
            continue;
        if (SentParameters::valuesText(currentFrame, row) != sources.unreadValues(record)) {
            qDebug().noquote() << "Changed by the user:" << SentParameters::label(row);
            sources.setSource(record, ParameterSources::User);
        }
    }
}

bool MainWindow::sendIfKnown(QorvFrame::FunctionCode code, int index, SendOutcome *outcome)
{
    if (!currentFrame.isFunctionSupported(code))
        return true;
    return sendKnown(code, index, outcome);
}

bool MainWindow::sendKnown(QorvFrame::FunctionCode code, int index, SendOutcome *outcome)
{
    const SentParameters::Row row = SentParameters::row(code, index);
    if (!SentParameters::isSendable(currentFrame, row)) {
        qWarning().noquote() << "Not sent, its values or those its request carries were never read:"
                             << QorvFrame::commandWord(code) << index;
        noteNotSent(row, outcome);
        return true;
    }
    outcome->sent.append(SentParameters::record(row));
    return exchangeFrame(code, &currentFrame, nullptr, false);
}

bool MainWindow::sendEachKnown(std::initializer_list<QorvFrame::FunctionCode> codes, SendOutcome *outcome)
{
    bool result = true;
    for (QorvFrame::FunctionCode code : codes)
        result = sendIfKnown(code, 0, outcome) && result;
    return result;
}

void MainWindow::noteNotSent(const SentParameters::Row &row, SendOutcome *outcome)
{
    const ParameterSources &sources = currentFrame.parameterSources();
    const QString name = SentParameters::label(row);
    if (!sources.isKnown(SentParameters::record(row))) {
        outcome->notRead.append(name);
        return;
    }
    // Its own values are known: what holds it back is a record its request carries too (the
    // speeds of a tricolour sign carry its intermediate speed).
    QStringList missing;
    for (const ParameterSources::Record &needed : SentParameters::dependencies(currentFrame, row)) {
        if (!sources.isKnown(needed))
            missing.append(recordName(needed));
    }
    const QString reason = missing.join(QStringLiteral(", "));
    for (QPair<QString, QStringList> &group : outcome->heldBack) {
        if (group.first == reason) {
            group.second.append(name);
            return;
        }
    }
    outcome->heldBack.append({reason, {name}});
}

void MainWindow::showNotSent(const SendOutcome &outcome, bool fStatus)
{
    if (outcome.isEmpty())
        return;
    auto list = [](const QStringList &names) { return QStringLiteral("- ") + names.join(QStringLiteral("\n- ")); };
    QStringList parts;
    if (!outcome.notRead.isEmpty())
        parts << tr("Ces paramètres n'ont pas été envoyés : le matériel ne les a pas donnés à la lecture "
                    "et ils n'ont été ni chargés, ni réinitialisés, ni modifiés depuis.\n\n%1")
                     .arg(list(outcome.notRead));
    for (const QPair<QString, QStringList> &group : outcome.heldBack)
        parts << tr("Ces paramètres ont été lus, mais n'ont pas été envoyés : ils portent aussi la valeur de "
                    "« %1 », que le matériel n'a pas donnée à la lecture.\n\n%2")
                     .arg(group.first, list(group.second));
    parts += outcome.leftOut;
    const QString text = parts.join(QStringLiteral("\n\n"));
    if (fStatus && pAudit) {
        pAudit->setStatusIcon(8);
        pAudit->setStatusText(text);
    }
    QMessageBox::warning(this, tr("Vyrcom"), text);
}

void MainWindow::sendAdvancedLuminosity(SendOutcome *outcome)
{
    forEachLuminosityCurve([this, outcome](int kind, int level, int colour) {
        const SentParameters::Row row = SentParameters::row(F::SAFTB, SentParameters::curveIndex(kind, level, colour));
        if (!SentParameters::isSendable(currentFrame, row)) {
            noteNotSent(row, outcome);
            return false;
        }
        outcome->sent.append(SentParameters::record(row));
        currentFrame.setHeapBuffer(currentFrame.getAdvancedLuminosityRequest(kind, level, colour));
        return exchangeFrame(F::SAFTB, &currentFrame, nullptr, false);
    });
}

// A change of the recording layout may empty the sign's memory: it goes only through the
// recording-mode dialog, which stores the sign's statistics first. The configuration is sent
// only while the sign records in the layout and at the period the model holds, read right
// before; otherwise the model takes the sign's and the send says so.
bool MainWindow::sendRecordingConfiguration(SendOutcome *outcome)
{
    if (!currentFrame.isFunctionSupported(F::STATS_SCONF))
        return true;
    // One the sign never gave is named and not sent.
    if (!SentParameters::isSendable(currentFrame, SentParameters::row(F::STATS_SCONF, 0)))
        return sendKnown(F::STATS_SCONF, 0, outcome);
    const StatsSconfRec wanted = *currentFrame.statsSconfRecord();
    if (!exchangeFrame(F::STATS_GCONF, &currentFrame, nullptr, false)) {
        *currentFrame.statsSconfRecord() = wanted;
        if (!isLineLost())
            outcome->leftOut << tr("Le mode d'enregistrement des statistiques n'a pas été envoyé : celui du radar n'a "
                                   "pas pu être lu.");
        return false;
    }
    const StatsSconfRec &sign = *currentFrame.statsSconfRecord();
    if (!sign.recordsAlike(wanted)) {
        auto layout = [](const StatsSconfRec &record) { return record.getRecordingMode() ? tr("étendu") : tr("condensé"); };
        qWarning().noquote() << "STATS-SCONF not sent: the sign records in" << (sign.getRecordingMode() ? "D" : "C")
                             << sign.getPeriod() << "- the model holds" << (wanted.getRecordingMode() ? "D" : "C")
                             << wanted.getPeriod();
        outcome->leftOut << tr("Le mode d'enregistrement des statistiques n'a pas été envoyé : le radar enregistre en "
                               "mode %1, période %2, et non en mode %3, période %4. Ce mode ne change que par la "
                               "fenêtre « Statistiques », qui enregistre d'abord les statistiques du radar.")
                                .arg(layout(sign))
                                .arg(sign.getPeriod())
                                .arg(layout(wanted))
                                .arg(wanted.getPeriod());
        return true;
    }
    *currentFrame.statsSconfRecord() = wanted;
    return sendKnown(F::STATS_SCONF, 0, outcome);
}
