#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QList>
#include <QString>

#include <memory>

// A radar sign on a pseudo-terminal, for tests that drive a real serial port.
//
//   SimulatedSign sign(SimulatedSign::V4);      // default rules of a V4 sign
//   QVERIFY(sign.isValid());
//   port.setName(sign.portName());              // e.g. "/dev/pts/7"; never listed by QSerialPortInfo
//   ... write "GIDEN\r" through the port ...
//   QVERIFY(sign.waitForRequests(1));
//   QCOMPARE(sign.requests(), QList<QByteArray>{"GIDEN"});
//
// The sign reads requests ended by CR (LF and leading blanks are ignored), records each one
// without its CR, and answers with the first rule that matches: an exact request text, or a
// prefix rule (addPrefixRule) for requests with fields. A request without rule gets the
// unknown answer (none by default). Behaviours: silent (records, answers nothing), slow (a
// delay before each answer), split (answers cut into chunks with a gap between them), hang-up
// (the line drops; the pseudo-terminal's master side closes), deaf to the next n requests
// (setSilentFor), or tuned to one speed (setAnswerBaudRate: requests that arrive while the
// line is set to another speed get no answer); reconnect() then plugs the sign
// in again on a new pseudo-terminal (portName() names it), keeping rules and records.
// sendRaw() writes unsolicited bytes. Every method may be called from any thread; the sign
// runs on its own thread.
//
// Flow control: an answer may hold pause points, each a 0x1C; the sign sends the answer up
// to and including it, then holds the rest until it reads the XON byte of its firmware
// revision (0x63 below 500, 0x09 from 500; setRevision, 450 for V4, 511 for V5). An XON byte
// at the front of the input is always taken off and never becomes part of a request. The sign
// keeps reading requests while it holds or delays an answer.
//
// Traffic (setTrafficDays): the sign holds a list of vehicles per day and answers the
// statistics commands from it, for the requested day, before any rule: V5 (revision 500 on)
// STATS-INFO, STATS-LIST and STATS-READ with a detailed day buffer; older signs STATS-INF and
// STATS-GPS with a two-way record buffer (the line read as "SECOND"); the erase (STATS-CLEAR,
// STATS-CLR) empties the days and is counted. Days of any year from 2000 on are listed and
// served like the others (a sign whose clock was reset holds such days). A V5 sign lists a
// day with no vehicle with 0 blocks, any other with 1 and one more for each reset of its
// clock onto it (resetClockOnto); an older sign answers a day of its range that holds no
// vehicle (it was off, or counted nothing) with the 21-character header alone. Day data hold none of 0x09, 0x0A, 0x0D and 0x1C;
// with a pause interval, a pause point follows each such number of day bytes. Vehicle
// seconds are even (both buffers count seconds in twos). Buffers carry the sign's clock
// times (wall-clock hour and minute), as a sign records them. setCondensed gives V5 day
// buffers in the condensed layout (one record per five-minute slot) instead. The sign can
// count on after a read (addVehiclesAfterRead) and end a day's buffer with bytes of the
// test's (setDayTrailer). Its recording mode answers follow the layout: STATS-GCONF "C" or
// "D", STATS-GCF "30MNTE" with half-hour groups, else "SECOND".
//
// Line end: every answer ends with CR; setCrLf(true) adds an LF after it, as signs whose
// answers end in CR LF send them.
//
// Drops: dropAt(n, k) cuts the answer to request n (counted from 0 since the last
// clearRecords) after k bytes; the sign then answers nothing until resume(), or until it is
// plugged in again after hangUp() (reconnect(): a new pseudo-terminal, a new portName(), the
// same rules, days and records). hangUpAt(n) hangs the line up when request n arrives,
// before any answer to it; hangUpOn(request) when that request first arrives.
//
// Line speed: setOutputRate(bytes per second) sends answers no faster than that, evenly, as
// a line at a given speed does (57,600 baud carry 5,760 bytes a second), its pace scaled as
// the program's delays are (VyrClock::setDelayScale); 0, the default, sends them as fast as
// the pseudo-terminal takes them.
class SimulatedSign
{
public:
    enum Model { Empty, V4, V5 };

    explicit SimulatedSign(Model model = V4);
    ~SimulatedSign();
    SimulatedSign(const SimulatedSign &) = delete;
    SimulatedSign &operator=(const SimulatedSign &) = delete;

    bool isValid() const;
    QString portName() const;

