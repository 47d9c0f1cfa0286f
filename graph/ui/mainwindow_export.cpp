// CSV exports, printing of the current chart and the PDF report.

#include "dynaplot.h"
#include "graphlog.h"
#include "graphversion.h"
#include "mainwindow.h"
#include "numbertext.h"
#include "piechart.h"
#include "qdialogexport_pdf.h"
#include "qorvgraph.h"
#include "reportfile.h"
#include "savefile.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>
#include <qwt_plot_renderer.h>

namespace vyrgraph {

namespace {

// Takes the loaded traffic statistics out of the window as CSV files, as prints of the chart being
// shown and as a PDF report. Each command holds m_release for its whole run, checks that there is
// something to export and hands the work to a writer. The report is laid out in fixed pixels at 85
// dpi: writeReport prepares the printer, counts the pages, then has the cover, the charts and the
// table painted in that order through one ReportPages, which carries the page number. The count is
// made before any painting, so reportPageCount and the painting methods must agree on what starts
// a page.
const int reportWidth = 680;  // 8 inches at 85 dpi
const int reportHeight = 1020; // 12 inches at 85 dpi
// Leaves a margin of 20 pixels on both sides: blocks are painted from x = 20 and end at 660 of the
// 680.
const int blockWidth = reportWidth - 40;
// Shared by reportPageCount, measureRowsHtml and paintReportTable, which must cut the table at the
// same rows. If they differed, the footers would announce a wrong total and rows would be repeated
// or dropped between pages.
const int tableRowsPerPage = 50;

// The cover's logo carries no words: its subtitle is written beside the roundel, under the
// bar, in the report's language and in the logo's orange, smaller when a translation needs
// more room than the logo has.
const QPoint subtitleOffset(201, 148);
const int subtitleHeight = 30;
const int subtitlePixels = 19;
const QColor subtitleColour(0xea, 0x67, 0x06);

// The room for the text is what remains of the logo's width to the right of the offset: a logo 501
// pixels wide leaves 501 - 201 = 300 pixels.
void paintLogoSubtitle(QPainter &painter, const QPoint &logoAt, int logoWidth, const QString &text)
{
    const QRect room(logoAt + subtitleOffset, QSize(logoWidth - subtitleOffset.x(), subtitleHeight));
    QFont font = painter.font();
    font.setPixelSize(subtitlePixels);
    // Measures again after each pixel taken off the size. The floor of 8 ends the loop even for a
    // text that does not fit at any size.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > room.width())
        font.setPixelSize(font.pixelSize() - 1);
    // The font and the pen are set between save and restore so that whatever is painted next on
    // the page starts from the painter's former state.
    painter.save();
    painter.setFont(font);
    painter.setPen(subtitleColour);
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, text);
    painter.restore();
}

// Draws html with its top left corner at x, y in page pixels. The document is the caller's, so its
// default font applies to the text and its size can still be read after the call, as
// paintReportTable does.
void paintHtml(QPainter &painter, QTextDocument &document, const QString &html, int x, int y)
{
    document.setHtml(html);
    // Without a fixed width, the tables' percentage widths would have no block of 640 pixels to
    // refer to and long lines would not wrap there.
    document.setTextWidth(blockWidth);
    painter.save();
    // drawContents paints from the document's own origin, so the painter is moved instead; restore
    // undoes the move before the next block is placed.
    painter.translate(x, y);
    document.drawContents(&painter);
    painter.restore();
}

// The measures' rows from `first` up to the end of its page, in the table's own markup.
QString measureRowsHtml(const QTableWidget *table, int first, int rows)
{
    QString html;
    int row = first;
    // The first row is written before the test, so first must be below rows. Testing after the
    // increment also lets a page start on a multiple of 50: from 50 the loop writes rows 50 to 99
    // and stops at 100; with 120 rows, the page from 100 stops after row 119.
    do {
        // The classes count rows from one while the index counts from zero, so row 0 is "odd".
        // They choose the background in the style sheet built by paintReportTable.
        html += QStringLiteral("<tr class=%1>").arg(row % 2 == 0 ? QStringLiteral("odd") : QStringLiteral("even"));
        for (int column = 0; column < 6; ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            // A cell never filled has no item and becomes an empty cell, which keeps the following
            // columns in place. The text is escaped so that a "<" in it is shown and not read as
            // markup.
            const QString text = item ? item->text().toHtmlEscaped() : QString();
            html += column == 0 ? QStringLiteral("<td>%1</td>").arg(text)
                                : QStringLiteral("<td align=right>%1</td>").arg(text);
        }
        html += QStringLiteral("</tr>");
        ++row;
    } while (row < rows && row % tableRowsPerPage != 0);
    return html;
}

} // namespace

