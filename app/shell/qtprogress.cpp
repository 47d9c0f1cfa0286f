/*
 * Shows the progress of a long job on three bars with a text, and records the user's wish to stop
 * it. The job steps or sets the bars from outside. The stop button interrupts nothing: it sets a
 * flag that the job has to poll with isStopRequested() and clear with setStopRequested(false).
 */
#include "qtprogress.h"

#include <QDebug>

Qt_progress::Qt_progress(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    // Hidden until setStopVisible(true), so a job that cannot be stopped does not offer it.
    t_progress_pushButton_1->hide();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(t_progress_pushButton_1, SIGNAL(clicked()), this, SLOT(stop()));
}

void Qt_progress::stepBar(QProgressBar *bar)
{
    // reset() puts the value one below the minimum. With a range of 0 to 3, the step after 3
    // leaves -1, shown as empty, and the next one gives 0.
    if (bar->value() >= bar->maximum())
        bar->reset();
    else
        bar->setValue(bar->value() + 1);
}

void Qt_progress::stepEmission()
{
    stepBar(t_progressBar_1);
}

void Qt_progress::resetEmission()
{
    t_progressBar_1->reset();
}

void Qt_progress::setEmissionMaximum(int maximum)
{
    t_progressBar_1->setMaximum(maximum);
}

void Qt_progress::stepErrors()
{
    stepBar(t_progressBar_3);
}

void Qt_progress::resetErrors()
{
    t_progressBar_3->reset();
    // After reset() alone, errorCount() would read -1 on a bar whose minimum is 0.
    t_progressBar_3->setValue(0);
}

int Qt_progress::errorCount()
{
    const int errors = t_progressBar_3->value();
    qDebug().noquote() << Q_FUNC_INFO << "Number of errors" << errors;
    return errors;
}

void Qt_progress::resetSynchronisation()
{
    t_progressBar_discovery->reset();
    t_progressBar_discovery->setValue(0);
}

void Qt_progress::setSynchronisationMaximum(int maximum)
{
    t_progressBar_discovery->setMaximum(maximum);
}

void Qt_progress::setSynchronisationValue(int value)
{
    t_progressBar_discovery->setValue(value);
}

void Qt_progress::setText(const QString &text)
{
    t_progress_label_2->setText(text);
    // Fits the window to the new text, which may be longer or shorter than the last.
    adjustSize();
}

bool Qt_progress::isStopRequested() const
{
    return stopRequested;
}

void Qt_progress::setStopRequested(bool requested)
{
    stopRequested = requested;
}

void Qt_progress::setStopVisible(bool visible)
{
    t_progress_pushButton_1->setVisible(visible);
}

void Qt_progress::stop()
{
    stopRequested = true;
}
