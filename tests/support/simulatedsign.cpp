#include "simulatedsign.h"

#include "app/core/clock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QPair>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Rule
{
    QByteArray request;
    QByteArray answer;
    bool prefix;
};

// One write of an answer: sent delayMs after the previous one, or after the XON byte when
// the previous one ended on a pause point.
struct Segment
{
    QByteArray bytes;
    int delayMs;
    bool afterXon;
};

// Bytes the sign sends on their own at a moment (sendStrayBytes).
struct Stray
{
    Clock::time_point due;
    QByteArray bytes;
    bool untilRequest;
};

constexpr char PausePoint = 0x1C;

QByteArray ddMMyy(const QDate &day)
{
    return day.toString(QStringLiteral("ddMMyy")).toLatin1();
}

QDate dayOf(const QByteArray &text)
{
    const QDate day = QDate::fromString(QString::fromLatin1(text), QStringLiteral("ddMMyy"));
    return day.isValid() ? day.addYears(100) : day;
}

// The vehicles of a day in time order, each with the hour, minute and second its clock
// showed: a sign records wall-clock times, so on the days the clock changes an hour is
// missing or comes twice.
struct DayVehicle
{
    int hour, minute, second, speed, direction;
};

QList<DayVehicle> dayVehicles(QList<SimulatedSign::Vehicle> vehicles)
{
    std::sort(vehicles.begin(), vehicles.end(),
              [](const SimulatedSign::Vehicle &a, const SimulatedSign::Vehicle &b) { return a.time < b.time; });
    QList<DayVehicle> out;
    // The clock is read once a minute: a zone's offset changes only on a whole minute, and a
    // busy day's tens of thousands of local-time conversions would delay the first byte of
    // its answer far beyond what a sign takes.
    qint64 minuteStart = -1;
    QTime minuteClock;
    for (const SimulatedSign::Vehicle &v : vehicles) {
        const qint64 start = v.time - ((v.time % 60) + 60) % 60;
        if (start != minuteStart) {
            minuteStart = start;
            minuteClock = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime).time();
        }
        out.append({minuteClock.hour(), minuteClock.minute(), int(v.time - start), v.speed, v.direction});
    }
    return out;
}

// A day buffer as the sign records it. V5 (detailed): a timestamp word (hour, minute) per
// minute, then one word per vehicle (seconds / 2 and direction, speed). Older signs (two-way
// records): hour and minute bytes, then (seconds / 2, speed) pairs, 0x20 in the seconds byte
// marking the second direction.
QByteArray dayBuffer(const QList<SimulatedSign::Vehicle> &vehicles, bool v5)
{
    QByteArray data;
    int hour = -1, minute = -1;
    for (const DayVehicle &v : dayVehicles(vehicles)) {
        if (v.hour != hour || v.minute != minute) {
            hour = v.hour;
            minute = v.minute;
            data += v5 ? char(0x40 | hour) : char(0x80 + hour);
            data += v5 ? char(0x40 | minute) : char(0x80 + minute);
        }
        if (v5)
            data += char(0x80 | ((v.second / 2) << 2) | (v.direction ? 0x02 : 0x00));
        else
            data += char(0x40 + v.second / 2 + (v.direction ? 0x20 : 0x00));
        data += char(v.speed + 32);
    }
    return data;
}

// An older sign's condensed day buffer: one 4-byte group per half-hour of the clock, speed
// and direction, with its count (the second direction marked by 0x20 in the count's high
// byte).
QByteArray halfHourBuffer(const QList<SimulatedSign::Vehicle> &vehicles)
{
    QMap<QPair<int, QPair<int, int>>, int> groups;
    for (const DayVehicle &v : dayVehicles(vehicles))
        ++groups[{v.hour * 2 + (v.minute >= 30 ? 1 : 0), {v.speed, v.direction}}];
    QByteArray data;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        const int count = std::min(it.value(), 1023);
        data += char(0x80 + it.key().first);
        data += char(it.key().second.first + 32);
        data += char(0x40 | (it.key().second.second ? 0x20 : 0x00) | (count >> 6));
        data += char(0x40 | (count & 0x3F));
    }
    return data;
}

