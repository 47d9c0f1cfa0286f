// Vyrgraph's real window opening files of every kind: refused, damaged, locked, and the
// damaged verdict that comes once the figures are shown.
#include "graphrunscript.h"

class TestVyrgraphOpening : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fileKinds_data();
    void fileKinds();
    void lateDamagedVerdictClosesFile();
    void damagedAndLockedFiles_data();
    void damagedAndLockedFiles();
    void lateVerdictWaitsForTheDialog_data();
    void lateVerdictWaitsForTheDialog();

private:
    // One campaign of the 4th, 09:00 to 18:00, whose end is its last measure, with a table
    // and index of vyrcom's bookkeeping written last: opening it writes nothing.
    bool bookkeptDatabase(const QString &path, const QString &campaignEnd = QString());

    UrlCatcher m_catcher;
};

void TestVyrgraphOpening::initTestCase()
{
    QVERIFY(startGraphRuns(m_catcher));
}

void TestVyrgraphOpening::init()
{
    beforeGraphRun(m_catcher);
}

void TestVyrgraphOpening::cleanup()
{
    afterGraphRun();
}

void TestVyrgraphOpening::fileKinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("text file") << "text" << "Le fichier %1 n'est pas une base de données SQLite." << true << true;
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
void TestVyrgraphOpening::fileKinds()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(bool, refused);
    QFETCH(bool, unchanged);
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    const QString path = QORV_DB_PATH() + kind + QStringLiteral(".db");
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
    QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    if (kind == QLatin1String("damaged"))
        QVERIFY(damageIndexPage(path, QStringLiteral("idx_date")));
    const QByteArray before = QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1);

    MainWindow window;
    DialogScript::Step answer = [](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            box->button(QMessageBox::Ok)->click();
        else
            qobject_cast<QDialog *>(modal)->reject();
    };
    const QStringList seen = openDatabase(window, path, refused ? QList<DialogScript::Step>{answer, answer}
                                                                : QList<DialogScript::Step>{answer});
    QCOMPARE(seen.value(1), message.contains("%1") ? message.arg(path) : message);
    if (refused)
        QCOMPARE(seen.value(2), QStringLiteral("Erreur à l'ouverture de la base de données.\n"));
    if (unchanged)
        QCOMPARE(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1), before);
    if (kind == QLatin1String("empty"))
        QCOMPARE(QFileInfo(path).size(), qint64(0));
    QVERIFY(window.databaseFile().isEmpty());
}

// The figures are shown before the integrity check has ended; its damaged verdict then
// closes the file in the window, with the refusal, and the file keeps its bytes.
void TestVyrgraphOpening::lateDamagedVerdictClosesFile()
{
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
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
    QVERIFY(damageIndexPage(path, QStringLiteral("idx_batch")));
    const QByteArray before = QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1);

    MainWindow window;
    PoolHold hold;
    const auto accept = [](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); };
    const QStringList opening = openDatabase(window, path, {accept});
    QCOMPARE(opening, QStringList({"QFileDialog", "vyrgraph::LstCampaign"}));
    QCOMPARE(window.databaseFile(), path);
    QVERIFY(window.meanGraph());

    DialogScript script({[](QWidget *modal) { qobject_cast<QMessageBox *>(modal)->button(QMessageBox::Ok)->click(); }});
    hold.release();
    QTRY_VERIFY(window.databaseFile().isEmpty());
    QTRY_COMPARE(script.seen,
                 QStringList{QStringLiteral("La base de statistiques %1 est endommagée : elle n'a été ni lue ni "
                                            "modifiée.")
                                 .arg(path)});
    QVERIFY(!window.meanGraph() && !window.vehicleGraph() && !window.pieIn());
    QCOMPARE(window.windowTitle(), QStringLiteral("Vyrgraph"));
    QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("listWidget"))->count(), 0);
    QCOMPARE(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1), before);
}

