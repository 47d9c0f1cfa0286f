/*
 * Three lookup tables, keyed by command code, describe how a sign's answer is recognised and where
 * it goes: the token counts it may have, the stem it carries, and the record slot and handler that
 * take its data. The first two hold exceptions to a general rule, while every code named in them
 * also has a row in the third. A change to one command may therefore touch several tables;
 * STATS_INF, for instance, takes 3 tokens, has the stem STATS and fills StatsInfSlot. Each table
 * is built on the first call and then shared by constant reference.
 */
#include "qorvframe.h"

// Token counts accepted besides the command table's: {code, minimum, maximum, either,
// table count plus}. `either` accepts exactly minimum or exactly maximum; a maximum of
// -1 has no upper bound.
const QVector<QorvFrame::TokenCountRow> &QorvFrame::tokenCountRows()
{
    // GMOLT takes exactly 4 tokens, LSTID any count from 3 to 257, GSTCH 18 or more. GRDEX is the
    // one row with `either` set: 8 or 14 pass, 11 does not. The two GETV rows leave the range at 0
    // and use the last column instead: if the command table held 5, their count would be 5 + 3 =
    // 8.
    static const QVector<TokenCountRow> rows = {
        {GETV, 0, 0, false, 3},
        {GETV_CUSTOM, 0, 0, false, 3},
        {GRADR, 0, 4, false, 0},
        {GAFDL, 3, -1, false, 0},
        {RDCFG, 3, -1, false, 0},
        {GTRIC, 3, -1, false, 0},
        {GMSPY, 3, -1, false, 0},
        {GSMID, 3, -1, false, 0},
        {GREVM, 3, -1, false, 0},
        {STATS_INF, 3, 3, false, 0},
        {STATS_CLEAR, 3, 3, false, 0},
        {STATS_GCF, 3, 3, false, 0},
        {STATS_INFO, 3, 3, false, 0},
        {LSTID, 3, 257, false, 0},
        {GAFTY, 16, 16, false, 0},
        {GTGSM, 8, -1, false, 0},
        {GSERV, 2, -1, false, 0},
        {GNLUX_AMBIENT, 9, -1, false, 0},
        {GMOLT, 4, 4, false, 0},
        {GRDEX, 8, 14, true, 0},
        {GFWUP, 4, -1, false, 0},
        {GFWRV, 6, 6, false, 0},
        {GCREN, 3, 11, false, 0},
        {GTMCH, 6, -1, false, 0},
        {STATS_LIST, 5, -1, false, 0},
        {PSTAT_LIST, 5, -1, false, 0},
        {STATS_READ, 7, -1, false, 0},
        {GSTCH, 18, -1, false, 0},
    };
    return rows;
}

// Stems other than the command word without its first letter (GETV is computed).
const QVector<QorvFrame::StemRow> &QorvFrame::stemRows()
{
    // By default a word such as GTEMP would give TEMP; a code needs a row only where that rule
    // does not fit. The nine STATS codes share one stem, as do the two PSTAT codes, so the stem
    // alone cannot tell which of them was answered. The five rows with nullptr hold no text at
    // all, and a reader must check for that before using the stem as a string.
    static const QVector<StemRow> rows = {
        {STATS_INF, "STATS"},   {STATS_CLEAR, "STATS"}, {STATS_GCF, "STATS"}, {STATS_GDR, "STATS"},
        {STATS_INFO, "STATS"},  {STATS_LIST, "STATS"},  {STATS_READ, "STATS"}, {STATS_GCONF, "STATS"},
        {STATS_FLOW, "STATS"},  {PSTAT_LIST, "PSTAT"},  {PSTAT_READ, "PSTAT"}, {GDGSM_DIAG, "DGSM"},
        {GETID, nullptr},       {RDCFG, nullptr},       {LSTID, nullptr},      {GVERS, nullptr},
        {PFWUS, nullptr},
    };
    return rows;
}

