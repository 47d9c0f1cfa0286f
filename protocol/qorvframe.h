#pragma once

#include "devicerevision.h"
#include "parametersources.h"
#include "remotedownloadstatus.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <QtGlobal>

#include <array>
#include <memory>

class VyrPacket;
class AfdlRec;
class AftyRec;
class DefpRec;
class FwrvRec;
class GradrRec;
class IdenRec;
class ModeRec;
class RdexRec;
class SetvRec;
class TricRec;
class AftmRec;
class AftsRec;
class AmbrRec;
class CaldRec;
class ChgcRec;
class ConhRec;
class CrenRec;
class GpsRec;
class GstchRec;
class LuxRec;
class MoltRec;
class PFwuDRec;
class PFwuERec;
class PFwuIRec;
class PFwuSRec;
class PlhrRec;
class PowrRec;
class PstatsClearRec;
class PstatsListRec;
class PstatsReadRec;
class SClosRec;
class SpyRec;
class SrvRec;
class StatsClearRec;
class StatsFlowRec;
class StatsInfRec;
class StatsInfoRec;
class StatsListRec;
class StatsReadRec;
class StatsSconfRec;
class TestRec;
class TgsmRec;
class TimsRec;
class TmchRec;

// The in-memory model of one sign: the last answer, the four code tables, every parameter
// the program reads from or writes to a sign, and one object of each command record. It is
// a value: a copy owns records of its own holding the source's values. The command table
// itself is data in commandtable.cpp, the record construction table in framerecords.cpp,
// the request and answer tables in requesttable.cpp and answertable.cpp, the per-mode
// defaults in framedefaults.cpp.
class QorvFrame
{
public:
    // ---- Construction and copy ----

    QorvFrame();
    QorvFrame(const QorvFrame &other);
    // Copies every value; the records keep their own objects and take the source's values.
    QorvFrame &operator=(const QorvFrame &other) = default;
    ~QorvFrame();

    void init();
    // Profile 0 factory reset (modes 1-7, full set), 4 customer reset (modes 4-7), any other
    // value reseller reset (modes 1-3); the per-mode values are in framedefaults.cpp.
    void loadDefaults(unsigned short profile);

    // ---- Command table ----

    // Every device command; enumerators are named after the command word.
    enum FunctionCode : qint32 {
        ADMIN_SETV = 1,
        ADMIN_SCOMM = 2,
        ADMIN_SPOWR = 3,
        SETV = 4,
        SMODE = 5,
        STIME = 6,
        SRADR = 7,
        SAFDL = 8,
        SIDEN = 9,
        SPLHR = 10,
        SPNTS = 11,
        STEST = 12,
        GETV = 13,
        GCOMM = 14,
        GPOWR = 15,
        GETV_CUSTOM = 16,
        GMODE = 17,
        GTIME = 18,
        GRADR = 19,
        GAFDL = 20,
        GIDEN = 21,
        GPLHR = 22,
        GPNTS = 23,
        STATS_INF = 25,
        STATS_GET = 26,
        STATS_CLEAR = 27,
        STATS_GPS = 28,
        SELID = 29,
        CRCFG = 30,
        RTCUP = 31,
        SNMBX = 32,
        GETID = 33,
        RDCFG = 34,
        LSTID = 35,
        GVERS = 36,
        STORE_DIRECTIVE = 37,
        CLRID = 38,
        SAFLM = 39,
        GAFLM = 40,
        SANLM = 41,
        GANLM = 42,
        SOFST = 43,
        GOFST = 44,
        GUNID = 45,
        GRDRM = 46,
        GAFCL = 47,
        GMEMT = 48,
        STATS_SCF = 49,
        STATS_GCF = 50,
        GFEAT = 53,
        STXTM = 54,
        STATS_SDR = 55,
        STATS_GDR = 56,
        SMSPY = 57,
        STSTS = 58,
        SAFTM = 60,
        SAFTB = 61,
        STRIC = 62,
        GTRIC = 63,
        SAFPW = 64,
        GAFPW = 65,
        GMSPY = 66,
        GAFTY = 67,
        GAFNE = 68,
        GNLUX = 69,
        GAFTE = 70,
        GTGSM = 71,
        GDGSM_DIAG = 72,
        GMTRL = 73,
        GDYNA = 74,
        SDYNA = 75,
        SSERV = 76,
        GSERV = 77,
        GDFLT = 78,
        SGPRS = 79,
        GGPRS = 80,
        POWR = 81,
        GPOWR_LEVELS = 82,
        SAFST = 83,
        GAFST = 84,
        GTEMP = 85,
        GBATT = 86,
        GNLUX_AMBIENT = 87,
        SPICT = 88,
        SSUPR = 89,
        GLIST = 90,
        GPARM = 91,
        SPARM = 92,
        SCLOS = 93,
        GAFTB = 94,
        GMOLT = 95,
        SFLSH = 97,
        GFLSH = 98,
        GCFGW = 99,
        SCFGW = 100,
        RESET = 101,
        SRDEX = 102,
        GRDEX = 103,
        GSRVD = 104,
        GAMBR = 105,
        SAMBR = 106,
        GSMID = 107,
        GREVM = 108,
        GFWUP = 109,
        GFWRV = 110,
        GDISC = 111,
        SBTPW = 112,
        SCALD = 113,
        GCALD = 114,
        SCREN = 115,
        GCREN = 116,
        STMCH = 117,
        GTMCH = 118,
        GCONH = 124,
        SCONH = 125,
        SDEFP = 126,
        GDEFP = 127,
        GSGPS = 128,
        GSRVD_SECONDARY = 129,
        SSRVD = 130,
        STATS_INFO = 400,
        STATS_LIST = 401,
        STATS_READ = 402,
        GAFTM = 403,
        GAFTS = 404,
        GCHGC = 405,
        PSTAT_LIST = 406,
        PSTAT_READ = 407,
        PSTAT_CLEAR = 408,
        STATS_GCONF = 409,
        STATS_SCONF = 410,
        STIMS = 411,
        GTIMS = 412,
        GSTCH = 413,
        STATS_FLOW = 414,
        PFWUI = 415,
        PFWUD = 416,
        PFWUE = 417,
        PFWUS = 419,
    };

    // One row of the command table. kNoEntry marks a code without an expected-token count
    // or without a firmware range; description is the untranslated French text (context
    // "QObject"), nullptr when the code has none.
    struct CommandRow
    {
        static constexpr qint32 kNoEntry = -1;

        FunctionCode code;
        const char *word;
        qint32 expectedTokens;
        qint32 minRevision;
        qint32 maxRevision;
        const char *description;

        bool hasExpectedTokens() const { return expectedTokens != kNoEntry; }
        bool hasRevisionRange() const { return minRevision != kNoEntry; }
    };

    // All codes in ascending order.
    static const QVector<CommandRow> &commandRows();
    // The row of a code, nullptr for a number that is no function code.
    static const CommandRow *commandRow(FunctionCode code);

