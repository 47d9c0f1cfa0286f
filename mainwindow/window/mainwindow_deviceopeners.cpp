// Openers of the dialogs that talk to the sign while they are open (configuration word,
// radar gain) or right after (statistics mode), the radar gain digits, and the connections
// of every dialog opener to the pages and the window shortcuts.
#include "mainwindow.h"

#include "configurator.h"
#include "gradrrec.h"
#include "modeflags.h"
#include "radarsettings.h"
#include "radarsettingsbasic.h"
#include "rdexrec.h"
#include "statistics.h"

#include <QDebug>
#include <QMessageBox>
#include <QShortcut>

namespace {

constexpr ushort kOwnRadarModel = 2;  // the maker's own radar: its gain is set digit by digit
constexpr int kManualRange = 3;       // "Règlages manuels": the gain matches no preset
constexpr int kExtendedStorage = 0;   // "Etendu"
constexpr int kCondensedStorage = 1;  // "Condensé"

} // namespace

void MainWindow::connectDialogOpeners()
{
    connect(tab2_comboBox_position, SIGNAL(currentIndexChanged(int)), this, SLOT(newProfil()));
    connect(gb2_radioButton_1, SIGNAL(clicked(bool)), this, SLOT(Scheduler()));
    connect(gb2_toolButton_scheduler, SIGNAL(clicked(bool)), this, SLOT(Scheduler()));
    connect(gb2_radioButton_3, SIGNAL(clicked(bool)), this, SLOT(checkSmileDisplayDuration()));
    connect(gb2_toolButton_2, SIGNAL(clicked(bool)), this, SLOT(checkMaxSpeed()));
    connect(gb2_radioButton_5, SIGNAL(clicked(bool)), this, SLOT(DynamicDisplay(bool)));
    connect(gb2_radioButton_6, SIGNAL(clicked(bool)), this, SLOT(checkDynamicDisplay()));
    connect(gb2_toolButton_3, SIGNAL(clicked(bool)), this, SLOT(DynamicDisplay(bool)));
    connect(gb3_radioButton_1, SIGNAL(clicked(bool)), this, SLOT(checkFlashDisplay(bool)));
    connect(gb3_radioButton_2, SIGNAL(clicked(bool)), this, SLOT(checkFlashDisplay(bool)));
    connect(gb3_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(flashDisplay(bool)));
    connect(gb6_radioButton_1, SIGNAL(clicked(bool)), this, SLOT(checkFlashDisplay(bool)));
    connect(gb6_radioButton_2, SIGNAL(clicked(bool)), this, SLOT(checkFlashDisplay(bool)));
    connect(gb6_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(flashDisplay(bool)));
    connect(gb9_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(checkRadarSettingsBasic()));
    connect(gb32_pushButton_1, SIGNAL(clicked(bool)), this, SLOT(luminosity()));

    scAdvancedLuminosity = new QShortcut(QKeySequence(QStringLiteral("Ctrl+B")), this, SLOT(AdvancedLuminosity()));
    scLuminosity = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this, SLOT(luminosity()));
    scStatistics = new QShortcut(QKeySequence(QStringLiteral("Ctrl+M")), this, SLOT(statistics()));
    scSpeedOffset = new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this, SLOT(speedOffset()));
}

void MainWindow::configurator()
{
    qDebug() << "Configurator" << currentFrame.getConfigurationWord();
    if (pConfigurator)
        return;
    const uint initialWord = currentFrame.getConfigurationWord();
    qDebug() << "Configurator. Configuration word reference" << initialWord;
    pConfigurator = new Configurator(this, &currentFrame);
    connect(pConfigurator, SIGNAL(sendHardwareConfiguration(QorvFrame::FunctionCode)), this,
            SLOT(frameRequest(QorvFrame::FunctionCode)));
    connect(pConfigurator, SIGNAL(sendHardwareReset()), this, SLOT(resetHardware()));
    connect(this, SIGNAL(transmissionDone(QorvFrame::FunctionCode, int)), pConfigurator,
            SLOT(transmissionStatus(QorvFrame::FunctionCode, int)));

    if (pConfigurator->exec() == QDialog::Accepted) {
        qDebug() << "dlgConfigurator accepted" << pConfigurator->confWord();
        currentFrame.setConfigurationWord(pConfigurator->confWord());
    } else {
        currentFrame.setConfigurationWord(initialWord);
        qDebug() << "dlgConfigurator ignored. Initial confWord restored" << initialWord;
        exchangeFrame(QorvFrame::SCFGW, &currentFrame);
    }

    disconnect(pConfigurator, nullptr, nullptr, nullptr);
    disconnect(this, nullptr, pConfigurator, nullptr);
    delete pConfigurator;
    pConfigurator = nullptr;
}

