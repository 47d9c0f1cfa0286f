#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

class QStandardItem;
class QStandardItemModel;

namespace vyrgraph {

// Reads a speed-area CSV file (Latin-1, ";" fields, optional double quotes, one record per
// line: country, an unread field, state, area, then pairs of lower and upper speeds) into
// a tree model of countries, states (checkable), areas and their speed intervals.
class CsvFile : public QObject
{
    Q_OBJECT
public:
    // Where open() takes its file from; the default asks with the open-file dialog. An
    // empty answer means the user cancelled.
    using PathChooser = std::function<QString()>;
    static void setPathChooser(PathChooser chooser); // empty: the file dialog again

    CsvFile();
    ~CsvFile() override;

    // Asks for the file and builds the tree; false when cancelled or not readable.
    bool open();
    QStandardItemModel *model() const { return m_model; }

    void parse(QString &field, QChar separator);
    bool addRecord(const QList<QStandardItem *> &fields);
    QStandardItem *addCountry(const QString &country);
    QStandardItem *addState(const QString &country, const QString &state);
    QStandardItem *addArea(const QString &country, const QString &state, const QString &area,
                           const QList<QStandardItem *> &fields);
    QStandardItem *findItem(const QString &name, const QStringList &path) const;
    QStandardItem *findCountry(const QString &country) const { return findItem(country, {}); }
    QStandardItem *findState(const QString &country, const QString &state) const
    {
        return findItem(state, {country});
    }
    QStandardItem *findArea(const QString &country, const QString &state, const QString &area) const
    {
        return findItem(area, {country, state});
    }

private:
    bool read(const QString &path);
    void appendNamedRow(QStandardItem *parent, const QString &name, bool checkable);

    QStandardItemModel *m_model = nullptr;
    QStandardItem *m_root = nullptr;
    QList<QStandardItem *> m_fields;
};

} // namespace vyrgraph
