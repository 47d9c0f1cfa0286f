/*
 * Turns a message into lit and unlit LEDs by way of a QImage: render() reads the image file or has
 * textImage() draw the text, and imageToMatrix() copies the result. A failure travels as a null
 * image, which ends as an unlit matrix. Full fill is decided in that last step, so it overrides
 * both image and text.
 */
#include "gtext.h"

#include "qledmatrix.h"

#include <QDebug>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {

void fillMatrix(QLedMatrix *matrix, QRgb color)
{
    for (int r = 0; r < matrix->rowCount(); ++r)
        for (int c = 0; c < matrix->columnCount(); ++c)
            matrix->setColorAt(r, c, color);
}

} // namespace

// The text on a one-bit image of the matrix's size, white on black: drawn without
// smoothing, as the sign shows it. A null textFont keeps the painter's default font.
QImage GText::textImage(const QLedMatrix *matrix, const QFont *textFont) const
{
    QImage image(matrix->columnCount(), matrix->rowCount(), QImage::Format_Mono);
    if (image.isNull())
        return image;
    // pixel() returns these colours, so black has to remain 0xFF000000, the value of unlitPixel,
    // for the background to stay unlit.
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    if (textFont)
        painter.setFont(*textFont);
    painter.drawText(QRect(0, 0, image.width(), image.height()), hAlign | vAlign | Qt::TextWordWrap, szMessage);
    return image;
}

void GText::render(QLedMatrix *matrix) const
{
    matrix->clear();
    QImage image;
    // Both are needed: a number without a path draws the text. A file that cannot be read does not
    // fall back to the text.
    if (!szImage.isEmpty() && wNumImage != 0) {
        QImageReader reader(szImage);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    } else {
        image = textImage(matrix, &font);
    }
    imageToMatrix(matrix, image);
}

void GText::renderText(QLedMatrix *matrix) const
{
    imageToMatrix(matrix, textImage(matrix, nullptr));
}

void GText::imageToMatrix(QLedMatrix *matrix, const QImage &image) const
{
    if (fFullFill) {
        fillMatrix(matrix, litColor);
        return;
    }
    if (image.width() < 1 || image.height() < 1) {
        qWarning() << "Image error width" << image.width() << "height=" << image.height() << "- clearing matrix";
        fillMatrix(matrix, unlitColor);
        return;
    }
    qDebug() << "QLedMatrix specifications: "
             << "Width= " << matrix->columnCount() << " Height=" << matrix->rowCount();
    qDebug() << "QIMage specifications: "
             << "Width= " << image.width() << " Height=" << image.height();
    for (int r = 0; r < matrix->rowCount(); ++r) {
        for (int c = 0; c < matrix->columnCount(); ++c) {
            // The bounds are tested first because pixel() needs a point inside the image. A
            // 64-column image on 54 columns loses columns 54 to 63; a smaller image leaves the
            // remaining LEDs unlit.
            const bool lit = c < image.width() && r < image.height() && image.pixel(c, r) != unlitPixel;
            matrix->setColorAt(r, c, lit ? litColor : unlitColor);
        }
    }
}