bool TestVyrgraphOpening::bookkeptDatabase(const QString &path, const QString &campaignEnd)
{
    QFile::remove(path);
    {
        StatsDbGenerator db(path);
        StatsDbGenerator::Campaign campaign;
        campaign.begin = timeText(4, 8);
        campaign.end = campaignEnd.isEmpty() ? timeText(4, 18) : campaignEnd;
        campaign.created = timeText(4, 7);
        campaign.storeMode = 1;
        const int id = db.addCampaign(campaign);
        db.addDetail({id, at(4, 0).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), 0, 1, timeText(4, 18),
                      timeText(4, 18)});
        for (int minute = 0; minute < 540; ++minute)
            db.addMeasure(at(4, 9 + minute / 60, minute % 60), 50, minute % 2);
        db.addMeasure(at(4, 18), 50, 0);
        if (!db.write()) {
            qWarning() << "statistics file not written:" << db.errorText();
            return false;
        }
    }
    bool ok = false;
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bookkeeping"));
        other.setDatabaseName(path);
        ok = other.open();
        QSqlQuery query(other);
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

void TestVyrgraphOpening::damagedAndLockedFiles_data()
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
    QTest::newRow("header cut to 50 bytes") << "header" << "end" << QStringList{dialog, malformed, openFailed}
                                            << false << false;
    QTest::newRow("a folder") << "folder" << ""
                              << QStringList{dialog, QStringLiteral("Error opening %1 : Not a file "), openFailed}
                              << false << false;
    // A damaged file is told once, naming it, whenever its damage is found: by the read of
    // the measures, by its verdict before they are read, or by its verdict once shown.
    QTest::newRow("page of the loaded period flipped") << "period" << "end" << QStringList{dialog, list, damaged}
                                                       << false << false;
    QTest::newRow("page outside the loaded period flipped")
        << "outside" << "end" << QStringList{dialog, list, damaged} << true << false;
    QTest::newRow("damaged, verdict before the load") << "period" << "campaigns" << QStringList{dialog, list, damaged}
                                                      << false << false;
    QTest::newRow("hot rollback journal") << "journal" << "" << QStringList{dialog, list} << false << true;
    QTest::newRow("write lock before the open") << "write" << "" << QStringList{dialog, inUse, list} << false << true;
    QTest::newRow("write lock just after the open") << "write after" << "" << QStringList{dialog, inUse, list}
                                                    << false << true;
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
void TestVyrgraphOpening::damagedAndLockedFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, checkRuns);
    QFETCH(QStringList, boxes);
    QFETCH(bool, lateBox);
    QFETCH(bool, shown);
    // A lock held by the other program is held until the end: a statement meets it as
    // surely after 100 ms as after the 5 s of the busy time-out.
    VyrClock::setDelayScale(0.02);
    const auto realDelays = qScopeGuard([] { VyrClock::setDelayScale(1.0); });
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    SqliteCheck::CheckedFiles::clear();
    const QString folder = QORV_DB_PATH() + QStringLiteral("kinds/");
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
        QVERIFY(SqliteShell::makeHotJournal(original, path, "UPDATE measure SET meas_speed = meas_speed + 1;"));
        QFile::rename(original, folder + QStringLiteral("expected"));
    } else {
        // Locked files need a write (the campaign's end moved to its last measure): it
        // never reaches them.
        const bool locked = kind.startsWith(QLatin1String("write")) || kind.startsWith(QLatin1String("exclusive"));
        QVERIFY(bookkeptDatabase(path, locked ? timeText(4, 20) : QString()));
        if (kind == QLatin1String("truncated")) {
            QFile file(path);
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
    std::unique_ptr<PoolHold> hold(checkRuns.isEmpty() ? nullptr : new PoolHold);
    const auto answer = [&hold, checkRuns, path](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (checkRuns == QLatin1String("campaigns") && hold) {
            hold.reset();
            QTRY_COMPARE(SqliteCheck::CheckedFiles::stateOf(path), SqliteCheck::Soundness::Damaged);
        }
        qobject_cast<QDialog *>(modal)->accept();
    };
    QList<DialogScript::Step> steps;
    for (int box = 1; box < boxes.size() - int(lateBox); ++box)
        steps << answer;
    // The dialog itself would open a folder: its name is given as typed.
    steps.prepend(kind == QLatin1String("folder") ? chooseUnwritable(path) : chooseFile(path));
    bool delivered = false;
    const QMetaObject::Connection watch = QObject::connect(
        &DamagedDatabases::instance(), &DamagedDatabases::found, [&delivered] { delivered = true; });
    const auto unwatch = qScopeGuard([watch] {
        QObject::disconnect(watch);
        DatabaseManager::setOpenedHook({});
    });
    QStringList seen;
    {
        DialogScript script(steps);
        QVERIFY(QMetaObject::invokeMethod(&window, "dataLoad"));
        QVERIFY2(script.remaining() == 0, qPrintable(script.seen.join(" | ")));
        seen = script.seen;
    }
    if (hold) {
        // The verdict that comes once the opening has ended is told in a box of its own.
        DialogScript late({answer});
        hold.reset();
        // Any box still to come comes with the damaged verdict's delivery.
        QTRY_VERIFY(delivered);
        seen << late.seen;
    }
    other.end();
    for (QString &box : boxes)
        box = box.contains(QLatin1String("%1")) ? box.arg(path) : box;
    QCOMPARE(seen, boxes);
    QCOMPARE(!window.databaseFile().isEmpty(), shown);
    QCOMPARE(window.meanGraph() != nullptr, shown);
    QCOMPARE(window.findChild<QListWidget *>(QStringLiteral("listWidget"))->count() > 0, shown);
    if (kind != QLatin1String("folder")) {
        QCOMPARE(QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha1), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("site.db")});
    }
}

