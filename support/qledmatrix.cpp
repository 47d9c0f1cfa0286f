/*
 * Keeps one colour per LED in a flat vector, row after row, and paints it as discs. Both size
 * setters go through resizeGrid, which keeps the vector at m_rows * m_columns entries, as the
 * indexing elsewhere needs. Painting and single-LED updates both take their place from ledRect, so
 * the area marked for repaint is the one the LED is drawn in.
 */
#include "qledmatrix.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb panelColor = 0xFF101010;
constexpr int hintPitch = 6;
constexpr int minimumPitch = 2;

} // namespace

QLedMatrix::QLedMatrix(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background first, so paintEvent has to fill the exposed area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void QLedMatrix::setRowCount(int rows)
{
    resizeGrid(std::max(rows, 0), m_columns);
}

void QLedMatrix::setColumnCount(int columns)
{
    resizeGrid(m_rows, std::max(columns, 0));
}

void QLedMatrix::resizeGrid(int rows, int columns)
{
    if (rows == m_rows && columns == m_columns)
        return;
    // An LED's index depends on the column count, so colours are copied one by one: row 1, column
    // 2 is entry 6 with 4 columns but entry 10 with 8.
    QVector<QRgb> colors(rows * columns, offColor);
    for (int r = 0; r < std::min(rows, m_rows); ++r)
        for (int c = 0; c < std::min(columns, m_columns); ++c)
            colors[r * columns + c] = m_colors.at(r * m_columns + c);
    m_rows = rows;
    m_columns = columns;
    m_colors = colors;
    updateGeometry();
    update();
}

QColor QLedMatrix::colorAt(int row, int column) const
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return QColor::fromRgba(offColor);
    return QColor::fromRgba(m_colors.at(row * m_columns + column));
}

void QLedMatrix::setColorAt(int row, int column, const QColor &color)
{
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return;
    QRgb &led = m_colors[row * m_columns + column];
    if (led == color.rgba())
        return;
    led = color.rgba();
    update(ledRect(row, column));
}

void QLedMatrix::clear()
{
    m_colors.fill(offColor);
    update();
}

int QLedMatrix::pitch() const
{
    if (m_rows == 0 || m_columns == 0)
        return 0;
    // The tighter direction decides: 32 columns by 8 rows in 200 x 40 pixels gives min(6, 5) = 5,
    // and origin() is then (20, 0).
    return std::max(1, std::min(width() / m_columns, height() / m_rows));
}

QPoint QLedMatrix::origin() const
{
    const int p = pitch();
    return {(width() - p * m_columns) / 2, (height() - p * m_rows) / 2};
}

QRect QLedMatrix::ledRect(int row, int column) const
{
    const int p = pitch();
    const QPoint topLeft = origin() + QPoint(column * p, row * p);
    // A one-pixel gap between neighbours once there is room for it.
    const int size = p > 2 ? p - 1 : p;
    return {topLeft, QSize(size, size)};
}

QSize QLedMatrix::sizeHint() const
{
    return {m_columns * hintPitch, m_rows * hintPitch};
}

QSize QLedMatrix::minimumSizeHint() const
{
    return {m_columns * minimumPitch, m_rows * minimumPitch};
}

void QLedMatrix::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgba(panelColor));
    // An empty grid shows the bare panel.
    if (pitch() == 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing, pitch() > 3);
    painter.setPen(Qt::NoPen);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            const QRect led = ledRect(r, c);
            if (!event->rect().intersects(led))
                continue;
            painter.setBrush(QColor::fromRgba(m_colors.at(r * m_columns + c)));
            painter.drawEllipse(led);
        }
    }
}
