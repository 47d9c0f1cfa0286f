// The whole run of Vyrgraph on the real window: open a database through the file dialog,
// choose campaigns, build, zoom, switch the speed area, export the CSV files and the PDF
// report. Every dialog is answered by a script; the desktop opener is caught.
#include "campaignsynopsis.h"
#include "app/core/checkedfiles.h"
#include "app/core/clock.h"
#include "damagedpage.h"
#include "databasemanager.h"
#include "databasetimezone.h"
#include "dynaplot.h"
#include "filesizelimit.h"
#include "graphfeedback.h"
#include "graphlog.h"
#include "graphpaths.h"
#include "graphsession.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "numbertext.h"
#include "piechart.h"
#include "poolhold.h"
#include "qdialogexport_pdf.h"
#include "qorhistogram.h"
#include "qorvgraph.h"
#include "sqliteshell.h"
#include "statisticsset.h"
#include "statsdbgenerator.h"
#include "testmain.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QStandardPaths>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <memory>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>

using namespace vyrgraph;

namespace {

// Answers the modal dialogs in the order they come, each through a ModalAnswer; progress
// dialogs and the dialog answered last are waited past.
class DialogScript : public QObject
{
    Q_OBJECT

public:
    using Step = std::function<void(QWidget *)>;
    // Arms itself on construction, so a script must be created before the command that opens the
    // first dialog: that command does not return until its dialogs are closed, which leaves no
    // later chance to answer them.
    explicit DialogScript(QList<Step> steps) : m_steps(std::move(steps)) { arm(); }
    // Steps not used yet. Tests compare it with 0 after a command, which shows that each expected
    // dialog came; a dialog too many does not change it and is found through seen instead.
    int remaining() const { return m_steps.size(); }
    // One entry for each dialog met, in order: the text of a message box, otherwise the class
    // name, such as "QFileDialog". Tests pick entries by index, so in a PDF export with a message
    // at the end that message is entry 2.
    QStringList seen;

private:
    // Replacing the answer destroys the one before it. That must not happen during the old
    // answer's own call, which is why take() reaches this through a timer and does not call it
    // directly.
    void arm() { m_answer.reset(new ModalAnswer([this](QWidget *modal) { take(modal); }, 60000)); }

    void take(QWidget *modal)
    {
        // The answer calling us is replaced once its call has returned.
        QTimer::singleShot(10, this, &DialogScript::arm);
        // A dialog can stay open for a while after its step, as a file dialog does while it reads
        // its folder, and would then be offered again. Such a repeat and the progress dialogs use
        // up no step and leave no entry in seen.
        if (modal == m_last || qobject_cast<QProgressDialog *>(modal))
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            seen << box->text();
        else
            seen << QString::fromLatin1(modal->metaObject()->className());
        // Set before the step runs, because a step may spin the event loop, and the script may
        // then meet the same dialog again.
        m_last = modal;
        // An unexpected dialog is closed so that the run cannot hang, but its entry in seen stays,
        // and tests that compare the list or its size fail on it.
        if (m_steps.isEmpty()) {
            modal->close();
            return;
        }
        // The step is taken off the list before it is called. A dialog opened while it runs
        // therefore gets the next step, and remaining() goes down even when the step's own checks
        // fail.
        m_steps.takeFirst()(modal);
        // A step that failed its checks leaves its dialog open: close it so the run ends.
        QTimer::singleShot(3000, modal, [modal] {
            // QVERIFY and QCOMPARE inside a step return from that step only, so the dialog could
            // stay open for good. The timer belongs to the dialog and dies with it.
            if (modal->isVisible())
                modal->close();
        });
    }

    QList<Step> m_steps;
    // A QPointer becomes null when its dialog is destroyed, so a later dialog that happens to get
    // the same address is not taken for the one already answered.
    QPointer<QWidget> m_last;
    std::unique_ptr<ModalAnswer> m_answer;
};

// Types the whole path into the dialog's name field and accepts, again until the dialog
// takes it (it reads its folder in the background).
DialogScript::Step chooseFile(const QString &path)
{
    // The path is captured by value, since the step runs long after chooseFile has returned. For a
    // file that already exists use chooseUnwritable: accepting the dialog in the normal way would
    // ask about replacing it.
    return [path](QWidget *modal) {
        QPointer<QFileDialog> dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        // The dialog owns the timer, so the attempts end at the latest when the dialog is
        // destroyed.
        auto *timer = new QTimer(dialog);
        QObject::connect(timer, &QTimer::timeout, dialog, [dialog, path] {
            // After a successful accept the dialog is hidden but may live on for a moment; further
            // ticks must then do nothing.
            if (!dialog || !dialog->isVisible())
                return;
            // The name is written again on each tick, because the dialog may change the field
            // while it loads its folder. "fileNameEdit" is the object name inside Qt's own dialog,
            // so this needs the non-native one.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // Called by name, because accept() is a protected member of QFileDialog. It runs the
            // dialog's usual checks, and the dialog stays open if they fail.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        timer->start(100);
    };
}

// Names a file the dialog itself would not take (a folder): the program must refuse it.
DialogScript::Step chooseUnwritable(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // The qualified call goes past QFileDialog::accept() with its handling of folders and its
        // question about replacing a file. The program receives the name exactly as given,
        // including that of an existing file.
        dialog->QDialog::accept();
    };
}

DialogScript::Step press(QMessageBox::StandardButton button)
{
    return [button](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Checks the button as well as the box: a message box without the wanted button fails here
        // and does not lead to a call on a null pointer.
        QVERIFY2(box && box->button(button), modal->metaObject()->className());
        // Clicking makes the box return this very button as its result, which a plain accept()
        // would not do.
        box->button(button)->click();
    };
}

DialogScript::Step pressOk()
{
    return [](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY2(box, modal->metaObject()->className());
        // A box made without an Ok button is accepted instead, so this step also serves messages
        // that carry only a button of another kind.
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
    };
}

// Both lists need six entries, in the order of checkBox_1 to checkBox_6. The first is the state
// the dialog must open with, the second the state it is accepted with; a wrong preset therefore
// fails before anything is written.
DialogScript::Step reportBoxes(QList<bool> expected, QList<bool> chosen)
{
    return [expected, chosen](QWidget *modal) {
        auto *dialog = qobject_cast<QDialogEXPORT_PDF *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        QCheckBox *boxes[6] = {dialog->checkBox_1, dialog->checkBox_2, dialog->checkBox_3,
                               dialog->checkBox_4, dialog->checkBox_5, dialog->checkBox_6};
        for (int index = 0; index < 6; ++index) {
            // A mismatch leaves the step before accept(), so no report is written from a dialog in
            // an unexpected state; DialogScript closes it a few seconds later.
            QCOMPARE(boxes[index]->isChecked(), expected.at(index));
            boxes[index]->setChecked(chosen.at(index));
        }
        dialog->accept();
    };
}

// Local time in March 2024. The minute must stay below 60, since QTime is invalid beyond it:
// callers that count minutes through a day split them, so minute 75 after 9 o'clock becomes at(4,
// 9 + 75 / 60, 75 % 60), that is 10:15.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute));
}

QString timeText(int day, int hour)
{
    return at(day, hour).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// A campaign of one day of March 2024 from 08:00, with its day row as vyrcom writes it: the
// day's last-measure text is the local time of the day's latest measure.
void addDayCampaign(StatsDbGenerator &db, int day, int storeMode, const QDateTime &lastMeasure,
                    const QString &title = QString(), const QString &comment = QString())
{
    // For day 4 this gives a campaign created at 07:00 that runs from 08:00 to 18:00 on 4 March.
    // The last measure is passed separately, because it may come before the campaign's end.
    StatsDbGenerator::Campaign campaign;
    campaign.begin = timeText(day, 8);
    campaign.end = timeText(day, 18);
    campaign.created = timeText(day, 7);
    campaign.storeMode = storeMode;
    campaign.title = title;
    campaign.comment = comment;
    const int id = db.addCampaign(campaign);
    // The day row is tied to its campaign by the id that addCampaign returned, so the campaign has
    // to be added first.
    db.addDetail({id, at(day, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1, campaign.end,
                  lastMeasure.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))});
}

// Returns only the standard output. A program that is missing, fails or runs longer than 20
// seconds gives an empty or partial text and no error of its own; the caller's check on the text
// then fails.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString &file)
{
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // Without a "Pages:" line, as for a missing or unreadable file, the result is -1, which no
    // expected page count can equal.
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A page of a PDF file as the report draws it, 85 pixels per inch.
QImage pdfPage(const QString &file, int page)
{
    // With -singlefile the picture gets no page number, so page 5 of report.pdf lands in
    // report.pdf.page.png, beside the PDF. Each call replaces the picture before it, and a folder
    // whose listing is checked should not be used for this.
    const QString prefix = file + QStringLiteral(".page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("85"), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-singlefile"), QStringLiteral("-png"), file, prefix});
    // If the page could not be drawn the image is null, and callers have to check that before they
    // read pixels.
    return QImage(prefix + QStringLiteral(".png"));
}

// The bounding box of the pixels that are not white within the rows [top, bottom).
QRect paintedBox(const QImage &image, int top, int bottom)
{
    // Starts as a null rectangle, which a union ignores, so the first painted pixel sets the box.
    // A blank area returns the null rectangle: width over height is then not a number, and the
    // callers' comparison fails.
    QRect box;
    for (int y = top; y < bottom && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 250)
                box |= QRect(x, y, 1, 1);
    return box;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, so two unreadable
    // files are the only case where the comparison says nothing about their content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The build's file of a language as the program's active translation, as vyrcom's language
// menu leaves it (none for French), while it lives.
struct ActiveLanguage
{
    // Removing the old file comes first for two reasons: QFile::copy() refuses to overwrite, and
    // for French the absence of the file is itself the wanted state. Create this before the
    // GraphSession, which reads the language when it starts.
    explicit ActiveLanguage(const QString &code)
    {
        QDir().mkpath(QORV_LANGDIR());
        QFile::remove(file);
        chosen = code == QLatin1String("fr")
                 || QFile::copy(QStringLiteral(VYR_BUILT_LANGUAGE_DIR) + QStringLiteral("/vyrgraph_%1.qm").arg(code), file);
    }
    // Removal also happens when a failing check leaves the test early, so a German row cannot
    // change the language of the next test.
    ~ActiveLanguage() { QFile::remove(file); }
    const QString file = QORV_LANGDIR() + QStringLiteral("vyrgraph.qm");
    // False when the language's file could not be copied. Tests verify it first, since they would
    // otherwise go on and read French texts in a German row.
    bool chosen = false;
};

} // namespace

// The progress dialogs shown while it exists: their titles and cancel buttons.
class ShownProgress : public QObject
{
public:
    // Filtering on the application object shows the events of all widgets, so progress dialogs
    // created deep inside a load are seen without a pointer to them.
    ShownProgress() { qApp->installEventFilter(this); }
    ~ShownProgress() override { qApp->removeEventFilter(this); }
    QStringList titles;
    // Runs parallel to titles: a dialog without a button adds an empty text, so the same index
    // means the same dialog in both lists.
    QStringList cancelTexts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (dialog && event->type() == QEvent::Show) {
            titles << dialog->windowTitle();
            const auto *cancel = dialog->findChild<QPushButton *>();
            cancelTexts << (cancel ? cancel->text() : QString());
        }
        // Returning false lets the event go on to its dialog; the filter only watches.
        return false;
    }
};

// Takes the place of the desktop's opener. QDesktopServices calls its slot by the name given at
// registration, so open() must stay a slot with that name and a QUrl parameter.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// Runs the program's whole window once for each test and each data row. The helpers build a
// database, open it through the dialogs and write reports; what the tests share is m_catcher and
// the folders on disk, so init() and cleanup() bring the global state back, and a test picks or
// clears the files it depends on.
class TestVyrgraphRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRun();
    void tableOnlyReport_data();
    void tableOnlyReport();
    void nothingBuiltYet();
    void postScriptRefused();
    void reportFromTheProposedName();
    void reportNamesGetTheirSuffix_data();
    void reportNamesGetTheirSuffix();
    void reportWithoutViewer();
    void speedAreaOrder_data();
    void speedAreaOrder();
    void lessByNumber_data();
    void lessByNumber();
    void mphDefaultZone();
    void refreshReadsTheDisplayedDatabase();
    void pagesFirstOpenedAfterLoading();
    void nothingTickedKeepsTheList();
    void printFollowsThePage();
    void entryShowsProgressAndWarnings();
    void loadingBoxFollowsTheRows_data();
    void loadingBoxFollowsTheRows();
    void placeAndComment_data();
    void placeAndComment();
    void frameworkTextsInTheLanguage();
    void englishInstalled();
    void reportCoverInTheLanguage_data();
    void reportCoverInTheLanguage();
    void vehiclesTitleNamesTheInterval_data();
    void vehiclesTitleNamesTheInterval();
    void mixedStoreModes();
    void exportFailuresAreShown();
    void failedReportKeepsThePrevious();
    void meansFileReplacedOnlyWhenConfirmed();
    void fileKinds_data();
    void fileKinds();
    void lateDamagedVerdictClosesFile();
    void damagedAndLockedFiles_data();
    void damagedAndLockedFiles();
    void lateVerdictWaitsForTheDialog_data();
    void lateVerdictWaitsForTheDialog();
    void campaignEndInEitherForm();
    void oneDirectionFiles_data();
    void oneDirectionFiles();
    void halfHoursUnderTheirOwnTime_data();
    void halfHoursUnderTheirOwnTime();
    void yearUnderItsOwnTime();

private:
    QString threeCampaigns();
    QString tableDatabase(int rows);
    QString directionDatabase(const QString &name, QList<int> directions, bool directionColumn);
    // One campaign of three half hours of the 4th, each with its own counts and speeds, the
    // first measure 17 seconds after midnight.
    QString halfHourDatabase(StatsDbGenerator &db);
    // What the window shows of a build, one line per interval that holds readings: its time,
    // direction (1 or 2), readings, vehicles, mean and highest speed; the table's rows, the
    // CSV file's lines, the bars and the curve points (the last two with the fields they show).
    struct ShownIntervals
    {
        // Sorted, with lines such as "04/03/2024 00:30;1;5;5;50.00;50.00". The window lists the
        // newest interval first, so comparing in its own order would need the expectation
        // reversed.
        QStringList table;
        // Kept in the file's own order, without the header line and the empty text after the last
        // line break.
        QStringList csv;
        // Lines of time, direction and vehicles, such as "04/03/2024 00:30;1;5"; bars of height 0
        // are left out.
        QStringList bars;
        // Lines of time, direction and speed with two decimals, such as "04/03/2024
        // 00:30;1;50.00"; points at 0, which stand for intervals without readings, are left out.
        QStringList means;
        QStringList maxima;
    };
    ShownIntervals shownIntervals(MainWindow &window);
    // One campaign of the 4th, 09:00 to 18:00, whose end is its last measure, with a table
    // and index of vyrcom's bookkeeping written last: opening it writes nothing.
    bool bookkeptDatabase(const QString &path, const QString &campaignEnd = QString());
    // The texts (or classes) of the dialogs answered.
    QStringList openDatabase(MainWindow &window, const QString &path, QList<DialogScript::Step> campaignSteps);
    QString writeReport(MainWindow &window, QList<bool> chosen, const QString &name);

    UrlCatcher m_catcher;
};

