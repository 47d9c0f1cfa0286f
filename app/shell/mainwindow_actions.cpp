/*
 * Builds the main window's menus, tool bar and page button strips, and handles its about box and
 * debug switch. Most of it is table driven: a static row pairs a pointer to member with texts, an
 * icon and a slot, and a loop applies the rows to this window. Source texts stay untranslated in
 * the tables and pass through tr() on each run, so running the builders again after a language
 * change yields texts in the new language. The bug icon action is kept outside the window class
 * and shares the main tool bar with the table's actions.
 */
#include "mainwindow.h"

#include "audit.h"
#include "disabledlook.h"
#include "modeflags.h"
#include "startup.h"

#include <QAction>
#include <QDebug>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

#include <iterator>

namespace {

// The bug icon that debug mode puts on the main tool bar, set exactly while debug mode is
// on and was switched on by the debug command. Guarded: a window that is gone takes it along.
QPointer<QAction> debugAction;

using FormButton = QToolButton *Ui::MainWindow::*;

} // namespace

void MainWindow::initUi()
{
    createActions();
    createToolBars();
    buildLanguageList();
}

// Can run again: the menus and actions of the previous run are deleted before new ones take their
// place. Deleting null does nothing, so the first run only needs these members to start out null.
void MainWindow::createActions()
{
    // Rows hold pointers to members, not objects, so one static table serves whichever window runs
    // the loop.
    struct MenuAction {
        QAction *MainWindow::*action;
        const char *text;
        const char *shortcut;
        const char *statusTip;
        const char *icon;
        // SLOT() yields a string that Qt looks up at run time, so a misspelt or undeclared slot
        // still compiles and only shows up as a failed connect with a warning.
        const char *slot; // null while the feature is not wired
    };
    // QT_TR_NOOP only marks a text for extraction; the translation happens in the loop. The about
    // text keeps its %1 through that loop, so translations must keep it too.
    static const MenuAction menuActions[] = {
        {&MainWindow::quitAct, QT_TR_NOOP("E&xit"), QT_TR_NOOP("Alt+F4"), QT_TR_NOOP("Arrête l'application"),
         ":/images/exit.png", SLOT(close())},
        {&MainWindow::openAct, QT_TR_NOOP("&Ouvrir"), QT_TR_NOOP("Alt+O"), QT_TR_NOOP("Charger les paramètres"),
         ":/images/open.png", SLOT(loadParameters())},
        {&MainWindow::saveAct, QT_TR_NOOP("Enregi&strer"), QT_TR_NOOP("Alt+S"),
         QT_TR_NOOP("Enregistrer les paramètres"), ":/images/save.png", SLOT(saveFrame())},
        {&MainWindow::resetAct, QT_TR_NOOP("&Réinitialiser"), QT_TR_NOOP("Alt+R"),
         QT_TR_NOOP("Paramétres par défaut"), ":/images/reset.png", SLOT(reset())},
        {&MainWindow::eraseAct, QT_TR_NOOP("&Effacer"), QT_TR_NOOP("Alt+E"),
         QT_TR_NOOP("Effacer les statistiques du radar"), ":/images/erase.png", SLOT(dropStats())},
        {&MainWindow::settingsAct, QT_TR_NOOP("&Paramètrage"), QT_TR_NOOP("Alt+P"), QT_TR_NOOP("Configuration"),
         ":/images/settings.png", SLOT(checkSettings())},
        {&MainWindow::languageAct, QT_TR_NOOP("&Langue"), QT_TR_NOOP("Alt+L"), QT_TR_NOOP("Langue du logiciel"),
         ":/images/language.png", SLOT(checkLanguage())},
        {&MainWindow::aboutAct, QT_TR_NOOP("&A propos de %1"), QT_TR_NOOP("CTRL+A"),
         QT_TR_NOOP("A propos de l'application"), ":/images/properties.png", SLOT(about())},
    };

    // Without this a second run would leave the old menus on the menu bar beside the new ones.
    delete fileMenu;
    delete helpMenu;
    for (const MenuAction &entry : menuActions) {
        delete (this->*entry.action);
        auto *action = new QAction(tr(entry.text), this);
        // The shortcut is itself translatable, so a language can choose other keys. The translated
        // text has to parse as a key sequence in the platform's own notation.
        action->setShortcut(QKeySequence(tr(entry.shortcut), QKeySequence::NativeText));
        action->setStatusTip(tr(entry.statusTip));
        action->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        if (entry.slot)
            connect(action, SIGNAL(triggered()), this, entry.slot);
        this->*entry.action = action;
    }
    // The program's name is not translated.
    aboutAct->setText(aboutAct->text().arg(QLatin1String(VYRCOM_NAME)));

    fileMenu = menuBar()->addMenu(tr("&Fichier"));
    // List order is menu order. With fMenuRestricted set, only languageAct, eraseAct and quitAct
    // are added; the four others still exist, so their members stay valid to use.
    for (QAction *action : {openAct, saveAct, resetAct, settingsAct, languageAct, eraseAct, quitAct}) {
        const bool restricted = action == openAct || action == saveAct || action == resetAct || action == settingsAct;
        if (!(fMenuRestricted && restricted))
            fileMenu->addAction(action);
    }
    helpMenu = menuBar()->addMenu(tr("&Aide"));
    helpMenu->addAction(aboutAct);
    createLinkActions();
}

