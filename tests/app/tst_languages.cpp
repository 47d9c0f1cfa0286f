#include "mainwindow.h"

#include "apppaths.h"
#include "graphpaths.h"
#include "graphsession.h"
#include "languagefiles.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "qorvframe.h"
#include "startup.h"
#include "windowtestmain.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>

#include <memory>

namespace {

const QStringList languageCodes = {"fr", "en", "es", "de", "pl", "nl", "fi", "it"};
const QStringList programs = {"vyrcom", "vyrgraph"};

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Every file under a folder, by its path inside it, with the digest of its bytes and its
// permissions: what a run changed in it shows as a difference.
QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        files.insert(QDir(folder).relativeFilePath(path),
                     QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1).toHex() + ' '
                         + QByteArray::number(int(info.permissions()), 16) + (info.isDir() ? " dir" : ""));
    }
    return files;
}

// Picks a name in the language list that the menu action opens, or cancels it.
std::unique_ptr<ModalAnswer> answerLanguageList(const QString &name)
{
    return std::make_unique<ModalAnswer>([name](QWidget *modal) {
        auto *dialog = qobject_cast<QInputDialog *>(modal);
        if (!dialog)
            return;
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->setTextValue(name);
        dialog->accept();
    });
}

// Answers every modal window of one language change: the language list with `name`, each
// message box with Ok, keeping its text.
class LanguageRun : public QObject
{
public:
    explicit LanguageRun(const QString &name = QString()) : m_name(name)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            if (auto *dialog = qobject_cast<QInputDialog *>(modal)) {
                m_listShown = true;
                dialog->setTextValue(m_name);
                dialog->accept();
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                m_boxes << box->text();
                box->accept();
            }
        });
        m_poll.start(5);
    }
    bool listShown() const { return m_listShown; }
    QStringList boxes() const { return m_boxes; }

private:
    QString m_name;
    QTimer m_poll;
    bool m_listShown = false;
    QStringList m_boxes;
};

// The box that says the language file could not be replaced, wholly in `language` ("fr" or
// "de"): the window tells it in the language it is in when the box shows, the detail of the
// file included, even when the detail was found before the window changed its language.
bool isFailureBox(const QString &box, const QString &activeFile, const QString &language)
{
    const QString file = QDir::toNativeSeparators(activeFile);
    if (language == QLatin1String("de"))
        return box.startsWith(QString::fromUtf8("Die Sprache konnte nicht geändert werden: "))
               && box.contains(QString::fromUtf8("die Datei %1 konnte nicht ersetzt werden").arg(file));
    return box.startsWith(QString::fromUtf8("La langue n'a pas pu être changée : "))
           && box.contains(QString::fromUtf8("le fichier %1 n'a pas pu être remplacé").arg(file));
}

// What the window's own boxes and the framework's file dialog say in one language.
struct LastWords
{
    QString progressCancel; // the cancel button of the port probe's box
    QString dialogCancel;   // the file dialog's buttons, labels and date column header
    QString dialogOpen;
    QString lookIn;
    QString fileName;
    QString dateColumn;
};

// The cancel button of every progress box, read as the box shows: a box that shows and goes
// between two turns of the event loop is read too.
class ProgressCancelWatch : public QObject
{
public:
    ProgressCancelWatch() { qApp->installEventFilter(this); }
    ~ProgressCancelWatch() override { qApp->removeEventFilter(this); }
    QString text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *progress = qobject_cast<QProgressDialog *>(watched)) {
                const QPushButton *cancel = progress->findChild<QPushButton *>();
                m_text = cancel ? cancel->text() : QStringLiteral("<no button>");
            }
        }
        return false;
    }

private:
    QString m_text;
};

QString labelText(const QFileDialog *dialog, const char *name)
{
    const QLabel *label = dialog->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no label>");
}

QString buttonText(const QDialogButtonBox *buttons, QDialogButtonBox::StandardButton which)
{
    const QPushButton *button = buttons ? buttons->button(which) : nullptr;
    return button ? button->text() : QStringLiteral("<no button>");
}

