/*
 * Builds the main window and checks what a user or caller can reach: widgets by object name, start
 * values, menu actions, message boxes, debug mode, stored settings and whether texts fit. Paths
 * are set up once for the run, and before each test the debug flag is cleared and the settings
 * file deleted, so windows start from the same state. Widgets are looked up through child() and
 * menu entries through menuAction(). Some pages are built only when first opened, so tests that
 * look inside them call openEveryPage() first. Slots are private and are therefore invoked by name
 * through the meta-object.
 */
#include "campaign.h"
#include "campaignsynopsis.h"
#include "formfont.h"
#include "graphclock.h"
#include "graphlog.h"
#include "graphpaths.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "testmain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMetaMethod>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>

using namespace vyrgraph;

namespace {

// The window's slots in meta-object order, as the window's callers address them.
const char *const slotTable[] = {
    "about()", "dataLoad()", "exportPdf()", "exportCsv()", "exportAll()", "print()", "setRange()",
    "setMinSpeedDefault()", "setMinSpeed(ushort)", "getMinSpeed()", "setFilter()", "createGraph()",
    "checkSpeedArea()", "checkParameters()", "checkDateChanged(QDateTime)", "reload()", "zoomIn()",
    "zoomOut()", "debugMode()", "meantime(QDateTime,QDateTime)", "xmSpeed(QDateTime,QDateTime)",
    "vehicleNumber(QDateTime,QDateTime)", "manageSpeedArea()", "minSpeedChanged(double)",
    "explainPercentile()", "explainMean()", "setDivider()",
    "selectCampaign(QString,QDateTime*,QDateTime*,int*)", "setStartDate(QDateTime)",
    "setEndDate(QDateTime)", "startDate()", "endDate()", "updateCampaign(QListWidgetItem*)",
    "updateCampaign()", "describeCampaign(QListWidgetItem*)", "describeCampaign()",
    "on_gb1_dateTimeEdit_1_dateTimeChanged(QDateTime)",
    "on_gb1_dateTimeEdit_2_dateTimeChanged(QDateTime)",
};

// Searches the whole tree below the parent, not just direct children, and gives null when no
// object has both this name and this type. A widget on a page that has not been built yet is also
// not found.
template <typename T>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Opens each page of the tab widget once, as the user does, and comes back to the first: some
// pages are built only when they are first opened.
void openEveryPage(MainWindow &window)
{
    auto *tabs = child<QTabWidget>(&window, "tabWidget");
    // Page 0 is already current in a new window, so the first step changes nothing; building is
    // set off by the moves to the other pages. The pages stay built after the return to page 0.
    for (int index = 0; index < tabs->count(); ++index)
        tabs->setCurrentIndex(index);
    tabs->setCurrentIndex(0);
}

} // namespace

// Most tests create their own window on the stack, so nothing but the settings file, the log and
// the application-wide state can pass from one to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void windowFrame();
    void widgetClasses_data();
    void widgetClasses();
    void tabs();
    void criteriaStartValues();
    void percentileAndDetailPages();
    void pagesBuiltWhenOpened_data();
    void pagesBuiltWhenOpened();
    void menuActions_data();
    void menuActions();
    void menusAndToolBar();
    void enabledAtStart();
    void aboutBox();
    void explanationBoxes();
    void debugModeSwitch();
    void debugButtonSwitchesOff();
    void clearResultsHidesMeasureCount();
    void slotsInTableOrder();
    void settingsStartEmpty();
    void setFileStoresFileAndDirectory();
    void settingsSharedWithVyrcom();
    void settingsOutsideKinds();
    void languageAndDates();
    void wholeLabels();
    void allTabsShown();
    void startUpImage();

private:
    QAction *menuAction(MainWindow &window, const QString &text);
};

// Runs once, before the first init(), so that the paths are in place by the time the settings file
// is looked up.
void TestMainWindow::initTestCase()
{
    QVERIFY(setGraphRoots());
    MessageCapture quiet;
    createDirectories();
}

// The debug flag is global, and a test that stops at a failed check can leave it on. The settings
// file must go because several tests require that it does not exist or holds only their own keys.
void TestMainWindow::init()
{
    fDebugMode() = false;
    QFile::remove(QORV_SETTINGSFILE());
}

