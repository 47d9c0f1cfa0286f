/*
 * Checks the plot's time axis: which scale a span of time gets, where its ticks fall, and what
 * labels, grid and trackers make of them. Most tests build a Division from two times in seconds
 * since the epoch and compare its ticks, turned back into local text, with fixed dates. The label
 * and grid tests pass such divisions on to DayScaleDraw and Grid, which must receive one before
 * their labels or ticks are read. The dates expected around clock changes hold only in a zone that
 * follows the same changes as Paris.
 */
#include "qorvgraph.h"
#include "testmain.h"
#include "timeaxis.h"

#include <qwt_plot_grid.h>
#include <qwt_scale_div.h>
#include <qwt_scale_map.h>

#include <QPainter>
#include <qwt_text.h>

using namespace vyrgraph;

// Scale division, labels and tracker texts of the time axis.
class TestTimeAxis : public QObject
{
    Q_OBJECT

private slots:
    void dayDivision_data();
    void dayDivision();
    void weekDivision();
    void monthDivisions_data();
    void monthDivisions();
    void monthLabelsFit_data();
    void monthLabelsFit();
    void yearDivision();
    void daylightSavingDay();
    void dayScaleLabels();
    void mediumLabelsDrawn();
    void verticalLabels();
    void gridFollowsMediumTicks();
    void trackerTexts();
};

namespace {
// The text carries no zone, so it is read as local time. It must match the format in full, seconds
// included, or the date is invalid.
qint64 secs(const QString &text)
{
    return QDateTime::fromString(text, "yyyy-MM-dd HH:mm:ss").toSecsSinceEpoch();
}

// Seconds are left out, so two ticks within the same minute look equal here; tests that need exact
// positions compare the raw values.
QString when(double value)
{
    return axisDateTime(value).toString("yyyy-MM-dd HH:mm");
}

QStringList texts(const QList<double> &ticks)
{
    QStringList result;
    for (double tick : ticks)
        result << when(tick);
    return result;
}

// A plot of no kind: only its division helper is used.
struct Division
{
    Division(qint64 start, qint64 end)
        : div(plot.scaleDivision(start, end))
        , kind(plot.timeScale())
    {
    }
    // Members are initialised in the order they are declared, so the plot must stay first and kind
    // must stay after div: timeScale() tells which scale scaleDivision() has just chosen.
    qorvGraph plot{nullptr, StatisticsSet::Curves(), QMap<int, QString>(), 0, 0, 0, 0, 0, false, QString()};
    QwtScaleDiv div;
    int kind;
    QList<double> major() const { return div.ticks(QwtScaleDiv::MajorTick); }
    QList<double> medium() const { return div.ticks(QwtScaleDiv::MediumTick); }
    QList<double> minor() const { return div.ticks(QwtScaleDiv::MinorTick); }
};

// The using-declarations inherit the constructors and make trackerTextF public, so a test can ask
// for the text at a position without moving a mouse.
class TrackerProbe : public Picker
{
public:
    using Picker::Picker;
    using Picker::trackerTextF;
};

class VehicleTrackerProbe : public PickerV
{
public:
    using PickerV::PickerV;
    using PickerV::trackerTextF;
};

// The time axis without its extra medium-tick labels, every major tick labelled.
class BaseDraw : public DayScaleDraw
{
public:
    // Naming QwtScaleDraw skips what DayScaleDraw adds to the drawing. The label texts still come
    // from DayScaleDraw, as label() is virtual and not overridden here, so both classes write the
    // same text on a major tick.
    void draw(QPainter *painter, const QPalette &palette) const override { QwtScaleDraw::draw(painter, palette); }

protected:
    void drawLabel(QPainter *painter, double value) const override { QwtScaleDraw::drawLabel(painter, value); }
};

// Size, position, length and font are fixed, so two images of one division differ only by what the
// two draw classes paint. The 780 pixel axis leaves a margin of 10 on both sides of the 800 pixel
// image.
QImage drawn(QwtScaleDraw &draw, const QwtScaleDiv &div)
{
    draw.setScaleDiv(div);
    draw.setAlignment(QwtScaleDraw::BottomScale);
    draw.move(10, 10);
    draw.setLength(780); // the scale map follows the division and the length
    QImage image(800, 80, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont("arial", 7));
    draw.draw(&painter, QPalette());
    return image;
}

class GridProbe : public Grid
{
public:
    QwtScaleDiv xDiv() const { return xScaleDiv(); }
};
}

