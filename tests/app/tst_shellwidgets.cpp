/*
 * Checks small widgets mostly by painting them into an image and sorting single pixels by colour.
 * The splash slots scan a grab for red message text and follow the progress bar through a fixed
 * clock, while the clock and indicator slots probe chosen points of a picture made on white. A
 * slot ending in _data fills the table that the slot of the same name fetches row by row. Painting
 * is not neutral: each rendering moves an analog clock on by one second, so the clock tests count
 * their paints.
 */
#include "analogclock.h"
#include "clock.h"
#include "customsplashscreen.h"
#include "networkdialogprogress.h"
#include "qprogressindicator.h"
#include "testmain.h"

#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

enum class Paint { Empty, Hour, Minute, Other };

Paint classify(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r > 240 && g > 240 && b > 240)
        return Paint::Empty;
    // The limits leave room for rounding; a pixel blended at the edge of a hand can fall through
    // to Other, which is why probes lie on a hand's axis.
    if (r > 100 && g < 40 && b > 100)
        return Paint::Hour; // opaque (127, 0, 127)
    // Example: alpha 191 leaves 64 of white's 255, so red becomes 64 and green and blue about 95 +
    // 64 = 159.
    if (r < 100 && g > 130 && g < 200 && b > 130 && b < 200)
        return Paint::Minute; // (0, 127, 127) at alpha 191 over white
    return Paint::Other;
}

// Paints the widget once onto white; a clock moves its time on by one second.
QImage paintOnWhite(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    // DrawWindowBackground is left out of the flags, so the white fill stays wherever the widget
    // paints nothing, and classify() can report Empty there.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool isDark(QRgb pixel)
{
    // Half-transparent black over white gives a grey of about 127 and does not count as dark.
    return qGray(pixel) < 80;
}

bool isRed(QRgb pixel)
{
    // Pure red blended over white passes once it covers a little more than half: at 50 % green and
    // blue are still about 127.
    return qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}

} // namespace

class TestShellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void splashMessageInItsRectangle();
    void splashProgressBar();
    void clockHands_data();
    void clockHands();
    void clockAdvancesOneSecondPerRepaint();
    void networkDialog();
    void indicatorGeometry_data();
    void indicatorGeometry();
    void indicatorPaintsLeadingCapsule();
};

void TestShellWidgets::splashMessageInItsRectangle()
{
    // With this size the message rectangle covers x 5 to 294 and y 85 to 199, as QRect takes a
    // width and a height.
    QPixmap picture(300, 120);
    picture.fill(Qt::white);
    customSplashScreen splash(picture);
    // The rectangle the program entry uses; it extends below the picture.
    const QRect rect(5, picture.height() - 35, picture.width() - 10, picture.height() - 5);
    splash.setMessageRect(rect, Qt::AlignHCenter);
    splash.showStatusMessage(QString(200, QChar('W')), Qt::red);

    const QImage image = splash.grab().toImage();
    const QProgressBar *bar = splash.findChild<QProgressBar *>();
    // Rows under the bar are skipped so its own colours cannot count as message. bottom() is the
    // last row inside, hence the + 1.
    const int belowBar = bar->geometry().bottom() + 1;
    int inside = 0;
    for (int y = belowBar; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isRed(image.pixel(x, y)))
                continue;
            QVERIFY2(rect.contains(x, y), qPrintable(QString("red at %1,%2").arg(x).arg(y)));
            ++inside;
        }
    }
    // Without a minimum count, a splash that draws no message at all would pass the loop.
    QVERIFY(inside > 100);
    // A message longer than the rectangle reaches both of its edges and stops there.
    auto redInColumn = [&](int x) {
        for (int y = rect.top(); y < image.height(); ++y) {
            if (isRed(image.pixel(x, y)))
                return true;
        }
        return false;
    };
    // Two columns are accepted because the outermost one may hold just a faint glyph edge that
    // isRed() rejects.
    QVERIFY(redInColumn(rect.left()) || redInColumn(rect.left() + 1));
    QVERIFY(redInColumn(rect.right()) || redInColumn(rect.right() - 1));
}

