/*
 * Sets up Ui::MainWindow on a plain QMainWindow and compares what it holds with tables of expected
 * ranges, states, texts and overlaps, with no page code running. A table test publishes row
 * indexes from its _data slot; the slot of the same name then fetches one index, finds the widget
 * by object name and checks its properties. The remaining tests act on the form: they move paired
 * sliders and spin boxes, translate it again, or show and draw its pages. The window is built anew
 * before each test row, so a value changed by one row cannot reach the next.
 */
#include "mainwindowform.h"
#include "messagecapture.h"
#include "testmain.h"
#include "vyrcomresources.h"

#include <QImage>
#include <QMainWindow>
#include <memory>

namespace {

// Page object names in stack order: the names are not the stack indexes.
const char *const pageNames[] = {
    "stackedWidgetPage8", "stackedWidgetPage1", "stackedWidgetPage2", "stackedWidgetPage3",
    "stackedWidgetPage4", "stackedWidgetPage5", "stackedWidgetPage6", "stackedWidgetPage0",
    "stackedWidgetPage7", "stackedWidgetPage9", "stackedWidgetPage10",
};

constexpr int noStep = -1; // progress bars have a range and a value but no step

// A row holds what the form must give right after setupUi(), before any value is moved. The name
// serves both to find the widget and to label the test row.
struct RangedWidget {
    const char *name;
    // Compared as text with the widget's own meta-object class name, so replacing a widget by a
    // subclass fails the row even though the ranges still match.
    const char *className;
    int minimum;
    int maximum;
    // Read for sliders and spin boxes only; the progress bar branch of the test ignores it.
    int step;
    // It need not be a multiple of the step: gb1_spinBox_2 starts at 51 with a step of 5, so one
    // step up gives 56.
    int value;
    // Compared with isEnabled(), which is also false when a parent is disabled. Disabling a whole
    // group box therefore changes the result for each ranged widget inside it.
    bool enabled;
};

// Every spin box, slider and progress bar of the form with the range, step and value it
// starts with. Pairs of one row may start apart on purpose.
const RangedWidget rangedWidgets[] = {
    // "Paramètres": thresholds
    {"gb1_horizontalSlider_1", "QSlider", 0, 255, 5, 60, true},
    {"gb1_spinBox_1", "QSpinBox", 0, 255, 5, 55, true},
    {"gb1_horizontalSlider_2", "QSlider", 0, 255, 5, 51, true},
    {"gb1_spinBox_2", "QSpinBox", 0, 255, 5, 51, true},
    {"gb1_horizontalSlider_6", "QSlider", 0, 30, 1, 10, true},
    {"gb1_spinBox_6", "QSpinBox", 1, 30, 1, 10, true},
    {"gb1_horizontalSlider_3", "QSlider", 0, 255, 5, 60, true},
    {"gb1_spinBox_3", "QSpinBox", 0, 255, 5, 60, true},
    {"gb1_horizontalSlider_4", "QSlider", 0, 255, 5, 90, true},
    {"gb1_spinBox_4", "QSpinBox", 0, 255, 5, 90, true},
    {"gb1_horizontalSlider_5", "QSlider", 0, 255, 5, 90, true},
    {"gb1_spinBox_5", "QSpinBox", 0, 255, 5, 90, true},
    {"gb43_spinBox", "QSpinBox", 0, 99, 1, 13, true},
    // "Paramètres": messages
    {"gb3_horizontalSlider_1", "QSlider", 0, 255, 5, 8, true},
    {"gb3_spinBox_1", "QSpinBox", 0, 255, 5, 55, true},
    {"gb3_horizontalSlider_2", "QSlider", 0, 255, 5, 50, true},
    {"gb3_spinBox_2", "QSpinBox", 0, 255, 5, 51, true},
    {"gb3_horizontalSlider_3", "QSlider", 0, 255, 5, 60, true},
    {"gb3_spinBox_3", "QSpinBox", 0, 255, 5, 60, true},
    {"gb3_horizontalSlider_4", "QSlider", 0, 255, 5, 70, true},
    {"gb3_spinBox_4", "QSpinBox", 0, 255, 5, 90, true},
    {"gb3_horizontalSlider_5", "QSlider", 0, 255, 5, 80, true},
    {"gb3_spinBox_5", "QSpinBox", 0, 255, 5, 90, true},
    // "Revendeur": thresholds
    {"gb5_horizontalSlider_1", "QSlider", 0, 255, 5, 60, true},
    {"gb5_spinBox_1", "QSpinBox", 0, 255, 5, 55, true},
    {"gb5_horizontalSlider_2", "QSlider", 0, 255, 5, 51, true},
    {"gb5_spinBox_2", "QSpinBox", 0, 255, 5, 51, true},
    {"gb5_horizontalSlider_5", "QSlider", 0, 30, 1, 10, true},
    {"gb5_spinBox_5", "QSpinBox", 1, 30, 1, 10, true},
    {"gb5_horizontalSlider_3", "QSlider", 0, 255, 5, 60, true},
    {"gb5_spinBox_3", "QSpinBox", 0, 255, 5, 60, true},
    {"gb5_horizontalSlider_4", "QSlider", 0, 255, 5, 90, true},
    {"gb5_spinBox_4", "QSpinBox", 0, 255, 5, 90, true},
    // "Revendeur": messages
    {"gb6_horizontalSlider_1", "QSlider", 0, 255, 5, 8, true},
    {"gb6_spinBox_1", "QSpinBox", 0, 255, 5, 55, true},
    {"gb6_horizontalSlider_2", "QSlider", 0, 255, 5, 50, true},
    {"gb6_spinBox_2", "QSpinBox", 0, 255, 5, 51, true},
    {"gb6_horizontalSlider_3", "QSlider", 0, 255, 5, 60, true},
    {"gb6_spinBox_3", "QSpinBox", 0, 255, 5, 60, true},
    {"gb6_horizontalSlider_4", "QSlider", 0, 255, 5, 70, true},
    {"gb6_spinBox_4", "QSpinBox", 0, 255, 5, 90, true},
    {"gb6_horizontalSlider_5", "QSlider", 0, 255, 5, 80, true},
    {"gb6_spinBox_5", "QSpinBox", 0, 255, 5, 90, true},
    // "Revendeur": durations, default ranges
    {"gb7_horizontalSlider_2", "QSlider", 0, 99, 5, 50, true},
    {"gb7_spinBox_1", "QSpinBox", 0, 99, 5, 20, true},
    {"gb7_horizontalSlider_3", "QSlider", 0, 99, 5, 60, true},
    {"gb7_spinBox_2", "QSpinBox", 0, 99, 5, 20, true},
    {"gb7_horizontalSlider_4", "QSlider", 0, 99, 5, 70, true},
    {"gb7_spinBox_3", "QSpinBox", 0, 99, 5, 20, true},
    {"gb7_horizontalSlider_5", "QSlider", 0, 99, 5, 80, false},
    {"gb7_spinBox_4", "QSpinBox", 0, 99, 5, 20, false},
    {"gb7_horizontalSlider_6", "QSlider", 0, 99, 5, 80, true},
    {"gb7_spinBox_5", "QSpinBox", 0, 99, 5, 20, true},
    // "Usine"
    {"gb9_spinBox_1", "QSpinBox", 1, 255, 1, 1, true},
    {"gb9_spinBox_2", "QSpinBox", 0, 65, 1, 0, true},
    {"gb9_spinBox_3", "QSpinBox", 1, 99, 1, 1, true},
    {"gb10_spinBox_1", "QSpinBox", 0, 255, 5, 55, true},
    {"gb10_spinBox_4", "QSpinBox", 0, 255, 5, 121, true},
    {"gb10_spinBox_2", "QSpinBox", 0, 255, 5, 55, true},
    {"gb10_spinBox_3", "QSpinBox", 0, 255, 5, 55, true},
    {"gb8_spinBox_1", "QSpinBox", 0, 255, 5, 8, true},
    {"gb8_spinBox_2", "QSpinBox", 0, 9, 5, 9, true},
    {"gb8_spinBox_3", "QSpinBox", 0, 255, 5, 55, true},
    {"gb8_spinBox_4", "QSpinBox", 0, 9, 5, 9, true},
    {"gb8_spinBox_5", "QSpinBox", 0, 255, 5, 55, true},
    {"gb8_spinBox_6", "QSpinBox", 0, 9, 5, 9, true},
    {"gb8_spinBox_7", "QSpinBox", 0, 255, 5, 55, true},
    {"gb8_spinBox_8", "QSpinBox", 0, 9, 5, 9, true},
    {"gb16_spinBox_1", "QSpinBox", 0, 255, 5, 1, true},
    {"gb16_spinBox_2", "QSpinBox", 0, 255, 5, 199, true},
    {"gb16_spinBox_3", "QSpinBox", 0, 99, 1, 5, true},
    {"gb16_spinBox_4", "QSpinBox", 0, 9, 1, 1, true},
    // Other pages
    {"gb80_repeat", "QSpinBox", 0, 997, 1, 1, true},
    {"gb23_progressBar", "QProgressBar", 0, 100, noStep, 0, true},
    {"gb53_spinBox_1", "QSpinBox", 1, 65535, 1, 8025, true},
    {"gb53_spinBox_2", "QSpinBox", 1, 65535, 1, 8025, true},
    {"gb53_spinBox_3", "QSpinBox", 1, 65535, 1, 8025, true},
    {"gb77_progressBar_1", "QProgressBar", 0, 100, noStep, 24, true},
};

// There is no enabled column because the test requires each widget listed here to be enabled. A
// button that starts disabled cannot be added without changing that check.
struct CheckableWidget {
    const char *name;
    const char *className;
    bool checked;
};

// Four of the eight gb2 radio buttons are checked at once, so they cannot all share one exclusive
// group. Moving them under a common group would uncheck some of them and fail their rows.
const CheckableWidget checkableWidgets[] = {
    {"gb1_checkBox_1", "QCheckBox", true},
    {"gb37_radioButton_1", "QRadioButton", true},
    {"gb37_radioButton_2", "QRadioButton", false},
    {"gb43_radioButton_1", "QRadioButton", false},
    {"gb43_radioButton_2", "QRadioButton", true},
    {"gb2_radioButton_1", "QRadioButton", true},
    {"gb2_radioButton_2", "QRadioButton", false},
    {"gb2_radioButton_3", "QRadioButton", false},
    {"gb2_radioButton_4", "QRadioButton", true},
    {"gb2_radioButton_5", "QRadioButton", false},
    {"gb2_radioButton_6", "QRadioButton", true},
    {"gb2_radioButton_7", "QRadioButton", false},
    {"gb2_radioButton_8", "QRadioButton", true},
    {"gb3_radioButton_1", "QRadioButton", false},
    {"gb3_radioButton_2", "QRadioButton", true},
    {"gb6_radioButton_1", "QRadioButton", false},
    {"gb6_radioButton_2", "QRadioButton", true},
    {"gb6_radioButton_3", "QRadioButton", false},
    {"gb6_radioButton_4", "QRadioButton", true},
    {"gb32_checkBox_1", "QCheckBox", false},
    {"gb11_radioButton_1", "QRadioButton", true},
    {"gb11_radioButton_2", "QRadioButton", false},
    {"gb11_radioButton_3", "QRadioButton", true},
    {"gb11_radioButton_4", "QRadioButton", false},
    {"gb11_radioButton_5", "QRadioButton", true},
    {"gb11_radioButton_6", "QRadioButton", false},
    {"gb13_radioButton_1", "QRadioButton", true},
    {"gb13_radioButton_2", "QRadioButton", false},
    {"gb16_checkBox_1", "QCheckBox", false},
    {"gb23_checkBox_1", "QCheckBox", true},
    {"gb23_checkBox_2", "QCheckBox", true},
    {"gb23_checkBox_3", "QCheckBox", false},
    {"gb56_checkBox_1", "QCheckBox", false},
    {"gb50_checkBox", "QCheckBox", false},
};

// Other widgets whose enabled state the page code relies on.
const std::pair<const char *, bool> enabledStates[] = {
    {"gb2_toolButton_4", false}, {"gb9_label_17", false}, {"gb27_pushButton_2", true},
    {"groupBox_53", true},       {"stackedWidget", true},
};

// A widget and the texts it lists (combo items, table headers).
struct WidgetTexts {
    // Object name looked up in the form, and the label of the test row.
    const char *name;
    // Order matters, since the lists are compared item by item. An empty list states that the
    // combo box has no items at the start, and the translation test skips such rows.
    QStringList texts;
};

// Combo boxes the form fills, and those it leaves for the window to fill.
const WidgetTexts comboItems[] = {
    {"tab2_comboBox_position",
     {"Position 1", "Position 2", "Position 3", "Position 4", "Position 5", "Position custom",
      "Position Custom Bis"}},
    {"gb13_comboBox", {"Absolute", "Différential"}},
    {"gb26_comboBox_2", {"Merlon Tavis", "Merlon Duvane"}},
    {"gb26_comboBox_1", {"Intense", "Faible", "Auto"}},
    {"gb27_comboBox_2",
     {"- aucun -", "Merci", "Prudence", "Ralentir", "Danger", "Sourire", "Grimace", "Ralentisseur",
      "Rappel école", "Intersection", "Virage à droite", "Virage à gauche",
      "Succession de virages D/G", "Succession de virage G/D", "Limitation 30", "Limitation 50",
      "Limitation 70", "Trop vite"}},
    {"gb27_comboBox_3",
     {"Mouvement vers la gauche", "Mouvement vers la droite", "Mouvement vers le haut",
      "Mouvement vers le bas", "Dispersion vers la gauche", "Dispersion vers la droite",
      "Dispersion vers le haut", "Dispersion vers le bas", "Du centre vers les côtés",
      "Des côtés vers le centre", "Du centre vers le haut/bas", "Du haut/bas vers le centre",
      "Clignotement", "Pleine page"}},
    {"gb73_comboBox",
     {"Tout", "Une année", "6 mois", "3 mois", "Dernier mois", "Dernière semaine"}},
    {"gb73_comboBox_2", {"Tout", "Non synchronisé"}},
    {"gb3_comboBox", {}},
    {"comboBox_port", {}},
    {"comboBox_baudrate", {}},
    {"comboBox_parity", {}},
    {"comboBox_flcntrl", {}},
};

// The length of each list is also the expected column count: six texts for gb24_tableWidget mean
// exactly six columns.
const WidgetTexts tableHeaders[] = {
    {"gb24_tableWidget", {"Radar", "Statut", "En attente", "Début", "Fin", "Volume"}},
    {"gb26_tableWidget", {"", "Texte", "Image", "Flash"}},
    {"gb73_tableWidget", {"Status", "Numéro série", "Identification", "Synchronisation", "Action"}},
    {"gb100_tableWidget", {"Identification", "Calendrier", "Status"}},
};

// The slider and spin-box pairs the form connects both ways.
const std::pair<const char *, const char *> valuePairs[] = {
    {"gb1_horizontalSlider_1", "gb1_spinBox_1"}, {"gb1_horizontalSlider_2", "gb1_spinBox_2"},
    {"gb1_horizontalSlider_3", "gb1_spinBox_3"}, {"gb1_horizontalSlider_4", "gb1_spinBox_4"},
    {"gb1_horizontalSlider_5", "gb1_spinBox_5"}, {"gb1_horizontalSlider_6", "gb1_spinBox_6"},
    {"gb3_horizontalSlider_1", "gb3_spinBox_1"}, {"gb3_horizontalSlider_2", "gb3_spinBox_2"},
    {"gb3_horizontalSlider_3", "gb3_spinBox_3"}, {"gb3_horizontalSlider_4", "gb3_spinBox_4"},
    {"gb3_horizontalSlider_5", "gb3_spinBox_5"}, {"gb5_horizontalSlider_1", "gb5_spinBox_1"},
    {"gb5_horizontalSlider_2", "gb5_spinBox_2"}, {"gb5_horizontalSlider_3", "gb5_spinBox_3"},
    {"gb5_horizontalSlider_4", "gb5_spinBox_4"}, {"gb5_horizontalSlider_5", "gb5_spinBox_5"},
    {"gb6_horizontalSlider_1", "gb6_spinBox_1"}, {"gb6_horizontalSlider_2", "gb6_spinBox_2"},
    {"gb6_horizontalSlider_3", "gb6_spinBox_3"}, {"gb6_horizontalSlider_4", "gb6_spinBox_4"},
    {"gb6_horizontalSlider_5", "gb6_spinBox_5"}, {"gb7_horizontalSlider_2", "gb7_spinBox_1"},
    {"gb7_horizontalSlider_3", "gb7_spinBox_2"}, {"gb7_horizontalSlider_4", "gb7_spinBox_3"},
    {"gb7_horizontalSlider_5", "gb7_spinBox_4"}, {"gb7_horizontalSlider_6", "gb7_spinBox_5"},
};

// Compared character for character with the label's text property, so a change in the markup fails
// the test even if the picture looks the same. The image path inside it is also listed in
// formImages, which checks that it loads.
const QString questionPicture =
    QStringLiteral("<html><head/><body><p><img src=\":/images/dialog-question-2.png\"/></p></body></html>");

// Images the form and the page furniture name.
const char *const formImages[] = {
    ":/images/logo.png", ":/images/memory-rom.png", ":/images/warning.png",
    ":/images/dialog-question-2.png", ":/images/64x64/office-chart-pie.png",
    ":/images/64x64/preferences-desktop-2.png", ":/images/64x64/system-settings-2.png",
    ":/images/64x64/preferences-other-2.png", ":/images/64x64/network-wired-3.png",
    ":/images/settings.png", ":/images/64x64/format-text-bold-2.png",
    ":/images/64x64/system-2.png", ":/images/64x64/system-search-2.png",
    ":/images/64x64/cloud_arrow_up.png", ":/images/64x64/view-calendar-month-2.png",
    ":/images/open.png", ":/images/save.png", ":/images/find.png", ":/images/transmit.png",
    ":/images/test.png", ":/images/reload.png", ":/images/24x24/configure-2.png",
};

// Siblings that overlap as drawn: the statistics page shows one of its panels at a time.
const std::pair<const char *, const char *> drawnOverlaps[] = {
    {"frame_58", "frame_59"}, {"frame_59", "frame_52"},
};

// Tells whether two siblings are a listed exception to the overlap check. Only listed pairs count,
// with no chaining: frame_58 with frame_59 and frame_59 with frame_52 give true, but frame_58 with
// frame_52 gives false and would still be reported.
bool overlapDrawn(const QWidget *a, const QWidget *b)
{
    // Both orders are tried because the caller passes siblings in child order, which need not be
    // the order of the table.
    for (const auto &[first, second] : drawnOverlaps) {
        if ((a->objectName() == QLatin1String(first) && b->objectName() == QLatin1String(second))
            || (a->objectName() == QLatin1String(second) && b->objectName() == QLatin1String(first)))
            return true;
    }
    return false;
}

// One data row per table row, named after its widget.
template <typename Row, std::size_t count>
void addRows(const Row (&rows)[count])
{
    // Only the index travels through the test data, so the row structs need no registration with
    // Qt's meta-type system. The column has to exist before the first newRow(). Any row type works
    // as long as it has a name member.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(count); ++row)
        QTest::newRow(rows[row].name) << row;
}

} // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around each test function and each
// of its data rows. A slot ending in _data feeds the slot whose name it extends, so the two must
// be renamed together.
class TestMainWindowForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void window();
    void pageOrder();
    void rangedWidgets_data();
    void rangedWidgets();
    void checkableWidgets_data();
    void checkableWidgets();
    void enabledStates();
    void comboItems_data();
    void comboItems();
    void tableHeaders_data();
    void tableHeaders();
    void pairsFollowEachOther_data();
    void pairsFollowEachOther();
    void valueEdgeCases();
    void messageSixTextLength();
    void retranslateKeepsComboIndexes();
    void retranslateResetsPageTexts();
    void imagesRegistered();
    void siblingsDoNotOverlap();
    void pagesRenderWithoutWarning();

