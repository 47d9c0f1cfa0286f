#include "simulatedsign.h"

#include <QDeadlineTimer>
#include <QPair>
#include <QThread>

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

constexpr char PausePoint = 0x1C;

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

    void wake()
    {
        const char c = 1;
        (void)::write(wakeWrite, &c, 1);
    }

    void writeAll(const QByteArray &bytes)
    {
        int fd;
        {
            std::lock_guard<std::mutex> lock(mutex);
            fd = hungUp ? -1 : master;
        }
        qsizetype done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0)
                done += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
            else
                QThread::msleep(1);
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

    // Queues the answer to a request (under the lock); the read loop sends it, so that the
    // sign keeps reading while it holds an answer back.
    void queueAnswer(const QByteArray &request)
    {
        if (silent)
            return;
        if (silentRequests > 0) {
            --silentRequests;
            return;
        }
        if (answerBaud > 0 && baudRate() != answerBaud)
            return;
        QByteArray reply = unknownAnswer;
        for (const Rule &r : qAsConst(rules)) {
            if (r.prefix ? request.startsWith(r.request) : request == r.request) {
                reply = r.answer;
                break;
            }
        }
        bool first = true;
        bool afterXon = false;
        while (!reply.isEmpty()) {
            const int pause = reply.indexOf(PausePoint);
            const QByteArray piece = pause < 0 ? reply : reply.left(pause + 1);
            reply.remove(0, piece.size());
            const int step = chunkSize > 0 ? chunkSize : piece.size();
            for (int i = 0; i < piece.size(); i += step) {
                queue.push_back({piece.mid(i, step), first ? delayMs : (i == 0 ? 0 : gapMs), i == 0 && afterXon});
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
            const int sleepMs = sendDueSegments();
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

void SimulatedSign::setSilentFor(int requests)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->silentRequests = requests;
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
    if (d->hungUp)
        return;
    d->hungUp = true;
    ::close(d->master);
    ::close(d->slave);
    d->master = d->slave = -1;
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

QList<QByteArray> SimulatedSign::requests() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->requests;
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
