// Reading every parameter of the connected sign in one fixed sequence of function codes, the
// user's reload, and the single-command service of the parameter dialogs.
#include "mainwindow.h"

#include "aftyrec.h"
#include "apppaths.h"
#include "audit.h"
#include "clock.h"
#include "gstchrec.h"
#include "qtprogress.h"
#include "sentparameters.h"
#include "signfilepath.h"
#include "startup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QElapsedTimer>
#include <QMessageBox>

namespace {

using F = QorvFrame;

constexpr int kDiscoveryLimitMs = 45000;
constexpr int kDiscoveryPauseMs = 500;
constexpr int kAntennaLimitMs = 25000;
constexpr int kAntennaPauseMs = 200;
constexpr int kAntennaCountdown = 250;
// One past the last display mode of any firmware.
constexpr int kEveryModeLimit = 8;
// The records a failed read names; the count says how many there are in all.
constexpr int kNamedUnreadRecords = 8;

} // namespace

bool MainWindow::exchangeIfSupported(QorvFrame::FunctionCode code)
{
    if (!currentFrame.isFunctionSupported(code))
        return true;
    return exchangeFrame(code, &currentFrame, nullptr, false);
}

bool MainWindow::exchangeEachSupported(std::initializer_list<QorvFrame::FunctionCode> codes)
{
    bool result = true;
    for (QorvFrame::FunctionCode code : codes)
        result = exchangeIfSupported(code) && result;
    return result;
}

bool MainWindow::readRecord(QorvFrame::FunctionCode code, int index)
{
    const bool read = exchangeFrame(code, &currentFrame, nullptr, false);
    // The speeds of modes 4 and 5 are read with their own code; the record is the same.
    const F::FunctionCode record = code == F::GETV_CUSTOM ? F::GETV : code;
    currentFrame.parameterSources().markRead({qint32(record), index}, read);
    return read;
}

bool MainWindow::readIfSupported(QorvFrame::FunctionCode code)
{
    if (!currentFrame.isFunctionSupported(code))
        return true;
    return readRecord(code);
}

bool MainWindow::readEachSupported(std::initializer_list<QorvFrame::FunctionCode> codes)
{
    bool result = true;
    for (QorvFrame::FunctionCode code : codes)
        result = readIfSupported(code) && result;
    return result;
}

void MainWindow::keepUnreadValues()
{
    // The pages may not hold a value exactly as the model does (a spin box keeps to its
    // range): the values kept are those a collection of the untouched pages gives.
    QorvFrame shown(currentFrame);
    collectFrameFromGui(&shown);
    ParameterSources &sources = currentFrame.parameterSources();
    for (const SentParameters::Row &row : SentParameters::allRows(QorvFrame::getModeLimit(shown.getFirmwareRevision()))) {
        const ParameterSources::Record record = SentParameters::record(row);
        if (!sources.isKnown(record) && !sources.hasUnreadValues(record))
            sources.setUnreadValues(record, SentParameters::valuesText(shown, row));
    }
}

void MainWindow::getFrame(bool fDisplay)
{
    readAllParameters(fDisplay);
}

