// The summary page: a header with the sign's identity and verdict (repeated on the
// statistics page) and the tiles filled from the device model, each tile button running one
// short exchange before the page is refreshed.
#include "mainwindow.h"

#include "analogclock.h"
#include "clock.h"
#include "diagnostic.h"
#include "luxrec.h"
#include "modeflags.h"
#include "moltrec.h"
#include "tgsmrec.h"

#include <QDebug>
#include <QGroupBox>
#include <QIcon>
#include <QLCDNumber>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTime>
#include <QToolButton>

namespace {

using F = QorvFrame;

// A constant shared by the two icon helpers and the GPRS tile, so that a button keeps its size
// when its picture changes.
const QSize kTileIconSize(48, 48);
// QT_TRANSLATE_NOOP only marks the text for the translation tools under the MainWindow context.
// The translation itself happens at tr(kUnavailable), which looks the text up in that same
// context, so the two must stay in step.
const char kUnavailable[] = QT_TRANSLATE_NOOP("MainWindow", "<html>Information indisponible pour ce matériel</html>");
const char kNotRead[] = QT_TRANSLATE_NOOP("MainWindow", "<html>Information inconnue : elle n'a pas encore été lue dans le matériel</html>");
const char kUnknownPicture[] = ":/images/48x48/emblem-question.png";

// Sets picture and size together. The path goes through fromLatin1, so image names have to stay
// within Latin-1.
void setTileIcon(QToolButton *button, const char *image)
{
    button->setIcon(QIcon(QString::fromLatin1(image)));
    button->setIconSize(kTileIconSize);
}

// A level of the evaluator and the picture that shows it; levels without a row keep the
// button's picture.
struct LevelPicture
{
    int level;
    const char *image;
};

// The array is taken by reference so that N is deduced and a table can grow without a separate
// length to maintain. The loop does not stop at a match, so with two rows for one level the later
// row would win.
template<size_t N>
void setLevelIcon(QToolButton *button, const LevelPicture (&pictures)[N], int level)
{
    for (const LevelPicture &entry : pictures) {
        if (entry.level == level)
            button->setIcon(QIcon(QString::fromLatin1(entry.image)));
    }
    // Outside the loop, so the size is set even when no row matches the level.
    button->setIconSize(kTileIconSize);
}

} // namespace

// Drift in seconds as the clock tile shows it; every division truncates toward zero and the
// remainder keeps the sign of the drift.
static QString clockDriftText(int drift)
{
    // The unit is chosen on the magnitude, so a clock that is slow by an hour is shown in the same
    // form as one that is fast by an hour.
    const int magnitude = qAbs(drift);
    // Under an hour only whole minutes are shown: 59 gives 0m and -90 gives -1m.
    if (magnitude < 3600)
        return QStringLiteral("%1m").arg(drift / 60);
    // Under a day the hours carry the sign and qAbs strips it from the minutes. For -3725, the
    // division gives -1 and the remainder -125, whose magnitude holds 2 whole minutes, so the text
    // is -1h2m; without qAbs it would read -1h-2m.
    if (magnitude < 86400)
        return QStringLiteral("%1h%2m").arg(drift / 3600).arg(qAbs(drift % 3600) / 60);
    // From 86400 seconds on, whole days are enough: 180000 gives 2 and the leftover hours are
    // dropped.
    return QStringLiteral("%1 %2").arg(drift / 86400).arg(MainWindow::tr("jours"));
}

