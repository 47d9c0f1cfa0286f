/*
 * Builds, copies and hands out the command record objects that one QorvFrame owns, all driven by a
 * single construction table. Each row ties a slot to a set code, a get code and two function
 * pointers generated for one record class, so the loops that create and copy records need no
 * per-class code. RecordSet::create fills the slots in two passes, early and late, and the typed
 * accessors cast a slot back to its class. A record must exist before its accessor's result is
 * used, and that pointer dies when its slot is released or created again.
 */
#include "qorvframe.h"

#include "afdlrec.h"
#include "aftyrec.h"
#include "defprec.h"
#include "fwrvrec.h"
#include "gradrrec.h"
#include "idenrec.h"
#include "moderec.h"
#include "rdexrec.h"
#include "setvrec.h"
#include "tricrec.h"
#include "ambrrec.h"
#include "caldrec.h"
#include "chgcrec.h"
#include "conhrec.h"
#include "crenrec.h"
#include "gpsrec.h"
#include "gstchrec.h"
#include "luxrec.h"
#include "moltrec.h"
#include "pfwurecs.h"
#include "plhrrec.h"
#include "powrrec.h"
#include "pstatslistrecs.h"
#include "pstatsreadrec.h"
#include "sclosrec.h"
#include "spyrec.h"
#include "srvrec.h"
#include "statsdayrecs.h"
#include "statsflowrec.h"
#include "statssconfrec.h"
#include "statssummaryrecs.h"
#include "testrec.h"
#include "textdisplayrecs.h"
#include "tgsmrec.h"
#include "timsrec.h"
#include "tmchrec.h"

namespace {

// Gives the record classes one creation signature, so that a plain function pointer in the table
// can build any of them. The caller owns the new object; RecordSet::create puts it straight into a
// unique_ptr.
template<class R>
VyrPacket *createRecord(DeviceRevision *revision, const QString &setWord, const QString &getWord,
                        int expectedTokenCount)
{
    return new R(revision, setWord, getWord, expectedTokenCount);
}

// Copies the values of a record of the same class; the target stays bound to its own
// model's revision object.
template<class R>
void copyRecordValues(VyrPacket *target, const VyrPacket *source)
{
    // Saved before the assignment, which may overwrite the target's binding with the source's.
    // Without the rebinding below, a copied model's record could go on using the revision object
    // of the model it was copied from, even after that model is gone.
    DeviceRevision *own = target->revisionObject();
    *static_cast<R *>(target) = *static_cast<const R *>(source);
    target->bindRevision(own);
}

// Names the record class once for both function pointers, so creation and copying cannot disagree
// on the type. The static_casts in copyRecordValues rely on that, since they check nothing at run
// time.
template<class R>
constexpr QorvFrame::RecordRow row(QorvFrame::RecordSlot slot, QorvFrame::FunctionCode setCode,
                                   QorvFrame::FunctionCode getCode)
{
    return {slot, setCode, getCode, &createRecord<R>, &copyRecordValues<R>};
}

using F = QorvFrame;

// The records of one model in construction order: slot, set code, get code.
const QVector<QorvFrame::RecordRow> kRecordRows = {
    row<IdenRec>(F::IdenSlot, F::SIDEN, F::GIDEN),
    row<SpyRec>(F::SpySlot, F::SMSPY, F::GMSPY),
    row<TricRec>(F::TricSlot, F::STRIC, F::GTRIC),
    row<AmbrRec>(F::AmbrSlot, F::SAMBR, F::GAMBR),
    row<MoltRec>(F::MoltSlot, F::GMOLT, F::GMOLT),
    row<StatsInfRec>(F::StatsInfSlot, F::STATS_INF, F::STATS_INF),
    row<StatsInfoRec>(F::StatsInfoSlot, F::STATS_INFO, F::STATS_INFO),
    row<StatsListRec>(F::StatsListSlot, F::STATS_LIST, F::STATS_LIST),
    row<StatsReadRec>(F::StatsReadSlot, F::STATS_READ, F::STATS_READ),
    row<SetvRec>(F::SetvSlot, F::ADMIN_SETV, F::GETV),
    row<FwrvRec>(F::FwrvSlot, F::GFWRV, F::GFWRV),
    row<AftyRec>(F::AftySlot, F::GAFTY, F::GAFTY),
    row<AftmRec>(F::AftmSlot, F::SAFTM, F::GAFTM),
    row<AftsRec>(F::AftsSlot, F::GAFTS, F::GAFTS),
    row<ChgcRec>(F::ChgcSlot, F::GCHGC, F::GCHGC),
    row<PstatsListRec>(F::PstatsListSlot, F::PSTAT_LIST, F::PSTAT_LIST),
    row<PstatsReadRec>(F::PstatsReadSlot, F::PSTAT_READ, F::PSTAT_READ),
    row<PstatsClearRec>(F::PstatsClearSlot, F::PSTAT_CLEAR, F::PSTAT_CLEAR),
    row<StatsSconfRec>(F::StatsSconfSlot, F::STATS_SCONF, F::STATS_GCONF),
    row<TimsRec>(F::TimsSlot, F::STIMS, F::GTIMS),
    row<TestRec>(F::TestSlot, F::STEST, F::STEST),
    row<StatsClearRec>(F::StatsClearSlot, F::STATS_CLEAR, F::STATS_CLEAR),
    row<GstchRec>(F::GstchSlot, F::GSTCH, F::GSTCH),
    row<AfdlRec>(F::AfdlSlot, F::SAFDL, F::GAFDL),
    row<StatsFlowRec>(F::StatsFlowSlot, F::STATS_FLOW, F::STATS_FLOW),
    row<LuxRec>(F::LuxSlot, F::GNLUX_AMBIENT, F::GNLUX_AMBIENT),
    row<GradrRec>(F::GradrSlot, F::SRADR, F::GRADR),
    row<TgsmRec>(F::TgsmSlot, F::GTGSM, F::GTGSM),
    row<ConhRec>(F::ConhSlot, F::SCONH, F::GCONH),
    row<DefpRec>(F::DefpSlot, F::SDEFP, F::GDEFP),
    row<GpsRec>(F::GpsSlot, F::GSGPS, F::GSGPS),
    row<SrvRec>(F::ServerSlot, F::SSERV, F::GSERV),
    row<SrvRec>(F::SecondaryServerSlot, F::SSRVD, F::GSRVD_SECONDARY),
    row<PowrRec>(F::PowrSlot, F::ADMIN_SPOWR, F::GPOWR),
    row<PFwuIRec>(F::PFwuISlot, F::PFWUI, F::PFWUI),
    row<PFwuDRec>(F::PFwuDSlot, F::PFWUD, F::PFWUD),
    row<PFwuERec>(F::PFwuESlot, F::PFWUE, F::PFWUE),
    row<PFwuSRec>(F::PFwuSSlot, F::PFWUS, F::PFWUS),
    row<SClosRec>(F::SClosSlot, F::SCLOS, F::SCLOS),
    row<ModeRec>(F::ModeSlot, F::SMODE, F::GMODE),
    row<PlhrRec>(F::PlhrSlot, F::SPLHR, F::GPLHR),
    row<RdexRec>(F::RdexSlot, F::SRDEX, F::GRDEX),
    row<CrenRec>(F::CrenSlot, F::SCREN, F::GCREN),
    row<CaldRec>(F::CaldSlot, F::SCALD, F::GCALD),
    row<TmchRec>(F::TmchSlot, F::STMCH, F::GTMCH),
};

// Casts without a run-time check, so R has to be the class that the construction table lists for
// this slot; change a row and its accessor together. A slot not yet created gives nullptr, which
// the cast keeps.
template<class R>
R *typed(const QorvFrame *frame, QorvFrame::RecordSlot slot)
{
    return static_cast<R *>(frame->record(slot));
}

} // namespace