    // The word sent on the wire; empty for an unknown code (and for STORE_DIRECTIVE).
    static QString commandWord(FunctionCode code);
    // The lowest code whose word is `word` (GETV finds 13, never 16).
    static bool findFunctionCode(const QString &word, FunctionCode *code);
    // Token count of a successful answer; 0 for a code without an entry.
    static int expectedTokenCount(FunctionCode code);
    static bool revisionRange(FunctionCode code, int *minimum, int *maximum);
    // The description in the current language; empty for a code without one.
    static QString translatedDescription(FunctionCode code);

    // The firmware side of the support test, on the revision text given: the code has a
    // range, the revision is a decimal number inside it, and the revision rules of the
    // bus-level and calendar commands hold. The hardware checks come on top of it.
    static bool isFunctionSupportedOnRevision(FunctionCode code, const QString &revision);

    // Program version -> (lowest, highest) firmware revision it drives.
    static const QMap<QString, QPair<QString, QString>> &supportedFirmwareTable();
    // Whether `revision` lies in the range driven by `programVersion`. On a revision below
    // the range *message gets the user text and *tooRecent false; above it *tooRecent is
    // true and *message is left alone; an unknown program version gives the internal-error
    // text and leaves *tooRecent alone.
    static bool isFirmwareSupportedOnRevision(const QString &programVersion, const QString &revision,
                                              bool *tooRecent, QString *message);

    // Instance code tables (built from commandRows() by init).
    void buildCommandTable();
    void buildExpectedTokenTable();
    void buildDescriptionTable();
    void buildRevisionRangeTable();
    void buildSupportedFirmwareTable();
    const QMap<FunctionCode, QString> &commandWordTable() const { return rgCommandWords; }
    const QMap<FunctionCode, qint32> &expectedTokenTable() const { return rgExpectedTokens; }
    const QMap<FunctionCode, QString> &descriptionTable() const { return rgDescriptions; }
    const QMap<FunctionCode, QPair<qint32, qint32>> &revisionRangeTable() const { return rgRevisionRanges; }
    const QMap<QString, QPair<QString, QString>> &firmwareTable() const { return rgSupportedFirmware; }
    // Empty for a code without a description; the table then gains an empty entry.
    QString getFunctionDescription(FunctionCode code);
    void retranslateFunctionDescriptions();

    // ---- Command records ----

    // The command records of one model, in construction order (framerecords.cpp).
    enum RecordSlot {
        IdenSlot, SpySlot, TricSlot, AmbrSlot, MoltSlot, StatsInfSlot, StatsInfoSlot, StatsListSlot,
        StatsReadSlot, SetvSlot, FwrvSlot, AftySlot, AftmSlot, AftsSlot, ChgcSlot, PstatsListSlot,
        PstatsReadSlot, PstatsClearSlot, StatsSconfSlot, TimsSlot, TestSlot, StatsClearSlot,
        GstchSlot, AfdlSlot, StatsFlowSlot, LuxSlot, GradrSlot, TgsmSlot, ConhSlot, DefpSlot, GpsSlot,
        ServerSlot, SecondaryServerSlot, PowrSlot, PFwuISlot, PFwuDSlot, PFwuESlot, PFwuSSlot,
        SClosSlot, ModeSlot, PlhrSlot, RdexSlot, CrenSlot, CaldSlot, TmchSlot,
        RecordSlotCount
    };

    // One row of the construction table: the slot, its set and get codes (the same code for
    // a record with one word), how to build the record and how to copy its values.
    struct RecordRow
    {
        RecordSlot slot;
        FunctionCode setCode;
        FunctionCode getCode;
        VyrPacket *(*create)(DeviceRevision *revision, const QString &setWord, const QString &getWord,
                             int expectedTokenCount);
        void (*copyValues)(VyrPacket *target, const VyrPacket *source);
    };
    // The 45 rows in construction order.
    static const QVector<RecordRow> &recordRows();
    // Records created after the first group (the calendar and time-zone records).
    static bool isLateRecord(RecordSlot slot) { return slot >= CrenSlot; }

    // Record of a slot; nullptr while the record is not created (or not built in).
    VyrPacket *record(RecordSlot slot) const { return m_records.at(slot); }
    const DeviceRevision &revisionObject() const { return m_revision; }

    AfdlRec *afdlRecord() const;
    AftyRec *aftyRecord() const;
    DefpRec *defpRecord() const;
    FwrvRec *fwrvRecord() const;
    GradrRec *gradrRecord() const;
    IdenRec *idenRecord() const;
    ModeRec *modeRecord() const;
    RdexRec *rdexRecord() const;
    SetvRec *setvRecord() const;
    TricRec *tricRecord() const;
    AftmRec *aftmRecord() const;
    AftsRec *aftsRecord() const;
    AmbrRec *ambrRecord() const;
    CaldRec *caldRecord() const;
    ChgcRec *chgcRecord() const;
    ConhRec *conhRecord() const;
    CrenRec *crenRecord() const;
    GpsRec *gpsRecord() const;
    GstchRec *gstchRecord() const;
    LuxRec *luxRecord() const;
    MoltRec *moltRecord() const;
    PFwuDRec *pfwuDRecord() const;
    PFwuERec *pfwuERecord() const;
    PFwuIRec *pfwuIRecord() const;
    PFwuSRec *pfwuSRecord() const;
    PlhrRec *plhrRecord() const;
    PowrRec *powrRecord() const;
    PstatsClearRec *pstatsClearRecord() const;
    PstatsListRec *pstatsListRecord() const;
    PstatsReadRec *pstatsReadRecord() const;
    SClosRec *sclosRecord() const;
    SpyRec *spyRecord() const;
    SrvRec *serverRecord() const;
    SrvRec *secondaryServerRecord() const;
    StatsClearRec *statsClearRecord() const;
    StatsFlowRec *statsFlowRecord() const;
    StatsInfRec *statsInfRecord() const;
    StatsInfoRec *statsInfoRecord() const;
    StatsListRec *statsListRecord() const;
    StatsReadRec *statsReadRecord() const;
    StatsSconfRec *statsSconfRecord() const;
    TestRec *testRecord() const;
    TgsmRec *tgsmRecord() const;
    TimsRec *timsRecord() const;
    TmchRec *tmchRecord() const;

    // ---- Requests and answers ----

    // How the builder makes the request of one code; rows in requesttable.cpp.
    enum RequestKind {
        RequestWord,       // the command word alone
        RequestWordSuffix, // the command word and a fixed suffix ("-", "-G")
        RequestRecordGet,  // the get request of the slot's record
        RequestRecordSet,  // the set request of the slot's record
        RequestFormatted,  // formatted by the model from its own fields
        RequestHeapPeek,   // the first queued directive, left in the queue
        RequestHeapTake,   // the word, then "-" and the first queued directive, removed
    };
    struct RequestRow
    {
        FunctionCode code;
        RequestKind kind;
        RecordSlot slot;
        const char *suffix;
        bool (QorvFrame::*format)(ushort mode, FunctionCode code, QString *request);
    };
    static const QVector<RequestRow> &requestRows();
    static const RequestRow *requestRow(FunctionCode code);