// Can be repeated like createActions(), but the two kinds of button differ: tool bar actions are
// deleted and created anew, while the page buttons belong to the form and are only set up again.
void MainWindow::createToolBars()
{
    struct ToolAction {
        QAction *MainWindow::*action;
        const char *text;
        // Second argument of tr(): it lets one French text have several translations. "Envoyer les
        // paramètres" is looked up under four of them, one for the main tool bar and one for each
        // page strip. Null means a plain lookup.
        const char *disambiguation;
        const char *icon;
        const char *slot; // null while the feature is not wired
        bool enabled;
    };
    static const ToolAction toolActions[] = {
        {&MainWindow::openToolAct, QT_TR_NOOP("Ouvrir un fichier de paramètres"), nullptr, ":/images/open.png",
         SLOT(loadParameters()), true},
        {&MainWindow::detectToolAct, QT_TR_NOOP("Détecter le matériel"), nullptr, ":/images/find.png",
         SLOT(hardwareDetection()), true},
        {&MainWindow::transmitToolAct, QT_TR_NOOP("Envoyer les paramètres"),
         "Main tool bar", ":/images/transmit.png", SLOT(transmitData()), false},
        {&MainWindow::saveToolAct, QT_TR_NOOP("Sauvegarder la configuration"), nullptr, ":/images/save.png",
         SLOT(saveFrame()), true},
        {&MainWindow::statisticsToolAct, QT_TR_NOOP("Télécharger les statistiques"), nullptr,
         ":/images/statistics.png", SLOT(getStats()), false},
        {&MainWindow::testToolAct, QT_TR_NOOP("Tester le matériel"), nullptr, ":/images/test.png", SLOT(testMode()),
         false},
    };

    struct PageToolButton {
        // Indexed by the zero-based page of the loop below, so button[2] belongs to page 3.
        FormButton button[3]; // pages 1, 2 and 3; null where the page has no such button
        const char *icon;
        const char *toolTip;
        const char *disambiguation[3];
        const char *slot; // null while the feature is not wired
        bool hidden;
    };
    static const PageToolButton pageButtons[] = {
        {{&Ui::MainWindow::tb1_toolButton_1, &Ui::MainWindow::tb2_toolButton_1, &Ui::MainWindow::tb3_toolButton_1},
         ":/images/open.png", QT_TR_NOOP("Charger une configuration"), {}, SLOT(loadParameters()), false},
        {{&Ui::MainWindow::tb1_toolButton_2, &Ui::MainWindow::tb2_toolButton_2, &Ui::MainWindow::tb3_toolButton_2},
         ":/images/save.png", QT_TR_NOOP("Sauvegarder la configuration"), {}, SLOT(saveFrame()), false},
        {{&Ui::MainWindow::tb1_toolButton_3, &Ui::MainWindow::tb2_toolButton_3, &Ui::MainWindow::tb3_toolButton_3},
         ":/images/find.png", QT_TR_NOOP("Détecter le matériel"), {}, SLOT(hardwareDetection()), true},
        {{&Ui::MainWindow::tb1_toolButton_4, &Ui::MainWindow::tb2_toolButton_4, &Ui::MainWindow::tb3_toolButton_4},
         ":/images/transmit.png",
         QT_TR_NOOP("Envoyer les paramètres"),
         {"tool bar page 1", "tool bar page 2", "tool bar page 3"},
         SLOT(transmitData()),
         false},
        {{&Ui::MainWindow::tb1_toolButton_5, &Ui::MainWindow::tb2_toolButton_5, &Ui::MainWindow::tb3_toolButton_5},
         ":/images/test.png", QT_TR_NOOP("Tester le matériel"), {}, SLOT(testMode()), false},
        {{&Ui::MainWindow::tb1_toolButton_6, &Ui::MainWindow::tb2_toolButton_6, &Ui::MainWindow::tb3_toolButton_6},
         ":/images/reload.png", QT_TR_NOOP("Recharger les paramètres"), {}, SLOT(reload()), false},
        {{nullptr, nullptr, &Ui::MainWindow::tb3_toolButton_7}, ":/images/24x24/configure-2.png",
         QT_TR_NOOP("Configuration du matériel"), {}, SLOT(configurator()), false},
    };

    for (const ToolAction &entry : toolActions) {
        // Deleting an action also takes it off the tool bar, so a rebuild does not double the
        // icons.
        delete (this->*entry.action);
        QAction *action = toolBar->addAction(QIcon(QString::fromLatin1(entry.icon)),
                                             tr(entry.text, entry.disambiguation));
        if (entry.slot)
            connect(action, SIGNAL(triggered()), this, entry.slot);
        // A rebuild puts each action back to the table's state, so sending, statistics and test
        // are disabled again even if they had been enabled since.
        action->setEnabled(entry.enabled);
        this->*entry.action = action;
    }
    tb4_toolButton_12->setEnabled(false);

    // Pages 1 and 2 get six buttons each and page 3 seven, as the last row has a button there
    // only. The disconnect in this loop drops every connection of a button, whoever made it, so
    // extra connections must be made after this method has run.
    for (int page = 0; page < 3; ++page) {
        for (const PageToolButton &entry : pageButtons) {
            if (!entry.button[page])
                continue;
            QToolButton *button = this->*entry.button[page];
            // The strips are dark: a disabled button must look disabled there.
            button->setIcon(iconWithDimmedDisabledLook(QString::fromLatin1(entry.icon)));
            button->setToolTip(tr(entry.toolTip, entry.disambiguation[page]));
            button->setIconSize(QSize(24, 24));
            // One connection per button however often the bars are rebuilt.
            disconnect(button, nullptr, nullptr, nullptr);
            if (entry.slot)
                connect(button, SIGNAL(clicked()), this, entry.slot);
            // An explicit hide() outlasts the showing of the parent, so the button stays hidden
            // until something shows it. It is connected all the same and works once shown.
            if (entry.hidden)
                button->hide();
        }
    }
    // The bar starts hidden after each build. Its actions, and the bug icon that debugMode() adds,
    // are seen only once the bar is shown.
    toolBar->hide();
}

