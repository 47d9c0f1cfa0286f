// The whole run of Vyrgraph on the real window: open a database through the file dialog,
// choose campaigns, build, zoom, switch the speed area, export the CSV files and the PDF
// report. Every dialog is answered by a script; the desktop opener is caught.
#include "graphrunscript.h"

class TestVyrgraphRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeRun();
    void nothingBuiltYet();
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
    void frameworkTextsInTheLanguage();
    void englishInstalled();
    void mixedStoreModes();
    void exportFailuresAreShown();
    void meansFileReplacedOnlyWhenConfirmed();
    void campaignEndInEitherForm();
    void oneDirectionFiles_data();
    void oneDirectionFiles();
    void halfHoursUnderTheirOwnTime_data();
    void halfHoursUnderTheirOwnTime();
    void yearUnderItsOwnTime();

private:
    QString directionDatabase(const QString &name, QList<int> directions, bool directionColumn);
    // One campaign of three half hours of the 4th, each with its own counts and speeds, the
    // first measure 17 seconds after midnight.
    QString halfHourDatabase(StatsDbGenerator &db);
    // What the window shows of a build, one line per interval that holds readings: its time,
    // direction (1 or 2), readings, vehicles, mean and highest speed; the table's rows, the
    // CSV file's lines, the bars and the curve points (the last two with the fields they show).
    struct ShownIntervals
    {
        QStringList table;
        QStringList csv;
        QStringList bars;
        QStringList means;
        QStringList maxima;
    };
    ShownIntervals shownIntervals(MainWindow &window);

    UrlCatcher m_catcher;
};

void TestVyrgraphRun::initTestCase()
{
    QVERIFY(startGraphRuns(m_catcher));
}

void TestVyrgraphRun::init()
{
    beforeGraphRun(m_catcher);
}

void TestVyrgraphRun::cleanup()
{
    afterGraphRun();
}

