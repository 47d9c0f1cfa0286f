/*
 * Turns the time a try has taken into a position of the bar, and centres the box again on each
 * show and resize. setTries fixes the range and beginTry marks a start; each value change of the
 * followed bar then recomputes the position.
 */
#include "detectionprogress.h"

#include <QProgressBar>
#include <QScreen>

DetectionProgress::DetectionProgress(const QString &label, const QString &cancelText, QWidget *window)
    : QProgressDialog(label, cancelText, 0, 1, window, Qt::FramelessWindowHint)
{
    setWindowTitle(QObject::tr("Vyrcom"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);
    // At its maximum the box would otherwise reset and hide itself.
    setAutoClose(false);
    setAutoReset(false);
}

void DetectionProgress::setTries(int tries)
{
    setRange(0, qMax(1, tries) * StepsPerTry);
}

void DetectionProgress::beginTry(int index, qint64 expectedMs)
{
    m_try = index;
    m_expectedMs = qMax<qint64>(1, expectedMs);
    // The start is read from the line clock, so followWaitBar has to come before the first
    // beginTry.
    m_tryStart = m_lineClock ? m_lineClock() : 0;
    // Comes last: on a modal box setValue processes events, and showTryTime may run from there.
    setValue(qMin(index * StepsPerTry, maximum()));
}

void DetectionProgress::followWaitBar(QProgressBar *bar, std::function<qint64()> lineClock)
{
    m_lineClock = std::move(lineClock);
    connect(bar, &QProgressBar::valueChanged, this, &DetectionProgress::showTryTime);
}

void DetectionProgress::showTryTime()
{
    if (m_try < 0 || !m_lineClock)
        return;
    // With 15000 ms expected, 6000 ms taken make step 40, so try 1 stands at 140.
    const qint64 taken = qMax<qint64>(0, m_lineClock() - m_tryStart);
    // The try's last step is left for its end: an estimate never fills the bar.
    const int step = int(qMin<qint64>(taken * StepsPerTry / m_expectedMs, StepsPerTry - 1));
    const int reached = qMin(m_try * StepsPerTry + step, maximum());
    if (reached > value())
        setValue(reached);
}

void DetectionProgress::showEvent(QShowEvent *event)
{
    QProgressDialog::showEvent(event);
    centre();
}

void DetectionProgress::resizeEvent(QResizeEvent *event)
{
    QProgressDialog::resizeEvent(event);
    centre();
}

void DetectionProgress::centre()
{
    QWidget *window = parentWidget() ? parentWidget()->window() : nullptr;
    QRect area;
    if (window && window->isVisible()) {
        area = window->frameGeometry();
    } else if (QScreen *shown = window ? window->screen() : screen()) {
        area = shown->availableGeometry();
    }
    if (area.isEmpty())
        return;
    QRect box = frameGeometry();
    box.moveCenter(area.center());
    move(box.topLeft());
}
