// Every text of Vyrgraph's window fits where it is shown: each page of the window, the
// report's options and the other dialogs the window opens, with the font and translation
// the program's session installs, in French and in each language whose translation the
// build holds. In those languages, no text shown is a French source text left untranslated.
// The time axes of the charts over a day, a month and a year draw no label over another.
#include "campaign.h"
#include "campaignsynopsis.h"
#include "drawntexts.h"
#include "graphpaths.h"
#include "graphsession.h"
#include "lstcampaign.h"
#include "mainwindow.h"
#include "messagecapture.h"
#include "numbertext.h"
#include "qdialogexport_pdf.h"
#include "qorvgraph.h"
#include "speedarea.h"
#include "statsdbgenerator.h"
#include "testmain.h"
#include "frenchleft.h"
#include "layoutrun.h"
#include "textfit.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <qwt_scale_widget.h>

#include <functional>
#include <memory>

using namespace vyrgraph;

namespace {

using DialogBuilder = std::function<QWidget *(MainWindow &)>;

struct DialogEntry {
    const char *name;
    DialogBuilder build;
};

const DialogEntry kDialogs[] = {
    {"DialogEXPORT_PDF", [](MainWindow &w) { return new QDialogEXPORT_PDF(&w); }},
    {"Campaign",
     [](MainWindow &w) {
         // Its dates as the window writes them when it opens a campaign for editing.
         auto *dialog = new Campaign;
         const auto write = [&w](const QDate &day) { return w.localeDateTime(QDateTime(day, QTime(23, 59))); };
         dialog->gb60_label_6->setText(LayoutRun::widestDate(dialog->gb60_label_6, write));
         dialog->gb60_label_7->setText(LayoutRun::widestDate(dialog->gb60_label_7, write));
         return dialog;
     }},
    {"CampaignSynopsis", [](MainWindow &) { return new CampaignSynopsis; }},
    {"LstCampaign", [](MainWindow &) { return new LstCampaign; }},
    {"SpeedArea", [](MainWindow &) { return new SpeedArea; }},
};

QString builtLanguageDirectory()
{
    return LayoutRun::languageDirectory(QStringLiteral(VYR_BUILT_LANGUAGE_DIR));
}

QStringList testedLanguages()
{
    return LayoutRun::testedLanguages(QStringLiteral("vyrgraph"), builtLanguageDirectory());
}

// The texts under `form` left in French: none to look for in French itself.
QStringList frenchLeft(const FrenchLeft *french, QWidget *form)
{
    return french ? french->in(form) : QStringList();
}

void keepPicture(QWidget *form, const QString &language, const QString &name)
{
    LayoutRun::keepPicture(form, QStringLiteral("vyrgraph"), language, name);
}

using LayoutRun::report;

// The widest value a percentile box shows: three digits of speed and two decimals.
const double kWidestPercentile = 188.88;

// The periods of the time-axis rows, each over a database of a busy road that covers it.
struct ChartPeriod {
    const char *name;
    const char *from;
    const char *to;
};

const ChartPeriod kPeriods[] = {
    // A year's division over months of 28 to 31 days and two changes of time; it ends two
    // days after the data, beside its last monthly tick.
    {"year", "2023-01-31 10:00:00", "2023-12-20 10:00:00"},
    {"month", "2024-03-04 00:00:00", "2024-04-03 23:30:00"},
    {"day", "2024-03-05 08:00:00", "2024-03-05 17:00:00"},
};

QDateTime localTime(const char *text)
{
    return QDateTime::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// One campaign over the period, its measures from the period's first midnight on.
QString writePeriodDatabase(const ChartPeriod &period, const QString &folder)
{
    const QString path = folder + QStringLiteral("/%1.db").arg(QLatin1String(period.name));
    const QDateTime from = localTime(period.from);
    const QDateTime to = localTime(period.to);
    StatsDbGenerator db(path);
    db.addBusyRoad(QDateTime(from.date(), QTime(0, 0)), int(from.daysTo(to)) + 1, 120);
    StatsDbGenerator::Campaign campaign;
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    campaign.begin = from.toString(format);
    campaign.end = to.toString(format);
    campaign.created = campaign.begin;
    campaign.title = QLatin1String(period.name);
    const int id = db.addCampaign(campaign);
    for (QDate day = from.date(); day <= to.date(); day = day.addDays(1))
        db.addDetail({id, QDateTime(day, QTime(0, 0)).toString(format), 0, 1, campaign.end,
                      QDateTime(day, QTime(23, 59)).toString(format)});
    return db.write() ? path : QString();
}

} // namespace

class TestGraphLayoutFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void dialogs_data();
    void dialogs();
    void timeAxes_data();
    void timeAxes();

private:
    // The session and window of `code`: the language's file copied as the program's active
    // translation into the user's language folder, as vyrcom's language menu leaves it,
    // beside a language folder of the test's own as the one installed with the program.
    void useLanguage(const QString &code);

