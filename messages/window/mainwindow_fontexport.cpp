// Font export, a developer tool: a picture of the message preview, the preview's LEDs as
// text and every glyph of the sign's character table, from which a font for the sign's
// text display is made. All files go to the log folder, replacing those of the same name.
#include "mainwindow.h"

#include "apppaths.h"
#include "ledboardframe.h"
#include "qledmatrix.h"

#include <QDebug>
#include <QFile>
#include <QPixmap>
#include <QTextStream>

namespace {

constexpr int kPreviewRows = 16;
constexpr int kPreviewColumns = 64;

} // namespace

void MainWindow::exportFonts()
{
    // A failed save is left to the files that follow: the picture is only a preview.
    const QString picture = QORV_LOGDIR() + QStringLiteral("myimage.png");
    if (!ledMatrix->grab().save(picture))
        qDebug().noquote() << "Cannot save" << picture;

    QFile file(QORV_LOGDIR() + QStringLiteral("myimage.json"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qDebug() << "Cannot open file - abort";
        return;
    }
    {
        QTextStream stream(&file);
        LedBoardFrame frame;
        frame.init(ledMatrix, 0, 0, 0, 0, 0, 1, 0);
        // A preview smaller than 16 x 64 leaves the file empty.
        frame.matrixToText(stream, QLatin1Char('{'), QLatin1Char('}'), kPreviewRows, kPreviewColumns);
    }
    file.close();

    exportFont(QStringLiteral("font_standard.cpp"), 7, 5, QLatin1Char('{'), QLatin1Char('}'), true);
    exportFont(QStringLiteral("font_standard.json"), 7, 5, QLatin1Char('['), QLatin1Char(']'), false);
}

bool MainWindow::exportFont(QString szFileName, int rowMax, int colMax, QChar sepIn, QChar sepOut, bool fComment)
{
    // The glyph export has one layout: both files hold the same text.
    Q_UNUSED(rowMax)
    Q_UNUSED(colMax)
    Q_UNUSED(sepIn)
    Q_UNUSED(sepOut)
    Q_UNUSED(fComment)
    QFile file(QORV_LOGDIR() + szFileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qDebug() << "Cannot open file - abort";
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    matrixReset();
    curMessage.exportGlyphs(ledMatrix, &stream);
    return true;
}