// One campaign on the 4th with a measure every half hour, in the given directions in turn.
QString TestVyrgraphRun::directionDatabase(const QString &name, QList<int> directions, bool directionColumn)
{
    const QString path = QORV_DB_PATH() + name + QStringLiteral(".db");
    StatsDbGenerator db(path);
    db.setDirectionColumn(directionColumn);
    addDayCampaign(db, 4, 1, at(4, 8).addSecs(19 * 1800 + 60), name);
    for (int slot = 0; slot < 20; ++slot)
        db.addMeasure(at(4, 8).addSecs(slot * 1800 + 60), 40 + slot, directions.at(slot % directions.size()));
    if (!db.write())
        fprintf(stderr, "generator: %s\n", qPrintable(db.errorText()));
    return path;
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
        QCOMPARE(list->rows().size(), 3);
        list->rows().at(0)->setChecked(true);
        list->rows().at(2)->setChecked(true);
        list->accept();
    };
    QString notice;
    DialogScript::Step readNotice = [&notice](QWidget *modal) {
        notice = qobject_cast<QMessageBox *>(modal)->text();
        pressOk()(modal);
    };
    openDatabase(window, database, {tickFirstAndThird, readNotice});
    QVERIFY(notice.contains(QStringLiteral("Des campagnes intermédiaires ont été sélectionnées")));
    QCOMPARE(window.databaseFile(), database);
    QCOMPARE(window.windowTitle(), QStringLiteral("site.2024 - Vyrgraph"));
    QCOMPARE(window.findChild<QLabel *>("label_17")->text(), QStringLiteral("Avancé"));
    auto *list = window.findChild<QListWidget *>("listWidget");
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(0)->text(), QStringLiteral("Campagne <6>"));
    QCOMPARE(window.findChild<QLabel *>("gb3_label_13")->textFormat(), Qt::PlainText);
    QVERIFY(window.meanGraph() && window.maxGraph() && window.vehicleGraph());
    QVERIFY(window.percentileIn() && window.percentileOut() && window.pieIn() && window.pieOut());

    // The period: the 4th and 5th only, then "Rafraichir" rebuilds without reading again.
    auto *startEdit = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_1");
    auto *endEdit = window.findChild<QDateTimeEdit *>("gb1_dateTimeEdit_2");
    startEdit->setDateTime(at(4, 8, 10));
    QCOMPARE(startEdit->dateTime(), at(4, 8, 0));
    endEdit->setDateTime(at(5, 17, 42));
    QCOMPARE(endEdit->dateTime(), at(5, 18, 0));
    window.findChild<QPushButton *>("gb1_button_refresh")->click();
    QVERIFY(window.meanGraph());
    QCOMPARE(window.meanGraph()->curve(0)->title().text(), QStringLiteral("Sens entrant (50.33 Km/h)"));
    auto *table = window.findChild<QTableWidget *>("page_4_view");
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("05/03/2024 17:30"));

    // Zoom the mean plot onto the morning of the 5th: only its legend changes.
    qorvGraph *mean = window.meanGraph();
    const QString maxLegend = window.maxGraph()->curve(0)->title().text();
    const double from = double(at(5, 8).toSecsSinceEpoch());
    const double to = double(at(5, 12).toSecsSinceEpoch());
    mean->zoomer()->zoom(QRectF(from, 0.0, to - from, 100.0));
    QCOMPARE(mean->curve(0)->title().text(), QStringLiteral("Sens entrant (45.00 Km/h)"));
    QCOMPARE(mean->curve(1)->title().text(), QStringLiteral("Sens sortant (55.00 Km/h)"));
    QCOMPARE(window.maxGraph()->curve(0)->title().text(), maxLegend);

    // Another speed area replaces only the pies.
    auto *areas = window.findChild<QComboBox *>("gb1_comboBox_1");
    QVERIFY(areas->count() > 1);
    QCOMPARE(areas->itemText(0), QStringLiteral("Zone 30 km/h"));
    pieChart *pie = window.pieIn();
    areas->setCurrentIndex(areas->count() - 1);
    QVERIFY(window.pieIn() != pie);
    QCOMPARE(window.meanGraph(), mean);
    QCOMPARE(mean->curve(0)->title().text(), QStringLiteral("Sens entrant (45.00 Km/h)"));

    // The three CSV files.
    const QString folder = QDir::tempPath() + QStringLiteral("/csv");
    QDir().mkpath(folder);
    {
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv"))});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
    }
    {
        DialogScript raw({chooseFile(folder + QStringLiteral("/raw.csv"))});
        QMetaObject::invokeMethod(&window, "exportAll");
        QCOMPARE(raw.remaining(), 0);
    }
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
    QVERIFY(means.startsWith("Date;Min;Max;Moyenne\n04-03-2024 08:00;42.00;48.00;45.00\n"
                             "04-03-2024 08:30;0.00;0.00;0.00\n"));
    QVERIFY(means.contains("\n05-03-2024 17:30;61.00;61.00;61.00\n"));
    QCOMPARE(means.count('\n'), 1 + 68);
    QVERIFY(!means.contains('\r'));
    QCOMPARE(fileBytes(folder + QStringLiteral("/raw.csv")),
             QByteArray("Date;Vitesse;direction\n"
                        "04-03-2024 08:10;42.00;0\n04-03-2024 08:20;48.00;0\n04-03-2024 09:05;55.00;1\n"
                        "04-03-2024 17:45;61.00;0\n05-03-2024 08:10;42.00;0\n05-03-2024 08:20;48.00;0\n"
                        "05-03-2024 09:05;55.00;1\n05-03-2024 17:45;61.00;0\n06-03-2024 08:10;42.00;0\n"
                        "06-03-2024 08:20;48.00;0\n06-03-2024 09:05;55.00;1\n06-03-2024 17:45;61.00;0\n"));

    // The report with the five preset boxes.
    const QString report = writeReport(window, {true, true, true, true, true, false}, QStringLiteral("report.pdf"));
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
        const QStringList found = lines.filter(heading);
        QVERIFY2(found.size() == 8, qPrintable(heading + QStringLiteral(" on %1 lines").arg(found.size())));
    }
    for (const QString &line : lines.filter(QStringLiteral("Début d'exploitation:")))
        QVERIFY2(line.contains(QStringLiteral("2024")), qPrintable(line));
    QCOMPARE(m_catcher.opened, QList<QUrl>{QUrl::fromLocalFile(report)});
}

void TestVyrgraphRun::nothingBuiltYet()
{
    MessageCapture quiet;
    MainWindow window;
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
    QMetaObject::invokeMethod(&window, "meantime", Q_ARG(QDateTime, at(4, 8)), Q_ARG(QDateTime, at(4, 9)));
    QMetaObject::invokeMethod(&window, "checkSpeedArea");
}