private:
    // Searches all descendants, not just direct children, and gives null when no widget has both
    // that object name and the type T. Callers check the result before use where a wrong name
    // should fail as a test and not as a crash.
    template <typename T = QWidget>
    T *widget(const char *name) const
    {
        return m_window->findChild<T *>(QLatin1String(name));
    }

    // Owns the whole widget tree that the pointers in m_ui refer to.
    std::unique_ptr<QMainWindow> m_window;
    // Holds plain pointers into m_window. They are valid only between init() and cleanup(), and
    // setupUi() fills them again for each row.
    Ui::MainWindow m_ui;
};

// Runs before the first window exists, so the font and the resources are in place by the time
// setupUi() creates widgets and loads icons.
void TestMainWindowForm::initTestCase()
{
    // The form's fixed positions are drawn for an 8 point font.
    QFont font = QApplication::font();
    // Only the size is changed on a copy of the current font; the family stays the one the
    // platform gives.
    font.setPointSize(8);
    QApplication::setFont(font);
    ensureVyrcomResources();
}

// Gives each test row a form in its start state, which the checks of start values depend on.
void TestMainWindowForm::init()
{
    m_window = std::make_unique<QMainWindow>();
    m_ui.setupUi(m_window.get());
}

// Destroys the window and its widgets while the application still runs. The pointers in m_ui
// dangle from here until the next init().
void TestMainWindowForm::cleanup()
{
    m_window.reset();
}

