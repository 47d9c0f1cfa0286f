/*
 * Records in which layout the sign's measures were stored, by writing the highest measure id at
 * each change of layout. note adds an entry before rows in a new layout are stored, current gives
 * the latest entry, and spans with layoutOfRow leads from a measure id back to its layout. Rows of
 * measure are not touched: the link rests on their ids growing.
 */
#include "recordinglayoutdao.h"

#include "statsdatabase.h"

#include "app/core/clock.h"
#include "db/daosupport.h"
#include "db/datetexts.h"

#include <QDebug>
#include <QSqlQuery>

RecordingLayoutDao::RecordingLayoutDao(QSqlDatabase *database)
    : m_database(database)
{
}

QString RecordingLayoutDao::createStatement()
{
    return QStringLiteral("CREATE TABLE recording_layout") + "(" + " `rl_id` INTEGER PRIMARY KEY AUTOINCREMENT,"
           + " `rl_layout` TEXT NOT NULL," + " `rl_after` INTEGER NOT NULL," + " `rl_date` DATETIME NOT NULL" + ");";
}

void RecordingLayoutDao::createTable()
{
    createTableWhenMissing(*m_database, QStringLiteral("recording_layout"), {createStatement()});
}

bool RecordingLayoutDao::current(QString *layout)
{
    layout->clear();
    // A missing table is a normal state, not a failure: the layout stays empty and the result is
    // true.
    if (!m_database->tables().contains(QStringLiteral("recording_layout")))
        return true;
    const QString statement = QStringLiteral("SELECT rl_layout FROM recording_layout ORDER BY rl_id DESC LIMIT 1");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    if (query.next())
        *layout = query.value(0).toString();
    return true;
}

// Must be called before the first row in the new layout is stored, since the highest id at this
// moment becomes the border.
bool RecordingLayoutDao::note(const QString &layout, const QDateTime &at)
{
    createTable();
    QString known;
    if (!current(&known))
        return false;
    if (known == layout)
        return true;
    // MAX without GROUP BY gives one row even when measure is empty, and IFNULL then makes the
    // border 0. With 120 as the highest id, the new span starts at row 121.
    const QString statement = QStringLiteral(
        "INSERT INTO recording_layout (rl_layout, rl_after, rl_date) SELECT :rl_layout, IFNULL(MAX(meas_id), 0), "
        ":rl_date FROM measure");
    QSqlQuery query(*m_database);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":rl_layout"), layout);
    query.bindValue(QStringLiteral(":rl_date"), DateTexts::toText(at.isValid() ? at : VyrClock::now()));
    if (!query.exec()) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    qInfo().noquote() << "Recording layout" << (known.isEmpty() ? QStringLiteral("(none kept)") : known) << "->" << layout;
    return true;
}

bool RecordingLayoutDao::spans(QList<Span> *spans)
{
    spans->clear();
    if (!m_database->tables().contains(QStringLiteral("recording_layout")))
        return true;
    const QString statement = QStringLiteral("SELECT rl_after, rl_layout FROM recording_layout ORDER BY rl_id");
    QSqlQuery query(*m_database);
    if (!query.exec(statement)) {
        DaoSupport::logQueryFailure(statement, query);
        return false;
    }
    while (query.next())
        spans->append({query.value(0).toLongLong(), query.value(1).toString()});
    return true;
}

QString RecordingLayoutDao::layoutOfRow(const QList<Span> &spans, qint64 id)
{
    QString layout;
    for (const Span &span : spans) {
        // Relies on spans being in ascending order of after. With {0, "C"} and {120, "D"}, row 120
        // gives "C" and row 121 gives "D".
        if (id <= span.after)
            break;
        layout = span.layout;
    }
    return layout;
}

bool RecordingLayoutDao::keepsVehicleTimes(const QString &layout)
{
    return layout == QLatin1String("D") || layout == QLatin1String("SECOND");
}