void TestVyrgraphRun::speedAreaOrder_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("first number") << QStringList{"Zone 110 km/h", "Zone 90 km/h", "Zone 30 km/h"}
                                  << QStringList{"Zone 30 km/h", "Zone 90 km/h", "Zone 110 km/h"};
    QTest::newRow("built-in mph areas in file order")
        << QStringList{"Freeway rural", "Freeway urban", "Urban 25 mph", "Urban 30 mph"}
        << QStringList{"Freeway urban", "Urban 25 mph", "Urban 30 mph", "Freeway rural"};
    QTest::newRow("same number") << QStringList{"B 50", "A 50", "C 20"} << QStringList{"C 20", "A 50", "B 50"};
    QTest::newRow("number too big reads 0")
        << QStringList{"Z 5", "Y 99999999999"} << QStringList{"Y 99999999999", "Z 5"};
}

void TestVyrgraphRun::speedAreaOrder()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, sorted);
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
    QTest::newRow("first number only") << "A 5 99" << "B 6 1" << true;
    QTest::newRow("same number") << "A 50" << "B 50" << false;
    QTest::newRow("itself") << "Zone 30 km/h" << "Zone 30 km/h" << false;
    QTest::newRow("first without digit") << "Freeway" << "Zone 30" << false;
    QTest::newRow("second without digit") << "Zone 30" << "Freeway" << false;
    QTest::newRow("neither with digit") << "Freeway rural" << "Freeway urban" << false;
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
    db.setUnitsMarker(StatsDbGenerator::Mph);
    addDayCampaign(db, 4, 1, at(4, 9));
    db.addMeasure(at(4, 9), 30, 0);
    QVERIFY(db.write());
    MainWindow window;
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    auto *areas = window.findChild<QComboBox *>("gb1_comboBox_1");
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
    QCOMPARE(table->rowCount(), 3);
    // Another run's settings may name any file: the refresh stays on the one on display.
    window.setFile(QDir::tempPath() + QStringLiteral("/other.db"), 3);
    window.findChild<QDoubleSpinBox *>("gb1_doubleSpinBox_1")->setValue(50);
    DialogScript script({});
    window.findChild<QPushButton *>("gb1_button_refresh")->click();
    QVERIFY2(script.seen.isEmpty(), qPrintable(script.seen.join(" | ")));
    QCOMPARE(window.statistics().minSpeed(), 50);
    QCOMPARE(table->rowCount(), 2); // 55 outbound and 61 inbound of the 6th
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
    QVERIFY(!window.findChild<QLabel *>("v85_in_label"));
    openDatabase(window, threeCampaigns(), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QCOMPARE(tabs->currentIndex(), 0);

    tabs->setCurrentWidget(window.findChild<QWidget *>("page_3"));
    QVERIFY(window.pieIn() && window.pieIn()->isVisible());
    QVERIFY(window.pieOut() && window.pieOut()->isVisible());

    tabs->setCurrentWidget(window.findChild<QWidget *>("page_percentile"));
    QVERIFY(window.percentileIn() && window.percentileIn()->isVisible());
    QVERIFY(window.percentileOut() && window.percentileOut()->isVisible());
    auto *v85 = window.findChild<QLabel *>("v85_in_label");
    QVERIFY(v85 && v85->isVisible());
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
    const QString first = tableDatabase(3);
    openDatabase(window, first, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    auto *list = window.findChild<QListWidget *>("listWidget");
    QCOMPARE(list->count(), 1);
    DialogScript::Step untickAll = [](QWidget *modal) {
        auto *dialog = qobject_cast<LstCampaign *>(modal);
        QVERIFY(dialog);
        for (CampaignSynopsis *row : dialog->rows())
            row->setChecked(false);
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
    tabs->tabBar()->moveTab(0, 5);
    tabs->setCurrentWidget(window.findChild<QWidget *>("page_4"));
    {
        DialogScript script({pressOk()});
        QMetaObject::invokeMethod(&window, "print");
        QCOMPARE(script.seen, QStringList{QStringLiteral("Impression indisponible pour ce graphique")});
    }
    tabs->setCurrentWidget(window.findChild<QWidget *>("page_1"));
    {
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
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    MainWindow window;
    window.setLanguage(session.language());
    const QString path = QORV_DB_PATH() + QStringLiteral("slow.db");
    {
        StatsDbGenerator db(path);
        addDayCampaign(db, 4, 0, at(4, 9, 49));
        for (int minute = 0; minute < 50; ++minute)
            db.addMeasure(at(4, 9, minute), 10, 0); // all below the minimum speed
        QVERIFY(db.write());
    }
    ShownProgress progress;
    const QStringList seen = openDatabase(
        window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }, pressOk(), pressOk()});
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.at(2), QStringLiteral("La base de donnée %1 ne contient pas de statistiques").arg(path));
    QCOMPARE(seen.at(3), QStringLiteral("Statistiques indisponibles"));
    QVERIFY2(progress.titles.contains(QStringLiteral("Statistiques")), qPrintable(progress.titles.join(" | ")));
    QVERIFY(progress.cancelTexts.contains(QStringLiteral("Annuler")));
    QVERIFY(!window.meanGraph());
}