// Checks the properties of the window itself and of the parts outside the pages. Equal size,
// minimum and maximum make the window a fixed 760 by 700, which the rendering test relies on as
// well.
void TestMainWindowForm::window()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(m_window->size(), QSize(760, 700));
    QCOMPARE(m_window->minimumSize(), QSize(760, 700));
    QCOMPARE(m_window->maximumSize(), QSize(760, 700));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vyrcom"));
    QVERIFY(!m_window->windowIcon().isNull());
    // The two locales differ on purpose in this check: the page stack carries its own locale
    // instead of inheriting the window's, so widgets in the pages follow French number and date
    // formats.
    QCOMPARE(m_window->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(m_ui.stackedWidget->locale(), QLocale(QLocale::French, QLocale::France));
    QCOMPARE(m_ui.stackedWidget->geometry(), QRect(175, 9, 600, 610));
    // The list covers x 9 to 168 and the stack starts at x 175, which leaves a gap between them.
    QCOMPARE(m_ui.listWidget->geometry(), QRect(9, 10, 160, 610));
    // The form adds no entries; whoever uses it has to fill the list.
    QCOMPARE(m_ui.listWidget->count(), 0);
    // QMainWindow::menuBar() and statusBar() create an empty bar when none was set. Comparing the
    // pointers proves that the form installed its own bars, which a null check could not.
    QCOMPARE(m_window->menuBar(), m_ui.menubar);
    QCOMPARE(m_window->statusBar(), m_ui.statusbar);
    QVERIFY(m_ui.statusbar->isSizeGripEnabled());
    QCOMPARE(m_window->toolBarArea(m_ui.toolBar), Qt::TopToolBarArea);
    QCOMPARE(m_window->toolBarArea(m_ui.toolBar_text), Qt::TopToolBarArea);
    QVERIFY(m_ui.toolBar->isMovable());
    QVERIFY(!m_ui.toolBar->isFloatable());
    QCOMPARE(m_ui.toolBar->actions().size(), 1);
    QVERIFY(m_ui.toolBar->actions().constFirst()->isSeparator());
    QVERIFY(m_ui.toolBar_text->actions().isEmpty());
    QVERIFY(m_ui.menubar->actions().isEmpty());
    QCOMPARE(m_ui.dockWidgetmessage_2->windowTitle(), QStringLiteral("Messages"));
    QCOMPARE(m_ui.dockWidgetmessage_2->widget(), m_ui.dockWidgetContents_2);
    QCOMPARE(m_ui.gb80_message->parentWidget(), m_ui.dockWidgetContents_2);
    QCOMPARE(m_ui.portConsoleLayout->count(), 0);
}