    // Rules: answer bytes are sent as given (include the sign's CR).
    void addRule(const QByteArray &request, const QByteArray &answer);
    void addPrefixRule(const QByteArray &prefix, const QByteArray &answer);
    void clearRules();
    void loadDefaults(Model model);
    void setUnknownAnswer(const QByteArray &answer);

    void setSilent(bool silent);
    // Silent for `requests` requests once `answeredFirst` requests have been answered.
    void setSilentFor(int requests, int answeredFirst = 0);
    // 0 answers at any speed.
    void setAnswerBaudRate(int baud);
    // The speed the program has set on the line; 0 when it cannot be read.
    int lineBaudRate() const;
    void setAnswerDelay(int ms);
    // Answers to this exact request come after their own delay instead (0 removes it).
    void setSlowAnswer(const QByteArray &request, int ms);
    // The next answer to this exact request goes on after its first pause point only ms after
    // the XON (a sign busy elsewhere); the answers after it go on at once (0 removes it).
    void setSlowResume(const QByteArray &request, int ms);
    void setSplitAnswers(int chunkSize, int gapMs = 20);
    void setRevision(int revision);
    void hangUp();
    bool reconnect();
    void sendRaw(const QByteArray &bytes);

    struct Vehicle
    {
        qint64 time; // Unix seconds, an even second of the day
        int speed;   // km/h, 20 to 200
        int direction;
        bool operator==(const Vehicle &other) const
        {
            return time == other.time && speed == other.speed && direction == other.direction;
        }
    };
    using TrafficDays = QMap<QDate, QList<Vehicle>>;
    void setTrafficDays(const TrafficDays &days, int pauseInterval = 0);
    TrafficDays trafficDays() const;
    // The sign goes on counting: once the day has been read `reads` more times (STATS-READ or
    // STATS-GPS answered), the vehicles join it (a day it did not hold begins with them).
    void addVehiclesAfterRead(const QDate &day, const QList<Vehicle> &vehicles, int reads = 1);
    // The sign begins another day (its clock passed midnight) once `readDay` has been read.
    void addDayAfterRead(const QDate &readDay, const QDate &newDay, const QList<Vehicle> &vehicles);
    // Bytes that end the day's buffer after its vehicles (a record the program must refuse);
    // empty bytes remove them.
    void setDayTrailer(const QDate &day, const QByteArray &bytes);
    int eraseCount() const;
    // The day buffer the sign sends for a day (without pause points).
    QByteArray dayData(const QDate &day) const;
    // The day buffer of those vehicles as a sign of that generation records it.
    static QByteArray encodeDay(const QDate &day, const QList<Vehicle> &vehicles, bool v5);
    // The condensed day buffer of those vehicles (a V5 sign recording in mode "C").
    static QByteArray encodeCondensedDay(const QList<Vehicle> &vehicles);
    void setCondensed(bool condensed);
    void setCrLf(bool crLf);
    // An answer to one exact request ahead of the traffic answers and the rules (a refused
    // day read, a refused erase); an empty answer removes it.
    void setOverride(const QByteArray &request, const QByteArray &answer);

    // Late answers: the answers to the next `count` requests that hold `request` are
    // held back, whole and in order, until an event: NextRequest, the first request after
    // them arrives (another one, or the same once `count` are held); OtherRequest, the first
    // request that does not hold `request`; they then go out ahead of its own answer.
    // Released: the test calls releaseLateAnswers() (the window gave up, a time the test
    // chose). A held answer keeps its pause points: it goes on after each only on its XON.
    enum class LateUntil { NextRequest, OtherRequest, Released };
    void answerLate(const QByteArray &request, int count = 1, LateUntil until = LateUntil::NextRequest);
    void releaseLateAnswers();
    int lateAnswersHeld() const;