// What a progress box showed each time its bar moved: its value, the measures read by
// then, and where the box stood.
class ProgressSteps : public QObject
{
public:
    explicit ProgressSteps(const MainWindow &window) : m_window(window) { qApp->installEventFilter(this); }
    ~ProgressSteps() override { qApp->removeEventFilter(this); }
    struct Step
    {
        int value;
        int read;
        QString title;
        QRect box;
    };
    QList<Step> steps;
    std::function<void(int, QWidget *)> onStep;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QProgressDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show || m_watched.contains(dialog))
            return false;
        m_watched << dialog;
        auto *bar = dialog->findChild<QProgressBar *>();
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
    const int rows = 5500;
    {
        StatsDbGenerator db(path);
        addDayCampaign(db, 4, 1, at(4, 8).addSecs((rows - 1) * 6));
        for (int row = 0; row < rows; ++row)
            db.addMeasure(at(4, 8).addSecs(row * 6), 40 + row % 30, row % 2);
        QVERIFY(db.write());
    }
    MainWindow window;
    window.setLanguage(session.language());
    window.show();
    window.move(260, 170);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ProgressSteps progress(window);
    const QString shots = qEnvironmentVariable("VYR_LAYOUT_SHOTS");
    if (!shots.isEmpty())
        progress.onStep = [&](int value, QWidget *box) {
            // The screen as it shows then: the box drawn over the window where it stands.
            if (value != 3000)
                return;
            QPixmap shot = window.grab();
            QPainter painter(&shot);
            painter.drawPixmap(box->geometry().topLeft() - window.geometry().topLeft(), box->grab());
            painter.end();
            shot.save(shots + QStringLiteral("/vyrgraph-%1-loading.png").arg(code));
        };
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QCOMPARE(int(window.statistics().measures().size()), rows);

    QList<int> values;
    QList<int> read;
    for (const ProgressSteps::Step &step : progress.steps) {
        values << step.value;
        read << step.read;
        QCOMPARE(step.title, title);
        const QPoint offset = step.box.center() - window.frameGeometry().center();
        QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QStringLiteral("box at %1,%2 %3x%4, window centre %5,%6")
                                                               .arg(step.box.x()).arg(step.box.y())
                                                               .arg(step.box.width()).arg(step.box.height())
                                                               .arg(window.frameGeometry().center().x())
                                                               .arg(window.frameGeometry().center().y())));
    }
    const QList<int> expected{0, 1000, 2000, 3000, 4000, 5000, rows};
    QCOMPARE(values, expected);
    QCOMPARE(read, expected);
}

