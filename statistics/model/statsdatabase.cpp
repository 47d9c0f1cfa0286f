#include "statsdatabase.h"

#include "app/core/sqlitecheck.h"
#include "db/daosupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <memory>

void createTableWhenMissing(QSqlDatabase &database, const QString &table, const QStringList &statements)
{
    if (database.tables(QSql::Tables).contains(table, Qt::CaseSensitive))
        return;
    if (!database.driverName().startsWith(QLatin1String("QSQLITE"), Qt::CaseSensitive)) {
        qWarning().noquote() << QStringLiteral("Mysql driver for %1 table not implemented - [Skipped]").arg(table);
        return;
    }
    QSqlQuery query(database);
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            DaoSupport::logQueryFailure(statement, query);
            return;
        }
    }
    qInfo().noquote() << QStringLiteral("'%1' table created").arg(table);
}

namespace {
// The file's verdict, its check run on a worker: a year's file takes seconds to read on a
// loaded machine, during which the GUI thread goes on repainting and serving the exchanges'
// timers and sockets. User input waits, so nothing the user does starts before the open
// it waits for has gone on.
std::shared_ptr<SqliteCheck::Verdict> verdictServingEvents(const QString &path)
{
    std::shared_ptr<SqliteCheck::Verdict> verdict = SqliteCheck::integrityInBackground(path);
    if (verdict->state() != SqliteCheck::Soundness::Pending)
        return verdict;
    QEventLoop loop;
    // Its own thread, not the pool's: the check itself may be queued on the pool.
    const std::unique_ptr<QThread> waiter(QThread::create([verdict] { verdict->wait(); }));
    QObject::connect(waiter.get(), &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    waiter->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    waiter->wait();
    return verdict;
}

// Whether the file's first read meets a lock past the busy time-out.
bool isHeldByAnotherProgram(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return false;
    bool number = false;
    const int code = query.lastError().nativeErrorCode().toInt(&number) & 0xff;
    return number && (code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

bool onGuiThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}
} // namespace

QString statisticsDatabaseRefusal(const QSqlDatabase &database, StatsFileProblem *problem)
{
    StatsFileProblem unused;
    StatsFileProblem &kind = problem ? *problem : unused;
    kind = StatsFileProblem::None;
    if (!DaoSupport::isSqlite(&database))
        return QString();
    const QString path = database.databaseName();
    const QString name = QFileInfo(path).fileName();
    // The page check first: a lock another connection holds a moment is waited for while
    // the window goes on.
    const std::shared_ptr<SqliteCheck::Verdict> verdict = onGuiThread() ? verdictServingEvents(path) : nullptr;
    // A lock of another program still held makes the schema unreadable as well: that says
    // nothing of what the file is, and the user is told who holds it.
    if (isHeldByAnotherProgram(database)) {
        qCritical() << "Database" << path << "is locked by another program - refused, left unchanged [Abort]";
        kind = StatsFileProblem::InUse;
        return QCoreApplication::translate("StatsDatabase", "La base de statistiques %1 est utilisée par un autre "
                                                            "programme : elle n'a pas été modifiée.")
            .arg(name);
    }
    // The recorder creates the tables a file of its own lacks: only Vyrgraph needs the measures.
    const SqliteCheck::Refusal refusal = SqliteCheck::statisticsRefusal(database, false, verdict);
    switch (refusal.kind) {
    case SqliteCheck::RefusalKind::None:
    case SqliteCheck::RefusalKind::NoMeasureTable:
        break;
    case SqliteCheck::RefusalKind::NotSqlite:
    case SqliteCheck::RefusalKind::Unreadable:
        kind = StatsFileProblem::NotStatistics;
        qCritical() << "Database" << path << "is not a readable database - refused [Abort]" << refusal.detail;
        return QCoreApplication::translate("StatsDatabase", "Le fichier %1 n'est pas une base de données.").arg(name);
    case SqliteCheck::RefusalKind::ForeignTable:
        kind = StatsFileProblem::NotStatistics;
        qCritical() << "Database" << path << "holds the table" << refusal.table
                    << "of another program - refused, left unchanged [Abort]";
        return QCoreApplication::translate("StatsDatabase", "Le fichier %1 n'est pas une base de statistiques : il "
                                                            "contient la table %2 d'un autre programme. Il n'a pas "
                                                            "été modifié.")
            .arg(name, refusal.table);
    case SqliteCheck::RefusalKind::Damaged:
        kind = StatsFileProblem::Damaged;
        qCritical() << "Database" << path << "is damaged - refused, left unchanged [Abort]" << refusal.detail;
        return QCoreApplication::translate("StatsDatabase", "La base de statistiques %1 est endommagée : elle n'a "
                                                            "été ni lue ni modifiée.")
            .arg(name);
    }
    return QString();
}
