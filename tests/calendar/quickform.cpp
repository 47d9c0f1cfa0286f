/*
 * Finds items in a QML view and drives them with simulated mouse and key events. The item lookups
 * run one shared search from the window's content item, which also holds open popups, and their
 * results can go straight to click(), which takes a null item as a failure. type() looks up its
 * field itself.
 */
#include "quickform.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtTest>

#include <functional>

namespace QuickForm {

namespace {
// Depth first, an item before its children, so with several matches the first in child order wins;
// a null start gives null.
QQuickItem *findItem(QQuickItem *from, const std::function<bool(QQuickItem *)> &match)
{
    if (!from)
        return nullptr;
    if (match(from))
        return from;
    const QList<QQuickItem *> children = from->childItems();
    for (QQuickItem *child : children)
        if (QQuickItem *found = findItem(child, match))
            return found;
    return nullptr;
}
} // namespace

void prepare()
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QQuickStyle::setStyle("Universal");
}

QQuickItem *item(QQuickWidget *view, const QString &objectName)
{
    return findItem(view->quickWindow()->contentItem(),
                    [&objectName](QQuickItem *candidate) { return candidate->objectName() == objectName; });
}

QQuickItem *button(QQuickWidget *view, const QString &text)
{
    return findItem(view->quickWindow()->contentItem(), [&text](QQuickItem *candidate) {
        return candidate->inherits("QQuickAbstractButton") && candidate->property("text").toString() == text;
    });
}

QObject *object(QQuickWidget *view, const QString &objectName)
{
    return view->rootObject() ? view->rootObject()->findChild<QObject *>(objectName) : nullptr;
}

bool waitOpened(QQuickWidget *view, const QString &objectName)
{
    return QTest::qWaitFor([&] {
        // Looked up again on each poll, so a popup created during the wait is found too.
        QObject *popup = object(view, objectName);
        return popup && popup->property("opened").toBool();
    });
}

bool click(QQuickWidget *view, QQuickItem *target)
{
    if (!target || !target->isVisible())
        return false;
    // The centre in scene coordinates, which the view shares: an item 40 by 20 at (100, 50) is
    // clicked at (120, 60).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool type(QQuickWidget *view, const QString &objectName, int position, const QString &keys)
{
    QQuickItem *field = item(view, objectName);
    if (!field)
        return false;
    // Keys reach the field only while the view's window is the focus window.
    view->window()->activateWindow();
    if (!QTest::qWaitFor([view] { return QGuiApplication::focusWindow() == view->window()->windowHandle(); }))
        return false;
    view->setFocus(Qt::OtherFocusReason);
    field->setProperty("text", QString());
    field->forceActiveFocus();
    // Set after the text, whose change moves the cursor, and before the keys, which go in at the
    // cursor.
    field->setProperty("cursorPosition", position);
    QTest::keyClicks(view, keys);
    return field->hasActiveFocus();
}

} // namespace QuickForm