// The framework's own buttons and dialogs speak the language found at start-up.
void TestVyrgraphRun::frameworkTextsInTheLanguage()
{
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    QCOMPARE(session.language(), QStringLiteral("fr_FR"));
    QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuler"));
    QCOMPARE(box.button(QMessageBox::Close)->text(), QStringLiteral("Fermer"));
    QFileDialog dialog(nullptr, QStringLiteral("t"), QDir::tempPath());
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
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_en.qm"), lang.filePath("vyrgraph_en.qm")));
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_de.qm"), lang.filePath("vyrgraph_de.qm")));
    // Left beside the program for every user by an earlier version.
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_de.qm"), lang.filePath("vyrgraph.qm")));
    const QString chosen = QORV_LANGDIR() + QStringLiteral("vyrgraph.qm");
    QVERIFY(QDir().mkpath(QORV_LANGDIR()));
    QVERIFY(QFile::copy(built + QStringLiteral("/vyrgraph_en.qm"), chosen));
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
    QCOMPARE(QCoreApplication::translate("vyrgraph::MainWindow", "Véhicules entrants"),
             QStringLiteral("Approaching vehicles"));

    // The loader's own texts are found under the context its class translates them in.
    struct Notices : GraphFeedback
    {
        void notify(NoticeLevel, const QString &title, const QString &text) override { shown << title + '|' + text; }
        QStringList shown;
    } notices;
    GraphFeedback::install(&notices);
    StatisticsSet statistics;
    statistics.loadStatistics(lang.filePath("none.db"), QDateTime(), QDateTime());
    GraphFeedback::install(nullptr);
    QCOMPARE(notices.shown, QStringList{"Statistics|" + lang.filePath("none.db") + " cannot be opened"});
}

