// How the parameter pages react to the user: dependent widgets kept coherent, the unit switch
// converting every stored speed, the amber-only display, the hardware and luminosity tests,
// the auto shut-down delay, the time zones and the page change.
#include "mainwindow.h"

#include "ambrrec.h"
#include "moderec.h"
#include "modeflags.h"
#include "setvrec.h"
#include "tricrec.h"
#include "vyrxxdaolayer.h"
#include "app/core/clock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

namespace {

using F = QorvFrame;
using FormSpinBox = QSpinBox *Ui::MainWindow::*;

constexpr int kCustomMode = 4;
constexpr int kAmberReferenceMode = 2;
// Speed fields of the records hold one byte.
constexpr int kMaxStoredSpeed = 255;

// The speeds of one display mode, in the order they are converted; `set` writes the
// current mode of the speed-threshold record.
struct ModeSpeed
{
    const char *name;
    ushort (*get)(F &frame);
    void (*set)(F &frame, ushort value);
};

// Builds a row from one name: quoted for the log, and pasted after get and set, so the frame's
// getter and the record's setter must share that name.
#define VYR_MODE_SPEED(name) \
    {#name, [](F &f) { return f.get##name(); }, [](F &f, ushort v) { f.setvRecord()->set##name(v); }}
#define VYR_MESSAGE_SPEED(n) \
    {"MsgDisplaySpeed" #n, [](F &f) { return f.getMsgDisplaySpeed(n); }, \
     [](F &f, ushort v) { f.setvRecord()->setMsgDisplaySpeed(n, v); }}

const ModeSpeed kModeSpeeds[] = {
    VYR_MODE_SPEED(MinDisplaySpeed),      VYR_MODE_SPEED(SpeedThreshold),     VYR_MODE_SPEED(BlinkingDisplaySpeed),
    VYR_MODE_SPEED(MaxDisplaySpeed),      VYR_MODE_SPEED(RelaySpeedThreshold), VYR_MODE_SPEED(MidDisplaySpeed),
    VYR_MESSAGE_SPEED(1),                 VYR_MESSAGE_SPEED(2),               VYR_MESSAGE_SPEED(3),
    VYR_MESSAGE_SPEED(4),                 VYR_MESSAGE_SPEED(5),
};

#undef VYR_MODE_SPEED
#undef VYR_MESSAGE_SPEED

// A speed in the new unit; a figure that no longer fits the record's byte is capped so that
// the record never keeps the old figure under the new unit.
ushort convertedSpeed(ushort value, short unit, const QString &name)
{
    const ushort converted = F::convertSpeed(value, unit);
    // 255 is stored as it is; a result of 322 is logged and stored as 255. The comparison has to
    // come before the value reaches a one-byte field, where 322 would wrap to 66.
    if (converted <= kMaxStoredSpeed)
        return converted;
    qWarning().noquote() << "Speed" << name << value << "gives" << converted << "in the new unit - set to"
                         << kMaxStoredSpeed;
    return kMaxStoredSpeed;
}

// Enter answers yes, being the default; leaving the box with Escape counts as no. The texts go
// through MainWindow::tr because a free function has no translation context of its own.
bool askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    question.button(QMessageBox::Yes)->setText(MainWindow::tr("Oui"));
    question.button(QMessageBox::No)->setText(MainWindow::tr("Non"));
    question.setDefaultButton(QMessageBox::Yes);
    return question.exec() == QMessageBox::Yes;
}

} // namespace