// Fixes the index of each page, since code that selects a page by number breaks silently when the
// order changes.
void TestMainWindowForm::pageOrder()
{
    // Compared first, so that the loop below cannot read past the end of pageNames when the form
    // gains a page.
    QCOMPARE(m_ui.stackedWidget->count(), int(std::size(pageNames)));
    for (int index = 0; index < m_ui.stackedWidget->count(); ++index)
        QCOMPARE(m_ui.stackedWidget->widget(index)->objectName(), QLatin1String(pageNames[index]));
    QCOMPARE(m_ui.stackedWidget->currentIndex(), 0);
    QCOMPARE(m_ui.stackedWidget->currentWidget(), m_ui.stackedWidgetPage8);
    // An example of a name that does not follow the index: stackedWidgetPage0 sits at index 7,
    // while index 0 is stackedWidgetPage8.
    QCOMPARE(m_ui.stackedWidget->widget(7), m_ui.stackedWidgetPage0);
    QCOMPARE(m_ui.tab2_comboBox_position->currentIndex(), 0);
}

void TestMainWindowForm::rangedWidgets_data()
{
    // The leading :: is needed because the slot of the same name hides the table inside the class.
    // The other table tests do the same.
    addRows(::rangedWidgets);
}

// Finds the widget as a plain QWidget, checks its class name, then reads the range through the
// matching type, because the three classes share no common base that offers all these properties.
void TestMainWindowForm::rangedWidgets()
{
    QFETCH(int, row);
    const RangedWidget &expected = ::rangedWidgets[row];
    QWidget *w = widget(expected.name);
    QVERIFY(w);
    // This must come before the casts: a widget of the wrong class ends the test here, so the last
    // branch can only meet a QSlider.
    QCOMPARE(w->metaObject()->className(), expected.className);
    if (auto *bar = qobject_cast<QProgressBar *>(w)) {
        QCOMPARE(bar->minimum(), expected.minimum);
        QCOMPARE(bar->maximum(), expected.maximum);
        QCOMPARE(bar->value(), expected.value);
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        QCOMPARE(spin->minimum(), expected.minimum);
        QCOMPARE(spin->maximum(), expected.maximum);
        QCOMPARE(spin->singleStep(), expected.step);
        QCOMPARE(spin->value(), expected.value);
    } else {
        // No null check is needed: the class name has matched, and the table's only class besides
        // the two handled above is QSlider.
        auto *slider = qobject_cast<QSlider *>(w);
        QCOMPARE(slider->minimum(), expected.minimum);
        QCOMPARE(slider->maximum(), expected.maximum);
        QCOMPARE(slider->singleStep(), expected.step);
        QCOMPARE(slider->value(), expected.value);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    }
    QCOMPARE(w->isEnabled(), expected.enabled);
}