// The file dialog's words as the user reads them, the dialog left unanswered.
void readFileDialog(QFileDialog *dialog, LastWords *words)
{
    const QDialogButtonBox *buttons = dialog->findChild<QDialogButtonBox *>();
    words->dialogCancel = buttonText(buttons, QDialogButtonBox::Cancel);
    words->dialogOpen = buttonText(buttons, QDialogButtonBox::Open);
    words->lookIn = labelText(dialog, "lookInLabel");
    words->fileName = labelText(dialog, "fileNameLabel");
    if (const QTreeView *files = dialog->findChild<QTreeView *>(QStringLiteral("treeView")))
        words->dateColumn = files->model()->headerData(3, Qt::Horizontal).toString();
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void detectLocaleFromActiveFile_data();
    void detectLocaleFromActiveFile();
    void eachBuiltLanguageDetectedAfterSwitch_data();
    void eachBuiltLanguageDetectedAfterSwitch();
    void frenchRemovesActiveFiles();
    void menuChoice_data();
    void menuChoice();
    void missingLanguageFile_data();
    void missingLanguageFile();
    void activeFileCannotBeReplaced_data();
    void activeFileCannotBeReplaced();
    void cancelledChoiceChangesNothing();
    void frameworkTranslationForLocale();
    void lastWordsInTheLanguage_data();
    void lastWordsInTheLanguage();
    void cancelTranslatedInEveryLanguage_data();
    void cancelTranslatedInEveryLanguage();
    void frameworkWordsOfVyrgraph_data();
    void frameworkWordsOfVyrgraph();
    void languageList();
    void englishWindowTexts_data();
    void englishWindowTexts();
    void englishFileOfVyrgraph();
    void choiceKeptInTheUsersFolder_data();
    void choiceKeptInTheUsersFolder();
    void updateBringsTheInstalledTexts_data();
    void updateBringsTheInstalledTexts();

private:
    // The active files live in the user's language folder, the per-language files in the
    // installation's one, a copy of the build's.
    QString activeFile(const QString &program) const { return QORV_LANGDIR() + program + ".qm"; }
    QString languageFile(const QString &program, const QString &code) const
    {
        return m_lang->filePath(QStringLiteral("%1_%2.qm").arg(program, code));
    }

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_lang;
};

void TestLanguages::initTestCase()
{
    m_window = std::make_unique<MainWindow>(QStringLiteral("fr_FR"), nullptr, nullptr);
}

void TestLanguages::cleanupTestCase()
{
    m_window.reset();
    setInstalledLanguageDirectory(QString());
}

// Each test works on its own copy of the lang/ directory the build produced.
void TestLanguages::init()
{
    m_lang = std::make_unique<QTemporaryDir>();
    QVERIFY(m_lang->isValid());
    const QDir built(QStringLiteral(VYR_BUILT_LANGUAGE_DIR));
    const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    QVERIFY2(files.size() >= 16, qPrintable(built.path()));
    for (const QString &name : files)
        QVERIFY(QFile::copy(built.filePath(name), m_lang->filePath(name)));
    setInstalledLanguageDirectory(m_lang->path());
    for (const QString &program : programs)
        QFile::remove(activeFile(program));
    m_window->setLocale(QStringLiteral("fr_FR"));
}

void TestLanguages::detectLocaleFromActiveFile_data()
{
    QTest::addColumn<QString>("activeCopyOf"); // per-language file, "other", or empty: none
    QTest::addColumn<bool>("withDirectory");   // whether the installation's folder exists
    QTest::addColumn<QString>("besideProgram"); // the installation's own active file, if any
    QTest::addColumn<QString>("expected");
    QTest::newRow("equals vyrcom_pl") << "vyrcom_pl.qm" << true << "" << "pl_PL";
    QTest::newRow("no active file") << "" << true << "" << "fr_FR";
    QTest::newRow("equals no file") << "other" << true << "" << "fr_FR";
    QTest::newRow("no directory") << "" << false << "" << "fr_FR";
    // An active file beside the program (left there by an earlier version, for every user)
    // is no choice of this user's.
    QTest::newRow("only beside the program") << "" << true << "vyrcom_it.qm" << "fr_FR";
    QTest::newRow("the user's copy, not the one beside the program") << "vyrcom_de.qm" << true << "vyrcom_it.qm"
                                                                     << "de_DE";
    // A copy made by an older release holds other bytes than any installed file: it still
    // names its own language.
    QTest::newRow("a copy of an older release") << "previous" << true << "" << "de_DE";
}