// To be called once: these connections are not unique, so a second call would run each slot twice
// per signal. The amberMode radio buttons are absent because applyAmberMode makes their
// connections itself.
void MainWindow::connectPageBehaviour()
{
    for (QSpinBox *duration : {gb7_spinBox_2, gb7_spinBox_3})
        connect(duration, SIGNAL(valueChanged(int)), this, SLOT(adjustMsgDisplay()));
    // clicked, unlike toggled, is not emitted when code checks the button, so filling the pages
    // cannot start a unit conversion.
    for (QRadioButton *unit : {gb13_radioButton_1, gb13_radioButton_2})
        connect(unit, SIGNAL(clicked(bool)), this, SLOT(switchUnits()));
    connect(gb32_pushButton_2, SIGNAL(clicked(bool)), this, SLOT(checkLuminosity()));
    // valueChanged is emitted for values set by code too, which is how refilled reference boxes
    // reach the customer page.
    for (QSpinBox *reference : {gb5_spinBox_1, gb5_spinBox_2, gb5_spinBox_3, gb5_spinBox_4, gb5_spinBox_5, gb6_spinBox_1,
                                gb6_spinBox_2, gb6_spinBox_3, gb6_spinBox_4, gb6_spinBox_5})
        connect(reference, SIGNAL(valueChanged(int)), this, SLOT(synchronizeReferenceValues(int)));
    connect(gb1_checkBox_1, SIGNAL(stateChanged(int)), this, SLOT(triColor(int)));
    connect(gb32_checkBox_1, SIGNAL(stateChanged(int)), this, SLOT(checkLuminosityAuto(int)));
    for (QRadioButton *direction : {gb37_radioButton_1, gb37_radioButton_2})
        connect(direction, SIGNAL(clicked(bool)), this, SLOT(statisticsDirection()));
}

// Leaving automatic luminosity with a stored level of 0 sets 50, while a stored 30 is kept. The
// test reads the model, not a widget.
void MainWindow::checkLuminosityAuto(int state)
{
    if (state == 0 && currentFrame.getLuminosity() == 0)
        currentFrame.setLuminosity(50);
}

// Serves both as the check box's slot and as a direct call when the record must follow without a
// signal. A partially checked state is non-zero and counts as on.
void MainWindow::triColor(int state)
{
    const bool on = state != 0;
    currentFrame.tricRecord()->setTriColor(on);
    for (QWidget *widget : {static_cast<QWidget *>(gb1_label_7), static_cast<QWidget *>(gb1_label_11),
                            static_cast<QWidget *>(gb1_horizontalSlider_6), static_cast<QWidget *>(gb1_spinBox_6)})
        widget->setEnabled(on);
}

void MainWindow::testMode()
{
    if (!deviceConnected(false))
        return;
    qDebug() << "Hardware test started";
    const int savedSpeed = currentFrame.getTestSpeed();
    collectFrameFromGui(&currentFrame);
    const bool bothWays = gb16_checkBox_1->isChecked();
    // STSTS follows only an accepted STEST. The modal box then keeps the test running: the stop
    // below is reached when the user closes it.
    if (exchangeFrame(F::STEST, &currentFrame, nullptr, false)) {
        if (bothWays) {
            qDebug() << "Outgoing vehicule simulation activation";
            exchangeFrame(F::STSTS, &currentFrame, nullptr, false);
        }
        QMessageBox::warning(this, tr("Vyrcom"), tr("Cliquer sur OK\npour terminer le test"), QMessageBox::Ok);
    }
    // The stop is sent whatever happened, so that the sign never stays in its test.
    currentFrame.setTestSpeed(0);
    // The same function starts and stops the test: with the test speed now 0 in the model, this
    // sending is the stop.
    exchangeFrame(F::STEST, &currentFrame, nullptr, false);
    if (bothWays)
        exchangeFrame(F::STSTS, &currentFrame, nullptr, false);
    qDebug() << "Hardware test terminated";
    currentFrame.setTestSpeed(ushort(savedSpeed));
}

void MainWindow::checkLuminosity()
{
    if (!deviceConnected(false))
        return;
    qDebug() << "Luminosity test started";
    collectFrameFromGui(&currentFrame);
    // The second function is sent only if the first went through, and the test starts only after
    // both.
    if (exchangeFrame(F::SAFLM, &currentFrame, nullptr, false)
        && exchangeFrame(F::SANLM, &currentFrame, nullptr, false)) {
        QMessageBox::information(this, tr("Vyrcom"),
                                 tr("Les paramètres de luminosité ont été transmis\net seront pris en compte dans "
                                    "quelques secondes\n\nUne séquence de test va être déclenchée."));
        testMode();
    }
    qDebug() << "Luminosity test ended";
}