// A condensed day buffer (a V5 sign recording in mode "C"): one 8-byte record per
// five-minute slot of the clock that has vehicles, with their count, mean speed and
// incoming share; slot size code 0, no acceleration, no long vehicle.
QByteArray condensedBuffer(const QList<SimulatedSign::Vehicle> &vehicles)
{
    struct Slot
    {
        int count = 0, incoming = 0, speeds = 0;
    };
    QMap<int, Slot> bySlot;
    for (const DayVehicle &v : dayVehicles(vehicles)) {
        Slot &slot = bySlot[(v.hour * 60 + v.minute) / 5];
        ++slot.count;
        slot.incoming += v.direction ? 0 : 1;
        slot.speeds += v.speed;
    }
    QByteArray data;
    for (auto it = bySlot.cbegin(); it != bySlot.cend(); ++it) {
        const int id = it.key();
        const int count = std::min(it.value().count, 16383);
        const int speed = (it.value().speeds + it.value().count / 2) / it.value().count;
        const int percentage = (it.value().incoming * 100 + it.value().count / 2) / it.value().count;
        const char record[] = {char(0x80 | ((id >> 7) & 0x03)), char(0x80 | (id & 0x7F)), char(speed + 32),
                               char(0x80 | ((count >> 7) & 0x7F)), char(0x80 | (count & 0x7F)), char(0x80),
                               char(0x80), char(0x80 | percentage)};
        data += QByteArray(record, 8);
    }
    return data;
}

} // namespace

struct SimulatedSign::State
{
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    int master = -1;
    int slave = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    QString name;
    QList<Rule> rules;
    QByteArray unknownAnswer;
    bool silent = false;
    int silentRequests = 0;
    int answersBeforeSilence = 0;
    int answerBaud = 0;
    int delayMs = 0;
    int chunkSize = 0;
    int gapMs = 20;
    int revision = 0;
    std::deque<Segment> queue;
    bool headReleased = false; // the first segment's delay or XON has started counting
    Clock::time_point headDue;
    bool stop = false;
    bool hungUp = false;
    QByteArray pending;
    QByteArray outgoing;
    QList<QByteArray> requests;
    QByteArray received;
    std::thread worker;
    std::atomic<qint64> sent {0};
    bool traffic = false;
    QMap<QByteArray, QByteArray> overrides;
    SimulatedSign::TrafficDays days;
    int pauseInterval = 0;
    bool condensed = false;
    bool halfHourGroups = false;
    QDateTime signTime;
    bool modeChangeClears = false;
    bool modeChangeSwitches = false;
    bool crLf = false;
    int erases = 0;
    // Vehicles that join a day once it has been read a number of times, and bytes that end
    // a day's buffer.
    QMap<QDate, QPair<int, QList<SimulatedSign::Vehicle>>> arrivals;
    // Days the sign begins once another day has been read (addDayAfterRead).
    QMap<QDate, QPair<QDate, QList<SimulatedSign::Vehicle>>> beginnings;
    QMap<QDate, int> reads;
    QMap<QDate, QByteArray> trailers;
    // Blocks a day gained beyond its first, one each time the clock was reset onto it while
    // it held vehicles (resetClockOnto).
    QMap<QDate, int> addedBlocks;
    // What STATS-INFO counts (setSummaryCountsOnlyDaysWithVehicles, setSummaryLeavesOutRunningDay).
    bool summaryOnlyDaysWithVehicles = false;
    bool summaryLeavesOutRunningDay = false;
    int dropIndex = -1;
    int dropOffset = 0;
    bool dropped = false;
    int hangUpIndex = -1;
    QByteArray hangUpRequest;
    int outputRate = 0;
    QMap<QByteArray, int> slowAnswers;
    QMap<QByteArray, int> slowResumes;
    // Late answers (answerLate): those still to hold, the held ones in request order, and
    // the event that sends them.
    QByteArray latePrefix;
    int lateToHold = 0;
    SimulatedSign::LateUntil lateUntil = SimulatedSign::LateUntil::NextRequest;
    QList<QByteArray> heldAnswers;
    // The erase, waiting day reads, stray bytes.
    int eraseDelayMs = 0;
    bool eraseBareOk = false;
    bool eraseDropsLine = false;
    // An older sign that counts as many vehicles again as it held once it erased.
    bool eraseRecounts = false;
    QList<SimulatedSign::Vehicle> recounted;
    bool programEndsAtErase = false;
    bool erasePending = false;
    int dayReadDelayMs = 0;
    std::deque<Stray> strays;

    // Under the lock: how long the sign takes to answer the erase or a day read once it
    // takes it up (0: as any request).
    int takesToAnswer(const QByteArray &request) const
    {
        if (request == "STATS-CLEAR" || request == "STATS-CLR")
            return eraseDelayMs;
        if (request.startsWith("STATS-GPS-") || request.startsWith("STATS-GET-") || request.startsWith("STATS-READ-"))
            return dayReadDelayMs;
        return 0;
    }

    // Under the lock: a request arrived.
    void dropStraysOnRequest()
    {
        strays.erase(std::remove_if(strays.begin(), strays.end(), [](const Stray &s) { return s.untilRequest; }),
                     strays.end());
    }

