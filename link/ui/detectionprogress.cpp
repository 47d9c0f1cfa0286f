#include "detectionprogress.h"

#include <QProgressBar>
#include <QScreen>

DetectionProgress::DetectionProgress(const QString &label, const QString &cancelText, QWidget *window)
    : QProgressDialog(label, cancelText, 0, 1, window, Qt::FramelessWindowHint)
{
    setWindowTitle(QObject::tr("Vyrcom"));
    setWindowModality(Qt::ApplicationModal);
    setMinimumDuration(0);
    setAutoClose(false);
    setAutoReset(false);
}

void DetectionProgress::setTries(int tries)
{
    setRange(0, qMax(1, tries) * StepsPerTry);
}

void DetectionProgress::beginTry(int index, int expectedTicks)
{
    m_try = index;
    m_expectedTicks = qMax(1, expectedTicks);
    m_ticks = 0;
    setValue(qMin(index * StepsPerTry, maximum()));
}

void DetectionProgress::followWaitBar(QProgressBar *bar)
{
    m_lastBarValue = bar->value();
    connect(bar, &QProgressBar::valueChanged, this, &DetectionProgress::countTicks);
}

void DetectionProgress::countTicks(int barValue)
{
    const bool tick = barValue > m_lastBarValue;
    if (tick)
        m_ticks += barValue - m_lastBarValue;
    m_lastBarValue = barValue;
    if (!tick || m_try < 0)
        return;
    // The try's last step is left for its end: an estimate never fills the bar.
    const int step = int(qMin<qint64>(qint64(m_ticks) * StepsPerTry / m_expectedTicks, StepsPerTry - 1));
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