// The report's pages as they are painted: each page has its header and footer, numbered
// among all pages; the cover and the chart pages show the campaign's block as well.
struct ReportPages
{
    // A constructor of its own: the documents' default constructor is explicit, which brace
    // initialisation of the struct cannot call.
    ReportPages(QPrinter &printer, QPainter &painter, const QString &header, const QString &footer)
        : printer(printer), painter(painter), header(header), footer(footer)
    {
    }

    // The printer and the painter are borrowed: both must outlive this struct, and the painter
    // must already be active on the printer.
    QPrinter &printer;
    QPainter &painter;
    QString header;
    QString footer; // "{page}" and "{pages}" stand for the numbers
    // Set by writeReport after construction, because its markup is measured with the font of
    // campaignDocument below.
    QString campaign;
    // The total for the footers, to be set before the first paintFrame; a page already painted
    // cannot be corrected.
    int pages = 1;
    // Starts at 1 because the cover uses the page that the printer opens with; newPage advances
    // it.
    int page = 1;
    QTextDocument headerDocument;
    QTextDocument footerDocument;
    QTextDocument campaignDocument;
    // Used for the blocks proper to one page: the percentile lines first, then the table pages,
    // which change its default font.
    QTextDocument blockDocument;

    // Called once for each page, after newPage, so that the footer gets the number of the page it
    // is painted on.
    void paintFrame(bool withCampaign)
    {
        paintHtml(painter, headerDocument, header, 20, 10);
        if (withCampaign)
            paintHtml(painter, campaignDocument, campaign, 20, 670);
        // Works on a copy, so that the placeholders are still in footer for the next page. On page
        // 2 of 8 the copy reads "2" and "8" in their places.
        QString text = footer;
        text.replace(QLatin1String("{page}"), QString::number(page));
        text.replace(QLatin1String("{pages}"), QString::number(pages));
        // The footer starts at y = 1020 - 110 = 910, the lower limit for the blocks above it.
        paintHtml(painter, footerDocument, text, 20, reportHeight - 110);
    }
    // The only place where the printer and the counter advance, which keeps them in step. A direct
    // call to the printer's newPage would leave the footers one page behind.
    void newPage()
    {
        printer.newPage();
        ++page;
    }
};

void MainWindow::showExportError(const QString &fileName)
{
    logFailure(QStringLiteral("Export \"%1\" not written [Failed]").arg(fileName));
    QMessageBox::warning(this, tr("Erreur à l'exportation"),
                         tr("Ouverture du fichier %1 en écriture impossible").arg(fileName), QMessageBox::Ok);
}

// A stored folder that has since been removed or unmounted is not proposed; the user's documents
// folder takes its place.
QString MainWindow::exportFolder() const
{
    const QString stored = getPath(7);
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// Keeps a pdf or ps ending in either case and adds .pdf to all others: "week.PDF" stays, "week.12"
// becomes "week.12.pdf". The ps ending is kept so that exportPdf can recognise it and tell the
// user why it is declined.
QString MainWindow::withReportSuffix(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
        || suffix.compare(QLatin1String("ps"), Qt::CaseInsensitive) == 0)
        return fileName;
    return fileName + QStringLiteral(".pdf");
}

