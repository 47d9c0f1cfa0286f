/*
 * Tests how the main window keeps its settings in an INI file: window geometry, file and path
 * keys, the device model and the message module. A test builds a MainWindow, acts on it, and
 * compares the window's state or the stored keys, which helpers read through a QSettings of their
 * own. Where a dialog is expected, a DialogScript answers it and records which dialogs were met,
 * so the script must exist before the call that opens them.
 */
#include "mainwindow.h"

#include "apppaths.h"
#include "dialogscript.h"
#include "languagefiles.h"
#include "overallsettings.h"
#include "welcome.h"
#include "windowtestmain.h"

#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

void accept(QDialog *dialog)
{
    dialog->accept();
}

void reject(QDialog *dialog)
{
    dialog->reject();
}

// An absent key gives an invalid QVariant, which is what the tests compare with QVariant() to show
// that nothing was written.
QVariant storedValue(const QString &key)
{
    return QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).value(key);
}

// The temporary QSettings is destroyed at the end of the statement, which writes the change to the
// file before the function returns.
void storeValue(const QString &key, const QVariant &value)
{
    QSettings(QORV_SETTINGSFILE(), QSettings::IniFormat).setValue(key, value);
}

// Both lists are indexed by kind - 1 and must keep the same order: kind 3 gives "statisticsFile"
// here and "statisticsPath" below.
const QStringList dataFileKeys = {"settingsFile", "messagesFile", "statisticsFile", "logFile",  "imagesFile",
                                  "firmwareFile", "exportFile",   "importFile",     "driveFile"};
const QStringList dataPathKeys = {"settingsPath", "messagesPath", "statisticsPath", "logPath",  "imagesPath",
                                  "firmwarePath", "exportPath",   "importPath",     "drivePath"};

} // namespace

// Qt Test runs the private slots as tests, apart from initTestCase (once at the start), init
// (before each test row) and the _data slots, which supply the rows.
class TestWindowSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void windowGeometry();
    void dataKeysPerKind_data();
    void dataKeysPerKind();
    void kindsWithoutKeys_data();
    void kindsWithoutKeys();
    void modelReadAsSetOnlyForOne_data();
    void modelReadAsSetOnlyForOne();
    void firstStart_data();
    void firstStart();
    void menuDialogNeverWritesMisc();
    void messageModuleRowAndGroup_data();
    void messageModuleRowAndGroup();

private:
    QTemporaryDir m_lang;
};

void TestWindowSettings::initTestCase()
{
    // The first start's language choice works on a language directory of its own.
    setInstalledLanguageDirectory(m_lang.path());
}

void TestWindowSettings::init()
{
    // Keys left by the previous row must not leak into the next one. The file is then created
    // again, empty, because a missing file means a first start with its dialogs, as firstStart
    // shows.
    QFile::remove(QORV_SETTINGSFILE());
    QFile settings(QORV_SETTINGSFILE());
    QVERIFY(settings.open(QIODevice::WriteOnly));
}

void TestWindowSettings::windowGeometry()
{
    {
        MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
        QCOMPARE(window.pos(), QPoint(200, 100));
        // The form fixes the window's size, which bounds the default.
        QCOMPARE(window.size(), QSize(600, 670).expandedTo(window.minimumSize()).boundedTo(window.maximumSize()));
        // The position differs from the default of (200, 100), so the second window can only get
        // (40, 30) from the file.
        window.move(40, 30);
        window.saveWindowSettings();
    }
    QCOMPARE(storedValue("window/pos").toPoint(), QPoint(40, 30));
    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    QCOMPARE(storedValue("window/size").toSize(), window.size());
    QCOMPARE(window.pos(), QPoint(40, 30));
}

void TestWindowSettings::dataKeysPerKind_data()
{
    QTest::addColumn<int>("kind");
    // The range matches the nine entries of the key lists; a further kind needs an entry in both,
    // or at(kind - 1) runs past the end.
    for (int kind = 1; kind <= 9; ++kind)
        QTest::addRow("%d", kind) << kind;
}

void TestWindowSettings::dataKeysPerKind()
{
    QFETCH(int, kind);
    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    QCOMPARE(window.getPath(kind), QString());

    // Setting a file also stores its directory: "/a/b/c.bin" puts "/a/b" under the path key.
    window.setFile("/a/b/c.bin", kind);
    QCOMPARE(storedValue("Data/" + dataFileKeys.at(kind - 1)).toString(), QStringLiteral("/a/b/c.bin"));
    QCOMPARE(storedValue("Data/" + dataPathKeys.at(kind - 1)).toString(), QStringLiteral("/a/b"));
    QCOMPARE(window.getFile(kind), QStringLiteral("/a/b/c.bin"));

    // The reverse does not hold: a new path leaves the file as it was, so the two may name
    // different directories.
    window.setPath("/d/e", kind);
    QCOMPARE(window.getPath(kind), QStringLiteral("/d/e"));
    QCOMPARE(window.getFile(kind), QStringLiteral("/a/b/c.bin"));
}

void TestWindowSettings::kindsWithoutKeys_data()
{
    QTest::addColumn<int>("kind");
    // 0 and 10 lie just outside the valid kinds 1 to 9.
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
}

void TestWindowSettings::kindsWithoutKeys()
{
    QFETCH(int, kind);
    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    window.setFile("/a/b/c.bin", kind);
    window.setPath("/a", kind);
    QCOMPARE(window.getFile(kind), QString());
    QCOMPARE(window.getPath(kind), QString());
    // Empty getters alone would not show that nothing was stored, so the whole group is checked
    // for keys under any name.
    QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    settings.beginGroup("Data");
    QCOMPARE(settings.childKeys(), QStringList());
}