    // Writes the stray bytes that are due; returns how long the loop may sleep.
    int sendDueStrays()
    {
        for (;;) {
            QByteArray bytes;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (strays.empty())
                    return 200;
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(strays.front().due - Clock::now());
                if (wait.count() > 0)
                    return int(wait.count());
                bytes = strays.front().bytes;
                strays.pop_front();
            }
            writeAll(bytes);
        }
    }

    // Under the lock. The answer to a request chosen to come late is kept back.
    bool holdLate(const QByteArray &request, const QByteArray &reply)
    {
        if (lateToHold <= 0 || !request.contains(latePrefix))
            return false;
        --lateToHold;
        heldAnswers << reply;
        return true;
    }

    // Under the lock. The held answers go out in order, each after the sign's answer delay
    // and holding at its pause points until its XON, as any answer does.
    void releaseHeld()
    {
        for (QByteArray reply : qAsConst(heldAnswers)) {
            bool afterXon = false;
            bool first = true;
            while (!reply.isEmpty()) {
                const int pause = reply.indexOf(PausePoint);
                const QByteArray piece = pause < 0 ? reply : reply.left(pause + 1);
                reply.remove(0, piece.size());
                queue.push_back({piece, first ? delayMs : 0, afterXon});
                first = false;
                afterXon = pause >= 0;
            }
        }
        heldAnswers.clear();
    }

    // Under the lock: a request arrives; one that is not held itself sends those held until
    // the next request, ahead of its own answer.
    void releaseLateOnRequest(const QByteArray &request)
    {
        if (heldAnswers.isEmpty() || lateUntil == SimulatedSign::LateUntil::Released)
            return;
        const bool same = request.contains(latePrefix);
        if (same && (lateToHold > 0 || lateUntil == SimulatedSign::LateUntil::OtherRequest))
            return;
        releaseHeld();
    }

    // Under the lock.
    void hangUpLine()
    {
        if (hungUp)
            return;
        hungUp = true;
        ::close(master);
        ::close(slave);
        master = slave = -1;
    }

    QByteArray dayData(const QDate &day) const
    {
        const QList<SimulatedSign::Vehicle> vehicles = days.value(day);
        if (condensed && revision >= 500)
            return condensedBuffer(vehicles) + trailers.value(day);
        if (halfHourGroups && revision < 500)
            return halfHourBuffer(vehicles) + trailers.value(day);
        return dayBuffer(vehicles, revision >= 500) + trailers.value(day);
    }

    // Under the lock, once a day's read is answered: the vehicles waiting for it join it.
    void noteRead(const QDate &day)
    {
        const int count = ++reads[day];
        const auto begun = beginnings.find(day);
        if (begun != beginnings.end()) {
            days[begun->first] += begun->second;
            beginnings.erase(begun);
        }
        const auto waiting = arrivals.find(day);
        if (waiting == arrivals.end() || count < waiting->first)
            return;
        days[day] += waiting->second;
        arrivals.erase(waiting);
    }

    QByteArray withPauses(const QByteArray &data) const
    {
        if (pauseInterval <= 0)
            return data;
        QByteArray out;
        for (int i = 0; i < data.size(); i += pauseInterval)
            out += data.mid(i, pauseInterval) + PausePoint;
        return out;
    }

    // Under the lock: the blocks a V5 sign lists for a day it holds.
    int listedBlocks(const QDate &day) const
    {
        return days.value(day).isEmpty() ? 0 : 1 + addedBlocks.value(day);
    }

    // Under the lock: the days STATS-INFO counts as stored.
    int summaryDays() const
    {
        const QDate running = signTime.isValid() ? signTime.date() : (days.isEmpty() ? QDate() : days.lastKey());
        int count = 0;
        for (auto it = days.cbegin(); it != days.cend(); ++it) {
            if (summaryOnlyDaysWithVehicles && it.value().isEmpty())
                continue;
            if (summaryLeavesOutRunningDay && it.key() == running)
                continue;
            ++count;
        }
        return count;
    }

    // The answers of the statistics commands, built from the days the sign holds.
    bool trafficAnswer(const QByteArray &request, QByteArray *reply)
    {
        if (!traffic)
            return false;
        const QDate first = days.isEmpty() ? QDate(2024, 1, 1) : days.firstKey();
        const QDate last = days.isEmpty() ? first : days.lastKey();
        if (revision >= 500) {
            if (request == "STATS-GCONF") {
                *reply = QByteArray("OK-STATS-GCONF-") + (condensed ? "C" : "D") + "-15-111-00-00\r";
            } else if (request == "STATS-INFO") {
                *reply = "OK-STATS-INFO-SD-1-0-x-" + QByteArray::number(summaryDays()) + "-45%-" + ddMMyy(first) + '\r';
            } else if (request.startsWith("STATS-LIST-")) {
                *reply = "OK-STATS-LIST-" + request.mid(11) + '-' + QByteArray::number(days.size());
                for (auto it = days.cbegin(); it != days.cend(); ++it)
                    *reply += '-' + ddMMyy(it.key()) + QByteArray::number(listedBlocks(it.key()), 16).rightJustified(3, '0');
                *reply += '\r';
            } else if (request.startsWith("STATS-READ-")) {
                const QList<QByteArray> fields = request.split('-');
                const QDate day = dayOf(fields.value(3));
                if (fields.size() != 5 || !days.contains(day)) {
                    *reply = "ERR\r";
                    return true;
                }
                const QByteArray data = dayData(day);
                *reply = "OK-STATS-READ-" + fields.at(2) + '-' + fields.at(3) + '-' + fields.at(4) + '-'
                         + QByteArray::number(data.size(), 16).rightJustified(6, '0') + '-' + withPauses(data) + '\r';
                noteRead(day);
            } else if (request == "STATS-CLEAR") {
                days.clear();
                addedBlocks.clear();
                ++erases;
                *reply = eraseBareOk ? "OK\r" : "OK-STATS-CLEAR\r";
            } else {
                return false;
            }
            return true;
        }
        if (request == "STATS-INF") {
            int count = 0;
            for (const auto &vehicles : qAsConst(days))
                count += vehicles.size();
            *reply = "OK-STATS-INF-" + ddMMyy(first) + '-' + ddMMyy(last) + '-' + QByteArray::number(count) + '\r';
        } else if (request.startsWith("STATS-GPS-")) {
            const QDate day = dayOf(request.mid(10));
            const QByteArray data = dayData(day);
            *reply = "OK-STATS-GPS-" + QByteArray::number(data.size()).rightJustified(8, '0')
                     + (data.isEmpty() ? QByteArray() : '-' + withPauses(data)) + '\r';
            noteRead(day);
        } else if (request == "STATS-CLR") {
            eraseAndRecount();
            *reply = eraseBareOk ? "OK\r" : "OK-STATS-CLR\r";
        } else if (request == "STATS-GCF") {
            *reply = halfHourGroups ? "OK-STATS-GCF-30MNTE\r" : "OK-STATS-GCF-SECOND\r";
        } else {
            return false;
        }
        return true;
    }

    void wake()
    {
        const char c = 1;
        (void)::write(wakeWrite, &c, 1);
    }

    // Writes the bytes, at the output rate when one is set: a piece of 10 ms of the line at a
    // time, each due when the line would have carried it, on the program's delay clock (the
    // rate is the line's own; a test that shrinks the program's delays speeds the line up in
    // step, so that an answer keeps its length against the program's limits). Each write goes
    // to the line of the moment, under the lock: a hang-up closes it (its number may then name
    // another file) and ends the answer, and so does the end of the sign, also while a program
    // that stopped reading leaves the line full.
    void writeAll(const QByteArray &bytes)
    {
        const auto start = Clock::now();
        qsizetype done = 0;
        while (done < bytes.size()) {
            int rate;
            {
                std::lock_guard<std::mutex> lock(mutex);
                rate = outputRate;
            }
            const qsizetype piece = rate > 0 ? std::max(1, rate / 100) : bytes.size() - done;
            const qsizetype end = std::min<qsizetype>(bytes.size(), done + piece);
            const auto due = start + std::chrono::milliseconds(rate > 0 ? VyrClock::delay(int(end * 1000 / rate)) : 0);
            while (done < end) {
                ssize_t n;
                int error;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    if (stop || hungUp)
                        return;
                    n = ::write(master, bytes.constData() + done, size_t(end - done));
                    error = errno;
                }
                if (n > 0) {
                    done += n;
                    sent += n;
                } else if (n < 0 && error != EAGAIN && error != EINTR) {
                    return;
                } else {
                    QThread::msleep(1);
                }
            }
            if (rate > 0)
                std::this_thread::sleep_until(due);
        }
    }

    // The line settings of a pseudo-terminal are shared by both sides: the master reads
    // what the program set on the slave.
    int baudRate() const
    {
        termios line {};
        if (master < 0 || ::tcgetattr(master, &line) != 0)
            return 0;
        static const QPair<speed_t, int> speeds[] = {
            {B9600, 9600},     {B19200, 19200},   {B38400, 38400},   {B57600, 57600},
            {B115200, 115200}, {B230400, 230400}, {B460800, 460800}, {B921600, 921600},
        };
        const speed_t speed = ::cfgetospeed(&line);
        for (const auto &entry : speeds)
            if (entry.first == speed)
                return entry.second;
        return 0;
    }

    char xonByte() const { return revision < 500 ? char(0x63) : char(0x09); }

    // The older sign's erase (under the lock): the days emptied and, when it recounts, as many
    // vehicles as it held counted at once on its running day, at the moment of its clock.
    void eraseAndRecount()
    {
        QList<SimulatedSign::Vehicle> held;
        for (const auto &vehicles : qAsConst(days))
            held += vehicles;
        days.clear();
        addedBlocks.clear();
        ++erases;
        if (!eraseRecounts || held.isEmpty() || !signTime.isValid())
            return;
        qint64 time = signTime.toSecsSinceEpoch();
        time -= time % 2;
        QList<SimulatedSign::Vehicle> again;
        for (const SimulatedSign::Vehicle &v : qAsConst(held))
            again.append({time, v.speed, v.direction});
        days.insert(signTime.date(), again);
        recounted += again;
    }

    // Queues the answer to a request (under the lock); the read loop sends it, so that the
    // sign keeps reading while it holds an answer back.
    void queueAnswer(const QByteArray &request)
    {
        releaseLateOnRequest(request);
        if (dropped || silent)
            return;
        if (answersBeforeSilence > 0) {
            --answersBeforeSilence;
        } else if (silentRequests > 0) {
            --silentRequests;
            return;
        }
        if (answerBaud > 0 && baudRate() != answerBaud)
            return;
        QByteArray reply = unknownAnswer;
        if (overrides.contains(request)) {
            reply = overrides.value(request);
        } else if (request == "GTIME" && signTime.isValid()) {
            reply = "OK-TIME-" + signTime.toString(QStringLiteral("hh-mm-ss-dd-MM-yy")).toLatin1() + '\r';
        } else if ((modeChangeClears || modeChangeSwitches)
                   && (request.startsWith("STATS-SCONF") || request.startsWith("STATS-SCF"))) {
            if (modeChangeSwitches) {
                const QList<QByteArray> fields = request.split('-');
                if (request.startsWith("STATS-SCONF"))
                    condensed = fields.value(2) == "C";
                else
                    halfHourGroups = fields.value(2) == "30MNTE";
            }
            if (modeChangeClears) {
                days.clear();
                addedBlocks.clear();
                ++erases;
            }
            reply = "OK\r";
        } else if (!trafficAnswer(request, &reply)) {
            for (const Rule &r : qAsConst(rules)) {
                if (r.prefix ? request.startsWith(r.request) : request == r.request) {
                    reply = r.answer;
                    break;
                }
            }
        }
        if (programEndsAtErase && (request == "STATS-CLEAR" || request == "STATS-CLR")) {
            erasePending = true;
            return;
        }
        if (eraseDropsLine && (request == "STATS-CLEAR" || request == "STATS-CLR")) {
            hangUpLine();
            return;
        }
        if (crLf && reply.endsWith('\r'))
            reply += '\n';
        if (requests.size() - 1 == dropIndex) {
            reply = reply.left(dropOffset);
            dropped = true;
            dropIndex = -1;
        }
        if (holdLate(request, reply))
            return;
        bool first = true;
        bool afterXon = false;
        const int delay = takesToAnswer(request) > 0 ? takesToAnswer(request) : slowAnswers.value(request, delayMs);
        int resumeDelay = slowResumes.take(request);
        while (!reply.isEmpty()) {
            const int pause = reply.indexOf(PausePoint);
            const QByteArray piece = pause < 0 ? reply : reply.left(pause + 1);
            reply.remove(0, piece.size());
            const int step = chunkSize > 0 ? chunkSize : piece.size();
            for (int i = 0; i < piece.size(); i += step) {
                int due = first ? delay : (i == 0 ? 0 : gapMs);
                if (i == 0 && afterXon) {
                    due = resumeDelay;
                    resumeDelay = 0;
                }
                queue.push_back({piece.mid(i, step), due, i == 0 && afterXon});
                first = false;
            }
            afterXon = pause >= 0;
        }
    }

    // Starts the first segment's clock once it may go: at once, or when its XON arrived.
    void releaseHead(bool xonArrived)
    {
        if (queue.empty() || headReleased)
            return;
        if (queue.front().afterXon && !xonArrived)
            return;
        headReleased = true;
        headDue = Clock::now() + std::chrono::milliseconds(queue.front().delayMs);
    }

    // Writes the segments that are due; returns how long the loop may sleep.
    int sendDueSegments()
    {
        for (;;) {
            QByteArray bytes;
            {
                std::lock_guard<std::mutex> lock(mutex);
                releaseHead(false);
                if (queue.empty() || !headReleased)
                    return 200;
                const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(headDue - Clock::now());
                if (wait.count() > 0)
                    return int(wait.count());
                bytes = queue.front().bytes;
                queue.pop_front();
                headReleased = false;
            }
            writeAll(bytes);
        }
    }

    void run()
    {
        for (;;) {
            int fd;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (stop)
                    return;
                fd = hungUp ? -1 : master;
            }
            const int sleepMs = std::min(sendDueSegments(), sendDueStrays());
            pollfd fds[2] = {{wakeRead, POLLIN, 0}, {fd, POLLIN, 0}};
            const int ready = ::poll(fds, fd >= 0 ? 2 : 1, sleepMs);
            if (ready <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                char buf[64];
                (void)::read(wakeRead, buf, sizeof buf);
                QByteArray out;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    out.swap(outgoing);
                }
                if (!out.isEmpty())
                    writeAll(out);
            }
            if (fd < 0 || !(fds[1].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[4096];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) {
                // No process holds the line open: wait for the next one.
                QThread::msleep(5);
                continue;
            }
            {
                std::lock_guard<std::mutex> lock(mutex);
                received.append(buf, int(n));
                pending.append(buf, int(n));
                takeXon();
                int cr;
                while ((cr = pending.indexOf('\r')) >= 0) {
                    QByteArray request = pending.left(cr);
                    pending.remove(0, cr + 1);
                    while (!request.isEmpty() && (request.at(0) == '\n' || request.at(0) == ' '))
                        request.remove(0, 1);
                    if (request.isEmpty())
                        continue;
                    requests << request;
                    dropStraysOnRequest();
                    if (requests.size() - 1 == hangUpIndex || (!hangUpRequest.isEmpty() && request == hangUpRequest)) {
                        hangUpIndex = -1;
                        hangUpRequest.clear();
                        hangUpLine();
                        break;
                    }
                    queueAnswer(request);
                    takeXon();
                }
            }
            changed.notify_all();
        }
    }

    // An XON byte at the front of the input releases a held answer; it never joins a request.
    void takeXon()
    {
        while (pending.startsWith(xonByte())) {
            pending.remove(0, 1);
            releaseHead(true);
        }
    }
};