void MainWindow::checkRadarSettingsBasic()
{
    const PageFill fill(*this);
    qDebug() << "RadarSettings settings";
    collectFrameFromGui(&currentFrame);
    if (pRadarSettingsBasic)
        return;
    // What the dialog's "Reset", "Rafraichir" and "Envoyer" change is put back on Cancel,
    // except what "Envoyer" gave the sign: the program keeps the values the sign took.
    RdexRec signRdex = *currentFrame.rdexRecord();
    pRadarSettingsBasic = new RadarSettingsBasic(this, &currentFrame);
    qDebug() << "Entering radarSettingsBasic settings procedure";
    connect(pRadarSettingsBasic, SIGNAL(sendRadarSettings(QorvFrame::FunctionCode)), this,
            SLOT(frameRequest(QorvFrame::FunctionCode)));
    connect(this, SIGNAL(transmissionDone(QorvFrame::FunctionCode, int)), pRadarSettingsBasic,
            SLOT(transmissionStatus(QorvFrame::FunctionCode, int)));
    const QMetaObject::Connection exchanged = connect(
        this, &MainWindow::transmissionDone, this, [this, &signRdex](QorvFrame::FunctionCode code, int status) {
            if (status == 0 && code == QorvFrame::SRDEX)
                signRdex = *currentFrame.rdexRecord();
        });
    pRadarSettingsBasic->setDebugMode(QORV_DEBUGMODE());

    if (pRadarSettingsBasic->exec() == QDialog::Accepted) {
        const int model = pRadarSettingsBasic->gb39_comboBox_1->currentIndex();
        currentFrame.setRadarModelIndex(ushort(model));
        qDebug() << "Radar mode=" << model;
        if (currentFrame.getRadarModelIndex() == kOwnRadarModel) {
            GradrRec *gain = currentFrame.gradrRecord();
            // A gain that matches no preset keeps its own tens and units.
            const int range = pRadarSettingsBasic->gb39_comboBox_2->currentIndex();
            if (range != kManualRange)
                gain->applyPreset(uint(range));
            gain->setGainHundreds(pRadarSettingsBasic->gb39_checkBox_1->isChecked() ? 1 : 0);
            gain->computeGain(gain->getGainHundreds(), gain->getGainTens(), gain->getGainUnits());
        }
        mapFrameToGui(&currentFrame);
        qDebug() << "radarSettingsBasic settings achieved";
    } else {
        // After a successful "Envoyer" the sign keeps the values sent: so does the program.
        qDebug() << "Restoring previous gain";
        *currentFrame.rdexRecord() = signRdex;
    }

    disconnect(exchanged);
    disconnect(pRadarSettingsBasic, nullptr, nullptr, nullptr);
    disconnect(this, nullptr, pRadarSettingsBasic, nullptr);
    delete pRadarSettingsBasic;
    pRadarSettingsBasic = nullptr;
    qDebug() << "radarSettingsBasic settings ended";
}

void MainWindow::checkRadarSettings()
{
    const PageFill fill(*this);
    if (currentFrame.getRadarModelIndex() != kOwnRadarModel)
        return;
    GradrRec *gain = currentFrame.gradrRecord();
    qDebug() << "RadarSettings settings ----------";
    qDebug() << "Model    :" << currentFrame.getRadarModelIndex();
    qDebug() << "Firmware :" << currentFrame.getAntennaModel();
    qDebug() << "Power saving :" << gain->getGainHundreds();
    qDebug() << "Max signal   :" << gain->getGainTens();
    qDebug() << "Detection threshold   :" << gain->getGainUnits();
    collectFrameFromGui(&currentFrame);

    RadarSettings dialog(this);
    dialog.gb38_comboBox_1->setCurrentIndex(currentFrame.getRadarModelIndex());
    dialog.gb38_lineEdit_2->setText(currentFrame.getAntennaModel());
    dialog.gb38_spinBox_1->setValue(gain->getGainHundreds());
    dialog.gb38_spinBox_2->setValue(gain->getGainTens());
    dialog.gb38_spinBox_3->setValue(gain->getGainUnits());
    dialog.powerEnergy(gain->getGainHundreds());

    qDebug() << "Entering RadarSettings settings procedure";
    if (dialog.exec() == QDialog::Accepted) {
        currentFrame.setRadarModelIndex(ushort(dialog.gb38_comboBox_1->currentIndex()));
        if (currentFrame.getRadarModelIndex() == kOwnRadarModel)
            gain->computeGain(ushort(dialog.gb38_spinBox_1->value()), ushort(dialog.gb38_spinBox_2->value()),
                              ushort(dialog.gb38_spinBox_3->value()));
        mapFrameToGui(&currentFrame);
        qDebug() << "RadarSettings settings achieved";
    }
    qDebug() << "RadarSettings settings ended";
}