// Looks only in the menus of the menu bar, one level deep, since the tool bar has an action with
// the text "&Ouvrir" as well. The text must match exactly, including the ampersand. An unknown
// text gives null.
QAction *TestMainWindow::menuAction(MainWindow &window, const QString &text)
{
    for (QAction *menu : window.menuBar()->actions())
        for (QAction *action : menu->menu()->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

void TestMainWindow::windowFrame()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vyrgraph"));
    QCOMPARE(window.size(), QSize(919, 700));
    QCOMPARE(window.minimumSize(), QSize(800, 640));
    QCOMPARE(window.sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QVERIFY(!window.windowIcon().isNull());
    auto *toolBox = child<QToolBox>(&window, "toolBox");
    QCOMPARE(toolBox->minimumWidth(), 170);
    // QWIDGETSIZE_MAX is Qt's default and means that the width has no upper limit.
    QCOMPARE(toolBox->maximumWidth(), QWIDGETSIZE_MAX);
    QCOMPARE(toolBox->count(), 2);
    QCOMPARE(toolBox->itemText(0), QStringLiteral("Critères"));
    QCOMPARE(toolBox->itemText(1), QStringLiteral("Données"));
    QCOMPARE(toolBox->currentIndex(), 0);
    // The first page of the tool box is the one named page_tool_2, so names and positions do not
    // run in the same order.
    QCOMPARE(toolBox->widget(0)->objectName(), QStringLiteral("page_tool_2"));
    QCOMPARE(child<QTabWidget>(&window, "tabWidget")->minimumSize(), QSize(200, 600));
    QCOMPARE(window.menuBar()->objectName(), QStringLiteral("mainMenuBar"));
    QVERIFY(!window.menuBar()->isNativeMenuBar());
    auto *toolBar = child<QToolBar>(&window, "mainToolBar");
    QCOMPARE(toolBar->iconSize(), QSize(16, 16));
    QCOMPARE(window.toolBarArea(toolBar), Qt::TopToolBarArea);
    // Called through QMainWindow so that the base class's own accessor is used, even if MainWindow
    // has a member of the same name that would hide it.
    QCOMPARE(static_cast<QMainWindow &>(window).statusBar(), child<QStatusBar>(&window, "statusBar"));
}

// Each object name is also the name of its data row, so a failure says which widget is concerned.
void TestMainWindow::widgetClasses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    const QList<QPair<const char *, const char *>> rows = {
        {"centralWidget", "QWidget"}, {"toolBox", "QToolBox"}, {"page_tool_2", "QWidget"},
        {"gb1_label_1", "QLabel"}, {"gb1_dateTimeEdit_1", "QDateTimeEdit"}, {"gb1_label_2", "QLabel"},
        {"gb1_dateTimeEdit_2", "QDateTimeEdit"}, {"gb1_button_refresh", "QPushButton"},
        {"gb1_label_3", "QLabel"}, {"gb1_textEdit", "QTextEdit"}, {"gb1_comboBox_1", "QComboBox"},
        {"gb1_label_4", "QLabel"}, {"gb1_label_5", "QLabel"}, {"gb2_textEdit", "QLineEdit"},
        {"gb2_toolButton", "QToolButton"}, {"gb1_doubleSpinBox_1", "QDoubleSpinBox"},
        {"gb1_label_6", "QLabel"}, {"page_tool_1", "QWidget"}, {"label_6", "QLabel"},
        {"label_7", "QLabel"}, {"label_start_date", "QLabel"}, {"label_end_date", "QLabel"},
        {"label_8", "QLabel"}, {"label_17", "QLabel"}, {"tabWidget", "QTabWidget"},
        {"page_1_view", "QWidget"}, {"gb0_logo", "QLabel"}, {"page_5_view", "QWidget"},
        {"page_2_view", "QWidget"}, {"widget", "QWidget"}, {"label", "QLabel"}, {"line_2", "QFrame"},
        {"line", "QFrame"}, {"percentile_label_1", "QLabel"}, {"percentile_label_2", "QLabel"},
        {"line_3", "QFrame"}, {"line_4", "QFrame"}, {"tab5_button_1", "QPushButton"},
        {"v85_in", "QWidget"}, {"v85_in_label", "QLabel"}, {"v30_out_label", "QLabel"},
        {"v85_ou", "QLabel"}, {"label_18", "QLabel"}, {"page_4_view", "QTableWidget"},
        {"listWidget", "QListWidget"}, {"groupBox_3", "QGroupBox"}, {"gb3_label_1", "QLabel"},
        {"gb3_label_14", "QLabel"}, {"line_5", "QFrame"}, {"gb3_pushButton", "QPushButton"},
        {"mainMenuBar", "QMenuBar"}, {"mainToolBar", "QToolBar"}, {"statusBar", "QStatusBar"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.first) << row.first << row.second;
    // Layouts are QObjects but not widgets, which is why the test searches for a plain QObject
    // instead of a QWidget.
    const QList<QPair<const char *, const char *>> layouts = {
        {"gridLayout", "QGridLayout"}, {"ingoing", "QHBoxLayout"}, {"outgoing", "QHBoxLayout"},
        {"percentile_layout_1", "QVBoxLayout"}, {"percentile_layout_2", "QVBoxLayout"},
        {"v_in_layout", "QVBoxLayout"}, {"v_out_layout", "QVBoxLayout"}, {"gridLayout_9", "QGridLayout"},
    };
    for (const auto &row : layouts)
        QTest::newRow(row.first) << row.first << row.second;
}

void TestMainWindow::widgetClasses()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    MainWindow window;
    // Names such as line_2, v85_in_label and page_4_view do not exist until their page has been
    // opened once.
    openEveryPage(window);
    QObject *object = window.findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    // Compares the exact class, not the inheritance: a widget listed as QWidget fails if it turns
    // into a subclass of it.
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

void TestMainWindow::tabs()
{
    MainWindow window;
    auto *tabWidget = child<QTabWidget>(&window, "tabWidget");
    // The order on screen, which differs from the numbers in the names: page_5 comes second and
    // page_percentile stands before page_4.
    const QStringList pages{"page_1", "page_5", "page_2", "page_3", "page_percentile", "page_4", "page_6"};
    const QStringList texts{"Moyennes", "Maximum", "Nombre de véhicules", "Répartitions",
                            "Percentiles", "Données", "Campagnes"};
    QCOMPARE(tabWidget->count(), pages.size());
    for (int index = 0; index < pages.size(); ++index) {
        QCOMPARE(tabWidget->widget(index)->objectName(), pages.at(index));
        QCOMPARE(tabWidget->tabText(index), texts.at(index));
        // Expects an icon on each tab except the last, "Campagnes", at index 6.
        QCOMPARE(tabWidget->tabIcon(index).isNull(), index == 6);
    }
    QCOMPARE(tabWidget->currentIndex(), 0);
    QVERIFY(tabWidget->isMovable());
    QVERIFY(!tabWidget->tabsClosable());
    QCOMPARE(tabWidget->elideMode(), Qt::ElideNone);
    // Only the first 40 characters are compared, up to and including "spread", so the details of
    // the gradient may change freely.
    QCOMPARE(child<QWidget>(&window, "page_5_view")->styleSheet().left(40),
             QStringLiteral("background-color: qlineargradient(spread"));
    auto *logo = child<QLabel>(&window, "gb0_logo");
    QCOMPARE(logo->pixmap(Qt::ReturnByValue).size(), QSize(495, 441));
    QCOMPARE(logo->alignment(), Qt::AlignCenter);
    // The label with the distribution text is looked up only after the pages have been opened,
    // since the page showing it may not be built before.
    openEveryPage(window);
    QVERIFY(child<QLabel>(&window, "label")->text().contains("Répartition des véhicules par tranche de vitesse"));
}

void TestMainWindow::criteriaStartValues()
{
    MainWindow window;
    auto *start = child<QDateTimeEdit>(&window, "gb1_dateTimeEdit_1");
    auto *end = child<QDateTimeEdit>(&window, "gb1_dateTimeEdit_2");
    QCOMPARE(start->dateTime(), QDateTime(QDate(2011, 1, 1), QTime(0, 0)));
    // The start period covers January 2011 but ends at 23:00 on the 31st, not at midnight.
    QCOMPARE(end->dateTime(), QDateTime(QDate(2011, 1, 31), QTime(23, 0)));
    for (QDateTimeEdit *edit : {start, end}) {
        QCOMPARE(edit->displayFormat(), QStringLiteral("dd/MM/yyyy HH:mm"));
        QVERIFY(edit->calendarPopup());
    }
    auto *minSpeed = child<QDoubleSpinBox>(&window, "gb1_doubleSpinBox_1");
    // No decimals and a step of 1 mean that only whole speeds from 0 to 250 can be chosen. The
    // field starts at 15.
    QCOMPARE(minSpeed->decimals(), 0);
    QCOMPARE(minSpeed->minimum(), 0.0);
    QCOMPARE(minSpeed->maximum(), 250.0);
    QCOMPARE(minSpeed->singleStep(), 1.0);
    QCOMPARE(minSpeed->value(), 15.0);
    // The captions are compared to the letter, including the space before the colon that some have
    // and others lack. The dates and label_17 show "-" as long as no data is loaded.
    const QList<QPair<const char *, const char *>> texts = {
        {"gb1_label_1", "Début :"}, {"gb1_label_2", "Fin :"}, {"gb1_label_3", "Commentaire:"},
        {"gb1_label_4", "Emplacement :"}, {"gb1_label_5", "Lieu de la mesure:"},
        {"gb1_label_6", "Vitesse minimale prise en compte :"}, {"label_start_date", "-"},
        {"label_end_date", "-"}, {"label_17", "-"}};
    for (const auto &row : texts)
        QCOMPARE(child<QLabel>(&window, row.first)->text(), QString::fromUtf8(row.second));
    QCOMPARE(child<QAbstractButton>(&window, "gb1_button_refresh")->text(), QStringLiteral("Rafraichir"));
    auto *areaButton = child<QToolButton>(&window, "gb2_toolButton");
    QCOMPARE(areaButton->toolTip(), QStringLiteral("Gérer les zones de vitesses"));
    QVERIFY(!areaButton->icon().isNull());
    QVERIFY(child<QLineEdit>(&window, "gb2_textEdit")->text().isEmpty());
    QVERIFY(child<QTextEdit>(&window, "gb1_textEdit")->toPlainText().isEmpty());
    QCOMPARE(child<QLabel>(&window, "label_8")->textFormat(), Qt::AutoText);
    QVERIFY(child<QLabel>(&window, "label_6")->text().contains("Début d'exploitation"));
}

void TestMainWindow::percentileAndDetailPages()
{
    MainWindow window;
    openEveryPage(window);
    // The start value is written with a decimal comma, as in French, and is plain text in the
    // label.
    for (const char *name : {"v85_in_label", "v50_in_label", "v30_in_label", "v85_out_label",
                             "v50_out_label", "v30_out_label"})
        QCOMPARE(child<QLabel>(&window, name)->text(), QStringLiteral("0,0"));
    for (const char *name : {"label_4", "label_10", "label_12", "label_18", "label_14", "label_16"})
        QCOMPARE(child<QLabel>(&window, name)->text(), QStringLiteral("Km/h"));
    // Kerning is off for the ingoing value and on for the outgoing one. The difference is part of
    // the expected appearance, so the two must not be made alike by accident.
    QVERIFY(!child<QLabel>(&window, "v85_in_label")->font().kerning());
    QVERIFY(child<QLabel>(&window, "v85_out_label")->font().kerning());
    QCOMPARE(child<QWidget>(&window, "v50_out")->minimumSize(), QSize(130, 64));
    auto *help = child<QPushButton>(&window, "tab5_button_1");
    QVERIFY(help->text().isEmpty());
    QVERIFY(help->isFlat());
    QVERIFY(!help->icon().isNull());
    QVERIFY(child<QLabel>(&window, "percentile_label_2")->text().contains("Véhicules sortants"));

    auto *table = child<QTableWidget>(&window, "page_4_view");
    const QStringList headers{"Date", "Nombre de relevés", "Nombre véhicules", "Vitesse moyenne",
                              "Vitesse maximale", "Sens"};
    // Colours for the first four headers only. The last two columns must have no background brush
    // at all, which is checked by the brush style because a brush without style still reports a
    // colour.
    const QList<QColor> colours{QColor(255, 0, 0), QColor(170, 170, 255), QColor(255, 255, 255),
                                QColor(170, 170, 255)};
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->rowCount(), 0);
    QVERIFY(!table->isSortingEnabled());
    for (int column = 0; column < 6; ++column) {
        QTableWidgetItem *header = table->horizontalHeaderItem(column);
        QCOMPARE(header->text(), headers.at(column));
        const QBrush brush = header->background();
        if (column < 4)
            QCOMPARE(brush.color(), colours.at(column));
        else
            QCOMPARE(brush.style(), Qt::NoBrush);
    }
    const QList<QPair<const char *, const char *>> captions = {
        {"gb3_label_1", "Date d'enregistrement:"}, {"gb3_label_2", "Date de début:"},
        {"gb3_label_3", "Date de fin:"}, {"gb3_label_4", "Nombre de mesures:"},
        {"gb3_label_5", "Nombre de jours:"}, {"gb3_label_6", "Titre"}, {"gb3_label_7", "Commentaires"}};
    for (const auto &row : captions)
        QCOMPARE(child<QLabel>(&window, row.first)->text(), QString::fromUtf8(row.second));
    // Labels 1 to 7 are captions and 8 to 14 the values, which stay empty until a campaign is
    // described. The name built here is a temporary that lives until the end of the statement,
    // long enough for the lookup.
    for (int number = 8; number <= 14; ++number)
        QVERIFY(child<QLabel>(&window, qPrintable(QString("gb3_label_%1").arg(number)))->text().isEmpty());
    QCOMPARE(child<QAbstractButton>(&window, "gb3_pushButton")->text(), QStringLiteral("Editer"));
    QCOMPARE(child<QListWidget>(&window, "listWidget")->count(), 0);
}

// The distribution, percentile and measure pages hold nothing until they are first opened;
// opened, they show their whole content at once, before any event is processed.
void TestMainWindow::pagesBuiltWhenOpened_data()
{
    // Names a page and one widget inside it that serves as proof that the page's content exists.
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("widget");
    QTest::newRow("distribution") << "page_3" << "line_2";
    QTest::newRow("percentile") << "page_percentile" << "v85_in_label";
    QTest::newRow("measures") << "page_4" << "page_4_view";
}

void TestMainWindow::pagesBuiltWhenOpened()
{
    QFETCH(QString, page);
    QFETCH(QString, widget);
    MainWindow window;
    // The window has to be shown, because isVisible() is true only when all ancestors are visible
    // too.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = child<QTabWidget>(&window, "tabWidget");
    QWidget *container = window.findChild<QWidget *>(page);
    QVERIFY(container);
    // Before the first opening, the page is an empty container: it has no layout, and the widget
    // is nowhere in the window.
    QVERIFY(!container->layout());
    QVERIFY(!window.findChild<QWidget *>(widget));
    // Building must happen within this call. No events are processed between here and the
    // visibility check, so content added later from the event loop would fail.
    tabs->setCurrentWidget(container);
    auto *shown = window.findChild<QWidget *>(widget);
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    // The content belongs to this window and has not come up as a window of its own.
    QCOMPARE(shown->window(), &window);
    // Opened again: the same widgets, not a second copy.
    tabs->setCurrentIndex(0);
    tabs->setCurrentWidget(container);
    QCOMPARE(window.findChildren<QWidget *>(widget).size(), 1);
    QCOMPARE(window.findChild<QWidget *>(widget), shown);
}

// One row for each menu entry, with the menu it must be found in. The texts keep their ampersands
// because menuAction() compares them literally.
void TestMainWindow::menuActions_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("statusTip");
    QTest::newRow("open") << "&Fichier" << "&Ouvrir" << QKeySequence(Qt::CTRL + Qt::Key_O)
                          << "Ouvre un fichier de statistiques";
    QTest::newRow("export") << "&Fichier" << "&Exporter" << QKeySequence(Qt::CTRL + Qt::Key_S)
                            << "Exporte les statistiques dans un fichier";
    QTest::newRow("exit") << "&Fichier" << "E&xit" << QKeySequence(Qt::ALT + Qt::Key_F4)
                          << "Arrête l'application";
    QTest::newRow("range") << "&Outils" << "&Portée" << QKeySequence(Qt::CTRL + Qt::Key_P)
                           << "Portée du radar";
    QTest::newRow("filter") << "&Outils" << "&Précision" << QKeySequence(Qt::CTRL + Qt::Key_F)
                            << "Interval de temps";
    QTest::newRow("about") << "&A propos" << "&A propos de Vyrgraph"
                           << QKeySequence(Qt::CTRL + Qt::Key_A) << "A propos de l'application";
}