namespace {
// A raw pseudo-terminal whose master side does not block; false when none could be made.
bool openLine(int *master, int *slave, QString *name)
{
    char path[256] = {};
    if (::openpty(master, slave, path, nullptr, nullptr) != 0)
        return false;
    termios raw {};
    if (::tcgetattr(*slave, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(*slave, TCSANOW, &raw);
    }
    ::fcntl(*master, F_SETFL, ::fcntl(*master, F_GETFL) | O_NONBLOCK);
    // A program the test starts (a bridge) must not hold the line open: a hang-up would not
    // reach the other side of it.
    ::fcntl(*master, F_SETFD, FD_CLOEXEC);
    ::fcntl(*slave, F_SETFD, FD_CLOEXEC);
    *name = QString::fromLocal8Bit(path);
    return true;
}
} // namespace

SimulatedSign::SimulatedSign(Model model) : d(new State)
{
    if (!openLine(&d->master, &d->slave, &d->name))
        return;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ::close(d->master);
        ::close(d->slave);
        d->master = d->slave = -1;
        return;
    }
    d->wakeRead = pipeFds[0];
    d->wakeWrite = pipeFds[1];
    d->revision = model == V5 ? 511 : 450;
    loadDefaults(model);
    d->worker = std::thread([this] { d->run(); });
}