bool MainWindow::readAllParameters(bool fDisplay)
{
    const PageFill fill(*this);
    // A line lost on the way ends the read: the records left are unread, told once.
    const LinkSequence sequence(*this);
    const bool zoneSignalsBlocked = gb3_comboBox->blockSignals(true);

    bool progressCreated = false;
    if (!pQtProgress) {
        pQtProgress = new Qt_progress(this);
        pQtProgress->resetEmission();
        pQtProgress->resetErrors();
        pQtProgress->show();
        progressCreated = true;
    }

    QElapsedTimer elapsed;
    elapsed.start();
    const int savedMode = currentFrame.getMode();
    qDebug() << "getFrame :" << VYRCOM_NAME << "revision" << VYRCOM_REVISION << VYRCOM_REVISION_DATE;

    collectFrameFromGui(&currentFrame);
    const QString revision = currentFrame.getFirmwareRevision();
    const int modeLimit = QorvFrame::getModeLimit(revision);
    currentFrame.setRevisionAbove210(QorvFrame::isRevisionAbove210(revision));
    // From here on, what the model holds of a record comes from this sign, or is unknown.
    currentFrame.parameterSources().beginRead();

    // Display hardware: a known message matrix, or any V5 sign, rebuilds the default list
    // for it, whatever the outcome of the exchange.
    bool result = readIfSupported(F::GAFTY);
    if (currentFrame.isFunctionSupported(F::GAFTY)
        && (currentFrame.aftyRecord()->getResolutionIndex() != -1 || currentFrame.isV5Firmware())) {
        messageScript.clear();
        wNextNumber = 1;
        insertTestMessage();
        setMatrixResolution();
    }
    result = readIfSupported(F::GDYNA) && result;
    result = readIfSupported(F::GCFGW) && result;
    if (currentFrame.isFunctionSupported(F::GCFGW)) {
        for (const QString &line : currentFrame.getIdentityReport())
            qDebug().noquote() << line;
    }
    result = readIfSupported(F::GFLSH) && result;
    result = readIfSupported(F::GTRIC) && result;

    for (int mode = 1; mode < modeLimit; ++mode) {
        currentFrame.setMode(mode);
        const F::FunctionCode code = (mode == 4 || mode == 5) ? F::GETV_CUSTOM : F::GETV;
        result = readRecord(code, mode) && result;
    }

    result = readEachSupported({F::GCOMM, F::GPOWR, F::GAFPW, F::GMODE, F::GTIME, F::GAFDL, F::GIDEN, F::GFWRV,
                                F::GPLHR, F::GPNTS, F::GAFLM, F::GANLM, F::GOFST, F::GUNID})
             && result;
    deviceDiscovery(elapsed, pQtProgress);
    result = readIfSupported(F::GRDRM) && result;
    result = readIfSupported(F::GDFLT) && result;
    if (currentFrame.isFunctionSupported(F::GRADR)) {
        bool answered = false;
        result = synchronizeAntenna(F::GRADR, &currentFrame, nullptr, false, &answered) && result;
        currentFrame.parameterSources().markRead({qint32(F::GRADR), 0}, answered);
    }
    if (currentFrame.isFunctionSupported(F::GRDEX)) {
        result = readRecord(F::GRDEX) && result;
        if (!result)
            qWarning() << "Trame" << currentFrame.getFunctionDescription(F::GRDEX) << "[Failed";
    }
    result = readEachSupported({F::GAFCL, F::GMEMT, F::STATS_GCF, F::STATS_GDR, F::GFEAT}) && result;
    result = readIfSupported(F::GAMBR) && result;

    readIfSupported(F::STATS_GCONF);
    if (currentFrame.isFunctionSupported(F::STATS_LIST)) {
        exchangeFrame(F::STATS_INFO, &currentFrame, nullptr, false);
        exchangeFrame(F::STATS_LIST, &currentFrame, nullptr, false);
    } else {
        qDebug() << "Paquet" << int(F::STATS_LIST) << "[Unsupported]";
    }
    if (currentFrame.isFunctionSupported(F::GSTCH))
        requestFeederStatus();
    else
        qDebug() << "Unsupported packet" << int(F::GSTCH);
    if (currentFrame.isFunctionSupported(F::PSTAT_LIST))
        recordEnergyStats();
    else
        qDebug() << "Unsupported packet" << int(F::PSTAT_LIST);
    exchangeFrame(currentFrame.isV5Firmware() ? F::STATS_INFO : F::STATS_INF, &currentFrame, nullptr, false);
    settleEraseAfterRead();

    result = readIfSupported(F::GMSPY) && result;
    if (gb50_checkBox->isChecked())
        result = testLuminosity() && result;
    else
        qDebug() << "Outdoor luminosity test skipped";
    if (currentFrame.isFunctionSupported(F::GAFTB))
        readAdvancedLuminosity();
    result = readEachSupported({F::GAFNE, F::GAFTE, F::GTEMP, F::GBATT, F::GTGSM, F::GMOLT, F::GSERV}) && result;
    if (gb56_checkBox_1->isChecked() && !fLineLost) {
        pingServer(true);
        refreshSummary();
    } else {
        qDebug() << "Vasktel server Connection test skipped";
    }
    result = readEachSupported({F::GSMID, F::GREVM, F::GFWUP}) && result;

    currentFrame.setMode(savedMode);
    mapFrameToGui(&currentFrame);
    keepUnreadValues();

    if (progressCreated) {
        pQtProgress->hide();
        delete pQtProgress;
        pQtProgress = nullptr;
    }

    if (result)
        updateProductRecord();
    if (fDisplay && !fLineLost) {
        if (result)
            showTransmissionSuccess(tr("Acquisition des paramètres matériels effectuée"), false);
        else
            showTransmissionErrors(readErrorText());
    }
    checkDatabase();
    // A sign that reports no statistics from 1 January 2011 holds only expired ones.
    if (!fLineLost && currentFrame.getStatisticsStartDate() == QDate(2011, 1, 1)
        && currentFrame.getStatisticsCount() == 0)
        dropStats(false, tr("<b>Optimisation</b><br/><br/>Votre équipement contient des statistiques échues<br/>"
                            "qui ne sont plus exploitables.<br/><br/>Voulez-vous les effacer pour optimiser le "
                            "temps de<br/>téléchargement des statistiques futures ?<br/>"));
    gb3_comboBox->blockSignals(zoneSignalsBlocked);
    return result;
}

