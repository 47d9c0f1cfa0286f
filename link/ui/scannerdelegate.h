#pragma once

#include <QMargins>
#include <QSize>
#include <QStyledItemDelegate>

// Paints one device row of the scanner: the icon on the left, the name in bold and the
// address in a smaller font below it, a separator line under the row.
class ScannerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit ScannerDelegate(QObject *parent = nullptr);

    QSize iconSize() const { return m_iconSize; }
    void setIconSize(int width, int height) { m_iconSize = QSize(width, height); }
    QMargins contentsMargins() const { return m_margins; }
    void setContentsMargins(int left, int top, int right, int bottom) { m_margins = QMargins(left, top, right, bottom); }
    int horizontalSpacing() const { return m_horizontalSpacing; }
    void setHorizontalSpacing(int spacing) { m_horizontalSpacing = spacing; }
    int verticalSpacing() const { return m_verticalSpacing; }
    void setVerticalSpacing(int spacing) { m_verticalSpacing = spacing; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    // The boxes of the name and of the address, measured in the row's fonts.
    QRect nameBox(const QStyleOptionViewItem &option) const;
    QRect detailBox(const QStyleOptionViewItem &option, const QModelIndex &index) const;

    QSize m_iconSize {16, 16};
    QMargins m_margins {0, 0, 0, 0};
    int m_horizontalSpacing = 0;
    int m_verticalSpacing = 0;
};
