#include "mainwindow.h"

#include "app/core/apppaths.h"
#include "app/core/clock.h"
#include "app/shell/progresstasks.h"
#include "fleetfixture.h"
#include "limitoncesent.h"
#include "loglines.h"
#include "messagecapture.h"
#include "modalanswer.h"
#include "platform/model/httprequestworker.h"
#include "platform/model/platformaddress.h"
#include "platform/model/qorvcontroller.h"
#include "samepicture.h"
#include "vyrxxdaolayer.h"
#include "windowtestmain.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QSqlQuery>
#include <QTcpServer>

#include <memory>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static qorvController *controller(MainWindow &w) { return w.pController; }
    static VyrxxDaoLayer *database(MainWindow &w) { return w.pDaoLayer; }
    static ProgressTasks *busyWindow(MainWindow &w) { return w.pBusyWindow; }
    static QLabel *internetLabel(MainWindow &w) { return w.lblInternet; }
};
using Access = MainWindowTestAccess;
using namespace Fleet;

namespace {

const int kWaitMs = 20000;

QStringList productNames(MainWindow &w)
{
    QStringList names;
    QSqlQuery query(QSqlDatabase::database(VyrxxDaoLayer::connectionName));
    if (!query.exec("SELECT prod_identification, name FROM product ORDER BY prod_identification"))
        return {"query failed"};
    while (query.next())
        names << query.value(0).toString() + "=" + query.value(1).toString().trimmed();
    Q_UNUSED(w)
    return names;
}

QString cellText(MainWindow &w, int row, int column)
{
    const QTableWidgetItem *item = w.gb73_tableWidget->item(row, column);
    return item ? item->text() : QString("<none>");
}

QProgressBar *bar(MainWindow &w, int row)
{
    QWidget *cell = w.gb73_tableWidget->cellWidget(row, 3);
    return cell ? cell->findChild<QProgressBar *>("cloudBar") : nullptr;
}

bool sameImage(const QLabel *label, const char *resource)
{
    return label && samePicture(label->pixmap(Qt::ReturnByValue), QString::fromLatin1(resource));
}

const QLabel *statusLabel(MainWindow &w, int row)
{
    QWidget *cell = w.gb73_tableWidget->cellWidget(row, 0);
    return cell ? cell->findChild<QLabel *>("cloudStatus") : nullptr;
}

// Every reply of the controller handled: no worker left.
bool repliesHandled(MainWindow &w)
{
    return Access::controller(w)->findChildren<HttpRequestWorker *>().isEmpty();
}

// One entry of the session's task list: a task of a sign, not locking it, of the size given
// when there is one.
QByteArray taskEntry(const QString &sign, const QByteArray &key, int status, const QByteArray &size = QByteArray())
{
    const QByteArray sized = size.isEmpty() ? QByteArray() : R"(,"size":")" + size + R"(")";
    return R"({"key":")" + key + R"(","id":7,"status":)" + QByteArray::number(status) + R"(,"atmel":")"
           + sign.toLatin1() + R"(","locked":false)" + sized + "}";
}

// Stands in a task entry for the size of the archive the upload packed.
const QByteArray kArchiveSize = "<archive size>";

// The task the platform makes of the upload's archive: its size is the archive's.
QByteArray uploadTask(const QByteArray &key, int status)
{
    return taskEntry(kSignA, key, status, kArchiveSize);
}

LocalHttpServer::Reply taskList(const QByteArrayList &entries = {})
{
    return LocalHttpServer::Reply::json(R"({"task":[)" + entries.join(',') + "]}");
}

// The names of the requests the server got, in order.
QStringList requestNames(const LocalHttpServer &server)
{
    QStringList names;
    for (const LocalHttpServer::Request &request : server.requests())
        names << request.name;
    return names;
}

} // namespace

// The fleet page against the local HTTPS server, on a statistics root of two signs and a
// folder that names none: the rows and product records of the fill, the synchronisation
// pass and what the rows and boxes show of it, the display filter, the statistics upload.
class TestFleetPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fleetRowsAndProducts();
    void secondStartCreatesNoProduct();
    void connectedSignProduct();
    void withoutDatabase();
    void passRequestOrder();
    void nothingToCheck_data();
    void nothingToCheck();
    void rowsFollowReplies_data();
    void rowsFollowReplies();
    void filterHidesSynchronized();
    void failingRequestsShowUnknown_data();
    void failingRequestsShowUnknown();
    void internetIndicatorFollowsThePass();
    void uploadRefused_data();
    void uploadRefused();
    void uploadOutcome_data();
    void uploadOutcome();
    void sessionIdNeverLogged_data();
    void sessionIdNeverLogged();
    void uploadFailureNamed_data();
    void uploadFailureNamed();
    void lostReplyClearedByItsTask();
    void lostReplySettledByTheTaskList_data();
    void lostReplySettledByTheTaskList();
    void earlierTaskConfirmsNothing_data();
    void earlierTaskConfirmsNothing();
    void notReceivedUntilTheNextUpload();
    void replyWithoutTaskListKeepsTheLoss();
    void taskTextTakesTheFailureTipAway_data();
    void taskTextTakesTheFailureTipAway();
    void failureNamedInTheBoxes_data();
    void failureNamedInTheBoxes();
    void unverifiedConnectionPicture();

private:
    void buildWindow();
    void runPass();

    // Points the window at a platform that fails as the row says, the local server for the
    // failures of an answer; returns the server that gets the requests.
    LocalHttpServer *failingPlatform(const QString &transport);
    // A window whose first sign may upload: connection type 1, the platform's days known, a
    // task list read (from the server given, when it answers); the requests so far forgotten.
    qorvController *windowReadyToUpload(LocalHttpServer *platform = nullptr);
    // The first sign's upload sent, its reply lost to the platform's silence, and every reply
    // that follows handled.
    void uploadLosingItsReply();
    // Once the upload packed its archive, the platform lists these tasks, the archive's size
    // in place of kArchiveSize.
    void listTasksOncePacked(const QByteArrayList &entries);

    std::unique_ptr<LocalHttpServer> server;
    std::unique_ptr<LocalHttpServer> other; // a platform of one test, e.g. with an untrusted certificate
    std::unique_ptr<MainWindow> window;
};

