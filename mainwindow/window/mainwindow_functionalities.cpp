// Brings the window in line with the sign in the device model: what its firmware revision
// and its model understand decides which widgets, actions and page rows are offered.
#include "mainwindow.h"

#include "ambrrec.h"
#include "aftyrec.h"
#include "gradrrec.h"
#include "modeflags.h"
#include "spyrec.h"
#include "tgsmrec.h"
#include "tricrec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

using F = QorvFrame;

void enableAll(std::initializer_list<QWidget *> widgets, bool enabled)
{
    for (QWidget *widget : widgets)
        widget->setEnabled(enabled);
}

void showAll(std::initializer_list<QWidget *> widgets, bool visible)
{
    for (QWidget *widget : widgets)
        widget->setVisible(visible);
}

} // namespace

// Works from the model to the widgets but also writes to the model on the way: the gain may be
// recomputed, the tricolour flag dropped, a spy frequency filled in. These steps have to bear
// being repeated.
void MainWindow::checkFunctionalities()
{
    qDebug() << "Check functionnalities for revision" << currentFrame.getFirmwareRevision();
    const bool debug = QORV_DEBUGMODE();
    const bool portOpen = deviceConnected(true);
    auto supported = [this](F::FunctionCode code) { return currentFrame.isFunctionSupported(code); };

    const bool luminosity = supported(F::SAFLM);
    enableAll({gb31_pushButton_1, gb32}, luminosity);
    scLuminosity->setEnabled(luminosity);
    scStatistics->setEnabled(supported(F::STATS_SCF));
    scSpeedOffset->setEnabled(supported(F::SOFST));

    const int messagesRow = menuRow(szMenuMessages);
    // Either function is enough for the row to be considered; the message module then decides. A
    // sign that supports STXTM but has no module still has the row hidden.
    if (supported(F::STXTM) || supported(F::SAFTM)) {
        if (messagesRow >= 0)
            setMenuRowHidden(messagesRow, !currentFrame.isMessageModulePresent());
    } else if (messagesRow >= 0) {
        qDebug() << "Message functionnality unavailable for firmware revision - tab removed";
        setMenuRowHidden(messagesRow, true);
    }

    showAll({gb2_label_2, gb2_radioButton_3, gb2_radioButton_4, gb2_toolButton_2},
               currentFrame.isDangerReminder() && currentFrame.isNotRevision100());

    const bool directions = supported(F::STATS_GDR);
    qDebug() << "#1860 : GStatsDirection validity against" << directions;
    // Visibility and use are decided apart: V5 firmware without function 0x10 gets the box shown
    // but greyed, while a sign with neither V5 firmware nor STATS_GDR gets no box.
    if (directions || currentFrame.isV5Firmware()) {
        const bool inOut = currentFrame.hasSupportedFunction(0x10);
        qDebug() << "#1860 : GStatsDirection INOUTDIR function enable" << inOut;
        groupBox_37->show();
        groupBox_37->setEnabled(inOut);
    } else {
        groupBox_37->hide();
    }

    const ushort radarModel = currentFrame.getRadarModelIndex();
    // The index is unsigned, so models 0, 1 and 2 pass; model 2 alone then has its gain recomputed
    // from the three digits, before the limits and the value are read.
    gb9_toolButton_1->setEnabled(radarModel <= 2);
    GradrRec *gain = currentFrame.gradrRecord();
    if (radarModel == 2)
        gain->computeGain(gain->getGainHundreds(), gain->getGainTens(), gain->getGainUnits());
    // The limits go in before the value because a spin box clips what it is given to its current
    // range: with an old maximum of 50, a gain of 80 would end up as 50.
    gb9_spinBox_1->setMinimum(gain->getGainMin());
    gb9_spinBox_1->setMaximum(gain->getGainMax());
    gb9_spinBox_1->setValue(gain->getGain());

    gb9_label_17->setVisible(currentFrame.getMemoryModuleModel() != 0);

    TricRec *tricolour = currentFrame.tricRecord();
    if (supported(F::GTRIC)) {
        gb1_checkBox_1->setEnabled(true);
    } else {
        tricolour->setTriColor(false);
        gb1_checkBox_1->setEnabled(false);
    }
    const bool tricolourOn = tricolour->getTriColor();
    // Called directly because setChecked emits stateChanged only on a real change; with the box
    // already in the right state, the dependent widgets would keep their old enabling. If the box
    // does change, the slot runs again with the same value.
    triColor(tricolourOn ? Qt::Checked : Qt::Unchecked);
    gb1_checkBox_1->setChecked(tricolourOn);
    enableAll({gb5_label_19, gb5_label_9, gb5_horizontalSlider_5, gb5_spinBox_5}, tricolourOn);

    if (supported(F::SMSPY)) {
        // A spy mode is told by the operation that filled the pages, once it has said how it
        // went (PageFill): this runs on every page change too.
        SpyRec *spy = currentFrame.spyRecord();
        // The default applies when mode and frequency are both zero; mode 0 with a frequency of 30
        // keeps its 30.
        if (spy->getSpyMode() == 0 && spy->getSpyFrequency() == 0) {
            spy->setSpyFrequency(12);
            gb43_spinBox->setValue(12);
        }
        groupBox_43->show();
    } else {
        groupBox_43->hide();
    }

    checkDynamicDisplay();
    showHideModem(currentFrame.tgsmRecord()->getModemStatus());

    enableOfferedItems();

    toolBar_text->hide();

    const int resolution = currentFrame.aftyRecord()->getResolutionIndex();
    qDebug() << "checkSettings : Text module detected" << resolution;
    // Index 0 alone brings the combo box; -1 disables both groups and the tool bar; an index such
    // as 2 leaves them enabled with the combo box hidden.
    showAll({gb26_label_1, gb26_comboBox_1}, resolution == 0);
    enableAll({groupBox_26, groupBox_27}, resolution != -1);
    toolBar_4->setEnabled(resolution != -1);

    gb9_lineEdit_firmware->setReadOnly(!(debug && !portOpen));

    const QString redWarning = tr("Seuil d'avertissement avant affichage en rouge ...");
    const QString blinking = tr("Vitesse déclenchement clignotement ...");
    gb1_label_7->setToolTip(redWarning);
    gb5_label_19->setToolTip(redWarning);
    gb1_label_03->setToolTip(blinking);
    gb5_label_13->setToolTip(blinking);

    tb3_toolButton_7->setEnabled(supported(F::SCFGW));

    // Given the record's own value, the call lands in a branch that keeps the current state, so
    // filling the pages neither asks the overwrite question nor goes through leaveAmberMode.
    applyAmberMode(currentFrame.ambrRecord()->getAmberMode());
    checkFlashDisplay(false);

    // Firmware-update lock on the summary and statistics headers.
    for (QLabel *label : {gb45_label_6, gb52_label_6}) {
        // Hidden first, so that a status back at 0 on V4 hardware removes a lock shown earlier,
        // even though its picture stays loaded.
        label->setVisible(false);
        if (!hardwareV4()) {
            label->clear();
        } else if (currentFrame.getFirmwareUpdateStatus() != 0) {
            label->setPixmap(QPixmap(QStringLiteral(":/images/22x22/actions/lock-2.png")));
            label->setVisible(true);
        }
    }

    summaryRefresh();
    gb100_toolButton_2->setVisible(debug);
    loadImageSymbols(locale());
}