void TestVyrgraphRun::initTestCase()
{
    // The roots come first, because the directories created next depend on them. A failure here
    // makes Qt Test skip the test functions.
    QVERIFY(setGraphRoots());
    MessageCapture quiet;
    createDirectories();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
}

void TestVyrgraphRun::init()
{
    // fDebugMode() returns a reference to a global setting. Switching it off before each test lets
    // exportFailuresAreShown rely on failures being logged without it.
    fDebugMode() = false;
    // The catcher outlives the single tests, and several of them compare its whole list, so an
    // address left by an earlier one would fail them.
    m_catcher.opened.clear();
}

// The databases here are written in this computer's zone, so Vyrgraph keeps it; a zone taken
// from one test's database would shift the times the next one writes.
void TestVyrgraphRun::cleanup()
{
    // A check still reading a file of this test would meet the next test's file of that name.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(120000));
    // The zone is read and then reset before the check, so a failing check reports the zone that
    // was taken but does not hand it on to the next test.
    const QByteArray taken = DatabaseTimeZone::current();
    DatabaseTimeZone::apply(QByteArray());
    QVERIFY2(taken.isEmpty(), taken.constData());
}

// Three one-day campaigns in advanced store mode (vehicles = readings), a few inbound and
// outbound measures each.
QString TestVyrgraphRun::threeCampaigns()
{
    // The dot inside the name is on purpose: the window's title must read "site.2024", so cutting
    // at the first dot would be noticed.
    const QString path = QORV_DB_PATH() + QStringLiteral("site.2024.db");
    StatsDbGenerator db(path);
    for (int day = 4; day <= 6; ++day) {
        // The angle brackets in the title would vanish if a label took the text for markup;
        // wholeRun looks for them in the list.
        addDayCampaign(db, day, 1, at(day, 17, 45), QStringLiteral("Campagne <%1>").arg(day),
                       QStringLiteral("Jour %1").arg(day));
        // Each day fills three intervals: 08:00 inbound with 42 and 48 (mean 45), 09:00 outbound
        // with 55, and 17:30 inbound with 61. The expected tables, legends and CSV lines follow
        // from these four numbers.
        db.addMeasure(at(day, 8, 10), 42, 0);
        db.addMeasure(at(day, 8, 20), 48, 0);
        db.addMeasure(at(day, 9, 5), 55, 1);
        db.addMeasure(at(day, 17, 45), 61, 0);
    }
    // The failure is only printed, since a function that returns a text cannot use QVERIFY; the
    // test then fails when it opens the file.
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

QString TestVyrgraphRun::tableDatabase(int rows)
{
    // Each row count has a folder of its own, while the file keeps the name table.db for all of
    // them.
    const QString folder = QORV_DB_PATH() + QStringLiteral("rows%1").arg(rows);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/table.db");
    StatsDbGenerator db(path);
    StatsDbGenerator::Campaign campaign;
    campaign.begin = timeText(4, 0);
    // One half hour for each row: 3 rows end on the 4th at 01:30, and 50 rows, which are 25 hours,
    // end on the 5th at 01:00.
    campaign.end = at(4, 0).addSecs(rows * 1800).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    campaign.created = timeText(4, 0);
    campaign.storeMode = 1;
    campaign.title = QStringLiteral("Table");
    const int id = db.addCampaign(campaign);
    const QDateTime last = at(4, 0).addSecs(rows * 1800);
    // One day row for each day the campaign touches. With 50 rows that is the 4th, with 23:00 as
    // its last measure, and the 5th, with the campaign's end.
    for (QDate day = at(4, 0).date(); day <= last.date(); day = day.addDays(1))
        db.addDetail({id, QDateTime(day, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1,
                      campaign.end, day == last.date() ? campaign.end : timeText(day.day(), 23)});
    // The 60 seconds put each measure clearly inside its half hour, so each interval holds exactly
    // one and the window's table gets as many lines as rows. The speeds run from 50 to 69 and
    // start again.
    for (int row = 0; row < rows; ++row)
        db.addMeasure(at(4, 0).addSecs(row * 1800 + 60), 50 + row % 20, 0);
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

// One campaign on the 4th with a measure every half hour, in the given directions in turn.
QString TestVyrgraphRun::directionDatabase(const QString &name, QList<int> directions, bool directionColumn)
{
    const QString path = QORV_DB_PATH() + name + QStringLiteral(".db");
    StatsDbGenerator db(path);
    db.setDirectionColumn(directionColumn);
    // The last of the 20 measures falls 19 half hours and one minute after 08:00, at 17:31, and
    // the day row has to name the same moment.
    addDayCampaign(db, 4, 1, at(4, 8).addSecs(19 * 1800 + 60), name);
    // The directions are dealt out in turn, so {0, 1} alternates and {1} gives a single direction.
    // The list must not be empty, since its size is the divisor.
    for (int slot = 0; slot < 20; ++slot)
        db.addMeasure(at(4, 8).addSecs(slot * 1800 + 60), 40 + slot, directions.at(slot % directions.size()));
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
}

QStringList TestVyrgraphRun::openDatabase(MainWindow &window, const QString &path,
                                          QList<DialogScript::Step> campaignSteps)
{
    // The file dialog always comes first, so callers pass only the steps that follow it.
    campaignSteps.prepend(chooseFile(path));
    DialogScript script(campaignSteps);
    // QVERIFY contains a plain return, which does not compile in a function with a result; the
    // lambda gives it a void function to leave. A failure is recorded, but openDatabase goes on
    // and returns what was seen.
    [&] {
        QVERIFY(QMetaObject::invokeMethod(&window, "dataLoad"));
        QVERIFY2(script.remaining() == 0, qPrintable(script.seen.join(" | ")));
    }();
    // The script ends here. A box that comes later, such as a late verdict on the file, needs a
    // script of its own.
    return script.seen;
}

QString TestVyrgraphRun::writeReport(MainWindow &window, QList<bool> chosen, const QString &name)
{
    const QString file = QDir::tempPath() + QLatin1Char('/') + name;
    // An old file would make the save dialog ask about replacing it, and could later be mistaken
    // for the new report.
    QFile::remove(file);
    // The presets, five boxes ticked and the table's not, are checked on each report, so a choice
    // that stuck from an earlier one would fail here.
    DialogScript script({reportBoxes({true, true, true, true, true, false}, chosen), chooseFile(file)});
    QMetaObject::invokeMethod(&window, "exportPdf");
    // Wrapped in a lambda because the macro's plain return does not fit a function that returns a
    // text.
    [&] { QCOMPARE(script.remaining(), 0); }();
    return file;
}

void TestVyrgraphRun::wholeRun()
{
    MessageCapture quiet;
    const QString database = threeCampaigns();
    MainWindow window;
    window.show();

    // The list comes newest first: rows 0 and 2 are the campaigns of the 6th and the 4th.
    DialogScript::Step tickFirstAndThird = [](QWidget *modal) {
        auto *list = qobject_cast<LstCampaign *>(modal);
        QVERIFY2(list, modal->metaObject()->className());
        // The indexes below assume three campaigns; without this check a shorter list would lead
        // to an access out of range.
        QCOMPARE(list->rows().size(), 3);
        list->rows().at(0)->setChecked(true);
        // The campaign of the 5th in the middle is left alone, which is the gap that makes the
        // program announce intermediate campaigns.
        list->rows().at(2)->setChecked(true);
        list->accept();
    };
    QString notice;
    DialogScript::Step readNotice = [&notice](QWidget *modal) {
        // The text is copied before the box is answered, since the box may be gone afterwards.
        notice = qobject_cast<QMessageBox *>(modal)->text();
        pressOk()(modal);
    };
    openDatabase(window, database, {tickFirstAndThird, readNotice});
    QVERIFY(notice.contains(QStringLiteral("Des campagnes intermédiaires ont été sélectionnées")));
    QCOMPARE(window.databaseFile(), database);
    QCOMPARE(window.windowTitle(), QStringLiteral("site.2024 - Vyrgraph"));
    QCOMPARE(window.findChild<QLabel *>("label_17")->text(), QStringLiteral("Avancé"));
    auto *list = window.findChild<QListWidget *>("listWidget");
    // Two campaigns were ticked, but the list shows three: the one between them belongs to the
    // loaded period too.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Campagne <6>"));
    // Plain text format is what keeps a title such as "Campagne <6>" from being read as markup.
    QCOMPARE(window.findChild<QLabel *>("gb3_label_13")->textFormat(), Qt::PlainText);
    QVERIFY(window.meanGraph() && window.maxGraph() && window.vehicleGraph());
    QVERIFY(window.percentileIn() && window.percentileOut() && window.pieIn() && window.pieOut());

    // The period: the 4th and 5th only, then "Rafraichir" rebuilds without reading again.
    auto *startEdit = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_1");
    auto *endEdit = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_2");
    // The edits snap outwards to half hours: a start of 08:10 goes back to 08:00 and an end of
    // 17:42 goes on to 18:00, so no measure of a touched interval is lost.
    startEdit->setDateTime(at(4, 8, 10));
    QCOMPARE(startEdit->dateTime(), at(4, 8, 0));
    endEdit->setDateTime(at(5, 17, 42));
    QCOMPARE(endEdit->dateTime(), at(5, 18, 0));
    window.findChild<QPushButton *>("gb1_button_refresh")->click();
    QVERIFY(window.meanGraph());
    // Both days have 42, 48 and 61 inbound: 302 / 6 = 50.33. The 6th holds the same speeds, so the
    // row count below is what shows that it was left out.
    QCOMPARE(window.meanGraph()->curve(0)->title().text(), QStringLiteral("Sens entrant (50.33 Km/h)"));
    auto *table = window.findChild<QTableWidget *>("page_4_view");
    // Two days with three intervals that hold readings: 08:00 and 17:30 inbound, 09:00 outbound.
    // The empty half hours get no line.
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("05/03/2024 17:30"));

    // Zoom the mean plot onto the morning of the 5th: only its legend changes.
    qorvGraph *mean = window.meanGraph();
    // Kept from before the zoom, to show afterwards that the plot of the highest speeds did not
    // follow.
    const QString maxLegend = window.maxGraph()->curve(0)->title().text();
    // The time axis counts seconds since the epoch, so the zoom rectangle is given in the same
    // unit: 08:00 to 12:00 is 14400 wide.
    const double from = double(at(5, 8).toSecsSinceEpoch());
    const double to = double(at(5, 12).toSecsSinceEpoch());
    mean->zoomer()->zoom(QRectF(from, 0.0, to - from, 100.0));
    // In the zoomed morning only 42 and 48 remain inbound, so the mean falls from 50.33 to 45.00;
    // the 61 measured at 17:45 lies outside.
    QCOMPARE(mean->curve(0)->title().text(), QStringLiteral("Sens entrant (45.00 Km/h)"));
    QCOMPARE(mean->curve(1)->title().text(), QStringLiteral("Sens sortant (55.00 Km/h)"));
    QCOMPARE(window.maxGraph()->curve(0)->title().text(), maxLegend);

    // Another speed area replaces only the pies.
    auto *areas = window.findChild<QComboBox *>("gb1_comboBox_1");
    // Selecting the last entry changes something only if there is more than one; otherwise the
    // combo box would send no signal and the pie would stay.
    QVERIFY(areas->count() > 1);
    QCOMPARE(areas->itemText(0), QStringLiteral("Zone 30 km/h"));
    pieChart *pie = window.pieIn();
    areas->setCurrentIndex(areas->count() - 1);
    QVERIFY(window.pieIn() != pie);
    // The same object as before, and with its zoomed legend: a new area must not rebuild the speed
    // plots.
    QCOMPARE(window.meanGraph(), mean);
    QCOMPARE(mean->curve(0)->title().text(), QStringLiteral("Sens entrant (45.00 Km/h)"));

    // The three CSV files.
    const QString folder = QDir::tempPath() + QStringLiteral("/csv");
    QDir().mkpath(folder);
    {
        // exportCsv asks for one name but writes two files: the intervals under that name and
        // minmaxavg.csv in the same folder. The block ends this script before the next one starts.
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv"))});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
    }
    {
        DialogScript raw({chooseFile(folder + QStringLiteral("/raw.csv"))});
        QMetaObject::invokeMethod(&window, "exportAll");
        QCOMPARE(raw.remaining(), 0);
    }
    // Inbound intervals come first and then outbound ones, each oldest first, with directions
    // written as 1 and 2. The accented letters are spelled as UTF-8 bytes, so the check does not
    // depend on a conversion.
    QCOMPARE(fileBytes(folder + QStringLiteral("/intervals.csv")),
             QByteArray("Date;Direction;Nombre de relev\xc3\xa9s;Nombre v\xc3\xa9hicules;Vitesse moyenne;"
                        "Vitesse maximale\n"
                        "04/03/2024 08:00;1;2;2;45.00;48.00\n"
                        "04/03/2024 17:30;1;1;1;61.00;61.00\n"
                        "05/03/2024 08:00;1;2;2;45.00;48.00\n"
                        "05/03/2024 17:30;1;1;1;61.00;61.00\n"
                        "04/03/2024 09:00;2;1;1;55.00;55.00\n"
                        "05/03/2024 09:00;2;1;1;55.00;55.00\n"));
    const QByteArray means = fileBytes(folder + QStringLiteral("/minmaxavg.csv"));
    // The file of means also lists the half hours without a measure, with zeros: 08:30 has no
    // vehicle and still gets its line.
    QVERIFY(means.startsWith("Date;Min;Max;Moyenne\n04-03-2024 08:00;42.00;48.00;45.00\n"
                             "04-03-2024 08:30;0.00;0.00;0.00\n"));
    QVERIFY(means.contains("\n05-03-2024 17:30;61.00;61.00;61.00\n"));
    // From the 4th at 08:00 to the 5th at 18:00 there are 34 hours, which make 68 half hours; the
    // header is the one line more.
    QCOMPARE(means.count('\n'), 1 + 68);
    QVERIFY(!means.contains('\r'));
    // The raw export ignores the period set above: the measures of the 6th are in it. It also
    // writes the direction as stored, 0 or 1, unlike the file of intervals.
    QCOMPARE(fileBytes(folder + QStringLiteral("/raw.csv")),
             QByteArray("Date;Vitesse;direction\n"
                        "04-03-2024 08:10;42.00;0\n04-03-2024 08:20;48.00;0\n04-03-2024 09:05;55.00;1\n"
                        "04-03-2024 17:45;61.00;0\n05-03-2024 08:10;42.00;0\n05-03-2024 08:20;48.00;0\n"
                        "05-03-2024 09:05;55.00;1\n05-03-2024 17:45;61.00;0\n06-03-2024 08:10;42.00;0\n"
                        "06-03-2024 08:20;48.00;0\n06-03-2024 09:05;55.00;1\n06-03-2024 17:45;61.00;0\n"));

    // The report with the five preset boxes.
    const QString report = writeReport(window, {true, true, true, true, true, false}, QStringLiteral("report.pdf"));
    // The cover and seven more pages come from the five ticked boxes.
    QCOMPARE(pdfPages(report), 8);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")});
    for (int page = 1; page <= 8; ++page)
        QVERIFY2(text.contains(QStringLiteral("Page %1 sur 8").arg(page)), qPrintable(QString::number(page)));
    QVERIFY(text.contains(QStringLiteral("SYNTHESE DES MESURES")));
    QVERIFY(text.contains(QStringLiteral("report.pdf")));
    // Each campaign heading on one line, with its value beside it, on every page.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &heading : {QStringLiteral("Début d'exploitation:"), QStringLiteral("Fin d'exploitation:"),
                                   QStringLiteral("Lieu de la mesure:"), QStringLiteral("Commentaire:")}) {
        // A heading broken over two lines, or missing on one page, changes the count away from 8.
        const QStringList found = lines.filter(heading);
        QVERIFY2(found.size() == 8, qPrintable(heading + QStringLiteral(" on %1 lines").arg(found.size())));
    }
    for (const QString &line : lines.filter(QStringLiteral("Début d'exploitation:")))
        QVERIFY2(line.contains(QStringLiteral("2024")), qPrintable(line));
    // Exactly one address: the report was opened once, and none of the CSV files written before it
    // was.
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(report)});
}