const QVector<QorvFrame::RecordRow> &QorvFrame::recordRows()
{
    return kRecordRows;
}

// Copies values slot by slot into the records this set already has, and neither creates nor
// deletes one. A slot that is empty on either side is skipped, so a target without records stays
// empty; the copy constructor of QorvFrame therefore builds its records first.
QorvFrame::RecordSet &QorvFrame::RecordSet::operator=(const RecordSet &other)
{
    for (const RecordRow &row : kRecordRows) {
        VyrPacket *source = other.at(row.slot);
        VyrPacket *target = at(row.slot);
        if (source && target && source != target)
            row.copyValues(target, source);
    }
    return *this;
}

// Creates the rows whose group matches `late`: with false the 42 slots before CrenSlot, with true
// the last three, CrenSlot, CaldSlot and TmchSlot. The two calls together fill the 45 slots.
void QorvFrame::RecordSet::create(DeviceRevision *revision, bool late)
{
    for (const RecordRow &row : kRecordRows) {
        if (isLateRecord(row.slot) != late)
            continue;
        // The token count follows the get code: for SetvSlot it is that of GETV, not of
        // ADMIN_SETV. Resetting the slot deletes a record already there, so a second call replaces
        // it rather than leaking it.
        m_records[row.slot].reset(row.create(revision, commandWord(row.setCode), commandWord(row.getCode),
                                             expectedTokenCount(row.getCode)));
    }
}

// Leaves the slots themselves in place but empty, so record() and the accessors give nullptr until
// create runs again.
void QorvFrame::RecordSet::release()
{
    for (auto &record : m_records)
        record.reset();
}