void TestFleetPage::initTestCase()
{
    server = std::make_unique<LocalHttpServer>(LocalHttpServer::Https);
    QVERIFY(server->isListening());
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
}

void TestFleetPage::init()
{
    VyrClock::setFixedNow(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    QVERIFY(writeStatisticsRoot());
    QFile::remove(QORV_DATABASEFILE());
    setPassReplies(*server);
    server->clearRequests();
}

void TestFleetPage::buildWindow()
{
    window = std::make_unique<MainWindow>("fr_FR", nullptr, nullptr);
}

void TestFleetPage::cleanup()
{
    window.reset();
    other.reset();
    PlatformAddress::setForTesting(server->baseUrl(), "127.0.0.1");
    VyrClock::setDelayScale(1.0);
    QSqlDatabase::removeDatabase(VyrxxDaoLayer::connectionName);
    VyrClock::setFixedNow(QDateTime());
    QDir(QORV_DATABASEFILE()).removeRecursively();
}

void TestFleetPage::runPass()
{
    window->checkCloud();
    // ping, subscribe, three requests per sign, the task list.
    QVERIFY(server->waitForRequests(9, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
}

void TestFleetPage::fleetRowsAndProducts()
{
    MessageCapture log;
    buildWindow();
    QTableWidget *table = window->gb73_tableWidget;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(cellText(*window, 0, 1), kSignA);
    QCOMPARE(cellText(*window, 1, 1), kSignB);
    QCOMPARE(cellText(*window, 0, 2).trimmed(), QString("avenue Foch"));
    QCOMPARE(cellText(*window, 1, 2).trimmed(), QString("Carrefour"));
    QCOMPARE(cellText(*window, 0, 4), QString("Synchronisation"));
    QVERIFY(sameImage(statusLabel(*window, 1), ":/images/dialog-close-2.png"));
    QVERIFY(bar(*window, 0));
    QCOMPARE(bar(*window, 0)->value(), 0);
    QVERIFY(!(table->item(0, 2)->flags() & Qt::ItemIsEditable));
    // No sign identified yet: the first row is the selected one.
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(window->currentDeviceId(), kSignA);
    QVERIFY(log.contains("local devices : not valid serial number"));
    QCOMPARE(productNames(*window),
             (QStringList{kSignA + "=<auto> S/N #" + kSignA, kSignB + "=<auto> S/N #" + kSignB}));
    // Sorting the name column puts the capital first.
    table->sortItems(2);
    QCOMPARE(cellText(*window, 0, 2).trimmed(), QString("Carrefour"));
}

void TestFleetPage::secondStartCreatesNoProduct()
{
    buildWindow();
    window.reset();
    {
        VyrxxDaoLayer database(QORV_DATABASEFILE(), "QSQLITE", QString(), QString());
        ProductRec renamed = database.productDao.loadByIdentification(kSignB);
        renamed.setName("Rond-point");
        QVERIFY(database.productDao.update(renamed));
    }
    QSqlDatabase::removeDatabase(VyrxxDaoLayer::connectionName);
    MessageCapture log;
    buildWindow();
    QVERIFY(!log.contains("added to local database."));
    QCOMPARE(productNames(*window), (QStringList{kSignA + "=<auto> S/N #" + kSignA, kSignB + "=Rond-point"}));
}

void TestFleetPage::connectedSignProduct()
{
    buildWindow();
    QorvFrame &frame = Access::frame(*window);
    frame.setUnid("00AA11BB22CC");
    frame.setDeviceName("Mairie");
    QCOMPARE(window->updateProductRecord(), false);
    QVERIFY(productNames(*window).contains("00AA11BB22CC=Mairie"));
    frame.setDeviceName("Ecole");
    QCOMPARE(window->updateProductRecord(), false);
    QVERIFY(productNames(*window).contains("00AA11BB22CC=Ecole"));
    QCOMPARE(productNames(*window).size(), 3);
    // A sign of the fleet gets its name from the sign, whatever its record said.
    frame.setUnid(kSignA);
    window->updateProductRecord();
    QVERIFY(productNames(*window).contains(kSignA + "=Ecole"));
}

void TestFleetPage::withoutDatabase()
{
    // A folder where the database file should be: it cannot be opened.
    QVERIFY(QDir().mkpath(QORV_DATABASEFILE()));
    MessageCapture log;
    buildWindow();
    QVERIFY(!Access::database(*window)->isValid());
    QCOMPARE(window->gb73_tableWidget->rowCount(), 2);
    QVERIFY(log.contains("warning\tDatabase connection unavailable void MainWindow::populateLocalProduct(QStringList)"));
    QCOMPARE(window->updateProductRecord(), false);
    QVERIFY(log.contains("warning\tDatabase connection unavailable bool MainWindow::updateProductRecord()"));
}

void TestFleetPage::passRequestOrder()
{
    buildWindow();
    MessageCapture log;
    runPass();
    const QStringList perSign{"account", "connection", "statisticslist"};
    const QStringList sequence = QStringList{"ping", "subscribe"} + perSign + perSign + QStringList{"task"};
    QCOMPARE(requestedNames(log.lines()), sequence);
    // Each sign's three requests name it, the first sign's first.
    QStringList signs;
    for (const LocalHttpServer::Request &request : server->requests()) {
        if (perSign.contains(request.name))
            signs << requestSign(request);
    }
    signs.sort();
    QCOMPARE(signs, (QStringList{kSignA, kSignA, kSignA, kSignB, kSignB, kSignB}));
    QTest::qWait(50);
    QCOMPARE(server->requests().size(), 9);
}

void TestFleetPage::nothingToCheck_data()
{
    QTest::addColumn<bool>("activeTask");
    QTest::newRow("a sign with an active task") << true;
    QTest::newRow("an empty fleet table") << false;
}

void TestFleetPage::nothingToCheck()
{
    QFETCH(bool, activeTask);
    if (!activeTask)
        QDir(QORV_STATSDIR()).removeRecursively();
    buildWindow();
    if (activeTask)
        Access::controller(*window)->addActiveTask(kSignB, "k9");
    else
        QCOMPARE(window->gb73_tableWidget->rowCount(), 0);
    window->checkCloud();
    QTest::qWait(100);
    QVERIFY(server->requests().isEmpty());
}

void TestFleetPage::rowsFollowReplies_data()
{
    QTest::addColumn<QByteArray>("connection");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("statusBoxShown");
    QTest::newRow("bluetooth") << QByteArray("bluetooth") << ":/images/dialog-accept-2.png" << false;
    QTest::newRow("gprs") << QByteArray("gprs") << ":/images/16x16/document-encrypt-2.png" << true;
    QTest::newRow("dumb") << QByteArray("dumb") << ":/images/dialog-close-2.png" << true;
}

void TestFleetPage::rowsFollowReplies()
{
    QFETCH(QByteArray, connection);
    QFETCH(QString, icon);
    QFETCH(bool, statusBoxShown);
    setPassReplies(*server, connection);
    buildWindow();
    runPass();

    for (int row = 0; row < 2; ++row)
        QVERIFY(sameImage(statusLabel(*window, row), qPrintable(icon)));
    QCOMPARE(bar(*window, 0)->value(), 100);
    QCOMPARE(bar(*window, 1)->value(), 50);
    QCOMPARE(cellText(*window, 0, 4), QString());
    QVERIFY(window->gb77_toolButton_1->isEnabled());
    // The selected sign's details: the platform's days, then the local ones.
    QCOMPARE(window->gb77_label_3->text(), QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat));
    QCOMPARE(window->gb77_label_5->text(), QLocale().toString(QDate(2024, 3, 4), QLocale::ShortFormat));
    QCOMPARE(window->gb77_label_7->text(), QLocale().toString(QDate(2024, 3, 1), QLocale::ShortFormat));
    QCOMPARE(window->gb77_label_10->text(), QLocale().toString(QDate(2024, 3, 4), QLocale::ShortFormat));
    // The status box reads the account and connection type held when the sign is refreshed:
    // the replies of the pass come in any order, a click refreshes it.
    window->localDeviceSelected(0, 2);
    QCOMPARE(!window->gb77_label_14->isHidden(), statusBoxShown);
    if (statusBoxShown)
        QVERIFY(window->gb77_label_14->text().startsWith("Vous ne pouvez pas télécharger"));

    // Selecting the second sign shows its own days.
    window->localDeviceSelected(1, 1);
    QCOMPARE(window->gb77_label_7->text(), QLocale().toString(QDate(2024, 3, 3), QLocale::ShortFormat));

    // A locked sign shows the lock; released, its connection type again.
    window->radarLocked(kSignA);
    QVERIFY(sameImage(statusLabel(*window, 0), ":/images/16x16/document-encrypt-2.png"));
    window->radarReleased(kSignA);
    QVERIFY(sameImage(statusLabel(*window, 0), qPrintable(icon)));
    QVERIFY(window->gb77_toolButton_1->isEnabled());
}

void TestFleetPage::filterHidesSynchronized()
{
    buildWindow();
    runPass();
    QTableWidget *table = window->gb73_tableWidget;
    window->gb73_comboBox_2->setCurrentIndex(1);
    QVERIFY(table->isRowHidden(0));
    QVERIFY(!table->isRowHidden(1));
    bar(*window, 1)->setValue(99);
    window->progressShowHideRows();
    QVERIFY(!table->isRowHidden(1));
    window->gb73_comboBox_2->setCurrentIndex(0);
    QVERIFY(!table->isRowHidden(0));
}

void TestFleetPage::uploadRefused_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("box");
    QTest::newRow("locked") << "locked" << "verrouillé";
    QTest::newRow("an active task") << "task" << "Une tâche est en cours";
    QTest::newRow("connection type 2") << "gprs" << "pas autorisé";
    // Unknown is told as unknown, not as a refusal of the platform.
    QTest::newRow("no connection reply") << "none" << "Le droit d'envoi des statistiques de ce radar n'est pas connu";
    QTest::newRow("no statistics list") << "list" << "n'a pas pu être lue";
}

void TestFleetPage::uploadRefused()
{
    QFETCH(QString, refusal);
    QFETCH(QString, box);
    buildWindow();
    qorvController *controller = Access::controller(*window);
    if (refusal != "none")
        controller->setConnectionType(kSignA, refusal == "gprs" ? 2 : 1);
    if (refusal != "list")
        controller->setServerFiles(kSignA, {});
    if (refusal == "locked")
        controller->setLocked(kSignA, true);
    else if (refusal == "task")
        controller->addActiveTask(kSignA, "k2");
    MessageCapture log;
    window->gb77_toolButton_1->setEnabled(true);
    ModalAnswer answer(QMessageBox::Ok);
    window->gb77_toolButton_1->click();
    QTest::qWait(100);
    // The refusal is told in the window, not only in the log.
    QVERIFY(answer.answered());
    QVERIFY2(answer.text().contains(box), qPrintable(answer.text()));
    QVERIFY(server->requests().isEmpty());
    QVERIFY(!Access::busyWindow(*window));
    QVERIFY(log.contains(refusal == "none" || refusal == "list" ? "[Unknown]" : "[Failed]"));
}

void TestFleetPage::uploadOutcome_data()
{
    QTest::addColumn<QByteArray>("reply"); // empty: the sign is unknown to the controller
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("taskListAsked");
    QTest::addColumn<QString>("reason"); // the Action cell's tip
    const QString failed = "Erreur téléchargement des statistiques";
    QTest::newRow("accepted") << QByteArray(R"({"data":[{"key":"k1"}]})") << 200 << "Traitement en attente" << true
                              << "";
    // A failure stays in the row, its reason in the tip.
    QTest::newRow("not JSON") << QByteArray("<html>") << 200 << failed << false << "Json parse error";
    QTest::newRow("unknown sign") << QByteArray() << 200 << failed << false << "Radar inconnu";
    // A refusal gives the platform's own reason.
    QTest::newRow("refused, a JSON reason") << QByteArray(R"({"message":"Quota de stockage dépassé"})") << 403
                                            << failed << false
                                            << "Refusé par la plateforme (HTTP 403) : Quota de stockage dépassé";
    QTest::newRow("refused, a text reason") << QByteArray("archive too large") << 413 << failed << false
                                            << "Refusé par la plateforme (HTTP 413) : archive too large";
    QTest::newRow("refused, a page") << QByteArray("<html><body>Internal</body></html>") << 500 << failed << false
                                     << "Erreur de la plateforme (HTTP 500)";
}

void TestFleetPage::uploadOutcome()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, status);
    QFETCH(QString, action);
    QFETCH(bool, taskListAsked);
    qorvController *controller = windowReadyToUpload();
    if (reply.isEmpty()) {
        controller->removeFrame(kSignA);
    } else {
        LocalHttpServer::Reply answer =
            reply.startsWith('{') ? LocalHttpServer::Reply::json(reply) : LocalHttpServer::Reply::text(reply);
        answer.status = status;
        server->setReply("statisticspush", answer);
    }
    // A double click on the row uploads that sign.
    window->localDeviceSynchronized(0, 2);
    if (!reply.isEmpty()) {
        QVERIFY(Access::busyWindow(*window));
        QVERIFY(server->waitForRequests(1, kWaitMs));
        const LocalHttpServer::Request push = server->requests().at(0);
        QCOMPARE(push.name, QString("statisticspush"));
        QVERIFY(push.body.contains("filename=\"stats_upload-" + kSignA.toLatin1() + ".dbz1\""));
    }
    QTRY_VERIFY_WITH_TIMEOUT(!Access::busyWindow(*window), kWaitMs);
    QCOMPARE(cellText(*window, 0, 4), action);
    QTEST(window->gb73_tableWidget->item(0, 4)->toolTip(), "reason");
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    QTest::qWait(50);
    bool asked = false;
    for (const LocalHttpServer::Request &request : server->requests())
        asked = asked || request.name == "task";
    QCOMPARE(asked, taskListAsked);
}