void TestMainWindow::menuActions()
{
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, statusTip);
    MainWindow window;
    QAction *action = menuAction(window, text);
    QVERIFY(action);
    QCOMPARE(action->shortcut(), shortcut);
    QCOMPARE(action->statusTip(), statusTip);
    QVERIFY(!action->icon().isNull());
    // The window owns the actions rather than the menus that list them.
    QCOMPARE(action->parent(), &window);
    // Finding the action somewhere is not enough: the menu with the expected title must contain
    // it. The text is compared first, so only the matching menu is searched.
    bool inMenu = false;
    for (QAction *entry : window.menuBar()->actions())
        inMenu |= entry->text() == menu && entry->menu()->actions().contains(action);
    QVERIFY(inMenu);
}

void TestMainWindow::menusAndToolBar()
{
    MainWindow window;
    QStringList menus;
    for (QAction *entry : window.menuBar()->actions())
        menus << entry->text();
    QCOMPARE(menus, (QStringList{"&Fichier", "&Outils", "&A propos"}));
    QStringList buttons;
    // The tool bar's actions are separate from those in the menus, even where the text is the
    // same: "&Ouvrir" has Ctrl+O in the menu and no shortcut here. One key on two active actions
    // would be ambiguous to Qt, and neither would be triggered.
    for (QAction *action : child<QToolBar>(&window, "mainToolBar")->actions()) {
        buttons << action->text();
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(action->statusTip().isEmpty());
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(buttons, (QStringList{"&Ouvrir", "Document PDF", "Exporter", "rafraichir", "Imprimer"}));
    QStringList keys;
    // Finds only QShortcut objects. The keys of the menu entries are properties of their actions
    // and do not appear in this list.
    for (QShortcut *shortcut : window.findChildren<QShortcut *>())
        keys << shortcut->key().toString();
    // Sorted so that the comparison does not depend on the order in which the shortcuts were
    // created.
    keys.sort();
    QCOMPARE(keys, (QStringList{"Ctrl+D", "Ctrl+F1"}));
}

void TestMainWindow::enabledAtStart()
{
    MainWindow window;
    // Without data only opening, leaving and the about box are offered in the menus, whereas the
    // tool bar buttons are enabled from the start.
    const QMap<QString, bool> expected{{"&Ouvrir", true},   {"&Exporter", false},
                                       {"E&xit", true},     {"&Portée", false},
                                       {"&Précision", false}, {"&A propos de Vyrgraph", true}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(menuAction(window, it.key())->isEnabled(), it.value());
    for (QAction *action : child<QToolBar>(&window, "mainToolBar")->actions())
        QVERIFY(action->isEnabled());
    QVERIFY(!child<QComboBox>(&window, "gb1_comboBox_1")->isEnabled());
    QVERIFY(!child<QToolButton>(&window, "gb2_toolButton")->isEnabled());
    // Enables in one call what needs loaded data: export, precision, the location box and the
    // speed area button. "&Portée" is left out of the checks that follow.
    window.enableActions(true);
    QVERIFY(menuAction(window, "&Exporter")->isEnabled());
    QVERIFY(menuAction(window, "&Précision")->isEnabled());
    QVERIFY(child<QComboBox>(&window, "gb1_comboBox_1")->isEnabled());
    QVERIFY(child<QToolButton>(&window, "gb2_toolButton")->isEnabled());
}

void TestMainWindow::aboutBox()
{
    MainWindow window;
    // Has to be ready before trigger(), which returns only once the box is closed.
    ModalAnswer answer(QMessageBox::Ok);
    menuAction(window, "&A propos de Vyrgraph")->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("à propos Vyrgraph"));
    // The text is compared whole, so a new revision or date in the window has to be entered here
    // as well.
    QCOMPARE(answer.text(), QStringLiteral("<B>Vyrgraph</B><BR>Revision: 4.13<br>    Date: 2025-09-23"
                                           "<br><a href=\"mailto:support@vasktel.example\">"
                                           "support@vasktel.example</a>"));
}

void TestMainWindow::explanationBoxes()
{
    MainWindow window;
    // The help button is on the percentile page, which does not exist before it is opened.
    openEveryPage(window);
    {
        ModalAnswer answer(QMessageBox::Close);
        child<QPushButton>(&window, "tab5_button_1")->click();
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), QStringLiteral("Statistiques"));
        QVERIFY(answer.text().startsWith("<h3>Définition des percentiles <sup>*</*></h3><hr/>"));
        QVERIFY(answer.text().endsWith("(*) <i>source : SETRA 2008</i><br/><br/>"));
    }
    ModalAnswer answer(QMessageBox::Close);
    // The slot is private, so it is called by its name. In the same thread this is a direct call,
    // which comes back after the box is closed; a wrong name gives false.
    QVERIFY(QMetaObject::invokeMethod(&window, "explainMean"));
    QVERIFY(answer.answered());
    QCOMPARE(answer.text(), QStringLiteral("Les moyennes sont de type 'arithmétiques'."));
}