void TestLanguages::detectLocaleFromActiveFile()
{
    QFETCH(QString, activeCopyOf);
    QFETCH(bool, withDirectory);
    QFETCH(QString, besideProgram);
    QFETCH(QString, expected);

    QTemporaryDir scratch;
    const QString installed = withDirectory ? scratch.filePath("installed") : scratch.filePath("absent");
    const QString user = scratch.filePath("user");
    QVERIFY(QDir().mkpath(user));
    if (withDirectory)
        QVERIFY(QDir().mkpath(installed));
    for (const char *code : {"de", "pl", "it"}) {
        const QString path = QStringLiteral("%1/vyrcom_%2.qm").arg(installed, QLatin1String(code));
        QCOMPARE(writeFile(path, QByteArray("qm ") + code + '\n'), withDirectory);
    }
    if (!besideProgram.isEmpty())
        QVERIFY(QFile::copy(installed + '/' + besideProgram, installed + "/vyrcom.qm"));
    if (activeCopyOf == "other")
        QVERIFY(writeFile(user + "/vyrcom.qm", "qm xx\n"));
    else if (activeCopyOf == "previous")
        QVERIFY(QFile::copy(QStringLiteral(VYR_PREVIOUS_RELEASE_QM), user + "/vyrcom.qm"));
    else if (!activeCopyOf.isEmpty())
        QVERIFY(writeFile(user + "/vyrcom.qm", QByteArray("qm ") + activeCopyOf.mid(7, 2).toLatin1() + '\n'));

    QCOMPARE(detectLocale("vyrcom", user, installed), expected);
}

void TestLanguages::eachBuiltLanguageDetectedAfterSwitch_data()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : languageCodes)
        QTest::newRow(qPrintable(code)) << code;
}

void TestLanguages::eachBuiltLanguageDetectedAfterSwitch()
{
    QFETCH(QString, code);
    const QString locale = code + '_' + code.toUpper();
    // Start from another language, so that each switch really replaces the active files.
    m_window->languageFile(code == "it" ? "de" : "it");

    m_window->languageFile(code);

    QCOMPARE(m_window->locale(), locale);
    for (const QString &program : programs) {
        QCOMPARE(QFile::exists(activeFile(program)), code != "fr");
        QCOMPARE(detectLocale(program, QORV_LANGDIR(), m_lang->path()), locale);
    }
}

void TestLanguages::frenchRemovesActiveFiles()
{
    m_window->languageFile("de");
    MessageCapture log;
    m_window->languageFile("fr");

    for (const QString &program : programs)
        QVERIFY(!QFile::exists(activeFile(program)));
    QVERIFY(log.contains("Default translator loaded"));
    QVERIFY(!log.contains("Copying"));
    QCOMPARE(m_window->locale(), QStringLiteral("fr_FR"));
    // The framework's own buttons speak French too, as after the same choice in the menu.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
}

void TestLanguages::menuChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("English") << "English" << "en";
    QTest::newRow("Français") << "Français" << "fr";
    QTest::newRow("Suomalainen") << "Suomalainen" << "fi";
}

void TestLanguages::menuChoice()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    m_window->languageFile("de");

    auto answer = answerLanguageList(name);
    m_window->checkLanguage();

    QVERIFY(answer->answered());
    QCOMPARE(m_window->locale(), code + '_' + code.toUpper());
    for (const QString &program : programs)
        QCOMPARE(readAll(activeFile(program)), readAll(languageFile(program, code)));
    QCOMPARE(detectLocale("vyrcom", QORV_LANGDIR(), m_lang->path()), code + '_' + code.toUpper());
}

void TestLanguages::missingLanguageFile_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("menu") << true;
    QTest::newRow("welcome road") << false;
}