void TestFleetPage::failingRequestsShowUnknown_data()
{
    QTest::addColumn<QString>("failing");     // fails for sign B after a good pass; "ping": no pass
    QTest::addColumn<int>("selectedRow");     // 0 sign A, 1 sign B
    QTest::addColumn<QString>("statusBox");   // start of the status box's text; empty: hidden
    QTest::addColumn<bool>("uploadButton");
    QTest::addColumn<int>("barValue");        // of the selected row; -1: no figure
    QTest::addColumn<QString>("uploadBox");   // start of the upload's box; empty: the upload goes

    const QString noAccount = "Le <i>compte VyrWeb</i> de ce radar n'a pas pu être vérifié";
    const QString noConnection = "Le type de connexion de ce radar n'a pas pu être vérifié";
    const QString noRight = "Le droit d'envoi des statistiques de ce radar n'est pas connu";
    const QString noList = "La liste des statistiques que la plateforme détient pour ce radar n'a pas pu être lue";
    QTest::newRow("account, its sign") << "account" << 1 << noAccount << true << 50 << "";
    QTest::newRow("account, another sign") << "account" << 0 << "" << true << 100 << "";
    QTest::newRow("connection, its sign") << "connection" << 1 << noConnection << false << 50 << noRight;
    QTest::newRow("connection, another sign") << "connection" << 0 << "" << true << 100 << "";
    QTest::newRow("statistics list, its sign") << "statisticslist" << 1 << "" << true << -1 << noList;
    QTest::newRow("statistics list, another sign") << "statisticslist" << 0 << "" << true << 100 << "";
    QTest::newRow("platform unreachable") << "ping" << 0 << noAccount << false << -1 << noRight;
}