    // Token counts accepted besides the command table's count: count in [minimum, maximum]
    // (or exactly one of the two when `either`), plus the table's count + `tablePlus` when set.
    struct TokenCountRow
    {
        FunctionCode code;
        int minimum;
        int maximum;
        bool either;
        int tablePlus;
    };
    static const QVector<TokenCountRow> &tokenCountRows();
    // Answer stems that are not the command word without its first letter.
    struct StemRow
    {
        FunctionCode code;
        const char *stem; // nullptr: the whole command word
    };
    static const QVector<StemRow> &stemRows();
    // How a data answer is stored: by the slot's record, or by a handler of the model
    // (called after the record's parse when both are given, with the parse's result).
    struct AnswerRow
    {
        FunctionCode code;
        RecordSlot slot; // RecordSlotCount: no record
        bool (QorvFrame::*handle)(const QStringList &tokens, const QString &answer, bool parsed);
    };
    static const QVector<AnswerRow> &answerRows();
    static const AnswerRow *answerRow(FunctionCode code);

    bool buildRequest(ushort mode, FunctionCode code, QString *request);

    bool processAnswer(FunctionCode code);
    bool processGprsDiagnosticAnswer(FunctionCode code);
    bool parseAnswer(FunctionCode code, QString &answer);
    FunctionCode findFunctionCode(QString &text);
    bool identifyPacket(const QString &text, FunctionCode *code);
    bool parseGprsDiagStatus(const QString &section, const QString &value);
    void pushGprsDiagnosticStep(int step);
    void appendGprsDiagnosticStep(int step, bool flag);
    bool takeGprsDiagnosticStep(int *step, bool *flag);
    // The stem token 1 of a data answer to `code` must equal.
    QString answerStem(FunctionCode code) const;
    bool isTokenCountAccepted(FunctionCode code, int count) const;

    // The last answer as the exchange engine received it: its text and its raw bytes.
    const QString &answerText() const { return szBuffer; }
    void setAnswerText(const QString &text) { szBuffer = text; }
    const QByteArray &answerBytes() const { return binBuffer; }
    void setAnswerBytes(const QByteArray &bytes) { binBuffer = bytes; }
    // A piece of the answer that arrives, appended in place: an answer gathered piece by
    // piece costs its size once, not once per piece.
    void appendToAnswer(const QByteArray &bytes, const QString &text)
    {
        binBuffer += bytes;
        szBuffer += text;
    }
    // Set by the exchange engine when the answer is complete; cleared before each request.
    bool isAnswerComplete() const { return fAnswerComplete; }
    void setAnswerComplete(bool complete) { fAnswerComplete = complete; }
    // Set by the exchange engine while the sign holds a data block back until the XON byte.
    bool isFlowPaused() const { return fFlowPause; }
    void setFlowPaused(bool paused) { fFlowPause = paused; }
    // True when the last answer processed was the refusal "NO".
    bool isAnswerRefused() const { return fAnswerRefused; }
    // GPRS diagnostic steps (step, flag), first in first out.
    const QList<QPair<qint32, bool>> &gprsDiagnosticSteps() const { return rgGprsDiagnosticSteps; }
    void clearGprsDiagnosticSteps() { rgGprsDiagnosticSteps.clear(); }

    // Directives.
    void pushDirective(const QString &text, int value);
    void clearHeapBuffer() { rgDirectives.clear(); }
    QStringList getDirectives() const { return rgDirectives; }
    void setHeapBuffer(const QString &directive);
    bool takeHeapDirective(QString *out, bool remove);
    void clearHeapQueue() { rgHeapBuffer.clear(); }

    // Exchange control and revision tests.
    void setTimeout(int seconds) { nTimeout = seconds; }
    int getTimeout() const { return nTimeout; }
    void setTimeoutForFunction(FunctionCode code);
    // 175680 elements for statistics transfers, 4096 otherwise.
    void setReceiveBufferSize(bool large);
    bool isV4Firmware() const { return m_revision.isV4Firmware(); }
    bool isV5Firmware() const { return m_revision.isV5Firmware(); }
    bool isLegacyFirmware() const { return m_revision.isLegacyFirmware(); }
    char getXonByte() const { return char(m_revision.getXonByte()); }
    int getFlowControlBlockSize() const { return m_revision.getFlowControlBlockSize(); }
    void setFlowControlBlockSize(int size);
    void setRadarDevice(bool radar) { m_revision.setRadarDevice(radar); }

    void setSpeedOffset(short offset) { wSpeedOffset = offset; }
    short getSpeedOffset() const { return wSpeedOffset; }
    void setMessageDurationSum(bool on) { fMessageDurationSum = on; }
    bool isMessageDurationSum() const { return fMessageDurationSum; }

    // ---- Parameters ----

    // One column of the per-mode default table.
    struct ModeDefaults
    {
        ushort speedThreshold;
        ushort minDisplaySpeed;
        ushort midDisplaySpeed;
        ushort maxDisplaySpeed;
        ushort blinkingDisplaySpeed;
        ushort messageSpeeds[5];
        ushort relaySpeedThreshold;
    };
    // Defaults of display mode 1..7; nullptr for another mode.
    static const ModeDefaults *modeDefaults(int mode);
    // The display modes a reset profile rewrites.
    static void defaultModeRange(unsigned short profile, int *first, int *last);

    // Display mode (the per-mode values live in the SETV record).
    void setMode(int mode);
    int getMode() const { return nMode; }
    ushort getSpeedThreshold() const;
    ushort getMinDisplaySpeed() const;
    ushort getMidDisplaySpeed() const;
    ushort getMaxDisplaySpeed() const;
    ushort getBlinkingDisplaySpeed() const;
    ushort getRelaySpeedThreshold() const;
    ushort getRelayEnableDuration() const;
    ushort getSpeedDisplayDuration() const;
    ushort getSmileDisplayDuration() const;
    ushort getBlinkingDisplayDuration() const;
    ushort getSpeedThresholdOfMode(int mode) const;
    ushort getMidDisplaySpeedOfMode(int mode) const;
    ushort getMsgDisplaySpeed(ushort message) const;
    ushort getEffectiveMessageDisplayDuration() const;
    bool isSmileDisplayEnabled() const;
    bool setSmileDisplayEnabled(bool on);
    ushort setSmileDisplayDurationAllModes(ushort seconds);
    void syncTricolorSettings();

    // Revision tests on the sign's firmware.
    bool isNotRevision100() const;
    bool isRevisionAbove209() const;

    // Flash trigger: 255 means no flash.
    bool setFlashTriggerSpeed(ushort speed);
    void setFlashEnabled(bool on);

