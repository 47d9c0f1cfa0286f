#pragma once

class QPrinter;
class QString;
class QwtPlot;

namespace vyrgraph {

// Runs the print dialog for `printer` and, when accepted, renders the plot onto it; a
// grey-scale printer gets no canvas background and a frame round canvas and scales.
void printPlotThroughDialog(QwtPlot *plot, QPrinter &printer);

// A printed chart's document name: its title on one line, line breaks replaced by the
// translated " -- " of `context`.
QString printDocumentName(const QString &title, const char *context);

} // namespace vyrgraph
