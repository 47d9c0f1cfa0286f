// Parameters files and offline profiles: the pages saved to and loaded from a file, a new
// profile made without a sign, the mode shown on the "Revendeur" page, and the firmware
// revision typed in debug mode. A load keeps what belongs to the connected sign.
#include "mainwindow.h"

#include "aftyrec.h"
#include "apppaths.h"
#include "gradrrec.h"
#include "modeflags.h"
#include "savefiledialog.h"
#include "startup.h"

#include <QDebug>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

constexpr int kParametersPathKind = 1;
constexpr int kOwnRadarModel = 2;
// Files up to this revision carry no antenna of their own: the sign's radar model stays.
constexpr int kLastRevisionWithoutAntenna = 9;
constexpr int kIdentificationWidth = 16;
const char kParametersFilter[] = QT_TRANSLATE_NOOP("MainWindow", "bin File (*.bin);;All Files (*)");

// The radar as compared between a file and a sign: the model name, followed by the antenna
// model for the maker's own radar.
QString radarText(const QorvFrame &frame)
{
    if (frame.getRadarModelIndex() == kOwnRadarModel)
        return QStringLiteral("%1%2").arg(frame.getRadarModelName(), frame.getAntennaModel());
    return QStringLiteral("%1").arg(frame.getRadarModelName());
}

// The same radar as the model takes it back: index 0 is named "AMG" there, not "inconnu".
QString restorableRadarText(const QorvFrame &frame)
{
    if (frame.getRadarModelIndex() == kOwnRadarModel)
        return frame.getFileRadarModelName() + frame.getAntennaModel();
    return frame.getFileRadarModelName();
}

} // namespace

void MainWindow::saveFrame()
{
    // A name typed without ".bin" gets it: the open dialog lists the files of that suffix.
    const QString file = askSaveFileName(this, tr("Enregistrer les paramètres..."), QORV_CONFIGDIR(),
                                         tr(kParametersFilter), QStringLiteral("bin"));
    collectFrameFromGui(&currentFrame);
    if (file.isEmpty())
        return;
    setFile(file, kParametersPathKind);
    if (!currentFrame.fSave(file))
        QMessageBox::warning(this, tr("Vyrcom"), tr("Erreur à l'enregistrement des données"));
}

void MainWindow::loadParameters()
{
    const PageFill fill(*this);
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Charger les paramètres"), QORV_CONFIGDIR(), tr(kParametersFilter));
    if (file.isEmpty())
        return;

    // What belongs to the connected sign and survives the load.
    currentFrame.setMode(currentFrame.getMode());
    const QString firmware = currentFrame.getFirmwareRevision();
    const ushort memoryModule = currentFrame.getMemoryModuleModel();
    const ushort radarModel = currentFrame.getRadarModelIndex();
    const QString signRadar = restorableRadarText(currentFrame);
    currentFrame.setSupportedFunctions(currentFrame.getSupportedFunctions());
    const ushort gain = currentFrame.gradrRecord()->getGain();
    currentFrame.gradrRecord()->setGain(gain);
    const QString textModel = currentFrame.getTextDeviceModel();
    const QString textRevision = currentFrame.getTextDeviceRevision();
    const ParameterSources::Record gainRecord(QorvFrame::GRADR, 0);
    const ParameterSources::Source gainSource = currentFrame.parameterSources().source(gainRecord);

    const bool connected = deviceConnected(true);
    if (!currentFrame.fLoad(file, connected)) {
        const QString outOfRange = currentFrame.getLoadFailureText();
        QMessageBox::critical(this, tr("Vyrcom"),
                              outOfRange.isEmpty()
                                  ? tr("Erreur de chargement des données")
                                  : tr("Erreur de chargement des données\n\nLe fichier n'a pas été chargé : %1.")
                                        .arg(outOfRange));
        return;
    }
    // A file of an incompatible revision is accepted unread: nothing was loaded.
    if (currentFrame.hasLoadError()) {
        QMessageBox::critical(this, tr("Vyrcom"), currentFrame.getLoadErrorText());
        return;
    }

    const int revision = currentFrame.getParametersFileRevision();
    if (connected) {
        currentFrame.setFirmwareRevision(firmware);
        if (revision <= kLastRevisionWithoutAntenna)
            currentFrame.setRadarModelIndex(radarModel);
        currentFrame.setMemoryModuleModel(memoryModule);
    }
    if (revision > kLastRevisionWithoutAntenna && connected && !checkAntennaCompatibility(&currentFrame)) {
        QMessageBox::critical(this, tr("Vyrcom"),
                              tr("Les caractéristiques actuelles de l'antenne radar sont<br/>incompatibles avec "
                                 "celles que vous venez de charger.<br/><br/>Les paramètres spécifiques de "
                                 "l'antenne radar sont conservés.<br/>"));
        // The sign's radar and gain as they were before the load: the file brought its own.
        currentFrame.setRadarModelFromFile(signRadar);
        currentFrame.gradrRecord()->setGain(gain);
        currentFrame.parameterSources().setSource(gainRecord, gainSource);
    }

    fOfflineProfile = true;
    currentFrame.aftyRecord()->setTextDeviceModel(textModel);
    currentFrame.aftyRecord()->setTextDeviceRevision(textRevision);
    mapFrameToGui(&currentFrame);
    checkFlashDisplay(false);
    keepUnreadValues();
}