// The stored model reaches the device model, which presets the dialog of the menu.
void TestWindowSettings::modelReadAsSetOnlyForOne_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: absent
    QTest::addColumn<bool>("dangerReminder");
    QTest::newRow("1") << QVariant("1") << true;
    QTest::newRow("0") << QVariant("0") << false;
    QTest::newRow("2") << QVariant("2") << false;
    QTest::newRow("true") << QVariant("true") << false;
    // Equal to 1 as a number but not as text, so this row fails if the value is compared as an
    // integer.
    QTest::newRow("01") << QVariant("01") << false;
    QTest::newRow("absent") << QVariant() << false;
}

void TestWindowSettings::modelReadAsSetOnlyForOne()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, dangerReminder);
    if (stored.isValid())
        storeValue("hardware/model", stored);

    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    // Starts as the opposite of the expected value, so the last comparison fails if the dialog
    // never sets it. For the row "1" it starts false and must become true.
    bool presetSymbol = !dangerReminder;
    DialogScript script({[&](QDialog *dialog) {
        if (auto *settings = qobject_cast<OVERALL_SETTINGS *>(dialog)) {
            presetSymbol = settings->settings_model_2->isChecked();
            QCOMPARE(settings->settings_model_1->isChecked(), !presetSymbol);
        }
        dialog->reject();
    }});
    window.checkSettings(true);
    QCOMPARE(script.met(), QStringList{"OVERALL_SETTINGS"});
    QCOMPARE(presetSymbol, dangerReminder);
}

void TestWindowSettings::firstStart_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::newRow("accepted") << true;
    QTest::newRow("cancelled") << false;
}

void TestWindowSettings::firstStart()
{
    QFETCH(bool, accepted);
    // init() has just created the file, so the removal has to succeed for this to count as a first
    // start.
    QVERIFY(QFile::remove(QORV_SETTINGSFILE()));

    // The script comes before the window because the constructor itself opens both dialogs. The
    // boxes are ticked even in the cancelled row, to show that rejected choices are not stored.
    DialogScript script({accept, [accepted](QDialog *dialog) {
                             auto *settings = qobject_cast<OVERALL_SETTINGS *>(dialog);
                             if (settings) {
                                 settings->settings_model_2->setChecked(true);
                                 settings->settings_message->setChecked(true);
                             }
                             accepted ? dialog->accept() : dialog->reject();
                         }});
    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);

    QCOMPARE(script.met(), (QStringList{"Welcome", "OVERALL_SETTINGS"}));
    QCOMPARE(storedValue("misc/reseller"), accepted ? QVariant("1") : QVariant());
    QCOMPARE(storedValue("misc/technical"), accepted ? QVariant("1") : QVariant());
    QCOMPARE(storedValue("hardware/model"), accepted ? QVariant("1") : QVariant());
    QCOMPARE(storedValue("hardware/message"), accepted ? QVariant("1") : QVariant());
    QCOMPARE(window.groupBox_3->isEnabled(), accepted);
}

// Opened from an existing settings file, the dialog stores unticked choices as "0" instead of
// leaving the keys out, and the misc keys of the first start stay absent.
void TestWindowSettings::menuDialogNeverWritesMisc()
{
    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    DialogScript script({[](QDialog *dialog) {
        if (auto *settings = qobject_cast<OVERALL_SETTINGS *>(dialog)) {
            settings->settings_model_1->setChecked(true);
            settings->settings_message->setChecked(false);
        }
        dialog->accept();
    }});
    window.checkSettings(true);

    QCOMPARE(script.met(), QStringList{"OVERALL_SETTINGS"});
    QCOMPARE(storedValue("hardware/model"), QVariant("0"));
    QCOMPARE(storedValue("hardware/message"), QVariant("0"));
    QCOMPARE(storedValue("misc/reseller"), QVariant());
    QCOMPARE(storedValue("misc/technical"), QVariant());
}

void TestWindowSettings::messageModuleRowAndGroup_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("module");
    QTest::newRow("module") << QVariant(1) << true;
    QTest::newRow("no module") << QVariant(0) << false;
    QTest::newRow("absent") << QVariant() << false;
}

void TestWindowSettings::messageModuleRowAndGroup()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, module);
    MainWindow window(QStringLiteral("fr_FR"), nullptr, nullptr);
    // A child widget counts as visible only when its window is shown, so the tool bar check below
    // depends on this.
    window.show();
    // Stored after the window was built, so checkSettings() has to read the file again to see it.
    storeValue("hardware/message", stored);
    // The fleet page, which the window keeps on show without a sign (it shows the statistics
    // page instead of the summary's).
    window.listWidget->setCurrentRow(window.menuRow("VyrWeb"));
    // Shown beforehand so that the rows without a module prove it gets hidden.
    window.toolBar_text->show();

    window.checkSettings(false);

    QCOMPARE(window.isMenuItemVisible("Messages"), module);
    QCOMPARE(window.groupBox_3->isEnabled(), module);
    QCOMPARE(window.toolBar_text->isVisible(), module);
    // With a module the selected row stays; without one the selection falls back to row 0, and the
    // page on show must follow it.
    QCOMPARE(window.listWidget->currentRow(), module ? window.menuRow("VyrWeb") : 0);
    QCOMPARE(window.stackedWidget->currentIndex(), window.listWidget->currentRow());
}

VYR_WINDOW_TEST_MAIN(TestWindowSettings)
#include "tst_windowsettings.moc"
