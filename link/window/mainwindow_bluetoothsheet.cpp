// The Bluetooth code sheet: one A4 page with the sign's name, identifier and Bluetooth code,
// written as a PDF file and opened in the desktop's viewer.
#include "mainwindow.h"

#include "apppaths.h"
#include "savefiledialog.h"
#include "signfilepath.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

namespace {

constexpr int SheetFileKind = 7;
constexpr int SheetResolution = 85;
constexpr int TextColumnX = 120;
constexpr int TextColumnWidth = 550;

// One picture at its place (the artwork logged with the border area and its size); a
// missing picture draws nothing.
int drawPicture(QPainter &painter, const char *resource, int x, int y, bool logged = false)
{
    const QPixmap picture(QString::fromLatin1(resource));
    if (logged) {
        qDebug() << "border area width" << 100 << "height" << 1020;
        qDebug() << "image width" << picture.width() << "height" << picture.height();
    }
    painter.save();
    painter.drawPixmap(x, y, picture);
    painter.restore();
    return picture.width();
}

// A rich-text element laid out at `width` in the page's own units and drawn whole at (x, y).
void drawRichText(QPainter &painter, const QString &html, int x, int y, int width, qreal angle = 0)
{
    painter.save();
    QTextDocument document;
    document.documentLayout()->setPaintDevice(painter.device());
    document.setHtml(html);
    document.setTextWidth(width);
    painter.translate(x, y);
    painter.rotate(angle);
    document.drawContents(&painter);
    painter.restore();
}

QString tableRow(const QString &label, const QString &value)
{
    return QStringLiteral("<tr><td align=left><b>") + label + QStringLiteral("</td><td align=left>") + value
           + QStringLiteral("<br/></td></tr>");
}

// Paints the sheet into `file`; false when the PDF cannot be written.
bool paintSheet(const QString &file, const QString &name, const QString &unid, const QString &code)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(SheetResolution);
    printer.setDocName(QStringLiteral("Bluetooth sheet"));
    printer.setCreator(QStringLiteral("Vyrcom"));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    drawPicture(painter, ":/images/charte/vasktel_border.jpg", 0, 0, true);
    drawPicture(painter, ":/images/charte/logo_small.png", 140, 10, true);

    drawRichText(painter,
                 QStringLiteral("<html><body><table width=100%><tr><td align=right><H1>")
                     + MainWindow::tr("CODE BLUETOOTH") + QStringLiteral("</H1></td></tr></table></body></html>"),
                 TextColumnX, 10, TextColumnWidth);
    drawRichText(painter,
                 QStringLiteral("<html><body><p><h3>")
                     + MainWindow::tr("Votre radar pédagogique est équipé d'un code Bluetooth unique<br/>Ce code est "
                                      "nécessaire pour le premier appairage avec votre ordinateur/smartphone")
                     + QStringLiteral("</h3></p><br/></body></html>"),
                 TextColumnX, 110, TextColumnWidth);

    const int informationWidth = drawPicture(painter, ":/images/information.png", TextColumnX, 210);
    drawRichText(painter,
                 QStringLiteral("<html><body><table width=100%><tr><hr/></tr></table><table>")
                     + tableRow(MainWindow::tr("Nom du radar:"), name.toHtmlEscaped())
                     + tableRow(MainWindow::tr("Identifiant :"), unid.toHtmlEscaped())
                     + QStringLiteral("<tr><td align=left><b>") + MainWindow::tr("Code bluetooth:")
                     + QStringLiteral("</td><td/></tr></table></body></html>"),
                 informationWidth + 140, 210, 560 - informationWidth - 10);
    drawRichText(painter,
                 QStringLiteral("<html><body><table width=100%><tr><td align=center><H1>") + code.toHtmlEscaped()
                     + QStringLiteral("</H1></td></tr></table></body></html>"),
                 TextColumnX, 310, TextColumnWidth);

    const int helpWidth = drawPicture(painter, ":/images/help.png", TextColumnX, 360);
    drawRichText(painter,
                 QStringLiteral("<html><body><table width=100%><tr><hr/></tr></table><h4>")
                     + MainWindow::tr("Vous disposez de plusieurs radars ? Indiquez son emplacement<br/>sur ce "
                                      "document pour mieux vous y retrouver !")
                     + QStringLiteral("</h4><table width=100%><tr><td><br/><hr><br/></td></tr>"
                                      "<tr><td><hr><br/></td></tr><tr><td><hr><br/></td></tr></body></html>"),
                 helpWidth + TextColumnX, 360, 560 - helpWidth - 10);
    // Reads upwards along the right edge.
    drawRichText(painter,
                 QStringLiteral("<html><body><table width=100%><tr><td align=center><h3>")
                     + MainWindow::tr("Document à conserver précieusement")
                     + QStringLiteral("</h3></td></tr></table></body></html>"),
                 670, 1010, 1000, -90);

    const QPixmap bluetooth(QStringLiteral(":/images/bluetooth.png"));
    // Centred over the text column, whatever the picture's width.
    const int x = int(int((TextColumnWidth - bluetooth.width()) * 0.5) + TextColumnX);
    qDebug() << "Bluetooth X=" << TextColumnX << "Y=" << 780;
    painter.save();
    painter.drawPixmap(x, 780, bluetooth);
    painter.restore();
    return painter.end();
}

} // namespace

void MainWindow::bluetoothSheet()
{
    const QString unid = currentFrame.getUnid();
    const QString name = currentFrame.getDeviceName();
    const QString code = currentFrame.getShortId();

    // The identifier comes from the sign: it names the proposed file only when it stays a name.
    QString nameUnid = unid;
    if (!unid.isEmpty() && !SignFilePath::isIdentifierSafe(unid)) {
        qCritical().noquote() << QStringLiteral("Sign identifier '%1' cannot name a file - left out of the sheet's name")
                                     .arg(unid);
        nameUnid.clear();
    }
    // Before any sheet was written the documents folder, not the root of the file system.
    QString folder = getPath(SheetFileKind);
    if (folder.isEmpty())
        folder = QDir::cleanPath(QORV_DOCDIR());
    const QString proposed = folder + QLatin1Char('/') + QStringLiteral("bluetooth_code-%1.pdf").arg(nameUnid);
    const QString chosen =
        askSaveFileName(this, tr("Code BlueTooth"), proposed, tr("PDF Documents (*.pdf)"), QStringLiteral("pdf"));
    if (chosen.isEmpty())
        return;
    qDebug() << "Size width=" << 680 << "height=" << 1020 << "size" << 670 << 100;

    if (QFileInfo(chosen).suffix().compare(QLatin1String("ps"), Qt::CaseInsensitive) == 0) {
        setFile(chosen, SheetFileKind);
        // Qt 5 has no PostScript output.
        QMessageBox::warning(this, tr("Code BlueTooth"),
                             tr("Le format PostScript (.ps) n'est pas disponible : choisissez un nom de fichier en .pdf."),
                             QMessageBox::Ok);
        return;
    }
    // Any other name is written as a PDF file, with the suffix that says so.
    const QString file = withFileSuffix(chosen, QStringLiteral("pdf"));
    setFile(file, SheetFileKind);

    if (!paintSheet(file, name, unid, code)) {
        QMessageBox::warning(this, tr("Erreur à l'exécution"), tr("L'écriture du fichier %1 a échoué").arg(file),
                             QMessageBox::Ok);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file)))
        QMessageBox::warning(this, tr("Erreur à l'exécution"), tr("L'ouverture du fichier %1 a échoué").arg(file),
                             QMessageBox::Ok);
}