void TestMainWindowForm::checkableWidgets_data()
{
    addRows(::checkableWidgets);
}

void TestMainWindowForm::checkableWidgets()
{
    QFETCH(int, row);
    const CheckableWidget &expected = ::checkableWidgets[row];
    // QAbstractButton covers check boxes and radio buttons alike; the class name comparison below
    // tells them apart.
    auto *button = widget<QAbstractButton>(expected.name);
    QVERIFY(button);
    QCOMPARE(button->metaObject()->className(), expected.className);
    QCOMPARE(button->isChecked(), expected.checked);
    QVERIFY(button->isEnabled());
}

void TestMainWindowForm::enabledStates()
{
    for (const auto &[name, enabled] : ::enabledStates) {
        QWidget *w = widget(name);
        // The widget's name is passed as the message, because this test loops over its table
        // without data rows and a failure would not say otherwise which entry it concerns.
        QVERIFY2(w, name);
        QVERIFY2(w->isEnabled() == enabled, name);
    }
}

void TestMainWindowForm::comboItems_data()
{
    addRows(::comboItems);
}

void TestMainWindowForm::comboItems()
{
    QFETCH(int, row);
    const WidgetTexts &expected = ::comboItems[row];
    auto *combo = widget<QComboBox>(expected.name);
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, expected.texts);
    // A combo box selects its first item when it is filled and has index -1 while it is empty, so
    // a form that preselects another item fails here.
    QCOMPARE(combo->currentIndex(), expected.texts.isEmpty() ? -1 : 0);
}

