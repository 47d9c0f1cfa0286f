// Sending the edited parameters to the connected sign in one fixed order, then reading the
// whole sign back when every counted command was accepted.
#include "mainwindow.h"

#include "qtprogress.h"

#include <QDebug>

namespace {

using F = QorvFrame;

constexpr int kEmissionMaximum = 14;

} // namespace

void MainWindow::transmitData()
{
    transmitFrame();
}

void MainWindow::transmitFrame()
{
    if (!deviceConnected(false))
        return;
    bool result = true;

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
    const QString revision = currentFrame.getFirmwareRevision();
    const int modeLimit = QorvFrame::getModeLimit(revision);
    currentFrame.setRevisionAbove210(QorvFrame::isRevisionAbove210(revision));

    for (int mode = 1; mode < modeLimit; ++mode) {
        currentFrame.setMode(mode);
        const F::FunctionCode code = (mode == 4 || mode == 5) ? F::SETV : F::ADMIN_SETV;
        result = exchangeFrame(code, &currentFrame, nullptr, false) && result;
    }

    result = exchangeEachSupported({F::STRIC, F::ADMIN_SCOMM, F::ADMIN_SPOWR, F::SAFPW, F::SMODE, F::STIME, F::SRADR,
                                    F::SAFDL, F::SIDEN, F::SPLHR, F::SPNTS, F::SAFLM, F::SANLM, F::SOFST,
                                    F::STATS_SDR})
             && result;
    if (currentFrame.isFunctionSupported(F::SAFTB))
        sendAdvancedLuminosity();
    result = exchangeEachSupported({F::SMSPY, F::SDYNA, F::SFLSH}) && result;
    // The flash images follow SFLSH whatever its outcome, and are not counted.
    if (currentFrame.isFunctionSupported(F::SFLSH))
        matrixSendQorv(7, 9);
    result = exchangeEachSupported({F::SSERV, F::SAMBR}) && result;
    if (currentFrame.isV5Firmware())
        result = exchangeIfSupported(F::STATS_SCONF) && result;

    qDebug() << "Fin de la sequence de parametrage";
    currentFrame.setMode(savedMode);
    pQtProgress->hide();
    delete pQtProgress;
    pQtProgress = nullptr;

    if (!result) {
        showTransmissionErrors();
        return;
    }
    getFrame(false);
    showTransmissionSuccess(tr("Le matériel a été correctement configuré"), true);
}

void MainWindow::sendAdvancedLuminosity()
{
    forEachLuminosityCurve([this](int kind, int level, int colour) {
        currentFrame.setHeapBuffer(currentFrame.getAdvancedLuminosityRequest(kind, level, colour));
        return exchangeFrame(F::SAFTB, &currentFrame, nullptr, false);
    });
}