void TestTimeAxis::dayDivision_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("day");

    QTest::newRow("08:00 to 17:00") << "2024-03-05 08:00:00" << "2024-03-05 17:00:00" << "2024-03-05";
    // The axis covers the calendar day of the start. From noon to noon it therefore ends at the
    // first midnight, and the last twelve hours lie beyond it.
    QTest::newRow("exactly a day from noon") << "2024-03-05 12:00:00" << "2024-03-06 12:00:00" << "2024-03-05";
    // A negative span, like the empty one in the next row, still gives the whole day of the start.
    QTest::newRow("end before start") << "2024-03-05 12:00:00" << "2024-03-04 12:00:00" << "2024-03-05";
    QTest::newRow("one interval") << "2024-03-05 12:00:00" << "2024-03-05 12:00:00" << "2024-03-05";
}

void TestTimeAxis::dayDivision()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, day);
    const Division d(secs(start), secs(end));
    QCOMPARE(d.kind, int(DAY_SCALE));
    QCOMPARE(texts(d.major()), QStringList({day + " 00:00", day + " 04:00", day + " 08:00", day + " 12:00",
                                            day + " 16:00", day + " 20:00",
                                            QDate::fromString(day, "yyyy-MM-dd").addDays(1).toString("yyyy-MM-dd")
                                                + " 00:00"}));
    // The six gaps of four hours hold three hourly ticks each, 6 * 3 = 18; hours that carry a
    // major tick get no minor one.
    QCOMPARE(d.minor().size(), 18);
    QCOMPARE(when(d.minor().first()), day + " 01:00");
    QVERIFY(d.medium().isEmpty());
    QCOMPARE(d.div.lowerBound(), d.major().first());
    QCOMPARE(d.div.upperBound(), d.major().last());
}

void TestTimeAxis::weekDivision()
{
    // 22:00 to 02:00 crosses midnight: two days.
    const Division night(secs("2024-03-05 22:00:00"), secs("2024-03-06 02:00:00"));
    QCOMPARE(night.kind, int(WEEK_SCALE));
    // Each day brings its own opening and closing major tick, so the midnight between two days is
    // listed twice. Code that walks the majors must expect this duplicate.
    QCOMPARE(texts(night.major()), QStringList({"2024-03-05 00:00", "2024-03-06 00:00", "2024-03-06 00:00",
                                                "2024-03-07 00:00"}));
    QCOMPARE(texts(night.medium()),
             QStringList({"2024-03-05 08:00", "2024-03-05 16:00", "2024-03-06 08:00", "2024-03-06 16:00"}));
    // That is 21 for each of the two days, the number of hours left when 00:00, 08:00 and 16:00
    // are taken out.
    QCOMPARE(night.minor().size(), 42);
    QCOMPARE(when(night.div.upperBound()), QString("2024-03-07 00:00"));

    // One second more than a day.
    const Division dayAndSecond(secs("2024-03-05 12:00:00"), secs("2024-03-06 12:00:01"));
    QCOMPARE(dayAndSecond.kind, int(WEEK_SCALE));
    QCOMPARE(dayAndSecond.medium().size(), 4);

    // Monday 18:00 to Wednesday 10:00: N = 2, the axis stops at Wednesday 00:00.
    const Division monToWed(secs("2024-03-04 18:00:00"), secs("2024-03-06 10:00:00"));
    // The span of 40 hours rounds up to two days, counted from the midnight that opens Monday; the
    // hours on Wednesday fall outside the axis.
    QCOMPARE(when(monToWed.div.lowerBound()), QString("2024-03-04 00:00"));
    QCOMPARE(when(monToWed.div.upperBound()), QString("2024-03-06 00:00"));

    const Division sevenDays(secs("2024-03-04 00:00:00"), secs("2024-03-11 00:00:00"));
    // Exactly seven days is the last span that is still a week, with two medium ticks a day, 7 * 2
    // = 14. One second more gives the month scale, as the first row of the month test shows.
    QCOMPARE(sevenDays.kind, int(WEEK_SCALE));
    QCOMPARE(sevenDays.medium().size(), 14);
    QCOMPARE(when(sevenDays.div.upperBound()), QString("2024-03-11 00:00"));
}

