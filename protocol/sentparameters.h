#pragma once

#include "parametersources.h"
#include "qorvframe.h"

#include <QList>
#include <QString>

// The records the send of all parameters writes, each with the command that reads it back
// from the sign, and what else its request is built from. A record goes to the sign only when
// its own value and every value folded into its request came from somewhere (the sign, a
// file, a reset or the user, see ParameterSources); the window names the others.
namespace SentParameters {

// The eight luminosity curves, in the order the read and the send take them.
constexpr int kCurveCount = 8;
int curveIndex(int kind, int level, int colour);

struct Row
{
    QorvFrame::FunctionCode setCode; // SETV for modes 4 and 5, ADMIN_SETV for the other modes
    QorvFrame::FunctionCode getCode; // GETV for the speeds of every mode
    int index;                       // the display mode of the speeds, the curve number, else 0
};

// The record of the speeds of a display mode.
Row speedsRow(int mode);
// The row of a set code (index: the mode or the curve); a null set code when there is none.
Row row(QorvFrame::FunctionCode setCode, int index = 0);
// Every row the parameters file carries (the servers, the dynamic display and the statistics
// configuration are not in it).
QList<Row> fileRows();
// Every row, in the order of the send.
QList<Row> allRows(int modeLimit);

inline ParameterSources::Record record(const Row &row) { return {qint32(row.getCode), row.index}; }

// The other records whose values the row's request carries, on this sign: a tricolour or
// dynamic sign folds its middle speed into the speeds sent, the flash delay lengthens the
// speed display of modes 4 and 5, the intermediate speeds come from every mode's speeds and
// the power-level threshold travels with the low battery threshold.
QList<ParameterSources::Record> dependencies(QorvFrame &frame, const Row &row);

// The row's own values as text: two models give the same text when the user changed nothing
// of that record.
QString valuesText(const QorvFrame &frame, const Row &row);

// Whether the row may be sent: its record and every one it depends on came from somewhere.
bool isSendable(QorvFrame &frame, const Row &row);

// The record named for the user ("Gain du radar", "Seuils de vitesse Custom (mode 4)").
QString label(const Row &row);

} // namespace SentParameters