void MainWindow::autoShutDown()
{
    bool accepted = false;
    // The delay counts 5-second units, as gb9_spinBox_2 shows it.
    const int value = QInputDialog::getInt(this, tr("Vyrcom"), tr("Délai auto-extinction (x 5 sec.):"),
                                           gb9_spinBox_2->value(), gb9_spinBox_2->minimum(),
                                           gb9_spinBox_2->maximum(), 1, &accepted);
    if (!accepted)
        return;
    currentFrame.setAutoShutdown(ushort(value));
    gb9_spinBox_2->setValue(currentFrame.getAutoShutdown());
    // The model keeps the new delay even if the sending fails. The value is in units and the
    // message in seconds: 12 is announced as 60.
    if (exchangeFrame(F::SAFDL, &currentFrame, nullptr, false))
        QMessageBox::warning(this, tr("Vyrcom"),
                             tr("Seuil d'auto-extinction %1 sec. transmis au matériel.\n\n").arg(value * 5));
}

// Copies the ten values whichever box changed, so the argument is not needed. When several boxes
// are set in a row, the early copies still carry the old values of the others, and the last change
// brings the pairs into line.
void MainWindow::synchronizeReferenceValues(int value)
{
    Q_UNUSED(value)
    qDebug() << Q_FUNC_INFO << "current mode=" << currentFrame.getMode();
    if (currentFrame.getMode() != kCustomMode)
        return;
    // Pointers to members hold no window, so one static table serves any instance; this->* applies
    // them. The fifth gb5 box pairs with gb1_spinBox_6, not with a box of the same number.
    static const FormSpinBox pairs[][2] = {
        {&Ui::MainWindow::gb5_spinBox_1, &Ui::MainWindow::gb1_spinBox_1},
        {&Ui::MainWindow::gb5_spinBox_2, &Ui::MainWindow::gb1_spinBox_2},
        {&Ui::MainWindow::gb5_spinBox_3, &Ui::MainWindow::gb1_spinBox_3},
        {&Ui::MainWindow::gb5_spinBox_4, &Ui::MainWindow::gb1_spinBox_4},
        {&Ui::MainWindow::gb5_spinBox_5, &Ui::MainWindow::gb1_spinBox_6},
        {&Ui::MainWindow::gb6_spinBox_1, &Ui::MainWindow::gb3_spinBox_1},
        {&Ui::MainWindow::gb6_spinBox_2, &Ui::MainWindow::gb3_spinBox_2},
        {&Ui::MainWindow::gb6_spinBox_3, &Ui::MainWindow::gb3_spinBox_3},
        {&Ui::MainWindow::gb6_spinBox_4, &Ui::MainWindow::gb3_spinBox_4},
        {&Ui::MainWindow::gb6_spinBox_5, &Ui::MainWindow::gb3_spinBox_5},
    };
    for (const auto &pair : pairs)
        (this->*pair[1])->setValue((this->*pair[0])->value());
}

void MainWindow::adjustMsgDisplay()
{
    gb7_spinBox_4->setValue(gb7_spinBox_2->value() + gb7_spinBox_3->value());
}

void MainWindow::statisticsDirection()
{
    qDebug() << "Statistics direction";
}

void MainWindow::switchUnits()
{
    const PageFill fill(*this);
    // Taken before collectFrameFromGui, which stores the newly chosen unit in the record;
    // afterwards the old one could not be told.
    const ushort old = currentFrame.modeRecord()->getUnit();
    const bool kmh = gb13_radioButton_1->isChecked();
    // Unit 0 goes with the first radio button, 1 with the second. Clicking the button already
    // chosen still emits clicked, and converting again would apply the factor to speeds already in
    // that unit.
    if ((kmh && old == 0) || (!kmh && old == 1))
        return;
    // The pages are read while they still show old-unit figures, the model is then converted, and
    // the pages are refilled last. Reading after the conversion would put the old figures back
    // under the new unit.
    collectFrameFromGui(&currentFrame);
    // Statistics recorded in the old unit: the user may clear them; the speeds change anyway.
    if (currentFrame.getStatisticsCount() >= 1)
        offerErase(QString(), false);
    convertSpeeds(short(currentFrame.modeRecord()->getUnit()));
    mapFrameToGui(&currentFrame);
}

