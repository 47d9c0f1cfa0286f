#pragma once

#include <QColor>
#include <QVector>
#include <QWidget>

// A grid of coloured LEDs, the preview of a sign's LED-matrix text display. Each LED holds
// one colour; clear() turns every LED off. The grid is drawn as round LEDs on a dark
// panel, scaled to the widget and centred in it.
class QLedMatrix : public QWidget
{
    Q_OBJECT
public:
    // The colour of an LED that is off, the one clear() and new LEDs take.
    static constexpr QRgb offColor = 0xFF222222;

    explicit QLedMatrix(QWidget *parent = nullptr);

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Resizing keeps the colours of the LEDs that stay in the grid; new LEDs are off.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // Outside the grid colorAt answers offColor and setColorAt does nothing.
    QColor colorAt(int row, int column) const;
    void setColorAt(int row, int column, const QColor &color);
    void clear();

    // Where the LED is drawn in the widget's current size.
    QRect ledRect(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeGrid(int rows, int columns);
    int pitch() const;
    QPoint origin() const;

    int m_rows = 0;
    int m_columns = 0;
    QVector<QRgb> m_colors;
};