void TestTimeAxis::monthDivisions_data()
{
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("majors");
    QTest::addColumn<int>("minors");
    QTest::addColumn<QString>("upper");

    // From 4 March 2024 00:00; a day is 86400 s here: no change of time before 31 March.
    QTest::newRow("7 days and a second") << qint64(1) << 7 << int(MONTH_SCALE) << 9 << 8 << "2024-03-12 00:00";
    QTest::newRow("26 days") << qint64(0) << 26 << int(MONTH_SCALE) << 27 << 26 << "2024-03-30 00:00";
}

void TestTimeAxis::monthDivisions()
{
    QFETCH(qint64, extra);
    QFETCH(int, days);
    QFETCH(int, kind);
    QFETCH(int, majors);
    QFETCH(int, minors);
    QFETCH(QString, upper);
    const qint64 start = secs("2024-03-04 00:00:00");
    const Division d(start, start + days * 86400LL + extra);
    QCOMPARE(d.kind, kind);
    QCOMPARE(d.major().size(), majors);
    QCOMPARE(d.minor().size(), minors);
    QCOMPARE(when(d.minor().first()), QString("2024-03-04 12:00"));
    QVERIFY(d.medium().isEmpty());
    QCOMPARE(when(d.div.upperBound()), upper);
}

void TestTimeAxis::monthLabelsFit_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("step");
    // 919 px is the window's default width, 640 px the report's chart block.
    QTest::newRow("8 days, window") << 8 << 700 << 1;
    QTest::newRow("22 days, window") << 22 << 700 << 2;
    QTest::newRow("31 days, window") << 31 << 700 << 3;
    QTest::newRow("31 days, report") << 31 << 600 << 3;
    QTest::newRow("31 days, narrow") << 31 << 300 << 7;
    QTest::newRow("22 days, wide screen") << 22 << 1800 << 1;
}

// Day labels of a month-long axis never overlap, and every skipped day lies between two labels.
void TestTimeAxis::monthLabelsFit()
{
    QFETCH(int, days);
    QFETCH(int, length);
    QFETCH(int, step);
    const qint64 start = secs("2024-03-04 00:00:00");
    // One hour is taken off so that the span rounds up to the wanted number of days. For 8 days it
    // is 691200 - 3600 = 687600 s, still above the 604800 s of a week, so the month scale is
    // chosen.
    Division d(start, start + days * 86400LL - 3600);
    QCOMPARE(d.kind, int(MONTH_SCALE));
    DayScaleDraw draw;
    draw.setTimeScale(d.kind);
    draw.setScaleDiv(d.div);
    // The room between two labels is measured in pixels, so both the division and the length have
    // to be set before isLabelled is asked.
    draw.setLength(length);
    const QFont font("arial", 7);
    QList<int> labelled;
    for (int day = 0; day < d.major().size(); ++day)
        if (draw.isLabelled(d.major().at(day), font))
            labelled << day;
    // Also guards the next line, which reads the first two entries.
    QVERIFY(labelled.size() > 1);
    QCOMPARE(labelled.at(1) - labelled.at(0), step);
    for (int i = 1; i < labelled.size(); ++i) {
        const double left = draw.scaleMap().transform(d.major().at(labelled.at(i - 1)));
        const double right = draw.scaleMap().transform(d.major().at(labelled.at(i)));
        // The labels have much the same width and are centred on their ticks, so they stay apart
        // as long as the ticks are further apart than one label is wide.
        QVERIFY2(right - left > draw.labelSize(font, d.major().at(labelled.at(i))).width(),
                 qPrintable(when(d.major().at(labelled.at(i)))));
        QCOMPARE(labelled.at(i) - labelled.at(i - 1), step);
    }
    // Ticks other than the majors are not skipped by the step, and the week's days follow
    // the same rule.
    QVERIFY(draw.isLabelled(d.minor().first(), font));
    draw.setTimeScale(WEEK_SCALE);
    // The second midnight keeps its label only when no day is skipped.
    QCOMPARE(draw.isLabelled(d.major().at(1), font), step == 1);
}

