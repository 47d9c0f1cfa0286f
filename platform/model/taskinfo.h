#pragma once

#include <QDateTime>
#include <QString>

class QSqlDatabase;
struct TableSchema;

// The platform's processing task of one sign, as the progress and task-list replies report
// it: the controller keeps one per sign in its task pool. A plain value holder.
class TaskInfo
{
public:
    TaskInfo();

    // A fresh record: id, code, size and progress 0, status -1, an empty message. The key,
    // duration, eta and the three dates are kept.
    void reset();

    int getId() const { return id; }
    void setId(int value) { id = value; }
    QString getKey() const { return key; }
    void setKey(const QString &value) { key = value; }
    int getCode() const { return code; }
    void setCode(int value) { code = value; }
    int getSize() const { return size; }
    void setSize(int value) { size = value; }
    int getProgress() const { return progress; }
    void setProgress(int value) { progress = value; }
    int getStatus() const { return status; }
    void setStatus(int value) { status = value; }
    int getDuration() const { return duration; }
    void setDuration(int value) { duration = value; }
    int getEta() const { return eta; }
    void setEta(int value) { eta = value; }
    QDateTime getCreated() const { return created; }
    void setCreated(const QDateTime &value) { created = value; }
    QDateTime getUpdated() const { return updated; }
    void setUpdated(const QDateTime &value) { updated = value; }
    QDateTime getClosed() const { return closed; }
    void setClosed(const QDateTime &value) { closed = value; }
    QString getMessage() const { return message; }
    void setMessage(const QString &value) { message = value; }

    // The processing step (code 1 data integration, 2 statistics computation, else general).
    QString stepText() const;
    // The status (0 done, 1 waiting, 2 running, 3 failed); a single space for any other.
    QString statusText() const;

    // Table "task" of the application database, one row per (product, task key).
    static const TableSchema &tableSchema();
    bool insertRecord(QSqlDatabase *database, int productRowId) const;
    // Updates the row of this record's key for the product; false when none was changed.
    bool updateRecord(QSqlDatabase *database, int productRowId) const;

private:
    int id = 0;
    QString key;
    int code = 0;
    int size = 0;
    int progress = 0;
    int status = -1;
    int duration = 0;
    int eta = 0;
    QDateTime created;
    QDateTime updated;
    QDateTime closed;
    QString message;
};