    // Flash.
    bool setFlashPauseBefore(ushort value);
    bool setFlashPauseAfter(ushort value);
    bool setFlashDuration(ushort value);
    bool setFlashPower(ushort value);
    bool setFlashMessage(ushort value);
    bool setFlashAutoMessage(ushort value);
    void setFlashAutoMessageFlag(bool on) { fFlashAutoMessage = on; }
    void setFlashMessage51Flag(bool on) { fFlashMessage51 = on; }
    ushort getFlashTriggerSpeed() const { return wFlashTriggerSpeed; }
    ushort getFlashMessage() const { return wFlashMessage; }
    bool isFlashEnabled() const { return fFlashEnabled; }
    bool isFlashAutoMessage() const { return fFlashAutoMessage; }
    bool isFlashMessage51() const { return fFlashMessage51; }
    // The sign always gets 4, 4, 1, 99 and 59; another stored value is reported, not sent.
    ushort getFlashPauseBefore() const;
    ushort getFlashPauseAfter() const;
    ushort getFlashDuration() const;
    ushort getFlashPower() const;
    ushort getFlashAutoMessage() const;

    // Luminosity.
    void setLuminosity(ushort level);
    void setLuminosityAuto(bool on) { fLuminosityAuto = on; }
    ushort getLuminosity() const { return wLuminosity; }
    bool isLuminosityAuto() const { return fLuminosityAuto; }
    void setLuminosityThresholds(ushort index, ushort low, ushort high);
    bool getLuminosityThresholds(ushort index, ushort *low, ushort *high) const;

    // Advanced luminosity: colour -> (lux x 10 -> level).
    using LuminosityCurve = QMap<int, int>;
    using LuminosityMap = QMap<int, LuminosityCurve>;
    void initAdvancedLuminosity();
    // The default curve of an energy level (1 high, 0 low), the same for every display and colour.
    static LuminosityCurve defaultLuminosityCurve(int energy);
    void setAdvancedLuminosity(int display, int energy, int colour, const LuminosityCurve &curve);
    LuminosityCurve getAdvancedLuminosity(int display, int energy, int colour);
    QString getAdvancedLuminosityRequest(int display, int energy, int colour);

    // Identity held by the identification record.
    void setDeviceName(const QString &name);
    QString getDeviceName() const;
    void setFirmwareRevision(const QString &revision);
    QString getFirmwareRevision() const;
    QString getFileSafeDeviceName() const;
    QString getDeviceFileName() const;
    QString getStatisticsFileName() const;
    bool setRadarModel(const QString &text);
    void setRadarModelIndex(ushort index);
    ushort getRadarModelIndex() const { return wRadarModel; }
    bool hasRadarGain() const;

    // Dynamic display.
    void setDynamicDisplayEnabled(bool on);
    bool isDynamicDisplayEnabled() const { return fDynamicDisplay; }

    // Dynamic display presets: 0 = cycle 20 blink 10, 1 = 12/6, 2 = 12/3.
    void setDynamicCycle(ushort cycle) { wDynamicCycle = cycle; }
    ushort getDynamicCycle() const { return wDynamicCycle; }
    void setDynamicBlink(ushort blink) { wDynamicBlink = blink; }
    ushort getDynamicBlink() const { return wDynamicBlink; }
    ushort getDynamicPreset() const { return wDynamicPreset; }
    void setDynamicPreset(ushort preset);
    void applyPresetCycle(ushort preset);
    void applyPresetBlink(ushort preset);
    ushort identifyDynamicPreset();

    // Points table: indices above 3 are ignored (getters give 0).
    void setPointsSpeed(ushort index, ushort speed);
    void setPointsCount(ushort index, ushort points);
    ushort getPointsSpeed(ushort index) const;
    ushort getPointsCount(ushort index) const;

    // Sign model and capabilities.
    void setDangerReminder(bool on) { fDangerReminder = on; }
    bool isDangerReminder() const { return fDangerReminder; }
    void setMessageModulePresent(bool on) { fMessageModule = on; }
    bool isMessageModulePresent() const { return fMessageModule; }
    void setSupportedFunctions(ushort mask);
    void setSupportedFunctionsText(const QString &text);
    ushort getSupportedFunctions() const { return wSupportedFunctions; }
    bool hasSupportedFunction(ushort mask) const { return (wSupportedFunctions & mask) == mask; }
    void setHardwareModel(const QString &model) { szHardwareModel = model; }
    QString getHardwareModel() const { return szHardwareModel; }
    void setHardwareModelNumber(const QString &number) { szHardwareModelNumber = number; }
    QString getHardwareModelNumber() const { return szHardwareModelNumber; }
    bool isRadarHardware() const;
    void setSlaves(ushort slaves);
    ushort getSlaves() const;
    void setRevisionAbove210(bool above) { fRevisionAbove210 = above; }
    bool isRevisionAbove210Flag() const { return fRevisionAbove210; }

    // Communication buses: "TTL" or "232".
    void setBusLevel1Ttl(bool ttl) { szBusLevel1 = busLevelText(ttl); }
    void setBusLevel2Ttl(bool ttl) { szBusLevel2 = busLevelText(ttl); }
    void setBusLevel3Ttl(bool ttl) { szBusLevel3 = busLevelText(ttl); }
    QString getBusLevel1() const { return szBusLevel1; }
    QString getBusLevel2() const { return szBusLevel2; }
    QString getBusLevel3() const { return szBusLevel3; }
    bool isBusLevel1Ttl() const { return szBusLevel1 == QLatin1String("TTL"); }
    bool isBusLevel2Ttl() const { return szBusLevel2 == QLatin1String("TTL"); }
    bool isBusLevel3Ttl() const { return szBusLevel3 == QLatin1String("TTL"); }

    // Identity.
    QString getFirmwareMinorRevision() const { return szFirmwareMinor; }
    void setUnid(const QString &unid);
    QString getUnid() const { return szUnid; }
    QString getShortId() const { return szShortId; }
    // The short id of a UNID: "0000" (logged) unless it has 12 or 16 characters.
    static QString deriveShortId(const QString &unid);
    QString getShortIdFromAdvertisedName(const QString &name) const;
    void setAntennaModel(const QString &text);
    QString getAntennaModel() const { return szAntennaModel; }
    bool setMemoryModuleText(const QString &text);
    void setMemoryModuleModel(ushort model) { wMemoryModule = model; }
    ushort getMemoryModuleModel() const { return wMemoryModule; }
    bool setMessageModuleText(const QString &text);
    void setMessageModuleModel(ushort model) { wMessageModuleModel = model; }
    ushort getMessageModuleModel() const { return wMessageModuleModel; }