// The string-based SIGNAL and SLOT macros are resolved at run time, so renaming a slot still
// compiles but leaves its button without effect. The slots take no argument and any bool they
// return is ignored. Calling this twice would connect each button twice and run its slot twice per
// click.
void MainWindow::connectSummaryAndDiagnostics()
{
    connect(gb48_toolButton_1, SIGNAL(clicked()), this, SLOT(synchronizeClock()));
    connect(gb46_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(testBattery()));
    connect(gb47_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(testTemperature()));
    connect(gb49_toolButton_1, SIGNAL(clicked(bool)), this, SLOT(testModem()));
    connect(gb49_toolButton_2, SIGNAL(clicked(bool)), this, SLOT(gprsDiagnostic()));
    connect(gb50_toolButton_1, SIGNAL(clicked()), this, SLOT(testLuminosity()));
    connect(gb51_toolButton_3, SIGNAL(clicked()), this, SLOT(selectDiagnostic()));
    connect(gb53_toolButton_1, SIGNAL(clicked()), this, SLOT(testHardware()));
    connect(gb53_toolButton_2, SIGNAL(clicked(bool)), this, SLOT(gprsDiagnostic()));
    connect(gb56_toolButton_1, SIGNAL(clicked()), this, SLOT(testInternet()));
}

// Looks up the source recorded for entry 0 of the function code, the same entry that
// exchangeReading marks. The tiles use it to tell a measured value from a default of the model.
bool MainWindow::isReadFromSign(QorvFrame::FunctionCode code) const
{
    return currentFrame.parameterSources().source({qint32(code), 0}) == ParameterSources::Sign;
}

// Runs the exchange into currentFrame and records the sign as the source only on success. After a
// failure this method leaves the recorded source alone, so a value read earlier still counts as
// read and one not yet read stays unknown.
bool MainWindow::exchangeReading(QorvFrame::FunctionCode code)
{
    const bool read = exchangeFrame(code, &currentFrame, nullptr, false);
    if (read)
        currentFrame.parameterSources().setSource(code, 0, ParameterSources::Sign);
    return read;
}

// A tile whose measure the sign has not given yet: the question picture and no value.
void MainWindow::showUnknownTile(QWidget *tile, QToolButton *button, QLabel *value)
{
    // The value label is optional: the GPRS tile has none and passes nullptr.
    setTileIcon(button, kUnknownPicture);
    if (value)
        value->clear();
    tile->setToolTip(tr(kNotRead));
}

// Codes the sign does not support are skipped, since waiting for them would hold the verdict back
// for good. A sign that supports neither code therefore counts as read.
bool MainWindow::isVerdictRead()
{
    // The general level stands on the fault word and the displays' faults.
    for (F::FunctionCode code : {F::GDFLT, F::GAFTY}) {
        if (currentFrame.isFunctionSupported(code) && !isReadFromSign(code))
            return false;
    }
    return true;
}

// Redraws the page from currentFrame and fInternet. The test slots run their exchange first and
// call this afterwards, otherwise the tiles would show the previous state. One Diagnostic on the
// model serves the headers and the tiles.
void MainWindow::refreshSummary()
{
    Diagnostic diagnostic(&currentFrame);
    refreshSummaryHeaders(diagnostic);
    refreshBatteryTile(diagnostic);
    refreshTemperatureTile(diagnostic);
    refreshClockTile(diagnostic);
    refreshGprsTile(diagnostic);
    refreshLuminosityTile(diagnostic);

    // Statistics.
    if (currentFrame.getMemoryModuleModel() != 0) {
        setTileIcon(gb55_toolButton_1, ":/images/status/media-flash-4.png");
        // Both counts must be positive for the text to speak of days; a module with 0 days reads
        // "0 vide".
        const bool stored = currentFrame.getStatisticsDayCount() > 0 && currentFrame.getStatisticsCount() > 0;
        gb55_label_2->setText(QStringLiteral("%1 %2").arg(currentFrame.getStatisticsDayCount())
                                  .arg(stored ? tr("jours") : tr("vide")));
    } else {
        setTileIcon(gb55_toolButton_1, ":/images/status/media-flash.png");
    }

    // Bluetooth code.
    const bool bluetooth = (currentFrame.hasSupportedFunction(2)
                            && F::isRevisionAbove225(currentFrame.getFirmwareRevision()))
                           || QORV_DEBUGMODE();
    // Debug mode shows the box whatever the sign supports. Otherwise both the supported function
    // and the revision test are required.
    groupBox_61->setVisible(bluetooth);
    if (bluetooth) {
        gb61_toolButton_1->setIcon(QIcon(QStringLiteral(":/images/48x48/apps/blueproximity.png")));
        gb61_label_2->setText(currentFrame.getShortId());
    }

    // Selector.
    const bool selector = currentFrame.isFunctionSupported(F::GMOLT);
    // The record is consulted only for a sign that supports GMOLT; for others the whole box is
    // hidden, so its last displayed position cannot be mistaken for theirs.
    groupBox_62->setVisible(selector);
    if (selector)
        gb62_lcdNumber->display(int(currentFrame.moltRecord()->getKnurlPosition()));

    // Server.
    if (fInternet) {
        setTileIcon(gb56_toolButton_1, ":/images/status/network-ethernet-connected.png");
        groupBox_56->setToolTip(tr("Connexion avec le serveur Vasktel correcte"));
    } else {
        setTileIcon(gb56_toolButton_1, ":/images/status/network-ethernet-disconnected.png");
        groupBox_56->setToolTip(tr("Pas de connexion avec le serveur Vasktel"));
    }
    gb53_toolButton_4->setEnabled(fInternet);
}