void TestVyrgraphRun::tableOnlyReport_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // The two rows stand on either side of a page break: the cover plus one table page for 50
    // lines, one page more for 51.
    QTest::newRow("50 rows") << 50 << 2;
    QTest::newRow("51 rows") << 51 << 3;
}

void TestVyrgraphRun::tableOnlyReport()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(rows), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // Shows that the generated database gave one table line for each half hour, without which the
    // page count would prove nothing about the layout.
    QCOMPARE(window.findChild<QTableWidget *>("page_4_view")->rowCount(), rows);
    // Only the sixth box is ticked, so every page after the cover belongs to the table.
    const QString report = writeReport(window, {false, false, false, false, false, true},
                                       QStringLiteral("table%1.pdf").arg(rows));
    QCOMPARE(pdfPages(report), pages);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")});
    // Both %1 marks take the same number, so the text looked for is the last page's footer, for
    // instance "Page 2 sur 2".
    QVERIFY2(text.contains(QStringLiteral("Page %1 sur %1").arg(pages)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Historique des mesures")));
}

void TestVyrgraphRun::nothingBuiltYet()
{
    MessageCapture quiet;
    MainWindow window;
    // Both commands are tried on a window without a database: each has to answer with one message,
    // and no print, boxes or file dialog may follow.
    for (const char *slot : {"print", "exportPdf"}) {
        DialogScript script({pressOk()});
        QMetaObject::invokeMethod(&window, slot);
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.size(), 1);
    }
    QVERIFY(m_catcher.opened.isEmpty());
    // Rebuilding and the legends with no database neither crash nor build anything.
    DialogScript script({pressOk()});
    QMetaObject::invokeMethod(&window, "reload");
    QVERIFY(!window.meanGraph());
    // These two are normally triggered by a plot or a combo box. They are called by name here, at
    // a time when there is no graph for them to work on.
    QMetaObject::invokeMethod(&window, "meantime", Q_ARG(QDateTime, at(4, 8)), Q_ARG(QDateTime, at(4, 9)));
    QMetaObject::invokeMethod(&window, "checkSpeedArea");
}

void TestVyrgraphRun::postScriptRefused()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString file = QDir::tempPath() + QStringLiteral("/report.ps");
    // The name is accepted by the file dialog and refused by the program afterwards, so the script
    // needs a third step for that message.
    DialogScript script({reportBoxes({true, true, true, true, true, false}, {true, true, true, true, true, false}),
                         chooseFile(file), pressOk()});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    // The refusal has to say why; an unspecific error box would not contain the word.
    QVERIFY(script.seen.last().contains(QStringLiteral("PostScript")));
    QVERIFY(!QFile::exists(file));
    QVERIFY(m_catcher.opened.isEmpty());
}

// Accepting the proposed name, before any export, writes the report into the documents
// folder under the period's name and the place (the first campaign's title), with its
// cover logo and undistorted pies.
void TestVyrgraphRun::reportFromTheProposedName()
{
    MessageCapture quiet;
    // Without a settings file the window cannot propose a folder or name from an earlier run. It
    // has to go before the window is created.
    QFile::remove(QORV_SETTINGSFILE());
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Built from the first day, the last day and the title. The 3 half hours end at 01:30 on the
    // same day, so the date appears twice.
    const QString expected = documents + QStringLiteral("/2024-03-04_2024-03-04_Table.pdf");
    QFile::remove(expected);
    QString proposed;
    DialogScript::Step acceptAsProposed = [&proposed](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        // The field holds a bare name, so the folder is read from the dialog and put in front of
        // it to get the full proposal.
        proposed = dialog->directory().absolutePath() + QLatin1Char('/')
                   + dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        QMetaObject::invokeMethod(dialog, "accept");
    };
    const QList<bool> defaults{true, true, true, true, true, false};
    DialogScript script({reportBoxes(defaults, defaults), acceptAsProposed});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    QCOMPARE(proposed, expected);
    QVERIFY(QFile::exists(expected));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(expected)});

    // The logo: one 625 x 184 picture on the cover, drawn where the layout puts it.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), expected})
                                   .split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^\\s+1\\s")));
    // pdfimages lists one picture on each line, beginning with the page number; the lines for page
    // 1 were kept above. Among them a single picture of the logo's size is allowed.
    QVERIFY2(images.filter(QRegularExpression(QStringLiteral("\\simage\\s+625\\s+184\\s"))).size() == 1,
             qPrintable(images.join('\n')));
    const QImage cover = pdfPage(expected, 1);
    QVERIFY(!cover.isNull());
    // The point is pixel (119, 358) of the drawn cover. If the logo moves in the layout, the 27
    // and 348 here have to move with it.
    const QColor disc = cover.pixelColor(27 + 92, 348 + 10); // the orange ring at its top
    QVERIFY2(disc.red() > 200 && disc.green() < 150 && disc.blue() < 80, qPrintable(disc.name()));

    // The incoming pie keeps the grab's 4:3 shape inside its 640 x 300 block.
    const QRect pie = paintedBox(pdfPage(expected, 5), 70, 400);
    // The block alone would give 640 / 300 = 2.13; the right shape gives 4 / 3 = 1.33. The
    // allowance of 0.05 covers the rounding of the edges to whole pixels.
    QVERIFY2(qAbs(double(pie.width()) / pie.height() - 4.0 / 3.0) < 0.05,
             qPrintable(QStringLiteral("%1 x %2").arg(pie.width()).arg(pie.height())));
}

void TestVyrgraphRun::reportNamesGetTheirSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "rapport" << "rapport.pdf";
    QTest::newRow("pdf") << "rapport.pdf" << "rapport.pdf";
    // The ending is compared without regard to case and left as typed: ".PDF" neither gets a
    // second suffix nor is rewritten in small letters.
    QTest::newRow("capital PDF") << "rapport.PDF" << "rapport.PDF";
    QTest::newRow("dot in the name") << "rapport.2024" << "rapport.2024.pdf";
}

void TestVyrgraphRun::reportNamesGetTheirSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // The data tag becomes part of the path, so each row starts with a folder that no other row
    // writes to.
    const QString folder = QDir::tempPath() + QStringLiteral("/names/") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QList<bool> none{false, false, false, false, false, false};
    // With no box ticked the report is the cover alone, which keeps the test quick and makes the
    // expected page count 1.
    DialogScript script({reportBoxes({true, true, true, true, true, false}, none), chooseFile(folder + '/' + typed)});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    // The listing must hold this one name, so neither a file under the typed name nor a temporary
    // file may remain.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    QCOMPARE(pdfPages(folder + '/' + written), 1);
    QCOMPARE(window.getFile(7), folder + '/' + written);
}

// No program opens PDF files: the user learns that the report was written, and where.
void TestVyrgraphRun::reportWithoutViewer()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // Without the handler the request to open the report no longer reaches m_catcher and has to
    // fail, which brings up the message.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString file = QDir::tempPath() + QStringLiteral("/noviewer.pdf");
    DialogScript script({reportBoxes({true, true, true, true, true, false}, {false, false, false, false, false, false}),
                         chooseFile(file), pressOk()});
    QMetaObject::invokeMethod(&window, "exportPdf");
    // Restored right after the export and ahead of the checks, because a failing check ends the
    // function and the tests after it depend on the catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    QCOMPARE(script.remaining(), 0);
    QVERIFY(QFile::exists(file));
    // The whole sentence is compared, file name included. Entries 0 and 1 of seen are the dialog
    // with the boxes and the file dialog.
    QCOMPARE(script.seen.value(2), QString::fromUtf8("Le rapport a été écrit dans le fichier %1, mais aucun programme "
                                                     "n'a pu l'ouvrir : aucune visionneuse de documents PDF n'a été "
                                                     "trouvée.")
                                       .arg(file));
}

void TestVyrgraphRun::speedAreaOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    // Sorting the texts themselves would put 110 before 30; the number inside the name has to
    // decide.
    QTest::newRow("first number") << QStringList{"Zone 110 km/h", "Zone 90 km/h", "Zone 30 km/h"}
                                  << QStringList{"Zone 30 km/h", "Zone 90 km/h", "Zone 110 km/h"};
    // Two of these names have no digit, and lessByNumber calls neither side smaller in such a
    // pair. Their places therefore depend on how the whole sort works, and this row pins the
    // result: its first name is the default that mphDefaultZone expects.
    QTest::newRow("built-in mph areas in file order")
        << QStringList{"Freeway rural", "Freeway urban", "Urban 25 mph", "Urban 30 mph"}
        << QStringList{"Freeway urban", "Urban 25 mph", "Urban 30 mph", "Freeway rural"};
    // When the numbers are equal the names decide, so "A 50" comes before "B 50" although the
    // input has them the other way round.
    QTest::newRow("same number") << QStringList{"B 50", "A 50", "C 20"} << QStringList{"C 20", "A 50", "B 50"};
    QTest::newRow("number too big reads 0")
        << QStringList{"Z 5", "Y 99999999999"} << QStringList{"Y 99999999999", "Z 5"};
}

void TestVyrgraphRun::speedAreaOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
    // Sorts the list in place, which is why the fetched input is compared afterwards.
    MainWindow::sortAreaNames(names);
    QCOMPARE(names, sorted);
}

void TestVyrgraphRun::lessByNumber_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("less");
    QTest::newRow("smaller number") << "Zone 30 km/h" << "Zone 50 km/h" << true;
    QTest::newRow("larger number") << "Zone 110 km/h" << "Zone 90 km/h" << false;
    // Only the first number counts: 5 is less than 6. Comparing the last numbers, 99 and 1, would
    // give the opposite answer.
    QTest::newRow("first number only") << "A 5 99" << "B 6 1" << true;
    QTest::newRow("same number") << "A 50" << "B 50" << false;
    // A name is not less than itself; a sort needs this strictness to work on lists with equal
    // entries.
    QTest::newRow("itself") << "Zone 30 km/h" << "Zone 30 km/h" << false;
    // If either name lacks a digit the answer is false, whichever side it stands on. Callers must
    // not read false as "greater".
    QTest::newRow("first without digit") << "Freeway" << "Zone 30" << false;
    QTest::newRow("second without digit") << "Zone 30" << "Freeway" << false;
    QTest::newRow("neither with digit") << "Freeway rural" << "Freeway urban" << false;
    // The number does not fit an int and counts as 0, which is less than 5.
    QTest::newRow("too big reads 0") << "Y 99999999999" << "Z 5" << true;
}

void TestVyrgraphRun::lessByNumber()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, less);
    QCOMPARE(MainWindow::lessByNumber(first, second), less);
}

// The default zone of a mph database is the first of the program's order.
void TestVyrgraphRun::mphDefaultZone()
{
    MessageCapture quiet;
    const QString path = QORV_DB_PATH() + QStringLiteral("mph.db");
    StatsDbGenerator db(path);
    // Marks the file as one with speeds in miles per hour, before it is written, so that the
    // window offers the mph areas.
    db.setUnitsMarker(StatsDbGenerator::Mph);
    addDayCampaign(db, 4, 1, at(4, 9));
    db.addMeasure(at(4, 9), 30, 0);
    QVERIFY(db.write());
    MainWindow window;
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    auto *areas = window.findChild<QComboBox *>("gb1_comboBox_1");
    // Checked by text and by position: the default has to be the first entry of the sorted list
    // and not merely some selected one.
    QCOMPARE(areas->currentText(), QStringLiteral("Freeway urban"));
    QCOMPARE(areas->currentIndex(), 0);
}

