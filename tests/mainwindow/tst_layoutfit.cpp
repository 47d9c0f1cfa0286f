// Every text of vyrcom's window fits where it is shown: the eleven pages (those the menu
// hides too), and every dialog the window opens, at their own size, with the program's font
// and style sheet, in French and in each language whose translation the build holds; a text
// written in lines keeps each line whole. In those languages, no text shown is a French
// source text left untranslated.
#include "mainwindowaccess.h"

#include "advluminosity.h"
#include "applicationlook.h"
#include "audit.h"
#include "bleauthentication.h"
#include "bootloader.h"
#include "campaign.h"
#include "configurator.h"
#include "dynamic.h"
#include "flashsettings.h"
#include "languagefiles.h"
#include "logauthentication.h"
#include "luminosity.h"
#include "maxspeed.h"
#include "messagecapture.h"
#include "overallsettings.h"
#include "portselect.h"
#include "progresstasks.h"
#include "qdialogcrc.h"
#include "qdialogscheduler.h"
#include "qtprogress.h"
#include "radarsettings.h"
#include "radarsettingsbasic.h"
#include "scanner.h"
#include "simulatedsignrules.h"
#include "statistics.h"
#include "testmsg.h"
#include "frenchleft.h"
#include "layoutrun.h"
#include "textfit.h"
#include "vyrcloudtask.h"
#include "welcome.h"
#include "windowtestmain.h"

#include <QDir>
#include <QLabel>
#include <QStackedWidget>
#include <QTranslator>

#include <functional>
#include <memory>

using Access = MainWindowTestAccess;

namespace {

// A dialog built as the window builds it, with the window as its parent.
using DialogBuilder = std::function<QWidget *(MainWindow &)>;

struct DialogEntry {
    const char *name;
    DialogBuilder build;
};

const DialogEntry kDialogs[] = {
    {"Configurator", [](MainWindow &w) { return new Configurator(&w, &Access::frame(w)); }},
    {"Dynamic", [](MainWindow &w) { return new Dynamic(&w); }},
    {"FlashSettings", [](MainWindow &w) { return new FlashSettings(&w, &Access::frame(w)); }},
    {"Luminosity", [](MainWindow &w) { return new Luminosity(&w); }},
    {"AdvLuminosity", [](MainWindow &w) { return new AdvLuminosity(&w); }},
    {"MaxSpeed", [](MainWindow &w) { return new MaxSpeed(&w); }},
    {"RadarSettings", [](MainWindow &w) { return new RadarSettings(&w); }},
    {"RadarSettingsBasic", [](MainWindow &w) { return new RadarSettingsBasic(&w, &Access::frame(w)); }},
    {"Statistics", [](MainWindow &w) { return new Statistics(&w); }},
    {"Campaign",
     [](MainWindow &w) {
         // Its dates as the window writes them at the end of a download.
         auto *dialog = new Campaign(&w);
         const auto write = [&w](const QDate &day) {
             return w.dateTimeText(QDateTime(day, QTime(0, 0)), QStringLiteral("dddd, dd.MM.yy"));
         };
         dialog->gb60_label_6->setText(LayoutRun::widestDate(dialog->gb60_label_6, write));
         dialog->gb60_label_7->setText(LayoutRun::widestDate(dialog->gb60_label_7, write));
         return dialog;
     }},
    {"DialogSCHEDULER", [](MainWindow &w) { return new QDialogSCHEDULER(&w); }},
    {"OVERALL_SETTINGS", [](MainWindow &w) { return new OVERALL_SETTINGS(&w); }},
    {"TestMsg", [](MainWindow &w) { return new TestMsg(&w); }},
    {"Welcome", [](MainWindow &) { return new Welcome; }},
    {"ProgressTasks",
     [](MainWindow &w) {
         // The text the window gives it, in the window's own translation context.
         return new ProgressTasks(
             &w, QCoreApplication::translate("MainWindow", "Contrôle connexion serveur Vasktel", "mainwindow"), 0);
     }},
    {"t_progress", [](MainWindow &w) { return new Qt_progress(&w); }},
    {"PortSelect", [](MainWindow &w) { return new PortSelect(&w); }},
    {"Scanner", [](MainWindow &w) { return new Scanner(w.portManager(), &w); }},
    {"BleAuthentication", [](MainWindow &w) { return new BleAuthentication(&w, QStringLiteral("00:1E:C0:12:34:56")); }},
    {"BootLoader", [](MainWindow &w) { return new BootLoader(&w, QStringLiteral("/dev/ttyUSB0")); }},
    {"DialogCRC", [](MainWindow &w) { return new QDialogCRC(&w); }},
    {"LogAuthentication", [](MainWindow &w) { return new LogAuthentication(&w); }},
    {"Audit", [](MainWindow &w) { return new Audit(&w); }},
    {"Audit of a refused read",
     [](MainWindow &w) {
         // As the window shows it after a read that got none of the sign's parameters.
         auto *audit = new Audit(&w);
         audit->setStatusIcon(8);
         audit->setStatusText(Access::readRefusedText(w));
         audit->fitToColumns();
         return audit;
     }},
    {"VyrCloudTask", [](MainWindow &w) { return new VyrCloudTask(&w, QStringLiteral("1234")); }},
};

QString builtLanguageDirectory()
{
    return LayoutRun::languageDirectory(QStringLiteral(VYR_BUILT_LANGUAGE_DIR));
}

QStringList testedLanguages()
{
    return LayoutRun::testedLanguages(QStringLiteral("vyrcom"), builtLanguageDirectory());
}

// The texts under `form` left in French: none to look for in French itself.
QStringList frenchLeft(const FrenchLeft *french, QWidget *form)
{
    return french ? french->in(form) : QStringList();
}

void keepPicture(QWidget *form, const QString &language, const QString &name)
{
    LayoutRun::keepPicture(form, QStringLiteral("vyrcom"), language, name);
}

using LayoutRun::report;

} // namespace

class TestLayoutFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void dialogs_data();
    void dialogs();
    void auditStatusInTextColour();
    void lineBrokenByTheWidth_data();
    void lineBrokenByTheWidth();

private:
    // The window in `code`, built as a start in that language builds it: its translation
    // installed first, the window handed the translator and its locale.
    void useLanguage(const QString &code);
    // A sign on the line and read, or none: the pages show other widgets then.
    void useSign(bool connected);

    std::unique_ptr<SimulatedSign> m_sign;
    std::unique_ptr<MainWindow> m_window;
    QString m_language;
    // The French texts the window must not show in m_language (none for French itself).
    std::unique_ptr<FrenchLeft> m_french;
};

void TestLayoutFit::initTestCase()
{
    applyFormFont(*qApp);
    applyStyleSheet(*qApp);
    setInstalledLanguageDirectory(builtLanguageDirectory());
    QVERIFY2(QDir(builtLanguageDirectory()).exists(), qPrintable(builtLanguageDirectory()));
    qInfo("languages with a translation: %s", qPrintable(testedLanguages().join(' ')));
}

void TestLayoutFit::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
    m_sign.reset();
    setInstalledLanguageDirectory(QString());
}

void TestLayoutFit::useLanguage(const QString &code)
{
    if (m_window && m_language == code)
        return;
    MessageCapture quiet;
    m_window.reset();
    m_sign.reset();
    QTranslator *translator = nullptr;
    if (code != QLatin1String("fr")) {
        translator = new QTranslator;
        QVERIFY(translator->load(QStringLiteral("vyrcom_") + code, installedLanguageDirectory()));
        QApplication::installTranslator(translator);
    }
    m_window = std::make_unique<MainWindow>(QStringLiteral("%1_%2").arg(code, code.toUpper()), translator, nullptr);
    m_language = code;
    m_french.reset();
    if (code != QLatin1String("fr")) {
        m_french = std::make_unique<FrenchLeft>(QStringLiteral(VYR_TRANSLATION_SOURCE_DIR), QStringLiteral("vyrcom"), code);
        QVERIFY2(m_french->error().isEmpty(), qPrintable(m_french->error()));
    }
    // As after opening a parameters file: the window shows every page without a sign.
    Access::offlineProfile(*m_window) = true;
    m_window->checkFunctionalities();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestLayoutFit::useSign(bool connected)
{
    if (bool(m_sign) == connected)
        return;
    MessageCapture quiet;
    if (!connected) {
        QMetaObject::invokeMethod(m_window.get(), "closePort");
        m_sign.reset();
        return;
    }
    m_sign = std::make_unique<SimulatedSign>(SimulatedSign::V5);
    QVERIFY(m_sign->isValid());
    SimulatedSignRules::load(*m_sign, SimulatedSign::V5);
    QVERIFY(openSign(*m_window, *m_sign));
    QorvFrame &frame = Access::frame(*m_window);
    frame.setFirmwareRevision(QStringLiteral("560"));
    // The name a read gives, shown in the headers.
    frame.setDeviceName(QStringLiteral("CARREFOUR NORD"));
    for (QorvFrame::FunctionCode code : {QorvFrame::GIDEN, QorvFrame::GDFLT, QorvFrame::GAFTY})
        frame.parameterSources().setSource(code, 0, ParameterSources::Sign);
    // As after a read: the pages filled, the summary and the statistics counts shown.
    m_window->mapFrameToGui(&frame);
    m_window->refreshSummary();
    m_window->summaryRefresh();
}

void TestLayoutFit::pages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("sign");
    QTest::addColumn<int>("page");
    // The page count is the form's; the test would not notice a twelfth page otherwise.
    constexpr int kPages = 11;
    for (const QString &code : testedLanguages()) {
        for (bool sign : {false, true}) {
            for (int page = 0; page < kPages; ++page)
                QTest::addRow("%s %s page %d", qPrintable(code), sign ? "sign" : "no sign", page) << code << sign << page;
        }
    }
}