// The verdict, name and revision of the summary's and the statistics page's headers.
void MainWindow::refreshSummaryHeaders(Diagnostic &diagnostic)
{
    const bool portOpen = deviceConnected(true);
    // With a port open the model holds its defaults until the sign has answered: neither a
    // verdict nor a name is the sign's before it was read from it.
    const bool identityKnown = !portOpen || isReadFromSign(F::GIDEN);
    // Stricter than the identity: the name may be known from GIDEN while the fault records are
    // still to be read.
    const bool verdictKnown = portOpen && isVerdictRead();
    // A sign that left records of the last read unread is not said to work correctly.
    const bool unread = currentFrame.parameterSources().unreadCount() > 0;
    // The evaluator is asked only once its inputs were read. Until then -1 stands for no verdict,
    // which cannot match the 0 that means correct operation below.
    const int verdict = verdictKnown ? diagnostic.general() : -1;

    // These initial values are what remains when no port is open; each branch below requires one.
    QString picture = QStringLiteral(":/images/48x48/emblem-question.png");
    QString verdictText = tr("Veuillez connecter votre matériel et lancer une détection");
    // The order matters. Unread records rule out the first two branches, so an open port with a
    // verdict of 0 and one unread record ends in the last branch and shows the error text.
    if (portOpen && !verdictKnown && !unread) {
        verdictText = tr("L'état de votre matériel n'a pas encore été lu");
    } else if (portOpen && verdict == 0 && !unread) {
        picture = QStringLiteral(":/images/48x48/emblem-default.png");
        verdictText = tr("Votre matériel fonctionne correctement");
    } else if (portOpen) {
        picture = QStringLiteral(":/images/48x48/emblem-important-red.png");
        verdictText = tr("Votre matériel présente des erreurs");
    }
    // Both stay empty while the identity is unknown, and the labels are still written below, which
    // clears the name and revision of a sign shown before.
    QString name;
    QString revision;
    if (identityKnown) {
        name = currentFrame.getDeviceName();
        revision = currentFrame.getFirmwareRevision();
        if (hardwareV4())
            revision = QStringLiteral("%1-V4").arg(revision);
    }
    // Each loop feeds one label of each page from the same value, so the two headers cannot
    // disagree.
    for (QLabel *label : {gb45_label_1, gb52_label_1})
        label->setPixmap(QPixmap(picture));
    for (QLabel *label : {gb45_label_3, gb52_label_3})
        label->setText(verdictText);
    for (QLabel *label : {gb45_label_2, gb52_label_2})
        label->setText(name);
    for (QLabel *label : {gb45_label_5, gb52_label_5})
        label->setText(revision);
}