// The accessors work on the current mode, so each mode is made current in turn and the caller's
// mode is put back afterwards. The limit is exclusive: with 6, modes 1 to 5 are converted.
void MainWindow::convertSpeeds(short unit)
{
    const int savedMode = currentFrame.getMode();
    const int limit = F::getModeLimit(currentFrame.getFirmwareRevision());
    qDebug() << "Max mode=" << limit;
    for (int mode = 1; mode < limit; ++mode) {
        currentFrame.setMode(mode);
        for (const ModeSpeed &speed : kModeSpeeds) {
            const QString name = QStringLiteral("%1 of mode %2").arg(QLatin1String(speed.name)).arg(mode);
            speed.set(currentFrame, convertedSpeed(speed.get(currentFrame), unit, name));
        }
    }
    currentFrame.setMode(savedMode);
    // These four speeds and the two test speeds below are treated as common to the modes; inside
    // the loop above they would be converted once per mode.
    for (ushort index = 0; index < 4; ++index) {
        const ushort converted = convertedSpeed(currentFrame.getPointsSpeed(index), unit,
                                                QStringLiteral("PointsSpeed %1").arg(index));
        currentFrame.setPointsSpeed(index, converted);
    }
    currentFrame.setTestSpeedStart(
        convertedSpeed(ushort(currentFrame.getTestSpeedStart()), unit, QStringLiteral("TestSpeedStart")));
    currentFrame.setTestSpeedStop(
        convertedSpeed(ushort(currentFrame.getTestSpeedStop()), unit, QStringLiteral("TestSpeedStop")));
}

void MainWindow::amberMode(bool fMode)
{
    applyAmberMode(fMode);
    collectFrameFromGui(&currentFrame);
}