void TestVyrgraphRun::refreshReadsTheDisplayedDatabase()
{
    MessageCapture quiet;
    MainWindow window;
    const QString database = threeCampaigns();
    openDatabase(window, database, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    auto *table = window.findChild<QTableWidget *>("page_4_view");
    // Accepted as it opens, the dialog loads the newest campaign alone: its three intervals on the
    // 6th.
    QCOMPARE(table->rowCount(), 3);
    // Another run's settings may name any file: the refresh stays on the one on display.
    window.setFile(QDir::tempPath() + QStringLiteral("/other.db"), 3);
    window.findChild<QDoubleSpinBox *>("gb1_doubleSpinBox_1")->setValue(50);
    // A script without steps closes any dialog that appears and notes it in seen, which must stay
    // empty: the refresh may neither ask for a file nor show an error.
    DialogScript script({});
    window.findChild<QPushButton *>("gb1_button_refresh")->click();
    QVERIFY2(script.seen.isEmpty(), qPrintable(script.seen.join(" | ")));
    QCOMPARE(window.statistics().minSpeed(), 50);
    // With the minimum at 50 the measures of 42 and 48 fall away, and with them the whole 08:00
    // interval.
    QCOMPARE(table->rowCount(), 2); // 55 outbound and 61 inbound of the 6th
    // SQLite creates a missing file when it opens one for writing, so a file of this name would
    // show that the refresh went to the wrong database.
    QVERIFY(!QFile::exists(QDir::tempPath() + QStringLiteral("/other.db")));
}

// The pages built when first needed get the figures of a database opened before they were
// ever shown, and show them when they are opened.
void TestVyrgraphRun::pagesFirstOpenedAfterLoading()
{
    MessageCapture quiet;
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *tabs = window.findChild<QTabWidget *>("tabWidget");
    // The page does not exist yet at this point. Without this check the test could pass on pages
    // that were built from the start.
    QVERIFY(!window.findChild<QLabel *>("v85_in_label"));
    openDatabase(window, threeCampaigns(), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // Loading must not bring up another page, since the ones below are then opened for the first
    // time by this test.
    QCOMPARE(tabs->currentIndex(), 0);

    // Changing the tab is what builds the page; from here on the pies must exist and show the
    // figures already loaded.
    tabs->setCurrentWidget(window.findChild<QWidget *>("page_3"));
    QVERIFY(window.pieIn() && window.pieIn()->isVisible());
    QVERIFY(window.pieOut() && window.pieOut()->isVisible());

    tabs->setCurrentWidget(window.findChild<QWidget *>("page_percentile"));
    QVERIFY(window.percentileIn() && window.percentileIn()->isVisible());
    QVERIFY(window.percentileOut() && window.percentileOut()->isVisible());
    auto *v85 = window.findChild<QLabel *>("v85_in_label");
    QVERIFY(v85 && v85->isVisible());
    // The label is compared with the figure held by the statistics, so a page built late cannot
    // keep the text it was designed with.
    QCOMPARE(v85->text(), fixed2(window.statistics().getV85(0)));
    QVERIFY(v85->text() != QStringLiteral("0,0"));
    QCOMPARE(window.findChild<QLabel *>("label_4")->text(), window.statistics().unitsText());

    tabs->setCurrentWidget(window.findChild<QWidget *>("page_4"));
    auto *table = window.findChild<QTableWidget *>("page_4_view");
    QVERIFY(table && table->isVisible());
    QCOMPARE(table->rowCount(), 3);
}

void TestVyrgraphRun::nothingTickedKeepsTheList()
{
    MessageCapture quiet;
    MainWindow window;
    // A first database is opened so that there is something to keep; on an empty window the test
    // could not tell "kept" from "cleared".
    const QString first = tableDatabase(3);
    openDatabase(window, first, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    auto *list = window.findChild<QListWidget *>("listWidget");
    QCOMPARE(list->count(), 1);
    DialogScript::Step untickAll = [](QWidget *modal) {
        auto *dialog = qobject_cast<LstCampaign *>(modal);
        QVERIFY(dialog);
        for (CampaignSynopsis *row : dialog->rows())
            row->setChecked(false);
        // Accepted, not cancelled, with nothing ticked: the program has to treat it as no choice
        // and leave the database on display alone.
        dialog->accept();
    };
    openDatabase(window, threeCampaigns(), {untickAll});
    QCOMPARE(window.databaseFile(), first);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Table"));
}

void TestVyrgraphRun::printFollowsThePage()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    auto *tabs = window.findChild<QTabWidget *>("tabWidget");
    // Moving the first tab to position 5 changes the position of the pages, so a print that goes
    // by tab number and not by the page itself would pick the wrong one.
    tabs->tabBar()->moveTab(0, 5);
    tabs->setCurrentWidget(window.findChild<QWidget *>("page_4"));
    {
        DialogScript script({pressOk()});
        QMetaObject::invokeMethod(&window, "print");
        // The page with the table offers no print, and the message says so. The whole list is
        // compared, so no print dialog came as well.
        QCOMPARE(script.seen, QStringList{QStringLiteral("Impression indisponible pour ce graphique")});
    }
    tabs->setCurrentWidget(window.findChild<QWidget *>("page_1"));
    {
        // The dialog is cancelled: it is enough that it comes for this page, and nothing reaches a
        // printer.
        DialogScript script({[](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); }});
        QMetaObject::invokeMethod(&window, "print");
        QCOMPARE(script.remaining(), 0);
        QVERIFY(qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()) == nullptr);
        QCOMPARE(script.seen.size(), 1);
        QVERIFY(script.seen.first().contains(QStringLiteral("PrintDialog")));
    }
}

// Through the program's own start-up: the loader's progress dialog and its warnings reach
// the screen, not only the log.
void TestVyrgraphRun::entryShowsProgressAndWarnings()
{
    MessageCapture quiet;
    // Started as the program starts, so the loader's messages go to real boxes; the folder named
    // here holds no translation, and the texts stay French.
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    MainWindow window;
    window.setLanguage(session.language());
    const QString path = QORV_DB_PATH() + QStringLiteral("slow.db");
    {
        StatsDbGenerator db(path);
        addDayCampaign(db, 4, 0, at(4, 9, 49));
        // Fifty measures at speed 10 lie below the minimum, so the file is read through and
        // nothing remains to be shown.
        for (int minute = 0; minute < 50; ++minute)
            db.addMeasure(at(4, 9, minute), 10, 0); // all below the minimum speed
        QVERIFY(db.write());
    }
    // Installed before the load, because a progress dialog may be gone again when openDatabase
    // returns.
    ShownProgress progress;
    const QStringList seen = openDatabase(
        window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }, pressOk(), pressOk()});
    // The file dialog, the campaign list and the two messages; the progress dialog is waited past
    // and not counted.
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.at(2), QStringLiteral("La base de donnée %1 ne contient pas de statistiques").arg(path));
    QCOMPARE(seen.at(3), QStringLiteral("Statistiques indisponibles"));
    QVERIFY2(progress.titles.contains(QStringLiteral("Statistiques")), qPrintable(progress.titles.join(" | ")));
    QVERIFY(progress.cancelTexts.contains(QStringLiteral("Annuler")));
    // A load that leaves no figures must not leave an empty graph either.
    QVERIFY(!window.meanGraph());
}

// What a progress box showed each time its bar moved: its value, the measures read by
// then, and where the box stood.
class ProgressSteps : public QObject
{
public:
    // Keeps a reference to the window, so the window has to be declared first and outlive it.
    explicit ProgressSteps(const MainWindow &window) : m_window(window) { qApp->installEventFilter(this); }
    ~ProgressSteps() override { qApp->removeEventFilter(this); }
    struct Step
    {
        int value;
        // Taken from the statistics at the moment the bar moves. Compared with value, it shows
        // whether the bar tells the truth about the rows read.
        int read;
        QString title;
        QRect box;
    };
    QList<Step> steps;
    // Optional hook, called with the value and the dialog while the box is on the screen; the test
    // uses it to take a picture.
    std::function<void(int, QWidget *)> onStep;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        // Connects once for each dialog: being shown again must not add a second connection, which
        // would record each step twice.
        if (!dialog || event->type() != QEvent::Show || m_watched.contains(dialog))
            return false;
        m_watched << dialog;
        auto *bar = dialog->findChild<QProgressBar *>();
        // The connection starts with the dialog's first show event, in time for the move to 0 that
        // the test expects as its first step.
        connect(bar, &QProgressBar::valueChanged, this, [this, dialog](int value) {
            // Back at -1: the bar's reset once it is full.
            if (value < 0)
                return;
            steps.append({value, int(const_cast<MainWindow &>(m_window).statistics().measures().size()),
                          dialog->windowTitle(), dialog->frameGeometry()});
            if (onStep)
                onStep(value, dialog);
        });
        return false;
    }

private:
    const MainWindow &m_window;
    // Weak pointers, so a destroyed dialog leaves a null entry and a new one at the same address
    // is still connected.
    QList<QPointer<QProgressDialog>> m_watched;
};

void TestVyrgraphRun::loadingBoxFollowsTheRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("title");
    QTest::newRow("fr") << "fr" << "Statistiques";
    QTest::newRow("de") << "de" << "Statistiken";
}

// The box of a long load stands over the window, titled, and its bar moves every 1000
// rows read, from 0 to full. VYR_LAYOUT_SHOTS names a folder for a picture of the screen
// half-way through.
void TestVyrgraphRun::loadingBoxFollowsTheRows()
{
    QFETCH(QString, code);
    QFETCH(QString, title);
    const QString built = QStringLiteral(VYR_BUILT_LANGUAGE_DIR);
    const ActiveLanguage active(code);
    QVERIFY(active.chosen);
    MessageCapture quiet;
    GraphSession session(*qApp, built);
    const QString path = QORV_DB_PATH() + QStringLiteral("long.db");
    // Not a multiple of 1000, so the last step to full differs from the regular ones: 5000 is
    // followed by 5500.
    const int rows = 5500;
    {
        StatsDbGenerator db(path);
        // With 6 seconds between measures the last of the 5500 falls at 17:09:54, still inside the
        // campaign that ends at 18:00.
        addDayCampaign(db, 4, 1, at(4, 8).addSecs((rows - 1) * 6));
        for (int row = 0; row < rows; ++row)
            db.addMeasure(at(4, 8).addSecs(row * 6), 40 + row % 30, row % 2);
        QVERIFY(db.write());
    }
    MainWindow window;
    window.setLanguage(session.language());
    window.show();
    // Away from the middle of the screen, so a box centred on the screen and not on the window
    // would be found out.
    window.move(260, 170);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ProgressSteps progress(window);
    const QString shots = qEnvironmentVariable("VYR_LAYOUT_SHOTS");
    if (!shots.isEmpty())
        progress.onStep = [&](int value, QWidget *box) {
            // The screen as it shows then: the box drawn over the window where it stands.
            if (value != 3000)
                return;
            // The window and the box are separate top-level widgets, and a grab of one does not
            // contain the other. The box is therefore painted over the window's picture, shifted
            // by the difference of their positions.
            QPixmap shot = window.grab();
            QPainter painter(&shot);
            painter.drawPixmap(box->geometry().topLeft() - window.geometry().topLeft(), box->grab());
            painter.end();
            shot.save(shots + QStringLiteral("/vyrgraph-%1-loading.png").arg(code));
        };
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // If rows were missing, the steps below would be wrong for a reason that has nothing to do
    // with the box.
    QCOMPARE(int(window.statistics().measures().size()), rows);

    QList<int> values;
    QList<int> read;
    for (const ProgressSteps::Step &step : progress.steps) {
        values << step.value;
        read << step.read;
        QCOMPARE(step.title, title);
        const QPoint offset = step.box.center() - window.frameGeometry().center();
        // Two pixels in all are allowed, for halves lost when the centre of an odd size is
        // rounded.
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("box at %1,%2 %3x%4, window centre %5,%6")
                                                               .arg(step.box.x()).arg(step.box.y())
                                                               .arg(step.box.width()).arg(step.box.height())
                                                               .arg(window.frameGeometry().center().x())
                                                               .arg(window.frameGeometry().center().y())));
    }
    const QList<int> expected{0, 1000, 2000, 3000, 4000, 5000, rows};
    QCOMPARE(values, expected);
    // The same list serves twice: at each step the bar's value and the number of measures held
    // must be equal, so the bar neither runs ahead nor lags.
    QCOMPARE(read, expected);
}

void TestVyrgraphRun::placeAndComment_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("shownComment");

    QTest::newRow("titled") << "site" << "Rue des Écoles, Lyon" << "Pose du 4 mars" << "Rue des Écoles, Lyon"
                            << "Pose du 4 mars";
    // As vyrcom makes a campaign of its own.
    QTest::newRow("made by vyrcom") << "UNID42-Radar 1" << "auto - created on 2024-03-04T07:00:00" << "n/a"
                                    << "auto - created on 2024-03-04T07:00:00" << "n/a";
    // As the campaign editor stores a comment.
    QTextDocument edited;
    // The stored form is a whole HTML document, while the window and the report must show the
    // plain lines again.
    edited.setPlainText(QStringLiteral("Ligne 1\nLigne 2"));
    // The underscore in the title must survive: only the name of a file is taken apart at
    // underscores, as the last row does to get "Pasteur".
    QTest::newRow("edited comment") << "site" << "Lyon_Est" << edited.toHtml() << "Lyon_Est" << "Ligne 1\nLigne 2";
    // Without a title the place comes from a statistics file's name.
    QTest::newRow("untitled") << "2024-03-04_2024-03-04_Pasteur" << "" << "" << "Pasteur" << "";
}

// The criteria and every page of the report show the place and the comment of the file's
// first campaign.
void TestVyrgraphRun::placeAndComment()
{
    QFETCH(QString, file);
    QFETCH(QString, title);
    QFETCH(QString, comment);
    QFETCH(QString, place);
    QFETCH(QString, shownComment);
    MessageCapture quiet;
    const QString path = QORV_DB_PATH() + file + QStringLiteral(".db");
    {
        StatsDbGenerator db(path);
        addDayCampaign(db, 4, 1, at(4, 17, 30), title, comment);
        // A second campaign with other texts, there to be ignored: the place and comment belong to
        // the first one.
        addDayCampaign(db, 5, 1, at(5, 17, 30), QStringLiteral("Autre lieu"), QStringLiteral("Autre commentaire"));
        // Twenty measures from 08:01 to 17:31, in alternating directions, so that both directions
        // have figures to draw.
        for (int slot = 0; slot < 20; ++slot)
            db.addMeasure(at(4, 8).addSecs(slot * 1800 + 60), 40 + slot, slot % 2);
        QVERIFY(db.write());
    }
    MainWindow window;
    window.show();
    // The list comes newest first: the campaign of the 4th, the first one, is the second row.
    openDatabase(window, path, {[](QWidget *modal) {
                     auto *list = qobject_cast<LstCampaign *>(modal);
                     QVERIFY2(list, modal->metaObject()->className());
                     // Leaves only the oldest campaign ticked, against what the dialog proposes by
                     // itself.
                     list->rows().at(0)->setChecked(false);
                     list->rows().at(1)->setChecked(true);
                     list->accept();
                 }});
    QVERIFY(window.meanGraph());
    QCOMPARE(window.findChild<QLineEdit *>("gb2_textEdit")->text(), place);
    QCOMPARE(window.findChild<QTextEdit *>("gb1_textEdit")->toPlainText(), shownComment);

    const QString report = writeReport(window, {true, false, false, false, false, false}, QStringLiteral("place.pdf"));
    QCOMPARE(pdfPages(report), 2);
    const QStringList lines =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")}).split('\n');
    const QStringList places = lines.filter(QStringLiteral("Lieu de la mesure:"));
    // Two pages and two lines: the cover and the graph page both carry the heading.
    QCOMPARE(places.size(), 2);
    for (const QString &line : places)
        QCOMPARE(line.section(QStringLiteral("Lieu de la mesure:"), 1).trimmed(), place);
    const QStringList comments = lines.filter(QStringLiteral("Commentaire:"));
    QCOMPARE(comments.size(), 2);
    // The layout puts only the comment's first line beside the label, so a comment of two lines is
    // compared by its first, and an empty one with an empty rest.
    for (const QString &line : comments)
        QCOMPARE(line.section(QStringLiteral("Commentaire:"), 1).trimmed(), shownComment.section('\n', 0, 0));
}