// The actions, page tool buttons, tiles and page rows that need a sign, a loaded parameters
// file or the debug mode; with none of them the statistics page is shown.
void MainWindow::enableOfferedItems()
{
    const bool debug = QORV_DEBUGMODE();
    const bool loaded = fOfflineProfile;
    const bool portOpen = deviceConnected(true);
    // Three levels follow from this: some items need nothing, some need any of the three
    // conditions, some need the open port. With a file loaded and no sign, saving is possible but
    // transmitting is not.
    const bool offered = debug || loaded || portOpen;
    for (QAction *action : {openAct, openToolAct, saveToolAct})
        action->setEnabled(true);
    saveAct->setEnabled(offered);
    resetAct->setEnabled(debug || loaded);
    for (QAction *action : {settingsAct, eraseAct, transmitToolAct, statisticsToolAct, testToolAct})
        action->setEnabled(portOpen);

    enableAll({tb1_toolButton_1, tb1_toolButton_2, tb2_toolButton_1, tb2_toolButton_2, tb3_toolButton_1,
                tb3_toolButton_2},
               offered);
    enableAll({tb1_toolButton_3, tb1_toolButton_4, tb2_toolButton_3, tb2_toolButton_4, tb3_toolButton_3,
                tb3_toolButton_4},
               portOpen);
    enableAll({gb45_toolButton_2, gb46_toolButton_1, gb47_toolButton_1, gb48_toolButton_1, gb49_toolButton_1,
                gb49_toolButton_2, gb50_toolButton_1, gb55_toolButton_1, gb56_toolButton_1, gb61_toolButton_1},
               offered);

    for (const QString *title : {&szMenuParameters, &szMenuReseller, &szMenuFactory, &szMenuTransmission,
                                 &szMenuProgramming, &szMenuMessages, &szMenuSummary})
        setMenuItemEnabled(*title, offered);
    setMenuItemEnabled(szMenuWeb, true);

    if (!debug && !loaded && !portOpen && stackedWidget->currentWidget() != stackedWidgetPage9)
        stackedWidget->setCurrentIndex(0);

}

void MainWindow::beginPageFill()
{
    // Fills may nest, and the outermost one owns the flags: a second begin sees a count of 1 and
    // returns, leaving the outer snapshot intact.
    if (iPageFills++ > 0)
        return;
    fPagesFilled = false;
    // Remembered so that endPageFill can tell a line lost during this operation from one that was
    // already down when it began.
    fLineLostBeforeFill = fLineLost;
}

void MainWindow::endPageFill()
{
    if (--iPageFills > 0)
        return;
    // Puts the count back to zero if an end came without its begin, where the decrement gave -1.
    iPageFills = 0;
    // Copied and cleared before the message, because a modal box runs its own event loop, in which
    // another fill may begin and end.
    const bool filled = fPagesFilled;
    fPagesFilled = false;
    // A line lost on the way ends the operation with its own message, and nothing after it.
    if (filled && !(fLineLost && !fLineLostBeforeFill))
        tellSpyMode();
}

// A mode read from the sign is told while a sign is connected; one from another known source, such
// as a file, is told with no connection at all. Mode 0 produces no message.
void MainWindow::tellSpyMode()
{
    // A mode the sign did not give (nor a file, nor a reset) is not told as the sign's.
    if (!currentFrame.isFunctionSupported(F::SMSPY) || currentFrame.spyRecord()->getSpyMode() == 0
        || !currentFrame.parameterSources().isKnown({qint32(F::GMSPY), 0}))
        return;
    // The mode of a sign that is no longer connected is not "this radar"'s.
    if (currentFrame.parameterSources().source({qint32(F::GMSPY), 0}) == ParameterSources::Sign
        && !deviceConnected(true))
        return;
    QMessageBox::information(this, tr("Vyrcom"),
                             tr("Ce radar est paramétré en mode espion.") + QStringLiteral("\n\n")
                                 + tr("Les statistiques de vitesse sont enregistrées mais ne sont pas "
                                      "affichées pour le public.")
                                 + QStringLiteral("\n"),
                             QMessageBox::Ok);
}
