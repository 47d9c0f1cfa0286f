#pragma once

#include <QObject>

class CalendarModel;
class QQuickWidget;
class SlotModel;

// Publishes the day model and the slot model to the yearly calendar's QML file and loads
// it into the view. Owns none of the three.
class Calendar : public QObject
{
    Q_OBJECT
public:
    Calendar(QQuickWidget *view, CalendarModel *calendarModel, SlotModel *slotModel);

private:
    QQuickWidget *m_view;
    CalendarModel *m_calendarModel;
    SlotModel *m_slotModel;
};
