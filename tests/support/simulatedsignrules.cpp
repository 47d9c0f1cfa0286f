#include "simulatedsignrules.h"

namespace SimulatedSignRules {

namespace {

using Rules = QList<QPair<QByteArray, QByteArray>>;

// Set commands: the sign acknowledges with "OK". V5 firmware takes the power thresholds
// without the "ADMIN$" prefix.
const char *const kSetWords[] = {"ADMIN$SETV", "SETV",  "STRIC", "ADMIN$SCOMM", "ADMIN$SPOWR", "SPOWR", "SAFPW",
                                 "SMODE",      "SRADR", "SAFDL", "SIDEN",       "SPLHR",       "SPNTS",
                                 "SAFLM",      "SANLM", "SOFST", "STATS-SDR",   "SAFTB",       "SMSPY",
                                 "SDYNA",      "SFLSH", "SSERV", "SAMBR",       "STATS-SCONF", "SAFTM"};

// The eight luminosity curves asked by GAFTB, each answered for the curve asked.
Rules luminosityCurves()
{
    Rules rules;
    for (const char *curve : {"T-0-L", "T-0-H", "N-0-L", "N-1-L", "N-2-L", "N-0-H", "N-1-H", "N-2-H"}) {
        const QByteArray fields(curve);
        rules.append({"GAFTB-" + fields, "OK-AFTB-" + fields + "-1:5-5:10-10:15-50:20-100:25-1000:30-9999:35\r"});
    }
    return rules;
}

// Speeds of one display mode as GETV gives them, V4 ("V<mode>") or V5 ("VI-<mode>").
Rules speedThresholds(bool v5)
{
    Rules rules;
    for (int mode = 1; mode <= 7; ++mode) {
        const QByteArray digit = QByteArray::number(mode);
        const QByteArray fields = "-049-008-061-000-010-030-050-070-090-198-15-11-04-15-02";
        if (v5)
            rules.append({"GETVI-0" + digit, "OK-VI-" + digit + fields + "-005-000\r"});
        else
            rules.append({"GETV" + digit, "OK-V" + digit + fields + "\r"});
    }
    return rules;
}

// Answers that V4 and V5 signs give alike. The function string replaces the default one:
// its characters are bits, and bit 4 (measure modes) needs a fifth "1".
const Rules kCommonAnswers = {
    {"GFEAT", "OK-FEAT-11111\r"},
    {"GAFTY", "OK-AFTY-RM-AM-1-RM-0816-5\r"},
    {"GDYNA", "OK-DYNA-0-12-06\r"},
    {"GCFGW", "OK-CFGW-0000AB12\r"},
    {"GFLSH", "OK-FLSH-070-4-1-4-99-07-59\r"},
    {"GPOWR", "OK-POWR-120-115-112\r"},
    {"GAFPW", "OK-AFPW-1-118\r"},
    {"GMODE", "OK-MODE-ABS-SML-CLS-KM\r"},
    {"GAFDL", "OK-AFDL-01-08\r"},
    {"GPLHR", "OK-PLHR-KKKKKKN-0800:1200-1330:1800-0000:0000-0000:0000\r"},
    {"GAFLM", "OK-AFLM-050\r"},
    {"GOFST", "OK-OFST-P00\r"},
    {"GDISC", "OK-DISC-1-1-1\r"},
    {"GRDRM", "OK-RDRM-RM1\r"},
    {"GDFLT", "OK-DFLT-000000-0-0\r"},
    {"GRDEX", "OK-RDEX-6-4-20-25-10-30\r"},
    {"GAMBR", "OK-AMBR-0\r"},
    {"GMSPY", "OK-MSPY-0-30\r"},
    {"GAFNE-G", "OK-AFNE-G-0000\r"},
    {"GAFTE-G", "OK-AFTE-G-00000\r"},
    {"GTEMP", "OK-TEMP-P25-M03-P40\r"},
    {"GBATT", "OK-BATT-1250-1100-1380\r"},
    {"GMOLT", "OK-MOLT-2-1\r"},
    {"GSERV", "OK-SERV-srv.example.net:08025\r"},
    {"GSMID", "OK-SMID-8933\r"},
    {"GREVM", "OK-REVM-BG96\r"},
    {"GFWUP", "OK-FWUP-2-0-0-0-0-0-0-0-0-0-0-0\r"},
};

// Older firmware: bus levels, points, light thresholds, modules and the statistics summary.
const Rules kV4Answers = {
    {"GCOMM", "OK-COMM-TTL-232-232\r"},
    {"GTRIC", "OK-TRIC-40-41-42-43-44-45-46-0\r"},
    {"GPNTS", "OK-PNTS-1:20-2:30-3:40-4:50\r"},
    {"GANLM", "OK-ANLM-080-200-200-600-0400-2000\r"},
    {"GAFCL", "OK-AFCL-MERLON\r"},
    {"GMEMT", "OK-MEMT-SD\r"},
    {"STATS-GCF", "OK-STATS-GCF-30MNTE\r"},
    {"STATS-GDR", "OK-STATS-GDR-D\r"},
    {"STATS-INF", "OK-STATS-INF-010124-150124-1234\r"},
    {"GTGSM", "OK-TGSM-1\r"},
    {"GRADR", "OK-RADR-120\r"},
};

// V5 firmware: statistics store and charger state.
const Rules kV5Answers = {
    {"GTRIC", "OK-TRIC-0\r"},
    {"STATS-GCONF", "OK-STATS-GCONF-D-15-000-00-00\r"},
    {"STATS-INFO", "OK-STATS-INFO-SD-1-0-x-120-45%-010124\r"},
    {"STATS-LIST-08", "OK-STATS-LIST-08-2-01012200A-0201220FF\r"},
    {"GSTCH", "OK-STCH-E;B;1.5;1;0;1;12.75;18.2;0.125;2;0;1.25;1.2;75;1a;CHARGE_CV\r"},
    {"PSTAT-LIST-08", "OK-PSTAT-LIST-08-0\r"},
    {"GTGSM", "OK-TGSM-0-VALD-2-1-0-1\r"},
    {"GRADR", "OK-RADR-120-130\r"},
};

QByteArray ddMMyy(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyy")).toLatin1();
}

QByteArray &setAt(QByteArray &buffer, int position, const QByteArray &text)
{
    return buffer.replace(position, text.size(), text);
}

// A day summary whose every field passes its check: external energy grows with `index`
// (12.34 kWh for the first day), a critical event at 12:30, temperatures -30 and 100 °C,
// battery 12 to 15 V.
QByteArray energyDailyBuffer(const QDate &day, int index)
{
    QByteArray buffer(256, '0');
    setAt(buffer, 0, "3A8C" + ddMMyy(day) + "01");
    setAt(buffer, 16, QByteArray::number(1234 + index, 16).rightJustified(4, '0').toUpper());
    setAt(buffer, 20, "0064");
    setAt(buffer, 56 + 4 * 3, "0005");
    setAt(buffer, 120, "0C1E0203");
    setAt(buffer, 152, "1496");
    setAt(buffer, 156, "04B005DC0000232803E805");
    return buffer;
}

// 240 six-minute samples, the first one filled, the others empty.
QByteArray energyPeriodicalBuffer()
{
    QByteArray buffer(240 * 16, '0');
    return setAt(buffer, 0, "7D4B468507060F00");
}

} // namespace

void setEnergyDays(SimulatedSign &sign, const QList<QDate> &days)
{
    QByteArray list = "OK-PSTAT-LIST-08-" + QByteArray::number(days.size());
    for (int i = 0; i < days.size(); ++i) {
        list += '-' + ddMMyy(days.at(i));
        sign.addRule("PSTAT-READ-08-" + ddMMyy(days.at(i)), "OK-PSTAT-READ-08-" + ddMMyy(days.at(i)) + '-'
                                                                + energyDailyBuffer(days.at(i), i) + '-'
                                                                + energyPeriodicalBuffer() + '\r');
    }
    sign.addRule("PSTAT-LIST-08", list + '\r');
}

QList<QPair<QByteArray, QByteArray>> parameterRules(SimulatedSign::Model model)
{
    if (model == SimulatedSign::Empty)
        return {};
    const bool v5 = model == SimulatedSign::V5;
    Rules rules = SimulatedSign::defaultRules(model) + kCommonAnswers + (v5 ? kV5Answers : kV4Answers)
                  + speedThresholds(v5) + luminosityCurves();
    for (const char *word : kSetWords)
        rules.append({QByteArray(word) + '*', "OK\r"});
    return rules;
}

void load(SimulatedSign &sign, SimulatedSign::Model model)
{
    for (const auto &rule : parameterRules(model)) {
        if (rule.first.endsWith('*'))
            sign.addPrefixRule(rule.first.chopped(1), rule.second);
        else
            sign.addRule(rule.first, rule.second);
    }
}

void setRevision(SimulatedSign &sign, int revision)
{
    sign.addRule("GIDEN", "OK-IDEN-" + QByteArray::number(revision) + "-SIGN 1\r");
}

} // namespace SimulatedSignRules
