#include "plotprinter.h"

#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace vyrgraph {

void printPlotThroughDialog(QwtPlot *plot, QPrinter &printer)
{
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QwtPlotRenderer renderer;
    if (printer.colorMode() == QPrinter::GrayScale) {
        renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground);
        renderer.setLayoutFlag(QwtPlotRenderer::FrameWithScales);
    }
    renderer.renderTo(plot, printer);
}

QString printDocumentName(const QString &title, const char *context)
{
    QString name = title;
    return name.replace('\n', QCoreApplication::translate(context, " -- "));
}

} // namespace vyrgraph
