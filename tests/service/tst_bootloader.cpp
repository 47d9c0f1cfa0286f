// The firmware programming dialog against fake programmer tools under a temporary tool root:
// the tools' argument lists, the progress maxima, the confirmations, the outcomes and the
// dialog's state during a run.
#include "bootloaderscript.h"
#include "fakeprogrammertools.h"

#include "clock.h"
#include "messagecapture.h"
#include "windowtestmain.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

const char kPort[] = "/dev/ttyUSB7";

// Arguments that each expected avrdude command line starts with; a test appends its own -e and -U
// parts. cancelledFileDialogKeepsChoice also uses the length of this list to cut the prefix off a
// recorded command line.
const QStringList kAvrdudeStart = {"-v", "-p", "x128A1", "-c", "avr109", "-P", kPort, "-b", "57600"};

// Expected confirmation text for avrdude and bullycpp runs and for backups, except when
// programming with the V5 flag set. It is compared as a whole string, so line breaks and
// punctuation count. Programming shows it as the box's informativeText, whereas the backup shows
// it as the main text.
QString selectorProcedure()
{
    return QStringLiteral("Détail de la procédure:\n\n"
                          "1- Positionnez le sélecteur sur 'OFF' puis attendez dix secondes.\n\n"
                          "2- Sélectionnez une autre position puis retournez sur la position 'OFF'\n\n"
                          "3- Lancer la procédure dans les vingt secondes suivantes...\n\n"
                          "\nSouhaitez-vous poursuivre ?");
}

// Expected confirmation text when programming after setHardwareV5(true). The apostrophe in the
// third step is the typographic U+2019, and an ASCII apostrophe would not compare equal.
QString buttonsProcedure()
{
    return QStringLiteral("Détail de la procédure:\n\n"
                          "1. Appuyer simultanément sur le bouton ON/OFF et MODE.\n"
                          "2. Attendre que la led verte clignote.\n"
                          "3. Relâcher l\u2019appui sur les boutons ON/OFF et MODE....\n"
                          "\nSouhaitez-vous poursuivre ?");
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so a row starts
// with a new dialog and empty folders. A typical test picks files with chooseFile(), lets run()
// click a button and answer the boxes, then reads back through recorded() what the fake tool was
// given. The class is defined in a .cpp file, which is why the .moc file has to be included at the
// end.
class TestBootLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void form();
    void toolFlag_data();
    void toolFlag();
    void programming_data();
    void programming();
    void backupOneTimeStamp();
    void failures_data();
    void failures();
    void missingTool_data();
    void missingTool();
    void answerNo_data();
    void answerNo();
    void cancelKillsTool();
    void controlsDuringRun();
    void cancelledFileDialogKeepsChoice();
    void terminalText_data();
    void terminalText();

private:
    QString writeFile(const QString &name, int size);
    void chooseFile(QToolButton *browse, const QString &path);
    // Presses the button and answers the boxes; the progress dialog's maximum is read while
    // the tool runs (-1 when no progress dialog was seen).
    QList<MetBox> run(QAbstractButton *button, QList<BootLoaderScript::Step> steps, int *maximum = nullptr);
    QStringList recorded(QString *tool = nullptr, QString *workingDirectory = nullptr) const;
    QString toolDirectory(const QString &tool) const;

    // Holds the fake tools under bin/ and the record.txt they leave; m_files holds the images and
    // backup folders, so the two kinds of files do not mix.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_files;
    std::unique_ptr<BootLoader> m_dialog;
    QString m_startDirectory;
};

void TestBootLoader::initTestCase()
{
    VyrClock::setDelayScale(0.25);
    // cleanup() compares the current directory with this one after each test, so a procedure that
    // changes the directory for its tool has to change it back.
    m_startDirectory = QDir::currentPath();
}

