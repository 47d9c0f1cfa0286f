#pragma once

#include "slotrec.h"

#include <QAbstractListModel>
#include <QVector>

// The time-slot definitions offered by the yearly calendar view: a fixed, read-only list
// that the view binds to by role name and asks by slot id for a slot's name, colour and
// window text. The records belong to the creator, who keeps them alive as long as the model.
class SlotModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { IdRole = Qt::UserRole, NameRole, ColorRole, TimeSlotsRole };

    SlotModel(const QVector<SlotRec *> &records, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

public slots:
    int slotIdentification(int row) const;
    QString slotName(int sltId) const;
    QString slotColor(int sltId) const;
    QString slotTimeSlot(int sltId) const;

signals:
    void slotChanged(int sltId);

private:
    int rowForSlot(int sltId) const;

    QVector<SlotRec *> m_slots;
};
