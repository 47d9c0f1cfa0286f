#include "customsplashscreen.h"

#include "clock.h"

#include <QDebug>
#include <QPainter>
#include <QProgressBar>

customSplashScreen::customSplashScreen(const QPixmap &pixmap)
    : QSplashScreen(pixmap)
{
    qDebug() << "Creating progress";
    // No layout: the bar stays in the top-left corner over the picture.
    progressBar = new QProgressBar(this);
    progressBar->setAlignment(Qt::AlignHCenter);
    progressBar->setMinimumWidth(pixmap.width());
    progressBar->setMaximumHeight(20);
    progressBar->setFormat(tr("Indexing %p%"));
    progressBar->setRange(0, 100);
}

namespace {
constexpr qint64 kProgressRepaintMs = 50;
} // namespace

void customSplashScreen::setMessageRect(QRect rect, int alignment)
{
    messageRect = rect;
    this->alignment = alignment;
}

void customSplashScreen::showStatusMessage(const QString &message, const QColor &colour)
{
    this->message = message;
    this->colour = colour;
    showMessage(message, alignment, colour);
}

void customSplashScreen::setProgress(int value)
{
    // A fleet start sets a value per sign, and the bar draws itself at once: a shown bar
    // takes a new value at most every 50 ms, its hiding at once.
    const qint64 now = VyrClock::currentMSecsSinceEpoch();
    if (value != 0 && !progressBar->isHidden() && now - progressShownAt < kProgressRepaintMs)
        return;
    progressShownAt = now;
    progressBar->setValue(value);
    progressBar->setVisible(value != 0);
}

void customSplashScreen::setProgressMaximum(int maximum)
{
    progressBar->setMaximum(maximum);
    progressBar->setMinimum(0);
}

void customSplashScreen::drawContents(QPainter *painter)
{
    painter->setPen(colour);
    painter->drawText(messageRect, alignment, message);
}