// The accessors lend a record that the model keeps owning; callers must not delete it. They are
// const, yet the record they give can be modified, since constness stops at the unique_ptr.
AfdlRec *QorvFrame::afdlRecord() const { return typed<AfdlRec>(this, AfdlSlot); }
AftyRec *QorvFrame::aftyRecord() const { return typed<AftyRec>(this, AftySlot); }
DefpRec *QorvFrame::defpRecord() const { return typed<DefpRec>(this, DefpSlot); }
FwrvRec *QorvFrame::fwrvRecord() const { return typed<FwrvRec>(this, FwrvSlot); }
GradrRec *QorvFrame::gradrRecord() const { return typed<GradrRec>(this, GradrSlot); }
IdenRec *QorvFrame::idenRecord() const { return typed<IdenRec>(this, IdenSlot); }
ModeRec *QorvFrame::modeRecord() const { return typed<ModeRec>(this, ModeSlot); }
RdexRec *QorvFrame::rdexRecord() const { return typed<RdexRec>(this, RdexSlot); }
SetvRec *QorvFrame::setvRecord() const { return typed<SetvRec>(this, SetvSlot); }
TricRec *QorvFrame::tricRecord() const { return typed<TricRec>(this, TricSlot); }
AftmRec *QorvFrame::aftmRecord() const { return typed<AftmRec>(this, AftmSlot); }
AftsRec *QorvFrame::aftsRecord() const { return typed<AftsRec>(this, AftsSlot); }
AmbrRec *QorvFrame::ambrRecord() const { return typed<AmbrRec>(this, AmbrSlot); }
CaldRec *QorvFrame::caldRecord() const { return typed<CaldRec>(this, CaldSlot); }
ChgcRec *QorvFrame::chgcRecord() const { return typed<ChgcRec>(this, ChgcSlot); }
ConhRec *QorvFrame::conhRecord() const { return typed<ConhRec>(this, ConhSlot); }
CrenRec *QorvFrame::crenRecord() const { return typed<CrenRec>(this, CrenSlot); }
GpsRec *QorvFrame::gpsRecord() const { return typed<GpsRec>(this, GpsSlot); }
GstchRec *QorvFrame::gstchRecord() const { return typed<GstchRec>(this, GstchSlot); }
LuxRec *QorvFrame::luxRecord() const { return typed<LuxRec>(this, LuxSlot); }
MoltRec *QorvFrame::moltRecord() const { return typed<MoltRec>(this, MoltSlot); }
PFwuDRec *QorvFrame::pfwuDRecord() const { return typed<PFwuDRec>(this, PFwuDSlot); }
PFwuERec *QorvFrame::pfwuERecord() const { return typed<PFwuERec>(this, PFwuESlot); }
PFwuIRec *QorvFrame::pfwuIRecord() const { return typed<PFwuIRec>(this, PFwuISlot); }
PFwuSRec *QorvFrame::pfwuSRecord() const { return typed<PFwuSRec>(this, PFwuSSlot); }
PlhrRec *QorvFrame::plhrRecord() const { return typed<PlhrRec>(this, PlhrSlot); }
PowrRec *QorvFrame::powrRecord() const { return typed<PowrRec>(this, PowrSlot); }
PstatsClearRec *QorvFrame::pstatsClearRecord() const { return typed<PstatsClearRec>(this, PstatsClearSlot); }
PstatsListRec *QorvFrame::pstatsListRecord() const { return typed<PstatsListRec>(this, PstatsListSlot); }
PstatsReadRec *QorvFrame::pstatsReadRecord() const { return typed<PstatsReadRec>(this, PstatsReadSlot); }
SClosRec *QorvFrame::sclosRecord() const { return typed<SClosRec>(this, SClosSlot); }
SpyRec *QorvFrame::spyRecord() const { return typed<SpyRec>(this, SpySlot); }
// The two servers share the class SrvRec, so the compiler cannot catch a mix-up here: only the
// slot selects between the SSERV/GSERV record and the SSRVD/GSRVD_SECONDARY one.
SrvRec *QorvFrame::serverRecord() const { return typed<SrvRec>(this, ServerSlot); }
SrvRec *QorvFrame::secondaryServerRecord() const { return typed<SrvRec>(this, SecondaryServerSlot); }
StatsClearRec *QorvFrame::statsClearRecord() const { return typed<StatsClearRec>(this, StatsClearSlot); }
StatsFlowRec *QorvFrame::statsFlowRecord() const { return typed<StatsFlowRec>(this, StatsFlowSlot); }
StatsInfRec *QorvFrame::statsInfRecord() const { return typed<StatsInfRec>(this, StatsInfSlot); }
StatsInfoRec *QorvFrame::statsInfoRecord() const { return typed<StatsInfoRec>(this, StatsInfoSlot); }
StatsListRec *QorvFrame::statsListRecord() const { return typed<StatsListRec>(this, StatsListSlot); }
StatsReadRec *QorvFrame::statsReadRecord() const { return typed<StatsReadRec>(this, StatsReadSlot); }
StatsSconfRec *QorvFrame::statsSconfRecord() const { return typed<StatsSconfRec>(this, StatsSconfSlot); }
TestRec *QorvFrame::testRecord() const { return typed<TestRec>(this, TestSlot); }
TgsmRec *QorvFrame::tgsmRecord() const { return typed<TgsmRec>(this, TgsmSlot); }
TimsRec *QorvFrame::timsRecord() const { return typed<TimsRec>(this, TimsSlot); }
// Created in the late group like the Cald and Cren records, so during init these three give
// nullptr until the second create call.
TmchRec *QorvFrame::tmchRecord() const { return typed<TmchRec>(this, TmchSlot); }