// Returns a null string when the dialog is cancelled, which is what the callers test.
QString MainWindow::askExportFile()
{
    return QFileDialog::getSaveFileName(this, tr("Exporter"), exportFolder(), tr("Comma Separated Value (*.csv)"));
}

// Returns whether a database is open, and tells the user under the given title when none is.
bool MainWindow::statisticsShown(const QString &title)
{
    if (!m_szDatabaseFile.isEmpty())
        return true;
    QMessageBox::information(this, title, tr("Aucune statistique à exporter : ouvrez d'abord une base de statistiques."),
                             QMessageBox::Ok);
    return false;
}

void MainWindow::exportCsv()
{
    // Held until the method returns, dialogs included, since those let events through.
    // closeWhenDamaged puts its request to close the shown database through the same m_release.
    const MainLoopRelease::Hold exporting(m_release);
    const QString fileName = askExportFile();
    // The order matters: a cancelled dialog ends the command silently, without the message about
    // missing statistics.
    if (fileName.isNull() || !statisticsShown(tr("Exporter")))
        return;
    // The same index 7 is read back by exportFolder when it looks for the folder to propose.
    setFile(fileName, 7);
    writeIntervalFile(fileName);
    const QString means = QFileInfo(fileName).absolutePath() + QStringLiteral("/minmaxavg.csv");
    // The file dialog asked about the chosen file only; the means file is asked for here.
    const bool chosen = QFileInfo(means) == QFileInfo(fileName);
    // The question is skipped when the user chose minmaxavg.csv in the dialog, having answered
    // there already. No is the default, and any answer but Yes leaves the existing means file
    // alone; the interval file has been written by then.
    if (!chosen && QFileInfo(means).isFile()
        && QMessageBox::question(this, tr("Exporter"),
                                 tr("Le fichier %1 existe déjà.\nVoulez-vous le remplacer ?").arg(means),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               != QMessageBox::Yes)
        return;
    if (!m_statistics.exportMeans(m_statistics.intervalsOf(0), means))
        showExportError(means);
}

void MainWindow::writeIntervalFile(const QString &fileName)
{
    // Written whole or not at all: a failed write keeps the previous file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        showExportError(fileName);
        return;
    }
    // Fields are separated by semicolons. The headings are translated and may hold accents, hence
    // UTF-8; the rows below contain only digits and punctuation, which are the same bytes in
    // Latin-1 and UTF-8.
    QByteArray header = QStringLiteral("%1;%2;%3;%4;%5;%6\n")
                   .arg(tr("Date"), tr("Direction"), tr("Nombre de relevés"), tr("Nombre véhicules"),
                        tr("Vitesse moyenne"), tr("Vitesse maximale"))
                   .toUtf8();
    QByteArray rows;
    const QMap<qint32, StatisticsSet::IntervalMap> &samples = m_statistics.intervalSamples();
    // The outer map is sorted by key, so the file lists one direction completely before the next.
    for (auto direction = samples.constBegin(); direction != samples.constEnd(); ++direction) {
        for (auto interval = direction.value().constBegin(); interval != direction.value().constEnd(); ++interval) {
            const IntervalRecord &record = interval.value();
            // Intervals not marked valid get no line at all, so the times in the file can have
            // gaps.
            if (!record.valid)
                continue;
            // The key is a number of seconds since the epoch, written here as local time.
            rows += QDateTime::fromSecsSinceEpoch(interval.key()).toString(QStringLiteral("dd/MM/yyyy hh:mm")).toLatin1();
            // Directions are stored from 0 and written from 1. The speeds always have a decimal
            // point and two digits, whatever the locale: 52.5 gives "52.50".
            rows += ';' + QByteArray::number(direction.key() + 1) + ';' + QByteArray::number(record.readings) + ';'
                    + QByteArray::number(record.vehicles) + ';' + QByteArray::number(record.mean, 'f', 2) + ';'
                    + QByteArray::number(record.high, 'f', 2) + '\n';
        }
    }
    const QByteArray content = header + rows;
    // A short write skips the commit, and QSaveFile then drops its temporary file when it is
    // destroyed, leaving the earlier file as it was.
    if (file.write(content) != content.size() || !commitSaveFile(file)) {
        qWarning() << "Interval file" << fileName << "write error [Failed]";
        showExportError(fileName);
    }
}