// The framework's own buttons and dialogs speak the language found at start-up.
void TestVyrgraphRun::frameworkTextsInTheLanguage()
{
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    QCOMPARE(session.language(), QStringLiteral("fr_FR"));
    // Ok is in the box but is not compared, as it reads the same in French; Cancel and Close show
    // whether Qt's own translation was loaded.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    QCOMPARE(box.button(QMessageBox::Close)->text(), QStringLiteral("Fermer"));
    QFileDialog dialog(nullptr, QStringLiteral("t"), QDir::tempPath());
    // A native dialog would bring the platform's texts. Qt's own dialog shows what the installed
    // translator does.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QCOMPARE(dialog.labelText(QFileDialog::Accept), QStringLiteral("&Enregistrer"));
}

// The language menu of vyrcom copied the English file into the user's language folder: the
// next start speaks English, whatever an active file beside the program says.
void TestVyrgraphRun::englishInstalled()
{
    QTemporaryDir lang;
    QVERIFY(lang.isValid());
    const QString built = QStringLiteral(VYR_BUILT_LANGUAGE_DIR);
    // The folder stands for the one beside the program: it offers both languages, and its active
    // file is German. An English result can then come only from the user's own folder.
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_en.qm"), lang.filePath("vyrgraph_en.qm")));
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_de.qm"), lang.filePath("vyrgraph_de.qm")));
    // Left beside the program for every user by an earlier version.
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_de.qm"), lang.filePath("vyrgraph.qm")));
    const QString chosen = QORV_LANGDIR() + QStringLiteral("vyrgraph.qm");
    QVERIFY(QDir().mkpath(QORV_LANGDIR()));
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_en.qm"), chosen));
    // Removes the active file however the test ends; left behind, it would make the following
    // tests run in English.
    struct Removed
    {
        QString file;
        ~Removed() { QFile::remove(file); }
    } removed {chosen};

    MessageCapture quiet;
    GraphSession session(*qApp, lang.path());
    QCOMPARE(session.language(), QStringLiteral("en_EN"));
    MainWindow window;
    window.setLanguage(session.language());
    QCOMPARE(window.menuBar()->actions().value(0)->text(), QStringLiteral("&File"));
    QCOMPARE(window.findChild<QPushButton *>("gb1_button_refresh")->text(), QStringLiteral("Refresh"));
    // A direct lookup under the window's full context name: a change of namespace or class name
    // would lose the translations and return the French text.
    QCOMPARE(QCoreApplication::translate("vyrgraph::MainWindow", "Véhicules entrants"),
             QStringLiteral("Approaching vehicles"));

    // The loader's own texts are found under the context its class translates them in.
    struct Notices : GraphFeedback
    {
        // Title and text are joined with a bar, so one comparison covers both, and a second notice
        // would make the list too long.
        void notify(NoticeLevel, const QString &title, const QString &text) override { shown << title + '|' + text; }
        QStringList shown;
    } notices;
    GraphFeedback::install(&notices);
    StatisticsSet statistics;
    // The file does not exist, so the load fails at once with a message of the loader's own,
    // without a window being involved.
    statistics.loadStatistics(lang.filePath("none.db"), QDateTime(), QDateTime());
    // Taken out before the check, since notices is a local object and the program must not keep a
    // pointer to it after the test.
    GraphFeedback::install(nullptr);
    QCOMPARE(notices.shown, QStringList{"Statistics|" + lang.filePath("none.db") + " cannot be opened"});
}

void TestVyrgraphRun::reportCoverInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("fr") << "fr" << "Statistiques de trafic";
    QTest::newRow("de") << "de" << "Verkehrsstatistik";
    QTest::newRow("en") << "en" << "Traffic statistics";
}

// The cover's logo says what the report is about in the report's language.
void TestVyrgraphRun::reportCoverInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, subtitle);
    const QString built = QStringLiteral(VYR_BUILT_LANGUAGE_DIR);
    // Has to come before the GraphSession, which finds the language when it is created.
    const ActiveLanguage active(code);
    QVERIFY(active.chosen);

    MessageCapture quiet;
    GraphSession session(*qApp, built);
    MainWindow window;
    window.setLanguage(session.language());
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // No box is ticked: the report is one page, so the subtitle can only have been read on the
    // cover.
    const QString report = writeReport(window, {false, false, false, false, false, false},
                                       QStringLiteral("cover-%1.pdf").arg(code));
    QCOMPARE(pdfPages(report), 1);
    // The PDF writes ligatures ("ﬁ") as characters of their own.
    const QString cover = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")})
                              .normalized(QString::NormalizationForm_KC);
    QVERIFY2(cover.contains(subtitle), qPrintable(cover));
    // Other languages must not show the French word beside their own, as they would if the French
    // logo were drawn as well.
    if (code != QLatin1String("fr"))
        QVERIFY2(!cover.contains(QStringLiteral("Statistiques")), qPrintable(cover));
}

void TestVyrgraphRun::vehiclesTitleNamesTheInterval_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("minutes"); // as typed into the interval dialog
    QTest::addColumn<QString>("title");
    // The report prints the window's chart: its page is read in one row of each language,
    // the title in minutes in one, in hours in the other.
    QTest::addColumn<bool>("report");
    QTest::newRow("fr 30 min") << "fr" << 30 << "Nombre de véhicules par tranche de 30 min" << false;
    // Sixty minutes is a case of its own, "par heure", and 120 becomes "2 h"; 90 is no whole
    // number of hours and stays in minutes.
    QTest::newRow("fr 60 min") << "fr" << 60 << "Nombre de véhicules par heure" << false;
    QTest::newRow("fr 90 min") << "fr" << 90 << "Nombre de véhicules par tranche de 90 min" << true;
    QTest::newRow("fr 120 min") << "fr" << 120 << "Nombre de véhicules par tranche de 2 h" << false;
    QTest::newRow("de 30 min") << "de" << 30 << "Anzahl der Fahrzeuge pro 30 min" << false;
    QTest::newRow("de 60 min") << "de" << 60 << "Anzahl der Fahrzeuge pro Stunde" << false;
    QTest::newRow("de 90 min") << "de" << 90 << "Anzahl der Fahrzeuge pro 90 min" << false;
    QTest::newRow("de 120 min") << "de" << 120 << "Anzahl der Fahrzeuge pro 2 h" << true;
}

// Each bar counts the vehicles of one interval of the chosen length: the chart's title says
// which, in the window and on its page of the report.
void TestVyrgraphRun::vehiclesTitleNamesTheInterval()
{
    QFETCH(QString, code);
    QFETCH(int, minutes);
    QFETCH(QString, title);
    QFETCH(bool, report);
    const ActiveLanguage active(code);
    QVERIFY(active.chosen);

    MessageCapture quiet;
    GraphSession session(*qApp, QStringLiteral(VYR_BUILT_LANGUAGE_DIR));
    MainWindow window;
    window.setLanguage(session.language());
    openDatabase(window, tableDatabase(8), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    {
        // The dialog takes minutes. The captured value is set directly in its number field,
        // without going through typed text.
        DialogScript script({[minutes](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            QVERIFY2(input, modal->metaObject()->className());
            input->setIntValue(minutes);
            input->accept();
        }});
        QVERIFY(QMetaObject::invokeMethod(&window, "setFilter"));
        // This script ends with its block, before writeReport makes the next one; two at a time
        // would both reach for the same dialog.
        QCOMPARE(script.remaining(), 0);
    }
    QVERIFY(window.vehicleGraph());
    // The graph is asked for again after the change, since a new interval may have brought a new
    // plot.
    QCOMPARE(window.vehicleGraph()->title().text(), title);
    if (!report)
        return;

    const QString pdf = writeReport(window, {false, false, true, false, false, false},
                                    QStringLiteral("vehicles-%1-%2.pdf").arg(code).arg(minutes));
    QCOMPARE(pdfPages(pdf), 2);
    // Reads the second page alone, where the chart is; the normal form turns joined letters back
    // into single ones before the search.
    const QString page =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"),
                                          QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    QVERIFY2(page.contains(title), qPrintable(page));
}

// Ticked campaigns of two store modes: the second is left out, with the warning.
void TestVyrgraphRun::mixedStoreModes()
{
    MessageCapture quiet;
    const QString path = QORV_DB_PATH() + QStringLiteral("mixed.db");
    {
        StatsDbGenerator db(path);
        for (int day = 4; day <= 5; ++day) {
            // The store mode is day - 4, so the 4th gets mode 0 and the 5th mode 1, and the two
            // cannot be added together.
            addDayCampaign(db, day, day - 4, at(day, 9));
            db.addMeasure(at(day, 9), 50, 0);
        }
        QVERIFY(db.write());
    }
    MainWindow window;
    DialogScript::Step tickBoth = [](QWidget *modal) {
        auto *list = qobject_cast<LstCampaign *>(modal);
        QVERIFY(list);
        for (CampaignSynopsis *row : list->rows())
            row->setChecked(true);
        list->accept();
    };
    // No further step is given: after the warning the load has to finish with the campaigns that
    // fit.
    const QStringList seen = openDatabase(window, path, {tickBoth, pressOk()});
    QCOMPARE(seen.value(2), QString::fromUtf8("Le mode de stockage des statistiques pour certaines campagnes est\n"
                                              "différent du mode de la première campagne sélectionnée.\n\n"
                                              "Ces statistiques créées avec une version de matériel différent ne\n"
                                              "peuvent être mélangées et ont été ignorées\n\n"));
}

// An export that cannot write its file says so, naming it, and logs it whatever the debug mode.
void TestVyrgraphRun::exportFailuresAreShown()
{
    MessageCapture quiet;
    // The entries are counted at the end, so the log must start without lines from earlier tests.
    QFile::remove(QORV_LOGFILE());
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString folder = QDir::tempPath() + QStringLiteral("/blocked");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/minmaxavg.csv"))); // a folder where the file goes
    {
        // The chosen file can be written; its companion in the same folder cannot. The message
        // must therefore name minmaxavg.csv and not the file the user picked.
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv")), pressOk()});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.value(1), QString::fromUtf8("Ouverture du fichier %1 en écriture impossible")
                                           .arg(folder + QStringLiteral("/minmaxavg.csv")));
    }
    QVERIFY(QFile::exists(folder + QStringLiteral("/intervals.csv")));
    {
        // The file dialog would enter a folder of that name and not accept it, so the name is
        // passed on directly and the program has to deal with it.
        DialogScript script({chooseUnwritable(folder + QStringLiteral("/minmaxavg.csv")), pressOk()});
        QMetaObject::invokeMethod(&window, "exportAll");
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.size(), 2);
    }
    QVERIFY(!fDebugMode());
    const QByteArray log = fileBytes(QORV_LOGFILE());
    // One line for each of the two failed exports. They are logged although the debug mode was
    // checked to be off just above.
    QCOMPARE(log.count("minmaxavg.csv\" not written [Failed]"), 2);
}

// The report is written in a temporary file beside the target: a write that fails part-way
// (the file size limit stands for a full disk) leaves the previous report as it was.
void TestVyrgraphRun::failedReportKeepsThePrevious()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString folder = QDir::tempPath() + QStringLiteral("/reports");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/report.pdf");
    // Recognisable content that no export would write, so that any change to the file is seen in
    // the comparison further down.
    const QByteArray previous = "%PDF-1.4 the previous report\n%%EOF\n";
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(previous) == previous.size());
    }
    {
        // The dialog is accepted directly: it would otherwise ask to replace the file.
        DialogScript script({reportBoxes({true, true, true, true, true, false}, {true, true, true, true, true, false}),
                             chooseUnwritable(file), pressOk()});
        // Applies until the end of this block. All five preset boxes are ticked above, so the
        // report is larger than the 16 KiB allowed and the write breaks off part-way.
        FileSizeLimit limit(16 * 1024);
        QMetaObject::invokeMethod(&window, "exportPdf");
        QCOMPARE(script.remaining(), 0);
        // Entry 2 follows the boxes and the file dialog; it must tell the user that the earlier
        // file is still there.
        QVERIFY2(script.seen.value(2).contains(QStringLiteral("Le fichier précédent est conservé")),
                 qPrintable(script.seen.join(" | ")));
    }
    QCOMPARE(fileBytes(file), previous);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
    // A report that was not written must not be shown, and neither must the old one in its place.
    QVERIFY(m_catcher.opened.isEmpty());

    // Without the limit the new report replaces the old one, readable by others.
    DialogScript script({reportBoxes({true, true, true, true, true, false}, {true, false, false, false, false, false}),
                         chooseUnwritable(file)});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    QCOMPARE(pdfPages(file), 2);
    // A file made under a temporary name often starts out readable by its owner alone; the
    // replacement must not leave the report that way.
    QVERIFY(QFile::permissions(file) & QFile::ReadOther);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