void MainWindow::refreshBatteryTile(Diagnostic &diagnostic)
{
    // Two codes are involved: GAFPW decides whether the tile is available, and GBATT whether a
    // voltage has been read. The unread case has to be tested first, because the next branch
    // accepts any sign that supports GAFPW.
    if (currentFrame.isFunctionSupported(F::GAFPW) && !isReadFromSign(F::GBATT)) {
        showUnknownTile(groupBox_46, gb46_toolButton_1, gb46_label_2);
        groupBox_46->setEnabled(true);
    } else if (currentFrame.isFunctionSupported(F::GAFPW)) {
        static const LevelPicture batteries[] = {{0, ":/images/status/battery-100-2.png"},
                                                 {1, ":/images/status/battery-080-2.png"},
                                                 {4, ":/images/status/battery-060-2.png"},
                                                 {8, ":/images/status/battery-caution-2.png"}};
        // A level missing from the table leaves the picture as it was, which may be the question
        // mark of an unread tile.
        setLevelIcon(gb46_toolButton_1, batteries, diagnostic.battery());
        // Fixed notation with two decimals: 3.6 is shown as 3.60 V.
        gb46_label_2->setText(QStringLiteral("%1 V").arg(double(currentFrame.getBatteryVoltage()), 0, 'f', 2));
        groupBox_46->setToolTip(tr("<html>Minimum : %1 Volts<BR/>Maximum: %2 Volts</html>")
                                    .arg(double(currentFrame.getBatteryVoltageMin()), 0, 'f', 2)
                                    .arg(double(currentFrame.getBatteryVoltageMax()), 0, 'f', 2));
        // Needed because the last branch disables the box; without it the tile would stay grey
        // after a change to a sign that supports the function.
        groupBox_46->setEnabled(true);
    } else {
        setTileIcon(gb46_toolButton_1, ":/images/status/battery-low-3.png");
        gb46_label_2->setText(QStringLiteral("n/a"));
        groupBox_46->setToolTip(tr(kUnavailable));
        // Disabling the group box also disables its test button, so no exchange can be started
        // from here for a function the sign lacks.
        groupBox_46->setEnabled(false);
    }
}

// Follows the same three states as the battery tile (not read, read, unsupported), but GTEMP alone
// decides both support and reading.
void MainWindow::refreshTemperatureTile(Diagnostic &diagnostic)
{
    if (currentFrame.isFunctionSupported(F::GTEMP) && !isReadFromSign(F::GTEMP)) {
        showUnknownTile(groupBox_47, gb47_toolButton_1, gb47_label_2);
        groupBox_47->setEnabled(true);
    } else if (currentFrame.isFunctionSupported(F::GTEMP)) {
        static const LevelPicture temperatures[] = {{1, ":/images/status/thermometer-060.png"},
                                                    {4, ":/images/status/thermometer-080.png"},
                                                    {8, ":/images/status/thermometer-100.png"}};
        setLevelIcon(gb47_toolButton_1, temperatures, diagnostic.temperature());
        // The conversion to int drops any fraction toward zero, so 21.7 would show as 21 °C, while
        // the limits in the tooltip keep two decimals.
        gb47_label_2->setText(QStringLiteral("%1 °C").arg(int(currentFrame.getTemperature())));
        groupBox_47->setToolTip(tr("<html>Minimum : %1 °C<BR/>Maximum: %2 °C</html>")
                                    .arg(double(currentFrame.getTemperatureMin()), 0, 'f', 2)
                                    .arg(double(currentFrame.getTemperatureMax()), 0, 'f', 2));
        groupBox_47->setEnabled(true);
    } else {
        setTileIcon(gb47_toolButton_1, ":/images/status/thermometer-empty.png");
        gb47_label_2->setText(QStringLiteral("n/a"));
        groupBox_47->setToolTip(tr(kUnavailable));
        groupBox_47->setEnabled(false);
    }
}