void MainWindow::createPageToolButtons()
{
    // A size of 0 leaves the button's icon size as it is.
    static const ButtonIcon pageButtonIcons[] = {
        {&Ui::MainWindow::gb45_toolButton_2, ":/images/48x48/actions/view-refresh-4.png", 48},
        {&Ui::MainWindow::gb45_toolButton_3, ":/images/48x48/actions/system-search-3.png", 48},
        {&Ui::MainWindow::gb51_toolButton_2, ":/images/48x48/actions/download.png", 48},
        {&Ui::MainWindow::gb51_toolButton_3, ":/images/48x48/actions/configure-4.png", 48},
        {&Ui::MainWindow::gb52_toolButton_2, ":/images/48x48/actions/view-refresh-4.png", 48},
        {&Ui::MainWindow::gb52_toolButton_3, ":/images/48x48/actions/system-search-3.png", 48},
        {&Ui::MainWindow::gb52_toolButton_4, ":/images/48x48/actions/download.png", 48},
        {&Ui::MainWindow::gb58_toolButton_1, ":/images/48x48/actions/db_update.png", 48},
        {&Ui::MainWindow::gb58_toolButton_2, ":/images/48x48/actions/edit-clear-3.png", 0},
        {&Ui::MainWindow::gb61_toolButton_1, ":/images/48x48/apps/blueproximity.png", 48},
        {&Ui::MainWindow::gb61_toolButton_2, ":/images/16x16/pdf.png", 16},
        {&Ui::MainWindow::gb59_toolButton_1, ":/images/48x48/actions/system-search-3.png", 0},
        {&Ui::MainWindow::gb59_toolButton_2, ":/images/48x48/actions/download.png", 0},
    };
    setButtonIcons(std::begin(pageButtonIcons), std::end(pageButtonIcons));
}