void TestTimeAxis::yearDivision()
{
    // 31 days over January: still the month division.
    const qint64 jan = secs("2023-01-01 00:00:00");
    // Adding 31 days to 1 January stays within the month scale, whereas 62 days below do not.
    QCOMPARE(Division(jan, jan + 31 * 86400LL).kind, int(MONTH_SCALE));

    // 62 days from 1 September 2023 (no change of time before 29 October): two-month division.
    const qint64 sep = secs("2023-09-01 00:00:00");
    const Division twoMonths(sep, sep + 62 * 86400LL);
    QCOMPARE(twoMonths.kind, int(BIMESTRIAL_SCALE));
    QCOMPARE(twoMonths.major().size(), 10); // T0, T7 ... T56 and T63
    // The majors are seven days apart: 1 September + 56 days is 27 October. The next one, 3
    // November, is again at midnight although the clocks change on 29 October, so the steps follow
    // the calendar and not a fixed number of seconds.
    QCOMPARE(when(twoMonths.major().at(8)), QString("2023-10-27 00:00"));
    QCOMPARE(when(twoMonths.div.upperBound()), QString("2023-11-03 00:00"));
    QCOMPARE(twoMonths.minor().size(), 63);
    QCOMPARE(twoMonths.minor().first(), twoMonths.major().first()); // the first minor stands on the major
    QVERIFY(twoMonths.medium().isEmpty());
    // 62 days is the upper limit of the two-month scale, and it is inclusive: one second more
    // already gives the year scale.
    QCOMPARE(Division(sep, sep + 62 * 86400LL + 1).kind, int(YEAR_SCALE));

    // A year from 31 January: the months step from 29 January, cut to 28 February.
    const Division year(secs("2023-01-31 10:00:00"), secs("2023-12-20 10:00:00"));
    QCOMPARE(year.kind, int(YEAR_SCALE));
    const QStringList majors = texts(year.major());
    // Each month is stepped from the tick before it, so once February has cut the day to 28 it
    // stays 28 and does not return to 29.
    QCOMPARE(majors.mid(0, 4), QStringList({"2023-01-29 00:00", "2023-02-28 00:00", "2023-03-28 00:00",
                                            "2023-04-28 00:00"}));
    // The axis closes two days after the end and keeps its hour, 20 December 10:00 giving 22
    // December 10:00. The last monthly tick before it is 28 November, as 28 December would lie
    // past the end.
    QCOMPARE(majors.last(), QString("2023-12-22 10:00"));
    QCOMPARE(majors.at(majors.size() - 2), QString("2023-11-28 00:00"));
    // One medium tick stands between each pair of neighbouring majors.
    QCOMPARE(year.medium().size(), year.major().size() - 1);
    QCOMPARE(when(year.medium().first()), QString("2023-02-13 00:00")); // 29 January + 15 days
    QCOMPARE(when(year.medium().at(1)), QString("2023-03-14 00:00"));   // 28 February + 14 days
    QVERIFY(year.minor().isEmpty());
    QCOMPARE(year.div.lowerBound(), year.major().first());
    QCOMPARE(year.div.upperBound(), year.major().last());
}