// This tile has no unsupported state: it is either unknown or shows the drift. Only level 1 of the
// clock evaluation gives the full clock picture; any other level gives the caution picture.
void MainWindow::refreshClockTile(Diagnostic &diagnostic)
{
    if (!isReadFromSign(F::GTIME)) {
        showUnknownTile(groupBox_48, gb48_toolButton_1, gb48_label_2);
    } else {
        setTileIcon(gb48_toolButton_1, diagnostic.clock() == 1 ? ":/images/status/clock-full.png"
                                                               : ":/images/status/clock-caution.png");
        gb48_label_2->setText(clockDriftText(currentFrame.getClockDrift()));
        // Clears the tooltip left by showUnknownTile, which would otherwise still say that the
        // value was not read.
        groupBox_48->setToolTip(QString());
    }
}

void MainWindow::refreshGprsTile(Diagnostic &diagnostic)
{
    // Must come before the modem status test: until GTGSM has been read the status is not the
    // sign's, and the tile could report a missing modem that was simply not asked about.
    if (!isReadFromSign(F::GTGSM)) {
        showUnknownTile(groupBox_49, gb49_toolButton_1, nullptr);
        setTileIcon(gb49_toolButton_2, kUnknownPicture);
    } else if (!currentFrame.tgsmRecord()->getModemStatus()) {
        gb49_toolButton_1->setIcon(QIcon(QStringLiteral(":/images/48x48/actions/network-disconnect-3.png")));
        gb49_toolButton_2->setIcon(QIcon(QStringLiteral(":/images/status/network-wireless-disconnected.png")));
        groupBox_49->setToolTip(tr("Aucun modem GPRS détecté"));
    } else if (currentFrame.getNetworkType() == 1 || currentFrame.getNetworkType() == 2) {
        struct Quality
        {
            int level;
            const char *image;
            const char *toolTip;
        };
        // The tooltips are only marked for translation here, because the table is static and built
        // once; tr() translates them at each refresh.
        static const Quality qualities[] = {
            {0, ":/images/status/network-wireless-full.png", QT_TR_NOOP("Qualité de transmission GPRS optimale")},
            {1, ":/images/status/network-wireless-high.png", QT_TR_NOOP("Qualité de transmission bonne : %1")},
            {2, ":/images/status/network-wireless-low.png", QT_TR_NOOP("Qualité de transmission basse: %1")},
            {4, ":/images/status/network-wireless-medium.png", QT_TR_NOOP("Qualité de transmission moyenne: %1")},
            {8, ":/images/status/network-wireless-disconnected.png",
             QT_TR_NOOP("Qualité de transmission (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit "
                        "avancé")},
        };
        // Evaluated once before the search. A level without a row leaves the picture and tooltip
        // unchanged.
        const int level = diagnostic.communication();
        for (const Quality &quality : qualities) {
            if (quality.level != level)
                continue;
            gb49_toolButton_2->setIcon(QIcon(QString::fromLatin1(quality.image)));
            QString toolTip = tr(quality.toolTip);
            // The text for level 0 has no %1, and calling arg() on it would make Qt log a warning.
            // The other texts take the network level in that place.
            if (toolTip.contains(QLatin1String("%1")))
                toolTip = toolTip.arg(currentFrame.getNetworkLevel());
            groupBox_49->setToolTip(toolTip);
        }
    } else {
        gb49_toolButton_1->setIcon(QIcon(QStringLiteral(":/images/48x48/actions/network-connect-3.png")));
        groupBox_49->setToolTip(tr("Contacter le S.A.V. Vasktel pour un diagnostic avancé des communications GPRS"));
    }
    // The branches above set several icons without a size, so both sizes are set here for all of
    // them.
    gb49_toolButton_1->setIconSize(kTileIconSize);
    gb49_toolButton_2->setIconSize(kTileIconSize);
}

