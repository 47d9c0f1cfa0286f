// Vyrgraph's PDF report through its real window: the pages chosen, the name asked for, the
// file written whole or not at all, in the language of the run.
#include "graphrunscript.h"

// Drives the real main window through its PDF export and judges the outcome from outside: page
// counts, extracted text, rendered pixels, folder listings and bytes on disk. Each test opens a
// generated database, queues the answers to the coming dialogs in a DialogScript, then invokes
// exportPdf by name; the script has to exist first, because the call stays inside the modal
// dialogs until they are answered. A remaining() of 0 afterwards shows that the expected dialogs
// all came. The _data functions feed rows to the test of the same name, and m_catcher, shared by
// the tests, records the files the program asks the desktop to open.
class TestVyrgraphReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tableOnlyReport_data();
    void tableOnlyReport();
    void postScriptRefused();
    void reportFromTheProposedName();
    void reportNamesGetTheirSuffix_data();
    void reportNamesGetTheirSuffix();
    void reportWithoutViewer();
    void placeAndComment_data();
    void placeAndComment();
    void reportCoverInTheLanguage_data();
    void reportCoverInTheLanguage();
    void vehiclesTitleNamesTheInterval_data();
    void vehiclesTitleNamesTheInterval();
    void failedReportKeepsThePrevious();

private:
    // Registered as the handler of file addresses, so no real viewer starts. Tests compare its
    // list with the report just written, or require it empty after a refused or failed export.
    UrlCatcher m_catcher;
};

void TestVyrgraphReport::initTestCase()
{
    // A failed check in initTestCase makes Qt Test skip the test functions, so none of them runs
    // on a half-prepared environment.
    QVERIFY(startGraphRuns(m_catcher));
}

void TestVyrgraphReport::init()
{
    // Qt Test calls init before each data row as well as before each plain test, so every row
    // starts from the same state.
    beforeGraphRun(m_catcher);
}

void TestVyrgraphReport::cleanup()
{
    afterGraphRun();
}

void TestVyrgraphReport::tableOnlyReport_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // With the cover as page 1, 50 table lines still fit on one page and give 2 pages; the 51st
    // line spills onto another and gives 3. The two rows pin both sides of that limit.
    QTest::newRow("50 rows") << 50 << 2;
    QTest::newRow("51 rows") << 51 << 3;
}

void TestVyrgraphReport::tableOnlyReport()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    MessageCapture quiet;
    MainWindow window;
    // The campaign dialog is accepted with whatever it ticks by itself; the generated database
    // holds a single campaign.
    openDatabase(window, tableDatabase(rows), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // The page count below means something only if the table really holds the number of lines
    // asked for.
    QCOMPARE(window.findChild<QTableWidget *>("page_4_view")->rowCount(), rows);
    // Of the six boxes only the last is ticked, the one that prints the table; the cover comes
    // without a box.
    const QString report = writeReport(window, {false, false, false, false, false, true},
                                       QStringLiteral("table%1.pdf").arg(rows));
    QCOMPARE(pdfPages(report), pages);
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")});
    // arg() replaces both %1 marks with the same number, so for 3 pages this looks for "Page 3 sur
    // 3", the footer of the last page.
    QVERIFY2(text.contains(QStringLiteral("Page %1 sur %1").arg(pages)), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Historique des mesures")));
}

void TestVyrgraphReport::postScriptRefused()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString file = QDir::tempPath() + QStringLiteral("/report.ps");
    // The first list is what the boxes must show when the dialog opens, the second what is ticked
    // before accepting it. The third step answers the message that refuses the .ps name.
    DialogScript script({reportBoxes({true, true, true, true, true, false}, {true, true, true, true, true, false}),
                         chooseFile(file), pressOk()});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    QVERIFY(script.seen.last().contains(QStringLiteral("PostScript")));
    QVERIFY(!QFile::exists(file));
    QVERIFY(m_catcher.opened.isEmpty());
}