void TestMainWindowForm::tableHeaders_data()
{
    addRows(::tableHeaders);
}

void TestMainWindowForm::tableHeaders()
{
    QFETCH(int, row);
    const WidgetTexts &expected = ::tableHeaders[row];
    auto *table = widget<QTableWidget>(expected.name);
    QVERIFY(table);
    QCOMPARE(table->columnCount(), expected.texts.size());
    QCOMPARE(table->rowCount(), 0);
    QStringList headers;
    for (int column = 0; column < table->columnCount(); ++column) {
        QTableWidgetItem *header = table->horizontalHeaderItem(column);
        // A column may exist without a header item, in which case horizontalHeaderItem() gives
        // null and reading its text would crash.
        QVERIFY(header);
        headers << header->text();
    }
    QCOMPARE(headers, expected.texts);

    // One table is the exception to the rest: gb73_tableWidget sorts and hides both its headers,
    // while the others do not sort and keep both.
    const bool fleet = table == m_ui.gb73_tableWidget;
    QCOMPARE(table->isSortingEnabled(), fleet);
    // isHidden() reports an explicit hide. isVisible() would be false for every table here,
    // because this test never shows the window.
    QCOMPARE(table->horizontalHeader()->isHidden(), fleet);
    QCOMPARE(table->verticalHeader()->isHidden(), fleet);
}