// What the platform did not tell stays unknown: the selected sign's status box, upload
// button, bar and upload say so, and the failure of one sign leaves the other as it is.
void TestFleetPage::failingRequestsShowUnknown()
{
    QFETCH(QString, failing);
    QFETCH(int, selectedRow);
    QFETCH(QString, statusBox);
    QFETCH(bool, uploadButton);
    QFETCH(int, barValue);
    QFETCH(QString, uploadBox);
    buildWindow();
    qorvController *controller = Access::controller(*window);
    if (failing == "ping") {
        server->setReply("ping", LocalHttpServer::Reply::withStatus(500));
        window->checkCloud();
        QVERIFY(server->waitForRequests(1, kWaitMs));
    } else {
        runPass();
        server->setReply(failing, LocalHttpServer::Reply::withStatus(500, "{}"));
        if (failing == "account")
            controller->verifyAccount(kSignB);
        else if (failing == "connection")
            controller->verifyConnection(kSignB);
        else
            controller->verifyStatistics(kSignB);
        QVERIFY(server->waitForRequests(10, kWaitMs));
    }
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);

    window->localDeviceSelected(selectedRow, 1);
    QCOMPARE(window->currentDeviceId(), selectedRow == 0 ? kSignA : kSignB);
    if (statusBox.isEmpty()) {
        QVERIFY(window->gb77_label_14->isHidden());
    } else {
        QVERIFY(!window->gb77_label_14->isHidden());
        QVERIFY2(window->gb77_label_14->text().startsWith(statusBox), qPrintable(window->gb77_label_14->text()));
    }
    QCOMPARE(window->gb77_toolButton_1->isEnabled(), uploadButton);
    QCOMPARE(bar(*window, selectedRow)->value(), barValue);
    if (failing == "statisticslist")
        QCOMPARE(cellText(*window, 1, 4), QString("Liste des statistiques non lue"));
    // Selecting the other sign and back: the button follows the selection.
    window->localDeviceSelected(1 - selectedRow, 1);
    window->localDeviceSelected(selectedRow, 1);
    QCOMPARE(window->gb77_toolButton_1->isEnabled(), uploadButton);

    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    const int before = server->requests().size();
    ModalAnswer answer(QMessageBox::Ok, 2000);
    window->localDeviceSynchronized(selectedRow, 2);
    if (uploadBox.isEmpty()) {
        QVERIFY(server->waitForRequests(before + 1, kWaitMs));
        QCOMPARE(server->requests().at(before).name, QString("statisticspush"));
        QTRY_VERIFY_WITH_TIMEOUT(!Access::busyWindow(*window), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    } else {
        QVERIFY(answer.answered());
        QVERIFY2(answer.text().startsWith(uploadBox), qPrintable(answer.text()));
        // The upload would need a worker of the controller: none was made.
        QVERIFY(repliesHandled(*window));
        QCOMPARE(server->requests().size(), before);
    }
}