// Accepting the proposed name, before any export, writes the report into the documents
// folder under the period's name and the place (the first campaign's title), with its
// cover logo and undistorted pies.
void TestVyrgraphReport::reportFromTheProposedName()
{
    MessageCapture quiet;
    // Done before the window is made, so that no folder or name kept from an earlier export can
    // replace the default proposal.
    QFile::remove(QORV_SETTINGSFILE());
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The three half hours of the database lie within 4 March, so the first and last day in the
    // name are the same.
    const QString expected = documents + QStringLiteral("/2024-03-04_2024-03-04_Table.pdf");
    // A file left by an earlier run would bring up a question about replacing it, and would
    // satisfy the existence check without any export.
    QFile::remove(expected);
    QString proposed;
    DialogScript::Step acceptAsProposed = [&proposed](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY2(dialog, modal->metaObject()->className());
        // Nothing is typed: the proposal is read from the dialog's folder and its name field
        // before accepting, and compared once the export has returned.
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
    // Only the listing's lines for page 1 were kept; exactly one of them may be an image of 625 by
    // 184, so a logo that is missing, doubled or resampled fails.
    QVERIFY2(images.filter(QRegularExpression(QStringLiteral("\\simage\\s+625\\s+184\\s"))).size() == 1,
             qPrintable(images.join('\n')));
    const QImage cover = pdfPage(expected, 1);
    QVERIFY(!cover.isNull());
    const QColor disc = cover.pixelColor(27 + 92, 348 + 10); // the orange ring at its top
    // The limits leave room for smoothed edges and colour conversion, while white paper fails on
    // green and blue.
    QVERIFY2(disc.red() > 200 && disc.green() < 150 && disc.blue() < 80, qPrintable(disc.name()));

    // The incoming pie keeps the grab's 4:3 shape inside its 640 x 300 block.
    const QRect pie = paintedBox(pdfPage(expected, 5), 70, 400);
    // A pie drawn 400 wide and 300 high gives 1.33 and passes; one stretched over the whole 640 x
    // 300 block would give 2.13 and fail.
    QVERIFY2(qAbs(double(pie.width()) / pie.height() - 4.0 / 3.0) < 0.05,
             qPrintable(QStringLiteral("%1 x %2").arg(pie.width()).arg(pie.height())));
}

void TestVyrgraphReport::reportNamesGetTheirSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "rapport" << "rapport.pdf";
    QTest::newRow("pdf") << "rapport.pdf" << "rapport.pdf";
    QTest::newRow("capital PDF") << "rapport.PDF" << "rapport.PDF";
    // Only a pdf ending, in either case, counts as the suffix. The ".2024" here belongs to the
    // name, so ".pdf" is added after it and nothing is cut off.
    QTest::newRow("dot in the name") << "rapport.2024" << "rapport.2024.pdf";
}

void TestVyrgraphReport::reportNamesGetTheirSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // One folder for each data row, so that the listing below can contain nothing written by
    // another row.
    const QString folder = QDir::tempPath() + QStringLiteral("/names/") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(folder));
    const QList<bool> none{false, false, false, false, false, false};
    DialogScript script({reportBoxes({true, true, true, true, true, false}, none), chooseFile(folder + '/' + typed)});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    // Comparing the whole listing checks the final name and also that no temporary file stays
    // behind.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{written});
    QCOMPARE(pdfPages(folder + '/' + written), 1);
    // The window has to remember the name actually written, suffix included, and not the one
    // typed.
    QCOMPARE(window.getFile(7), folder + '/' + written);
}

