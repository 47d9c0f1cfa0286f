// The window frame: the form, menus, tool bar, shortcuts, debug mode and the about and
// explanation boxes.

#include "mainwindow.h"

#include "compacttabstyle.h"
#include "graphlog.h"
#include "graphresources.h"
#include "graphversion.h"

#include <QAction>
#include <QDebug>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

namespace vyrgraph {

// Order matters here: the image resources and the form come before anything that uses them, and
// createActions comes before enableActions, which works through the pointers it sets. The window
// ends up in its state without data: the Open action is usable, the export and settings actions
// are not.
MainWindow::MainWindow()
    : QMainWindow(nullptr)
    // The page forms' members stay null until their pages are built.
    , Ui::MainWindowDistributionPage()
    , Ui::MainWindowPercentilePage()
    , Ui::MainWindowMeasurePage()
{
    ensureGraphResources();
    Ui::MainWindow::setupUi(this);
    new CompactTabStyle(tabWidget->tabBar());
    // Connected after setupUi, so tab changes made while the form is filled build nothing.
    // buildPage is called on every later change, return visits to a page included.
    connect(tabWidget, &QTabWidget::currentChanged, this, [this](int index) { buildPage(tabWidget->widget(index)); });
    setWindowIcon(QIcon(QStringLiteral(":/images/logo.png")));
    createActions();
    createToolBars();
    qDebug() << "Initialisation données statistiques";
    m_statistics.reset();
    setMinSpeedDefault();
    fillSpeedAreaList();
    refreshSpeedArea();
    enableActions(false);

    auto *debugShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F1), this);
    // Active whenever this window is, whichever child has the focus.
    debugShortcut->setContext(Qt::WindowShortcut);
    // Connections by SIGNAL and SLOT names are matched at run time: a renamed slot still compiles
    // and only prints a warning.
    connect(debugShortcut, SIGNAL(activated()), this, SLOT(debugMode()));
    auto *dividerShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_D), this);
    dividerShortcut->setContext(Qt::WindowShortcut);
    connect(dividerShortcut, SIGNAL(activated()), this, SLOT(setDivider()));

    connect(gb1_button_refresh, SIGNAL(clicked()), this, SLOT(checkParameters()));
    gb2_toolButton->setIcon(QIcon(QStringLiteral(":/images/24x24/actions/system-settings.png")));
    connect(gb2_toolButton, SIGNAL(clicked()), this, SLOT(manageSpeedArea()));
    connectCampaignList(true);

    gb0_logo->setPixmap(QPixmap(QStringLiteral(":/images/logo-transparent.png")));
    gb0_logo->setAlignment(Qt::AlignCenter);
    // Start value; runVyrgraph hands over the session's language once the window exists.
    m_language = QStringLiteral("fr_FR");
}

void MainWindow::createActions()
{
    struct Row {
        // A reference to the member pointer, so that the loop below fills the member itself,
        // although the rows are const.
        QAction *&action;
        QString text;
        // The shortcut and the status tip are only marked for translation in the table and go
        // through tr in the loop; the text is translated already.
        const char *shortcut;
        const char *statusTip;
        const char *icon;
    };
    const Row rows[] = {
        {m_actOpen, tr("&Ouvrir"), QT_TR_NOOP("CTRL+O"), QT_TR_NOOP("Ouvre un fichier de statistiques"), ":/images/open.png"},
        {m_actExport, tr("&Exporter"), QT_TR_NOOP("CTRL+S"), QT_TR_NOOP("Exporte les statistiques dans un fichier"),
         ":/images/spreadsheet.png"},
        {m_actExit, tr("E&xit"), QT_TR_NOOP("Alt+F4"), QT_TR_NOOP("Arrête l'application"), ":/images/exit.png"},
        {m_actRange, tr("&Portée"), QT_TR_NOOP("CTRL+P"), QT_TR_NOOP("Portée du radar"), ":/images/settings.png"},
        {m_actFilter, tr("&Précision"), QT_TR_NOOP("CTRL+F"), QT_TR_NOOP("Interval de temps"), ":/images/time.png"},
        {m_actAbout, tr("&A propos de %1").arg(QLatin1String(GraphVersion::programName)), QT_TR_NOOP("CTRL+A"),
         QT_TR_NOOP("A propos de l'application"), ":/images/properties.png"},
    };
    for (const Row &row : rows) {
        row.action = new QAction(QIcon(QString::fromLatin1(row.icon)), row.text, this);
        // The shortcut is translated too, so a language file can change the keys.
        row.action->setShortcut(QKeySequence(tr(row.shortcut)));
        row.action->setStatusTip(tr(row.statusTip));
    }
    connect(m_actOpen, SIGNAL(triggered()), this, SLOT(dataLoad()));
    connect(m_actExport, SIGNAL(triggered()), this, SLOT(exportCsv()));
    connect(m_actExit, SIGNAL(triggered()), this, SLOT(close()));
    connect(m_actRange, SIGNAL(triggered()), this, SLOT(setRange()));
    connect(m_actFilter, SIGNAL(triggered()), this, SLOT(setFilter()));
    connect(m_actAbout, SIGNAL(triggered()), this, SLOT(about()));
    // Lasts only until the constructor calls enableActions(false).
    m_actFilter->setEnabled(true);

    m_menuFile = mainMenuBar->addMenu(tr("&Fichier"));
    m_menuFile->addAction(m_actOpen);
    m_menuFile->addAction(m_actExport);
    m_menuFile->addAction(m_actExit);
    m_menuTools = mainMenuBar->addMenu(tr("&Outils"));
    m_menuTools->addAction(m_actRange);
    m_menuTools->addAction(m_actFilter);
    m_menuAbout = mainMenuBar->addMenu(tr("&A propos"));
    m_menuAbout->addAction(m_actAbout);
}