void TestFleetPage::internetIndicatorFollowsThePass()
{
    buildWindow();
    server->setReply("ping", LocalHttpServer::Reply::withStatus(500));
    QVERIFY(!window->pingServer(false)); // the start-up ping fails
    QVERIFY(Access::internetLabel(*window)->isHidden());
    setPassReplies(*server);
    server->clearRequests();
    runPass(); // a later pass reaches the platform
    QVERIFY(window->getInternet());
    QVERIFY(!Access::internetLabel(*window)->isHidden());
    server->setReply("ping", LocalHttpServer::Reply::withStatus(500));
    window->checkCloud();
    QVERIFY(server->waitForRequests(10, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    QVERIFY(!window->getInternet());
    QVERIFY(Access::internetLabel(*window)->isHidden());
}

void TestFleetPage::sessionIdNeverLogged_data()
{
    QTest::addColumn<bool>("toLogFile"); // the program's log file, else every captured message
    QTest::newRow("log.txt") << true;
    QTest::newRow("captured messages") << false;
}

void TestFleetPage::sessionIdNeverLogged()
{
    QFETCH(bool, toLogFile);
    buildWindow();
    LogLines log(toLogFile);
    runPass();
    // A failed task list names the session.
    server->setReply("task", LocalHttpServer::Reply::withStatus(500, "{}"));
    Access::controller(*window)->verifyProgressFull();
    QVERIFY(server->waitForRequests(10, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);

    const QStringList lines = log.lines();
    QVERIFY(lines.size() > 20);
    const QString joined = lines.join('\n');
    QVERIFY2(joined.contains("Session established [Success] <session>"), qPrintable(joined.right(3000)));
    QVERIFY(joined.contains("void MainWindow::taskProgressFailed(QString, QString) \"<session>\" Reason="));
    for (const QString &line : qAsConst(lines))
        QVERIFY2(!line.contains(QString::fromLatin1(kSession)), qPrintable(line));
}

qorvController *TestFleetPage::windowReadyToUpload(LocalHttpServer *platform)
{
    buildWindow();
    qorvController *controller = Access::controller(*window);
    controller->setConnectionType(kSignA, 1);
    controller->setServerFiles(kSignA, {});
    // The task list names its session.
    controller->setSession(QString::fromLatin1(kSession));
    controller->verifyProgressFull();
    if (!QTest::qWaitFor([this] { return repliesHandled(*window); }, kWaitMs))
        qWarning("the task list read before the upload got no reply");
    (platform ? platform : server.get())->clearRequests();
    return controller;
}

void TestFleetPage::uploadLosingItsReply()
{
    server->setReply("statisticspush", LocalHttpServer::Reply::silent());
    LimitOnceSent silence(*server, "statisticspush", *Access::controller(*window));
    window->localDeviceSynchronized(0, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!Access::busyWindow(*window), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window) && !Access::controller(*window)->uploadReplyLost(kSignA), kWaitMs);
}

void TestFleetPage::listTasksOncePacked(const QByteArrayList &entries)
{
    qorvController *controller = Access::controller(*window);
    const QString archive = controller->uploadArchivePath(kSignA);
    QObject::connect(controller, QOverload<QString, bool>::of(&qorvController::taskChanged), window.get(),
                     [this, archive, entries](const QString &step, bool completed) {
                         if (step != "Archivage statistiques" || !completed)
                             return;
                         const QByteArray size = QByteArray::number(QFileInfo(archive).size());
                         QByteArrayList sized;
                         for (QByteArray entry : entries)
                             sized << entry.replace(kArchiveSize, size);
                         server->setReply("task", taskList(sized));
                     });
}

LocalHttpServer *TestFleetPage::failingPlatform(const QString &transport)
{
    if (transport == "untrusted certificate") {
        other = std::make_unique<LocalHttpServer>(LocalHttpServer::HttpsUntrusted);
        PlatformAddress::setForTesting(other->baseUrl(), "127.0.0.1");
        return other.get();
    }
    if (transport == "unreached") {
        // A port that was free a moment ago: nothing listens on it now.
        QTcpServer closed;
        if (!closed.listen(QHostAddress::LocalHost, 0))
            return nullptr;
        const quint16 port = closed.serverPort();
        closed.close();
        PlatformAddress::setForTesting(QStringLiteral("https://127.0.0.1:%1/").arg(port), "127.0.0.1");
        return nullptr;
    }
    return server.get();
}

void TestFleetPage::uploadFailureNamed_data()
{
    QTest::addColumn<QString>("transport"); // how the exchange goes beyond the answer itself
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("shown");     // the Action cell's tip
    QTest::addColumn<bool>("taskListAsked");
    const QByteArray accepted = R"({"prod_id":"0123456789AB","data":[{"key":"k1"}]})";
    const QString lost = "Réponse perdue : la plateforme a peut-être reçu les statistiques";
    QTest::newRow("refused, a JSON reason") << "answer" << 403 << QByteArray(R"({"error":"Compte suspendu"})")
                                            << "Refusé par la plateforme (HTTP 403) : Compte suspendu" << false;
    QTest::newRow("refused, no reason") << "answer" << 404 << QByteArray() << "Refusé par la plateforme (HTTP 404)"
                                        << false;
    QTest::newRow("error answer, a page") << "answer" << 500 << QByteArray("<html><body>Internal</body></html>")
                                          << "Erreur de la plateforme (HTTP 500)" << false;
    QTest::newRow("error answer, a JSON reason") << "answer" << 503 << QByteArray(R"({"message":"Maintenance"})")
                                                 << "Erreur de la plateforme (HTTP 503) : Maintenance" << false;
    // The platform took the archive and made a task: only the reply did not come whole.
    QTest::newRow("accepted, reply cut short") << "cut short" << 200 << accepted << lost << true;
    QTest::newRow("closed once the archive was sent") << "hang up" << 200 << accepted << lost << true;
    // The whole archive left: the platform may be working on it past the worker's patience.
    QTest::newRow("silence once the archive was sent") << "silence" << 200 << QByteArray() << lost << true;
    QTest::newRow("refused certificate") << "untrusted certificate" << 200 << accepted
                                         << "Erreur de communication : le certificat de la plateforme a été refusé"
                                         << false;
    QTest::newRow("unreached") << "unreached" << 200 << accepted
                               << "Erreur de communication : la plateforme n'a pas pu être jointe" << false;
}

// What went wrong with an upload is named as it is: a refusal is the platform's, an error
// answer is not a refusal, a lost reply may hide an accepted archive (the task list is
// asked), and silence, a refused certificate and an unreached platform are each told.
void TestFleetPage::uploadFailureNamed()
{
    QFETCH(QString, transport);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, shown);
    QFETCH(bool, taskListAsked);
    LocalHttpServer *platform = failingPlatform(transport);
    LocalHttpServer::Reply answer =
        body.startsWith('{') ? LocalHttpServer::Reply::json(body) : LocalHttpServer::Reply::text(body);
    answer.status = status;
    if (transport == "cut short")
        answer.cutAfterBytes = 10;
    else if (transport == "hang up")
        answer.hangUp = true;
    else if (transport == "silence")
        answer = LocalHttpServer::Reply::silent();
    if (platform) {
        setPassReplies(*platform);
        platform->setReply("statisticspush", answer);
    }
    qorvController *controller = windowReadyToUpload(platform);
    std::unique_ptr<LimitOnceSent> silence;
    if (transport == "silence")
        silence = std::make_unique<LimitOnceSent>(*platform, "statisticspush", *controller);
    MessageCapture log;
    // The task list asked after a lost reply may settle it at once: the row and the loss are
    // read when the failure is told, after the window's own slot.
    QString action;
    QString tip;
    bool lost = false;
    QObject context;
    QObject::connect(controller, &qorvController::statUploadFailed, &context, [&](const QString &, const QString &) {
        action = cellText(*window, 0, 4);
        tip = window->gb73_tableWidget->item(0, 4)->toolTip();
        lost = controller->uploadReplyLost(kSignA);
    });
    window->localDeviceSynchronized(0, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!Access::busyWindow(*window), kWaitMs);
    QCOMPARE(action, QString("Erreur téléchargement des statistiques"));
    QCOMPARE(tip, shown);
    QCOMPARE(lost, taskListAsked);
    // Once every reply is handled, a task list asked would have reached the platform.
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    bool asked = false;
    for (const LocalHttpServer::Request &request : platform ? platform->requests() : QList<LocalHttpServer::Request>())
        asked = asked || request.name == "task";
    QCOMPARE(asked, taskListAsked);
    // That list shows no task of the sign: the platform kept nothing of the upload.
    if (taskListAsked)
        QCOMPARE(cellText(*window, 0, 4), QString("Statistiques non reçues par la plateforme"));
    if (transport == "untrusted certificate")
        QVERIFY(log.contains("warning\tSSL error"));
}

// The task list that shows the sign's task after a lost reply clears the failure.
void TestFleetPage::lostReplyClearedByItsTask()
{
    LocalHttpServer::Reply cut = LocalHttpServer::Reply::json(R"({"prod_id":"0123456789AB","data":[{"key":"k1"}]})");
    cut.cutAfterBytes = 12;
    server->setReply("statisticspush", cut);
    qorvController *controller = windowReadyToUpload();
    // The list the window asks once the reply is lost holds the upload's task.
    listTasksOncePacked({uploadTask("k1", 1)});
    QTableWidgetItem *action = window->gb73_tableWidget->item(0, 4);
    QString lostTip;
    QObject context;
    QObject::connect(controller, &qorvController::statUploadFailed, &context,
                     [&](const QString &, const QString &) { lostTip = action->toolTip(); });
    window->localDeviceSynchronized(0, 2);
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window) && !controller->uploadReplyLost(kSignA), kWaitMs);
    QVERIFY2(lostTip.startsWith("Réponse perdue"), qPrintable(lostTip));
    QCOMPARE(requestNames(*server), (QStringList{"statisticspush", "task"}));
    QCOMPARE(action->toolTip(), QString());
    QCOMPARE(action->text(), QString("Traitement en attente"));
}