void TestShellWidgets::splashProgressBar()
{
    QPixmap picture(300, 120);
    picture.fill(Qt::white);
    customSplashScreen splash(picture);
    QProgressBar *bar = splash.findChild<QProgressBar *>();
    QVERIFY(bar);
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->text(), QString());
    QCOMPARE(bar->pos(), QPoint(0, 0));
    QVERIFY(bar->width() >= picture.width());
    QVERIFY(bar->height() <= 20);

    const struct {
        int maximum;
        int value;
        bool shown;
        // Null means that no text is compared, as the bar is hidden then.
        const char *text;
    } steps[] = {
        {100, 5, true, "Indexing 5%"}, {100, 0, false, nullptr}, {0, 0, false, nullptr},
        {10, 5, true, "Indexing 50%"}, {10, 0, false, nullptr},
    };
    // Time stands still during these steps. {10, 5} still shows 50 % at once because the step
    // before it left the bar hidden.
    VyrClock::setFixedNow(QDateTime(QDate(2024, 3, 1), QTime(8, 0)));
    for (const auto &step : steps) {
        splash.setProgressMaximum(step.maximum);
        splash.setProgress(step.value);
        QCOMPARE(bar->isHidden(), !step.shown);
        if (step.text)
            QCOMPARE(bar->text(), QString(step.text));
    }

    // One value per sign of a fleet: a shown bar is drawn again only 50 ms after it was last.
    const struct {
        qint64 after; // ms since the previous value
        int value;
        const char *text;
    } fleet[] = {{0, 1, "Indexing 10%"}, {0, 2, "Indexing 10%"}, {49, 3, "Indexing 10%"}, {1, 4, "Indexing 40%"},
                 {10, 5, "Indexing 40%"}, {0, 0, nullptr}, {0, 6, "Indexing 60%"}};
    // Traced with the maximum of 10 left by the steps above: 1 is drawn at 0 ms, 2 and 3 come at 0
    // and 49 ms and keep 10 %, 4 comes at 50 ms and is drawn. 5 follows 10 ms later and is held
    // back. 0 hides the bar at once, and 6 is drawn without a wait because the bar was hidden.
    for (const auto &step : fleet) {
        VyrClock::advance(step.after);
        splash.setProgress(step.value);
        QCOMPARE(bar->isHidden(), !step.text);
        if (step.text)
            QCOMPARE(bar->text(), QString(step.text));
    }
    VyrClock::setFixedNow(QDateTime());
}

void TestShellWidgets::clockHands_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QPoint>("hourProbe");
    QTest::addColumn<QPoint>("minuteProbe");
    QTest::addColumn<QPoint>("emptyProbe");

    // Probes on each hand's axis: 15 units from the centre for the hour hand, 40 for the
    // minute hand, on a 200 x 200 dial.
    QTest::newRow("03:00") << QSize(200, 200) << QTime(3, 0) << QPoint(115, 100) << QPoint(100, 60)
                           << QPoint(100, 140);
    QTest::newRow("15:00 like 03:00") << QSize(200, 200) << QTime(15, 0) << QPoint(115, 100)
                                      << QPoint(100, 60) << QPoint(85, 100);
    // At 09:30 the hour hand stands at 9.5 x 30 = 285 degrees, so 15 units along it is x 100 -
    // 14.5 and y 100 - 3.9.
    QTest::newRow("09:30") << QSize(200, 200) << QTime(9, 30) << QPoint(86, 96) << QPoint(100, 140)
                           << QPoint(100, 60);
    // Beyond the hour hand's tip (40 units): the dial keeps the height's size.
    QTest::newRow("wider than tall: dial centred in a square") << QSize(300, 200) << QTime(3, 0)
                                                                << QPoint(165, 100) << QPoint(150, 60)
                                                                << QPoint(205, 100);
    // Half the dial size halves the distances: 15 units become 7.5 pixels and 40 become 20.
    QTest::newRow("small: scaled") << QSize(100, 100) << QTime(3, 0) << QPoint(57, 50) << QPoint(50, 30)
                                   << QPoint(50, 70);
}

