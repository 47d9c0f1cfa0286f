/*
 * Draws and measures a device row. Both paint and sizeHint first fill a copy of the option from
 * the index, because nameBox takes its text from there, and then use the same two text boxes, so
 * the height reserved for a row follows the text drawn in it.
 */
#include "scannerdelegate.h"

#include <QPainter>

namespace {

constexpr qreal SmallFontRatio = 0.85;

// Rounds down to a whole point size: 10 pt gives 8 pt here, while detailBox measures at 8.5 pt, so
// the address is drawn slightly smaller than its box.
QFont smallFont(const QFont &font)
{
    QFont small(font);
    small.setPointSize(int(font.pointSize() * SmallFontRatio));
    return small;
}

} // namespace

ScannerDelegate::ScannerDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

QRect ScannerDelegate::detailBox(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QFont font(option.font);
    font.setPointSizeF(font.pointSizeF() * SmallFontRatio);
    QRect box = QFontMetrics(font).boundingRect(index.data(Qt::UserRole).toString());
    box.adjust(0, 0, 1, 1);
    return box;
}

QRect ScannerDelegate::nameBox(const QStyleOptionViewItem &option) const
{
    QRect box = option.fontMetrics.boundingRect(option.text);
    // The width is measured in the row's regular font but paint draws the name in bold, which
    // usually runs wider; the extra pixels on the right leave room for it.
    box.adjust(0, 0, 101, 1);
    return box;
}

void ScannerDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QPalette &palette = opt.palette;
    const QRect rect = opt.rect;
    const bool selected = opt.state & QStyle::State_Selected;
    const bool lastRow = index.model() && index.row() == index.model()->rowCount(index.parent()) - 1;

    painter->save();
    painter->setClipping(true);
    painter->setClipRect(rect);
    painter->setFont(opt.font);

    painter->fillRect(rect, selected ? palette.highlight().color() : palette.light().color());

    // The last row's separator runs the full width, the others start at the left margin.
    painter->setPen(lastRow ? palette.dark().color() : palette.mid().color());
    painter->drawLine(lastRow ? rect.left() : m_margins.left(), rect.bottom(), rect.right(), rect.bottom());

    if (!opt.icon.isNull())
        painter->drawPixmap(rect.left() + m_margins.left(), rect.top() + m_margins.top(),
                            opt.icon.pixmap(m_iconSize));

    QRect name = nameBox(opt);
    QRect detail = detailBox(opt, index);
    // With the values ScannerList sets (margins 8, icon 48, spacing 8 and 4), both texts start at
    // x = 64 and the name's box 12 pixels below the row's top.
    const int textX = m_margins.left() + m_iconSize.width() + m_horizontalSpacing;
    name.moveTo(textX, rect.top() + m_margins.top() + m_verticalSpacing);
    detail.moveTo(textX, name.bottom());

    if (selected) {
        painter->setPen(Qt::white);
        painter->setBrush(palette.highlightedText());
    } else {
        QPen pen(palette.windowText().color());
        pen.setCosmetic(true);
        painter->setPen(pen);
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>())
            painter->setBrush(background.value<QBrush>());
    }

    painter->setFont(smallFont(opt.font));
    painter->drawText(detail, Qt::TextSingleLine, index.data(Qt::UserRole).toString());
    QFont bold(opt.font);
    bold.setWeight(QFont::Bold);
    painter->setFont(bold);
    painter->drawText(name, Qt::TextSingleLine, opt.text);
    painter->restore();
}

QSize ScannerDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // The text counts its own spacing, and the taller of text and icon decides the row: with
    // ScannerList's values, text of up to 48 pixels gives 8 + 48 + 8 = 64.
    const int text = detailBox(opt, index).height() + nameBox(opt).height() + m_verticalSpacing;
    return QSize(opt.rect.width(), m_margins.top() + qMax(m_iconSize.height(), text) + m_margins.bottom());
}
