/*
 * Checks the LED matrix widget through its public interface: the colours stored for its grid, what
 * a change of size does to them, and the picture it paints. Each test builds its own matrix, so
 * none depends on another's state. The painting test compares grabbed pixels at the places
 * ledRect() reports, which holds geometry and painting to each other.
 */
#include "qledmatrix.h"
#include "testmain.h"

#include <QImage>

class TestQLedMatrix : public QObject
{
    Q_OBJECT

private slots:
    void colorsInsideTheGrid();
    void resizeKeepsColors();
    void paintsLitLeds();
};

namespace {
constexpr QRgb lit = 0xFFFF8800;
}

void TestQLedMatrix::colorsInsideTheGrid()
{
    QLedMatrix matrix;
    matrix.setRowCount(3);
    matrix.setColumnCount(4);
    QCOMPARE(matrix.rowCount(), 3);
    QCOMPARE(matrix.columnCount(), 4);
    QCOMPARE(matrix.colorAt(2, 3).rgba(), QLedMatrix::offColor);

    matrix.setColorAt(2, 3, lit);
    matrix.setColorAt(3, 0, lit); // outside: ignored
    matrix.setColorAt(0, -1, lit);
    QCOMPARE(matrix.colorAt(2, 3).rgba(), lit);
    QCOMPARE(matrix.colorAt(3, 0).rgba(), QLedMatrix::offColor);
    // (0, 3) is (3, 0) with row and column exchanged, and it lies inside this 3 by 4 grid: a
    // swapped index would light it.
    QCOMPARE(matrix.colorAt(0, 3).rgba(), QLedMatrix::offColor);

    matrix.clear();
    QCOMPARE(matrix.colorAt(2, 3).rgba(), QLedMatrix::offColor);
    matrix.setRowCount(-2);
    QCOMPARE(matrix.rowCount(), 0);
}

void TestQLedMatrix::resizeKeepsColors()
{
    QLedMatrix matrix;
    matrix.setRowCount(2);
    matrix.setColumnCount(2);
    matrix.setColorAt(1, 1, lit);
    matrix.setColorAt(0, 1, lit);
    matrix.setColumnCount(5);
    QCOMPARE(matrix.colorAt(1, 1).rgba(), lit);
    QCOMPARE(matrix.colorAt(0, 1).rgba(), lit);
    QCOMPARE(matrix.colorAt(1, 4).rgba(), QLedMatrix::offColor);
    matrix.setRowCount(1);
    // Row 1 was dropped and is added again, so its LED must come back unlit, not with the old
    // colour.
    matrix.setRowCount(2);
    QCOMPARE(matrix.colorAt(0, 1).rgba(), lit);
    QCOMPARE(matrix.colorAt(1, 1).rgba(), QLedMatrix::offColor);
}

void TestQLedMatrix::paintsLitLeds()
{
    QLedMatrix matrix;
    matrix.setRowCount(4);
    matrix.setColumnCount(6);
    matrix.resize(120, 80);
    const QList<QPoint> litLeds{{0, 0}, {5, 3}, {2, 1}};
    for (const QPoint &led : litLeds)
        matrix.setColorAt(led.y(), led.x(), lit);

    const QImage image = matrix.grab().toImage();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 6; ++c) {
            const QRect led = matrix.ledRect(r, c);
            QVERIFY(QRect(QPoint(), image.size()).contains(led));
            const QRgb expected = litLeds.contains(QPoint(c, r)) ? lit : QLedMatrix::offColor;
            QCOMPARE(image.pixel(led.center()), expected);
        }
    }
    // Between the LEDs lies the panel, neither lit nor unlit.
    const QPoint gap = matrix.ledRect(0, 0).bottomRight() + QPoint(1, 1);
    // QRect::bottomRight() still lies inside the rectangle, so gap is the first pixel diagonally
    // beyond LED (0, 0).
    QVERIFY(image.pixel(gap) != lit);
    QVERIFY(image.pixel(gap) != QLedMatrix::offColor);
}

VYR_TEST_MAIN(TestQLedMatrix)
#include "tst_qledmatrix.moc"
