#pragma once

#include "ui_VyrCloudTask.h"

#include <QDialog>
#include <QString>

class QCloseEvent;
class QTimer;
class QorvFrame;
class qorvController;

// The task window of one sign: follows the sign's platform task with a controller and a
// device model of its own, asking for the task's progress 1 s after each reply and 3 s
// after a failed one, until a reply shows the task ended or no task at all: the window
// then says so and asks no more. A close while a request is in flight only hides the window; the
// reply then closes it for good. A close while no request is in flight is final at once.
// Each final close emits stopWatching with the sign's id, for the owner to dispose of it.
class VyrCloudTask : public QDialog, public Ui::VyrCloudTask
{
    Q_OBJECT

public:
    VyrCloudTask(QWidget *parent, QString szId);
    ~VyrCloudTask() override;

    void setMessage(const QString &text);
    void setStatusLine(const QString &text);
    void setProgressValue(int value);
    void setStopRequest(bool requested) { fStopRequest = requested; }
    bool isStopRequested() const { return fStopRequest; }
    bool isRequestInFlight() const { return fRequestInFlight; }
    // Starts the refresh timer with a production period in milliseconds.
    void startRefresh(int periodMs);

signals:
    void stopWatching(QString szId);

public slots:
    void refresh();
    void updateStatus(QString szId, int status);
    void updateStatusFailed(QString szId, QString szReason);
    // The task reached its end (0 done, 3 failed).
    void taskEnded(QString szId, int status);
    // The platform holds no task of the sign.
    void noTask(QString szId);

private slots:
    // No button of the form bears this name: the slot stays unconnected.
    void on_gb77_pushButton_1_clicked();
    // The controller's step report: a completed step ends the request in flight.
    void stepChanged(QString szTask, bool completed);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void init();
    // After a reply: the final close when one was asked for, else the next request later.
    void afterReply(int periodMs);
    // After a reply that ends the following: no next request; the final close when asked.
    void afterLastReply();

    QTimer *pRefreshTimer = nullptr;
    QorvFrame *pFrame = nullptr;
    qorvController *pController = nullptr;
    bool fStopRequest = false;
    bool fRequestInFlight = false;
    bool fReplyShown = false; // the reply in flight has changed the display
    bool fFinalClose = false;
};