// The environment variables last for the whole process and are inherited by the tools the dialog
// starts. They are set again here because failures() changes FAKE_TOOL_EXIT and cancelKillsTool()
// changes FAKE_TOOL_TENTHS, and a later test would otherwise run with those values. The tool root
// is in place before the dialog is constructed.
void TestBootLoader::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid() && m_files->isValid());
    QVERIFY(installFakeProgrammerTools(m_root->path()));
    BootLoader::setToolRoot(m_root->path());
    qputenv("FAKE_TOOL_RECORD", m_root->filePath("record.txt").toLocal8Bit());
    qputenv("FAKE_TOOL_TENTHS", "2");
    qputenv("FAKE_TOOL_EXIT", "0");
    MessageCapture quiet;
    m_dialog = std::make_unique<BootLoader>(nullptr, QString::fromLatin1(kPort));
    // The firmware path is an existing, empty folder of this test, so nothing depends on folders
    // of the machine.
    m_dialog->setFirmwarePath(m_files->path());
}

void TestBootLoader::cleanup()
{
    // The dialog goes first, while the temporary folders and the tool root it was created with
    // still exist.
    m_dialog.reset();
    QCOMPARE(QDir::currentPath(), m_startDirectory);
    BootLoader::setToolRoot(QString());
    // Clears the time that backupOneTimeStamp() sets, so that it does not carry over into the next
    // test.
    VyrClock::setFixedNow(QDateTime());
}

// Creates missing parent folders, so a name may contain a path such as "dir/image 2.hex". The
// content is a repeated filler byte, as only the size matters to these tests. Returns an empty
// string when the file cannot be opened or is written short; the file is closed on return.
QString TestBootLoader::writeFile(const QString &name, int size)
{
    const QString path = m_files->filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, '\x5a')) != size)
        return QString();
    return path;
}

// The script has to exist before the click, because click() does not return until the file dialog
// has been answered. An empty path stands for cancelling the dialog. The final check shows that a
// dialog did appear and consumed the step. A failure here returns from this helper only, while Qt
// Test still marks the test as failed.
void TestBootLoader::chooseFile(QToolButton *browse, const QString &path)
{
    MessageCapture quiet;
    BootLoaderScript script({BootLoaderScript::choose(path)});
    browse->click();
    QCOMPARE(script.remaining(), 0);
}

// click() blocks until the whole procedure is over, so everything that must happen meanwhile, the
// script and the timer, is set up before it. The timer fires from the event loops that run inside
// the click and looks for the progress dialog among the dialog's children. The last maximum seen
// is kept. Since 0 is a maximum that some rows expect, -1 keeps "not seen" apart from it.
QList<MetBox> TestBootLoader::run(QAbstractButton *button, QList<BootLoaderScript::Step> steps, int *maximum)
{
    if (maximum)
        *maximum = -1;
    QTimer progressWatch;
    connect(&progressWatch, &QTimer::timeout, this, [&] {
        if (auto *progress = m_dialog->findChild<QProgressDialog *>())
            if (maximum)
                *maximum = progress->maximum();
    });
    progressWatch.start(5);
    MessageCapture quiet;
    BootLoaderScript script(std::move(steps));
    button->click();
    return script.boxes();
}