void TestVyrgraphRun::meansFileReplacedOnlyWhenConfirmed()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString folder = QDir::tempPath() + QStringLiteral("/means");
    QDir().mkpath(folder);
    const QString means = folder + QStringLiteral("/minmaxavg.csv");
    {
        QFile old(means);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("kept\n") == 5);
    }
    {
        // Answering No protects the file of means only: the intervals file, whose name was chosen
        // in the dialog, is written all the same.
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv")), press(QMessageBox::No)});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.value(1),
                 QString::fromUtf8("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?").arg(means));
    }
    QCOMPARE(fileBytes(means), QByteArray("kept\n"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/intervals.csv")));
    {
        // The intervals file exists by now, so the dialog's own question about replacing it is
        // passed by; the question answered with Yes is the one about the means.
        DialogScript script({chooseUnwritable(folder + QStringLiteral("/intervals.csv")), press(QMessageBox::Yes)});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
    }
    QVERIFY(fileBytes(means).startsWith("Date;Min;Max;Moyenne\n"));
    // Choosing the means file itself was confirmed in the file dialog: no second question.
    {
        DialogScript script({chooseUnwritable(means)});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
        // The file dialog is the one entry. chooseUnwritable skips its question, so a second entry
        // could only be the program asking again.
        QCOMPARE(script.seen.size(), 1);
    }
    QVERIFY(fileBytes(means).startsWith("Date;Min;Max;Moyenne\n"));
}

void TestVyrgraphRun::fileKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refused");
    // Tells whether the bytes must be the same afterwards. It is false for the sound statistics
    // files, which opening is allowed to change.
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("text file") << "text" << "Le fichier %1 n'est pas une base de données SQLite." << true << true;
    // A foreign table is enough for a refusal, whether it stands alone or beside the statistics
    // tables as in the next row.
    QTest::newRow("another program's database")
        << "foreign"
        << "Le fichier %1 n'est pas une base de statistiques : il contient la table customer d'un autre programme. "
           "Il n'a pas été modifié."
        << true << true;
    QTest::newRow("statistics with another program's table")
        << "mixed"
        << "Le fichier %1 n'est pas une base de statistiques : il contient la table customer d'un autre programme. "
           "Il n'a pas été modifié."
        << true << true;
    QTest::newRow("damaged statistics database")
        << "damaged" << "La base de statistiques %1 est endommagée : elle n'a été ni lue ni modifiée." << true << true;
    // Nothing is made in a file of 0 bytes: it stays 0 bytes.
    QTest::newRow("empty file") << "empty" << "Statistiques indisponibles, la base de données est vide" << false
                                << true;
    QTest::newRow("statistics database") << "statistics" << "vyrgraph::LstCampaign" << false << false;
    QTest::newRow("statistics database with vyrcom's bookkeeping")
        << "bookkeeping" << "vyrgraph::LstCampaign" << false << false;
}

// What the user sees on opening files of every kind; a refused file keeps its bytes.
void TestVyrgraphRun::fileKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, refused);
    QFETCH(bool, unchanged);
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    const QString path = QORV_DB_PATH() + kind + QStringLiteral(".db");
    // Runs the statements on a connection of its own and stops at the first one that fails. The
    // query is finished and the connection closed inside, so no lock is left on the file when the
    // window opens it.
    const auto runSql = [&path](const QStringList &statements) {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(path);
        bool ok = other.open();
        QSqlQuery query(other);
        for (const QString &statement : statements)
            ok = ok && query.exec(statement);
        query.finish();
        other.close();
        return ok;
    };
    const QString customer = QStringLiteral("CREATE TABLE customer (id INTEGER PRIMARY KEY, name TEXT)");
    if (kind == QLatin1String("foreign")) {
        QVERIFY(runSql({customer, QStringLiteral("INSERT INTO customer (name) VALUES ('Dupont')")}));
    } else if (kind == QLatin1String("text") || kind == QLatin1String("empty")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("text"))
            file.write("Liste des panneaux\nRue Pasteur;50\n");
    } else {
        StatsDbGenerator db(path);
        addDayCampaign(db, 4, 1, at(4, 9, 59));
        for (int minute = 0; minute < 600; ++minute)
            db.addMeasure(at(4, 9, minute % 60), 50, 0);
        QVERIFY(db.write());
        QVERIFY(runSql({QStringLiteral("CREATE INDEX IF NOT EXISTS idx_date ON measure(meas_date)")}));
        if (kind == QLatin1String("mixed"))
            QVERIFY(runSql({customer}));
        if (kind == QLatin1String("bookkeeping"))
            QVERIFY(runSql({QStringLiteral("CREATE TABLE measure_batch (mb_id INTEGER PRIMARY KEY AUTOINCREMENT)"),
                            QStringLiteral("CREATE TABLE sign_erase (se_id INTEGER PRIMARY KEY AUTOINCREMENT)")}));
    }
    // Done out here, where the database object and the query of the lambda are gone; Qt warns
    // about a connection that is removed while still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    // Damaged last, after every SQL statement, since SQLite might otherwise refuse the preparation
    // or write the page anew.
    if (kind == QLatin1String("damaged"))
        QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
    // Taken after the last preparation and before the window exists, so a difference later can
    // come only from the program.
    const QByteArray before = QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1);

    MainWindow window;
    // Messages are confirmed, and the campaign list is cancelled. The test is about what the user
    // is told, so a sound file is not loaded either.
    DialogScript::Step answer = [](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
        else
            qobject_cast<QDialog *>(modal)->reject();
    };
    // A refused file brings two messages, the reason and then the general failure; any other kind
    // brings a single dialog.
    const QStringList seen = openDatabase(window, path, refused ? QList<DialogScript::Step>{answer, answer}
                                                                : QList<DialogScript::Step>{answer});
    // Only messages that name the file contain the mark; arg() on a text without one would print a
    // warning.
    QCOMPARE(seen.value(1), message.contains("%1") ? message.arg(path) : message);
    if (refused)
        QCOMPARE(seen.value(2), QStringLiteral("Erreur à l'ouverture de la base de données.\n"));
    if (unchanged)
        QCOMPARE(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1), before);
    if (kind == QLatin1String("empty"))
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    // Holds for every kind: the refused files never became the window's database, and the others
    // were left at a message or a cancelled list.
    QVERIFY(window.databaseFile().isEmpty());
}

// The figures are shown before the integrity check has ended; its damaged verdict then
// closes the file in the window, with the refusal, and the file keeps its bytes.
void TestVyrgraphRun::lateDamagedVerdictClosesFile()
{
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    // Verdicts are remembered for files already checked. One left from an earlier test would
    // decide the matter before the figures are shown.
    SqliteCheck::CheckedFiles::clear();
    const QString path = QORV_DB_PATH() + QStringLiteral("late.db");
    QFile::remove(path);
    {
        StatsDbGenerator db(path);
        // The campaign ends at its last measure: opening it writes nothing.
        addDayCampaign(db, 4, 1, at(4, 18));
        for (int minute = 0; minute < 600; ++minute)
            db.addMeasure(at(4, 9 + minute / 60, minute % 60), 50, minute % 2);
        db.addMeasure(at(4, 18), 50, 0);
        QVERIFY(db.write());
    }
    // A page of vyrcom's bookkeeping, which the figures never read, is damaged.
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery query(other);
        QVERIFY(query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_date ON measure(meas_date)")));
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE measure_batch (mb_id INTEGER PRIMARY KEY, mb_day TEXT)")));
        QVERIFY(query.exec(QStringLiteral("CREATE INDEX idx_batch ON measure_batch(mb_day)")));
        for (int day = 1; day <= 20; ++day)
            QVERIFY(query.exec(QStringLiteral("INSERT INTO measure_batch (mb_day) VALUES ('2024-03-%1')").arg(day)));
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    // The damaged index belongs to a table the figures do not use, so the load succeeds and only
    // the check of the whole file can find it.
    QVERIFY(damageIndexPage(path, QStringLiteral("idx_batch")));
    const QByteArray before = QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1);

    MainWindow window;
    // Keeps the integrity check from running until release(), which makes the order certain:
    // figures first, verdict afterwards. It has to be in place before the database is opened.
    PoolHold hold;
    const auto accept = [](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); };
    const QStringList opening = openDatabase(window, path, {accept});
    // Two dialogs and no message: at this point the program does not know of the damage yet.
    QCOMPARE(opening, QStringList({"QFileDialog", "vyrgraph::LstCampaign"}));
    QCOMPARE(window.databaseFile(), path);
    QVERIFY(window.meanGraph());

    // Ready before the hold is released, because the message may come as soon as the event loop
    // runs.
    DialogScript script({[](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click(); }});
    hold.release();
    // The verdict arrives through the event loop, so the check is repeated while events are
    // handled and does not expect the result at once.
    QTRY_VERIFY(window.databaseFile().isEmpty());
    QTRY_COMPARE(script.seen,
                 QStringList{QStringLiteral("La base de statistiques %1 est endommagée : elle n'a été ni lue ni "
                                            "modifiée.")
                                 .arg(path)});
    // Closing has to clear everything drawn from the file: the graphs, the title and the list of
    // campaigns.
    QVERIFY(!window.meanGraph() && !window.vehicleGraph() && !window.pieIn());
    QCOMPARE(window.windowTitle(), QStringLiteral("Vyrgraph"));
    QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("listWidget"))->count(), 0);
    QCOMPARE(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1), before);
}

bool TestVyrgraphRun::bookkeptDatabase(const QString &path, const QString &campaignEnd)
{
    QFile::remove(path);
    {
        StatsDbGenerator db(path);
        StatsDbGenerator::Campaign campaign;
        campaign.begin = timeText(4, 8);
        // Without an argument the campaign ends at its last measure, 18:00, and opening has
        // nothing to correct. A later end, such as 20:00, makes opening want to write.
        campaign.end = campaignEnd.isEmpty() ? timeText(4, 18) : campaignEnd;
        campaign.created = timeText(4, 7);
        campaign.storeMode = 1;
        const int id = db.addCampaign(campaign);
        db.addDetail({id, at(4, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1, timeText(4, 18),
                      timeText(4, 18)});
        // Minutes 0 to 539 run from 09:00 to 17:59, with the direction changing each time; the
        // measure at 18:00 after the loop completes the day.
        for (int minute = 0; minute < 540; ++minute)
            db.addMeasure(at(4, 9 + minute / 60, minute % 60), 50, minute % 2);
        db.addMeasure(at(4, 18), 50, 0);
        // The function reports through its result, so that callers can wrap it in QVERIFY and stop
        // there; the reason goes to the log.
        if (!db.write()) {
            qWarning() << "statistics file not written:" << db.errorText();
            return false;
        }
    }
    bool ok = false;
    {
        // The block ends the life of the database object and the query before the connection is
        // removed by name below.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bookkeeping"));
        other.setDatabaseName(path);
        ok = other.open();
        QSqlQuery query(other);
        // Chained with &&, so the first failure stops the rest and lastError() still describes it.
        ok = ok && query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS idx_date ON measure(meas_date)"))
             && query.exec(QStringLiteral("CREATE TABLE measure_batch (mb_id INTEGER PRIMARY KEY, mb_day TEXT)"))
             && query.exec(QStringLiteral("CREATE INDEX idx_batch ON measure_batch(mb_day)"));
        for (int day = 1; ok && day <= 20; ++day)
            ok = query.exec(QStringLiteral("INSERT INTO measure_batch (mb_day) VALUES ('2024-03-%1')").arg(day));
        if (!ok)
            qWarning() << "bookkeeping not written:" << other.lastError().text() << query.lastError().text();
        query.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bookkeeping"));
    return ok;
}

void TestVyrgraphRun::damagedAndLockedFiles_data()
{
    QTest::addColumn<QString>("kind");
    // When the integrity check may run: at once (""), once the campaigns are chosen, or once
    // the opening has ended.
    QTest::addColumn<QString>("checkRuns");
    // The boxes in their order; %1 is the file.
    QTest::addColumn<QStringList>("boxes");
    // Whether the last box comes with a damaged verdict held until the opening has ended.
    QTest::addColumn<bool>("lateBox");
    QTest::addColumn<bool>("shown");
    const QString damaged = QStringLiteral("La base de statistiques %1 est endommagée : elle n'a été ni lue ni modifiée.");
    const QString inUse =
        QStringLiteral("La base de statistiques %1 est utilisée par un autre programme : elle n'a pas été modifiée.");
    const QString openFailed = QStringLiteral("Erreur à l'ouverture de la base de données.\n");
    const QString list = QStringLiteral("vyrgraph::LstCampaign");
    const QString dialog = QStringLiteral("QFileDialog");
    // The schema does not read: the open's box, with the connection's own text.
    const QString malformed =
        QStringLiteral("Error opening %1 : database disk image is malformed Impossible d'exécuter l'instruction ");
    QTest::newRow("truncated mid-page") << "truncated" << "end" << QStringList{dialog, malformed, openFailed} << false
                                        << false;
    // An SQLite header is 100 bytes long, so at 50 bytes even the header is incomplete and nothing
    // of the schema can be read.
    QTest::newRow("header cut to 50 bytes") << "header" << "end" << QStringList{dialog, malformed, openFailed}
                                            << false << false;
    QTest::newRow("a folder") << "folder" << ""
                              << QStringList{dialog, QStringLiteral("Error opening %1 : Not a file "), openFailed}
                              << false << false;
    // A damaged file is told once, naming it, whenever its damage is found: by the read of
    // the measures, by its verdict before they are read, or by its verdict once shown.
    QTest::newRow("page of the loaded period flipped") << "period" << "end" << QStringList{dialog, list, damaged}
                                                       << false << false;
    // The damage lies where the figures never read: the file is loaded and shown at first, then
    // closed by the late verdict, so at the end nothing is shown.
    QTest::newRow("page outside the loaded period flipped")
        << "outside" << "end" << QStringList{dialog, list, damaged} << true << false;
    // The same damage as in the row for the loaded period, but the verdict is already there when
    // the campaigns are accepted; the user must still get one message only.
    QTest::newRow("damaged, verdict before the load") << "period" << "campaigns" << QStringList{dialog, list, damaged}
                                                      << false << false;
    QTest::newRow("hot rollback journal") << "journal" << "" << QStringList{dialog, list} << false << true;
    // A write lock still allows reading, so the user is told that the file is in use and then gets
    // the list and the figures.
    QTest::newRow("write lock before the open") << "write" << "" << QStringList{dialog, inUse, list} << false << true;
    QTest::newRow("write lock just after the open") << "write after" << "" << QStringList{dialog, inUse, list}
                                                    << false << true;
    // An exclusive lock forbids reading too, so the open itself fails and no campaign can be
    // offered.
    QTest::newRow("exclusive lock before the open")
        << "exclusive" << ""
        << QStringList{dialog,
                       QStringLiteral("Error opening %1 : database is locked Impossible d'exécuter l'instruction "),
                       openFailed}
        << false << false;
    QTest::newRow("exclusive lock just after the open")
        << "exclusive after" << "" << QStringList{dialog, inUse, openFailed} << false << false;
}

// What the user sees on opening a damaged, locked or unreadable file: every box names its
// file, a sound or locked file is never called damaged, and the file keeps its bytes and
// gets no file beside it (a hot journal: only the rollback SQLite makes).
void TestVyrgraphRun::damagedAndLockedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, checkRuns);
    QFETCH(QStringList, boxes);
    QFETCH(bool, lateBox);
    QFETCH(bool, shown);
    // A lock held by the other program is held until the end: a statement meets it as
    // surely after 100 ms as after the 5 s of the busy time-out.
    VyrClock::setDelayScale(0.02);
    // Runs however the test ends; a delay scale left at 0.02 would shorten the waits of the tests
    // that follow.
    const auto realDelays = qScopeGuard([] { VyrClock::setDelayScale(1.0); });
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    SqliteCheck::CheckedFiles::clear();
    const QString folder = QORV_DB_PATH() + QStringLiteral("kinds/");
    // The folder's listing is checked at the end, so leftovers of the row before, such as a
    // journal, have to go.
    QDir(folder).removeRecursively();
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("site.db");
    SqliteShell other;
    bool lockAfterOpen = false;
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("journal")) {
        const QString original = QORV_DB_PATH() + QStringLiteral("original.db");
        QVERIFY(bookkeptDatabase(original));
        // The interrupted statement raised each speed by 1. Opening must undo that from the
        // journal, so the right content is the one from before the statement.
        QVERIFY(SqliteShell::makeHotJournal(original, path, "UPDATE measure SET meas_speed = meas_speed + 1;"));
        // The untouched original is kept long enough to take its checksum, which is what the file
        // has to match after the rollback.
        QFile::rename(original, folder + QStringLiteral("expected"));
    } else {
        // Locked files need a write (the campaign's end moved to its last measure): it
        // never reaches them.
        const bool locked = kind.startsWith(QLatin1String("write")) || kind.startsWith(QLatin1String("exclusive"));
        // For a locked file the campaign ends at 20:00, two hours after its last measure, so that
        // opening really tries to write and runs into the lock.
        QVERIFY(bookkeptDatabase(path, locked ? timeText(4, 20) : QString()));
        if (kind == QLatin1String("truncated")) {
            QFile file(path);
            // SQLite pages have a power of two as their size, from 512 bytes up. Cutting 5096
            // bytes therefore always ends the file inside a page.
            QVERIFY(file.resize(file.size() - 4096 - 1000));
        } else if (kind == QLatin1String("header")) {
            QFile file(path);
            QVERIFY(file.resize(50));
        } else if (kind == QLatin1String("period")) {
            QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
        } else if (kind == QLatin1String("outside")) {
            QVERIFY(damageIndexPage(path, QStringLiteral("idx_batch")));
        }
        lockAfterOpen = kind.endsWith(QLatin1String(" after"));
        if (kind == QLatin1String("write"))
            QVERIFY(other.holdWriteLock(path));
        if (kind == QLatin1String("exclusive"))
            QVERIFY(other.holdExclusiveLock(path));
    }
    // Taken while the original is still there; for a file with a journal its own bytes would be
    // the wrong reference, as they hold the unfinished change.
    const QByteArray before = QCryptographicHash::hash(
        fileBytes(kind == QLatin1String("journal") ? folder + QStringLiteral("expected") : path),
        QCryptographicHash::Sha1);
    QFile::remove(folder + QStringLiteral("expected"));
    if (lockAfterOpen) {
        const bool exclusive = kind.startsWith(QLatin1String("exclusive"));
        DatabaseManager::setOpenedHook([&other, path, exclusive](const QString &) {
            DatabaseManager::setOpenedHook({});
            exclusive ? other.holdExclusiveLock(path) : other.holdWriteLock(path);
        });
    }

    MainWindow window;
    // Without a hold the check may run at any time. With one it waits, and the moment the hold is
    // dropped decides which part of the program meets the verdict first.
    std::unique_ptr<PoolHold> hold(checkRuns.isEmpty() ? nullptr : new PoolHold);
    const auto answer = [&hold, checkRuns, path](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (checkRuns == QLatin1String("campaigns") && hold) {
            // Dropping the hold lets the check run while the campaign list is still open. Waiting
            // for the verdict here makes sure it is known before the load begins.
            hold.reset();
            QTRY_COMPARE(SqliteCheck::CheckedFiles::stateOf(path), SqliteCheck::Soundness::Damaged);
        }
        qobject_cast<QDialog *>(modal)->accept();
    };
    QList<DialogScript::Step> steps;
    // Starts at 1, because box 0 is the file dialog, whose step is put in front below. A late box
    // is left out: with three boxes and lateBox set, a single step remains for the campaign list.
    for (int box = 1; box < boxes.size() - int(lateBox); ++box)
        steps << answer;
    // The dialog itself would open a folder: its name is given as typed.
    steps.prepend(kind == QLatin1String("folder") ? chooseUnwritable(path) : chooseFile(path));
    bool delivered = false;
    const QMetaObject::Connection watch = QObject::connect(
        &DamagedDatabases::instance(), &DamagedDatabases::found, [&delivered] { delivered = true; });
    // The connection refers to the local variable delivered. Declared after it, this guard runs
    // earlier on leaving, so the signal cannot reach a variable that is gone.
    const auto unwatch = qScopeGuard([watch] {
        QObject::disconnect(watch);
        DatabaseManager::setOpenedHook({});
    });
    QStringList seen;
    {
        DialogScript script(steps);
        QVERIFY(QMetaObject::invokeMethod(&window, "dataLoad"));
        QVERIFY2(script.remaining() == 0, qPrintable(script.seen.join(" | ")));
        // Copied out, since the script ends with its block and a second one takes over for a late
        // message.
        seen = script.seen;
    }
    // Still held only in the rows where the check runs at the end. Where the damage was already
    // told, the late script must see nothing, and the comparison below finds a repeated message.
    if (hold) {
        // The verdict that comes once the opening has ended is told in a box of its own.
        DialogScript late({answer});
        hold.reset();
        // Any box still to come comes with the damaged verdict's delivery.
        QTRY_VERIFY(delivered);
        seen << late.seen;
    }
    // The other program lets go of the file before its bytes and its folder are examined, so that
    // nothing of its lock is counted against the window.
    other.end();
    for (QString &box : boxes)
        box = box.contains(QLatin1String("%1")) ? box.arg(path) : box;
    QCOMPARE(seen, boxes);
    QCOMPARE(!window.databaseFile().isEmpty(), shown);
    QCOMPARE(window.meanGraph() != nullptr, shown);
    // File name, graph and campaign list must agree: the window shows the whole database or
    // nothing of it.
    QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("listWidget"))->count() > 0, shown);
    if (kind != QLatin1String("folder")) {
        QCOMPARE(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1), before);
        // Hidden files are listed too, so any journal or other side file left beside the database
        // is found.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("site.db")});
    }
}