void TestFleetPage::lostReplySettledByTheTaskList_data()
{
    QTest::addColumn<QByteArrayList>("tasks"); // the task list after the loss
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("archiveKept");
    const QString notReceived = "Statistiques non reçues par la plateforme";
    const QString notKept = "La plateforme ne montre aucun traitement de cet envoi : les statistiques envoyées n'ont "
                            "pas été gardées";
    const QString unconfirmed = "Envoi des statistiques non confirmé";
    const QString archiveKept = "La réponse de la plateforme a été perdue et ses traitements ne permettent pas de "
                                "savoir si elle a reçu les statistiques : l'archive envoyée est gardée";
    QTest::newRow("the upload's own task") << QByteArrayList{uploadTask("k1", 1)} << "Traitement en attente" << ""
                                           << false;
    // Another installation uploaded the sign's statistics since this archive left.
    QTest::newRow("another sender's task since") << QByteArrayList{taskEntry(kSignA, "k5", 1, "3000")} << unconfirmed
                                                 << archiveKept << true;
    QTest::newRow("another sender's task without a size") << QByteArrayList{taskEntry(kSignA, "k5", 2)}
                                                          << unconfirmed << archiveKept << true;
    QTest::newRow("another sender's task and the upload's own")
        << QByteArrayList{taskEntry(kSignA, "k5", 2, "3000"), uploadTask("k1", 1)} << "Traitement en attente" << ""
        << false;
    // Only the task of an earlier upload: the platform kept nothing of this one.
    QTest::newRow("an earlier task of the sign") << QByteArrayList{taskEntry(kSignA, "k0", 0)} << notReceived
                                                 << notKept << false;
    QTest::newRow("no task at all") << QByteArrayList() << notReceived << notKept << false;
    QTest::newRow("only another sign's task") << QByteArrayList{taskEntry(kSignB, "k1", 1)} << notReceived << notKept
                                              << false;
}

