#pragma once

#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>
#include <QtGlobal>

// The device model. For now it holds only what every command needs without a connected
// sign: the function codes and the command table (word, expected answer tokens, firmware
// range, description), kept as data in commandtable.cpp. The model's state, its command
// records and its instance tables (built from commandRows()) are added to this class.
class QorvFrame
{
public:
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
};
