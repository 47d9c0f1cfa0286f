/*
 * Lists the parameter records to send, in order, and decides which of them may go. allRows builds
 * the list and fileRows filters it; a Row then passes to isSendable, which checks its record and
 * its dependencies against the known sources. valuesText reduces a row to comparable text, working
 * on a copy of the frame. Rows are identified by their read command and index, since the speeds of
 * all modes share GETV and the curves share GAFTB.
 */
#include "sentparameters.h"

#include "setvrec.h"
#include "tricrec.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace SentParameters {

namespace {

using F = QorvFrame;

// The records after the speeds, in the order of the send; the curves follow SOFST and
// STATS-SDR, the spy mode comes after them.
const Row kBeforeCurves[] = {
    {F::STRIC, F::GTRIC, 0},      {F::ADMIN_SCOMM, F::GCOMM, 0}, {F::ADMIN_SPOWR, F::GPOWR, 0},
    {F::SAFPW, F::GAFPW, 0},      {F::SMODE, F::GMODE, 0},       {F::SRADR, F::GRADR, 0},
    {F::SAFDL, F::GAFDL, 0},      {F::SIDEN, F::GIDEN, 0},       {F::SPLHR, F::GPLHR, 0},
    {F::SPNTS, F::GPNTS, 0},      {F::SAFLM, F::GAFLM, 0},       {F::SANLM, F::GANLM, 0},
    {F::SOFST, F::GOFST, 0},      {F::STATS_SDR, F::STATS_GDR, 0},
};
const Row kAfterCurves[] = {
    {F::SMSPY, F::GMSPY, 0}, {F::SDYNA, F::GDYNA, 0}, {F::SFLSH, F::GFLSH, 0},
    {F::SSERV, F::GSERV, 0}, {F::SAMBR, F::GAMBR, 0}, {F::STATS_SCONF, F::STATS_GCONF, 0},
};
// What the parameters file does not carry.
const F::FunctionCode kNotInFile[] = {F::SDYNA, F::SSERV, F::STATS_SCONF};

constexpr int kFileModes = 7;
// Older firmware: its requests carry the frequency of the spy mode, the power-on display time
// and the intermediate speeds that V5 firmware leaves out.
constexpr char kValuesRevision[] = "450";

// The kind, level and colour of a curve number.
void curveOf(int index, int *kind, int *level, int *colour)
{
    // Curves 0 and 1 are the two levels of kind 0, with the colour fixed at 2. The others are kind
    // 1, three colours to a level: 7 gives (7 - 2) / 3 = 1 and (7 - 2) % 3 = 2, so level 1, colour
    // 2. This must stay the inverse of curveIndex.
    if (index < 2) {
        *kind = 0;
        *level = index;
        *colour = 2;
        return;
    }
    *kind = 1;
    *level = (index - 2) / 3;
    *colour = (index - 2) % 3;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("SentParameters", text);
}

} // namespace

int curveIndex(int kind, int level, int colour)
{
    // The colour is ignored for kind 0. Nothing is range-checked: the result stays below
    // kCurveCount only for levels 0 and 1 and colours 0 to 2.
    return kind == 0 ? level : 2 + 3 * level + colour;
}

Row speedsRow(int mode)
{
    return {(mode == 4 || mode == 5) ? F::SETV : F::ADMIN_SETV, F::GETV, mode};
}

Row row(QorvFrame::FunctionCode setCode, int index)
{
    // The set code is chosen again from the mode, so SETV asked with mode 2 comes back as
    // ADMIN_SETV.
    if (setCode == F::ADMIN_SETV || setCode == F::SETV)
        return speedsRow(index);
    if (setCode == F::SAFTB)
        return {F::SAFTB, F::GAFTB, index};
    // The remaining records exist once each: the index passed in is ignored and the row carries 0.
    for (const Row &candidate : kBeforeCurves) {
        if (candidate.setCode == setCode)
            return candidate;
    }
    for (const Row &candidate : kAfterCurves) {
        if (candidate.setCode == setCode)
            return candidate;
    }
    return {F::FunctionCode(0), F::FunctionCode(0), 0};
}

QList<Row> allRows(int modeLimit)
{
    QList<Row> rows;
    // Modes start at 1 and the limit is excluded: a limit of 8 gives modes 1 to 7.
    for (int mode = 1; mode < modeLimit; ++mode)
        rows << speedsRow(mode);
    for (const Row &r : kBeforeCurves)
        rows << r;
    for (int curve = 0; curve < kCurveCount; ++curve)
        rows << Row{F::SAFTB, F::GAFTB, curve};
    for (const Row &r : kAfterCurves)
        rows << r;
    return rows;
}

QList<Row> fileRows()
{
    QList<Row> rows;
    // One is added because allRows excludes its limit. The filter keeps the order of the send.
    for (const Row &r : allRows(kFileModes + 1)) {
        if (std::find(std::begin(kNotInFile), std::end(kNotInFile), r.setCode) == std::end(kNotInFile))
            rows << r;
    }
    return rows;
}