// The eight luminosity curves: the text display keeps amber only, the numeric display has
// all three colours, each at the low then the high energy level.
void MainWindow::forEachLuminosityCurve(const std::function<bool(int kind, int level, int colour)> &exchange)
{
    for (int kind = 0; kind <= 1; ++kind) {
        for (int level = 0; level <= 1; ++level) {
            for (int colour = 0; colour <= 2; ++colour) {
                const QString curve = QStringLiteral("Advanced Luminosity : Frame device= %1 level= %2 color= %3")
                                          .arg(kind)
                                          .arg(level)
                                          .arg(colour);
                if (kind == 0 && colour != 2) {
                    qDebug().noquote() << curve << "blocked (unsupported by device)";
                    continue;
                }
                qDebug().noquote() << curve << (exchange(kind, level, colour) ? "OK" : "* FAILED *");
            }
        }
    }
}

void MainWindow::readAdvancedLuminosity()
{
    forEachLuminosityCurve([this](int kind, int level, int colour) {
        currentFrame.setHeapBuffer(QorvFrame::getLuminosityLevelText(kind, level, colour));
        return readRecord(F::GAFTB, SentParameters::curveIndex(kind, level, colour));
    });
}

QString MainWindow::recordName(const ParameterSources::Record &record) const
{
    for (const SentParameters::Row &row : SentParameters::allRows(kEveryModeLimit)) {
        if (SentParameters::record(row) == record)
            return SentParameters::label(row);
    }
    return QorvFrame::translatedDescription(QorvFrame::FunctionCode(record.first));
}

QString MainWindow::readErrorText() const
{
    // How many records the read could not get, and which: the send leaves them out.
    const QList<ParameterSources::Record> unread = currentFrame.parameterSources().unreadRecords();
    QString text =
        tr("Des erreurs de transmission se sont produites,\nle matériel n'est peut-être pas correctement configuré.");
    if (unread.size() == 1)
        text += tr("\n\n1 paramètre du matériel n'a pas pu être lu.");
    else if (unread.size() > 1)
        text += tr("\n\n%1 paramètres du matériel n'ont pas pu être lus.").arg(unread.size());
    // A sign that stopped answering leaves most of them: the first ones say enough.
    for (int index = 0; index < qMin(unread.size(), kNamedUnreadRecords); ++index)
        text += QStringLiteral("\n- ") + recordName(unread.at(index));
    if (unread.size() > kNamedUnreadRecords)
        text += QStringLiteral("\n- ...");
    return text;
}

