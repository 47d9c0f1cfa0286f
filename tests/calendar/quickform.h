#pragma once

#include <QPoint>
#include <QString>

class QObject;
class QQuickItem;
class QQuickWidget;

// Driving the QML forms of the calendar dialogs in an offscreen test.
namespace QuickForm {

// The software scene graph and the program's controls style; call before any QQuickWidget.
void prepare();

// An item of the view's visual tree (popups included) by object name, or a controls button
// by its text; null when there is none.
QQuickItem *item(QQuickWidget *view, const QString &objectName);
QQuickItem *button(QQuickWidget *view, const QString &text);
// A non-visual object of the QML file (a popup) by object name.
QObject *object(QQuickWidget *view, const QString &objectName);

// Waits until the popup named objectName has finished opening.
bool waitOpened(QQuickWidget *view, const QString &objectName);
// A left click in the middle of the item.
bool click(QQuickWidget *view, QQuickItem *item);
// Empties a text field, puts the cursor at position and types the keys as a user would.
bool type(QQuickWidget *view, const QString &objectName, int position, const QString &keys);

} // namespace QuickForm
