/*
 * Exercises four small windows: the language choice, the progress bars, the busy window and the
 * news page. Each test builds its own window, calls its methods and reads the child widgets to see
 * the effect. Where the outcome also goes to the log, a MessageCapture is created before the call
 * that writes the message. The settings path is shared by the whole program, so internetLookup()
 * points it to a temporary file and clears it at the end.
 */
#include "apppaths.h"
#include "messagecapture.h"
#include "progresstasks.h"
#include "qorvnews.h"
#include "qprogressindicator.h"
#include "qtprogress.h"
#include "testmain.h"
#include "welcome.h"

#include <QGroupBox>
#include <QHostAddress>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// Collects the text of each checked button instead of stopping at the first, so a comparison also
// fails when too many are checked.
QStringList checkedButtons(const Welcome &welcome)
{
    QStringList texts;
    for (QRadioButton *button : welcome.findChildren<QRadioButton *>()) {
        if (button->isChecked())
            texts << button->text();
    }
    return texts;
}

} // namespace

class TestShellDialogs : public QObject
{
    Q_OBJECT

private slots:
    void welcomePreselection_data();
    void welcomePreselection();

    void progressBarWrap_data();
    void progressBarWrap();
    void progressErrorsAndSynchronisation();
    void progressTextKeepsLabelSize();

    void busyWindowDelay_data();
    void busyWindowDelay();
    void busyWindowCentring_data();
    void busyWindowCentring();
    void internetLookup();

    void newsPage();
};

void TestShellDialogs::welcomePreselection_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("selected");
    QTest::newRow("nl_BE") << "nl_BE" << QStringList{"Nederlands"} << "nl";
    // The case of the locale does not matter: "FR_fr" still selects French.
    QTest::newRow("FR_fr") << "FR_fr" << QStringList{"Français"} << "fr";
    QTest::newRow("it_IT") << "it_IT" << QStringList{"Italian"} << "it";
    // For an unlisted or empty locale no button is checked, yet selectedLanguage() still answers
    // "fr". The two columns differ on purpose.
    QTest::newRow("pt_BR") << "pt_BR" << QStringList{} << "fr";
    QTest::newRow("empty") << "" << QStringList{} << "fr";
}

void TestShellDialogs::welcomePreselection()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, checked);
    QFETCH(QString, selected);

    Welcome welcome;
    welcome.setLanguage(locale);
    QCOMPARE(checkedButtons(welcome), checked);
    QCOMPARE(welcome.selectedLanguage(), selected);
}

void TestShellDialogs::progressBarWrap_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("shown"); // -1: the bar is empty
    // With a maximum of 14 the bar runs through 16 states: empty (-1), then 0 to 14. Step 1 shows
    // 0, step 15 shows 14, step 16 empties the bar and step 17 shows 0 again.
    QTest::newRow("first step") << 1 << 0;
    QTest::newRow("fifteenth") << 15 << 14;
    QTest::newRow("sixteenth") << 16 << -1;
    QTest::newRow("seventeenth") << 17 << 0;
}

void TestShellDialogs::progressBarWrap()
{
    QFETCH(int, steps);
    QFETCH(int, shown);

    Qt_progress progress;
    progress.resetEmission();
    QCOMPARE(progress.t_progressBar_1->value(), -1);
    progress.setEmissionMaximum(14);
    progress.resetErrors();
    progress.setEmissionMaximum(14);
    // resetErrors() leaves this bar at 0, not at -1. The direct reset() gives it the same empty
    // start as the emission bar; otherwise its first step would show 1 instead of 0.
    progress.t_progressBar_3->setMaximum(14);
    progress.t_progressBar_3->reset();
    for (int i = 0; i < steps; ++i) {
        progress.stepEmission();
        progress.stepErrors();
    }
    QCOMPARE(progress.t_progressBar_1->value(), shown);
    QCOMPARE(progress.t_progressBar_3->value(), shown);
}

void TestShellDialogs::progressErrorsAndSynchronisation()
{
    Qt_progress progress;
    // isHidden() reports the button's own state, so the check does not depend on the window being
    // on screen.
    QVERIFY(progress.t_progress_pushButton_1->isHidden());
    QVERIFY(!(progress.windowFlags() & Qt::WindowContextHelpButtonHint));
    progress.stepErrors();
    progress.stepErrors();
    MessageCapture log;
    QCOMPARE(progress.errorCount(), 2); // the form starts the error bar at 0
    QVERIFY(log.contains("int Qt_progress::errorCount() Number of errors 2"));
    progress.resetErrors();
    QCOMPARE(progress.t_progressBar_3->value(), 0);

    QCOMPARE(progress.t_progressBar_discovery->maximum(), 30);
    QCOMPARE(progress.t_progressBar_discovery->format(), QStringLiteral("%p%"));
    progress.setSynchronisationMaximum(45);
    progress.setSynchronisationValue(9);
    // 9 of 45 steps is 20%, which also shows that the new maximum replaced the 30 of the form.
    QCOMPARE(progress.t_progressBar_discovery->text(), QStringLiteral("20%"));
    progress.resetSynchronisation();
    QCOMPARE(progress.t_progressBar_discovery->value(), 0);

    QVERIFY(!progress.isStopRequested());
    progress.setStopVisible(true);
    progress.t_progress_pushButton_1->click();
    QVERIFY(progress.isStopRequested());
}