void TestLanguages::missingLanguageFile()
{
    QFETCH(bool, throughMenu);
    m_window->languageFile("de");
    for (const QString &program : programs)
        QVERIFY(QFile::remove(languageFile(program, "es")));

    MessageCapture log;
    LanguageRun run(QStringLiteral("Español"));
    if (throughMenu)
        m_window->checkLanguage();
    else
        m_window->languageFile("es");

    for (const QString &program : programs)
        QVERIFY(!QFile::exists(activeFile(program)));
    QCOMPARE(log.contains("[Failed]"), throughMenu);
    QCOMPARE(detectLocale("vyrcom", QORV_LANGDIR(), m_lang->path()), QStringLiteral("fr_FR"));
    QVERIFY(log.contains("Translator loading error"));
    QCOMPARE(run.listShown(), throughMenu);
    QCOMPARE(run.boxes().size(), 1);
    // The window changed to Spanish, whose file is gone: it reads French now, and so does the box.
    QVERIFY2(isFailureBox(run.boxes().constFirst(), activeFile("vyrcom"), "fr"), qPrintable(run.boxes().constFirst()));
    // Its reason too, though the missing file was found while the window was German.
    const QString missing = QDir::toNativeSeparators(languageFile("vyrcom", "es"));
    QVERIFY2(run.boxes().constFirst().endsWith(QStringLiteral("(le fichier de langue %1 est introuvable).").arg(missing)),
             qPrintable(run.boxes().constFirst()));
}

void TestLanguages::activeFileCannotBeReplaced_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("menu") << true;
    QTest::newRow("welcome road") << false;
}

// A language folder where vyrcom's active file cannot be replaced: the window says that the
// language could not be changed, and keeps the one the next start will find.
void TestLanguages::activeFileCannotBeReplaced()
{
    QFETCH(bool, throughMenu);
    m_window->languageFile("de");
    const QByteArray german = readAll(activeFile("vyrcom"));
    QVERIFY(QFile::remove(activeFile("vyrcom")));
    QVERIFY(QDir().mkpath(activeFile("vyrcom")));
    QVERIFY(writeFile(activeFile("vyrcom") + "/held", "held"));

    MessageCapture log;
    LanguageRun run(QStringLiteral("English"));
    if (throughMenu)
        m_window->checkLanguage();
    else
        m_window->languageFile("en");
    QCOMPARE(run.listShown(), throughMenu);
    QCOMPARE(run.boxes().size(), 1);
    // The window kept its German, and so does the box.
    QVERIFY2(isFailureBox(run.boxes().constFirst(), activeFile("vyrcom"), "de"), qPrintable(run.boxes().constFirst()));
    QCOMPARE(m_window->locale(), QStringLiteral("de_DE"));
    QVERIFY(!log.contains("Global language change"));
    QVERIFY(QFileInfo(activeFile("vyrcom")).isDir());
    QVERIFY(QDir(activeFile("vyrcom")).removeRecursively());
    QVERIFY(writeFile(activeFile("vyrcom"), german));
}

void TestLanguages::cancelledChoiceChangesNothing()
{
    m_window->languageFile("de");
    const QByteArray before = readAll(activeFile("vyrcom"));
    MessageCapture log;

    auto answer = answerLanguageList(QString());
    m_window->checkLanguage();

    QVERIFY(answer->answered());
    QCOMPARE(readAll(activeFile("vyrcom")), before);
    QCOMPARE(readAll(activeFile("vyrgraph")), readAll(languageFile("vyrgraph", "de")));
    QCOMPARE(m_window->locale(), QStringLiteral("de_DE"));
    QVERIFY(!log.contains("Global language change"));
}

void TestLanguages::frameworkTranslationForLocale()
{
    MessageCapture log;
    m_window->installSystemTranslator("de_DE");
    QVERIFY(log.contains("Installing qt system translation \"qt_de\""));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));

    m_window->installSystemTranslator(QString());
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestLanguages::lastWordsInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("words"); // progress cancel, dialog cancel, open, look in, file name, date column
    QTest::newRow("French") << "fr"
                            << QStringList{"Annuler",    "Annuler",           "&Ouvrir",
                                           "Voir dans :", "&Nom de fichier :", "Dernière modification"};
    QTest::newRow("German") << "de"
                            << QStringList{"Abbrechen",  "Abbrechen",   "&Öffnen",
                                           "Suchen in:", "Datei&name:", "Änderungsdatum"};
}