bool MainWindow::checkAntennaCompatibility(QorvFrame *pNewFrame)
{
    if (!deviceConnected(false)) {
        qDebug() << "Cannot check antenna Compatibility with no device connected";
        return false;
    }
    const QString fileRadar = radarText(*pNewFrame);
    if (!QorvFrame::isFunctionSupportedOnRevision(QorvFrame::GRDRM, currentFrame.getFirmwareRevision())) {
        qDebug() << "Antenna compatibility : test unavailable due to software limit";
        return true;
    }
    if (!exchangeFrame(QorvFrame::GRDRM, &currentFrame)) {
        qDebug() << "Antenna compatibility : error while acquiring remote characteristics";
        return false;
    }
    return QorvFrame::isAntennaCompatible(fileRadar, radarText(currentFrame));
}

void MainWindow::createFrame()
{
    const PageFill fill(*this);
    bool accepted = false;
    const QString proposed = QString::fromLatin1(VYRCOM_MAKER).toUpper().leftJustified(kIdentificationWidth);
    const QString text = QInputDialog::getText(this, tr("Création radar"), tr("Identification:"), QLineEdit::Normal,
                                               proposed, &accepted);
    const QString name = text.trimmed();
    if (!accepted || name.isEmpty())
        return;

    QorvFrame profile;
    profile.setDeviceName(name);
    fOfflineProfile = true;
    currentFrame = profile;
    mapFrameToGui(&currentFrame);
    keepUnreadValues();
}

void MainWindow::newProfil()
{
    // The model's current mode is still the one shown until now.
    collectShownSpeeds(&currentFrame);
    collectFrameFromGui(&currentFrame);
    currentFrame.setMode(getRealKnurl(tab2_comboBox_position->currentIndex()));
    mapFrameToGui(&currentFrame);
}

void MainWindow::manualRevision()
{
    if (!QORV_DEBUGMODE() || deviceConnected(true))
        return;
    const QString revision = gb9_lineEdit_firmware->text();
    qDebug() << "GUI firmware collected from GUI" << revision;
    if (!revision.isEmpty()) {
        currentFrame.setFirmwareRevision(revision);
        qDebug() << "Updated firmware revision from GUI" << currentFrame.getFirmwareRevision();
    }
    // The functions offered follow the new revision.
    collectFrameFromGui(&currentFrame);
    mapFrameToGui(&currentFrame);
}