void MainWindow::exportAll()
{
    const MainLoopRelease::Hold exporting(m_release);
    const QString fileName = askExportFile();
    if (fileName.isNull() || !statisticsShown(tr("Exporter")))
        return;
    // Unlike exportCsv, this writes a single file, the one confirmed in the dialog, so there is no
    // second question.
    if (!m_statistics.exportMeasures(fileName))
        showExportError(fileName);
}

void MainWindow::print()
{
    const MainLoopRelease::Hold printing(m_release);
    const QDateTime start = gb1_dateTimeEdit_1->dateTime();
    const QDateTime end = gb1_dateTimeEdit_2->dateTime();
    const QString titles[2] = {tr("Véhicules entrants"), tr("Véhicules sortants")};
    // Counted over the period set in the two date editors, not over the whole campaign; index 0 is
    // the incoming direction and 1 the outgoing one.
    const int vehicles[2] = {m_statistics.vehicleNumber(start, end, 0), m_statistics.vehicleNumber(start, end, 1)};
    const QString suffix = tr(" (et +)", "print");
    // The tabs can be moved: the page, not its index, tells which chart is shown.
    QWidget *page = tabWidget->currentWidget();
    if (!page)
        return;
    // chartOfPage gives null for a page without a printable chart. The user is told, and the casts
    // and calls below are not reached.
    if (!chartOfPage(page)) {
        QMessageBox::information(this, tr("Impression"), tr("Impression indisponible pour ce graphique"),
                                 QMessageBox::Ok);
        return;
    }
    if (page == page_1 || page == page_5 || page == page_2) {
        // The cast is unchecked: it relies on chartOfPage returning a qorvGraph for these three
        // pages. A page with another kind of chart needs its own branch.
        static_cast<qorvGraph *>(chartOfPage(page))->print();
    } else if (page == page_3) {
        for (int direction = 0; direction < 2; ++direction) {
            // A pie is built for each direction only to be printed, and destroyed at the end of
            // the turn. It has no parent and is not shown.
            pieChart pie(nullptr, m_statistics.speedClassesOf(direction), m_statistics.vehicleDivider(),
                         titles[direction], m_statistics.unitsText(), vehicles[direction], suffix);
            pie.print(titles[direction]);
        }
    } else if (page == page_percentile) {
        m_percentileIn->print();
        m_percentileOut->print();
    }
}

// Counts what the painting methods will start: the cover, one page for each of the three curves,
// and two for the pies and for the percentiles, one per direction. A change to the pages painted
// must be repeated here.
int MainWindow::reportPageCount(const bool boxes[6], int rows)
{
    int pages = 1 + int(boxes[0]) + int(boxes[1]) + int(boxes[2]) + 2 * int(boxes[3]) + 2 * int(boxes[4]);
    // Rounds up to whole pages: 50 rows give 1 + 49 / 50 = 1, 51 rows give 2 and 120 rows give 3.
    // An empty table adds nothing, as the loop of paintReportTable does not run for it.
    if (boxes[5] && rows > 0)
        pages += 1 + (rows - 1) / tableRowsPerPage;
    return pages;
}