// A late damaged verdict that comes while a dialog of an export or of the print is open
// waits for the command to end: it writes its file whole, then the file is closed with
// one message.
void TestVyrgraphOpening::lateVerdictWaitsForTheDialog_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("PDF report's save dialog") << "exportPdf";
    QTest::newRow("print dialog") << "print";
    QTest::newRow("CSV export's save dialog") << "exportCsv";
}

void TestVyrgraphOpening::lateVerdictWaitsForTheDialog()
{
    QFETCH(QString, command);
    MessageCapture quiet;
    GraphSession session(*qApp, QDir::tempPath() + QStringLiteral("/lang"));
    SqliteCheck::CheckedFiles::clear();
    const QString path = QORV_DB_PATH() + QStringLiteral("latedialog.db");
    QVERIFY(bookkeptDatabase(path));
    QVERIFY(damageIndexPage(path, QStringLiteral("idx_batch")));
    const QString outputFolder = QDir::tempPath() + QStringLiteral("/late-output");
    QDir(outputFolder).removeRecursively();
    QVERIFY(QDir().mkpath(outputFolder));
    const QString output = outputFolder + (command == "exportCsv" ? "/intervals.csv" : "/report.pdf");

    MainWindow window;
    auto hold = std::make_unique<PoolHold>();
    openDatabase(window, path, {[](QWidget *modal) { qobject_cast<QDialog *>(modal)->accept(); }});
    QVERIFY(window.meanGraph());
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
        return [&hold, &delivered, step](QWidget *modal) {
            hold.reset();
            QTRY_VERIFY(delivered);
            step(modal);
        };
    };
    QList<DialogScript::Step> steps;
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
            dialog->printer()->setOutputFileName(output);
            dialog->accept();
        });
    } else {
        steps << verdictThen(chooseFile(output));
    }
    steps << pressOk();
    DialogScript script(steps);
    QVERIFY(QMetaObject::invokeMethod(&window, command.toLatin1().constData()));
    QTRY_COMPARE(script.remaining(), 0);
    const QString damaged =
        QStringLiteral("La base de statistiques %1 est endommagée : elle n'a été ni lue ni modifiée.").arg(path);
    QCOMPARE(script.seen.last(), damaged);
    QCOMPARE(script.seen.count(damaged), 1);
    QVERIFY(window.databaseFile().isEmpty());
    QVERIFY(!window.meanGraph());
    // Written whole: every interval of the day, every page of the report.
    if (command == QLatin1String("exportCsv")) {
        QVERIFY(fileBytes(output).count('\n') > 1);
        QCOMPARE(fileBytes(output), fileBytes(reference));
    } else {
        QCOMPARE(pdfPages(output), command == QLatin1String("print") ? 1 : 8);
    }
}

VYR_TEST_MAIN(TestVyrgraphOpening)
#include "tst_vyrgraphopening.moc"