SimulatedSign::~SimulatedSign()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->stop = true;
    }
    if (d->worker.joinable()) {
        d->wake();
        d->worker.join();
    }
    for (int fd : {d->master, d->slave, d->wakeRead, d->wakeWrite})
        if (fd >= 0)
            ::close(fd);
}

bool SimulatedSign::isValid() const
{
    return d->master >= 0 && d->worker.joinable();
}

QString SimulatedSign::portName() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->name;
}

void SimulatedSign::addRule(const QByteArray &request, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->rules.prepend({request, answer, false});
}

void SimulatedSign::addPrefixRule(const QByteArray &prefix, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->rules.append({prefix, answer, true});
}

void SimulatedSign::clearRules()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->rules.clear();
}

QList<QPair<QByteArray, QByteArray>> SimulatedSign::defaultRules(Model model)
{
    // Answers as the signs give them: "OK-" + the command word without its first letter +
    // the fields, ended by CR. V4 hardware runs firmware 400..499, V5 from 500 on.
    QList<QPair<QByteArray, QByteArray>> common = {
        {"GTIME", "OK-TIME-14-30-00-15-12-26\r"},
        {"GUNID", "OK-UNID-0123456789AB\r"},
        {"SBTPW*", "OK\r"},
        {"STIME*", "OK\r"},
    };
    switch (model) {
    case Empty:
        return {};
    case V4:
        return common + QList<QPair<QByteArray, QByteArray>>{
                   {"GIDEN", "OK-IDEN-450-SIGN 1\r"},
                   {"GFWRV-0", "OK-FWRV-0-4.12-0\r"},
                   {"GMTRL", "OK-MTRL-MERLON-04\r"},
                   {"GFEAT", "OK-FEAT-127\r"},
               };
    case V5:
        return common + QList<QPair<QByteArray, QByteArray>>{
                   {"GIDEN", "OK-IDEN-511-SIGN 1\r"},
                   {"GFWRV-0", "OK-FWRV-0-5.1A-0\r"},
                   {"GMTRL", "OK-MTRL-RADAR-05\r"},
                   {"GFEAT", "OK-FEAT-255\r"},
               };
    }
    return {};
}