void MainWindow::exportPdf()
{
    const MainLoopRelease::Hold exporting(m_release);
    if (!m_meanGraph) {
        QMessageBox::information(this, tr("Rapport d'exploitation"),
                                 tr("Aucun graphique à exporter : ouvrez d'abord une base de statistiques."),
                                 QMessageBox::Ok);
        return;
    }
    m_dlgExportPdf = new QDialogEXPORT_PDF(this);
    qDebug() << "Selection export PDF";
    m_dlgExportPdf->setWindowTitle(tr("Vyrgraph"));
    // The five chart boxes start ticked; the sixth, for the table of measures, keeps the state the
    // dialog gives it.
    for (QCheckBox *box : {m_dlgExportPdf->checkBox_1, m_dlgExportPdf->checkBox_2, m_dlgExportPdf->checkBox_3,
                           m_dlgExportPdf->checkBox_4, m_dlgExportPdf->checkBox_5})
        box->setChecked(true);
    if (m_dlgExportPdf->exec() == QDialog::Accepted) {
        // This order is the meaning of boxes in the methods below: mean, maximum and vehicle
        // curves, pies, percentiles, table.
        const bool boxes[6] = {m_dlgExportPdf->checkBox_1->isChecked(), m_dlgExportPdf->checkBox_2->isChecked(),
                               m_dlgExportPdf->checkBox_3->isChecked(), m_dlgExportPdf->checkBox_4->isChecked(),
                               m_dlgExportPdf->checkBox_5->isChecked(), m_dlgExportPdf->checkBox_6->isChecked()};
        const QString proposed = exportFolder() + QLatin1Char('/')
                                 + m_statistics.getStatsFileName(gb1_dateTimeEdit_1->dateTime(),
                                                                 gb1_dateTimeEdit_2->dateTime())
                                 + QStringLiteral(".pdf");
        const QString chosen = QFileDialog::getSaveFileName(this, tr("Rapport d'exploitation"), proposed,
                                                            QStringLiteral("PDF Documents (*.pdf)"));
        if (!chosen.isEmpty()) {
            const QString fileName = withReportSuffix(chosen);
            setFile(fileName, 7);
            // Tested on the name after withReportSuffix, so only a name typed with the ps ending
            // gets the refusal.
            if (QFileInfo(fileName).suffix().compare(QLatin1String("ps"), Qt::CaseInsensitive) != 0) {
                writeReport(fileName, boxes);
            } else {
                // Qt 5 has no PostScript output.
                QMessageBox::warning(this, tr("Rapport d'exploitation"),
                                     tr("Le format PostScript (.ps) n'est pas disponible : choisissez un nom "
                                        "de fichier en .pdf."),
                                     QMessageBox::Ok);
            }
        }
    }
    // Reached whatever the user chose, since nothing returns between the creation of the dialog
    // and this point.
    delete m_dlgExportPdf;
    m_dlgExportPdf = nullptr;
}

