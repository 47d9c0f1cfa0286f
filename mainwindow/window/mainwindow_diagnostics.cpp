// The diagnostics page: the component rows and the GPRS rows evaluated from the device model,
// the fault words read again, and the sign's step-by-step GPRS test followed row by row.
#include "mainwindow.h"

#include "aftyrec.h"
#include "progresstasks.h"
#include "tgsmrec.h"

#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QToolButton>

namespace {

using F = QorvFrame;

const char kNoFault[] = ":/images/dialog-accept-2.png";
const char kFault[] = ":/images/dialog-close-2.png";
const char kUnknown[] = ":/images/dialog-question-2.png";

void setFaultPicture(QLabel *label, bool fault)
{
    label->setPixmap(QPixmap(QString::fromLatin1(fault ? kFault : kNoFault)));
}

} // namespace

// The six GPRS rows in table order, each with its picture and value labels.
struct MainWindow::GprsRow
{
    // Both fields are pointers to members of the form, so the table holds no widget addresses and
    // stays valid before a window exists; showGprsRow applies them to this.
    QLabel *Ui::MainWindow::*picture;
    QLabel *Ui::MainWindow::*value;
};

namespace {
// The order has to match the entries of gprsRows(), because these values index that table
// directly. GprsRowCount has to stay last: it sizes the table and ends the loop of
// initDisplayGprsDiagnostic.
enum GprsRowIndex { ModemRow, SimRow, NetworkTypeRow, ReceptionRow, GprsConnectionRow, ServerRow, GprsRowCount };
}

const MainWindow::GprsRow *MainWindow::gprsRows()
{
    static const GprsRow rows[GprsRowCount] = {
        {&Ui::MainWindow::gb53_label_17, &Ui::MainWindow::gb53_label_23},
        {&Ui::MainWindow::gb53_label_18, &Ui::MainWindow::gb53_label_24},
        {&Ui::MainWindow::gb53_label_19, &Ui::MainWindow::gb53_label_25},
        {&Ui::MainWindow::gb53_label_20, &Ui::MainWindow::gb53_label_26},
        {&Ui::MainWindow::gb53_label_21, &Ui::MainWindow::gb53_label_27},
        {&Ui::MainWindow::gb53_label_22, &Ui::MainWindow::gb53_label_28},
    };
    return rows;
}

// Looks up the two labels of the row and leaves the drawing to displayGprsDiagnostic. row is not
// range-checked, so it must be one of the GprsRowIndex values below GprsRowCount.
void MainWindow::showGprsRow(int row, diagStepStatus status, const QString &explain)
{
    displayGprsDiagnostic(status, this->*gprsRows()[row].picture, explain, this->*gprsRows()[row].value);
}

// One index serves both the page stack and the menu list, so pages and menu entries must keep the
// same order. A negative row means the menu has no such entry, and the current page then stays.
void MainWindow::selectDiagnostic()
{
    const int row = menuRow(szMenuDiagnostic);
    if (row < 0)
        return;
    stackedWidget->setCurrentIndex(row);
    setMenuRowHidden(row, false);
    listWidget->setCurrentRow(row);
}

// sDefaul goes to hasDeviceFault as it is; globalDiagnostic passes single bits (1, 4, 8, 16), one
// for each row drawn this way.
void MainWindow::setHardwareDiagnostic(ushort sDefaul, QLabel *pLabel)
{
    setFaultPicture(pLabel, currentFrame.hasDeviceFault(sDefaul));
}

// pLabel must be valid, while pExplain may be null for a row without text. An empty szExplain
// clears the text, so an explanation from an earlier run does not stay beside a new picture.
void MainWindow::displayGprsDiagnostic(diagStepStatus status, QLabel *pLabel, QString szExplain, QLabel *pExplain)
{
    // This picture remains for a status that none of the cases below handles.
    const char *image = ":/images/warning.png";
    switch (status) {
    case StepUnknown:
        image = kUnknown;
        break;
    case StepRunning:
        image = ":/images/reload.png";
        break;
    case StepOk:
        image = kNoFault;
        break;
    case StepFailed:
        image = kFault;
        break;
    }
    pLabel->setPixmap(QPixmap(QString::fromLatin1(image)));
    if (!pExplain)
        return;
    if (szExplain.isEmpty())
        pExplain->clear();
    else
        pExplain->setText(szExplain);
}

void MainWindow::initDisplayGprsDiagnostic(diagStepStatus status)
{
    for (int row = 0; row < GprsRowCount; ++row)
        showGprsRow(row, status);
}

void MainWindow::showUnknownRow(QLabel *picture)
{
    picture->setPixmap(QPixmap(QString::fromLatin1(kUnknown)));
}