void SimulatedSign::loadDefaults(Model model)
{
    const auto rules = defaultRules(model);
    for (const auto &rule : rules) {
        if (rule.first.endsWith('*'))
            addPrefixRule(rule.first.chopped(1), rule.second);
        else
            addRule(rule.first, rule.second);
    }
}

void SimulatedSign::setUnknownAnswer(const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->unknownAnswer = answer;
}

void SimulatedSign::setSilent(bool silent)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->silent = silent;
}

void SimulatedSign::setSilentFor(int requests, int answeredFirst)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->silentRequests = requests;
    d->answersBeforeSilence = answeredFirst;
}

void SimulatedSign::setAnswerBaudRate(int baud)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->answerBaud = baud;
}

int SimulatedSign::lineBaudRate() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->baudRate();
}

void SimulatedSign::setAnswerDelay(int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->delayMs = ms;
}

void SimulatedSign::setSplitAnswers(int chunkSize, int gapMs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->chunkSize = chunkSize;
    d->gapMs = gapMs;
}

void SimulatedSign::setRevision(int revision)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->revision = revision;
}

void SimulatedSign::hangUp()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->hangUpLine();
}

void SimulatedSign::hangUpAt(int requestIndex)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->hangUpIndex = requestIndex;
}

void SimulatedSign::hangUpOn(const QByteArray &request)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->hangUpRequest = request;
}