    std::unique_ptr<QTemporaryDir> m_languageFolder;
    std::unique_ptr<GraphSession> m_session;
    std::unique_ptr<MainWindow> m_window;
    QString m_language;
    // The French texts the window must not show in m_language (none for French itself).
    std::unique_ptr<FrenchLeft> m_french;
    // Loads the period's measures into the window and builds its charts, as opening the
    // database does.
    bool showPeriod(int period);
    QTemporaryDir m_databaseFolder;
    QStringList m_periodDatabases;
    int m_shownPeriod = -1;
};

void TestGraphLayoutFit::initTestCase()
{
    QVERIFY(setGraphRoots());
    MessageCapture quiet;
    createDirectories();
    QVERIFY(QDir().mkpath(QORV_LANGDIR()));
    for (const ChartPeriod &period : kPeriods) {
        m_periodDatabases << writePeriodDatabase(period, m_databaseFolder.path());
        QVERIFY2(!m_periodDatabases.last().isEmpty(), period.name);
    }
}

void TestGraphLayoutFit::cleanupTestCase()
{
    MessageCapture quiet;
    m_window.reset();
    m_session.reset();
}

void TestGraphLayoutFit::useLanguage(const QString &code)
{
    if (m_window && m_language == code)
        return;
    MessageCapture quiet;
    m_window.reset();
    m_session.reset();
    m_languageFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_languageFolder->isValid());
    const QDir built(builtLanguageDirectory());
    for (const QString &file : built.entryList({QStringLiteral("vyrgraph_*.qm")}, QDir::Files))
        QVERIFY(QFile::copy(built.filePath(file), m_languageFolder->filePath(file)));
    const QString active = QORV_LANGDIR() + QStringLiteral("vyrgraph.qm");
    QFile::remove(active);
    if (code != QLatin1String("fr"))
        QVERIFY(QFile::copy(built.filePath(QStringLiteral("vyrgraph_%1.qm").arg(code)), active));
    m_session = std::make_unique<GraphSession>(*qApp, m_languageFolder->path());
    m_window = std::make_unique<MainWindow>();
    // As the program's entry does: the dates in the language found at start-up.
    m_window->setLanguage(m_session->language());
    m_language = code;
    m_shownPeriod = -1;
    m_french.reset();
    if (code != QLatin1String("fr")) {
        m_french = std::make_unique<FrenchLeft>(QStringLiteral(VYR_TRANSLATION_SOURCE_DIR), QStringLiteral("vyrgraph"), code);
        QVERIFY2(m_french->error().isEmpty(), qPrintable(m_french->error()));
    }
    // The values of a campaign, as wide as they come, on the percentile page, which is built
    // when it is first opened.
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    tabs->setCurrentWidget(m_window->findChild<QWidget *>(QStringLiteral("page_percentile")));
    tabs->setCurrentIndex(0);
    for (const char *name : {"v30_in_label", "v50_in_label", "v85_in_label", "v30_out_label", "v50_out_label",
                             "v85_out_label"}) {
        auto *label = m_window->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        label->setText(fixed2(kWidestPercentile));
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestGraphLayoutFit::pages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("page");
    constexpr int kPages = 7;
    for (const QString &code : testedLanguages()) {
        for (int page = 0; page < kPages; ++page)
            QTest::addRow("%s page %d", qPrintable(code), page) << code << page;
    }
}