// These actions are separate from the menu's, so enableActions does not grey them: their slots can
// be called before a file is loaded.
void MainWindow::createToolBars()
{
    mainToolBar->addAction(QIcon(QStringLiteral(":/images/open.png")), tr("&Ouvrir"), this, SLOT(dataLoad()));
    mainToolBar->addAction(QIcon(QStringLiteral(":/images/pdf.png")), tr("Document PDF"), this, SLOT(exportPdf()));
    mainToolBar->addAction(QIcon(QStringLiteral(":/images/spreadsheet.png")), tr("Exporter"), this,
                           SLOT(exportCsv()));
    mainToolBar->addAction(QIcon(QStringLiteral(":/images/reload.png")), tr("rafraichir"), this, SLOT(reload()));
    mainToolBar->addAction(QIcon(QStringLiteral(":/images/printer.png")), tr("Imprimer"), this, SLOT(print()));
}

// Open, Exit and About are not touched, so a file can be opened in either state.
void MainWindow::enableActions(bool enable)
{
    m_actExport->setEnabled(enable);
    m_actRange->setEnabled(enable);
    m_actFilter->setEnabled(enable);
    gb1_comboBox_1->setEnabled(enable);
    gb2_toolButton->setEnabled(enable);
}

// A hidden label stays hidden until it is shown explicitly, so setting the text of gb3_label_4 or
// gb3_label_11 is not enough to bring it back.
void MainWindow::clearResults()
{
    for (QLabel *value : {gb3_label_8, gb3_label_9, gb3_label_10, gb3_label_11, gb3_label_12,
                          gb3_label_13, gb3_label_14})
        value->clear();
    gb3_label_4->hide();
    gb3_label_11->hide();
}

void MainWindow::about()
{
    const QString name = QLatin1String(GraphVersion::programName);
    const QString address = QLatin1String(GraphVersion::supportAddress);
    // One arg call fills both %1 places, the link's target and its visible text.
    const QString text = QStringLiteral("<B>") + name + QStringLiteral("</B><BR>Revision: ")
                         + QLatin1String(GraphVersion::version) + QStringLiteral("<br>    Date: ")
                         + QLatin1String(GraphVersion::releaseDate)
                         + QStringLiteral("<br><a href=\"mailto:%1\">%1</a>").arg(address);
    QMessageBox::about(this, tr("à propos %1").arg(name), text);
}

void MainWindow::zoomIn()
{
}

void MainWindow::zoomOut()
{
}

// Switches debug mode both ways: Ctrl+F1 and the bug button both call it. Switching on adds the
// export-all shortcut and the button, switching off removes them. The flag is flipped first, so
// the code below acts on the new state.
void MainWindow::debugMode()
{
    fDebugMode() = !fDebugMode();
    if (fDebugMode()) {
        // A second shortcut on the same keys would make them ambiguous, and Qt would then no
        // longer emit activated for either.
        if (!m_exportAllShortcut) {
            m_exportAllShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_X), this);
            m_exportAllShortcut->setContext(Qt::WindowShortcut);
            connect(m_exportAllShortcut, SIGNAL(activated()), this, SLOT(exportAll()));
        }
        qDebug() << "Activation du mode 'mise au point'";
        m_debugAction = mainToolBar->addAction(QIcon(QStringLiteral(":/images/bug.png")), tr(""));
        connect(m_debugAction, SIGNAL(triggered()), this, SLOT(debugMode()));
        return;
    }
    // Deleted at once, unlike the button: its signal goes to exportAll, not to this slot.
    delete m_exportAllShortcut;
    m_exportAllShortcut = nullptr;
    qDebug() << "Desactivation du mode 'mise au point'";
    if (m_debugAction) {
        // The button may be the sender of this very call: leave the tool bar now, go once
        // the signal has returned.
        mainToolBar->removeAction(m_debugAction);
        m_debugAction->deleteLater();
        m_debugAction = nullptr;
    }
}

void MainWindow::explainPercentile()
{
    // The whole French text is the translation key: one changed character loses its translation
    // until the language files match again.
    QMessageBox::information(
        this, tr("Statistiques"),
        tr("<h3>Définition des percentiles <sup>*</*></h3><hr/>La vitesse <b>V85</b> définit la "
           "vitesse en dessous de laquelle circulent 85 % des VL libres (non contraints par la "
           "circulation des autres véhicules).<br/><br/>Les valeurs <b>V50</b> et <b>V30</b> "
           "mesurent respectivement les vitesses 50 et 30<br/><br/>(*) <i>source : SETRA "
           "2008</i><br/><br/>"),
        QMessageBox::Close, QMessageBox::NoButton);
}

void MainWindow::explainMean()
{
    // NoButton as the default leaves the choice to Qt, which has only Close to pick here.
    QMessageBox::information(this, tr("Statistiques"),
                             tr("Les moyennes sont de type 'arithmétiques'."), QMessageBox::Close,
                             QMessageBox::NoButton);
}

} // namespace vyrgraph
