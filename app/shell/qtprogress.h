#pragma once

#include "ui_t_progress.h"

#include <QDialog>
#include <QString>

// The modal window that accompanies a long sequence of exchanges with a sign: the command
// being exchanged, the requests sent, the answers that lacked their end of frame and the
// seconds spent on the antenna discovery. Shown without blocking by the sequence that
// creates it.
class Qt_progress : public QDialog, public Ui::t_progress
{
    Q_OBJECT

public:
    explicit Qt_progress(QWidget *parent = nullptr);

    // A bar that is only stepped cycles 0, 1, ..., maximum, empty, 0, ...
    void stepEmission();
    void resetEmission();
    void setEmissionMaximum(int maximum);

    void stepErrors();
    void resetErrors();
    int errorCount();

    void resetSynchronisation();
    void setSynchronisationMaximum(int maximum);
    void setSynchronisationValue(int value);

    void setText(const QString &text);

    bool isStopRequested() const;
    void setStopRequested(bool requested);
    void setStopVisible(bool visible);

private slots:
    void stop();

private:
    static void stepBar(QProgressBar *bar);

    bool stopRequested = false;
};