void TestMainWindow::debugModeSwitch()
{
    // Fixes the time so that the stamp in the log can be compared literally as 2025/10/14
    // 14:05:09.
    GraphClock::setFixedNow(QDateTime(QDate(2025, 10, 14), QTime(14, 5, 9)));
    QFile::remove(QORV_LOGFILE());
    // Installs the application's handler so that its debug line reaches the log file. The handler
    // applies to the whole process, so the previous one is kept and put back before the log is
    // read.
    const QtMessageHandler previous = qInstallMessageHandler(graphMessageHandler);
    MainWindow window;
    window.show();
    // Key shortcuts are delivered only to an active window, so being visible is not enough for the
    // key presses below.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *toolBar = child<QToolBar>(&window, "mainToolBar");
    // Becomes null by itself when the action is destroyed, which lets the test see the deletion
    // without touching a dead pointer.
    QPointer<QAction> firstButton;
    // Two rounds show that switching off removes everything switching on has added: the numbers go
    // to 6 actions and 3 shortcuts and back to 5 and 2 both times, and nothing piles up.
    for (int round = 0; round < 2; ++round) {
        QTest::keyClick(&window, Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(fDebugMode());
        QCOMPARE(toolBar->actions().size(), 6);
        QAction *button = toolBar->actions().last();
        QVERIFY(button->text().isEmpty());
        QVERIFY(!button->icon().isNull());
        QVERIFY(button != firstButton);
        QCOMPARE(window.findChildren<QShortcut *>().size(), 3);
        if (round == 0)
            firstButton = button;

        QTest::keyClick(&window, Qt::Key_F1, Qt::ControlModifier);
        QVERIFY(!fDebugMode());
        QCOMPARE(toolBar->actions().size(), 5);
        QCOMPARE(window.findChildren<QShortcut *>().size(), 2);
        // The button is removed from the tool bar at once but may only be marked for deletion. Qt
        // delivers such deletions from the event loop, so they are forced here before the pointer
        // is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(firstButton.isNull());
    }
    qInstallMessageHandler(previous);
    GraphClock::setFixedNow(QDateTime());
    QFile log(QORV_LOGFILE());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(log.readAll());
    // One activation line for each round. Leaving the mode writes no line, hence the check that no
    // "Desactivation" appears.
    QCOMPARE(text.count("2025/10/14 14:05:09: Debug : Activation du mode 'mise au point'\n"), 2);
    QVERIFY(!text.contains("Desactivation"));
}

// The button added by debug mode removes itself when triggered. Its own signal is still being
// delivered at that moment, so the object must outlive the call and go with the deferred deletions
// afterwards.
void TestMainWindow::debugButtonSwitchesOff()
{
    MainWindow window;
    auto *toolBar = child<QToolBar>(&window, "mainToolBar");
    QVERIFY(QMetaObject::invokeMethod(&window, "debugMode"));
    // The debug button is added behind the five permanent ones, so it is the last action.
    QPointer<QAction> button = toolBar->actions().last();
    button->trigger();
    QVERIFY(!fDebugMode());
    QCOMPARE(toolBar->actions().size(), 5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(button.isNull());
}

void TestMainWindow::clearResultsHidesMeasureCount()
{
    MainWindow window;
    auto *caption = child<QLabel>(&window, "gb3_label_4");
    auto *value = child<QLabel>(&window, "gb3_label_11");
    auto *title = child<QLabel>(&window, "gb3_label_13");
    // The window is never shown here, so isVisible() would be false for all labels. isHidden()
    // tells whether a label itself was hidden.
    QVERIFY(caption->isVisibleTo(&window) || !caption->isHidden());
    title->setText("Avenue");
    window.clearResults();
    // Clearing hides the caption of the number of measures and its value, but only empties the
    // title. The registration date's value label stays unhidden, which shows that not the whole
    // group is hidden.
    QVERIFY(caption->isHidden());
    QVERIFY(value->isHidden());
    QVERIFY(title->text().isEmpty());
    QVERIFY(!child<QLabel>(&window, "gb3_label_8")->isHidden());
}

// Callers may address slots by their place in the meta-object, so the declared order matters. The
// window may lack entries of the table, but those it has must come in the table's order, and it
// may declare nothing else.
void TestMainWindow::slotsInTableOrder()
{
    const QMetaObject &meta = MainWindow::staticMetaObject;
    QCOMPARE(QString(meta.className()), QStringLiteral("vyrgraph::MainWindow"));
    QCOMPARE(meta.superClass(), &QMainWindow::staticMetaObject);
    QStringList table;
    // Normalised in the way Qt stores signatures, without needless spaces or const references, so
    // that the strings can be compared directly.
    for (const char *signature : slotTable)
        table << QString::fromLatin1(QMetaObject::normalizedSignature(signature));
    QCOMPARE(table.size(), 38);
    int previous = -1;
    // Starts at methodOffset() to leave out the methods inherited from QMainWindow and its bases.
    // A signal or a public slot declared in the window would fail the type or access check.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        QCOMPARE(method.methodType(), QMetaMethod::Slot);
        QCOMPARE(method.access(), QMetaMethod::Private);
        const int position = table.indexOf(QString::fromLatin1(method.methodSignature()));
        // An unknown slot has position -1, which is never greater than the previous one, so it
        // fails like a slot out of order. As an example, zoomIn() is at 16 and zoomOut() at 17;
        // swapped, the second would give 16 > 17.
        QVERIFY2(position > previous, method.methodSignature().constData());
        previous = position;
    }
    MainWindow window;
    // The cast by name knows the class with its namespace and its Qt base. Any other name, and a
    // null name, must give null.
    QCOMPARE(window.qt_metacast("vyrgraph::MainWindow"), static_cast<void *>(&window));
    QCOMPARE(window.qt_metacast("QMainWindow"), static_cast<void *>(&window));
    QVERIFY(!window.qt_metacast("vyrgraph::Ui::MainWindow"));
    QVERIFY(!window.qt_metacast(nullptr));
    QVERIFY(QMetaObject::invokeMethod(&window, "zoomIn"));
    QVERIFY(QMetaObject::invokeMethod(&window, "zoomOut"));
}

// Reading a path or file that was never stored gives an empty text and must not create the
// settings file.
void TestMainWindow::settingsStartEmpty()
{
    MainWindow window;
    QVERIFY(window.getPath(7).isEmpty());
    QVERIFY(window.getFile(3).isEmpty());
    QVERIFY(!QFile::exists(QORV_SETTINGSFILE()));
}

void TestMainWindow::setFileStoresFileAndDirectory()
{
    MainWindow window;
    const QString directory = QDir::tempPath() + "/exports";
    // Kind 7 is stored under the export keys. Storing a file also stores its directory, so one
    // call writes exactly two keys.
    window.setFile(directory + "/report.pdf", 7);
    QCOMPARE(window.getFile(7), directory + "/report.pdf");
    QCOMPARE(window.getPath(7), directory);
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    QCOMPARE(settings.value("Data/exportFile").toString(), directory + "/report.pdf");
    QCOMPARE(settings.value("Data/exportPath").toString(), directory);
    QCOMPARE(settings.allKeys().size(), 2);

    // A relative name resolves against the current directory.
    window.setFile("base.db", 3);
    QCOMPARE(window.getFile(3), QStringLiteral("base.db"));
    QCOMPARE(window.getPath(3), QDir::currentPath());
    window.setPath("/somewhere/else", 3);
    QCOMPARE(window.getPath(3), QStringLiteral("/somewhere/else"));
    QCOMPARE(window.getFile(3), QStringLiteral("base.db"));
}

void TestMainWindow::settingsSharedWithVyrcom()
{
    {
        // What vyrcom writes, in its own groups and in "Data".
        QSettings vyrcom(QORV_SETTINGSFILE(), QSettings::IniFormat);
        vyrcom.setValue("Data/statisticsPath", "/data/stats");
        vyrcom.setValue("Data/messagesFile", "/data/m.msg");
        vyrcom.setValue("General/language", "fr");
    }
    MainWindow window;
    // Kind 3 reads the statistics keys and kind 2 the messages keys of the "Data" group, so both
    // programs must use the same names.
    QCOMPARE(window.getPath(3), QStringLiteral("/data/stats"));
    QCOMPARE(window.getFile(2), QStringLiteral("/data/m.msg"));
    // Writing an export file must keep the keys already there, including those in a group this
    // window does not use here.
    window.setFile("/data/out/x.csv", 7);
    QSettings reread(QORV_SETTINGSFILE(), QSettings::IniFormat);
    QCOMPARE(reread.value("General/language").toString(), QStringLiteral("fr"));
    QCOMPARE(reread.value("Data/statisticsPath").toString(), QStringLiteral("/data/stats"));
}

// Kinds 0 and 8 have no key. Storing under them is refused with a message and creates no file, and
// reading gives an empty text.
void TestMainWindow::settingsOutsideKinds()
{
    MainWindow window;
    MessageCapture capture;
    window.setFile("/x/y.txt", 0);
    window.setPath("/x", 8);
    QVERIFY(window.getPath(8).isEmpty());
    QVERIFY(window.getFile(0).isEmpty());
    QVERIFY(!QFile::exists(QORV_SETTINGSFILE()));
    QVERIFY(capture.contains("has no key"));
}

void TestMainWindow::languageAndDates()
{
    MainWindow window;
    QCOMPARE(window.windowLanguage(), QStringLiteral("fr_FR"));
    const QDateTime value(QDate(2025, 10, 14), QTime(14, 5, 9));
    const QString french = window.localeDateTime(value);
    QVERIFY2(french.startsWith("mardi 14 octobre 2025"), qPrintable(french));
    // The time ends with the minutes: 14:05:09 is shown as 14:05.
    QVERIFY2(french.endsWith(" 14:05"), qPrintable(french));
    QCOMPARE(window.localeDateTime(value), french);
    // The language takes effect on the next formatted date without a new window.
    window.setLanguage("en_EN");
    QCOMPARE(window.windowLanguage(), QStringLiteral("en_EN"));
    QVERIFY(window.localeDateTime(value).contains("October"));
}

namespace {
// The widest French date of a year in this label's font.
QString widestDate(const MainWindow &window, const QLabel *label)
{
    // Tries all 366 days of 2024 at 23:59 and keeps the widest text, the first one if several are
    // equal. The width is taken in the label's own font, so the font must be set before the call,
    // and the result holds only for labels with the same font.
    QString widest;
    for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
        const QString text = window.localeDateTime(QDateTime(day, QTime(23, 59)));
        if (label->fontMetrics().horizontalAdvance(text) > label->fontMetrics().horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// Works only on a label that is shown and laid out, since the visible region of a hidden one is
// empty. Wrapped labels are judged by the height they need at their width, others by the width of
// their size hint.
void verifyWhole(const QLabel *label)
{
    // Not cut by the label's size nor hidden by a scroll area around it.
    QCOMPARE(label->visibleRegion().boundingRect(), label->rect());
    const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                        : label->width() >= label->sizeHint().width();
    QVERIFY2(fits,
             qPrintable(QStringLiteral("%1: %2 < %3 \"%4\"")
                            .arg(label->objectName())
                            .arg(label->width())
                            .arg(label->sizeHint().width())
                            .arg(label->text())));
}

// Exposure alone does not mean that the layout is final, so pending events are processed before a
// caller measures anything.
void showAndSettle(QWidget &widget)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCoreApplication::processEvents();
}
} // namespace

// At the default window size the longest French dates and captions are shown whole.
void TestMainWindow::wholeLabels()
{
    // The font comes before the window, so that widths are worked out with the font the
    // application really uses.
    applyFormFont(*qApp);
    MainWindow window;
    window.setLanguage("fr_FR");
    auto *endDate = child<QLabel>(&window, "label_end_date");
    const QString widest = widestDate(window, endDate);
    // The dates come once the window is shown, as when a database is opened.
    showAndSettle(window);
    endDate->setText(widest);
    child<QLabel>(&window, "label_start_date")->setText(widest);
    // Long dates must fit within the default size; a window that had grown to make room for them
    // would fail here.
    QCOMPARE(window.size(), QSize(919, 700));
    auto *toolBox = child<QToolBox>(&window, "toolBox");
    verifyWhole(child<QLabel>(&window, "gb1_label_1"));
    verifyWhole(child<QLabel>(&window, "gb1_label_2"));
    // The date labels are on the tool box's second page. The labels of the first page are checked
    // before the switch, because only the current page is visible.
    toolBox->setCurrentIndex(1);
    QCoreApplication::processEvents();
    verifyWhole(endDate);
    verifyWhole(child<QLabel>(&window, "label_start_date"));

    Campaign campaign;
    campaign.gb60_label_6->setText(widest);
    campaign.gb60_label_7->setText(widest);
    showAndSettle(campaign);
    verifyWhole(campaign.gb60_label_6);
    verifyWhole(campaign.gb60_label_7);

    CampaignSynopsis row;
    // The caption label may have another font than the date label, so the widest date is looked up
    // again for it.
    row.setCaption(QStringLiteral("Campagne du %1").arg(widestDate(window, row.gb2_label_1)));
    row.setPeriod(widest, widest);
    showAndSettle(row);
    verifyWhole(row.gb2_label_1);
    verifyWhole(row.gb2_label_2);
}

// At the default window size every tab shows whole, with no scroll arrows to reach the last.
void TestMainWindow::allTabsShown()
{
    applyFormFont(*qApp);
    MainWindow window;
    showAndSettle(window);
    QCOMPARE(window.size(), QSize(919, 700));
    QTabBar *bar = child<QTabWidget>(&window, "tabWidget")->tabBar();
    // Compares the width all tabs would like to have with the width they got. If they needed more,
    // the bar would have to scroll or cut them.
    QVERIFY2(bar->sizeHint().width() <= bar->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(bar->sizeHint().width()).arg(bar->width())));
    for (int index = 0; index < bar->count(); ++index)
        QVERIFY(bar->rect().contains(bar->tabRect(index)));
    // A tab bar keeps its scroll arrows as hidden child buttons, so their mere existence says
    // nothing and only visibility is checked.
    for (const QToolButton *arrow : bar->findChildren<QToolButton *>())
        QVERIFY(!arrow->isVisible());
    QCOMPARE(bar->iconSize(), QSize(16, 16));
}

// Only the size of the picture is compared. The image itself stays in the temporary directory,
// where it can be looked at after the run.
void TestMainWindow::startUpImage()
{
    // Kept so that the application's font can be put back, as it would otherwise outlast this
    // window.
    const QFont defaultFont = QApplication::font();
    applyFormFont(*qApp);
    MainWindow window;
    window.setLanguage("fr_FR");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    QCOMPARE(image.size(), QSize(919, 700));
    QVERIFY(image.save(QDir::tempPath() + "/vyrgraph-start.png"));
    QApplication::setFont(defaultFont);
}

VYR_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