// No program opens PDF files: the user learns that the report was written, and where.
void TestVyrgraphReport::reportWithoutViewer()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const QString file = QDir::tempPath() + QStringLiteral("/noviewer.pdf");
    DialogScript script({reportBoxes({true, true, true, true, true, false}, {false, false, false, false, false, false}),
                         chooseFile(file), pressOk()});
    QMetaObject::invokeMethod(&window, "exportPdf");
    // Put back before the first check: a failing check returns from the function at once and would
    // leave the following tests without the catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_catcher, "open");
    QCOMPARE(script.remaining(), 0);
    QVERIFY(QFile::exists(file));
    // Index 2 is the message: 0 is the dialog with the boxes and 1 the file dialog.
    QCOMPARE(script.seen.value(2), QString::fromUtf8("Le rapport a été écrit dans le fichier %1, mais aucun programme "
                                                     "n'a pu l'ouvrir : aucune visionneuse de documents PDF n'a été "
                                                     "trouvée.")
                                       .arg(file));
}

void TestVyrgraphReport::placeAndComment_data()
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
    // toHtml() turns the two lines into a whole HTML document, as stored; the window must show
    // them again as two plain lines.
    edited.setPlainText(QStringLiteral("Ligne 1\nLigne 2"));
    QTest::newRow("edited comment") << "site" << "Lyon_Est" << edited.toHtml() << "Lyon_Est" << "Ligne 1\nLigne 2";
    // Without a title the place comes from a statistics file's name.
    QTest::newRow("untitled") << "2024-03-04_2024-03-04_Pasteur" << "" << "" << "Pasteur" << "";
}

// The criteria and every page of the report show the place and the comment of the file's
// first campaign.
void TestVyrgraphReport::placeAndComment()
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
        // The second campaign carries other texts, so that a place or comment taken from the wrong
        // campaign shows up.
        addDayCampaign(db, 5, 1, at(5, 17, 30), QStringLiteral("Autre lieu"), QStringLiteral("Autre commentaire"));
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
                     // The newest campaign is unticked as well, so the loaded period holds the 4th
                     // alone.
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
    QCOMPARE(places.size(), 2);
    // section(label, 1) returns what follows the label on its line; trimming removes the padding
    // pdftotext adds to keep the layout.
    for (const QString &line : places)
        QCOMPARE(line.section(QStringLiteral("Lieu de la mesure:"), 1).trimmed(), place);
    const QStringList comments = lines.filter(QStringLiteral("Commentaire:"));
    QCOMPARE(comments.size(), 2);
    // Only the first line of a comment stands beside its label: "Ligne 1\nLigne 2" is compared as
    // "Ligne 1", and an empty comment as an empty text.
    for (const QString &line : comments)
        QCOMPARE(line.section(QStringLiteral("Commentaire:"), 1).trimmed(), shownComment.section('\n', 0, 0));
}

void TestVyrgraphReport::reportCoverInTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("fr") << "fr" << "Statistiques de trafic";
    QTest::newRow("de") << "de" << "Verkehrsstatistik";
    QTest::newRow("en") << "en" << "Traffic statistics";
}

// The cover's logo says what the report is about in the report's language.
void TestVyrgraphReport::reportCoverInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, subtitle);
    const QString built = QStringLiteral(VYR_BUILT_LANGUAGE_DIR);
    // The translation must be in place before the GraphSession below is created, which finds the
    // language at its start; the file goes away again when this object does.
    const ActiveLanguage active(code);
    QVERIFY(active.chosen);

    MessageCapture quiet;
    GraphSession session(*qApp, built);
    MainWindow window;
    window.setLanguage(session.language());
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    // With no box ticked the report is its cover alone, so the text read below can come from
    // nowhere else.
    const QString report = writeReport(window, {false, false, false, false, false, false},
                                       QStringLiteral("cover-%1.pdf").arg(code));
    QCOMPARE(pdfPages(report), 1);
    // The PDF writes ligatures ("ﬁ") as characters of their own.
    const QString cover = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")})
                              .normalized(QString::NormalizationForm_KC);
    QVERIFY2(cover.contains(subtitle), qPrintable(cover));
    if (code != QLatin1String("fr"))
        QVERIFY2(!cover.contains(QStringLiteral("Statistiques")), qPrintable(cover));
}

