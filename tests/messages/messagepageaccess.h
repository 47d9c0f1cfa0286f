#pragma once

// The window's message page state for the window tests of this folder (MainWindow names
// this struct its friend), and small readers of the table and the list.

#include "mainwindow.h"

#include "aftyrec.h"
#include "filedialogchoice.h"
#include "portmanager.h"
#include "simulatedsign.h"
#include "windowsign.h"
#include "modalanswer.h"
#include "qledmatrix.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTableWidget>
#include <QTest>

struct MainWindowTestAccess
{
    static QorvFrame &frame(MainWindow &w) { return w.currentFrame; }
    static QLedMatrix *preview(MainWindow &w) { return w.ledMatrix; }
    static GText &current(MainWindow &w) { return w.curMessage; }
    static quint16 nextNumber(MainWindow &w) { return w.wNextNumber; }
    static GTextScript &script(MainWindow &w) { return w.messageScript; }

    // The default list again, as after start-up, for the resolution index given.
    static void defaultList(MainWindow &w, int resolution = 1)
    {
        w.currentFrame.aftyRecord()->setResolutionIndex(resolution);
        w.messageScript.clear();
        w.wNextNumber = 1;
        w.insertTestMessage();
        w.setMatrixResolution();
    }
    static void clearTable(MainWindow &w) { w.matrixTableClear(); }
    static void loadImageSymbols(MainWindow &w, const QString &locale) { w.loadImageSymbols(locale); }
    static bool setFlashImage(MainWindow &w, int number) { return w.setFlashImage(number); }
    static void translateMatrices(MainWindow &w) { w.translateMatrices(); }
    static void checkTestMsg(MainWindow &w) { w.checkTestMsg(); }
    static int messageSpeed(MainWindow &w, int speed) { return w.messageSpeed(speed, &w.currentFrame); }
    static int speedMessage(MainWindow &w, int message) { return w.speedMessage(message, &w.currentFrame); }
    // Holds the exchange engine as if another exchange waited for its answer.
    static void setExchangeRunning(MainWindow &w, bool running) { w.fExchangeRunning = running; }
};

using Access = MainWindowTestAccess;

// Column `column` of every table row, top to bottom.
inline QStringList tableColumn(MainWindow &w, int column)
{
    QStringList texts;
    for (int row = 0; row < w.gb26_tableWidget->rowCount(); ++row) {
        const QTableWidgetItem *cell = w.gb26_tableWidget->item(row, column);
        texts << (cell ? cell->text() : QStringLiteral("<none>"));
    }
    return texts;
}

inline QList<quint16> listNumbers(MainWindow &w)
{
    return Access::script(w).messages().keys();
}

// The pictogram numbers of messages 1 to 5.
inline QList<quint16> pagePictograms(MainWindow &w)
{
    QList<quint16> pictograms;
    for (quint16 n = 1; n <= 5; ++n)
        pictograms << Access::script(w).get(n).numImage();
    return pictograms;
}

inline QStringList pageTexts(MainWindow &w)
{
    QStringList texts;
    for (quint16 n = 1; n <= 5; ++n)
        texts << Access::script(w).get(n).message();
    return texts;
}

// Answers every message box that opens while it lives with the button of `text`, and counts
// them and keeps their texts.
class BoxCounter : public QObject
{
public:
    explicit BoxCounter(const QString &text) : m_text(text)
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            ++m_count;
            m_texts << box->text();
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == m_text)
                    button->click();
            }
        });
        m_poll.start(10);
    }
    int count() const { return m_count; }
    QStringList texts() const { return m_texts; }

private:
    QString m_text;
    QTimer m_poll;
    QPointer<QMessageBox> m_last;
    int m_count = 0;
    QStringList m_texts;
};

// Actions for ModalAnswer: the button of `text` in a message box; `path` in a file dialog, or
// its cancellation for an empty path.
inline std::function<void(QWidget *)> clickButton(const QString &text)
{
    return [text](QWidget *modal) {
        for (QAbstractButton *button : modal->findChildren<QAbstractButton *>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
    };
}

inline std::function<void(QWidget *)> chooseFile(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        chooseInFileDialog(dialog, path);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}