// A late damaged verdict that comes while a dialog of an export or of the print is open
// waits for the command to end: it writes its file whole, then the file is closed with
// one message.
void TestVyrgraphRun::lateVerdictWaitsForTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("PDF report's save dialog") << "exportPdf";
    QTest::newRow("print dialog") << "print";
    QTest::newRow("CSV export's save dialog") << "exportCsv";
}

void TestVyrgraphRun::lateVerdictWaitsForTheDialog()
{
    QFETCH(QString, command);
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    SqliteCheck::CheckedFiles::clear();
    const QString path = QORV_DB_PATH() + QStringLiteral("latedialog.db");
    QVERIFY(bookkeptDatabase(path));
    // A page outside the figures is damaged, so the file opens and can be exported before the
    // verdict comes.
    QVERIFY(damageIndexPage(path, QStringLiteral("idx_batch")));
    const QString outputFolder = QDir::tempPath() + QStringLiteral("/late-output");
    QDir(outputFolder).removeRecursively();
    QVERIFY(QDir().mkpath(outputFolder));
    const QString output = outputFolder + (command == "exportCsv" ? "/intervals.csv" : "/report.pdf");

    MainWindow window;
    auto hold = std::make_unique<PoolHold>();
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QVERIFY(window.meanGraph());
    // A copy of the export made while the check is still held. It is what the later export, met by
    // the verdict in its dialog, has to equal byte for byte.
    const QString reference = QDir::tempPath() + QStringLiteral("/late-reference/intervals.csv");
    QVERIFY(QDir().mkpath(QFileInfo(reference).absolutePath()));
    QFile::remove(reference);
    if (command == QLatin1String("exportCsv")) {
        DialogScript script({chooseFile(reference)});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
    }
    bool delivered = false;
    const QMetaObject::Connection watch = QObject::connect(
        &DamagedDatabases::instance(), &DamagedDatabases::found, [&delivered] { delivered = true; });
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
    // In the dialog's own loop: the verdict comes and is delivered, then the dialog is answered.
    const auto verdictThen = [&hold, &delivered](DialogScript::Step step) {
        // Wraps a step so that the verdict is delivered while the dialog is open and before it is
        // answered. The wrapper holds references to hold and delivered, which therefore have to
        // outlive the script.
        return [&hold, &delivered, step](QWidget *modal) {
            hold.reset();
            // Waits in the dialog's own event loop; the program has to receive the verdict there
            // and put off closing the file.
            QTRY_VERIFY(delivered);
            step(modal);
        };
    };
    QList<DialogScript::Step> steps;
    // The verdict comes in the second dialog, after the boxes were chosen, so the report is still
    // to be built when the file is known to be damaged.
    if (command == QLatin1String("exportPdf")) {
        steps << reportBoxes({true, true, true, true, true, false}, {true, true, true, true, true, false})
              << verdictThen(chooseFile(output));
    } else if (command == QLatin1String("print")) {
        window.findChild<QTabWidget *>("tabWidget")->setCurrentWidget(window.findChild<QWidget *>("page_1"));
        steps << verdictThen([output](QWidget *modal) {
            auto *dialog = qobject_cast<QPrintDialog *>(modal);
            QVERIFY2(dialog, modal->metaObject()->className());
            // To a file: the dialog takes its name from its own field.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            QVERIFY(name);
            name->setText(output);
            // The name is set both in the dialog's field and on the printer, so the output goes to
            // the file and not to a real printer.
            dialog->printer()->setOutputFileName(output);
            dialog->accept();
        });
    } else {
        steps << verdictThen(chooseFile(output));
    }
    // The last step is for the message about the damage, which may come only when the command has
    // finished.
    steps << pressOk();
    DialogScript script(steps);
    QVERIFY(QMetaObject::invokeMethod(&window, command.toLatin1().constData()));
    // The message can follow after the command has returned, so the script is given time while
    // events are handled.
    QTRY_COMPARE(script.remaining(), 0);
    const QString damaged =
        QStringLiteral("La base de statistiques %1 est endommagée : elle n'a été ni lue ni modifiée.").arg(path);
    QCOMPARE(script.seen.last(), damaged);
    // Once and no more, although the file was known to be damaged through the whole command.
    QCOMPARE(script.seen.count(damaged), 1);
    QVERIFY(window.databaseFile().isEmpty());
    QVERIFY(!window.meanGraph());
    // Written whole: every interval of the day, every page of the report.
    if (command == QLatin1String("exportCsv")) {
        QVERIFY(fileBytes(output).count('\n') > 1);
        // Equal to the export made before the verdict: closing the file early would have cut lines
        // off or emptied it.
        QCOMPARE(fileBytes(output), fileBytes(reference));
    } else {
        // The print holds the one page on display; the report with its five preset boxes has its
        // cover and seven more.
        QCOMPARE(pdfPages(output), command == QLatin1String("print") ? 1 : 8);
    }
}