// The record has the tool's name on its first line, the working directory on the second and then
// one argument per line. An argument with blanks therefore remains one entry, and a path that was
// split or quoted on the way would show up. Without a record the result is empty and the two
// output parameters stay untouched.
QStringList TestBootLoader::recorded(QString *tool, QString *workingDirectory) const
{
    QFile file(m_root->filePath("record.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast(); // after the last line end
    if (tool)
        *tool = lines.value(0);
    if (workingDirectory)
        *workingDirectory = lines.value(1);
    return lines.mid(2);
}

// Canonical, so that symbolic links in the temporary path do not matter; the caller converts the
// recorded directory in the same way before comparing. The result is empty if the folder does not
// exist.
QString TestBootLoader::toolDirectory(const QString &tool) const
{
    return QFileInfo(m_root->path() + "/bin/" + tool).canonicalFilePath();
}

void TestBootLoader::form()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Configurateur VYRCOM"));
    QCOMPARE(m_dialog->size(), QSize(860, 539));
    QVERIFY(m_dialog->isModal());
    QVERIFY(!m_dialog->label_1->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!m_dialog->pb_1_send->isEnabled());
    QVERIFY(m_dialog->gb1_le_hex->isReadOnly());
    QVERIFY(m_dialog->gb2_le_eep->isReadOnly());

    // Own signals, slots and invokable methods in the order of the meta-object; methodOffset()
    // skips the inherited ones. Adding, renaming or reordering one in the dialog needs the same
    // change here, with the spelling exactly as declared, such as "processOuput".
    const QStringList expected = {"openFlashFile", "openEepFile", "processOuput", "processOuputErr",
                               "updateProgressBar", "vUpdate", "vUpdateV3", "vUpdateV4", "updateFinished",
                               "updateStarted", "updateError", "fCheckPort", "vErase", "vSave"};
    const QMetaObject *meta = m_dialog->metaObject();
    QStringList declared;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        declared << QString::fromLatin1(meta->method(i).name());
    QCOMPARE(declared, expected);
}

void TestBootLoader::toolFlag_data()
{
    QTest::addColumn<bool>("toolV4");
    QTest::newRow("avrdude") << false;
    QTest::newRow("bullycpp") << true;
}

void TestBootLoader::toolFlag()
{
    QFETCH(bool, toolV4);
    // isVisible() is false for children of a hidden window, so without show() the checks for the
    // information widgets could not succeed with the bullycpp flag set.
    m_dialog->show();
    m_dialog->setToolV4(toolV4);
    for (QWidget *information : {static_cast<QWidget *>(m_dialog->gb29_label_10), static_cast<QWidget *>(m_dialog->gb29_label_11),
                                 static_cast<QWidget *>(m_dialog->gb29_label_12), static_cast<QWidget *>(m_dialog->gb29_label_13),
                                 static_cast<QWidget *>(m_dialog->gb29_line_1), static_cast<QWidget *>(m_dialog->gb29_line_2)})
        QCOMPARE(information->isVisible(), toolV4);
    for (QWidget *avrdudeOnly : {static_cast<QWidget *>(m_dialog->gb2_lb1), static_cast<QWidget *>(m_dialog->gb2_le_eep),
                                 static_cast<QWidget *>(m_dialog->gb2_tb_browse), static_cast<QWidget *>(m_dialog->pb_4_save),
                                 static_cast<QWidget *>(m_dialog->gb33_checkBox_1)})
        QCOMPARE(avrdudeOnly->isEnabled(), !toolV4);
    m_dialog->setHardware("V5");
    m_dialog->setRevision("511.");
    QCOMPARE(m_dialog->gb29_label_11->text(), QStringLiteral("V5"));
    // reset() has to take back both the tool flag and the hardware and revision texts set above.
    // In the avrdude row the flag is already false, so only the bullycpp row shows that it is
    // cleared.
    m_dialog->reset();
    QVERIFY(!m_dialog->isToolV4());
    QVERIFY(m_dialog->gb29_label_11->text().isEmpty() && m_dialog->gb29_label_13->text().isEmpty());
    m_dialog->hide();
}

// The maximum depends on the tool and the file sizes: 131072 bytes of flash with 4096 bytes of
// EEPROM give 42 with avrdude, and 262144 bytes give 20 with bullycpp. Small images give 0, as
// with 6399 bytes for avrdude and 25599 for bullycpp. The rows with blanks and quotes expect the
// path unchanged inside a single argument, without added quoting or escaping.
void TestBootLoader::programming_data()
{
    QTest::addColumn<bool>("toolV4");
    QTest::addColumn<QString>("flash"); // file name under the files folder, or empty
    QTest::addColumn<int>("flashSize");
    QTest::addColumn<QString>("eeprom");
    QTest::addColumn<int>("eepromSize");
    QTest::addColumn<bool>("erase");
    QTest::addColumn<QStringList>("expected"); // %F and %E stand for the files' paths
    QTest::addColumn<int>("maximum");

    QTest::newRow("avrdude flash and eeprom")
        << false << "image.hex" << 131072 << "image.eep" << 4096 << false
        << kAvrdudeStart + QStringList{"-U", "flash:w:%F:a", "-U", "eeprom:w:%E:a"} << 42;
    QTest::newRow("avrdude eeprom only") << false << "" << 0 << "image.eep" << 100 << false
                                         << kAvrdudeStart + QStringList{"-U", "eeprom:w:%E:a"} << 0;
    // The erase option must come before the -U operation in the argument list, since the lists are
    // compared in order.
    QTest::newRow("avrdude erase") << false << "image.hex" << 6399 << "" << 0 << true
                                   << kAvrdudeStart + QStringList{"-e", "-U", "flash:w:%F:a"} << 0;
    QTest::newRow("avrdude path with blanks and a quote")
        << false << "fw \"beta\" dir/image 2.hex" << 10 << "fw \"beta\" dir/data 1.eep" << 10 << false
        << kAvrdudeStart + QStringList{"-U", "flash:w:%F:a", "-U", "eeprom:w:%E:a"} << 0;
    QTest::newRow("bullycpp") << true << "image.hex" << 262144 << "" << 0 << false
                              << QStringList{"--no-gui", "--device", kPort, "%F"} << 20;
    QTest::newRow("bullycpp small image") << true << "image.hex" << 25599 << "" << 0 << false
                                          << QStringList{"--no-gui", "--device", kPort, "%F"} << 0;
    QTest::newRow("bullycpp path with blanks and a quote")
        << true << "fw \"beta\" dir/image 2.hex" << 10 << "" << 0 << false
        << QStringList{"--no-gui", "--device", kPort, "%F"} << 0;
}

void TestBootLoader::programming()
{
    QFETCH(bool, toolV4);
    QFETCH(QString, flash);
    QFETCH(int, flashSize);
    QFETCH(QString, eeprom);
    QFETCH(int, eepromSize);
    QFETCH(bool, erase);
    QFETCH(QStringList, expected);
    QFETCH(int, maximum);

    m_dialog->setToolV4(toolV4);
    m_dialog->gb33_checkBox_1->setChecked(erase);
    QString flashPath;
    QString eepromPath;
    if (!flash.isEmpty()) {
        flashPath = writeFile(flash, flashSize);
        chooseFile(m_dialog->gb1_tb_browse, flashPath);
        QCOMPARE(m_dialog->gb1_le_hex->text(), flashPath);
    }
    if (!eeprom.isEmpty()) {
        eepromPath = writeFile(eeprom, eepromSize);
        chooseFile(m_dialog->gb2_tb_browse, eepromPath);
        QCOMPARE(m_dialog->gb2_le_eep->text(), eepromPath);
    }
    // One chosen file of either kind is enough to enable the button; the row with only an EEPROM
    // image gets here without a flash file.
    QVERIFY(m_dialog->pb_1_send->isEnabled());

    int shownMaximum = -1;
    const QList<MetBox> boxes = run(m_dialog->pb_1_send, {BootLoaderScript::click("Oui"), BootLoaderScript::ok()},
                                    &shownMaximum);
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).informativeText, selectorProcedure());
    QCOMPARE(boxes.at(1).text, QStringLiteral("Programmation effectuée"));
    QCOMPARE(boxes.at(1).icon, QMessageBox::Information);
    QVERIFY(m_dialog->isProgrammed());

    QString tool;
    QString workingDirectory;
    const QStringList arguments = recorded(&tool, &workingDirectory);
    QStringList wanted;
    // The loop variable is a copy because replace() changes the string in place. With a flash path
    // of /tmp/x/image.hex, "flash:w:%F:a" becomes "flash:w:/tmp/x/image.hex:a".
    for (QString argument : expected)
        wanted << argument.replace("%F", flashPath).replace("%E", eepromPath);
    QCOMPARE(arguments, wanted);
    QCOMPARE(tool, toolV4 ? QStringLiteral("bullycpp") : QStringLiteral("avrdude"));
    QCOMPARE(QFileInfo(workingDirectory).canonicalFilePath(), toolDirectory(tool));
    QCOMPARE(shownMaximum, maximum);
    // The tool's output reached the terminal; "Programmer" waits for the next file choice.
    QVERIFY(m_dialog->gb29_listWidget->count() > 0);
    QVERIFY(!m_dialog->pb_1_send->isEnabled());
}

