#pragma once

// Whether a label or a button shows a given picture of the resources.
//
// A QPixmap holds a picture with an alpha channel premultiplied. Turning it back into a
// straight-alpha image divides by the alpha, and the framework's vector code divides with
// an approximate reciprocal whose last bit depends on the processor: a pixmap turned back
// equals the picture decoded from its file on one machine and not on another. So the
// expected side is made the way the window makes what it shows (a QPixmap of the resource,
// or the icon drawn at the size shown), and both sides are compared premultiplied: the same
// decoder and the same conversions run on the same bytes on both sides, and nothing is
// ever divided.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

inline QImage premultipliedImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A pixmap set from a resource picture (QLabel::setPixmap(QPixmap(resource))).
inline bool samePicture(const QPixmap &shown, const QString &resource)
{
    const QPixmap expected(resource);
    return !shown.isNull() && !expected.isNull() && premultipliedImage(shown) == premultipliedImage(expected);
}

// An icon set from a resource picture (setIcon(QIcon(resource))), both drawn at `size`.
inline bool samePicture(const QIcon &shown, const QString &resource, const QSize &size)
{
    const QPixmap drawn = shown.pixmap(size);
    const QPixmap expected = QIcon(resource).pixmap(size);
    return !drawn.isNull() && !expected.isNull() && premultipliedImage(drawn) == premultipliedImage(expected);
}