// Redraws the page from the device model without talking to the sign, so testHardware calls it
// once its readings are over. It also puts the GPRS rows back to unknown, which wipes the result
// of an earlier GPRS test.
void MainWindow::globalDiagnostic()
{
    // Until the sign gave its fault word (and its modem state), its rows say nothing.
    if (isReadFromSign(F::GDFLT)) {
        setHardwareDiagnostic(1, gb53_label_9);
        setHardwareDiagnostic(4, gb53_label_11);
        setHardwareDiagnostic(8, gb53_label_12);
        setHardwareDiagnostic(16, gb53_label_13);
        // This row and the one of bit 32 have two sources: the bit of the fault word and the
        // detailed defects in the aftyRecord. Either one is enough: with bit 2 clear but
        // getNumericDefaults() returning 1, the row still shows a fault.
        setFaultPicture(gb53_label_10,
                        currentFrame.hasDeviceFault(2) || currentFrame.aftyRecord()->getNumericDefaults() != 0);
        setFaultPicture(gb53_label_14,
                        currentFrame.hasDeviceFault(32) || currentFrame.aftyRecord()->getTextDefaults() != 0);
    } else {
        for (QLabel *row : {gb53_label_9, gb53_label_10, gb53_label_11, gb53_label_12, gb53_label_13, gb53_label_14})
            showUnknownRow(row);
    }
    const bool modem = currentFrame.tgsmRecord()->getModemStatus();
    if (isReadFromSign(F::GTGSM))
        setFaultPicture(gb53_label_15, !modem);
    else
        showUnknownRow(gb53_label_15);
    // The button follows the modem flag of the record, since the GPRS test needs a modem.
    gb53_toolButton_2->setEnabled(modem);
    initDisplayGprsDiagnostic(StepUnknown);
    gb53_label_8->hide();
    gb53_label_16->hide();
}

// Fills the GPRS rows from the values the model already holds, with no exchange. In state 4, which
// gprsDiagnostic sets before it launches the test, the rows stay unknown instead of showing values
// from before.
void MainWindow::globalDiagnosticGprs()
{
    initDisplayGprsDiagnostic(StepUnknown);
    if (currentFrame.getGprsDiagnosticState() == 4)
        return;
    showGprsRow(ModemRow, currentFrame.isModemOk() ? StepOk : StepFailed);
    // Status 0 is the good case; any other value fails the row and shows its text.
    if (currentFrame.getSimStatus() == 0)
        showGprsRow(SimRow, StepOk);
    else
        showGprsRow(SimRow, StepFailed, currentFrame.getSimStatusText());
    // Reception has no check of its own here: it passes or fails with the network type. Type 2
    // shows both rows ok with the level text, type 0 shows both failed and only the first gets a
    // text.
    const int type = currentFrame.getNetworkType();
    if (type == 1 || type == 2) {
        showGprsRow(NetworkTypeRow, StepOk, currentFrame.getNetworkTypeText());
        showGprsRow(ReceptionRow, StepOk, currentFrame.getNetworkLevelText());
    } else {
        showGprsRow(NetworkTypeRow, StepFailed, currentFrame.getNetworkTypeText());
        showGprsRow(ReceptionRow, StepFailed);
    }
    showGprsRow(GprsConnectionRow, currentFrame.isGprsConnected() ? StepOk : StepFailed);
    showGprsRow(ServerRow, currentFrame.isServerConnected() ? StepOk : StepFailed);
}

// The fault word is the minimum: without GDFLT support the method stops before any exchange or
// redraw. GAFNE and GTGSM are optional extras. The results of the readings are not tested here,
// because globalDiagnostic asks isReadFromSign which of GDFLT and GTGSM can be shown.
void MainWindow::testHardware()
{
    qDebug() << "#1972 Test hardware";
    if (!deviceConnected(false))
        return;
    qDebug() << "#1972 Test hardware" << "basic level";
    if (!currentFrame.isFunctionSupported(F::GDFLT))
        return;
    qDebug() << "#1972 Test hardware" << "sending GDefault frame";
    exchangeReading(F::GDFLT);
    qDebug() << "#1972 Detailed Test hardware checking";
    if (currentFrame.isFunctionSupported(F::GAFNE)) {
        qDebug() << "#1972 Test hardware" << "sending GDeviceErrorReport frame";
        exchangeReading(F::GAFNE);
    } else {
        qDebug() << "#1972 Test hardware GDeviceErrorReport frame not supported" << currentFrame.getFirmwareRevision();
    }
    qDebug() << "#1972 Detailed GPRS checking";
    if (currentFrame.isFunctionSupported(F::GTGSM)) {
        qDebug() << "#1972 Test GPRS" << "sending GGPrsTest frame";
        exchangeReading(F::GTGSM);
    }
    globalDiagnostic();
}