// The window's progress boxes and the framework's file dialog, in the language chosen, French
// included: the window's own "Annuler" and the framework's words from the installed files.
void TestLanguages::lastWordsInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, words);
    m_window->languageFile(code);

    LastWords seen;
    ProgressCancelWatch progress;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            readFileDialog(dialog, &seen);
            dialog->reject();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->accept();
        }
    });
    watch.start(2);
    {
        MessageCapture quiet;
        // A port that is not there: the probe's box, then the box that nothing was found.
        m_window->detectPort({QStringLiteral("/dev/vyr-no-such-port")}, PortInfo::SerialType);
        // The import's file dialog, cancelled: nothing is imported.
        m_window->importStats();
    }
    watch.stop();
    seen.progressCancel = progress.text();

    QCOMPARE((QStringList{seen.progressCancel, seen.dialogCancel, seen.dialogOpen, seen.lookIn, seen.fileName,
                          seen.dateColumn}),
             words);
    m_window->languageFile("fr");
}

void TestLanguages::cancelTranslatedInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("en") << "en" << "Cancel";
    QTest::newRow("es") << "es" << "Cancelar";
    QTest::newRow("de") << "de" << "Abbrechen";
    QTest::newRow("pl") << "pl" << "Anuluj";
    QTest::newRow("nl") << "nl" << "Annuleren";
    QTest::newRow("fi") << "fi" << "Peruuta";
    QTest::newRow("it") << "it" << "Annulla";
}

// Every language keeps its word for the cancel button of the window's progress boxes: the
// download, the read before an erase and the import (the window's texts), and the port
// probe (the start-up's).
void TestLanguages::cancelTranslatedInEveryLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QTranslator translation;
    QVERIFY(translation.load(languageFile("vyrcom", code)));
    QCOMPARE(translation.translate("MainWindow", "Annuler"), cancel);
    QCOMPARE(translation.translate("QObject", "Annuler"), cancel);
}

void TestLanguages::frameworkWordsOfVyrgraph_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("lookIn");
    QTest::newRow("French") << "fr" << "Annuler" << "Voir dans :";
    QTest::newRow("German") << "de" << "Abbrechen" << "Suchen in:";
}

// Vyrgraph, started in the language vyrcom chose, French included: the framework's buttons
// and dialogs speak it too.
void TestLanguages::frameworkWordsOfVyrgraph()
{
    QFETCH(QString, code);
    QFETCH(QString, cancel);
    QFETCH(QString, lookIn);
    m_window->languageFile(code);
    // vyrcom's own framework translation out of the way: only Vyrgraph's speaks.
    m_window->installSystemTranslator(QString());
    QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), QStringLiteral("Cancel"));
    {
        MessageCapture quiet;
        QVERIFY(vyrgraph::setGraphRoots());
        vyrgraph::createDirectories();
        vyrgraph::GraphSession session(*qApp, m_lang->path());
        QCOMPARE(QCoreApplication::translate("QProgressDialog", "Cancel"), cancel);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        QFileDialog dialog;
        QCOMPARE(labelText(&dialog, "lookInLabel"), lookIn);
    }
    m_window->languageFile("fr");
}

void TestLanguages::languageList()
{
    const QStringList names = {"Français", "English", "Español",   "Deutsch",
                               "Polski",   "Nederlands", "Suomalainen", "Italiano"};
    QCOMPARE(m_window->languageNames(), names);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(m_window->languageCode(names.at(i)), languageCodes.at(i));
    QCOMPARE(m_window->languageCode("Italian"), QString());
}

// A few texts of the window's menus, page list and form: French, then English.
struct WindowTexts
{
    QString menu;
    QStringList fileActions;
    bool parametersRow;
    QString detectButton;
};

WindowTexts windowTexts(MainWindow &window, const QString &parametersRow)
{
    // The window translates itself when the event loop hands it the language change.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList fileActions;
    const QAction *fileMenu = window.menuBar()->actions().value(0);
    for (const QAction *action : fileMenu->menu()->actions())
        fileActions << action->text();
    return {fileMenu->text(), fileActions, window.menuRow(parametersRow) >= 0, window.gb52_toolButton_3->text()};
}