// Ticked campaigns of two store modes: the second is left out, with the warning.
void TestVyrgraphRun::mixedStoreModes()
{
    MessageCapture quiet;
    const QString path = QORV_DB_PATH() + QStringLiteral("mixed.db");
    {
        StatsDbGenerator db(path);
        for (int day = 4; day <= 5; ++day) {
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
    QFile::remove(QORV_LOGFILE());
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString folder = QDir::tempPath() + QStringLiteral("/blocked");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/minmaxavg.csv"))); // a folder where the file goes
    {
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv")), pressOk()});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.value(1), QString::fromUtf8("Ouverture du fichier %1 en écriture impossible")
                                           .arg(folder + QStringLiteral("/minmaxavg.csv")));
    }
    QVERIFY(QFile::exists(folder + QStringLiteral("/intervals.csv")));
    {
        DialogScript script({chooseUnwritable(folder + QStringLiteral("/minmaxavg.csv")), pressOk()});
        QMetaObject::invokeMethod(&window, "exportAll");
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.size(), 2);
    }
    QVERIFY(!fDebugMode());
    const QByteArray log = fileBytes(QORV_LOGFILE());
    QCOMPARE(log.count("minmaxavg.csv\" not written [Failed]"), 2);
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
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv")), press(QMessageBox::No)});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
        QCOMPARE(script.seen.value(1),
                 QString::fromUtf8("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?").arg(means));
    }
    QCOMPARE(fileBytes(means), QByteArray("kept\n"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/intervals.csv")));
    {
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
        QCOMPARE(script.seen.size(), 1);
    }
    QVERIFY(fileBytes(means).startsWith("Date;Min;Max;Moyenne\n"));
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
    QTest::newRow("no direction column") << QList<int>{1} << false << false << true << false;
    QTest::newRow("both directions") << QList<int>{0, 1} << true << false << true << true;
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
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    openDatabase(window, directionDatabase(name, directions, directionColumn), {accept});
    QCOMPARE(window.databaseFile(), QORV_DB_PATH() + name + QStringLiteral(".db"));
    QVERIFY(window.percentileIn() && window.percentileOut());
    QCOMPARE(window.statistics().percentileCount(0) > 0, incomingCurve);
    QCOMPARE(window.statistics().percentileCount(1) > 0, outgoingCurve);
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
    const Measure measures[] = {{17, 40, 0},   {300, 40, 0},  {600, 70, 1},  {1200, 40, 0},  {1860, 50, 0},
                                {2400, 50, 0}, {2700, 50, 0}, {3000, 50, 0}, {3599, 50, 0},  {3600, 60, 0},
                                {3900, 80, 1}, {4200, 60, 0}, {4500, 80, 1}, {4800, 80, 1}, {5399, 80, 1}};
    for (const Measure &measure : measures)
        db.addMeasure(at(4, 0).addSecs(measure.second), measure.speed, measure.direction);
    StatsDbGenerator::Campaign campaign;
    campaign.begin = timeText(4, 0);
    campaign.end = at(4, 0).addSecs(5399).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    campaign.created = timeText(4, 0);
    campaign.storeMode = 1;
    campaign.title = QStringLiteral("Demi-heures");
    const int id = db.addCampaign(campaign);
    db.addDetail({id, timeText(4, 0), 0, 1, campaign.end, campaign.end});
    return db.write() ? QString() : db.errorText();
}

TestVyrgraphRun::ShownIntervals TestVyrgraphRun::shownIntervals(MainWindow &window)
{
    ShownIntervals shown;
    const QString format = QStringLiteral("dd/MM/yyyy hh:mm");
    auto *table = window.findChild<QTableWidget *>("page_4_view");
    for (int row = 0; row < table->rowCount(); ++row) {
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
    [&] {
        DialogScript script({chooseFile(folder + QStringLiteral("/intervals.csv"))});
        QMetaObject::invokeMethod(&window, "exportCsv");
        QCOMPARE(script.remaining(), 0);
    }();
    shown.csv = QString::fromUtf8(fileBytes(folder + QStringLiteral("/intervals.csv"))).split('\n');
    shown.csv.removeFirst(); // the header
    shown.csv.removeAll(QString());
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
    const QStringList all{"04/03/2024 00:00;1;3;3;40.00;40.00", "04/03/2024 00:30;1;5;5;50.00;50.00",
                          "04/03/2024 01:00;1;2;2;60.00;60.00", "04/03/2024 00:00;2;1;1;70.00;70.00",
                          "04/03/2024 01:00;2;4;4;80.00;80.00"};
    QTest::newRow("from the first measure's second") << QTime() << QTime(0, 0) << all;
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
        startEdit->setDateTime(QDateTime(at(4, 0).date(), typedStart));
        window.findChild<QPushButton *>("gb1_button_refresh")->click();
    }
    const ShownIntervals shown = shownIntervals(window);
    QStringList sorted = intervals;
    sorted.sort();
    QCOMPARE(shown.table, sorted);
    QCOMPARE(shown.csv, intervals);
    QStringList bars;
    QStringList means;
    QStringList maxima;
    for (const QString &line : intervals) {
        const QStringList field = line.split(';');
        bars << QStringList{field.at(0), field.at(1), field.at(3)}.join(';');
        means << QStringList{field.at(0), field.at(1), field.at(4)}.join(';');
        maxima << QStringList{field.at(0), field.at(1), field.at(5)}.join(';');
    }
    QCOMPARE(shown.bars, bars);
    QCOMPARE(shown.means, means);
    QCOMPARE(shown.maxima, maxima);

    QCOMPARE(startEdit->dateTime(), QDateTime(at(4, 0).date(), periodStart));
    QCOMPARE(endEdit->dateTime(), at(4, 1, 30));
    // The totals: the file's vehicles of the period above the minimum speed.
    int inFile[2] = {0, 0};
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
    for (const StatsDbGenerator::Measure &measure : db.measures())
        lastOfDay[QDateTime::fromSecsSinceEpoch(measure.time).date()] = measure.time;
    StatsDbGenerator::Campaign campaign;
    campaign.begin = QDateTime(first, QTime(0, 0)).toString(format);
    campaign.end = QDateTime::fromSecsSinceEpoch(lastOfDay.last()).toString(format);
    campaign.created = campaign.begin;
    campaign.storeMode = 1;
    const int id = db.addCampaign(campaign);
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
        if (measure.speed <= window.statistics().minSpeed() || measure.time < start.toSecsSinceEpoch()
            || measure.time > end.toSecsSinceEpoch())
            continue;
        const QString halfHour = QDateTime::fromSecsSinceEpoch(measure.time - measure.time % 1800)
                                     .toString(QStringLiteral("dd/MM/yyyy hh:mm"));
        ++inFile[halfHour + ';' + QString::number(measure.direction + 1)];
        ++total[measure.direction];
    }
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
    QCOMPARE(table.size(), inFile.size());
    for (auto halfHour = inFile.constBegin(); halfHour != inFile.constEnd(); ++halfHour)
        QVERIFY2(table.value(halfHour.key()) == halfHour.value(),
                 qPrintable(QStringLiteral("%1: %2 in the table, %3 in the file")
                                .arg(halfHour.key()).arg(table.value(halfHour.key())).arg(halfHour.value())));
    QCOMPARE(counts(shown.csv), table);
    for (int direction = 0; direction < 2; ++direction)
        QCOMPARE(window.statistics().vehicleNumber(start, end, direction), total[direction]);
}

VYR_TEST_MAIN(TestVyrgraphRun)
#include "tst_vyrgraphrun.moc"