void TestTimeAxis::daylightSavingDay()
{
    // 31 March 2024 in Paris has 23 hours.
    const Division day(secs("2024-03-31 08:00:00"), secs("2024-03-31 17:00:00"));
    QCOMPARE(day.kind, int(DAY_SCALE));
    const QList<double> majors = day.major();
    for (int i = 1; i < majors.size(); ++i)
        QCOMPARE(majors.at(i) - majors.at(i - 1), 14400.0);
    QCOMPARE(when(majors.at(1)), QString("2024-03-31 05:00")); // steps in seconds: local 05:00
    // The last major is 24 hours of elapsed time after midnight. With only 23 hours in the day,
    // that reads 01:00 on the next date.
    QCOMPARE(when(majors.last()), QString("2024-04-01 01:00"));

    // 49 hours: N = 3. Each day starts on local midnight; its hours count in seconds, so the
    // short day's closing major and its 16:00 medium tick fall an hour late.
    const Division week(secs("2024-03-30 12:00:00"), secs("2024-04-01 14:00:00"));
    QCOMPARE(week.kind, int(WEEK_SCALE));
    // The closing tick of the short day, 01:00 on 1 April, is listed before the 00:00 that opens 1
    // April, so the majors are not in rising order here.
    QCOMPARE(texts(week.major()), QStringList({"2024-03-30 00:00", "2024-03-31 00:00", "2024-03-31 00:00",
                                               "2024-04-01 01:00", "2024-04-01 00:00", "2024-04-02 00:00"}));
    QCOMPARE(texts(week.medium()).mid(2, 2), QStringList({"2024-03-31 09:00", "2024-03-31 17:00"}));

    const qint64 start = secs("2024-03-25 00:00:00");
    const Division month(start, start + 10 * 86400LL);
    QCOMPARE(month.kind, int(MONTH_SCALE));
    for (double tick : month.major())
        QCOMPARE(axisDateTime(tick).time(), QTime(0, 0));
    // Ticks 6 and 7 are the midnights of 31 March and 1 April, 23 * 3600 = 82800 s apart. The
    // month scale steps by calendar day, unlike the hours within a day or a week.
    QCOMPARE(month.major().at(7) - month.major().at(6), 82800.0);
}

void TestTimeAxis::dayScaleLabels()
{
    const qint64 start = secs("2024-03-04 00:00:00");
    // A division made by hand, with its lists in the order minor, medium, major. The start is put
    // in both the medium and the major list on purpose, to see which of the two decides the label.
    QwtScaleDiv div(double(start), double(start + 86400), QList<double>() << start + 3600.0,
                    QList<double>() << start + 8 * 3600.0 << start << start + 16 * 3600.0,
                    QList<double>() << start << start + 86400.0);
    DayScaleDraw draw;
    QCOMPARE(draw.timeScale(), int(DAY_SCALE));
    QCOMPARE(draw.tickLength(QwtScaleDiv::MajorTick), 12.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MediumTick), 8.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MinorTick), 4.0);
    QCOMPARE(draw.spacing(), 12.0);
    draw.setScaleDiv(div);

    // A major tick that is also medium is labelled as a major one.
    QwtText major = draw.label(double(start));
    QCOMPARE(major.text(), QString("04/03/24\n00:00"));
    QCOMPARE(major.color(), QColor(Qt::darkBlue));

    QwtText medium = draw.label(start + 8 * 3600.0);
    QCOMPARE(medium.text(), QString("08:00"));
    QCOMPARE(medium.color(), QColor(Qt::black));

    QwtText minor = draw.label(start + 3600.0);
    QCOMPARE(minor.text(), QString("01:00"));
    QCOMPARE(minor.color(), QColor(Qt::black));

    // No tick, and fractions of a second dropped.
    QCOMPARE(draw.label(start + 14 * 3600 + 59.9).text(), QString("14:00"));
    QCOMPARE(draw.label(start + 14 * 3600 + 59.9).color(), QColor(Qt::black));

    DayScaleDraw yearDraw;
    yearDraw.setTimeScale(YEAR_SCALE);
    yearDraw.setScaleDiv(div);
    // On the year scale a medium tick shows its date instead of its hour, while a minor tick keeps
    // the hour.
    QCOMPARE(yearDraw.label(start + 8 * 3600.0).text(), QString("04/03/24"));
    QCOMPARE(yearDraw.label(start + 3600.0).text(), QString("01:00"));
}