// The whole window with the page shown: its menu, header and status bar are measured too.
void TestLayoutFit::pages()
{
    QFETCH(QString, language);
    QFETCH(bool, sign);
    QFETCH(int, page);
    useLanguage(language);
    QVERIFY(m_window);
    useSign(sign);
    QCOMPARE(m_window->stackedWidget->count(), 11);
    QStringList misfits;
    QStringList french;
    {
        // The window logs a line or more for each page it shows: Qt Test stops printing after
        // its message limit, and the misfits reported below would be lost among them.
        MessageCapture quiet;
        m_window->stackedWidget->setCurrentIndex(page);
        QApplication::processEvents();
        misfits = TextFit::misfits(m_window.get());
        french = frenchLeft(m_french.get(), m_window.get());
    }
    QCOMPARE(m_window->stackedWidget->currentIndex(), page);
    const QString name = m_window->stackedWidget->widget(page)->objectName();
    keepPicture(m_window.get(), language,
                QStringLiteral("%1page%2-%3").arg(sign ? QStringLiteral("sign-") : QString()).arg(page).arg(name));
    QVERIFY2(misfits.isEmpty() && french.isEmpty(), qPrintable(report(name, language, misfits, french)));
}

void TestLayoutFit::dialogs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dialog");
    for (const QString &code : testedLanguages()) {
        for (int i = 0; i < int(std::size(kDialogs)); ++i)
            QTest::addRow("%s %s", qPrintable(code), kDialogs[i].name) << code << i;
    }
}

void TestLayoutFit::dialogs()
{
    QFETCH(QString, language);
    QFETCH(int, dialog);
    useLanguage(language);
    QVERIFY(m_window);
    std::unique_ptr<QWidget> form;
    QStringList misfits;
    QStringList french;
    {
        // The dialogs' own log lines are not the test's; the misfits are reported below.
        MessageCapture quiet;
        form.reset(kDialogs[dialog].build(*m_window));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QApplication::processEvents();
        misfits = TextFit::misfits(form.get());
        french = frenchLeft(m_french.get(), form.get());
    }
    keepPicture(form.get(), language, QLatin1String(kDialogs[dialog].name));
    QVERIFY2(misfits.isEmpty() && french.isEmpty(),
             qPrintable(report(QLatin1String(kDialogs[dialog].name), language, misfits, french)));
}

// The status of the history window is what it reports: drawn as text, not greyed as a
// disabled one.
void TestLayoutFit::auditStatusInTextColour()
{
    useLanguage(QStringLiteral("fr"));
    QVERIFY(m_window);
    Audit audit(m_window.get());
    audit.setStatusIcon(8);
    audit.setStatusText(Access::readRefusedText(*m_window));
    audit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&audit));
    const QColor text = audit.palette().color(QPalette::Active, QPalette::WindowText);
    QCOMPARE(audit.gb55_label_2->palette().color(QPalette::Active, QPalette::WindowText), text);
    QVERIFY(audit.gb55_label_2->isEnabled());
}

void TestLayoutFit::lineBrokenByTheWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("broken");
    const QString lines = "<p>Bitte wählen Sie Ihr Gerät in der Liste</p><p>unten aus und klicken Sie auf OK</p>";
    QTest::newRow("lines with room") << lines << 400 << false;
    QTest::newRow("lines, the label narrower") << lines << 150 << true;
    QTest::newRow("plain lines, the label narrower") << "Bitte wählen Sie Ihr Gerät\nund klicken Sie auf OK" << 100
                                                     << true;
    // Prose is laid out to the label's width: its lines are the label's, not the text's.
    QTest::newRow("a sentence") << "Bitte wählen Sie Ihr Gerät in der Liste unten aus und klicken Sie auf OK." << 150
                                << false;
    QTest::newRow("a sentence to each paragraph")
        << "<p>Wählen Sie die Sprache für VyrCom.</p><p>Sie können sie später ändern.</p>" << 100 << false;
}

// The label's width breaks a line its text was written in: the text is reported.
void TestLayoutFit::lineBrokenByTheWidth()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, broken);
    QWidget form;
    auto *label = new QLabel(text, &form);
    label->setWordWrap(true);
    label->setGeometry(0, 0, width, 200);
    form.resize(width, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QStringList misfits = TextFit::misfits(&form);
    QCOMPARE(misfits.filter("width breaks").size(), broken ? 1 : 0);
    QVERIFY2(misfits.size() == misfits.filter("width breaks").size(), qPrintable(misfits.join('\n')));
}

VYR_WINDOW_TEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