void TestShellWidgets::clockHands()
{
    QFETCH(QSize, size);
    QFETCH(QTime, time);
    QFETCH(QPoint, hourProbe);
    QFETCH(QPoint, minuteProbe);
    QFETCH(QPoint, emptyProbe);

    AnalogClock clock;
    clock.resize(size);
    clock.setTime(time);
    const QImage image = paintOnWhite(clock);
    QCOMPARE(classify(image.pixel(hourProbe)), Paint::Hour);
    QCOMPARE(classify(image.pixel(minuteProbe)), Paint::Minute);
    QCOMPARE(classify(image.pixel(emptyProbe)), Paint::Empty);
}

void TestShellWidgets::clockAdvancesOneSecondPerRepaint()
{
    AnalogClock clock;
    QCOMPARE(clock.size(), QSize(100, 100));
    QCOMPARE(clock.windowTitle(), QString("Analog Clock"));

    clock.setTime(QTime(10, 59, 59));
    QCOMPARE(clock.time(), QTime(10, 59, 59)); // no repaint yet
    paintOnWhite(clock);
    QCOMPARE(clock.time(), QTime(11, 0, 0));

    // The three paints cross midnight: 23:59:59, 00:00:00, 00:00:01. addSecs() wraps in the same
    // way.
    const QTime t(23, 59, 58);
    clock.setValue(t);
    for (int k = 1; k <= 3; ++k) {
        paintOnWhite(clock);
        QCOMPARE(clock.time(), t.addSecs(k));
    }
    clock.resize(120, 120);
    paintOnWhite(clock); // an extra repaint, such as a resize gives, moves it on as well
    QCOMPARE(clock.time(), t.addSecs(4));
}

void TestShellWidgets::networkDialog()
{
    // Each round needs a new dialog, since a click finishes it and leaves its result set.
    for (const bool accept : {true, false}) {
        NetworkDialogProgress dialog;
        QCOMPARE(dialog.windowTitle(), QString("Dialog"));
        QCOMPARE(dialog.minimumSize(), QSize(400, 300));
        QCOMPARE(dialog.maximumSize(), QSize(400, 300));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.gb93_label->text(), QString("<to be completed>"));
        dialog.setUTOLabel("Connexion");
        QCOMPARE(dialog.gb93_label->text(), QString("Connexion"));

        dialog.show();
        dialog.buttonBox->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        QCOMPARE(dialog.result(), int(accept ? QDialog::Accepted : QDialog::Rejected));
    }
}

void TestShellWidgets::indicatorGeometry_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QList<int>>("expected"); // R, r, h, w, c
    // The capsule height is R - r in both rows, 15 - 5 and 16 - 6, while the larger side has the
    // narrower capsule.
    QTest::newRow("32") << 32 << QList<int>{15, 5, 10, 3, 1};
    QTest::newRow("33") << 33 << QList<int>{16, 6, 10, 2, 1};
}

void TestShellWidgets::indicatorGeometry()
{
    QFETCH(int, side);
    QFETCH(QList<int>, expected);
    const QProgressIndicator::Geometry g = QProgressIndicator::geometryFor(side);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    QCOMPARE((QList<int>{g.outerRadius, g.innerRadius, g.capsuleHeight, g.capsuleWidth, g.cornerRadius}), expected);
}

// The opaque capsule points up at angle 0, from the edge (y 0) to the inner radius.
void TestShellWidgets::indicatorPaintsLeadingCapsule()
{
    QProgressIndicator indicator;
    indicator.resize(32, 32);
    QVERIFY(!isDark(paintOnWhite(indicator).pixel(15, 5)));

    indicator.startAnimation();
    // No event loop runs between the start and this paint, so no timer can have turned the
    // indicator from angle 0.
    QImage image = paintOnWhite(indicator);
    QVERIFY(isDark(image.pixel(15, 1)));
    QVERIFY(isDark(image.pixel(15, 8)));
    QVERIFY(!isDark(image.pixel(15, 13))); // inside the inner radius
    QVERIFY(!isDark(image.pixel(15, 27))); // capsule 6 is half transparent

    indicator.stopAnimation();
    QVERIFY(!isDark(paintOnWhite(indicator).pixel(15, 5)));
    // A stopped indicator paints nothing until this is set, so the same pixel is checked before
    // and after.
    indicator.setDisplayedWhenStopped(true);
    QVERIFY(isDark(paintOnWhite(indicator).pixel(15, 5)));
}

VYR_TEST_MAIN(TestShellWidgets)
#include "tst_shellwidgets.moc"