// Takes a half-open range: last points one past the final row and is not read.
void MainWindow::setButtonIcons(const ButtonIcon *first, const ButtonIcon *last)
{
    for (const ButtonIcon *entry = first; entry != last; ++entry) {
        QToolButton *button = this->*entry->button;
        button->setIcon(QIcon(QString::fromLatin1(entry->icon)));
        // For example, a row with 16 gives a 16x16 icon area, while a row with 0 changes only the
        // picture.
        if (entry->iconSize > 0)
            button->setIconSize(QSize(entry->iconSize, entry->iconSize));
    }
}

void MainWindow::about()
{
    const QString title = windowTitle();
    // arg() binds to the last literal alone, so a percent sign in the title or revision is not
    // taken for a placeholder. The tags make the message box show the text as rich text.
    const QString text = QStringLiteral("<B>") + title + QStringLiteral("</B><BR>Revision: ")
                         + QLatin1String(VYRCOM_REVISION) + QStringLiteral("<br>    Date: ")
                         + QLatin1String(VYRCOM_REVISION_DATE)
                         + QStringLiteral("<br><a href=\"mailto:%1\">%2</a><br><br>")
                               .arg(QLatin1String(VYRCOM_CONTACT), QLatin1String(VYRCOM_MAKER));
    QMessageBox::about(this, tr("à propos de %1").arg(title), text);
}

// Each call flips the mode, so the same slot enters and leaves it, and a click on the bug icon
// leaves it.
void MainWindow::debugMode()
{
    QORV_DEBUGMODE() = !QORV_DEBUGMODE();
    if (QORV_DEBUGMODE()) {
        if (!debugAction) {
            debugAction = toolBar->addAction(QIcon(QStringLiteral(":/images/bug.png")), QString());
            connect(debugAction, SIGNAL(triggered()), this, SLOT(debugMode()));
        }
        lblDebug->show();
    } else {
        if (debugAction) {
            // Takes the icon off the bar at once, as the deferred deletion waits for the event
            // loop.
            toolBar->removeAction(debugAction);
            // Deferred: the bug action itself may be what triggered this call.
            debugAction->deleteLater();
        }
        // Cleared now, not when the deletion happens: a switch back on before then would find the
        // old action, add no new icon, and lose the old one soon after.
        debugAction = nullptr;
        lblDebug->hide();
    }
    if (pAudit)
        pAudit->setDebugMode(QORV_DEBUGMODE());
    if (QORV_DEBUGMODE() && !deviceConnected(true)) {
        // Without a sign every function is offered, and the revision is typed by hand.
        currentFrame.setSupportedFunctions(0xff);
        // Removes only this window's connections from the field, so that entering debug mode
        // repeatedly still runs manualRevision() once per Return key.
        disconnect(gb9_lineEdit_firmware, nullptr, this, nullptr);
        connect(gb9_lineEdit_firmware, SIGNAL(returnPressed()), this, SLOT(manualRevision()));
    }
    // Comes last so that it runs with the new mode and, where set above, the full function mask.
    checkFunctionalities();
}

// Prints its result to the debug output and returns nothing. It writes to the window's own
// currentFrame, whose firmware revision is left at 424 afterwards.
void MainWindow::testUnitaires()
{
    currentFrame.setFirmwareRevision(QStringLiteral("424"));
    // Preset so that it has a defined value even if the check does not write to it.
    bool tooRecent = false;
    QString message;
    const bool supported = currentFrame.isFirmwareSupported(QLatin1String(VYRCOM_REVISION), &tooRecent, &message);
    qDebug() << "Retour=" << (supported ? "true" : "false") << message;
}