void MainWindow::writeReport(const QString &fileName, const bool boxes[6])
{
    // The percentile plots are required only when their box is ticked. paintReportCharts uses all
    // these pointers without testing them again.
    if (!m_meanGraph || !m_maxGraph || !m_vehicleGraph || (boxes[4] && (!m_percentileIn || !m_percentileOut))) {
        QMessageBox::information(this, tr("Rapport d'exploitation"),
                                 tr("Aucun graphique à exporter : ouvrez d'abord une base de statistiques."),
                                 QMessageBox::Ok);
        return;
    }
    const QString documentName = m_meanGraph->title().text().isEmpty() ? QStringLiteral("Plot Document")
                                                                       : m_meanGraph->title().text();
    qDebug() << "Size width=" << reportWidth << "height=" << reportHeight;
    qDebug() << QSize(reportWidth - 20, 100);

    QPrinter printer(QPrinter::ScreenResolution);
    // Puts the origin at the corner of the paper instead of the printable area; the 20-pixel
    // margins of the layout are counted from there.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(210, 297), QPageSize::Millimeter));
    // Makes one painter unit 1/85 inch, the unit of the layout constants. It has to be set before
    // the painter begins.
    printer.setResolution(85);
    ReportFile output(fileName);
    if (!output.open()) {
        showExportError(fileName);
        return;
    }
    // The PDF is painted into a temporary file and takes the chosen name only at the commit, so an
    // error halfway does not cost the user the earlier report.
    printer.setOutputFileName(output.temporaryPath());
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setCreator(QStringLiteral("Vyrgraph"));
    printer.setDocName(documentName);
    QPainter painter;
    if (!painter.begin(&printer)) {
        showExportError(fileName);
        return;
    }

    // The printer and the painter are declared before this object and are therefore destroyed
    // after it, as its references need.
    ReportPages report(printer, painter, reportHeaderHtml(), reportFooterHtml(fileName));
    report.campaign = reportCampaignHtml(report.campaignDocument.defaultFont());
    const QTableWidget *table = measureTable();
    report.pages = reportPageCount(boxes, table->rowCount());

    paintReportCover(report);
    paintReportCharts(report, boxes);
    if (boxes[5])
        paintReportTable(report, table);
    // The painter ends first, because ending it completes the PDF; only then can the file be
    // committed. If ending fails, the commit is not attempted.
    if (!painter.end() || !output.commit()) {
        logFailure(QStringLiteral("Report \"%1\" not written [Failed]").arg(fileName));
        QMessageBox::warning(this, tr("Erreur à l'exportation"),
                             tr("Le rapport %1 n'a pas pu être écrit en entier (disque plein ?). Le fichier "
                                "précédent est conservé.")
                                 .arg(fileName),
                             QMessageBox::Ok);
        return;
    }
    // Only the report just written goes to the desktop's opener.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)))
        QMessageBox::information(this, tr("Rapport d'exploitation"),
                                 tr("Le rapport a été écrit dans le fichier %1, mais aucun programme n'a pu "
                                    "l'ouvrir : aucune visionneuse de documents PDF n'a été trouvée.")
                                     .arg(fileName),
                                 QMessageBox::Ok);
}

