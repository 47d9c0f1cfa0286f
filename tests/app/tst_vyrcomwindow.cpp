/*
 * Builds the real main window and checks its widgets, menus, actions and log lines against fixed
 * tables. The global debug and high-speed flags and the clock are set before a window is built
 * when its construction should see them, and cleanup() puts them back after each slot. Language
 * changes are provoked with a small in-memory translator to show that rebuilt menus keep their
 * state and do not pile up. Modal boxes block the call that opens them, so their helper has to
 * exist before that call.
 */
#include "mainwindow.h"

#include "analogclock.h"
#include "apppaths.h"
#include "audit.h"
#include "clock.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "modeflags.h"
#include "samepicture.h"
#include "serialportlister.h"
#include "vyrxxdaolayer.h"
#include "windowtestmain.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QSizeGrip>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

// Answers with fixed texts for a few (context, source, disambiguation) keys and leaves every
// other text untranslated, so a language change can be provoked without a translation file.
class TableTranslator : public QTranslator
{
public:
    struct Entry {
        const char *context;
        const char *source;
        const char *disambiguation;
        const char *translation;
    };
    explicit TableTranslator(QList<Entry> entries)
        : m_entries(std::move(entries))
    {
    }
    // A translator that reports itself empty gets no LanguageChange event from
    // installTranslator(). The base class would say empty here, as no file was loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int) const override
    {
        for (const Entry &entry : m_entries) {
            // qstrcmp() takes two null pointers as equal and null as different from a text. An
            // entry with a null disambiguation therefore matches just the calls that pass none.
            if (qstrcmp(entry.context, context) == 0 && qstrcmp(entry.source, sourceText) == 0
                && qstrcmp(entry.disambiguation, disambiguation) == 0)
                return QString::fromUtf8(entry.translation);
        }
        // A null string means "not found", so Qt goes on to the source text.
        return QString();
    }

private:
    QList<Entry> m_entries;
};

// The page 2 entry differs from the other tool buttons' text only by its disambiguation. It shows
// that the same French text can be translated in one place and stay as it is elsewhere.
const QList<TableTranslator::Entry> englishTexts = {
    {"MainWindow", "&Fichier", nullptr, "&File"},
    {"MainWindow", "&Aide", nullptr, "&Help"},
    {"MainWindow", "E&xit", nullptr, "&Quit"},
    {"MainWindow", "Envoyer les paramètres", "tool bar page 2", "Send (page 2)"},
    {"QObject", "Revendeur", nullptr, "Reseller"},
    {"QObject", "Usine", nullptr, "Factory"},
};

// Page object names in stack order.
const QStringList stackPages = {
    "stackedWidgetPage8", "stackedWidgetPage1", "stackedWidgetPage2", "stackedWidgetPage3",
    "stackedWidgetPage4", "stackedWidgetPage5", "stackedWidgetPage6", "stackedWidgetPage0",
    "stackedWidgetPage7", "stackedWidgetPage9", "stackedWidgetPage10",
};
// Runs parallel to stackPages: row n of the menu shows page n of the stack. Code that inserts or
// moves a row must change both lists and the row numbers below.
const QStringList menuTexts = {"Statistiques", "Paramètres",  "Revendeur",  "Usine",  "Transmission", "Programmation",
                               "Messages",     "Synthèse",    "Diagnostic", "VyrWeb", "Calendrier"};
// With the test entry's empty settings file the settings check hides the reseller, factory
// and transmission rows (their remembered state) and the messages row (no message module).
const QList<int> rowsHiddenByBuild = {2, 3, 4, 5, 6, 8, 9, 10};

const QSize kToolIconSize(24, 24);

// Closes every modal box that opens while it lives and counts them.
class ModalCounter : public QObject
{
public:
    // exec() of a box blocks its caller but runs an event loop of its own, in which this timer
    // still fires. Each tick presses OK in the modal widget then active, so a second box opened
    // after the first is counted as well.
    ModalCounter()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++m_count;
                ModalAnswer::press(modal, QMessageBox::Ok);
            }
        });
        m_timer.start(10);
    }
    int count() const { return m_count; }

private:
    QTimer m_timer;
    int m_count = 0;
};

} // namespace

class TestVyrcomWindow : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void statusBarAndPortLists_data();
    void statusBarAndPortLists();
    void builtWhateverTheDatabase_data();
    void builtWhateverTheDatabase();
    void hiddenWidgetsAndClock();
    void platformControllerWithoutDevice();

    void pageMenuRowsShowTheirPage();
    void manualRowToggles_data();
    void manualRowToggles();
    void menusRebuiltOnLanguageChange();
    void modemGroup();

    void actionsAndButtons();
    void aboutBox();
    void debugModeToggle();
    void slotsReachedOnceAfterLanguageChanges();
    void selfTestLogsItsVerdict();
    void closeAndDestroyLogged();