// Both file names must carry the same stamp: the fixed time 2024-01-31 23:59:58 gives
// 20240131-235958 for flash and EEPROM alike. The folder name contains blanks and quotes, which
// must reach the tool unchanged.
void TestBootLoader::backupOneTimeStamp()
{
    VyrClock::setFixedNow(QDateTime(QDate(2024, 1, 31), QTime(23, 59, 58)));
    const QString directory = m_files->filePath("old \"copy\" dir/backup dir");
    QVERIFY(QDir().mkpath(directory));
    // A backup asks for its folder after the click, so that choice is the first step of the
    // script, ahead of the confirmation and the outcome. No firmware file has to be chosen
    // beforehand.
    const QList<MetBox> boxes = run(m_dialog->pb_4_save, {BootLoaderScript::choose(directory),
                                                          BootLoaderScript::click("Oui"), BootLoaderScript::ok()});
    QCOMPARE(boxes.size(), 2);
    QCOMPARE(boxes.at(0).text, selectorProcedure());
    QCOMPARE(boxes.at(1).text, QStringLiteral("Sauvegarde effectuée"));
    const QStringList images = {"-U", "flash:r:" + directory + "/flash-20240131-235958.hex:r", "-U",
                                "eeprom:r:" + directory + "/eeprom-20240131-235958.eep:r"};
    QCOMPARE(recorded(), kAvrdudeStart + images);
    // A successful backup must not count as programming.
    QVERIFY(!m_dialog->isProgrammed());
}