// Where a data answer goes: a record's parse, a handler of the model, or both.
const QVector<QorvFrame::AnswerRow> &QorvFrame::answerRows()
{
    using F = QorvFrame;
    // The count serves as the mark for "no record". It is not a slot, so it has to be tested for
    // before a row's slot is used to reach a record.
    constexpr RecordSlot none = RecordSlotCount;
    // The rows come in three kinds. A slot with answerRecordOnly, as for GMODE, needs no handler
    // of its own; `none` with a handler, as for GTIME, has no record; a slot with its own handler,
    // as for GIDEN or GTRIC, uses both. No row pairs `none` with answerRecordOnly, which would
    // leave the answer without a destination. Codes may share a target: GETV and GETV_CUSTOM have
    // the same slot and handler, and GSRVD and GSRVD_SECONDARY the same slot. Handlers are member
    // pointers, so calling one takes a QorvFrame object.
    static const QVector<AnswerRow> rows = {
        {GETV, SetvSlot, &F::answerGetv},
        {GCOMM, none, &F::answerGcomm},
        {GTIME, none, &F::answerGtime},
        {GPOWR, PowrSlot, &F::answerRecordOnly},
        {GETV_CUSTOM, SetvSlot, &F::answerGetv},
        {GMODE, ModeSlot, &F::answerRecordOnly},
        {GRADR, GradrSlot, &F::answerRecordOnly},
        {GAFDL, AfdlSlot, &F::answerRecordOnly},
        {GIDEN, IdenSlot, &F::answerGiden},
        {GPLHR, PlhrSlot, &F::answerRecordOnly},
        {GPNTS, none, &F::answerGpnts},
        {STATS_INF, StatsInfSlot, &F::answerRecordOnly},
        {STATS_CLEAR, StatsClearSlot, &F::answerRecordOnly},
        {GETID, none, &F::answerGetid},
        {RDCFG, none, &F::answerRdcfg},
        {LSTID, none, &F::answerLstid},
        {GVERS, none, &F::answerGvers},
        {GAFLM, none, &F::answerGaflm},
        {GANLM, none, &F::answerGanlm},
        {GOFST, none, &F::answerGofst},
        {GUNID, none, &F::answerGunid},
        {GRDRM, none, &F::answerGrdrm},
        {GAFCL, none, &F::answerGafcl},
        {GMEMT, none, &F::answerGmemt},
        {STATS_GCF, none, &F::answerStatsGcf},
        {GFEAT, none, &F::answerGfeat},
        {STATS_GDR, none, &F::answerStatsGdr},
        {GTRIC, TricSlot, &F::answerGtric},
        {GAFPW, none, &F::answerGafpw},
        {GMSPY, SpySlot, &F::answerRecordOnly},
        {GAFTY, AftySlot, &F::answerRecordOnly},
        {GAFNE, none, &F::answerGafne},
        {GAFTE, none, &F::answerGafte},
        {GTGSM, TgsmSlot, &F::answerRecordOnly},
        {GDGSM_DIAG, none, &F::answerGdgsmDiag},
        {GMTRL, none, &F::answerGmtrl},
        {GDYNA, none, &F::answerGdyna},
        {GSERV, ServerSlot, &F::answerRecordOnly},
        {GDFLT, none, &F::answerGdflt},
        {GGPRS, none, &F::answerGgprs},
        {GPOWR_LEVELS, none, &F::answerGpowrLevels},
        {GAFST, none, &F::answerGafst},
        {GTEMP, none, &F::answerGtemp},
        {GBATT, none, &F::answerGbatt},
        {GNLUX_AMBIENT, LuxSlot, &F::answerRecordOnly},
        {GAFTB, none, &F::answerGaftb},
        {GMOLT, MoltSlot, &F::answerRecordOnly},
        {GFLSH, none, &F::answerGflsh},
        {GCFGW, none, &F::answerGcfgw},
        {GRDEX, RdexSlot, &F::answerRecordOnly},
        {GSRVD, SecondaryServerSlot, &F::answerRecordOnly},
        {GAMBR, AmbrSlot, &F::answerRecordOnly},
        {GSMID, none, &F::answerGsmid},
        {GREVM, none, &F::answerGrevm},
        {GFWUP, none, &F::answerGfwup},
        {GFWRV, FwrvSlot, &F::answerRecordOnly},
        {GDISC, none, &F::answerGdisc},
        {GCALD, CaldSlot, &F::answerRecordOnly},
        {GCREN, CrenSlot, &F::answerRecordOnly},
        {GTMCH, TmchSlot, &F::answerRecordOnly},
        {GCONH, ConhSlot, &F::answerRecordOnly},
        {GDEFP, DefpSlot, &F::answerRecordOnly},
        {GSGPS, GpsSlot, &F::answerRecordOnly},
        {GSRVD_SECONDARY, SecondaryServerSlot, &F::answerRecordOnly},
        {STATS_INFO, StatsInfoSlot, &F::answerStatsInfo},
        {STATS_LIST, StatsListSlot, &F::answerRecordOnly},
        {STATS_READ, StatsReadSlot, &F::answerRecordOnly},
        {GAFTM, AftmSlot, &F::answerRecordOnly},
        {GAFTS, AftsSlot, &F::answerRecordOnly},
        {GCHGC, ChgcSlot, &F::answerRecordOnly},
        {PSTAT_LIST, PstatsListSlot, &F::answerRecordOnly},
        {PSTAT_READ, PstatsReadSlot, &F::answerRecordOnly},
        {STATS_GCONF, StatsSconfSlot, &F::answerStatsGconf},
        {GTIMS, TimsSlot, &F::answerRecordOnly},
        {GSTCH, GstchSlot, &F::answerRecordOnly},
        {STATS_FLOW, StatsFlowSlot, &F::answerRecordOnly},
        {PFWUS, PFwuSSlot, &F::answerRecordOnly},
    };
    return rows;
}