void SimulatedSign::setSlowAnswer(const QByteArray &request, int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (ms > 0)
        d->slowAnswers.insert(request, ms);
    else
        d->slowAnswers.remove(request);
}

void SimulatedSign::setSlowResume(const QByteArray &request, int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (ms > 0)
        d->slowResumes.insert(request, ms);
    else
        d->slowResumes.remove(request);
}

void SimulatedSign::setOutputRate(int bytesPerSecond)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->outputRate = std::max(0, bytesPerSecond);
}

bool SimulatedSign::reconnect()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->hungUp)
            return true;
        if (!openLine(&d->master, &d->slave, &d->name))
            return false;
        d->hungUp = false;
        d->dropped = false;
        d->pending.clear();
        // Answers of the dropped line never reach the new one.
        d->queue.clear();
        d->headReleased = false;
    }
    d->wake(); // the worker polls the new line from now on
    return true;
}

void SimulatedSign::sendRaw(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->outgoing += bytes;
    }
    d->wake();
}

void SimulatedSign::setTrafficDays(const TrafficDays &days, int pauseInterval)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->traffic = true;
    d->days = days;
    d->addedBlocks.clear();
    d->pauseInterval = pauseInterval;
}

void SimulatedSign::addVehiclesAfterRead(const QDate &day, const QList<Vehicle> &vehicles, int reads)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->arrivals.insert(day, {d->reads.value(day) + reads, vehicles});
}

void SimulatedSign::addDayAfterRead(const QDate &readDay, const QDate &newDay, const QList<Vehicle> &vehicles)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->beginnings.insert(readDay, {newDay, vehicles});
}

void SimulatedSign::setDayTrailer(const QDate &day, const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (bytes.isEmpty())
        d->trailers.remove(day);
    else
        d->trailers.insert(day, bytes);
}

SimulatedSign::TrafficDays SimulatedSign::trafficDays() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->days;
}

int SimulatedSign::eraseCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->erases;
}

QByteArray SimulatedSign::dayData(const QDate &day) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->dayData(day);
}

QByteArray SimulatedSign::encodeDay(const QDate &day, const QList<Vehicle> &vehicles, bool v5)
{
    Q_UNUSED(day)
    return dayBuffer(vehicles, v5);
}

QByteArray SimulatedSign::encodeCondensedDay(const QList<Vehicle> &vehicles)
{
    return condensedBuffer(vehicles);
}

void SimulatedSign::setCondensed(bool condensed)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->condensed = condensed;
}

void SimulatedSign::setCrLf(bool crLf)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->crLf = crLf;
}