void TestGraphLayoutFit::pages()
{
    QFETCH(QString, language);
    QFETCH(int, page);
    useLanguage(language);
    QVERIFY(m_window);
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QVERIFY(tabs);
    QVERIFY2(page < tabs->count(), qPrintable(QString::number(tabs->count())));
    tabs->setCurrentIndex(page);
    QApplication::processEvents();
    const QStringList misfits = TextFit::misfits(m_window.get());
    const QStringList french = frenchLeft(m_french.get(), m_window.get());
    keepPicture(m_window.get(), language, tabs->widget(page)->objectName());
    QVERIFY2(misfits.isEmpty() && french.isEmpty(),
             qPrintable(report(tabs->widget(page)->objectName(), language, misfits, french)));
}

void TestGraphLayoutFit::dialogs_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dialog");
    for (const QString &code : testedLanguages()) {
        for (int i = 0; i < int(std::size(kDialogs)); ++i)
            QTest::addRow("%s %s", qPrintable(code), kDialogs[i].name) << code << i;
    }
}

void TestGraphLayoutFit::dialogs()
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

bool TestGraphLayoutFit::showPeriod(int period)
{
    if (m_shownPeriod == period)
        return true;
    MessageCapture quiet;
    m_shownPeriod = -1;
    StatisticsSet &statistics = m_window->statistics();
    if (statistics.loadStatistics(m_periodDatabases.at(period), localTime(kPeriods[period].from),
                                  localTime(kPeriods[period].to))
        < 1)
        return false;
    auto *start = m_window->findChild<QDateTimeEdit *>(QStringLiteral("gb1_dateTimeEdit_1"));
    auto *end = m_window->findChild<QDateTimeEdit *>(QStringLiteral("gb1_dateTimeEdit_2"));
    for (QDateTimeEdit *edit : {start, end})
        edit->setDateRange(statistics.startDate().date(), statistics.endDate().date());
    start->setDateTime(statistics.startDate());
    end->setDateTime(statistics.endDate());
    QMetaObject::invokeMethod(m_window.get(), "createGraph");
    if (!m_window->meanGraph() || !m_window->maxGraph() || !m_window->vehicleGraph())
        return false;
    m_shownPeriod = period;
    return true;
}

void TestGraphLayoutFit::timeAxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("period");
    for (const QString &code : testedLanguages())
        for (int period = 0; period < int(std::size(kPeriods)); ++period)
            QTest::addRow("%s %s", qPrintable(code), kPeriods[period].name) << code << period;
}

// Each chart's time axis as the window draws it: no label covers another, and the axis
// still reads (a few dates at least).
void TestGraphLayoutFit::timeAxes()
{
    QFETCH(QString, language);
    QFETCH(int, period);
    useLanguage(language);
    QVERIFY(m_window);
    QVERIFY(showPeriod(period));
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    const std::pair<const char *, qorvGraph *> charts[] = {
        {"mean", m_window->meanGraph()}, {"max", m_window->maxGraph()}, {"vehicles", m_window->vehicleGraph()}};
    for (const auto &chart : charts) {
        QWidget *page = chart.second->parentWidget();
        while (page && tabs->indexOf(page) < 0)
            page = page->parentWidget();
        QVERIFY(page);
        tabs->setCurrentWidget(page);
        QApplication::processEvents();
        const QwtScaleWidget *axis = chart.second->axisWidget(QwtPlot::xBottom);
        DrawnTexts drawn;
        {
            QPainter painter(&drawn);
            painter.setFont(axis->font());
            axis->scaleDraw()->draw(&painter, axis->palette());
        }
        const QString where = QStringLiteral("%1 %2 %3").arg(language, QLatin1String(kPeriods[period].name),
                                                             QLatin1String(chart.first));
        keepPicture(page, language, QStringLiteral("axes-%1-%2").arg(kPeriods[period].name, chart.first));
        const QStringList overlaps = drawn.overlaps();
        for (const QString &overlap : overlaps)
            qInfo("%s: %s", qPrintable(where), qPrintable(overlap));
        QVERIFY2(overlaps.isEmpty(), qPrintable(QStringLiteral("%1: %2 labels over others").arg(where).arg(overlaps.size())));
        QVERIFY2(drawn.texts().size() >= 4, qPrintable(QStringLiteral("%1: %2 texts").arg(where).arg(drawn.texts().size())));
    }
}

VYR_TEST_MAIN(TestGraphLayoutFit)
#include "tst_graphlayoutfit.moc"
