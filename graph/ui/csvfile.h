#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

class QStandardItem;
class QStandardItemModel;

namespace vyrgraph {

// Reads a speed-area CSV file (Latin-1, ";" fields, optional double quotes, one record per
// line: country, an unread field, state, area, then pairs of lower and upper speeds) into
// a tree model of countries, states (checkable), areas and their speed intervals.
// One pass over the bytes; countries, states and areas are found through an index.
class CsvFile : public QObject
{
    Q_OBJECT
public:
    // Where open() takes its file from; the default asks with the open-file dialog. An
    // empty answer means the user cancelled.
    using PathChooser = std::function<QString()>;
    static void setPathChooser(PathChooser chooser); // empty: the file dialog again

    CsvFile();

    // Asks for the file and builds the tree. False when cancelled, or (after one message
    // naming the file) when the file cannot be read, is empty, ends inside a quoted field or
    // holds no valid record; the tree is then empty. Records skipped for a wrong field count
    // or an unreadable speed are reported together in one message after the read.
    bool open();
    QStandardItemModel *model() const { return m_model; }

    QStandardItem *findCountry(const QString &country) const;
    QStandardItem *findState(const QString &country, const QString &state) const;
    QStandardItem *findArea(const QString &country, const QString &state, const QString &area) const;
    // Whole-tree search: the first item of that name whose nearest ancestors carry the
    // path's names (the path runs from the top down).
    QStandardItem *findItem(const QString &name, const QStringList &path) const;

private:
    enum class RecordResult { TooShort, Bad, Added };

    bool read(const QString &path);
    void fail(const QString &message);
    RecordResult addRecord(const QStringList &fields);
    QStandardItem *addCountry(const QString &country);
    QStandardItem *addState(const QString &country, const QString &state);
    QStandardItem *addArea(const QString &country, const QString &state, const QString &area);
    QStandardItem *appendNamedRow(QStandardItem *parent, const QString &name, bool checkable);

    QStandardItemModel *m_model = nullptr;
    QStandardItem *m_root = nullptr;
    // Key: the names from the country down, joined by a zero character (the text ends at
    // the first zero byte, so no name holds one).
    QHash<QString, QStandardItem *> m_index;
};

} // namespace vyrgraph