void SimulatedSign::setOverride(const QByteArray &request, const QByteArray &answer)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (answer.isEmpty())
        d->overrides.remove(request);
    else
        d->overrides.insert(request, answer);
}

void SimulatedSign::dropAt(int requestIndex, int byteOffset)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->dropIndex = requestIndex;
    d->dropOffset = byteOffset;
}

bool SimulatedSign::isDropped() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->dropped;
}

void SimulatedSign::resume()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->dropped = false;
}

QList<QByteArray> SimulatedSign::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
}

qint64 SimulatedSign::sentBytes() const
{
    return d->sent;
}

QByteArray SimulatedSign::received() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->received;
}

bool SimulatedSign::waitForRequests(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return d->requests.size() >= count; });
}

bool SimulatedSign::waitForReceived(int byteCount, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return d->received.size() >= byteCount; });
}

void SimulatedSign::clearRecords()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->requests.clear();
    d->received.clear();
    d->pending.clear();
    d->queue.clear();
    d->headReleased = false;
}

void SimulatedSign::answerLate(const QByteArray &request, int count, LateUntil until)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->latePrefix = request;
    d->lateToHold = count;
    d->lateUntil = until;
}

void SimulatedSign::releaseLateAnswers()
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->releaseHeld();
    }
    d->wake();
}

int SimulatedSign::lateAnswersHeld() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->heldAnswers.size();
}

void SimulatedSign::setHalfHourGroups(bool groups)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->halfHourGroups = groups;
}

void SimulatedSign::setSignTime(const QDateTime &now)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->signTime = now;
}

void SimulatedSign::setModeChangeSwitches(bool switches)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->modeChangeSwitches = switches;
}

void SimulatedSign::changeLayoutElsewhere(bool keepsDays)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->revision >= 500)
        d->condensed = !d->condensed;
    else
        d->halfHourGroups = !d->halfHourGroups;
    if (!keepsDays) {
        d->days.clear();
        d->addedBlocks.clear();
        d->arrivals.clear();
    }
}

void SimulatedSign::setModeChangeClears(bool clears)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->modeChangeClears = clears;
}

void SimulatedSign::addVehicles(const QDate &day, const QList<Vehicle> &vehicles)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->days[day] += vehicles;
}

void SimulatedSign::resetClockOnto(const QDate &day, const QList<Vehicle> &vehicles)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->days.value(day).isEmpty())
        ++d->addedBlocks[day];
    d->days[day] += vehicles;
}

void SimulatedSign::setSummaryCountsOnlyDaysWithVehicles(bool only)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->summaryOnlyDaysWithVehicles = only;
}

void SimulatedSign::setSummaryLeavesOutRunningDay(bool leavesOut)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->summaryLeavesOutRunningDay = leavesOut;
}

bool SimulatedSign::hasWaitingVehicles(const QDate &day) const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->arrivals.contains(day);
}

void SimulatedSign::joinWaitingVehicles(const QDate &day)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    const auto waiting = d->arrivals.find(day);
    if (waiting == d->arrivals.end())
        return;
    d->days[day] += waiting->second;
    d->arrivals.erase(waiting);
}

void SimulatedSign::setEraseAnswerDelay(int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->eraseDelayMs = std::max(0, ms);
}

void SimulatedSign::setEraseAnswersBareOk(bool bare)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->eraseBareOk = bare;
}

void SimulatedSign::setEraseRecounts(bool recounts)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->eraseRecounts = recounts;
}

QList<SimulatedSign::Vehicle> SimulatedSign::takeRecounted()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    QList<Vehicle> taken;
    taken.swap(d->recounted);
    return taken;
}

void SimulatedSign::setEraseDropsLine(bool drops)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->eraseDropsLine = drops;
}

void SimulatedSign::setProgramEndsAtErase(bool ends)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->programEndsAtErase = ends;
}

bool SimulatedSign::eraseAnswerPending() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->erasePending;
}

void SimulatedSign::programEnded()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->erasePending = false;
    d->heldAnswers.clear();
    d->queue.clear();
    d->headReleased = false;
    d->hangUpLine();
}

void SimulatedSign::setDayReadDelay(int ms)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->dayReadDelayMs = std::max(0, ms);
}

void SimulatedSign::sendStrayBytes(const QByteArray &bytes, const QList<int> &momentsMs, bool untilRequest)
{
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        const auto now = Clock::now();
        for (int ms : momentsMs)
            d->strays.push_back({now + std::chrono::milliseconds(std::max(0, ms)), bytes, untilRequest});
        std::stable_sort(d->strays.begin(), d->strays.end(), [](const Stray &a, const Stray &b) { return a.due < b.due; });
    }
    d->wake();
}

int SimulatedSign::strayBytesPending() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return int(d->strays.size());
}
