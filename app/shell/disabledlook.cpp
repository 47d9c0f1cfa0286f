/*
 * Builds icons with their own disabled picture, and explains disabled list rows in a status bar.
 * The hint filters the mouse events of the list's viewport and reduces each to a position, from
 * which pointAt shows or withdraws the text.
 */
#include "disabledlook.h"

#include <QEvent>
#include <QImage>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>

namespace {

// A third of the picture's strength, in grey: dim on a dark background as on a light one.
constexpr qreal DisabledOpacity = 0.35;

QPixmap dimmed(const QPixmap &picture)
{
    // This format keeps colour unmultiplied by alpha in 32-bit pixels, so a scan line can be read
    // as QRgb and greyed without touching transparency.
    QImage grey = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grey.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(grey.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int level = qGray(line[x]);
            line[x] = qRgba(level, level, level, qAlpha(line[x]));
        }
    }
    QImage result(grey.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // Opacity scales the alpha on the transparent ground: an opaque pixel of 255 ends near 89.
    painter.setOpacity(DisabledOpacity);
    painter.drawImage(0, 0, grey);
    painter.end();
    return QPixmap::fromImage(result);
}

} // namespace

QIcon iconWithDimmedDisabledLook(const QString &file)
{
    const QPixmap picture(file);
    QIcon icon;
    // A file that does not load gives an icon without pictures.
    if (picture.isNull())
        return icon;
    icon.addPixmap(picture, QIcon::Normal);
    icon.addPixmap(dimmed(picture), QIcon::Disabled);
    return icon;
}

DisabledRowHint::DisabledRowHint(QListWidget *list, QStatusBar *statusBar)
    : QObject(list), m_list(list), m_statusBar(statusBar)
{
    // Moves without a pressed button reach the view only while it tracks the mouse.
    m_list->setMouseTracking(true);
    // The viewport, not the list, receives the mouse events, in the coordinates itemAt expects. As
    // the list's child, the filter goes with it.
    m_list->viewport()->installEventFilter(this);
}

bool DisabledRowHint::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        pointAt(static_cast<QMouseEvent *>(event)->pos());
        break;
    case QEvent::Leave:
        // A point outside the viewport stands for no row.
        pointAt(QPoint(-1, -1));
        break;
    default:
        break;
    }
    // The base filter returns false, so the list still handles the event.
    return QObject::eventFilter(watched, event);
}

void DisabledRowHint::pointAt(const QPoint &position)
{
    const QListWidgetItem *item = m_list->itemAt(position);
    const bool disabled = item && !(item->flags() & Qt::ItemIsEnabled);
    if (disabled && !m_text.isEmpty()) {
        m_statusBar->showMessage(m_text);
        m_shown = true;
    } else if (m_shown) {
        // A message that has replaced the hint meanwhile is left standing.
        if (m_statusBar->currentMessage() == m_text)
            m_statusBar->clearMessage();
        m_shown = false;
    }
}
