#include "customsplashscreen.h"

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