// The amber-only display without reading the pages back: the fill of the pages applies it
// to pages that already show the model.
void MainWindow::applyAmberMode(bool fMode)
{
    // Paired with the call that ends the method; a return added in between would skip the matching
    // true.
    speedConstraintMode(false);
    if (!currentFrame.isFunctionSupported(F::SAMBR) && !QORV_DEBUGMODE()) {
        gb2_label_6->hide();
        gb2_radioButton_7->hide();
        gb2_radioButton_8->hide();
    } else if (gb2_label_6->isHidden()) {
        gb2_label_6->show();
        gb2_radioButton_7->show();
        gb2_radioButton_8->show();
    }

    AmbrRec *amberRecord = currentFrame.ambrRecord();
    // From here amber holds the state to end in: the branches update it and the lower half of the
    // method derives the widgets from it.
    bool amber = amberRecord->getAmberMode();
    if (amber && fMode) {
        amberRecord->setAmberMode(true);
    } else if (!amber && fMode) {
        if (askYesNo(this, tr("Vyrcom"),
                     tr("L'utilisation de l'affichage ambre uniquement va écraser vos paramètres de vitesse,\n\n"
                        "souhaitez-vous poursuivre ?\n\n"))) {
            // The threshold goes one below the blinking speed and the margin to 1: with blinking
            // at 50, the threshold becomes 49.
            gb1_spinBox_2->setValue(gb1_spinBox_3->value() - 1);
            gb1_spinBox_6->setValue(1);
            // Kept before the copy: each reseller value changed mirrors all of them back onto
            // the customer page, the other one still unchanged.
            const int threshold = gb1_spinBox_2->value();
            const int margin = gb1_spinBox_6->value();
            if (getRealKnurl(tab2_comboBox_position->currentIndex()) == kCustomMode) {
                gb5_spinBox_2->setValue(threshold);
                gb5_spinBox_5->setValue(margin);
            }
            amberRecord->setAmberMode(true);
            amber = true;
        } else {
            // After a refusal amber stays false, so the end of the method selects the opposite
            // radio buttons, and the speeds are left as they were.
            gb2_radioButton_7->setChecked(false);
            gb6_radioButton_3->setChecked(false);
        }
    } else if (amber && !fMode) {
        leaveAmberMode();
        amber = false;
    } else {
        amberRecord->setAmberMode(false);
    }

    // The radio states are set below without coming back here.
    disconnect(gb2_radioButton_7, SIGNAL(toggled(bool)), this, SLOT(amberMode(bool)));
    disconnect(gb6_radioButton_3, SIGNAL(toggled(bool)), this, SLOT(amberMode(bool)));
    const bool show = !amber;
    for (QWidget *widget : {static_cast<QWidget *>(gb1_label_02), static_cast<QWidget *>(gb1_horizontalSlider_2),
                            static_cast<QWidget *>(gb1_spinBox_2), static_cast<QWidget *>(gb1_label_07),
                            static_cast<QWidget *>(gb1_label_7), static_cast<QWidget *>(gb1_horizontalSlider_6),
                            static_cast<QWidget *>(gb1_spinBox_6), static_cast<QWidget *>(gb1_label_11)})
        widget->setVisible(show);
    gb1_checkBox_1->setEnabled(show);
    if (amber) {
        gb1_checkBox_1->setChecked(false);
        // Called directly because unchecking a box that is already clear emits nothing, and the
        // record and its dependent widgets must still follow.
        triColor(0);
        currentFrame.tricRecord()->setTriColor(false);
        gb6_radioButton_3->setChecked(true);
        gb2_radioButton_7->setChecked(true);
    } else {
        gb6_radioButton_4->setChecked(true);
        gb2_radioButton_8->setChecked(true);
    }
    // The disconnect above removed any earlier copy of these connections, so one of each exists
    // however often the method runs; connect alone would add a copy per call. The first call also
    // creates them.
    connect(gb2_radioButton_7, SIGNAL(toggled(bool)), this, SLOT(amberMode(bool)));
    connect(gb6_radioButton_3, SIGNAL(toggled(bool)), this, SLOT(amberMode(bool)));
    speedConstraintMode(true);
}

// Back from amber-only: the rows take mode 2's speeds, made coherent for a tricolour display.
void MainWindow::leaveAmberMode()
{
    const int savedMode = currentFrame.getMode();
    // The speed getters below depend on the current mode. It stays 2 until the boxes are written,
    // which also keeps synchronizeReferenceValues from mirroring them halfway through.
    currentFrame.setMode(kAmberReferenceMode);
    int maximum = currentFrame.getMaxDisplaySpeed();
    int blinking = currentFrame.getBlinkingDisplaySpeed();
    int threshold = currentFrame.getSpeedThreshold();
    int minimum = currentFrame.getMinDisplaySpeed();
    const int middle = currentFrame.getMidDisplaySpeed();
    F::constrainTricolorSpeeds(&minimum, &threshold, &blinking, &maximum, middle, true);
    gb1_spinBox_4->setValue(maximum);
    gb1_spinBox_3->setValue(blinking);
    gb1_spinBox_2->setValue(threshold);
    gb1_spinBox_1->setValue(minimum);
    gb1_spinBox_6->setValue(middle);
    // Read back after the spin box may have clipped the value, so both pages show the same figure.
    const int margin = gb1_spinBox_6->value();
    triColor(0);
    gb1_checkBox_1->setChecked(false);
    const int position = getRealKnurl(tab2_comboBox_position->currentIndex());
    if (position == 4 || position == 5) {
        gb5_spinBox_4->setValue(maximum);
        gb5_spinBox_3->setValue(blinking);
        gb5_spinBox_2->setValue(threshold);
        gb5_spinBox_1->setValue(minimum);
        gb5_spinBox_5->setValue(margin);
    }
    currentFrame.setMode(savedMode);
    currentFrame.ambrRecord()->setAmberMode(false);
}