void TestMainWindowForm::pairsFollowEachOther_data()
{
    QTest::addColumn<QString>("sliderName");
    QTest::addColumn<QString>("spinName");
    for (const auto &[slider, spin] : valuePairs)
        QTest::newRow(slider) << QString::fromLatin1(slider) << QString::fromLatin1(spin);
}

// Moves the slider and reads the spin box, then the reverse, so losing either of the two
// connections fails the row.
void TestMainWindowForm::pairsFollowEachOther()
{
    QFETCH(QString, sliderName);
    QFETCH(QString, spinName);
    auto *slider = m_window->findChild<QSlider *>(sliderName);
    auto *spin = m_window->findChild<QSpinBox *>(spinName);
    QVERIFY(slider && spin);
    // Two values inside both ranges, neither of them a start value.
    const int top = qMin(slider->maximum(), spin->maximum());
    // Counted from the narrower of the two ranges so that neither widget clamps. For 0 to 255 on
    // both sides the values are 252 and 2; for gb1_horizontalSlider_6 (0 to 30) with gb1_spinBox_6
    // (1 to 30) they are 27 and 3.
    const int first = top - 3;
    const int second = qMax(slider->minimum(), spin->minimum()) + 2;

    slider->setValue(first);
    QCOMPARE(spin->value(), first);
    spin->setValue(second);
    QCOMPARE(slider->value(), second);
}

// Covers values at or outside the limits, where the clamping of one widget can feed back into its
// partner.
void TestMainWindowForm::valueEdgeCases()
{
    // A value above the range is clamped, and the paired slider follows.
    m_ui.gb1_spinBox_1->setValue(300);
    // The spin box clamps 300 to 255 before it signals, so the slider receives 255 and not the raw
    // value.
    QCOMPARE(m_ui.gb1_spinBox_1->value(), 255);
    QCOMPARE(m_ui.gb1_horizontalSlider_1->value(), 255);

    // The warning thresholds never go below 1 while their sliders reach 0.
    for (auto [slider, spin] : {std::pair(m_ui.gb1_horizontalSlider_6, m_ui.gb1_spinBox_6),
                                std::pair(m_ui.gb5_horizontalSlider_5, m_ui.gb5_spinBox_5)}) {
        // The slider goes from 10 to 0, the spin box clamps that to 1 and signals the change, and
        // this sets the slider back to 1. Both widgets therefore end at 1.
        slider->setValue(0);
        QCOMPARE(spin->value(), 1);
        // The second call is not redundant. The slider moves from 1 to 0, but the spin box already
        // holds 1, so clamping 0 to 1 changes nothing and sends no signal back. The slider stays
        // at 0 while its partner shows 1.
        slider->setValue(0);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(spin->value(), 1);
    }

    // The lost-points boxes step by 5 inside 0..9.
    m_ui.gb8_spinBox_2->setValue(0);
    m_ui.gb8_spinBox_2->stepUp();
    QCOMPARE(m_ui.gb8_spinBox_2->value(), 5);
    // From 5 the next step would be 10, which the maximum cuts to 9, so the last step is shorter
    // than the others.
    m_ui.gb8_spinBox_2->stepUp();
    QCOMPARE(m_ui.gb8_spinBox_2->value(), 9);

    // Server ports cannot be 0.
    m_ui.gb53_spinBox_1->setValue(0);
    QCOMPARE(m_ui.gb53_spinBox_1->value(), 1);
}

void TestMainWindowForm::messageSixTextLength()
{
    QCOMPARE(m_ui.gb35_lineEdit_1->maxLength(), 32);
    // Types one character more than the limit, as a user would, starting from an empty box: the
    // 33rd is dropped and the first 32 remain.
    QTest::keyClicks(m_ui.gb35_lineEdit_1, QString(33, QLatin1Char('a')));
    QCOMPARE(m_ui.gb35_lineEdit_1->text(), QString(32, QLatin1Char('a')));
}

// Selects the last item of each filled combo box, since a lost selection that falls back to index
// 0 would go unnoticed if index 0 were the one chosen. For gb73_comboBox this is index 5 of six
// items.
void TestMainWindowForm::retranslateKeepsComboIndexes()
{
    QList<QComboBox *> filled;
    for (const WidgetTexts &combo : ::comboItems) {
        if (combo.texts.isEmpty())
            continue;
        filled << widget<QComboBox>(combo.name);
        filled.last()->setCurrentIndex(combo.texts.size() - 1);
    }
    m_ui.retranslateUi(m_window.get());
    int row = 0;
    for (const WidgetTexts &combo : ::comboItems) {
        if (combo.texts.isEmpty())
            continue;
        // The list holds only the filled combo boxes, so its counter advances separately from the
        // table. Both loops must skip the same rows, or a box would be compared with another one's
        // texts.
        QComboBox *box = filled.at(row++);
        QCOMPARE(box->currentIndex(), combo.texts.size() - 1);
        // The index alone could survive with wrong items behind it, so the text is checked too.
        QCOMPARE(box->currentText(), combo.texts.last());
    }
}

