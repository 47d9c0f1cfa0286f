/*
 * Prints a plot through a print dialog and derives a one-line document name from a chart title.
 */
#include "plotprinter.h"

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <QCoreApplication>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace vyrgraph {

void printPlotThroughDialog(QwtPlot *plot, QPrinter &printer)
{
    const QPointer<QwtPlot> shown(plot);
    QPrintDialog dialog(&printer);
    // The plot may be gone once the dialog's loop returns.
    if (dialog.exec() != QDialog::Accepted || !shown)
        return;
    QwtPlotRenderer renderer;
    // Read after the dialog, which writes the user's choices into the printer.
    if (printer.colorMode() == QPrinter::GrayScale) {
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground);
        renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
    }
    renderer.renderTo(plot, printer);
}

QString printDocumentName(const QString &title, const char *context)
{
    // Works on a copy, since replace() changes the string in place: untranslated, a title of two
    // lines A and B becomes "A -- B".
    QString name = title;
    return name.replace('\n', QCoreApplication::translate(context, " -- "));
}

} // namespace vyrgraph