void TestVyrgraphReport::vehiclesTitleNamesTheInterval_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("minutes"); // as typed into the interval dialog
    QTest::addColumn<QString>("title");
    // The report prints the window's chart: its page is read in one row of each language,
    // the title in minutes in one, in hours in the other.
    QTest::addColumn<bool>("report");
    QTest::newRow("fr 30 min") << "fr" << 30 << "Nombre de véhicules par tranche de 30 min" << false;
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
void TestVyrgraphReport::vehiclesTitleNamesTheInterval()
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
    // Eight half hours make four hours, so even the 120-minute setting leaves more than one
    // interval to count.
    openDatabase(window, tableDatabase(8), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    {
        // The script lives in a block of its own: it must be gone before writeReport makes
        // another, or two scripts would compete for the same dialogs.
        DialogScript script({[minutes](QWidget *modal) {
            auto *input = qobject_cast<QInputDialog *>(modal);
            QVERIFY2(input, modal->metaObject()->className());
            input->setIntValue(minutes);
            input->accept();
        }});
        QVERIFY(QMetaObject::invokeMethod(&window, "setFilter"));
        QCOMPARE(script.remaining(), 0);
    }
    QVERIFY(window.vehicleGraph());
    QCOMPARE(window.vehicleGraph()->title().text(), title);
    if (!report)
        return;

    const QString pdf = writeReport(window, {false, false, true, false, false, false},
                                    QStringLiteral("vehicles-%1-%2.pdf").arg(code).arg(minutes));
    QCOMPARE(pdfPages(pdf), 2);
    // Page 2 alone is extracted, so the title must stand on the chart's page and not merely
    // somewhere in the report.
    const QString page =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("2"),
                                          QStringLiteral("-l"), QStringLiteral("2"), pdf, QStringLiteral("-")})
            .normalized(QString::NormalizationForm_KC);
    QVERIFY2(page.contains(title), qPrintable(page));
}

// The report is written in a temporary file beside the target: a write that fails part-way
// (the file size limit stands for a full disk) leaves the previous report as it was.
void TestVyrgraphReport::failedReportKeepsThePrevious()
{
    MessageCapture quiet;
    MainWindow window;
    openDatabase(window, tableDatabase(3), {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    const QString folder = QDir::tempPath() + QStringLiteral("/reports");
    QDir().mkpath(folder);
    const QString file = folder + QStringLiteral("/report.pdf");
    const QByteArray previous = "%PDF-1.4 the previous report\n%%EOF\n";
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(previous) == previous.size());
    }
    {
        // The dialog is accepted directly: it would otherwise ask to replace the file.
        DialogScript script({reportBoxes({true, true, true, true, true, false}, {true, true, true, true, true, false}),
                             chooseUnwritable(file), pressOk()});
        // The limit ends with this block, so the second export further down can write its file in
        // full.
        FileSizeLimit limit(16 * 1024);
        QMetaObject::invokeMethod(&window, "exportPdf");
        QCOMPARE(script.remaining(), 0);
        QVERIFY2(script.seen.value(2).contains(QStringLiteral("Le fichier précédent est conservé")),
                 qPrintable(script.seen.join(" | ")));
    }
    QCOMPARE(fileBytes(file), previous);
    // The unfinished temporary file must be gone too: the folder holds the old report and nothing
    // else.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
    QVERIFY(m_catcher.opened.isEmpty());

    // Without the limit the new report replaces the old one, readable by others.
    DialogScript script({reportBoxes({true, true, true, true, true, false}, {true, false, false, false, false, false}),
                         chooseUnwritable(file)});
    QMetaObject::invokeMethod(&window, "exportPdf");
    QCOMPARE(script.remaining(), 0);
    QCOMPARE(pdfPages(file), 2);
    // Temporary files are commonly created for their owner alone; the finished report must not
    // keep such narrow permissions.
    QVERIFY(QFile::permissions(file) & QFile::ReadOther);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("report.pdf")});
}

VYR_TEST_MAIN(TestVyrgraphReport)
#include "tst_vyrgraphreport.moc"
