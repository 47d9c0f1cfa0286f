#pragma once

#include <QColor>
#include <QRect>
#include <QSplashScreen>
#include <QString>

class QProgressBar;

// The start-up splash: a picture with a status message drawn in a chosen colour inside a
// chosen rectangle, and a progress bar ("Indexing %p%") in its top-left corner.
class customSplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    explicit customSplashScreen(const QPixmap &pixmap);

    // Stores where and how the next messages are drawn; repaints nothing.
    void setMessageRect(QRect rect, int alignment);
    void showStatusMessage(const QString &message, const QColor &colour);

    // A value of 0 hides the bar, any other value shows it; a shown bar takes a new value
    // at most every 50 ms (of the program's clock), the values between are skipped.
    void setProgress(int value);
    void setProgressMaximum(int maximum);

protected:
    void drawContents(QPainter *painter) override;

private:
    QString message;
    int alignment = Qt::AlignLeft | Qt::AlignBottom;
    QColor colour;
    QRect messageRect;
    QProgressBar *progressBar;
    qint64 progressShownAt = 0; // ms since the epoch
};