void MainWindow::deviceDiscovery(const QElapsedTimer &elapsed, Qt_progress *progress)
{
    const bool optimised = currentFrame.isFunctionSupported(F::GDISC);
    qDebug() << " Device discovery start. Optimized timing=" << optimised;
    const int limitSeconds = kDiscoveryLimitMs / 1000;
    if (progress) {
        progress->resetSynchronisation();
        progress->setSynchronisationMaximum(limitSeconds);
    }
    // The 45 s count from the start of the read; the bar shows them in the sign's seconds.
    const qint64 limitMs = VyrClock::delay(kDiscoveryLimitMs);
    do {
        if (progress)
            progress->setSynchronisationValue(int(qMin<qint64>(elapsed.elapsed() * limitSeconds / limitMs, limitSeconds)));
        if (optimised)
            exchangeFrame(F::GDISC, &currentFrame, nullptr, false);
        if (!currentFrame.isAntennaDetected() && !fLineLost)
            pauseWithEvents(kDiscoveryPauseMs);
    } while (!currentFrame.isAntennaDetected() && elapsed.elapsed() < limitMs && !fLineLost);
    if (progress)
        progress->setSynchronisationValue(limitSeconds);

    if (optimised && !currentFrame.isAntennaDetected() && !fLineLost)
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Défaut sur l'antenne radar\nle matériel n'est peut-être pas correctement configuré."));
    qDebug() << "Device discovery end. Antenna=" << currentFrame.isAntennaDetected()
             << " Num=" << currentFrame.isNumericDisplayDetected() << " Txt=" << currentFrame.isTextDisplayDetected();
}

bool MainWindow::synchronizeAntenna(QorvFrame::FunctionCode code, QorvFrame *model, QProgressDialog *cancel, bool flag,
                                    bool *answered)
{
    if (answered)
        *answered = false;
    if (code != F::GRADR)
        return false;
    qDebug() << "Antenna synchronization algorithm";
    QElapsedTimer started;
    started.start();
    const qint64 limitMs = VyrClock::delay(kAntennaLimitMs);
    int countdown = kAntennaCountdown;
    bool result = false;
    do {
        const bool exchanged = exchangeFrame(code, model, cancel, flag);
        // A refused answer puts the gain back to its default: only the last answer counts.
        if (answered)
            *answered = exchanged;
        if (!exchanged) {
            // Only a zero gain is an antenna still starting. A refused or missing answer has
            // had the engine's attempts already: asking again at once is no wait for anything.
            qWarning() << "Error with Radar antenna gain packet - contact local reseller";
            return false;
        }
        result = currentFrame.hasRadarGain();
        --countdown;
        if (!result) {
            qDebug() << "Antenna initialization in progress ..." << countdown;
            pauseWithEvents(kAntennaPauseMs);
        }
    } while (!result && started.elapsed() < limitMs && !fLineLost);
    return result;
}

void MainWindow::requestFeederStatus()
{
    qDebug() << "Requesting detailed feeder status";
    if (!exchangeFrame(F::GSTCH, &currentFrame, nullptr, false)) {
        qCritical() << "Feeder request failed";
        return;
    }
    // An identifier that would leave the share folder gives no path, and no file is written.
    const QString path =
        SignFilePath::build(QORV_SHAREDIR(), currentFrame.getUnid(), QStringLiteral("-loader_state.txt"));
    if (!currentFrame.gstchRecord()->writeFeederState(path))
        qCritical().noquote() << "Charger state not written to" << path;
}

void MainWindow::reload()
{
    if (deviceConnected(false))
        getFrame(true);
}

void MainWindow::frameRequest(QorvFrame::FunctionCode frameId)
{
    if (!deviceConnected(false)) {
        emit transmissionDone(frameId, -1);
        return;
    }
    qDebug() << "Frame request started" << int(frameId) << "...";
    collectFrameFromGui(&currentFrame);
    if (exchangeFrame(frameId, &currentFrame, nullptr, false)) {
        qDebug() << "Frame request donne successfully" << int(frameId);
        emit transmissionDone(frameId, 0);
    }
    qDebug() << "Frame request terminated";
}

void MainWindow::showTransmissionSuccess(const QString &text, bool box)
{
    if (pAudit) {
        pAudit->setStatusIcon(1);
        pAudit->setStatusText(text);
    }
    if (box)
        QMessageBox::information(this, tr("Vyrcom"), text);
}

void MainWindow::showTransmissionErrors()
{
    showTransmissionErrors(
        tr("Des erreurs de transmission se sont produites,\nle matériel n'est peut-être pas correctement configuré."));
}

void MainWindow::showTransmissionErrors(const QString &text)
{
    if (!pAudit) {
        QMessageBox::warning(this, tr("Vyrcom"), text);
        return;
    }
    pAudit->setStatusIcon(8);
    pAudit->setStatusText(text);
    commReport();
}