void TestTimeAxis::mediumLabelsDrawn()
{
    // The division is copied out, as the temporary Division and its plot are gone at the end of
    // the statement.
    const QwtScaleDiv week = Division(secs("2024-03-05 22:00:00"), secs("2024-03-06 02:00:00")).div;
    DayScaleDraw timeAxis;
    BaseDraw base;
    QVERIFY(drawn(timeAxis, week) != drawn(base, week)); // 08:00 and 16:00 labels added

    const QwtScaleDiv day = Division(secs("2024-03-05 08:00:00"), secs("2024-03-05 17:00:00")).div;
    QCOMPARE(drawn(timeAxis, day), drawn(base, day)); // no medium tick: nothing added

    // With labels off the two images must match, which shows that the difference found above lies
    // in the labels and not in the ticks or the line.
    timeAxis.enableComponent(QwtAbstractScaleDraw::Labels, false);
    base.enableComponent(QwtAbstractScaleDraw::Labels, false);
    QCOMPARE(drawn(timeAxis, week), drawn(base, week));
}

void TestTimeAxis::verticalLabels()
{
    vertScaleDraw draw;
    QCOMPARE(draw.label(50).text(), QString("50"));
    QCOMPARE(draw.label(12.5).text(), QString("12.5"));
    // Numbers are written with six significant digits, so 1234567 is rounded and turns to exponent
    // form.
    QCOMPARE(draw.label(1234567).text(), QString("1.23457e+06"));
}

void TestTimeAxis::gridFollowsMediumTicks()
{
    GridProbe grid;
    QCOMPARE(grid.majorPen().color(), QColor(Qt::darkBlue));
    QCOMPARE(grid.majorPen().style(), Qt::DotLine);
    QCOMPARE(grid.minorPen().color(), QColor(Qt::darkCyan));
    // A pen of width 0 is cosmetic in Qt: it stays one pixel wide whatever the painter's scaling.
    QCOMPARE(grid.majorPen().widthF(), 0.0);

    const QwtScaleDiv week = Division(secs("2024-03-05 22:00:00"), secs("2024-03-06 02:00:00")).div;
    grid.updateScaleDiv(week, QwtScaleDiv(0, 100));
    // On the time axis the grid draws its major lines at the medium ticks, 08:00 and 16:00 for a
    // week, and not at the midnights.
    QCOMPARE(grid.xDiv().ticks(QwtScaleDiv::MajorTick), week.ticks(QwtScaleDiv::MediumTick));
    QCOMPARE(grid.xDiv().ticks(QwtScaleDiv::MinorTick), week.ticks(QwtScaleDiv::MinorTick));
    QCOMPARE(grid.xDiv().lowerBound(), week.lowerBound());

    const QwtScaleDiv day = Division(secs("2024-03-05 08:00:00"), secs("2024-03-05 17:00:00")).div;
    grid.updateScaleDiv(day, QwtScaleDiv(0, 100));
    // A day has no medium ticks, so the grid is left without major lines across the time axis.
    QVERIFY(grid.xDiv().ticks(QwtScaleDiv::MajorTick).isEmpty());
}

void TestTimeAxis::trackerTexts()
{
    QWidget canvas;
    // 14:30:59.9 must still read 14:30, as the time is cut to the minute and not rounded up.
    const double at = double(secs("2024-03-05 14:30:00")) + 59.9;
    TrackerProbe speed(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn, &canvas,
                       "Km/h");
    // The value is rounded to two decimals, 52.168 to 52.17, and followed by the unit given to the
    // constructor.
    QCOMPARE(speed.trackerTextF(QPointF(at, 52.168)).text(), QString("05/03/24 14:30 52.17 Km/h"));
    QCOMPARE(speed.trackerTextF(QPointF(at, 0)).text(), QString("05/03/24 14:30 0.00 Km/h"));

    // This picker takes no unit argument; its text ends in a fixed one.
    VehicleTrackerProbe vehicles(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOn,
                                 &canvas);
    QCOMPARE(vehicles.trackerTextF(QPointF(at, 12)).text(), QString::fromUtf8("05/03/24 14:30 12.00 véhicules/h"));
}

VYR_TEST_MAIN(TestTimeAxis)
#include "tst_timeaxis.moc"