// The rows of one queued step: a section that passed shows its row ok and the next one
// running; a section that failed shows its own row failed.
void MainWindow::showGprsStep(int step, bool ok)
{
    // Steps are numbered as single bits (1, 2, 4, 8, 16), not as row indexes, so a step cannot be
    // passed to showGprsRow directly.
    switch (step) {
    case 1:
        if (!ok) {
            showGprsRow(ModemRow, StepFailed, tr("Modem inaccessible"));
            return;
        }
        showGprsRow(ModemRow, StepOk);
        showGprsRow(SimRow, StepRunning);
        // The busy window may be gone; the rows are updated all the same.
        if (pBusyWindow)
            pBusyWindow->setText(tr("Vérification de l'état de la carte SIM ..."));
        return;
    case 2:
        if (!ok) {
            showGprsRow(SimRow, StepFailed, currentFrame.getSimStatusText());
            return;
        }
        showGprsRow(SimRow, StepOk);
        showGprsRow(NetworkTypeRow, StepRunning);
        if (pBusyWindow)
            pBusyWindow->setText(tr("Vérification du type de connexion et mesure de la qualité ..."));
        return;
    // One step settles two rows, network type and reception, which is why five steps cover six
    // rows.
    case 4:
        if (!ok) {
            showGprsRow(NetworkTypeRow, StepFailed, currentFrame.getNetworkTypeText());
            showGprsRow(ReceptionRow, StepFailed);
            return;
        }
        showGprsRow(NetworkTypeRow, StepOk, currentFrame.getNetworkTypeText());
        showGprsRow(ReceptionRow, StepOk, currentFrame.getNetworkLevelText());
        showGprsRow(GprsConnectionRow, StepRunning);
        if (pBusyWindow)
            pBusyWindow->setText(tr("Vérification de l'état de connexion GPRS ..."));
        return;
    case 8:
        if (!ok) {
            showGprsRow(GprsConnectionRow, StepFailed, tr("Echec de la connexion"));
            return;
        }
        showGprsRow(GprsConnectionRow, StepOk);
        showGprsRow(ServerRow, StepRunning);
        if (pBusyWindow)
            pBusyWindow->setText(tr("Vérification de la connexion au serveur Internet..."));
        return;
    case 16:
        // The last section has no following row to start, so both outcomes fit in one call; the
        // empty text on success clears the value label.
        showGprsRow(ServerRow, ok ? StepOk : StepFailed, ok ? QString() : tr("Echec de la connexion"));
        return;
    default:
        // The model's own first entry and any step the page does not know.
        return;
    }
}

// Runs the test in one exchange, then replays the queued steps into the rows. Both outcomes meet
// at the end, where the busy window is closed and the timeout put back; an early return would skip
// both.
void MainWindow::gprsDiagnostic()
{
    qDebug() << "GPRS diagnostic ...";
    replaceBusyWindow(this, tr("Diagnostic avancé de la connexion GPRS"));

    // Set before the exchange, because the state is read back after it and 2 is then logged as
    // success. Left at 4, it keeps globalDiagnosticGprs from evaluating the rows.
    currentFrame.setGprsDiagnosticState(4);
    initDisplayGprsDiagnostic(StepRunning);
    // The test gets a longer timeout than the 3 set again at the end of the method. The previous
    // value is not saved, so 3 applies afterwards whatever it was.
    currentFrame.setTimeout(60);

    if (!exchangeFrame(F::GDGSM_DIAG, &currentFrame, nullptr, false)) {
        qDebug() << "GPRS diagnostic launching error - abort";
        // The test did not start, so the running pictures set above must not stay.
        initDisplayGprsDiagnostic(StepUnknown);
        currentFrame.setGprsDiagnosticState(8);
    } else {
        if (pBusyWindow)
            pBusyWindow->setText(tr("Démarrage du test ..."));
        qDebug() << "GPRS diagnostic started";
        qDebug() << "GPRS diagnostic in progress ...";
        if (pBusyWindow)
            pBusyWindow->setText(tr("Vérification présence modem ..."));
        int step = 0;
        bool ok = false;
        // Each call hands over one step with its result and returns false when there is none left,
        // which ends the loop. showGprsStep relies on the order of the steps, since a passed step
        // marks the next row as running.
        while (currentFrame.takeGprsDiagnosticStep(&step, &ok))
            showGprsStep(step, ok);
        if (currentFrame.getGprsDiagnosticState() == 2)
            qDebug() << "GPRS diagnostic terminated successfully";
        else
            qDebug() << "GPRS diagnostic abnormal termination";
    }

    if (pBusyWindow) {
        qDebug() << "Removing progressTasks dialog";
        closeBusyWindow();
    }
    currentFrame.setTimeout(3);
}