    // Power and environment.
    void setPowerLevelThreshold(ushort value) { wPowerLevelThreshold = value; }
    ushort getPowerLevelThreshold() const { return wPowerLevelThreshold; }
    void setPowerLevel1(ushort value) { wPowerLevel1 = value; }
    void setPowerLevel2(ushort value) { wPowerLevel2 = value; }
    void setPowerLevel3(ushort value) { wPowerLevel3 = value; }
    ushort getPowerLevel1() const { return wPowerLevel1; }
    ushort getPowerLevel2() const { return wPowerLevel2; }
    ushort getPowerLevel3() const { return wPowerLevel3; }
    void setTemperature(short value) { wTemperature = value; }
    void setTemperatureMin(short value) { wTemperatureMin = value; }
    void setTemperatureMax(short value) { wTemperatureMax = value; }
    short getTemperature() const { return wTemperature; }
    short getTemperatureMin() const { return wTemperatureMin; }
    short getTemperatureMax() const { return wTemperatureMax; }
    // The sign reports hundredths of a volt.
    void setBatteryVoltage(float raw) { rBattery = raw / 100; }
    void setBatteryVoltageMin(float raw) { rBatteryMin = raw / 100; }
    void setBatteryVoltageMax(float raw) { rBatteryMax = raw / 100; }
    float getBatteryVoltage() const { return rBattery; }
    float getBatteryVoltageMin() const { return rBatteryMin; }
    float getBatteryVoltageMax() const { return rBatteryMax; }
    void setDisplayModeFlag(bool on) { fDisplayModeFlag = on; }
    bool getDisplayModeFlag() const { return fDisplayModeFlag; }
    void setAutoShutdown(ushort value);
    ushort getAutoShutdown() const;
    void setAutoTest(ushort value);
    ushort getAutoTest() const;
    void setTestSpeedStart(ushort value);
    void setTestSpeedStop(ushort value);
    void setTestSpeedStep(ushort value);
    void setTestSpeed(ushort value);
    int getTestSpeedStart() const;
    int getTestSpeedStop() const;
    int getTestSpeedStep() const;
    int getTestSpeed() const;

    // Clock and time zone.
    void setDeviceDateTime(const QDateTime &dateTime) { dtDevice = dateTime; }
    void setDeviceTime(const QTime &time) { dtDevice.setTime(time); }
    void setDeviceDate(const QDate &date) { dtDevice.setDate(date); }
    QDateTime getDeviceDateTime() const { return dtDevice; }
    // Seconds from the sign's clock to the reference, 0 within one minute; full date-times
    // are compared so that a sign a few seconds off across midnight is a few seconds off.
    void computeClockDrift(const QDateTime &reference);
    int getClockDrift() const { return nClockDrift; }
    // The sign's own clock now: what its last clock answer (GTIME) read, run on by the
    // computer's clock since; the computer's time while no answer came on this line.
    QDateTime signDateTime() const;
    QDate signDate() const { return signDateTime().date(); }
    bool isSignClockKnown() const { return dtSignClock.isValid(); }
    // The sign's clock is unknown again (a new line, another sign).
    void forgetSignClock();
    // A clock answer of the sign: its time to the minute, read now.
    void noteSignClock(const QDateTime &read);
    // A time of the sign's clock that stamps what the sign held or did (a day's capture, an
    // erase): never earlier than an earlier stamp for this sign, even across a new line or a
    // clock answer that reads the same minute again, and later than its last erase and than
    // `after` (an erase known from elsewhere), unless the sign's clock was set back by more
    // than a minute. What was read after an erase is then never taken for what was read
    // before it.
    QDateTime signStamp(const QDateTime &after = QDateTime());
    // The stamp of an erase of the sign's statistics memory, made now.
    QDateTime signEraseStamp();
    // The stamps given so far do not hold for the sign of the model from now on.
    void forgetSignStamps();
    void setTimeZone(const QString &ianaId);
    QString getTimeZone() const;
    int getTimeZoneIndex() const;
    bool isInPhaseWithZone() const;
    QStringList getAvailableTimeZones() const;

    // Session.
    void setSessionPassword(const QString &password) { szSessionPassword = password; }
    QString getSessionPassword() const { return szSessionPassword; }
    void setSessionWatchdog(const ushort &watchdog) { wSessionWatchdog = watchdog; }
    ushort getSessionWatchdog() const { return wSessionWatchdog; }

    // Calendar.
    bool isCalendarActive() const;
    QString getCalendarOperatingDayText() const;
    QDate getCalendarValidityEnd() const;
    quint8 getCalendarSlotRunningMode() const;
    QString getCalendarRevisionCode() const;
    int getCalendarRevisionValue() const;
    int getCalendarRevisionAuthor() const;
    QString getCalendarOrigin() const;
    // True when the stored calendar was not written by this program (logs it).
    bool isCalendarUpdatedElsewhere(int revision) const;
    // Packs a calendar into the SCALD and SCREN records; false when a slot id is unknown or
    // the calendar needs more distinct slots than the sign holds.
    bool buildCalendarPackets(const class CalRec &calendar, int revision,
                              const QMap<int, class SlotRec *> &slotMap);

    // Bookkeeping.
    int getParametersFileRevision() const { return nParametersFileRevision; }
    void setParametersFileRevision(int revision) { nParametersFileRevision = revision; }
    bool hasLoadError() const { return fLoadError; }
    void setLoadError(bool on) { fLoadError = on; }
    QString getLoadErrorText() const { return szLoadError; }
    void setLoadErrorText(const QString &text) { szLoadError = text; }
    void clearLoadError();
    void setRemoteTask(bool on) { fRemoteTask = on; }
    bool isRemoteTask() const { return fRemoteTask; }

    // Static helpers of the parameters.
    static bool isRevisionAbove210(const QString &revision);
    static bool isRevisionAbove225(const QString &revision);
    static bool isRevisionAbove399(const QString &revision);
    static bool isRevisionAbove499(const QString &revision);
    static int getModeLimit(const QString &revision);
    static ushort convertSpeed(ushort value, short conversion);
    // Puts the four display speeds of one mode in order, `gap` (the middle display speed)
    // apart; `tricolour` raises the higher speeds, otherwise the lower ones give way.
    static bool constrainTricolorSpeeds(int *min, int *threshold, int *blink, int *max, int gap, bool tricolour);
    static int parseSpeedOffset(const QString &text);
    static bool parseStatisticsDirection(const QString &text);
    static bool matchesFunctionCode(FunctionCode code, char stored);
    static bool isDateSet(const QDate &date);
    static QDateTime currentDateTime();
    static QDate currentDate();

    // ---- Hardware ----