QList<ParameterSources::Record> dependencies(QorvFrame &frame, const Row &r)
{
    QList<ParameterSources::Record> records;
    auto add = [&](F::FunctionCode code, int index) {
        // A record whose command this sign does not support is left out; otherwise isSendable
        // would hold the row back for a value the sign cannot give.
        if (frame.isFunctionSupported(code))
            records << ParameterSources::Record(qint32(code), index);
    };
    switch (r.getCode) {
    case F::GETV:
        add(F::GTRIC, 0);
        add(F::GDYNA, 0);
        if (r.index == 4 || r.index == 5)
            add(F::GFLSH, 0);
        break;
    case F::GTRIC: {
        const int limit = QorvFrame::getModeLimit(frame.getFirmwareRevision());
        // The modes are those of the sign's own firmware, and each becomes a dependency without
        // the support test of add().
        for (int mode = 1; mode < limit; ++mode)
            records << ParameterSources::Record(qint32(F::GETV), mode);
        break;
    }
    case F::GAFPW:
        add(F::GPOWR, 0);
        break;
    default:
        break;
    }
    return records;
}

QString valuesText(const QorvFrame &frame, const Row &r)
{
    // Requests are built on a copy: builders keep the text they built, and the speeds'
    // builder raises a maximum that is not above the threshold. They are built for one
    // firmware whose requests carry every value, whatever the sign's: a revision read or
    // reset in between does not change the text.
    QorvFrame scratch(frame);
    scratch.setFirmwareRevision(QLatin1String(kValuesRevision));
    switch (r.getCode) {
    case F::GETV: {
        const SetvRec *setv = scratch.setvRecord();
        const int mode = r.index;
        scratch.setMode(mode);
        QStringList values;
        // The text is positional: eleven values of the mode, five message speeds and the smile
        // flag, 17 in all. Texts compare only when built with the same list and order.
        for (ushort speed : {setv->getSpeedThreshold(mode), setv->getMinDisplaySpeed(mode),
                             setv->getMidDisplaySpeed(mode), setv->getMaxDisplaySpeed(mode),
                             setv->getBlinkingDisplaySpeed(mode), setv->getRelaySpeedThreshold(mode),
                             setv->getRelayEnableDuration(mode), setv->getSpeedDisplayDuration(mode),
                             setv->getSmileDisplayDuration(mode), setv->getMessageDisplayDuration(mode),
                             setv->getBlinkingDisplayDuration(mode)})
            values << QString::number(speed);
        for (ushort message = 1; message <= 5; ++message)
            values << QString::number(setv->getMsgDisplaySpeed(message));
        values << QString::number(setv->isSmileDisplayEnabled(mode));
        return values.join(QLatin1Char('-'));
    }
    case F::GTRIC:
        // Only the record's own value is taken. Its request also carries intermediate speeds, so a
        // change to a mode's speeds would look like a change to this record. The power-level
        // threshold below is read directly for the same reason.
        return QString::number(scratch.tricRecord()->getTriColor());
    case F::GAFPW:
        return QString::number(scratch.getPowerLevelThreshold());
    case F::GAFTB: {
        int kind = 0, level = 0, colour = 0;
        curveOf(r.index, &kind, &level, &colour);
        return scratch.getAdvancedLuminosityRequest(kind, level, colour);
    }
    default: {
        QString request;
        // The request that writes the record stands for its values. It is built for the copy's
        // current mode; the row's index plays no part.
        scratch.buildRequest(ushort(scratch.getMode()), r.setCode, &request);
        return request;
    }
    }
}

bool isSendable(QorvFrame &frame, const Row &r)
{
    const ParameterSources &sources = frame.parameterSources();
    if (!sources.isKnown(record(r)))
        return false;
    // Dependencies are followed one level only. GETV and GTRIC can name each other, so following
    // them further would not end.
    for (const ParameterSources::Record &needed : dependencies(frame, r)) {
        if (!sources.isKnown(needed))
            return false;
    }
    return true;
}

QString label(const Row &r)
{
    const QString description = QorvFrame::translatedDescription(r.setCode);
    // Testing the read command covers both SETV and ADMIN_SETV.
    if (r.getCode == F::GETV)
        return translated("%1 (mode %2)").arg(description).arg(r.index);
    if (r.getCode == F::GAFTB) {
        int kind = 0, level = 0, colour = 0;
        curveOf(r.index, &kind, &level, &colour);
        // Both texts go in through one arg() call, so a "%1" inside the description would not be
        // replaced by the level text.
        return translated("%1 (%2)").arg(description, QorvFrame::getLuminosityLevelText(kind, level, colour));
    }
    return description;
}

} // namespace SentParameters