// The outcome column lists the texts of the boxes that follow the confirmation, in order. A tool
// that exits with an error or crashes gives one box; a tool that cannot be started gives two, the
// execution error and then the general failure.
void TestBootLoader::failures_data()
{
    QTest::addColumn<QString>("procedure"); // "avrdude", "bullycpp" or "backup"
    QTest::addColumn<QString>("end");       // FAKE_TOOL_EXIT, or "not executable"
    QTest::addColumn<QStringList>("outcome");

    const QString failed = QStringLiteral("La programmation a échoué");
    QTest::newRow("avrdude exit code 1") << "avrdude" << "1" << QStringList{failed};
    QTest::newRow("bullycpp exit code 1") << "bullycpp" << "1" << QStringList{failed};
    QTest::newRow("avrdude crash") << "avrdude" << "crash" << QStringList{failed};
    QTest::newRow("backup exit code 1") << "backup" << "1" << QStringList{"La sauvegarde a échoué"};
    QTest::newRow("bullycpp does not start") << "bullycpp" << "not executable"
                                             << QStringList{"Erreur à l'exécution", failed};
}

void TestBootLoader::failures()
{
    QFETCH(QString, procedure);
    QFETCH(QString, end);
    QFETCH(QStringList, outcome);

    const QString tool = procedure == QLatin1String("bullycpp") ? procedure : QStringLiteral("avrdude");
    // The file stays in place without its execute permission, so the dialog finds the tool but
    // cannot start it. That is a different path from missingTool(), where the file is gone.
    if (end == QLatin1String("not executable"))
        QVERIFY(QFile::setPermissions(m_root->path() + "/bin/" + tool + "/" + tool, QFileDevice::ReadOwner));
    else
        qputenv("FAKE_TOOL_EXIT", end.toLatin1());

    QList<MetBox> boxes;
    if (procedure == QLatin1String("backup")) {
        boxes = run(m_dialog->pb_4_save, {BootLoaderScript::choose(m_files->path()), BootLoaderScript::click("Oui"),
                                          BootLoaderScript::ok()});
    } else {
        m_dialog->setToolV4(tool == QLatin1String("bullycpp"));
        chooseFile(m_dialog->gb1_tb_browse, writeFile("image.hex", 10));
        // Two OK steps are offered for the row that shows two boxes after the confirmation. The
        // other rows use just one of them, and leftover steps are not checked here.
        boxes = run(m_dialog->pb_1_send, {BootLoaderScript::click("Oui"), BootLoaderScript::ok(), BootLoaderScript::ok()});
    }
    QStringList texts;
    for (const MetBox &box : boxes.mid(1))
        texts << box.text;
    QCOMPARE(texts, outcome);
    // QCOMPARE leaves the function on a mismatch and each row expects at least one text, so last()
    // is not reached with an empty list.
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    QVERIFY(!m_dialog->isProgrammed());
}

void TestBootLoader::missingTool_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<int>("icon");
    QTest::newRow("avrdude") << "avrdude" << int(QMessageBox::Warning);
    QTest::newRow("bullycpp") << "bullycpp" << int(QMessageBox::Warning);
    QTest::newRow("backup") << "backup" << int(QMessageBox::Critical);
}