    // Hardware configuration word.
    uint getConfigurationWord() const { return dwConfiguration; }
    void setConfigurationWord(uint word) { dwConfiguration = word; }
    bool setConfigurationWordText(const QString &hex);
    bool isConfigurationWordEmpty() const { return dwConfiguration == 0; }
    int getModemType() const { return int(dwConfiguration & 0x3); }
    bool isTextDisplayConnected() const { return dwConfiguration & 0x4; }
    int getNumericDisplayMaker() const { return int((dwConfiguration >> 3) & 0x3); }
    bool isNumericDisplayBicolor() const { return !(dwConfiguration & 0x20); }
    bool isSmileySymbol() const { return dwConfiguration & 0x40; }
    int getTextDisplayMaker() const { return int((dwConfiguration >> 8) & 0x3); }
    int getRadarModuleType() const { return int((dwConfiguration >> 10) & 0x3); }
    // The value is not masked: the caller passes one that fits the field.
    void setModemType(short value) { setConfigurationField(0, 0x3, value); }
    void setTextDisplayConnected(short value) { setConfigurationField(2, 0x1, value); }
    void setNumericDisplayMaker(short value) { setConfigurationField(3, 0x3, value); }
    void setNumericDisplayMonochrome(short value) { setConfigurationField(5, 0x1, value); }
    void setSmileySymbol(short value) { setConfigurationField(6, 0x1, value); }
    void setTextDisplayMaker(short value) { setConfigurationField(8, 0x3, value); }
    void setRadarModuleType(short value) { setConfigurationField(10, 0x3, value); }

    // Identity and reports.
    QStringList getIdentityReport() const;
    QString getRadarModelName() const;
    QString getMemoryModuleName() const;
    static bool isAntennaCompatible(const QString &local, const QString &remote);
    static QString getLuminosityLevelText(int device, int level, int colour);
    QString getSimStatusText() const;
    QString getNetworkTypeText() const;
    QString getNetworkLevelText() const;

    // Remote download status.
    const RemoteDownloadStatus &getRemoteStatus() const { return remoteStatus; }
    RemoteDownloadStatus &remoteDownloadStatus() { return remoteStatus; }
    QString getRemoteSimIdentification() const { return remoteStatus.getSimIdentification(); }
    QString getRemoteModemIdentification() const { return remoteStatus.getModemIdentification(); }
    ushort getFirmwareUpdateStatus() const { return remoteStatus.getDownloadState(); }
    ushort getFirmwareUpdateState() const { return remoteStatus.getDownloadState(); }

    // Command support on the sign in hand (or on `revision` when given).
    bool isFunctionSupported(FunctionCode code, const QString &revision = QString());
    bool isFunctionSupportedByDevice(FunctionCode code, const QString &revision);
    bool isFirmwareSupported(const QString &programVersion, bool *tooRecent, QString *message);

    // Display descriptors of the GAFTY record.
    QString getNumericDeviceModel() const;
    QString getNumericDeviceColor() const;
    QString getNumericDeviceRevision() const;
    QString getTextDeviceModel() const;
    QString getTextDeviceResolution() const;
    QString getTextDeviceRevision() const;
    void setNumericDisplayFault(ushort bit, bool on);
    bool hasNumericDisplayFault(ushort mask) const;
    bool hasTextDisplayFault(ushort mask) const;

    bool isLegacyMilesDevice() const;

    // Peripherals and faults.
    void setAntennaDetected(bool on) { fAntennaDetected = on; }
    void setNumericDisplayDetected(bool on) { fNumericDisplayDetected = on; }
    void setTextDisplayDetected(bool on) { fTextDisplayDetected = on; }
    bool isAntennaDetected() const { return fAntennaDetected; }
    bool isNumericDisplayDetected() const { return fNumericDisplayDetected; }
    bool isTextDisplayDetected() const { return fTextDisplayDetected; }
    void clearDeviceFaults() { wDeviceFaults = 0; }
    void setDeviceFault(ushort bit, bool on);
    bool hasDeviceFault(ushort mask) const { return (wDeviceFaults & mask) == mask; }
    ushort getDeviceFaults() const { return wDeviceFaults; }

    // GPRS diagnostic and modem.
    int getGprsDiagnosticStep() const { return nGprsDiagnosticStep; }
    void setGprsDiagnosticStep(int step) { nGprsDiagnosticStep = step; }
    void setGprsDiagnosticState(int state) { nGprsDiagnosticState = state; }
    int getGprsDiagnosticState() const { return nGprsDiagnosticState; }
    void setModemOk(bool ok) { fModemOk = ok; }
    bool isModemOk() const { return fModemOk; }
    void setSimStatus(int status) { nSimStatus = status; }
    int getSimStatus() const { return nSimStatus; }
    void setNetworkType(int type) { nNetworkType = type; }
    int getNetworkType() const { return nNetworkType; }
    void setNetworkLevel(int level) { nNetworkLevel = level; }
    int getNetworkLevel() const { return nNetworkLevel; }
    void setGprsConnected(bool on) { fGprsConnected = on; }
    bool isGprsConnected() const { return fGprsConnected; }
    void setServerConnected(bool on) { fServerConnected = on; }
    bool isServerConnected() const { return fServerConnected; }
    void setGprsConfig1(const QString &text) { szGprsConfig1 = text; }
    void setGprsConfig2(ushort value) { wGprsConfig2 = value; }
    void setGprsConfig3(const QString &text) { szGprsConfig3 = text; }
    QString getGprsConfig1() const { return szGprsConfig1; }
    ushort getGprsConfig2() const { return wGprsConfig2; }
    QString getGprsConfig3() const { return szGprsConfig3; }

    // ---- Statistics ----

    // Statistics.
    bool setStatisticsMode(const QString &text);
    void setStatisticsStorageMode(int mode);
    ushort getStatisticsStorageMode() const;
    QString getStatisticsModeCode() const;
    QString getStatisticsModeLabel() const;
    void setStatisticsDirectionMode(short mode);
    ushort getStatisticsDirectionMode() const;
    QString getStatisticsDirectionCode() const;
    void setStatisticsCodec(int codec) { nStatisticsCodec = codec; }
    int getStatisticsCodec() const { return nStatisticsCodec; }
    bool setStatisticsStartDate(const QDate &date);
    bool setStatisticsEndDate(const QDate &date);
    QDate getStatisticsStartDate() const;
    QDate getStatisticsEndDate() const;
    bool setStatisticsReadDate(const QDate &date);
    QDate getStatisticsReadDate() const;
    int getStatisticsDayCount() const;
    int getStatisticsCount() const;
    void clearStatisticsRecords() { rgStatistics.clear(); }
    int getStatisticsRecordCount() const { return rgStatistics.size(); }
    QMultiMap<qint64, quint16> getStatisticsRecords() const { return rgStatistics; }
    // Parts of the last parsed day buffer that were passed over unread (a clock reading no
    // day holds, bytes that start no record, a record cut short): the day was not read whole.
    int getStatisticsRefusedCount() const { return nStatisticsRefused; }