private:
    std::unique_ptr<MainWindow> buildWindow();
    void showActive(MainWindow *window);
    void changeLanguage(TableTranslator *translator, bool install);
    static QList<QWidget *> statusBarWidgets(MainWindow *window);
    static QAction *menuAction(MainWindow *window, const QString &text);
    // The main tool bar's actions without the form's separator.
    static QList<QAction *> toolActions(MainWindow *window);
    static QAction *bugAction(MainWindow *window);
    // The window's command history window: a top-level widget of its own.
    static QList<Audit *> auditWindows();
};

// QtTest calls this after each slot and each data row, even a failed one. The flags are
// process-wide, so without the reset one test's mode would change how the next window is built.
void TestVyrcomWindow::cleanup()
{
    QORV_DEBUGMODE() = false;
    QORV_HIGHSPEEDMODE() = true;
    VyrClock::setFixedNow(QDateTime());
}

std::unique_ptr<MainWindow> TestVyrcomWindow::buildWindow()
{
    return std::make_unique<MainWindow>(QStringLiteral("fr"), nullptr, nullptr);
}

// Key shortcuts are only delivered to an active window, so tests that press keys must come through
// here before the first key click.
void TestVyrcomWindow::showActive(MainWindow *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TestVyrcomWindow::changeLanguage(TableTranslator *translator, bool install)
{
    if (install)
        QApplication::installTranslator(translator);
    else
        QApplication::removeTranslator(translator);
    // QApplication passes the language change on to the windows as posted events. Delivering them
    // here lets the caller check the new texts directly after the call, without running an event
    // loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Collects the widgets by walking the nested layouts, because hidden ones have no useful position
// to sort by. The result is in layout order, which the tests use as fixed indexes.
QList<QWidget *> TestVyrcomWindow::statusBarWidgets(MainWindow *window)
{
    // The status bar lays its widgets out, hidden ones included, in one row.
    QList<QWidget *> widgets;
    QList<QLayout *> pending = {window->statusBar()->layout()};
    while (!pending.isEmpty()) {
        QLayout *layout = pending.takeFirst();
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            // The size grip belongs to the status bar itself and would shift the count. As a
            // widget item it has no layout either, so it falls through both branches, as spacers
            // do.
            if (item->widget() && !qobject_cast<QSizeGrip *>(item->widget()))
                widgets << item->widget();
            else if (item->layout())
                pending << item->layout();
        }
    }
    return widgets;
}

QAction *TestVyrcomWindow::menuAction(MainWindow *window, const QString &text)
{
    // The text must match exactly, mnemonic "&" included, and the first match wins. Every entry of
    // the menu bar has to open a menu, as menu() is used without a check.
    for (QAction *menu : window->menuBar()->actions()) {
        for (QAction *action : menu->menu()->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

QList<QAction *> TestVyrcomWindow::toolActions(MainWindow *window)
{
    QList<QAction *> actions = window->toolBar->actions();
    // Works on a copy of the list, so the tool bar keeps its separator.
    actions.erase(std::remove_if(actions.begin(), actions.end(), [](QAction *a) { return a->isSeparator(); }),
                  actions.end());
    return actions;
}

QAction *TestVyrcomWindow::bugAction(MainWindow *window)
{
    for (QAction *action : toolActions(window)) {
        // The debug action is recognised by its empty text, so any other tool action without a
        // text would be taken for it. Null means that the action is not in the bar.
        if (action->text().isEmpty())
            return action;
    }
    return nullptr;
}

QList<Audit *> TestVyrcomWindow::auditWindows()
{
    QList<Audit *> audits;
    // topLevelWidgets() lists hidden windows too, so an audit window counts from its creation, not
    // from when it is shown.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *audit = qobject_cast<Audit *>(widget))
            audits << audit;
    }
    return audits;
}

void TestVyrcomWindow::statusBarAndPortLists_data()
{
    QTest::addColumn<bool>("debug");
    QTest::addColumn<bool>("highSpeed");
    QTest::addColumn<QString>("lastBaudRate");

    QTest::newRow("default flags") << false << true << "BAUD460800";
    QTest::newRow("debug") << true << true << "BAUD460800";
    // Without high speed the list loses its last entries: 8 rates instead of 9, ending at 115200.
    QTest::newRow("no high speed") << false << false << "BAUD115200";
}

void TestVyrcomWindow::statusBarAndPortLists()
{
    QFETCH(bool, debug);
    QFETCH(bool, highSpeed);
    QFETCH(QString, lastBaudRate);
    QORV_DEBUGMODE() = debug;
    QORV_HIGHSPEEDMODE() = highSpeed;

    // Must exist before the window is built: in debug mode the constructor opens a warning box and
    // would otherwise wait there without end. With debug off, answered() staying false proves that
    // no box appeared.
    ModalAnswer warning(QMessageBox::Ok);
    auto window = buildWindow();
    QCOMPARE(warning.answered(), debug);
    if (debug) {
        QCOMPARE(warning.title(), QString("Vyrcom"));
        QCOMPARE(warning.text(), QString("Mode debug activé au démarrage\n\nVous ne devriez pas diffuser cette version.\n\n"));
    }

    const QList<QWidget *> widgets = statusBarWidgets(window.get());
    // The indexes used below depend on this count and order, so a widget added to the status bar
    // shifts them here and in debugModeToggle().
    QCOMPARE(widgets.size(), 10);
    auto label = [&](int i) { return qobject_cast<QLabel *>(widgets.at(i)); };
    // lblPort, lblSpare1, lblSpare2, lblPortStatus, lblServerStatus, lblDebug, lblRecord,
    // lblInternet, the time-out bar, lblTask.
    QCOMPARE(label(0)->text(), QString(10, ' '));
    QCOMPARE(label(1)->text(), QString(18, ' '));
    QCOMPARE(label(2)->text(), QString(18, ' '));
    QCOMPARE(label(1)->indent(), 10);
    for (int i : {3, 4, 5, 6})
        QVERIFY2(!label(i)->pixmap(Qt::ReturnByValue).isNull(), qPrintable(QString::number(i)));
    QVERIFY(samePicture(label(3)->pixmap(Qt::ReturnByValue), ":/images/disconnect.png"));
    // The window starts its query server: the server icon says it is idle.
    QVERIFY(samePicture(label(4)->pixmap(Qt::ReturnByValue), ":/images/network-idle-2.png"));
    QVERIFY(samePicture(label(5)->pixmap(Qt::ReturnByValue), ":/images/bug.png"));
    QVERIFY(samePicture(label(6)->pixmap(Qt::ReturnByValue), ":/images/drive-harddisk-7.png"));
    QVERIFY(label(7)->text().contains(":/images/22x22/webpres.png"));
    QVERIFY(label(7)->text().endsWith("&nbsp;Internet"));
    QVERIFY(qobject_cast<QProgressBar *>(widgets.at(8)));
    QVERIFY(!qobject_cast<QProgressBar *>(widgets.at(8))->isTextVisible());
    QCOMPARE(label(9)->text(), QString(" "));

    // The window is never shown in this test, so isVisible() would be false for all of them.
    // isVisibleTo() tells whether the label would show together with the window.
    QCOMPARE(label(5)->isVisibleTo(window.get()), debug);
    QVERIFY(label(6)->isHidden());
    QVERIFY(label(7)->isHidden());

    QStringList portNames;
    // The expected names come from the machine the test runs on, so the list may well be empty;
    // the combo box must then be empty too.
    for (const SerialPortDescription &port : systemSerialPorts())
        portNames << port.portName;
    QStringList listed;
    for (int i = 0; i < window->comboBox_port->count(); ++i)
        listed << window->comboBox_port->itemText(i);
    QCOMPARE(listed, portNames);

    QComboBox *baud = window->comboBox_baudrate;
    QCOMPARE(baud->count(), highSpeed ? 9 : 8);
    QCOMPARE(baud->itemText(0), QString("BAUD1200"));
    QCOMPARE(baud->itemData(0).toInt(), 1200);
    QCOMPARE(baud->itemText(baud->count() - 1), lastBaudRate);
    // mid(4) drops "BAUD", so "BAUD460800" must carry the number 460800 as its data.
    QCOMPARE(baud->itemData(baud->count() - 1).toInt(), lastBaudRate.mid(4).toInt());

    // The values do not follow the row order, for example PAR_ODD is 3 and stands before PAR_EVEN
    // with 2. The item data is therefore compared for each row and cannot be replaced by the
    // index.
    const QList<QPair<QString, int>> parity = {{"PAR_NONE", 0}, {"PAR_ODD", 3}, {"PAR_EVEN", 2}, {"PAR_SPACE", 4}};
    QCOMPARE(window->comboBox_parity->count(), parity.size());
    for (int i = 0; i < parity.size(); ++i) {
        QCOMPARE(window->comboBox_parity->itemText(i), parity.at(i).first);
        QCOMPARE(window->comboBox_parity->itemData(i).toInt(), parity.at(i).second);
    }
    const QList<QPair<QString, int>> flow = {{"FLOW_OFF", 0}, {"FLOW_HARDWARE", 1}, {"FLOW_XONXOFF", 2}};
    QCOMPARE(window->comboBox_flcntrl->count(), flow.size());
    for (int i = 0; i < flow.size(); ++i) {
        QCOMPARE(window->comboBox_flcntrl->itemText(i), flow.at(i).first);
        QCOMPARE(window->comboBox_flcntrl->itemData(i).toInt(), flow.at(i).second);
    }
}

void TestVyrcomWindow::builtWhateverTheDatabase_data()
{
    QTest::addColumn<bool>("blocked");
    QTest::newRow("database opens") << false;
    QTest::newRow("a directory stands where the database goes") << true;
}

void TestVyrcomWindow::builtWhateverTheDatabase()
{
    QFETCH(bool, blocked);
    // An earlier run may have left either a file or a directory at this path. Each of the two
    // calls removes one kind and leaves the other alone.
    QFile::remove(QORV_DATABASEFILE());
    QDir(QORV_DATABASEFILE()).removeRecursively();
    if (blocked)
        QVERIFY(QDir().mkpath(QORV_DATABASEFILE()));

    MessageCapture log;
    auto window = buildWindow();
    // The false keeps database() from opening the connection itself, which would hide whether the
    // window had managed to.
    const QSqlDatabase database = QSqlDatabase::database(VyrxxDaoLayer::connectionName, false);
    QCOMPARE(database.isOpen(), !blocked);
    QCOMPARE(log.contains("cannot open"), blocked);
    QCOMPARE(window->listWidget->count(), 11);
    // This line must be logged in both rows: a database that cannot be opened does not stop the
    // window from being completed.
    QVERIFY(log.contains("Fin initialisation"));

    window.reset();
    // Takes away the blocking directory so that later windows can create their database. In the
    // other row the path is a plain file, and the call leaves it there.
    QDir(QORV_DATABASEFILE()).removeRecursively();
}

void TestVyrcomWindow::platformControllerWithoutDevice()
{
    MessageCapture log;
    auto window = buildWindow();
    // A snapshot of the whole log, level and tab included, so that positions in it can be compared
    // to prove the order of the steps.
    const QStringList lines = log.lines();
    const int start = lines.indexOf("debug\tqorvController : global initialization");
    const int noFrame = lines.indexOf("debug\tNULL frame occurrence - ignored", start);
    const int end = lines.indexOf("debug\tqorvController : Communication port initialization", start);
    QVERIFY(start > 0);
    // indexOf() gives -1 for a line that was not logged. These comparisons fail in that case too:
    // a lost frame line, for instance, cannot be greater than start.
    QVERIFY(start < noFrame && noFrame < end);
    QVERIFY(lines.indexOf("debug\tvyrxxManager initialization") > end);
    // Searching on from the line after the first hit must find nothing, which shows that the
    // initialization ran once.
    QCOMPARE(lines.indexOf("debug\tqorvController : global initialization", start + 1), -1);
}

void TestVyrcomWindow::hiddenWidgetsAndClock()
{
    const QDateTime now(QDate(2024, 5, 1), QTime(10, 20, 30));
    // Fixed before the window is built, because the clock widget takes its first time during
    // construction.
    VyrClock::setFixedNow(now);
    auto window = buildWindow();

    for (const char *name : {"gb43_label_1", "gb43_spinBox", "gb43_label_2", "gb2_toolButton_4", "toolBar",
                             "tb1_toolButton_3", "tb2_toolButton_3", "tb3_toolButton_3"}) {
        auto *widget = window->findChild<QWidget *>(name);
        // isHidden() looks at the widget's own hidden state, so the check holds although the
        // window itself is not shown.
        QVERIFY2(widget && widget->isHidden(), name);
    }
    QVERIFY(!window->tb4_toolButton_12->isEnabled());
    QCOMPARE(window->stackedWidget->currentIndex(), 0);
    QCOMPARE(window->listWidget->currentRow(), 0);
    QVERIFY(samePicture(window->windowIcon(), ":/images/logo.png", QSize(64, 64)));

    auto *clock = window->gb3_frameClock->findChild<AnalogClock *>();
    QVERIFY(clock);
    QVERIFY(!clock->isHidden());
    QCOMPARE(clock->size(), QSize(100, 100));
    // Holds because nothing has painted the clock yet: a repaint would have moved it on by a
    // second.
    QCOMPARE(clock->time(), now.time());
    // Each second's tick reads the same clock.
    VyrClock::advance(5000);
    // Calls the tick's slot directly, without waiting for a timer: 10:20:30 plus 5000 ms gives
    // 10:20:35.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "updateRadarClock"));
    QCOMPARE(clock->time(), QTime(10, 20, 35));
    // Editing the time sets the clock as well, with no tick in between.
    window->gb3_timeEdit->setTime(QTime(8, 15, 0));
    QCOMPARE(clock->time(), QTime(8, 15, 0));
}

void TestVyrcomWindow::pageMenuRowsShowTheirPage()
{
    auto window = buildWindow();
    // Without a sign, debug mode or loaded parameters the window keeps to page 0.
    QORV_DEBUGMODE() = true;
    QListWidget *menu = window->listWidget;
    QCOMPARE(menu->count(), menuTexts.size());
    QCOMPARE(menu->iconSize(), QSize(32, 32));
    for (int row = 0; row < menu->count(); ++row) {
        QCOMPARE(menu->item(row)->text(), menuTexts.at(row));
        QVERIFY(!menu->item(row)->icon().isNull());
        QCOMPARE(menu->item(row)->isHidden(), rowsHiddenByBuild.contains(row));
        QCOMPARE(window->menuRow(menuTexts.at(row)), row);
        // Selecting works for hidden rows as well, so the pages of all 11 rows are reached, not
        // just those a user can click.
        menu->setCurrentRow(row);
        QCOMPARE(window->stackedWidget->currentIndex(), row);
        QCOMPARE(window->stackedWidget->currentWidget()->objectName(), stackPages.at(row));
    }
    QCOMPARE(window->menuRow("Absent"), -1);
    // An unknown text counts as visible, although menuRow() gives -1 for it. Callers cannot use
    // isMenuItemVisible() to ask whether a row exists.
    QVERIFY(window->isMenuItemVisible("Absent"));
    QVERIFY(!window->isMenuItemVisible("Diagnostic"));

    // The first of two rows with the same text is the one found and changed.
    const bool transmissionHidden = menu->item(4)->isHidden();
    // Gives rows 3 and 4 the same text. Looking up "Usine" must then find row 3, and the changes
    // below must leave row 4 as it was.
    menu->item(4)->setText("Usine");
    QCOMPARE(window->menuRow("Usine"), 3);
    window->setMenuItemEnabled("Usine", false);
    QVERIFY(!(menu->item(3)->flags() & Qt::ItemIsEnabled));
    QVERIFY(menu->item(4)->flags() & Qt::ItemIsEnabled);
    window->hideMenuRow(window->menuRow("Usine"), true);
    QVERIFY(menu->item(3)->isHidden());
    QCOMPARE(menu->item(4)->isHidden(), transmissionHidden);
    // -1 is what menuRow() returns for an unknown text, so its result can be passed on without a
    // check.
    window->showMenuRow(-1, true); // ignored

    // A rebuild keeps the current row.
    menu->setCurrentRow(6);
    TableTranslator translator(englishTexts);
    changeLanguage(&translator, true);
    // Rebuilding the rows would by itself lose the selection; both the row and the page shown must
    // come back.
    QCOMPARE(menu->currentRow(), 6);
    QCOMPARE(window->stackedWidget->currentIndex(), 6);
    changeLanguage(&translator, false);
    QORV_DEBUGMODE() = false;
}

void TestVyrcomWindow::manualRowToggles_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<int>>("rows");
    // Whether rows switched on by the key stay on when a language change rebuilds the menu.
    QTest::addColumn<bool>("remembered");

    QTest::newRow("Ctrl+F9 reseller") << int(Qt::Key_F9) << QList<int>{2} << true;
    QTest::newRow("Ctrl+F10 factory and transmission") << int(Qt::Key_F10) << QList<int>{3, 4} << true;
    QTest::newRow("Ctrl+F8 diagnostic") << int(Qt::Key_F8) << QList<int>{8} << false;
}

void TestVyrcomWindow::manualRowToggles()
{
    QFETCH(int, key);
    QFETCH(QList<int>, rows);
    QFETCH(bool, remembered);

    auto window = buildWindow();
    showActive(window.get());
    QListWidget *menu = window->listWidget;
    // Starts with the reseller, factory and transmission rows hidden, whatever the settings said.
    // The diagnostic row is already hidden by the build.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "showHideReseller", Q_ARG(bool, false)));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "showHideTechnical", Q_ARG(bool, false)));
    // All toggled rows are watched, not just those of the pressed key, so a key that also changes
    // a foreign row is noticed.
    const QList<int> toggled = {2, 3, 4, 8};

    // Gives back a bool for the caller to verify, because QVERIFY contains a plain return and
    // cannot be used in a lambda that returns a value.
    auto expectShown = [&](bool shown) {
        for (int row : toggled) {
            const bool expected = rows.contains(row) && shown;
            // isHidden() equal to the wish to see the row means that it is in the wrong state.
            if (menu->item(row)->isHidden() == expected)
                return false;
        }
        return true;
    };
    auto press = [&] { QTest::keyClick(window.get(), Qt::Key(key), Qt::ControlModifier); };
    TableTranslator translator(englishTexts);

    QVERIFY(expectShown(false));
    press();
    QVERIFY(expectShown(true));
    changeLanguage(&translator, true);
    // For Ctrl+F9 row 2 is still shown after the rebuild. For Ctrl+F8 row 8 is hidden again and
    // needs another press, so that both cases reach the next step with their rows shown.
    QVERIFY(expectShown(remembered));
    if (!remembered) {
        press();
        QVERIFY(expectShown(true));
    }
    press();
    QVERIFY(expectShown(false));
    changeLanguage(&translator, false);
    // Hiding has to survive a rebuild too: a remembered row must not come back from an older
    // state.
    QVERIFY(expectShown(false));
}

void TestVyrcomWindow::menusRebuiltOnLanguageChange()
{
    auto window = buildWindow();
    TableTranslator translator(englishTexts);
    auto menuTitles = [&] {
        QStringList titles;
        for (QAction *menu : window->menuBar()->actions())
            titles << menu->text();
        return titles;
    };

    QCOMPARE(menuTitles(), QStringList({"&Fichier", "&Aide"}));
    // Several rounds, because entries added without clearing the old ones would grow with each
    // change, for example from 6 tool actions to 12.
    for (int round = 0; round < 3; ++round) {
        changeLanguage(&translator, true);
        QCOMPARE(menuTitles(), QStringList({"&File", "&Help"}));
        QVERIFY(menuAction(window.get(), "&Quit"));
        QCOMPARE(window->listWidget->item(2)->text(), QString("Reseller"));
        // Same source text on both buttons: page 2 asks with its disambiguation and is translated,
        // page 1 asks without it and stays French.
        QCOMPARE(window->tb2_toolButton_4->toolTip(), QString("Send (page 2)"));
        QCOMPARE(window->tb1_toolButton_4->toolTip(), QString("Envoyer les paramètres"));
        QCOMPARE(toolActions(window.get()).size(), 6);
        changeLanguage(&translator, false);
        QCOMPARE(menuTitles(), QStringList({"&Fichier", "&Aide"}));
        QCOMPARE(toolActions(window.get()).size(), 6);
        QCOMPARE(window->listWidget->count(), 11);
        // The rebuilt menu is brought in line with the model again: a sign without a
        // message module keeps its messages row hidden.
        for (int row : rowsHiddenByBuild)
            QVERIFY(window->listWidget->item(row)->isHidden());
    }
    QVERIFY(window->toolBar->isHidden());
}

void TestVyrcomWindow::modemGroup()
{
    auto window = buildWindow();
    // Created after the window, so lines logged while it was built do not enter the counts below.
    MessageCapture log;
    QVERIFY(QMetaObject::invokeMethod(window.get(), "showHideModem", Q_ARG(bool, false)));
    QVERIFY(window->groupBox_49->isHidden());
    QCOMPARE(log.lines().filter("Modem unavailable : hidding option").size(), 1);
    QVERIFY(QMetaObject::invokeMethod(window.get(), "showHideModem", Q_ARG(bool, true)));
    QVERIFY(!window->groupBox_49->isHidden());
    // The count covers both calls. It stays at 1 because showing the group logs no such line.
    QCOMPARE(log.lines().filter("Modem unavailable").size(), 1);
}

void TestVyrcomWindow::actionsAndButtons()
{
    struct MenuEntry {
        const char *text;
        const char *shortcut;
        const char *statusTip;
        const char *icon;
    };
    // In File menu order, then the Help menu.
    const MenuEntry menuEntries[] = {
        {"&Ouvrir", "Alt+O", "Charger les paramètres", ":/images/open.png"},
        {"Enregi&strer", "Alt+S", "Enregistrer les paramètres", ":/images/save.png"},
        {"&Réinitialiser", "Alt+R", "Paramétres par défaut", ":/images/reset.png"},
        {"&Paramètrage", "Alt+P", "Configuration", ":/images/settings.png"},
        {"&Langue", "Alt+L", "Langue du logiciel", ":/images/language.png"},
        {"&Effacer", "Alt+E", "Effacer les statistiques du radar", ":/images/erase.png"},
        {"E&xit", "Alt+F4", "Arrête l'application", ":/images/exit.png"},
        {"&A propos de Vyrcom", "Ctrl+A", "A propos de l'application", ":/images/properties.png"},
    };
    struct ToolEntry {
        const char *text;
        const char *icon;
        bool enabled;
    };
    const ToolEntry toolEntries[] = {
        {"Ouvrir un fichier de paramètres", ":/images/open.png", true},
        {"Détecter le matériel", ":/images/find.png", true},
        {"Envoyer les paramètres", ":/images/transmit.png", false},
        {"Sauvegarder la configuration", ":/images/save.png", true},
        {"Télécharger les statistiques", ":/images/statistics.png", false},
        {"Tester le matériel", ":/images/test.png", false},
    };
    struct ButtonEntry {
        const char *name;
        const char *icon;
        const char *toolTip; // null: not checked
        // Edge length in pixels of the square icon.
        int iconSize;        // 0: not checked
    };
    // A "%1" in the name stands for the tool bars 1 to 3, so "tb%1_toolButton_1" checks
    // tb1_toolButton_1, tb2_toolButton_1 and tb3_toolButton_1 with the same values.
    const ButtonEntry buttonEntries[] = {
        {"tb%1_toolButton_1", ":/images/open.png", "Charger une configuration", 24},
        {"tb%1_toolButton_2", ":/images/save.png", "Sauvegarder la configuration", 24},
        {"tb%1_toolButton_3", ":/images/find.png", "Détecter le matériel", 24},
        {"tb%1_toolButton_4", ":/images/transmit.png", "Envoyer les paramètres", 24},
        {"tb%1_toolButton_5", ":/images/test.png", "Tester le matériel", 24},
        {"tb%1_toolButton_6", ":/images/reload.png", "Recharger les paramètres", 24},
        {"tb3_toolButton_7", ":/images/24x24/configure-2.png", "Configuration du matériel", 24},
        {"gb45_toolButton_2", ":/images/48x48/actions/view-refresh-4.png", nullptr, 48},
        {"gb45_toolButton_3", ":/images/48x48/actions/system-search-3.png", nullptr, 48},
        {"gb51_toolButton_2", ":/images/48x48/actions/download.png", nullptr, 48},
        {"gb51_toolButton_3", ":/images/48x48/actions/configure-4.png", nullptr, 48},
        {"gb52_toolButton_2", ":/images/48x48/actions/view-refresh-4.png", nullptr, 48},
        {"gb52_toolButton_3", ":/images/48x48/actions/system-search-3.png", nullptr, 48},
        {"gb52_toolButton_4", ":/images/48x48/actions/download.png", nullptr, 48},
        {"gb58_toolButton_1", ":/images/48x48/actions/db_update.png", nullptr, 48},
        {"gb58_toolButton_2", ":/images/48x48/actions/edit-clear-3.png", nullptr, 0},
        {"gb61_toolButton_1", ":/images/48x48/apps/blueproximity.png", nullptr, 48},
        {"gb61_toolButton_2", ":/images/16x16/pdf.png", nullptr, 16},
        {"gb59_toolButton_1", ":/images/48x48/actions/system-search-3.png", nullptr, 0},
        {"gb59_toolButton_2", ":/images/48x48/actions/download.png", nullptr, 0},
        {"gb53_toolButton_1", ":/images/48x48/actions/dialog-ok-apply-5.png", nullptr, 48},
        {"gb53_toolButton_2", ":/images/48x48/actions/call-start.png", nullptr, 48},
        {"gb53_toolButton_3", ":/images/48x48/actions/edit-paste-4.png", nullptr, 48},
        {"gb53_toolButton_4", ":/images/48x48/cloud_arrow_up.png", nullptr, 48},
        {"gb53_toolButton_5", ":/images/48x48/actions/go-down-4.png", nullptr, 48},
    };

    auto window = buildWindow();
    auto sameIcon = [](const QIcon &icon, const char *resource) {
        return samePicture(icon, QString::fromLatin1(resource), kToolIconSize);
    };

    // Gathers every action of every menu. The whole list is compared at the end, so an extra,
    // doubled or misplaced entry is found as well as an absent one.
    QStringList menuOrder;
    for (QAction *menu : window->menuBar()->actions()) {
        for (QAction *action : menu->menu()->actions())
            menuOrder << action->text();
    }
    QStringList expectedOrder;
    for (const MenuEntry &entry : menuEntries) {
        expectedOrder << entry.text;
        QAction *action = menuAction(window.get(), entry.text);
        QVERIFY2(action, entry.text);
        QCOMPARE(action->shortcut(), QKeySequence(entry.shortcut));
        QCOMPARE(action->statusTip(), QString(entry.statusTip));
        QVERIFY2(sameIcon(action->icon(), entry.icon), entry.text);
    }
    QCOMPARE(menuOrder, expectedOrder);

    const QList<QAction *> tools = toolActions(window.get());
    // Checked before the loop, as the loop runs over the actions and uses the same index in the
    // table.
    QCOMPARE(tools.size(), int(std::size(toolEntries)));
    for (int i = 0; i < tools.size(); ++i) {
        QCOMPARE(tools.at(i)->text(), QString(toolEntries[i].text));
        QCOMPARE(tools.at(i)->toolTip(), QString(toolEntries[i].text));
        QCOMPARE(tools.at(i)->isEnabled(), toolEntries[i].enabled);
        QVERIFY2(sameIcon(tools.at(i)->icon(), toolEntries[i].icon), toolEntries[i].text);
    }

    for (const ButtonEntry &entry : buttonEntries) {
        const QString pattern = entry.name;
        const QStringList names = pattern.contains("%1")
                                      ? QStringList{pattern.arg(1), pattern.arg(2), pattern.arg(3)}
                                      : QStringList{pattern};
        // findChild() also finds hidden buttons, such as the third one of each tool bar, so their
        // icons are checked too.
        for (const QString &name : names) {
            auto *button = window->findChild<QToolButton *>(name);
            QVERIFY2(button, qPrintable(name));
            QVERIFY2(sameIcon(button->icon(), entry.icon), qPrintable(name));
            if (entry.toolTip)
                QCOMPARE(button->toolTip(), QString(entry.toolTip));
            if (entry.iconSize)
                QCOMPARE(button->iconSize(), QSize(entry.iconSize, entry.iconSize));
        }
    }
}

void TestVyrcomWindow::aboutBox()
{
    auto window = buildWindow();
    // The call below returns only when the box is closed, so the answer has to be waiting already.
    ModalAnswer answer(QMessageBox::Ok);
    QVERIFY(QMetaObject::invokeMethod(window.get(), "about"));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QString("à propos de Vyrcom"));
    QCOMPARE(answer.text(), QString("<B>Vyrcom</B><BR>Revision: 5.58<br>    Date: 2025-10-13"
                                    "<br><a href=\"mailto:support@vasktel.example\">Vasktel</a><br><br>"));
}

void TestVyrcomWindow::debugModeToggle()
{
    auto window = buildWindow();
    // Index 5 is the debug label in the order checked by statusBarAndPortLists(). The pointer
    // belongs to this window and must not be used after the reset below.
    QLabel *debugLabel = qobject_cast<QLabel *>(statusBarWidgets(window.get()).at(5));

    QCOMPARE(auditWindows().size(), 1);
    // The audit window keeps a debug state of its own, so it is compared next to the global flag
    // after each switch.
    Audit *audit = auditWindows().first();
    QVERIFY(!audit->isDebugMode());
    QVERIFY(QMetaObject::invokeMethod(window.get(), "debugMode"));
    QVERIFY(QORV_DEBUGMODE());
    QVERIFY(audit->isDebugMode());
    QCOMPARE(toolActions(window.get()).size(), 7);
    QAction *bug = bugAction(window.get());
    QVERIFY(bug);
    QVERIFY(samePicture(bug->icon(), ":/images/bug.png", kToolIconSize));
    QVERIFY(debugLabel->isVisibleTo(window.get()));

    QVERIFY(QMetaObject::invokeMethod(window.get(), "debugMode"));
    QVERIFY(!QORV_DEBUGMODE());
    QCOMPARE(toolActions(window.get()).size(), 6);
    QVERIFY(!bugAction(window.get()));
    QVERIFY(debugLabel->isHidden());
    QVERIFY(!audit->isDebugMode());

    // Started in debug mode: the first call only switches it off.
    window.reset();
    // The audit window is a top-level widget, yet it must go with its main window. Otherwise the
    // count of 1 after the next build would not hold.
    QVERIFY(auditWindows().isEmpty());
    QORV_DEBUGMODE() = true;
    ModalAnswer warning(QMessageBox::Ok);
    window = buildWindow();
    QVERIFY(warning.answered());
    QCOMPARE(auditWindows().size(), 1);
    QVERIFY(auditWindows().first()->isDebugMode());
    // A window started in debug mode has no debug action, unlike one switched to it later.
    // Switching off must therefore cope with there being nothing to remove: the count stays at 6.
    QVERIFY(!bugAction(window.get()));
    QVERIFY(QMetaObject::invokeMethod(window.get(), "debugMode"));
    QVERIFY(!QORV_DEBUGMODE());
    QVERIFY(!bugAction(window.get()));
    QCOMPARE(toolActions(window.get()).size(), 6);
}

void TestVyrcomWindow::slotsReachedOnceAfterLanguageChanges()
{
    auto window = buildWindow();
    showActive(window.get());
    TableTranslator translator(englishTexts);
    // Debug mode is switched on first so that the language changes also rebuild the debug action,
    // whose connection is tested next.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "debugMode"));
    changeLanguage(&translator, true);
    changeLanguage(&translator, false);

    bugAction(window.get())->trigger();
    // A toggle shows a doubled connection: called twice, the slot would go from true to false and
    // back to true, and this check would fail. The key presses below use the same effect for the
    // shortcut.
    QVERIFY(!QORV_DEBUGMODE());
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ControlModifier);
    QVERIFY(QORV_DEBUGMODE());
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ControlModifier);
    QVERIFY(!QORV_DEBUGMODE());

    {
        // The block ends the counter's life, so it cannot press anything during the exit step
        // below. A second connection of the action would open a second box and give a count of 2.
        ModalCounter boxes;
        menuAction(window.get(), "&A propos de Vyrcom")->trigger();
        QCOMPARE(boxes.count(), 1);
    }

    MessageCapture log;
    menuAction(window.get(), "E&xit")->trigger();
    QCOMPARE(log.lines().filter("Closing main window").size(), 1);
    QVERIFY(!window->isVisible());
}

void TestVyrcomWindow::selfTestLogsItsVerdict()
{
    auto window = buildWindow();
    MessageCapture log;
    QVERIFY(QMetaObject::invokeMethod(window.get(), "testUnitaires"));
    // The expected verdict is worked out with the same function instead of being written down, so
    // the test checks that the slot logs the result, not which result it is.
    const bool supported = QorvFrame::isFirmwareSupportedOnRevision("5.58", "424", nullptr, nullptr);
    QCOMPARE(log.lines().filter(QString("Retour= ") + (supported ? "true" : "false")).size(), 1);
}

void TestVyrcomWindow::closeAndDestroyLogged()
{
    auto window = buildWindow();
    window->show();
    MessageCapture log;
    // Closing hides the window but does not delete it: the pointer still owns it, and the line for
    // the end is logged only on destruction.
    QVERIFY(window->close());
    QVERIFY(log.contains("Closing main window"));
    QVERIFY(!log.contains("End of application"));
    window.reset();
    QVERIFY(log.contains("End of application"));
}

VYR_WINDOW_TEST_MAIN(TestVyrcomWindow)
#include "tst_vyrcomwindow.moc"
