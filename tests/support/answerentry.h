#pragma once

// The main window's reception of an answer, entered where the port hands its bytes over, for
// the benchmark and the fuzz harness that feed an answer in pieces without a sign on a line:
//
//   MainWindowTestAccess::awaitAnswer(window, QorvFrame::STATS_READ);
//   MainWindowTestAccess::receive(window, piece); // as often as the port hands bytes over
//   MainWindowTestAccess::frame(window).answerBytes();

#include "mainwindow.h"

// MainWindow names this struct its friend.
struct MainWindowTestAccess
{
    // The window as one attempt of `code` leaves it once its request is written: the only
    // answer owed, nothing of it received yet.
    static void awaitAnswer(MainWindow &w, QorvFrame::FunctionCode code)
    {
        w.outstandingAnswers = OutstandingAnswers();
        w.outstandingAnswers.beginExchange();
        OutstandingAnswers::AnswerKind kind;
        if (code == QorvFrame::STATS_GPS || code == QorvFrame::STATS_GET) {
            // An older sign's day names no day.
            kind.namesRequest = false;
            kind.ownAnswers = {"OK-STATS-GPS-", "OK-STATS-GET-"};
        }
        w.outstandingAnswers.sent(w.lineNow(), 60000, kind);
        w.runningCode = code;
        w.fExchangeRunning = true;
        w.fTakingAnswer = true;
        w.fShowReceived = false;
        w.fUnowedAnswer = false;
        w.fLineEndMayFollow = false;
        w.heldAnswerHead.clear();
        w.lateAnswerHead.clear();
        w.iLateAnswerSize = 0;
        w.currentFrame.setAnswerBytes(QByteArray());
        w.currentFrame.setAnswerText(QString());
        w.currentFrame.setAnswerComplete(false);
        w.currentFrame.setFlowPaused(false);
    }
    // Bytes as the port hands them over.
    static void receive(MainWindow &w, const QByteArray &chunk) { w.appendReceived(chunk); }
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
};