    // Checks and strips the STATS-GET / STATS-GPS header, then fills the vehicle records.
    bool parseStatistics(FunctionCode code, const QString &answer);
    bool parseCondensedStatistics(const QByteArray &records, bool inOut);
    bool parseExtendedStatistics(const QByteArray &records, bool inOut);
    // Local midnight of the statistics day when there is no record.
    QDateTime getMaxStatisticsOfDay();
    QDateTime getMinStatisticsOfDay();
    // The Windows-1252 characters of 0x80..0x9F (code point -> byte); returns its size.
    static int buildCp1252Table();
    static const QMap<int, quint8> &cp1252Table();
    // Text to bytes, one per code unit up to the first U+0000, plus a final zero byte.
    static QByteArray bufferDecoding(const QString &text);
    void appendStatisticsLog(const QString &answer, const QString &path);

    // ---- Where the values sent come from ----

    ParameterSources &parameterSources() { return m_sources; }
    const ParameterSources &parameterSources() const { return m_sources; }

    // ---- Files ----

    // Parameters file (stream version 7 after magic and revision); a failed load leaves the
    // model as it was. A load refused for a value out of range names the first such field in
    // getLoadFailureText (empty after a load refused for another reason).
    bool fSave(const QString &path);
    bool fLoad(const QString &path, bool flag);
    QString getLoadFailureText() const { return szLoadFailure; }
    // Raw statistics day file "yyyyMMdd235959.bin".
    bool saveRawStatistics(qint8 frameType, const QString &answer, const QString &path, const QString &origin,
                           const QString &software);
    qint8 readStatisticsFrameType(const QString &path);
    bool loadStatisticsFile(FunctionCode expected, const QString &path, const QString &dumpPath);
    // The radar name files carry: "AMG" for index 0, which the display calls "inconnu".
    QString getFileRadarModelName() const;
    // setRadarModel that also takes the "inconnu" of older files as index 0.
    bool setRadarModelFromFile(const QString &text);

    // ---- Logs ----

    // A frame that carries the session password is logged as its command word only.
    static void appendTransactionLog(const QByteArray &frame, const QString &path);
    // The system line of reports and logs: QSysInfo unless a test fixed one (empty clears).
    static QString reportSystemLine();
    static void setReportSystemLine(const QString &line);

private:
    // The command records of one model. Assigning copies their values through the
    // construction table; each record stays bound to the revision object of its own model.
    class RecordSet
    {
    public:
        RecordSet() = default;
        RecordSet(const RecordSet &) = delete;
        RecordSet &operator=(const RecordSet &other);

        VyrPacket *at(RecordSlot slot) const { return m_records[slot].get(); }
        // Creates the records of one group (late or not) bound to `revision`.
        void create(DeviceRevision *revision, bool late);
        void release();

    private:
        std::array<std::unique_ptr<VyrPacket>, RecordSlotCount> m_records;
    };

    void setConfigurationField(int shift, uint mask, short value);
    LuminosityMap &luminosityMap(int display, int energy);
    static QString busLevelText(bool ttl) { return ttl ? QStringLiteral("TTL") : QStringLiteral("232"); }
    // This model's word for the code, the command table's when the model has none.
    QString modelCommandWord(FunctionCode code) const;

    // False for a stream cut short or a value out of range; *outOfRange then names the field.
    bool readParametersBody(class QDataStream &in, qint32 revision, QString *outOfRange);
    // The parts of that body, in file order.
    void readFileIdentity(class ParametersFileFields &fields);
    void readModeSpeeds(ParametersFileFields &fields);
    void readOperatingHours(ParametersFileFields &fields);
    void readSignSettings(ParametersFileFields &fields);
    void readLuminosityCurves(ParametersFileFields &fields);
    void readTricolourSettings(ParametersFileFields &fields);
    void readSpyAndFlash(ParametersFileFields &fields);
    void readAntennaAndAmber(ParametersFileFields &fields);
    bool readRawStatistics(FunctionCode expected, const QString &path, const QString &dumpPath);
    void logRefusedRecords() const;
    QByteArray rawStatisticsData(qint8 frameType, const QString &answer) const;

    bool formatAdminScomm(ushort mode, FunctionCode code, QString *request);
    bool formatStime(ushort mode, FunctionCode code, QString *request);
    bool formatSpnts(ushort mode, FunctionCode code, QString *request);
    bool formatSaflm(ushort mode, FunctionCode code, QString *request);
    bool formatSanlm(ushort mode, FunctionCode code, QString *request);
    bool formatSofst(ushort mode, FunctionCode code, QString *request);
    bool formatSafpw(ushort mode, FunctionCode code, QString *request);
    bool formatSdyna(ushort mode, FunctionCode code, QString *request);
    bool formatSgprs(ushort mode, FunctionCode code, QString *request);
    bool formatPowr(ushort mode, FunctionCode code, QString *request);
    bool formatSafst(ushort mode, FunctionCode code, QString *request);
    bool formatSflsh(ushort mode, FunctionCode code, QString *request);
    bool formatScfgw(ushort mode, FunctionCode code, QString *request);
    bool formatSbtpw(ushort mode, FunctionCode code, QString *request);
    bool formatStatisticsDay(ushort mode, FunctionCode code, QString *request);
    bool formatStatsScf(ushort mode, FunctionCode code, QString *request);
    bool formatStatsSdr(ushort mode, FunctionCode code, QString *request);
    bool formatSetv(ushort mode, FunctionCode code, QString *request);
    bool formatGetv(ushort mode, FunctionCode code, QString *request);
    bool formatIdentification(ushort mode, FunctionCode code, QString *request);
    bool formatStric(ushort mode, FunctionCode code, QString *request);
    bool formatGfwrv(ushort mode, FunctionCode code, QString *request);