void TestLanguages::englishWindowTexts_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("menu") << true;
    QTest::newRow("welcome road") << false;
}

void TestLanguages::englishWindowTexts()
{
    QFETCH(bool, throughMenu);
    m_window->languageFile("fr");
    WindowTexts texts = windowTexts(*m_window, "Paramètres");
    QCOMPARE(texts.menu, QStringLiteral("&Fichier"));
    QVERIFY2(texts.fileActions.contains("&Langue"), qPrintable(texts.fileActions.join('|')));
    QVERIFY(texts.parametersRow);
    QCOMPARE(texts.detectButton, QStringLiteral("Détecter"));

    if (throughMenu) {
        auto answer = answerLanguageList("English");
        m_window->checkLanguage();
        QVERIFY(answer->answered());
    } else {
        m_window->languageFile("en");
    }

    texts = windowTexts(*m_window, "Parameters");
    QCOMPARE(texts.menu, QStringLiteral("&File"));
    QVERIFY2(texts.fileActions.contains("&Language"), qPrintable(texts.fileActions.join('|')));
    QVERIFY(texts.parametersRow);
    QCOMPARE(texts.detectButton, QStringLiteral("Detect"));
    QCOMPARE(QCoreApplication::translate("QObject", "Seuils de vitesse"), QStringLiteral("Speed thresholds"));
    // The sign's identity report, looked up in the generic context it is translated in.
    QCOMPARE(QorvFrame().getIdentityReport().value(0), QStringLiteral("Modem:GC864 / Auto"));

    m_window->languageFile("fr");
    QCOMPARE(windowTexts(*m_window, "Paramètres").detectButton, QStringLiteral("Détecter"));
}

// The file the language menu installs for Vyrgraph is its English translation.
void TestLanguages::englishFileOfVyrgraph()
{
    m_window->languageFile("en");
    QTranslator graph;
    QVERIFY(graph.load(activeFile("vyrgraph")));
    QCOMPARE(graph.translate("vyrgraph::MainWindow", "Critères"), QStringLiteral("Criteria"));
    QCOMPARE(graph.translate("vyrgraph::MainWindow", "Véhicules entrants"), QStringLiteral("Approaching vehicles"));
}

void TestLanguages::choiceKeptInTheUsersFolder_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("menu") << true;
    QTest::newRow("welcome road") << false;
}