// The two procedures look for the tool at different moments. Programming reports it missing at
// once, before any confirmation, so its script has a single step. The backup first asks for the
// folder and the confirmation and only then reports it, with a critical icon instead of a warning.
// The absent record shows that no tool ran.
void TestBootLoader::missingTool()
{
    QFETCH(QString, procedure);
    QFETCH(int, icon);
    QVERIFY(QDir(m_root->path() + "/bin").removeRecursively());

    QList<MetBox> boxes;
    if (procedure == QLatin1String("backup")) {
        boxes = run(m_dialog->pb_4_save, {BootLoaderScript::choose(m_files->path()), BootLoaderScript::click("Oui"),
                                          BootLoaderScript::ok()});
        boxes.removeFirst(); // the confirmation
    } else {
        m_dialog->setToolV4(procedure == QLatin1String("bullycpp"));
        chooseFile(m_dialog->gb1_tb_browse, writeFile("image.hex", 10));
        boxes = run(m_dialog->pb_1_send, {BootLoaderScript::ok()});
    }
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text, QStringLiteral("Opération impossible, utilitaire de programmation introuvable"));
    QCOMPARE(int(boxes.at(0).icon), icon);
    QVERIFY(!QFile::exists(m_root->filePath("record.txt")));
}

void TestBootLoader::answerNo_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<bool>("v5");
    QTest::newRow("avrdude") << "avrdude" << false;
    QTest::newRow("bullycpp on V5 hardware") << "bullycpp" << true;
    QTest::newRow("backup") << "backup" << false;
}

// Answering "Non" must end the procedure with no further box and without starting a tool. The V5
// flag only changes which instructions the confirmation shows.
void TestBootLoader::answerNo()
{
    QFETCH(QString, procedure);
    QFETCH(bool, v5);
    m_dialog->setHardwareV5(v5);

    QList<MetBox> boxes;
    if (procedure == QLatin1String("backup")) {
        boxes = run(m_dialog->pb_4_save, {BootLoaderScript::choose(m_files->path()), BootLoaderScript::click("Non")});
        // value(0) gives a default box if none appeared, so the test fails on the comparison
        // instead of reading past the end of the list.
        QCOMPARE(boxes.value(0).text, selectorProcedure());
    } else {
        m_dialog->setToolV4(procedure == QLatin1String("bullycpp"));
        chooseFile(m_dialog->gb1_tb_browse, writeFile("image.hex", 10));
        boxes = run(m_dialog->pb_1_send, {BootLoaderScript::click("Non")});
        QCOMPARE(boxes.value(0).informativeText, v5 ? buttonsProcedure() : selectorProcedure());
    }
    QCOMPARE(boxes.size(), 1);
    QVERIFY(!QFile::exists(m_root->filePath("record.txt")));
}

// The duration is raised so that the tool is still running when the timer acts. The timer waits
// for record.txt as well as for the progress dialog, so the cancellation hits a tool that has
// really started. Qt reports a killed process as CrashExit, which is the line expected in the log.
// The test does not use run(), because it needs the captured messages.
void TestBootLoader::cancelKillsTool()
{
    qputenv("FAKE_TOOL_TENTHS", "600");
    chooseFile(m_dialog->gb1_tb_browse, writeFile("image.hex", 10));
    QTimer interrupt;
    connect(&interrupt, &QTimer::timeout, this, [&] {
        if (auto *progress = m_dialog->findChild<QProgressDialog *>())
            if (QFile::exists(m_root->filePath("record.txt")))
                progress->cancel();
    });
    interrupt.start(20);
    MessageCapture log;
    BootLoaderScript script({BootLoaderScript::click("Oui"), BootLoaderScript::ok()});
    m_dialog->pb_1_send->click();
    QCOMPARE(script.boxTexts().value(1), QStringLiteral("La programmation a échoué"));
    QVERIFY(log.contains("Process canceled by user"));
    QVERIFY(log.contains("Process exit QProcess::CrashExit"));
}