// Items are appended and the stored index is applied to their positions, so the box has to be
// empty on entry and the order of the list preserved.
void MainWindow::populateTimeZones()
{
    for (const QString &zone : currentFrame.getAvailableTimeZones())
        gb3_comboBox->addItem(zone);
    gb3_comboBox->setCurrentIndex(currentFrame.getTimeZoneIndex());
}

void MainWindow::checkValues()
{
    QWidget *page = stackedWidget->currentWidget();
    // Refilled before the pages are read at the end of the method, so that collectFrameFromGui
    // finds the model's figures in these boxes.
    if (currentFrame.getMode() == kCustomMode && page == stackedWidgetPage2) {
        gb5_spinBox_1->setValue(currentFrame.getMinDisplaySpeed());
        gb5_spinBox_2->setValue(currentFrame.getSpeedThreshold());
        gb5_spinBox_3->setValue(currentFrame.getBlinkingDisplaySpeed());
        gb5_spinBox_4->setValue(currentFrame.getMaxDisplaySpeed());
        gb5_spinBox_5->setValue(currentFrame.getMidDisplaySpeed());
        QSpinBox *const messages[] = {gb6_spinBox_1, gb6_spinBox_2, gb6_spinBox_3, gb6_spinBox_4, gb6_spinBox_5};
        for (ushort n = 1; n <= 5; ++n)
            messages[n - 1]->setValue(currentFrame.getMsgDisplaySpeed(n));
    }
    // An empty stack has no current widget; the empty name then takes the branch that stops the
    // timer.
    const QString name = page ? page->objectName() : QString();
    qDebug() << "Current widget" << name;
    // The messages page carries its own tool buttons.
    toolBar_text->hide();
    // The platform's task list is polled only while the fleet page is shown.
    if (pTaskTimer) {
        if (name == QLatin1String("stackedWidgetPage9")) {
            // Starting an active timer would restart its interval and push back the next poll.
            if (!pTaskTimer->isActive()) {
                qDebug() << "Web task timer started";
                pTaskTimer->start(VyrClock::delay(10000));
            }
        } else if (pTaskTimer->isActive()) {
            qDebug() << "Web task timer stopped";
            pTaskTimer->stop();
        }
    }
    qDebug() << "Currently selected Tab" << stackedWidget->currentIndex() << " Name=" << name;
    // What the user typed goes into the model first, then the pages are redrawn from it; the other
    // way round the edits would be overwritten.
    collectFrameFromGui(&currentFrame);
    mapFrameToGui(&currentFrame);
}

void MainWindow::timeZoneChanged(int tzIndex)
{
    Q_UNUSED(tzIndex)
    if (!pDaoLayer || !pDaoLayer->isValid()) {
        qWarning() << "Database connection unavailable" << "void MainWindow::timeZoneChanged(int)";
        return;
    }
    if (!deviceConnected(true) || !currentFrame.isFunctionSupported(F::STMCH))
        return;
    const QString zone = gb3_comboBox->currentText();
    const QString title = tr("Fuseau horaire");
    if (!askYesNo(this, title, tr("Voulez-vous mettre à jour votre produit avec le fuseau horaire\n\n'%1'").arg(zone)))
        return;
    // The model keeps the zone even when the sign does not take it.
    currentFrame.setTimeZone(zone);
    // The sign comes before the database, so a failed sending leaves the product record as it was.
    if (!exchangeFrame(F::STMCH, &currentFrame, nullptr, false)) {
        QMessageBox::warning(this, title, tr("Le fuseau horaire n'a pas été transmis au matériel."));
        return;
    }
    ProductRec product = pDaoLayer->productDao.loadByIdentification(currentFrame.getUnid());
    product.setTimeZone(zone);
    // An id of -1 means that no product was found; the test comes first so that update is not
    // tried on it.
    if (product.getId() == -1 || !pDaoLayer->productDao.update(product)) {
        QMessageBox::warning(this, title, tr("Le fuseau horaire n'a pas pu être enregistré pour ce produit."));
        return;
    }
    QMessageBox::information(this, title, tr("Paramètrage effectué\n"));
}