// The program's folder is shared by every user of the machine and may not be writable: a
// language choice reads the files installed there and writes only into the user's own
// language folder, where the next start of vyrcom and of Vyrgraph finds it.
void TestLanguages::choiceKeptInTheUsersFolder()
{
    QFETCH(bool, throughMenu);
    const QString installed = m_lang->path();
    // Read-only, as an installed program's folder; the snapshot tells even where the test's
    // user may write anyway (root).
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const QString &name : QDir(installed).entryList(QDir::Files))
        QVERIFY(QFile::setPermissions(QDir(installed).filePath(name), readOnly));
    QVERIFY(QFile::setPermissions(installed, readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    struct Writable
    {
        QString folder;
        ~Writable() { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    } writableAgain {installed};
    const QMap<QString, QByteArray> before = folderSnapshot(installed);

    MessageCapture log;
    LanguageRun run(QStringLiteral("Deutsch"));
    if (throughMenu)
        m_window->checkLanguage();
    else
        m_window->languageFile("de");

    QCOMPARE(run.listShown(), throughMenu);
    QCOMPARE(run.boxes(), QStringList());
    QCOMPARE(folderSnapshot(installed), before);
    for (const QString &program : programs) {
        QVERIFY2(QFile::exists(activeFile(program)), qPrintable(activeFile(program)));
        QCOMPARE(readAll(activeFile(program)), readAll(languageFile(program, "de")));
    }
    QCOMPARE(m_window->locale(), QStringLiteral("de_DE"));

    // vyrcom's next start: the translation and the locale of the user's choice.
    {
        MessageCapture quiet;
        std::unique_ptr<QTranslator> translator(installActiveTranslation());
        QVERIFY(translator);
        QCOMPARE(translator->translate("QObject", "Seuils de vitesse"), QStringLiteral("Geschwindigkeitsschwellen"));
        QApplication::removeTranslator(translator.get());
        QCOMPARE(activeLocale(), QStringLiteral("de_DE"));
    }

    // Vyrgraph's next start, in the same home: its own paths lead to the same folder.
    {
        MessageCapture quiet;
        // As its entry starts: the roots, the paths, then the session.
        QVERIFY(vyrgraph::setGraphRoots());
        vyrgraph::createDirectories();
        vyrgraph::GraphSession session(*qApp, installed);
        QCOMPARE(session.language(), QStringLiteral("de_DE"));
        QCOMPARE(QCoreApplication::translate("vyrgraph::MainWindow", "Critères"), QStringLiteral("Kriterien"));
    }
    m_window->languageFile("fr");
}

void TestLanguages::updateBringsTheInstalledTexts_data()
{
    QTest::addColumn<bool>("besideProgram"); // the choice an earlier version wrote there, else the user's copy
    QTest::newRow("the user's copy of an older release") << false;
    QTest::newRow("a choice beside the program") << true;
}

// German was chosen under an older release, whose file differs from the one installed now:
// both programs start in German, with the texts of this release, and the copies are made
// again from the installed files.
void TestLanguages::updateBringsTheInstalledTexts()
{
    QFETCH(bool, besideProgram);
    // What an earlier row carried over is no choice of this one's.
    for (const QString &mark : QDir(QORV_LANGDIR()).entryList({"*.beside-program-read"}, QDir::Files))
        QVERIFY(QFile::remove(QORV_LANGDIR() + mark));
    const QByteArray previous = readAll(QStringLiteral(VYR_PREVIOUS_RELEASE_QM));
    QVERIFY(!previous.isEmpty());
    for (const QString &program : programs) {
        QVERIFY(previous != readAll(languageFile(program, "de")));
        QVERIFY(writeFile(besideProgram ? m_lang->filePath(program + ".qm") : activeFile(program), previous));
    }
    MessageCapture quiet;

    // Vyrgraph first, on its own: it makes its copy again and reads this release's texts
    // from that very start.
    QVERIFY(vyrgraph::setGraphRoots());
    vyrgraph::createDirectories();
    if (!besideProgram) {
        {
            vyrgraph::GraphSession session(*qApp, m_lang->path());
            QCOMPARE(session.language(), QStringLiteral("de_DE"));
            QCOMPARE(QCoreApplication::translate("vyrgraph::MainWindow", "Critères"), QStringLiteral("Kriterien"));
        }
        QCOMPARE(readAll(activeFile("vyrgraph")), readAll(languageFile("vyrgraph", "de")));
    }

    // vyrcom's start: this release's German texts, the de_DE locale, and both copies made.
    std::unique_ptr<QTranslator> translator(installActiveTranslation());
    QVERIFY(translator);
    QCOMPARE(translator->translate("QObject", "Seuils de vitesse"), QStringLiteral("Geschwindigkeitsschwellen"));
    QApplication::removeTranslator(translator.get());
    QCOMPARE(activeLocale(), QStringLiteral("de_DE"));
    for (const QString &program : programs)
        QCOMPARE(readAll(activeFile(program)), readAll(languageFile(program, "de")));

    // Vyrgraph's next start reads this release's texts.
    {
        vyrgraph::GraphSession session(*qApp, m_lang->path());
        QCOMPARE(session.language(), QStringLiteral("de_DE"));
        QCOMPARE(QCoreApplication::translate("vyrgraph::MainWindow", "Critères"), QStringLiteral("Kriterien"));
    }

    // French chosen afterwards stays French: the choice beside the program is read once.
    m_window->languageFile("fr");
    std::unique_ptr<QTranslator> french(installActiveTranslation());
    QVERIFY(!french);
    QCOMPARE(activeLocale(), QStringLiteral("fr_FR"));
    for (const QString &program : programs)
        QVERIFY(!QFile::exists(activeFile(program)));
}

VYR_WINDOW_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