// A campaign whose end is stored with a "T" before the time: its end moves to the last
// measure of its last day, and that day is in the loaded period and the exports.
void TestVyrgraphRun::campaignEndInEitherForm()
{
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    const QString path = QORV_DB_PATH() + QStringLiteral("tform.db");
    QFile::remove(path);
    {
        StatsDbGenerator db(path);
        StatsDbGenerator::Campaign campaign;
        campaign.begin = QStringLiteral("2024-03-04T00:00:00");
        // The stored end is midnight at the start of the 5th, while the measures go on to 17:00.
        // Compared as text, "2024-03-05T00:00:00" is greater than "2024-03-05 17:00:00", because
        // "T" sorts after a space, so the two forms have to be compared as times.
        campaign.end = QStringLiteral("2024-03-05T00:00:00");
        campaign.created = timeText(4, 7);
        campaign.storeMode = 1;
        const int id = db.addCampaign(campaign);
        db.addDetail({id, at(4, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1, timeText(4, 17),
                      timeText(4, 17)});
        db.addDetail({id, at(5, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1, timeText(5, 17),
                      timeText(5, 17)});
        for (int day = 4; day <= 5; ++day)
            for (int hour = 9; hour <= 17; ++hour)
                db.addMeasure(at(day, hour), 50, 0);
        QVERIFY(db.write());
    }
    MainWindow window;
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QDateTime end;
    QVERIFY(QMetaObject::invokeMethod(&window, "endDate", Q_RETURN_ARG(QDateTime, end)));
    // The end has moved to the day's last measure. Had the midnight been kept, the whole 5th would
    // be missing from the period.
    QCOMPARE(end, at(5, 17));
    const QString output = QDir::tempPath() + QStringLiteral("/tform.csv");
    QFile::remove(output);
    DialogScript script({chooseFile(output)});
    QMetaObject::invokeMethod(&window, "exportCsv");
    QCOMPARE(script.remaining(), 0);
    QVERIFY2(fileBytes(output).contains("05/03/2024 17:00"), fileBytes(output).constData());
}

void TestVyrgraphRun::oneDirectionFiles_data()
{
    QTest::addColumn<QList<int>>("directions");
    QTest::addColumn<bool>("directionColumn");
    QTest::addColumn<bool>("bothFirst");
    QTest::addColumn<bool>("incomingCurve");
    QTest::addColumn<bool>("outgoingCurve");
    QTest::newRow("incoming only") << QList<int>{0} << true << false << true << false;
    QTest::newRow("outgoing only") << QList<int>{1} << true << false << false << true;
    // The measures are generated as outgoing, but without the column the file cannot say so, and
    // they all count as incoming.
    QTest::newRow("no direction column") << QList<int>{1} << false << false << true << false;
    QTest::newRow("both directions") << QList<int>{0, 1} << true << false << true << true;
    // Opens a file with both directions first, so an outgoing curve is there that the second file
    // has to make disappear.
    QTest::newRow("incoming only after both") << QList<int>{0} << true << true << true << false;
}

// A direction without measures gets no percentile curve: its plot shows the axes alone.
void TestVyrgraphRun::oneDirectionFiles()
{
    QFETCH(QList<int>, directions);
    QFETCH(bool, directionColumn);
    QFETCH(bool, bothFirst);
    QFETCH(bool, incomingCurve);
    QFETCH(bool, outgoingCurve);
    MessageCapture quiet;
    MainWindow window;
    const auto accept = [](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); };
    if (bothFirst)
        openDatabase(window, directionDatabase(QStringLiteral("both"), {0, 1}, true), {accept});
    // The data tag becomes the file's name, with underscores for its spaces, so each row opens a
    // database of its own.
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    openDatabase(window, directionDatabase(name, directions, directionColumn), {accept});
    QCOMPARE(window.databaseFile(), QORV_DB_PATH() + name + QStringLiteral(".db"));
    QVERIFY(window.percentileIn() && window.percentileOut());
    QCOMPARE(window.statistics().percentileCount(0) > 0, incomingCurve);
    QCOMPARE(window.statistics().percentileCount(1) > 0, outgoingCurve);
    // The plot itself exists in each case, as checked above; only its curve depends on the
    // measures.
    QCOMPARE(window.percentileIn()->curveCount(), incomingCurve ? 1 : 0);
    QCOMPARE(window.percentileOut()->curveCount(), outgoingCurve ? 1 : 0);
    const QLabel *outboundV85 = window.findChild<QLabel *>("v85_out_label");
    if (!outgoingCurve)
        QCOMPARE(outboundV85->text(), QStringLiteral("0.00"));
}

QString TestVyrgraphRun::halfHourDatabase(StatsDbGenerator &db)
{
    struct Measure
    {
        int second;
        int speed;
        int direction;
    };
    // By half hours: seconds 0 to 1799 hold three incoming at 40 and one outgoing at 70; 1800 to
    // 3599 five incoming at 50; 3600 to 5399 two incoming at 60 and four outgoing at 80. Each
    // group has its own speed, so a measure filed in the wrong interval changes a mean. Seconds
    // 3599 and 3600 stand on either side of a border.
    const Measure measures[] = {{17, 40, 0},   {300, 40, 0},  {600, 70, 1},  {1200, 40, 0},  {1860, 50, 0},
                                {2400, 50, 0}, {2700, 50, 0}, {3000, 50, 0}, {3599, 50, 0},  {3600, 60, 0},
                                {3900, 80, 1}, {4200, 60, 0}, {4500, 80, 1}, {4800, 80, 1}, {5399, 80, 1}};
    for (const Measure &measure : measures)
        db.addMeasure(at(4, 0).addSecs(measure.second), measure.speed, measure.direction);
    StatsDbGenerator::Campaign campaign;
    campaign.begin = timeText(4, 0);
    // The last measure, 01:29:59, which is one second before a half hour ends.
    campaign.end = at(4, 0).addSecs(5399).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    campaign.created = timeText(4, 0);
    campaign.storeMode = 1;
    campaign.title = QStringLiteral("Demi-heures");
    const int id = db.addCampaign(campaign);
    db.addDetail({id, timeText(4, 0), 0, 1, campaign.end, campaign.end});
    // An empty text means success, so the caller can print the reason when the write fails.
    return db.write() ? QString() : db.errorText();
}

TestVyrgraphRun::ShownIntervals TestVyrgraphRun::shownIntervals(MainWindow &window)
{
    ShownIntervals shown;
    const QString format = QStringLiteral("dd/MM/yyyy hh:mm");
    auto *table = window.findChild<QTableWidget *>("page_4_view");
    for (int row = 0; row < table->rowCount(); ++row) {
        // Turns the table's word into the number the CSV file uses. It compares with the French
        // word, so the window has to run in French.
        const QString direction = table->item(row, 5)->text() == QLatin1String("Entrant") ? "1" : "2";
        shown.table << QStringList{table->item(row, 0)->text(), direction, table->item(row, 1)->text(),
                                   table->item(row, 2)->text(), table->item(row, 3)->text(),
                                   table->item(row, 4)->text()}
                           .join(';');
    }
    shown.table.sort();
    const QString folder = QDir::tempPath() + QStringLiteral("/halfhours");
    QDir().mkpath(folder);
    QFile::remove(folder + QStringLiteral("/intervals.csv"));
    // The lambda gives QCOMPARE a void function to return from, since this one returns a
    // structure.
    [&] {
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv"))});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
    }();
    // The text ends with a line break, so splitting leaves an empty entry at the end, which is
    // removed below together with the header.
    shown.csv = QString::fromUtf8(fileBytes(folder + QStringLiteral("/intervals.csv"))).split('\n');
    shown.csv.removeFirst(); // the header
    shown.csv.removeAll(QString());
    // The length of an interval in seconds, as the calculation for the bars uses it.
    const int filter = window.statistics().filter();
    for (int direction = 0; direction < 2; ++direction) {
        const QString code = QString::number(direction + 1);
        if (qorHistogram *bars = window.vehicleGraph()->histogram(direction)) {
            for (size_t i = 0; i < bars->dataSize(); ++i) {
                const QwtIntervalSample bar = bars->sample(int(i));
                // The outgoing bar fills the second half of its interval.
                const qint64 start = qint64(bar.interval.minValue() - filter * 0.5 * direction);
                if (bar.value > 0)
                    shown.bars << QDateTime::fromSecsSinceEpoch(start).toString(format) + ';' + code + ';'
                                      + QString::number(bar.value);
            }
        }
        const auto points = [&](qorvGraph *graph, QStringList &lines) {
            QwtPlotCurve *curve = graph->curve(direction);
            // A direction without a curve gives a null pointer, and the loop then does not start.
            for (size_t i = 0; curve && i < curve->dataSize(); ++i) {
                const QPointF point = curve->sample(int(i));
                if (point.y() > 0)
                    lines << QDateTime::fromSecsSinceEpoch(qint64(point.x())).toString(format) + ';' + code + ';'
                                 + fixed2(point.y());
            }
        };
        points(window.meanGraph(), shown.means);
        points(window.maxGraph(), shown.maxima);
    }
    return shown;
}

void TestVyrgraphRun::halfHoursUnderTheirOwnTime_data()
{
    QTest::addColumn<QTime>("typedStart"); // null: the start the opening gives
    QTest::addColumn<QTime>("periodStart");
    QTest::addColumn<QStringList>("intervals");
    // In the order of the CSV file: direction 1 by time, then direction 2. There is no outgoing
    // line for 00:30, since that interval has no such measure.
    const QStringList all{"04/03/2024 00:00;1;3;3;40.00;40.00", "04/03/2024 00:30;1;5;5;50.00;50.00",
                          "04/03/2024 01:00;1;2;2;60.00;60.00", "04/03/2024 00:00;2;1;1;70.00;70.00",
                          "04/03/2024 01:00;2;4;4;80.00;80.00"};
    QTest::newRow("from the first measure's second") << QTime() << QTime(0, 0) << all;
    // From 00:30 on the three intervals of indexes 1, 2 and 4 remain; the two that start at 00:00
    // drop out.
    QTest::newRow("from a half hour") << QTime(0, 30) << QTime(0, 30)
                                      << QStringList{all.at(1), all.at(2), all.at(4)};
    // The typed minutes go down to the half hour: its earlier measures count.
    QTest::newRow("from after the first measure") << QTime(0, 12, 40) << QTime(0, 0) << all;
}

// Every half hour of the period counts once, under its own time, in the table, the CSV file,
// the bars, the curves and the totals, whatever second the period starts on.
void TestVyrgraphRun::halfHoursUnderTheirOwnTime()
{
    QFETCH(QTime, typedStart);
    QFETCH(QTime, periodStart);
    QFETCH(QStringList, intervals);
    MessageCapture quiet;
    const QString path = QORV_DB_PATH() + QStringLiteral("halfhours.db");
    StatsDbGenerator db(path);
    const QString written = halfHourDatabase(db);
    QVERIFY2(written.isEmpty(), qPrintable(written));
    MainWindow window;
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QVERIFY(window.meanGraph());
    auto *startEdit = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_1");
    auto *endEdit = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_2");
    if (typedStart.isValid()) {
        // Only rows with a typed start rebuild; the others check the period just as the opening
        // sets it, although the first measure comes 17 seconds after midnight.
        startEdit->setDateTime(QDateTime(at(4, 0).date(), typedStart));
        window.findChild<QPushButton *>("gb1_button_refresh")->click();
    }
    const ShownIntervals shown = shownIntervals(window);
    // A sorted copy for the table, whose lines were sorted as well; the CSV file is compared in
    // its own order.
    QStringList sorted = intervals;
    sorted.sort();
    QCOMPARE(shown.table, sorted);
    QCOMPARE(shown.csv, intervals);
    QStringList bars;
    QStringList means;
    QStringList maxima;
    for (const QString &line : intervals) {
        const QStringList field = line.split(';');
        // The expected bars and points are cut from the same lines: "04/03/2024
        // 00:30;1;5;5;50.00;50.00" gives the bar "04/03/2024 00:30;1;5" and the mean "04/03/2024
        // 00:30;1;50.00".
        bars << QStringList{field.at(0), field.at(1), field.at(3)}.join(';');
        means << QStringList{field.at(0), field.at(1), field.at(4)}.join(';');
        maxima << QStringList{field.at(0), field.at(1), field.at(5)}.join(';');
    }
    QCOMPARE(shown.bars, bars);
    QCOMPARE(shown.means, means);
    QCOMPARE(shown.maxima, maxima);

    QCOMPARE(startEdit->dateTime(), QDateTime(at(4, 0).date(), periodStart));
    // The end goes up from 01:29:59 to the next half hour, so the last measure is inside the
    // period.
    QCOMPARE(endEdit->dateTime(), at(4, 1, 30));
    // The totals: the file's vehicles of the period above the minimum speed.
    int inFile[2] = {0, 0};
    // Counted from the generator's own list and not from the database, so the window's totals are
    // checked against an independent source. A measure at exactly the minimum speed does not
    // count.
    for (const StatsDbGenerator::Measure &measure : db.measures())
        if (measure.time >= startEdit->dateTime().toSecsSinceEpoch()
            && measure.time <= endEdit->dateTime().toSecsSinceEpoch() && measure.speed > window.statistics().minSpeed())
            ++inFile[measure.direction];
    for (int direction = 0; direction < 2; ++direction)
        QCOMPARE(window.statistics().vehicleNumber(startEdit->dateTime(), endEdit->dateTime(), direction),
                 inFile[direction]);
    QCOMPARE(window.vehicleGraph()->histogram(0)->title().text(), QStringLiteral("Véhicules entrants %1").arg(inFile[0]));
    QCOMPARE(window.vehicleGraph()->histogram(1)->title().text(), QStringLiteral("Véhicules sortants %1").arg(inFile[1]));
}

// A year of a road from the first seconds of 1 January, over both changes of the clocks:
// every half hour of the table and of the CSV file holds the file's own vehicles of it.
void TestVyrgraphRun::yearUnderItsOwnTime()
{
    MessageCapture quiet;
    const QString path = QORV_DB_PATH() + QStringLiteral("year.db");
    StatsDbGenerator db(path);
    const QDate first(2023, 1, 1);
    // The sign recorded from midnight: its first vehicle a few seconds later.
    db.addMeasure(QDateTime(first, QTime(0, 0, 5)), 52, 0);
    db.addBusyRoad(QDateTime(first, QTime(0, 0)), 365, 1000);
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    // The day rows as vyrcom writes them: each day's last measure in local time.
    QMap<QDate, qint64> lastOfDay;
    // A later measure of the same day overwrites the one before, so the last entry stays. This
    // relies on the list being in the order of time.
    for (const StatsDbGenerator::Measure &measure : db.measures())
        lastOfDay[QDateTime::fromSecsSinceEpoch(measure.time).date()] = measure.time;
    StatsDbGenerator::Campaign campaign;
    campaign.begin = QDateTime(first, QTime(0, 0)).toString(format);
    // The map is sorted by date, so last() is the final measure of the last day.
    campaign.end = QDateTime::fromSecsSinceEpoch(lastOfDay.last()).toString(format);
    campaign.created = campaign.begin;
    campaign.storeMode = 1;
    const int id = db.addCampaign(campaign);
    // One row for each day that has measures, with that day's own last measure and the end of the
    // whole campaign.
    for (auto day = lastOfDay.constBegin(); day != lastOfDay.constEnd(); ++day)
        db.addDetail({id, QDateTime(day.key(), QTime(0, 0)).toString(format), 0, 1, campaign.end,
                      QDateTime::fromSecsSinceEpoch(day.value()).toString(format)});
    QVERIFY2(db.write(), qPrintable(db.errorText()));

    MainWindow window;
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QVERIFY(window.meanGraph());
    const ShownIntervals shown = shownIntervals(window);
    // The half hours of the file, by their local start and direction (1 or 2).
    QMap<QString, int> inFile;
    const QDateTime start = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_1")->dateTime();
    const QDateTime end = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_2")->dateTime();
    int total[2] = {0, 0};
    for (const StatsDbGenerator::Measure &measure : db.measures()) {
        // The same limits the window applies: above the minimum speed and within the period the
        // two edits show. Otherwise the counts could not be equal.
        if (measure.speed <= window.statistics().minSpeed() || measure.time < start.toSecsSinceEpoch()
            || measure.time > end.toSecsSinceEpoch())
            continue;
        // Takes off the seconds past the half hour: a measure at 00:00:05 loses 5 and is filed
        // under 00:00. It is reckoned in seconds since the epoch and turned into local time only
        // for the text, so a change of the clocks cannot shift it.
        const QString halfHour = QDateTime::fromSecsSinceEpoch(measure.time - measure.time % 1800)
                                     .toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        ++inFile[halfHour + ';' + QString::number(measure.direction + 1)];
        ++total[measure.direction];
    }
    // Adds up the readings by time and direction, which brings the window's lines into the same
    // form as the counts from the file.
    const auto counts = [](const QStringList &lines) {
        QMap<QString, int> readings;
        for (const QString &line : lines) {
            const QStringList field = line.split(';');
            // The two half hours of 02:30 on the night the clocks go back share their text.
            readings[field.at(0) + ';' + field.at(1)] += field.at(2).toInt();
        }
        return readings;
    };
    const QMap<QString, int> table = counts(shown.table);
    QCOMPARE(table.firstKey(), inFile.firstKey());
    // Equal sizes together with the loop below leave no room for an extra half hour: each one of
    // the file is found, and the table has no others.
    QCOMPARE(table.size(), inFile.size());
    // Looks up each half hour and names the first that differs, with both counts, which is easier
    // to follow than a comparison of two maps with a year of entries.
    for (auto halfHour = inFile.constBegin(); halfHour != inFile.constEnd(); ++halfHour)
        QVERIFY2(table.value(halfHour.key()) == halfHour.value(),
                 qPrintable(QStringLiteral("%1: %2 in the table, %3 in the file")
                                .arg(halfHour.key()).arg(table.value(halfHour.key())).arg(halfHour.value())));
    // The file written by the export is held against the table, so both outputs are tied to the
    // counts from the generator.
    QCOMPARE(counts(shown.csv), table);
    for (int direction = 0; direction < 2; ++direction)
        QCOMPARE(window.statistics().vehicleNumber(start, end, direction), total[direction]);
}

// The moc output included after this line holds the meta-object code of the Q_OBJECT classes
// defined in this source file; without it they would not link, and their slots could not be called
// by name.
VYR_TEST_MAIN(TestVyrgraphRun)
#include "tst_vyrgraphrun.moc"