QString MainWindow::reportHeaderHtml() const
{
    // The arg at the end applies to the last literal only, so a "%" in the version or in a
    // translation is not taken for a placeholder.
    return QStringLiteral("<table width=100%><tr>") + tr("<td align=left><b>VYRGRAPH</b><br />Version ")
           + QLatin1String(GraphVersion::version) + QStringLiteral("</td>") + tr("<td align=center>SYNTHESE DES MESURES</td>")
           + QStringLiteral("<td align=right><b>%1</b><br /></td></tr></table><hr>")
                 .arg(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

QString MainWindow::reportFooterHtml(const QString &fileName) const
{
    // Leaves {page} and {pages} in place for paintFrame to fill. A translation must keep both as
    // they are. The file name is escaped: "a&b.pdf" goes in as "a&amp;b.pdf".
    return QStringLiteral("<hr><table width=100%><tr>") + tr("<td align=left><b>Référence&nbsp;:&nbsp;")
           + QFileInfo(fileName).fileName().toHtmlEscaped() + QStringLiteral("<td>&nbsp;</td>")
           + tr("<td align=right>Page {page} sur {pages}</td>") + QStringLiteral("</tr></table>");
}

QString MainWindow::reportCampaignHtml(const QFont &documentFont) const
{
    // The headings keep to one line: Qt's rich text takes a percentage, or no width, as a
    // wish and breaks a heading wider than its share at a space. Their column gets the pixel
    // width of the widest heading in the document's bold font; the values take the rest.
    const QString campaignHeadings[] = {tr("Début d'exploitation:"), tr("Fin d'exploitation:"), tr("Lieu de la mesure:"),
                                        tr("Commentaire:")};
    // Measured with the document's font in bold, as the headings are drawn; the plain font would
    // give a column too narrow.
    QFont headingFont = documentFont;
    headingFont.setBold(true);
    const QFontMetrics headingMetrics(headingFont);
    int headingWidth = 0;
    for (const QString &heading : campaignHeadings)
        headingWidth = qMax(headingWidth, headingMetrics.horizontalAdvance(heading));
    // Two spaces of margin keep the widest heading apart from the values.
    headingWidth += 2 * headingMetrics.horizontalAdvance(QLatin1Char(' '));
    // The heading is escaped here but the value is inserted as markup, so callers escape plain
    // text themselves. The comment is passed as the editor's HTML to keep its formatting. Both go
    // through one arg call, so a "%1" typed by a user is not replaced.
    const auto campaignRow = [headingWidth](const QString &heading, const QString &value) {
        return QStringLiteral("<tr><td width=%1><b>%2</b></td><td>%3</td></tr>")
            .arg(QString::number(headingWidth), heading.toHtmlEscaped(), value);
    };
    return QStringLiteral("<hr><table width=100%>")
           + campaignRow(campaignHeadings[0], localeDateTime(gb1_dateTimeEdit_1->dateTime()).toHtmlEscaped())
           + campaignRow(campaignHeadings[1], localeDateTime(gb1_dateTimeEdit_2->dateTime()).toHtmlEscaped())
           + campaignRow(campaignHeadings[2], gb2_textEdit->text().toHtmlEscaped())
           + campaignRow(campaignHeadings[3], gb1_textEdit->toHtml()) + QStringLiteral("</table><hr>");
}

QString MainWindow::reportPercentileHtml(int direction)
{
    // Only marked for translation here; tr looks up the one needed when the result is built.
    const char *headings[2] = {
        QT_TR_NOOP("<html><body><h4>Percentiles de vitesse sens entrant</h4><hr><table width=100%>"),
        QT_TR_NOOP("<html><body><h4>Percentiles de vitesse sens sortant</h4><hr><table width=100%>")};
    const QString units = m_statistics.unitsText();
    const QString cell = tr("<td width=10%>%1%2</td>");
    return tr(headings[direction]) + QStringLiteral("<tr>") + tr("<td width=5%><h4>V30:</h4></td>")
           + cell.arg(fixed2(m_statistics.getV30(direction)), units)
           + tr("<td width=5%><h4>V50:</h4></td>")
           + cell.arg(fixed2(m_statistics.getV50(direction)), units)
           + tr("<td width=5%><h4>V85:</h4></td>")
           + cell.arg(fixed2(m_statistics.getV85(direction)), units)
           + QStringLiteral("</tr></table><br>");
}

void MainWindow::paintReportCover(ReportPages &report)
{
    const QImage logo(QStringLiteral(":/images/logo-vasktel_medium.png"));
    // Centres the logo in the block; the 20 added when drawing is the page margin. A logo 400 wide
    // gives (640 - 400) / 2 = 120 and is drawn at 140, with 140 pixels free on its right too.
    const int logoX = (blockWidth - logo.width()) / 2;
    const int logoY = (reportHeight - 160 - logo.height()) / 2;
    qDebug() << "logo area width" << blockWidth << "height" << reportHeight - 160;
    qDebug() << "image width" << logo.width() << "height" << logo.height();
    qDebug() << "X=" << logoX << "Y=" << logoY;
    report.painter.drawImage(logoX + 20, logoY + 10, logo);
    paintLogoSubtitle(report.painter, QPoint(logoX + 20, logoY + 10), logo.width(), tr("Statistiques de trafic"));
    // No newPage comes before it: the cover is page 1.
    report.paintFrame(true);
}

void MainWindow::paintReportCharts(ReportPages &report, const bool boxes[6])
{
    QwtPlotRenderer renderer;
    // Ends at y = 70 + 500 = 570, where the percentile line starts; the campaign block follows at
    // 670.
    const QRectF chartArea(20, 70, blockWidth, 500);
    // In the order of the first three boxes, since one index serves both.
    qorvGraph *const plots[3] = {m_meanGraph, m_maxGraph, m_vehicleGraph};
    for (int index = 0; index < 3; ++index) {
        if (!boxes[index])
            continue;
        report.newPage();
        renderer.render(plots[index], &report.painter, chartArea);
        report.paintFrame(true);
    }
    if (boxes[3]) {
        const QString pieSuffix = tr(" (et +)", "exportPdf");
        const QDateTime start = gb1_dateTimeEdit_1->dateTime();
        const QDateTime end = gb1_dateTimeEdit_2->dateTime();
        const QString titles[2] = {tr("Véhicules entrants"), tr("Véhicules sortants")};
        for (int direction = 0; direction < 2; ++direction) {
            report.newPage();
            pieChart pie(nullptr, m_statistics.speedClassesOf(direction), m_statistics.vehicleDivider(),
                         titles[direction], m_statistics.unitsText(), m_statistics.vehicleNumber(start, end, direction),
                         pieSuffix);
            // The pie is never shown, so no layout gives it a size; this fixes the 4:3 shape that
            // the grab will have.
            pie.resize(640, 480);
            // The grab keeps its shape, centred in the block.
            const QPixmap grab = pie.grab();
            // Fits the grab into 640 by 300. At 640 by 480 it becomes 400 by 300 and is painted at
            // x = 20 + 120 = 140. A screen with a higher pixel ratio gives a larger grab but the
            // same rectangle.
            const QSize drawn = grab.size().scaled(blockWidth, 300, Qt::KeepAspectRatio);
            report.painter.drawPixmap(QRect(QPoint(20 + (blockWidth - drawn.width()) / 2, 70), drawn), grab);
            report.paintFrame(true);
        }
    }
    if (boxes[4]) {
        DynaPlot *const percentilePlots[2] = {m_percentileIn, m_percentileOut};
        for (int direction = 0; direction < 2; ++direction) {
            report.newPage();
            renderer.render(percentilePlots[direction], &report.painter, chartArea);
            paintHtml(report.painter, report.blockDocument, reportPercentileHtml(direction), 20, 570);
            report.paintFrame(true);
        }
    }
}

void MainWindow::paintReportTable(ReportPages &report, const QTableWidget *table)
{
    qDebug() << "Impression du tableau";
    // Every table page is a complete HTML document, so each one repeats the style, the title and
    // the header row.
    const QString prefix =
        tr("<html>") + QStringLiteral("<style type=\"text/css\">table.sample {font-size:10px;}"
                                      "table.sample tr.header  { padding: 1px; color: green; margin-bottom: 4px;}"
                                      "table.sample tr.odd  td { padding: 1px; background-color:rgb(221,221,221); "
                                      "border: none !important;}"
                                      "table.sample tr.even td { background-color:white; border: none !important;}"
                                      "</style>")
        + tr("<body><h2>Historique des mesures</h2><hr><table width=100% class=sample cellspacing=0>");
    QString headerRow = QStringLiteral("<tr class=header>");
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        headerRow += QStringLiteral("<td align=%1><b>%2</b></td>")
                         .arg(column == 0 ? QStringLiteral("left") : QStringLiteral("center"),
                              item ? item->text().toHtmlEscaped() : QString());
    }
    headerRow += QStringLiteral("</tr>");
    const int rows = table->rowCount();
    // Steps by the number of rows measureRowsHtml writes, so each page starts where the last one
    // stopped.
    for (int row = 0; row < rows; row += tableRowsPerPage) {
        report.newPage();
        const QString html =
            prefix + headerRow + measureRowsHtml(table, row, rows) + QStringLiteral("</table><hr></body></html>");
        QTextDocument &document = report.blockDocument;
        document.clear();
        // Rows in the style's 10-pixel size, so that 50 of them stay above the footer.
        QFont tableFont = document.defaultFont();
        // The font stays on blockDocument afterwards. The percentile lines share that document but
        // are painted earlier, so they keep their size.
        tableFont.setPixelSize(10);
        document.setDefaultFont(tableFont);
        paintHtml(report.painter, document, html, 20, 70);
        qDebug() << "Table page height" << document.size().height();
        // Without the campaign block, whose place at y = 670 is needed by the rows of a full page.
        report.paintFrame(false);
    }
}

} // namespace vyrgraph