    // Older signs: day buffers in the condensed layout (one group per half-hour, speed and
    // direction, with its count) instead of two-way records.
    void setHalfHourGroups(bool groups);
    // GTIME answers with this time of the sign's clock (an invalid one gives the rules back).
    void setSignTime(const QDateTime &now);
    // A change of the recording mode (STATS-SCONF, STATS-SCF) empties the days, as an erase.
    void setModeChangeClears(bool clears);
    // A change of the recording mode switches the layout the sign serves its days in (all of
    // them, those recorded before included) to the one asked; the days stay unless
    // setModeChangeClears empties them.
    void setModeChangeSwitches(bool switches);
    // Another program (between two runs of vyrcom) switched the sign to its other layout,
    // keeping its days or emptying them; no erase of this program's is counted.
    void changeLayoutElsewhere(bool keepsDays);
    // The sign counts these vehicles now (a day it did not hold begins with them).
    void addVehicles(const QDate &day, const QList<Vehicle> &vehicles);
    // The sign's clock was reset onto `day` and counted these vehicles there before it was
    // set right. A V5 sign records them in a block of their own: a day it held vehicles of
    // is listed with one block more, a day it did not hold begins with one. Reset twice onto
    // the same day, the sign records on a day it may have been read whole already.
    void resetClockOnto(const QDate &day, const QList<Vehicle> &vehicles);
    // What a V5 sign's STATS-INFO counts as days stored, every listed day by default: only
    // the days that hold vehicles (a running day listed with no block before its first
    // vehicle is left out), and without the running day (the day of its clock, or its last
    // day when no clock is set).
    void setSummaryCountsOnlyDaysWithVehicles(bool only);
    void setSummaryLeavesOutRunningDay(bool leavesOut);
    // Whether vehicles given to addVehiclesAfterRead still wait for the day's reads.
    bool hasWaitingVehicles(const QDate &day) const;
    // The vehicles still waiting for the day's reads join it now.
    void joinWaitingVehicles(const QDate &day);

    // The erase, day reads that wait, stray bytes; each off until a test asks. Times are
    // milliseconds of the line: a test passes VyrClock::delay() of the sign's real time.
    // The sign serves its requests one at a time, in the order it heard them: it takes one up
    // when it is heard or, while it still answers earlier ones, once it has answered them.
    // The erase (STATS-CLEAR, STATS-CLR) is answered `ms` after the sign takes it up (a sign
    // takes up to 120 s); it erases when heard. 0: at once.
    void setEraseAnswerDelay(int ms);
    // The erase is answered with a bare "OK" instead of its own words; it still erases.
    void setEraseAnswersBareOk(bool bare);
    // An older sign's erase (STATS-CLR) empties the days, and the sign then counts as many
    // vehicles as it held, at once, on its clock's day and second (setSignTime): its summary
    // gives the same count again. takeRecounted() gives the vehicles so counted since its
    // last call.
    void setEraseRecounts(bool recounts);
    QList<Vehicle> takeRecounted();
    // The erase (STATS-CLEAR, STATS-CLR) empties the days and the line then drops, before
    // any answer to it (reconnect() plugs the sign in again).
    void setEraseDropsLine(bool drops);
    // The program ends (as by a kill) while the erase's answer is pending: the sign erases
    // when it hears the erase (STATS-CLEAR, STATS-CLR) and keeps its answer, whatever it is;
    // eraseAnswerPending() then tells the test the moment. programEnded() lets the answers
    // still owed go to no one and closes the line as the ended program's port goes; the
    // program started again finds the sign through reconnect().
    void setProgramEndsAtErase(bool ends);
    bool eraseAnswerPending() const;
    void programEnded();
    // Each day read (STATS-GPS, STATS-GET, STATS-READ) is answered `ms` after the sign takes
    // it up. 0: as any request.
    void setDayReadDelay(int ms);
    // Sends `bytes` on their own, once at each moment (`momentsMs` after this call), outside
    // any answer (give them no line end to leave them unended); with `untilRequest`, the
    // moments still to come are dropped once a request arrives.
    void sendStrayBytes(const QByteArray &bytes, const QList<int> &momentsMs, bool untilRequest = false);
    int strayBytesPending() const;

    void dropAt(int requestIndex, int byteOffset = 0);
    void hangUpAt(int requestIndex);
    void hangUpOn(const QByteArray &request);
    void setOutputRate(int bytesPerSecond);
    bool isDropped() const;
    void resume();

    QList<QByteArray> requests() const;
    QByteArray received() const; // every byte received, requests and single bytes (XON) alike
    qint64 sentBytes() const;    // every byte the sign has written, since it was made
    bool waitForRequests(int count, int timeoutMs = 5000) const;
    bool waitForReceived(int byteCount, int timeoutMs = 5000) const;
    void clearRecords();

    // The default rules of a model, as (request, answer) pairs; prefix rules end with '*'.
    static QList<QPair<QByteArray, QByteArray>> defaultRules(Model model);

private:
    struct State;
    std::unique_ptr<State> d;
};