void MainWindow::statistics()
{
    const PageFill fill(*this);
    qDebug() << "Statistics settings";
    if (!deviceConnected(false))
        return;
    collectFrameFromGui(&currentFrame);
    const bool v5 = currentFrame.isV5Firmware();
    bool holds = false;
    const bool read = readSignHoldsStatistics(&holds);
    if (pStatistics)
        return;

    pStatistics = new Statistics(this);
    // A summary or list that could not be read may hide statistics: saving them is offered.
    const bool hasStatistics = !read || holds;
    pStatistics->gb33_checkBox_1->setChecked(hasStatistics);
    pStatistics->gb33_checkBox_1->setEnabled(hasStatistics);
    const int storage = currentFrame.getStatisticsStorageMode();
    if (storage == kExtendedStorage) {
        qDebug() << "QORV_STAT_LONG selected";
        pStatistics->gb33_radioButton_1->setChecked(true);
    } else if (storage == kCondensedStorage) {
        qDebug() << "QORV_STAT_SHORT selected";
        pStatistics->gb33_radioButton_2->setChecked(true);
    }

    qDebug() << "Entering statistics settings procedure";
    if (pStatistics->exec() == QDialog::Accepted) {
        qDebug() << "Check new parameters";
        int newStorage = -1;
        if (pStatistics->gb33_radioButton_1->isChecked()) {
            qDebug() << "Extended mode required";
            if (storage == kCondensedStorage)
                newStorage = kExtendedStorage;
        } else if (pStatistics->gb33_radioButton_2->isChecked()) {
            qDebug() << "Condensed mode required";
            if (storage == kExtendedStorage)
                newStorage = kCondensedStorage;
        }
        if (newStorage >= 0 && pStatistics->gb33_checkBox_1->isChecked()) {
            // Changing the mode may clear the sign's memory: its statistics are saved first,
            // and the mode stays as it is unless every day was stored, then read again right
            // before the change (the sign counts on while the questions stand open).
            getStats();
            if (!isStatsDownloadComplete()) {
                warnIncompleteTransfer(tr("Le mode d'enregistrement du radar n'a pas été modifié : le changer "
                                          "pourrait effacer des statistiques qui ne sont pas enregistrées."));
                newStorage = -1;
            } else if (!storeBeforeModeChange()) {
                newStorage = -1;
            }
        }
        // The change is recorded as an erase at the sign's own time, the clock its day files
        // are named by: the computer's time would date it before or after captures it is
        // not. A clock not read on this line is read first.
        if (newStorage >= 0 && !currentFrame.isSignClockKnown()
            && (!exchangeFrame(QorvFrame::GTIME, &currentFrame) || !currentFrame.isSignClockKnown())) {
            newStorage = -1;
            if (!isLineLost())
                QMessageBox::warning(this, tr("Vyrcom"),
                                     tr("L'horloge du radar n'a pas pu être lue : le mode d'enregistrement des "
                                        "statistiques n'a pas été modifié."));
        }
        if (newStorage >= 0) {
            qDebug() << "New mode";
            currentFrame.setStatisticsStorageMode(newStorage);
            qDebug() << "Sending new mode to device";
            mapFrameToGui(&currentFrame);
            if (exchangeFrame(v5 ? QorvFrame::STATS_SCONF : QorvFrame::STATS_SCF, &currentFrame)) {
                settleModeChange();
                QMessageBox::information(this, tr("Vyrcom"), tr("Paramètrage effectué\n"), QMessageBox::Ok);
            } else if (currentFrame.isAnswerRefused()) {
                // The sign said it keeps its mode.
                currentFrame.setStatisticsStorageMode(storage);
                mapFrameToGui(&currentFrame);
                QMessageBox::warning(this, tr("Vyrcom"),
                                     tr("Le matériel a refusé le nouveau mode d'enregistrement des "
                                        "statistiques : il garde son mode actuel."));
            } else {
                // Unanswered, the change may have been taken: the model keeps the new mode until
                // the sign's next read says which, and a send of all parameters sends no mode
                // the sign does not record in.
                QMessageBox::warning(this, tr("Vyrcom"),
                                     tr("Le matériel n'a pas confirmé le nouveau mode d'enregistrement des "
                                        "statistiques : il l'a peut-être pris. La prochaine lecture du radar le "
                                        "dira."));
            }
        }
    }
    delete pStatistics;
    pStatistics = nullptr;
    qDebug() << "Statistics settings ended";
}