// The checks have to happen while the tool runs, so they sit in a timer callback that fires inside
// run(). The flag limits them to one pass, and verifying it afterwards proves that the pass took
// place. A failing check in the callback returns from the callback only.
void TestBootLoader::controlsDuringRun()
{
    chooseFile(m_dialog->gb1_tb_browse, writeFile("image.hex", 10));
    m_dialog->show();
    QSignalSpy rejected(m_dialog.get(), &QDialog::rejected);
    const QList<QWidget *> controls = {m_dialog->gb1_le_hex, m_dialog->gb1_tb_browse, m_dialog->gb2_le_eep,
                                       m_dialog->gb2_tb_browse, m_dialog->pb_4_save, m_dialog->pb_1_send,
                                       m_dialog->gb33_checkBox_1, m_dialog->pb_2_cancel};
    bool checked = false;
    QTimer during;
    connect(&during, &QTimer::timeout, this, [&] {
        if (checked || !m_dialog->findChild<QProgressDialog *>())
            return;
        checked = true;
        for (QWidget *control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // Three ways out are tried: closing the window, clicking the disabled button and calling
        // reject() directly, which does not go through the button. None may hide the dialog or
        // emit rejected().
        QVERIFY(!m_dialog->close());
        m_dialog->pb_2_cancel->click();
        m_dialog->reject();
        QVERIFY(m_dialog->isVisible());
    });
    during.start(5);
    run(m_dialog->pb_1_send, {BootLoaderScript::click("Oui"), BootLoaderScript::ok()});
    QVERIFY(checked);
    QCOMPARE(rejected.count(), 0);
    // Afterwards the controls are back, except "Programmer" until the next file choice.
    for (QWidget *control : controls)
        QCOMPARE(control->isEnabled(), control != m_dialog->pb_1_send);
    QVERIFY(m_dialog->close());
}

// The empty path cancels the second file dialog. The first choice must survive not only in the
// line edit but also in the command line of the run that follows.
void TestBootLoader::cancelledFileDialogKeepsChoice()
{
    const QString first = writeFile("first.hex", 10);
    chooseFile(m_dialog->gb1_tb_browse, first);
    chooseFile(m_dialog->gb1_tb_browse, QString());
    QCOMPARE(m_dialog->gb1_le_hex->text(), first);
    QVERIFY(m_dialog->pb_1_send->isEnabled());
    run(m_dialog->pb_1_send, {BootLoaderScript::click("Oui"), BootLoaderScript::ok()});
    QCOMPARE(recorded().mid(kAvrdudeStart.size()), QStringList({"-U", "flash:w:" + first + ":a"}));
}

// Chunks are pieces of tool output as they might arrive, and items are the list entries they must
// produce. A line feed does not open a new item: "line\n", "Writing | ", "###" and "###" end up in
// one. A carriage return at the start of a chunk does, so "50%" and "\r60%" give two. The carriage
// return itself is dropped in either case.
void TestBootLoader::terminalText_data()
{
    QTest::addColumn<QStringList>("chunks");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("first text without line end") << QStringList{"abc"} << QStringList{"abc"};
    QTest::newRow("texts without line end continue the last item")
        << QStringList{"line\n", "Writing | ", "###", "###"} << QStringList{"line\nWriting | ######"};
    QTest::newRow("carriage returns removed") << QStringList{"a\r\nb\r\n"} << QStringList{"a\nb\n"};
    QTest::newRow("lone carriage return starts an item") << QStringList{"50%", "\r60%"} << QStringList{"50%", "60%"};
}

void TestBootLoader::terminalText()
{
    QFETCH(QStringList, chunks);
    QFETCH(QStringList, items);
    for (const QString &chunk : chunks)
        m_dialog->addTerminalText(chunk);
    QStringList shown;
    for (int i = 0; i < m_dialog->gb29_listWidget->count(); ++i)
        shown << m_dialog->gb29_listWidget->item(i)->text();
    QCOMPARE(shown, items);
    const QListWidgetItem *last = m_dialog->gb29_listWidget->item(m_dialog->gb29_listWidget->count() - 1);
    QCOMPARE(last->foreground().color(), QColor(0, 0, 128));
    // QFont::family() returns the requested name, not the font actually used, so the result does
    // not depend on installed fonts. The spelling has to match the dialog's.
    QCOMPARE(last->font().family(), QStringLiteral("Courrier new"));
    QCOMPARE(last->font().pointSize(), 8);
}

VYR_WINDOW_TEST_MAIN(TestBootLoader)

#include "tst_bootloader.moc"