// The platform stays silent once the whole archive has left: the reply is lost, and only
// the task the upload created, of its archive's size, tells that the archive arrived. The
// task list settles it: the archive kept for the question goes, unless a task of the sign
// that may be anyone's leaves the question open.
void TestFleetPage::lostReplySettledByTheTaskList()
{
    QFETCH(QByteArrayList, tasks);
    QFETCH(QString, action);
    QFETCH(QString, tip);
    QFETCH(bool, archiveKept);
    // The sign's earlier upload: its task has ended.
    server->setReply("task", taskList({taskEntry(kSignA, "k0", 0)}));
    qorvController *controller = windowReadyToUpload();
    listTasksOncePacked(tasks);
    const QString archive = controller->uploadArchivePath(kSignA);
    QTableWidgetItem *cell = window->gb73_tableWidget->item(0, 4);

    // The task list may settle the loss at once: what the row told and kept is read when the
    // loss is told, after the window's own slot.
    QString lostTip;
    bool keptWhileLost = false;
    QObject context;
    QObject::connect(controller, &qorvController::statUploadFailed, &context, [&](const QString &, const QString &) {
        lostTip = cell->toolTip();
        keptWhileLost = QFile::exists(archive);
    });
    uploadLosingItsReply();
    QVERIFY2(lostTip.startsWith("Réponse perdue"), qPrintable(lostTip));
    QVERIFY(keptWhileLost);
    QCOMPARE(requestNames(*server), (QStringList{"statisticspush", "task"}));

    QCOMPARE(cell->text(), action);
    QCOMPARE(cell->toolTip(), tip);
    QCOMPARE(QFile::exists(archive), archiveKept);
}

void TestFleetPage::earlierTaskConfirmsNothing_data()
{
    QTest::addColumn<QByteArray>("firstList"); // the list the upload asks first: its entries, or "fails"
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("archiveKept");
    const QStringList lost{"task", "statisticspush", "task"};
    const QByteArray earlier = taskEntry(kSignA, "k0", 0);
    QTest::newRow("the list read first") << earlier << lost << "Statistiques non reçues par la plateforme"
                                         << "La plateforme ne montre aucun traitement de cet envoi : les "
                                            "statistiques envoyées n'ont pas été gardées"
                                         << false;
    // Of the earlier tasks the list showed, the one that was not its last is known too.
    QTest::newRow("two tasks read first") << earlier + ',' + taskEntry(kSignA, "k9", 0) << lost
                                          << "Statistiques non reçues par la plateforme"
                                          << "La plateforme ne montre aucun traitement de cet envoi : les "
                                             "statistiques envoyées n'ont pas été gardées"
                                          << false;
    // Without the sign's earlier keys its finished task tells nothing either way.
    QTest::newRow("the first list failed") << QByteArray("fails") << lost << "Envoi des statistiques non confirmé"
                                           << "La réponse de la plateforme a été perdue et ses traitements ne "
                                              "permettent pas de savoir si elle a reçu les statistiques : "
                                              "l'archive envoyée est gardée"
                                           << true;
    // The first list shows a task the window could not know of: nothing leaves while it runs.
    QTest::newRow("a task running") << taskEntry(kSignA, "k0", 2) << QStringList{"task"}
                                    << "Erreur téléchargement des statistiques"
                                    << "Une tâche de la plateforme est en cours pour ce radar" << false;
}

// Started again, the window knows none of the sign's tasks, while the platform holds the one
// of an earlier upload, finished: the first upload reads the task list before its archive
// leaves, so that this task cannot pass for the upload's own once its reply is lost.
void TestFleetPage::earlierTaskConfirmsNothing()
{
    QFETCH(QByteArray, firstList);
    QFETCH(QStringList, requests);
    QFETCH(QString, action);
    QFETCH(QString, tip);
    QFETCH(bool, archiveKept);
    const LocalHttpServer::Reply earlier = taskList({taskEntry(kSignA, "k0", 0)});
    server->setReply("task", firstList == "fails" ? LocalHttpServer::Reply::withStatus(500, "{}")
                                                  : taskList({firstList}));
    buildWindow();
    qorvController *controller = Access::controller(*window);
    controller->setConnectionType(kSignA, 1);
    controller->setServerFiles(kSignA, {});
    controller->setSession(QString::fromLatin1(kSession));
    // Once the upload leaves, the platform lists the earlier task.
    QObject context;
    QObject::connect(controller, &qorvController::statUploadStart, &context,
                     [&] { server->setReply("task", earlier); });
    uploadLosingItsReply();

    QCOMPARE(requestNames(*server), requests);
    QCOMPARE(cellText(*window, 0, 4), action);
    QCOMPARE(window->gb73_tableWidget->item(0, 4)->toolTip(), tip);
    QCOMPARE(QFile::exists(controller->uploadArchivePath(kSignA)), archiveKept);
}

// Told that the platform did not keep the upload, the row goes on saying so through the task
// and statistics lists that follow; the sign's next upload starts a new story.
void TestFleetPage::notReceivedUntilTheNextUpload()
{
    server->setReply("task", taskList({taskEntry(kSignA, "k0", 0)}));
    qorvController *controller = windowReadyToUpload();
    uploadLosingItsReply();
    QTableWidgetItem *cell = window->gb73_tableWidget->item(0, 4);
    const QString notReceived = "Statistiques non reçues par la plateforme";
    QCOMPARE(cell->text(), notReceived);
    const QString tip = cell->toolTip();
    QVERIFY2(tip.startsWith("La plateforme ne montre aucun traitement"), qPrintable(tip));

    controller->verifyProgressFull();
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    controller->verifyStatistics(kSignA);
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    QCOMPARE(requestNames(*server), (QStringList{"statisticspush", "task", "task", "statisticslist"}));
    QCOMPARE(cell->text(), notReceived);
    QCOMPARE(cell->toolTip(), tip);

    server->setReply("statisticspush", LocalHttpServer::Reply::json(R"({"data":[{"key":"k1"}]})"));
    server->setReply("task", taskList({taskEntry(kSignA, "k1", 1)}));
    QString started;
    QObject context;
    QObject::connect(controller, &qorvController::statUploadStart, &context,
                     [&] { started = cell->text() + '|' + cell->toolTip(); });
    window->localDeviceSynchronized(0, 2);
    QTRY_VERIFY_WITH_TIMEOUT(!Access::busyWindow(*window) && repliesHandled(*window), kWaitMs);
    QCOMPARE(started, QString("Téléchargement des statistiques|"));
    QCOMPARE(cell->text(), QString("Traitement en attente"));
    QCOMPARE(cell->toolTip(), QString());
}