// Shows that retranslateUi() puts the form's own texts back over whatever was written since. Code
// that translates the window while it is in use has to write its current values again afterwards.
void TestMainWindowForm::retranslateResetsPageTexts()
{
    // Texts the page code writes into widgets the form leaves empty or holding a placeholder.
    const std::pair<QWidget *, QString> texts[] = {
        {m_ui.gb9_lineEdit_ident, QString()}, {m_ui.gb2_label_4, QString()},
        {m_ui.gb32_label_4, QString()},       {m_ui.gb3_label_11, QString()},
        {m_ui.gb58_label_20, QString()},      {m_ui.gb46_label_2, QString()},
        {m_ui.gb100_label_16, QString()},     {m_ui.gb53_label_9, questionPicture},
        {m_ui.gb53_label_22, questionPicture}, {m_ui.gb48_label_2, QStringLiteral("00:00")},
    };
    for (const auto &[w, formText] : texts) {
        // Going through the text property lets one loop treat labels and line edits alike,
        // although the table holds them as QWidget pointers. This first check also makes sure the
        // expected text is the start text, before it is overwritten.
        QCOMPARE(w->property("text").toString(), formText);
        w->setProperty("text", QStringLiteral("12,4 V"));
    }
    // The tool tip follows the same rule as the texts, but it is a separate property and needs its
    // own check.
    m_ui.gb61_toolButton_1->setToolTip(QStringLiteral("1234"));

    m_ui.retranslateUi(m_window.get());
    for (const auto &[w, formText] : texts)
        QCOMPARE(w->property("text").toString(), formText);
    QVERIFY(m_ui.gb61_toolButton_1->toolTip().isEmpty());
}

void TestMainWindowForm::imagesRegistered()
{
    // An image is null both when its path is missing from the resources and when its data cannot
    // be decoded; the path is printed in either case.
    for (const char *path : formImages)
        QVERIFY2(!QImage(QLatin1String(path)).isNull(), path);
}

// Checks each page at every nesting level: the page and all its descendants are taken in turn as a
// parent, and the visible direct children of that parent are compared in pairs.
void TestMainWindowForm::siblingsDoNotOverlap()
{
    // The window has to be shown so that the event processing below gives layouts their real
    // geometry.
    m_window->show();
    for (int index = 0; index < m_ui.stackedWidget->count(); ++index) {
        m_ui.stackedWidget->setCurrentIndex(index);
        QCoreApplication::processEvents(); // lays the page out
        const QList<QWidget *> containers =
            QList<QWidget *>{m_ui.stackedWidget->currentWidget()}
            + m_ui.stackedWidget->currentWidget()->findChildren<QWidget *>();
        for (QWidget *parent : containers) {
            QList<QWidget *> children;
            for (QObject *child : parent->children()) {
                auto *w = qobject_cast<QWidget *>(child);
                // Hidden siblings take no room on the page and are left out. Separate windows are
                // skipped because their position is in screen coordinates and cannot be compared
                // with that of a child.
                if (w && w->isVisibleTo(parent) && !w->isWindow())
                    children << w;
            }
            for (int i = 0; i < children.size(); ++i)
                for (int j = i + 1; j < children.size(); ++j) {
                    QWidget *a = children.at(i);
                    QWidget *b = children.at(j);
                    if (overlapDrawn(a, b))
                        continue;
                    // Siblings share their parent's coordinates, so the rectangles compare
                    // directly. Widgets that merely touch pass: one at x 0 with width 10 and one
                    // at x 10 have no pixel in common.
                    QVERIFY2(!a->geometry().intersects(b->geometry()),
                             qPrintable(a->objectName() + " overlaps " + b->objectName()));
                }
        }
    }
}

// Draws each page once and fails if anything was logged meanwhile. The capture is created before
// the first page is drawn, so messages from the initial layout count too.
void TestMainWindowForm::pagesRenderWithoutWarning()
{
    MessageCapture capture;
    for (int index = 0; index < m_ui.stackedWidget->count(); ++index) {
        m_ui.stackedWidget->setCurrentIndex(index);
        // grab() draws the window without showing it, which is enough to run the layouts and the
        // style painting of the current page.
        const QImage image = m_window->grab().toImage();
        // The image is measured in device pixels, so this equals the window size only at a device
        // pixel ratio of 1; at a ratio of 2 it would be 1520 by 1400.
        QCOMPARE(image.size(), QSize(760, 700));
    }
    QVERIFY2(capture.lines().isEmpty(), qPrintable(capture.lines().join('\n')));
}

VYR_TEST_MAIN(TestMainWindowForm)
#include "tst_mainwindowform.moc"