void MainWindow::refreshLuminosityTile(Diagnostic &diagnostic)
{
    // Fetched ahead of the support test but shown only in the branch where the value was read from
    // the sign.
    const int lux = currentFrame.luxRecord()->getNumericLuminosity();
    if (currentFrame.isFunctionSupported(F::GNLUX_AMBIENT) && !isReadFromSign(F::GNLUX_AMBIENT)) {
        showUnknownTile(groupBox_50, gb50_toolButton_1, gb50_label_2);
        groupBox_50->setEnabled(true);
    } else if (currentFrame.isFunctionSupported(F::GNLUX_AMBIENT)) {
        // Only two pictures exist for this tile: level 0 is optimal and any other level is
        // reported as bad, with the lux value in the tooltip.
        if (diagnostic.luminosity() == 0) {
            setTileIcon(gb50_toolButton_1, ":/images/status/display-brightness-full.png");
            groupBox_50->setToolTip(tr("Qualité de luminosité optimale"));
        } else {
            setTileIcon(gb50_toolButton_1, ":/images/status/display-brightness-off.png");
            groupBox_50->setToolTip(
                tr("Qualité de luminosité (%1) mauvaise, veuillez contacter le S.A.V Vasktel pour un audit avancé")
                    .arg(lux));
        }
        gb50_label_2->setText(QStringLiteral("%1 Lux").arg(lux));
        groupBox_50->setEnabled(true);
    } else {
        setTileIcon(gb50_toolButton_1, ":/images/status/display-brightness-off.png");
        gb50_label_2->setText(QStringLiteral("n/a"));
        groupBox_50->setToolTip(tr(kUnavailable));
        groupBox_50->setEnabled(false);
    }
}

// One exchange of a tile button; the page is refreshed whatever the outcome.
bool MainWindow::runSummaryTest(QorvFrame::FunctionCode code, bool portCheck)
{
    // Leaves before the exchange and the refresh, so without a device the tiles keep what they
    // showed.
    if (portCheck && !deviceConnected(false))
        return false;
    bool result = false;
    // An unsupported code sends nothing and counts as a failure, yet the page is still refreshed.
    if (currentFrame.isFunctionSupported(code))
        result = exchangeReading(code);
    refreshSummary();
    return result;
}

bool MainWindow::testBattery()
{
    // Success marks GBATT as read, which is what refreshBatteryTile waits for before it shows a
    // voltage. The temperature and modem tests work the same way with their own codes.
    return runSummaryTest(F::GBATT, true);
}

bool MainWindow::testTemperature()
{
    return runSummaryTest(F::GTEMP, true);
}

bool MainWindow::testModem()
{
    return runSummaryTest(F::GTGSM, true);
}

// Does not go through runSummaryTest because the longer timeout has to surround the exchange.
bool MainWindow::testLuminosity()
{
    // The sign measures for a long while before it answers.
    currentFrame.setTimeout(20);
    bool result = false;
    if (currentFrame.isFunctionSupported(F::GNLUX_AMBIENT))
        result = exchangeReading(F::GNLUX_AMBIENT);
    // Put back whether or not the exchange succeeded; otherwise later exchanges on this frame
    // would inherit the long wait.
    currentFrame.setTimeout(3);
    refreshSummary();
    return result;
}

bool MainWindow::testInternet()
{
    // The ping comes before the refresh, which draws the server tile from fInternet. The sign
    // takes no part, so no port is required.
    pingServer(true);
    refreshSummary();
    return fInternet;
}

void MainWindow::synchronizeClock()
{
    if (!deviceConnected(false) || !currentFrame.isFunctionSupported(F::STIME))
        return;
    // The answers are not checked; a clock the program chose not to set is told.
    QString notSet;
    setSignClock(&notSet);
    // A lost line suppresses the message, even when a reason was given.
    if (!notSet.isEmpty() && !isLineLost())
        QMessageBox::warning(this, tr("Vyrcom"), notSet);
    // The clock is read back even if it was not set, so that the tile shows the drift the sign has
    // now and not the one from before.
    exchangeReading(F::GTIME);
    refreshSummary();
}

// Does nothing while pClock is null. The time comes from VyrClock and not from the sign.
void MainWindow::updateRadarClock()
{
    if (pClock)
        pClock->setTime(VyrClock::now().time());
}