// A task reply without its list says nothing of the sign's tasks: the loss stays told, its
// archive kept.
void TestFleetPage::replyWithoutTaskListKeepsTheLoss()
{
    qorvController *controller = windowReadyToUpload();
    server->setReply("task", LocalHttpServer::Reply::json("{}"));
    server->setReply("statisticspush", LocalHttpServer::Reply::silent());
    LimitOnceSent silence(*server, "statisticspush", *controller);
    window->localDeviceSynchronized(0, 2);
    // The window asks the task list in the slot that closes the busy window.
    QTRY_VERIFY_WITH_TIMEOUT(!Access::busyWindow(*window) && repliesHandled(*window), kWaitMs);
    QCOMPARE(requestNames(*server), (QStringList{"statisticspush", "task"}));
    QVERIFY(controller->uploadReplyLost(kSignA));
    QVERIFY(QFile::exists(controller->uploadArchivePath(kSignA)));
    QCOMPARE(cellText(*window, 0, 4), QString("Erreur téléchargement des statistiques"));
    QVERIFY(window->gb73_tableWidget->item(0, 4)->toolTip().startsWith("Réponse perdue"));
}

void TestFleetPage::taskTextTakesTheFailureTipAway_data()
{
    QTest::addColumn<int>("status"); // of the sign's task in the next task list
    QTest::addColumn<QString>("action");
    QTest::newRow("no task running") << 0 << " ";
    QTest::newRow("a task waiting") << 1 << "Traitement en attente";
}

// A refused upload leaves its reason in the row's tip; the task list's text that replaces
// the failure's takes the reason with it.
void TestFleetPage::taskTextTakesTheFailureTipAway()
{
    QFETCH(int, status);
    QFETCH(QString, action);
    server->setReply("statisticspush", LocalHttpServer::Reply::withStatus(403));
    qorvController *controller = windowReadyToUpload();
    QTableWidgetItem *cell = window->gb73_tableWidget->item(0, 4);
    window->localDeviceSynchronized(0, 2);
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    QCOMPARE(cell->toolTip(), QString("Refusé par la plateforme (HTTP 403)"));

    const QByteArray entry = R"({"key":"k1","id":7,"status":)" + QByteArray::number(status) + R"(,"atmel":")"
                             + kSignA.toLatin1() + R"(","locked":false})";
    server->setReply("task", LocalHttpServer::Reply::json("{\"task\":[" + entry + "]}"));
    controller->verifyProgressFull();
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    QCOMPARE(cell->text(), action);
    QCOMPARE(cell->toolTip(), QString());
}

void TestFleetPage::failureNamedInTheBoxes_data()
{
    QTest::addColumn<QString>("transport");
    QTest::addColumn<QString>("why");
    QTest::newRow("untrusted certificate") << "untrusted certificate" << "le certificat de la plateforme a été refusé";
    QTest::newRow("HTTP 500") << "answer" << "la plateforme a répondu par une erreur (HTTP 500)";
    QTest::newRow("silence") << "silence" << "la plateforme n'a pas répondu à temps";
}

// A pass that fails at the platform, and the report upload: the status box, the upload's
// box and the report's box say why, not that the platform did not answer or that the
// user's connection is at fault.
void TestFleetPage::failureNamedInTheBoxes()
{
    QFETCH(QString, transport);
    QFETCH(QString, why);
    LocalHttpServer *platform = failingPlatform(transport);
    QVERIFY(platform);
    if (transport == "silence")
        VyrClock::setDelayScale(0.05); // the worker's 30 s of silence become 1.5 s
    setPassReplies(*platform);
    const LocalHttpServer::Reply failing =
        transport == "silence" ? LocalHttpServer::Reply::silent() : LocalHttpServer::Reply::withStatus(500, "{}");
    platform->setReply("ping", failing);
    platform->setReply("report", failing);
    buildWindow();
    MessageCapture log;
    window->checkCloud();
    QVERIFY(platform->waitForRequests(transport == "untrusted certificate" ? 0 : 1, kWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);

    window->localDeviceSelected(0, 1);
    QVERIFY(!window->gb77_label_14->isHidden());
    QCOMPARE(window->gb77_label_14->text(), "Le <i>compte VyrWeb</i> de ce radar n'a pas pu être vérifié : " + why + ".");
    {
        ModalAnswer answer(QMessageBox::Ok, kWaitMs);
        window->localDeviceSynchronized(0, 2);
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), "Le droit d'envoi des statistiques de ce radar n'est pas connu : " + why + ".");
    }
    {
        ModalAnswer answer(QMessageBox::Ok, kWaitMs);
        window->pushReport();
        QVERIFY(answer.answered());
        QCOMPARE(answer.text(), "Erreur lors de l'envoi du rapport : " + why
                                    + ".\n\nSi le problème persiste vous pouvez contacter le S.A.V. Vasktel\n");
    }
    if (transport == "untrusted certificate")
        QVERIFY(log.contains("warning\tSSL error"));
}

// A sign whose connection answer failed: a picture of its own and the failure in its
// tip, not the refused sign's red cross; a later answer brings its connection type back.
void TestFleetPage::unverifiedConnectionPicture()
{
    buildWindow();
    runPass();
    server->setReply("connection", LocalHttpServer::Reply::withStatus(500, "{}"));
    Access::controller(*window)->verifyConnection(kSignB);
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    const QLabel *status = statusLabel(*window, 1);
    QVERIFY(sameImage(status, ":/images/connection-unverified.png"));
    QVERIFY(!sameImage(status, ":/images/dialog-close-2.png"));
    QCOMPARE(status->toolTip(),
             QString("Type de connexion non vérifié : la plateforme a répondu par une erreur (HTTP 500)"));
    QVERIFY(sameImage(statusLabel(*window, 0), ":/images/dialog-accept-2.png"));

    setPassReplies(*server);
    Access::controller(*window)->verifyConnection(kSignB);
    QTRY_VERIFY_WITH_TIMEOUT(repliesHandled(*window), kWaitMs);
    QVERIFY(sameImage(status, ":/images/dialog-accept-2.png"));
    QCOMPARE(status->toolTip(), QString());
}

VYR_WINDOW_TEST_MAIN(TestFleetPage)
#include "tst_fleetpage.moc"
