/*
 * Serves slot records to a QML list and answers lookups by slot id. The view reads rows through
 * rowCount, data and roleNames, while the id-based methods first turn the id into a row with
 * rowForSlot. The rows come from a copy of the pointer list taken at construction, so the records
 * must stay alive, and later changes to the caller's vector do not show.
 */
#include "slotmodel.h"

#include <QDebug>

SlotModel::SlotModel(const QVector<SlotRec *> &records, QObject *parent)
    : QAbstractListModel(parent), m_slots(records)
{
    qDebug() << "Slot list loaded with" << m_slots.size() << "elements";
}

int SlotModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : m_slots.size();
}

QVariant SlotModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int row = index.row();
    const SlotRec *slot = row < m_slots.size() ? m_slots.at(row) : nullptr;
    // A null entry is reported like a row past the end.
    if (!slot) {
        qCritical() << "index.row" << row << "inconsistency with" << m_slots.size();
        return QVariant();
    }
    switch (role) {
    case IdRole:
        qDebug() << "SlotId=" << slot->getId();
        return slot->getId();
    case NameRole:
        qDebug() << "SlotName=" << slot->getName();
        return slot->getName();
    case ColorRole:
        qDebug() << "SlotColor=" << slot->getColor();
        return slot->getColor();
    case TimeSlotsRole:
        // The list shows the windows through slotTimeSlot; this line of an entry stays blank.
        qDebug() << "timeslots";
        return QStringLiteral(" ");
    default:
        qWarning() << "unknown data ?";
        return QVariant();
    }
}

QHash<int, QByteArray> SlotModel::roleNames() const
{
    static const QHash<int, QByteArray> names{
        {IdRole, "id"}, {NameRole, "name"}, {ColorRole, "color"}, {TimeSlotsRole, "timeslots"}};
    return names;
}

// Linear search that skips null entries, so callers may dereference the record of a row it finds.
// With duplicate ids the first row wins.
int SlotModel::rowForSlot(int sltId) const
{
    for (int row = 0; row < m_slots.size(); ++row)
        if (m_slots.at(row) && m_slots.at(row)->getId() == sltId)
            return row;
    return -1;
}

int SlotModel::slotIdentification(int row) const
{
    if (row < 0 || row >= m_slots.size() || !m_slots.at(row))
        return -1;
    return m_slots.at(row)->getId();
}

QString SlotModel::slotName(int sltId) const
{
    const int row = rowForSlot(sltId);
    return row < 0 ? QString() : m_slots.at(row)->getName();
}

QString SlotModel::slotColor(int sltId) const
{
    const int row = rowForSlot(sltId);
    return row < 0 ? QStringLiteral("#000") : m_slots.at(row)->getColor();
}

QString SlotModel::slotTimeSlot(int sltId) const
{
    const int row = rowForSlot(sltId);
    if (row < 0)
        return QString();
    QString text;
    const SlotRec::TimeRanges ranges = m_slots.at(row)->getTimeRanges();
    for (auto it = ranges.cbegin(); it != ranges.cend(); ++it) {
        // Equal bounds mean an empty window. Ranges 480-720, 0-0 and 840-1080 give two lines,
        // separated by a newline, each starting with a space.
        if (it->first == it->second)
            continue;
        if (!text.isEmpty())
            text += '\n';
        text += ' ' + SlotRec::minutesToText(it->first) + " - " + SlotRec::minutesToText(it->second);
    }
    return text;
}