void TestShellDialogs::progressTextKeepsLabelSize()
{
    Qt_progress progress;
    // 200 wide letters need far more than 280 pixels, so a label or window that grew with its text
    // would fail both checks.
    progress.setText(QString(200, QLatin1Char('W')));
    QCOMPARE(progress.t_progress_label_2->size(), QSize(280, 24));
    QVERIFY(progress.width() <= 300);
}

void TestShellDialogs::busyWindowDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("expected");
    // A delay of zero or less is replaced by 150; from 1 upwards the given value is kept.
    QTest::newRow("0") << 0 << 150;
    QTest::newRow("negative") << -5 << 150;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("200") << 200 << 200;
}

void TestShellDialogs::busyWindowDelay()
{
    QFETCH(int, delay);
    QFETCH(int, expected);
    QWidget parent;
    parent.resize(800, 600);
    ProgressTasks busy(&parent, "Connexion", delay);
    QCOMPARE(busy.spinner()->animationDelay(), expected);
    QVERIFY(busy.spinner()->isAnimated());
    QCOMPARE(busy.gb57_label_2->text(), QStringLiteral("Connexion"));

    // Setting a new delay on a stopped spinner must not start it again.
    busy.spinner()->stopAnimation();
    busy.spinner()->setAnimationDelay(40);
    QVERIFY(!busy.spinner()->isAnimated());
}

void TestShellDialogs::busyWindowCentring_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QPoint>("position");
    // The busy window is 350 x 60, so x = (800 - 350) / 2 = 225 and y = (600 - 60) / 2 = 270.
    QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(225, 270);
    QTest::newRow("odd halves") << QSize(351, 61) << QPoint(0, 0);
    // A parent narrower than the window gives a negative x. (301 - 350) / 2 is -24.5, cut towards
    // zero to -24; halving the two widths separately would give 150 - 175 = -25.
    QTest::newRow("narrower parent") << QSize(301, 100) << QPoint(-24, 20);
}

void TestShellDialogs::busyWindowCentring()
{
    QFETCH(QSize, parentSize);
    QFETCH(QPoint, position);
    QWidget parent;
    parent.resize(parentSize);
    ProgressTasks busy(&parent, "Un", 0);
    QCOMPARE(busy.size(), QSize(350, 60));
    QCOMPARE(busy.pos(), position);

    // Moved away first, so that the old position can't pass for the result: setText() has to
    // centre the window again.
    busy.move(3, 3);
    busy.setText("Deux");
    QCOMPARE(busy.pos(), position);
    QVERIFY(!busy.isHidden());
}

void TestShellDialogs::internetLookup()
{
    QTemporaryDir scratch;
    QORV_SETTINGSFILE() = scratch.filePath("vyrcom.ini");
    // The settings file does not exist yet, so this is the default name.
    QCOMPARE(ProgressTasks::nameResolverAddress(), QStringLiteral("dns.quad9.net"));
    {
        // The scope ends the QSettings object, which writes the value out before checkInternet()
        // needs it.
        QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
        // A numeric address resolves without asking a name server, so the test needs no network.
        settings.setValue("misc/nameResolver", "127.0.0.1");
    }

    QWidget parent;
    parent.resize(400, 300);
    ProgressTasks busy(&parent, "", 0);
    MessageCapture log;
    busy.checkInternet();
    QCOMPARE(busy.gb57_label_2->text(), QStringLiteral("Checking internet connection"));
    // The answer arrives through the event loop, which QTRY_VERIFY keeps running until the flag is
    // set or the wait times out. The log can only be checked after that.
    QTRY_VERIFY(busy.isInternetFound());
    QVERIFY(log.contains("Found address: \"127.0.0.1\""));

    // A default QHostInfo carries no error, and that counts as found even though it holds no
    // address. Only the error in the next result turns the flag off again.
    QHostInfo empty;
    busy.lookedUp(empty);
    QVERIFY(busy.isInternetFound());
    QHostInfo failed;
    failed.setError(QHostInfo::HostNotFound);
    failed.setErrorString("Host not found");
    busy.lookedUp(failed);
    QVERIFY(!busy.isInternetFound());
    QVERIFY(log.contains("Lookup failed: \"Host not found\""));
    QORV_SETTINGSFILE().clear();
}

void TestShellDialogs::newsPage()
{
    QTemporaryDir scratch;
    const QString page = scratch.filePath("news.html");
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p>Nouvelle version</p></body></html>");
    // Closing flushes the buffered text, so loadFile() finds the whole page on disk.
    file.close();

    QorvNews news;
    auto *browser = news.findChild<QTextBrowser *>("gb72_textBrowser");
    MessageCapture log;
    news.loadFile(page);
    QVERIFY(log.contains("Page loaded successfully"));
    QVERIFY(browser->toPlainText().contains("Nouvelle version"));
    QVERIFY(news.isShownAtStartup());

    news.loadFile(scratch.filePath("missing.html"));
    QVERIFY(log.contains("Error while loading url"));
    // After a failed load the browser shows a text that names the file, in place of the page
    // loaded before.
    QVERIFY(browser->toPlainText().contains("missing.html"));
}

VYR_TEST_MAIN(TestShellDialogs)
#include "tst_shelldialogs.moc"