    bool answerRecordOnly(const QStringList &t, const QString &answer, bool parsed);
    bool answerGcomm(const QStringList &t, const QString &answer, bool parsed);
    bool answerGpnts(const QStringList &t, const QString &answer, bool parsed);
    bool answerGetid(const QStringList &t, const QString &answer, bool parsed);
    bool answerRdcfg(const QStringList &t, const QString &answer, bool parsed);
    bool answerLstid(const QStringList &t, const QString &answer, bool parsed);
    bool answerGaflm(const QStringList &t, const QString &answer, bool parsed);
    bool answerGanlm(const QStringList &t, const QString &answer, bool parsed);
    bool answerGofst(const QStringList &t, const QString &answer, bool parsed);
    bool answerGafpw(const QStringList &t, const QString &answer, bool parsed);
    bool answerGdgsmDiag(const QStringList &t, const QString &answer, bool parsed);
    bool answerGdflt(const QStringList &t, const QString &answer, bool parsed);
    bool answerGgprs(const QStringList &t, const QString &answer, bool parsed);
    bool answerGpowrLevels(const QStringList &t, const QString &answer, bool parsed);
    bool answerGafst(const QStringList &t, const QString &answer, bool parsed);
    bool answerGtemp(const QStringList &t, const QString &answer, bool parsed);
    bool answerGbatt(const QStringList &t, const QString &answer, bool parsed);
    bool answerGaftb(const QStringList &t, const QString &answer, bool parsed);
    bool answerGcfgw(const QStringList &t, const QString &answer, bool parsed);
    bool answerGsmid(const QStringList &t, const QString &answer, bool parsed);
    bool answerGrevm(const QStringList &t, const QString &answer, bool parsed);
    bool answerGfwup(const QStringList &t, const QString &answer, bool parsed);
    bool answerGdisc(const QStringList &t, const QString &answer, bool parsed);
    bool answerGtime(const QStringList &t, const QString &answer, bool parsed);
    bool answerGunid(const QStringList &t, const QString &answer, bool parsed);
    bool answerGafcl(const QStringList &t, const QString &answer, bool parsed);
    bool answerGmemt(const QStringList &t, const QString &answer, bool parsed);
    bool answerStatsGcf(const QStringList &t, const QString &answer, bool parsed);
    bool answerGfeat(const QStringList &t, const QString &answer, bool parsed);
    bool answerStatsGdr(const QStringList &t, const QString &answer, bool parsed);
    bool answerGmtrl(const QStringList &t, const QString &answer, bool parsed);
    bool answerStatsInfo(const QStringList &t, const QString &answer, bool parsed);
    bool answerStatsGconf(const QStringList &t, const QString &answer, bool parsed);
    bool answerGetv(const QStringList &t, const QString &answer, bool parsed);
    bool answerGiden(const QStringList &t, const QString &answer, bool parsed);
    bool answerGtric(const QStringList &t, const QString &answer, bool parsed);
    bool answerGvers(const QStringList &t, const QString &answer, bool parsed);
    bool answerGrdrm(const QStringList &t, const QString &answer, bool parsed);
    bool answerGafne(const QStringList &t, const QString &answer, bool parsed);
    bool answerGafte(const QStringList &t, const QString &answer, bool parsed);
    bool answerGdyna(const QStringList &t, const QString &answer, bool parsed);
    bool answerGflsh(const QStringList &t, const QString &answer, bool parsed);
    bool answerDisplayDefaults(const QStringList &t, int bits, bool text);

    // Receive buffers of the last answer.
    QString szBuffer;
    QByteArray binBuffer;
    bool fAnswerComplete = false;
    bool fFlowPause = false;
    bool fAnswerRefused = false;

    // GPRS diagnostic steps (step, flag), first in first out.
    QList<QPair<qint32, bool>> rgGprsDiagnosticSteps;

    QMap<FunctionCode, QString> rgCommandWords;
    QMap<FunctionCode, qint32> rgExpectedTokens;
    QMap<FunctionCode, QString> rgDescriptions;
    QMap<FunctionCode, QPair<qint32, qint32>> rgRevisionRanges;

    // Exchange control and display.
    int nTimeout = 3;
    int nMode = 1;
    bool fMessageDurationSum = true;
    std::array<ushort, 4> rgPointsSpeed{{0, 0, 0, 0}};
    std::array<ushort, 4> rgPointsCount{{0, 0, 0, 0}};
    bool fDangerReminder = true;
    bool fMessageModule = true;
    ushort wSupportedFunctions = 15;
    ushort wSlaves = 0;
    bool fRevisionAbove210 = false;
    ushort wFlashTriggerSpeed = 60;
    ushort wFlashPauseBefore = 4;
    ushort wFlashPauseAfter = 4;
    ushort wFlashDuration = 1;
    ushort wFlashPower = 99;
    ushort wFlashMessage = 7;
    ushort wFlashAutoMessage = 59;
    bool fFlashEnabled = true;
    bool fFlashAutoMessage = false;
    bool fFlashMessage51 = false;
    ushort wLuminosity = 50;
    bool fLuminosityAuto = false;
    std::array<QPair<ushort, ushort>, 3> rgLuminosityThresholds{};
    QString szBusLevel1 = QStringLiteral("232");
    QString szBusLevel2 = QStringLiteral("232");
    QString szBusLevel3 = QStringLiteral("232");
    QString szFirmwareMinor;
    QString szUnid;
    QString szShortId = QStringLiteral("0000");
    QString szAntennaModel = QStringLiteral("0");
    ushort wPowerLevelThreshold = 121;
    ushort wPowerLevel1 = 120;
    ushort wPowerLevel2 = 115;
    ushort wPowerLevel3 = 112;
    short wTemperature = 0;
    short wTemperatureMin = 0;
    short wTemperatureMax = 0;
    float rBattery = 0.0f;
    float rBatteryMin = 0.0f;
    float rBatteryMax = 0.0f;
    bool fDisplayModeFlag = true;
    bool fDynamicDisplay = false;
    ushort wDynamicCycle = 12;
    ushort wDynamicBlink = 6;
    ushort wDynamicPreset = 1;
    short wSpeedOffset = 0;

    LuminosityMap rgAdvLumTextHigh;
    LuminosityMap rgAdvLumTextLow;
    LuminosityMap rgAdvLumNumericHigh;
    LuminosityMap rgAdvLumNumericLow;

    ushort wRadarModel = 2;
    ushort wMemoryModule = 0;
    ushort wMessageModuleModel = 0;
    QDateTime dtDevice;
    int nClockDrift = 0;
    // What the sign's clock read at its last clock answer, and the computer's time then.
    QDateTime dtSignClock;
    QDateTime dtSignClockRead;
    // The last stamp and erase stamp given for the sign of that identifier.
    QString szStampedUnid;
    QDateTime dtLastSignStamp;
    QDateTime dtLastSignErase;
    int nGprsDiagnosticStep = 0;
    int nGprsDiagnosticState = 4;
    bool fModemOk = false;
    int nSimStatus = 0;
    int nNetworkType = 0;
    int nNetworkLevel = 0;
    bool fGprsConnected = false;
    bool fServerConnected = false;
    QString szGprsConfig1;
    ushort wGprsConfig2 = 0;
    QString szGprsConfig3;
    bool fAntennaDetected = false;
    bool fNumericDisplayDetected = false;
    bool fTextDisplayDetected = false;
    ushort wDeviceFaults = 0;
    QString szSessionPassword;
    ushort wSessionWatchdog = 30;
    uint dwConfiguration = 0;
    QString szHardwareModel = QStringLiteral("RADAR");
    QString szHardwareModelNumber = QStringLiteral("01");

    QMultiMap<qint64, quint16> rgStatistics;
    int nStatisticsRefused = 0;

    ushort wStatisticsMode = 0;
    ushort wStatisticsDirection = 0;
    int nStatisticsCodec = 0;
    QDate dStatisticsRead;
    QStringList rgDirectives;
    QStringList rgHeapBuffer;
    bool fLoadError = false;
    QString szLoadError;
    bool fRemoteTask = false;
    int nParametersFileRevision = 32;

    QMap<QString, QPair<QString, QString>> rgSupportedFirmware;

    RemoteDownloadStatus remoteStatus;
    ParameterSources m_sources;
    QString szLoadFailure;
    DeviceRevision m_revision;
    RecordSet m_records;
};
