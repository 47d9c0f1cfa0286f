#include "calendarhost.h"

#include "calendarmodel.h"
#include "clock.h"
#include "slotmodel.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>

Calendar::Calendar(QQuickWidget *view, CalendarModel *calendarModel, SlotModel *slotModel)
    : QObject(nullptr), m_view(view), m_calendarModel(calendarModel), m_slotModel(slotModel)
{
    if (!m_view)
        return;
    // The file binds to both models as soon as it loads: publish them first.
    m_view->rootContext()->setContextProperty("_calendarModel", m_calendarModel);
    m_view->rootContext()->setContextProperty("_slotModel", m_slotModel);
    m_view->setSource(QUrl("qrc:/qml/dialogs/calendar.qml"));
    // The calendar opens on the program clock's today, the first day of the day model.
    if (m_view->rootObject())
        m_view->rootObject()->setProperty("today", VyrClock::today());
    m_view->show();
}
