/*
 * Saves a sign's raw statistics answer, together with its identity and settings, as a binary file
 * and loads such files back. The fields are untagged, so saveRawStatistics and readRecord have to
 * keep the same order and types. On loading, readRecord fills a RawStatisticsRecord,
 * readRawStatistics applies it to a copy of the model, and loadStatisticsFile adopts that copy
 * only on success. The capture time is not in the file but in its name, so a renamed file may no
 * longer load. A remote task stops after the identity and leaves the answer unread.
 */
#include "qorvframe.h"
#include "rawstatisticsrecord.h"

#include "clock.h"
#include "idenrec.h"
#include "framefile.h"
#include "moderec.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

// Stamped into new files only; the readers accept any revision from 7 up, with no upper limit.
constexpr qint32 kWrittenRevision = 50;
constexpr qint32 kMinimumRevision = 7;
// From this revision on the file ends with the answer's bytes after its text; earlier files hold
// the text alone.
constexpr qint32 kDoubleBufferRevision = 11;
// The header rebuilt in rawStatisticsData has 13 characters besides the command word: "OK-", a
// dash, eight digits and a dash. A length of 22 leaves nine for the word.
constexpr int kAnswerHeaderSize = 22;
const char kV5StandardHeader[] = "OK-STATS-READ-00-010122-0000";
const char kDateTimeFormat[] = "dd/MM/yyyy hh:mm:ss";

QString translated(const char *text)
{
    return QCoreApplication::translate("QorvFrame", text);
}

// The text dump written beside a raw file while it loads; inactive when it could not open.
class StatisticsDump
{
public:
    // With an empty path, or one that cannot be opened, the file stays closed and line() does
    // nothing, so the load goes on without a dump. Append mode keeps the dumps already in the
    // file.
    explicit StatisticsDump(const QString &path)
        : m_file(path)
    {
        if (path.isEmpty())
            return;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            qWarning().noquote() << "Cannot open " + path + " - abort";
            return;
        }
        m_out.setDevice(&m_file);
        m_out << "\n###############################\n# VYRCOM statistics dump file \n# Revision : 1.0\n"
              << "# Windows version     : " << QorvFrame::reportSystemLine() << "\n\n";
    }

    bool isOpen() const { return m_file.isOpen(); }
    QString path() const { return m_file.fileName(); }

    void line(const char *label, const QString &value = QString())
    {
        if (isOpen())
            m_out << label << value << '\n';
    }

    // The text stream buffers its output, so it is flushed while the file is still open. The
    // caller closes the dump before handing the same path to appendStatisticsLog.
    void close()
    {
        m_out.flush();
        m_file.close();
    }

private:
    // Declared before the stream that writes to it: members are destroyed in reverse order, so on
    // an early return m_out can still flush into an open file.
    QFile m_file;
    QTextStream m_out;
};

// `place` only tells the log which check failed.
bool streamFailed(const QDataStream &in, int place)
{
    if (in.status() == QDataStream::Ok)
        return false;
    qCritical() << place << "unserialize error";
    return true;
}

// Reads one field the file must hold; a short or corrupt field fails the whole load.
template<class T>
bool readField(QDataStream &in, T *value, const char *field)
{
    in >> *value;
    if (in.status() == QDataStream::Ok)
        return true;
    qCritical().noquote() << "Statistics file field" << field << "unserialize error - abort";
    return false;
}

constexpr int kAnyFrameType = -1;

// How far a file is read: the sign's identity up to its radar model (all a remote task
// takes), or every field.
enum class RecordPart { Identity, Whole };

// Reads the fields of the file at `path` in their order; false, logged, at the first that
// is missing or refused. A frame type other than the expected command's is refused, any is
// taken for kAnyFrameType.
bool readRecord(const QString &path, int expected, RecordPart part, RawStatisticsRecord *record)
{
    // Refused on its name first: such a file is not even opened.
    const QString baseName = QFileInfo(path).completeBaseName();
    // completeBaseName() drops the last suffix only, so the name has to be fourteen digits, year
    // first and seconds last, plus at most one suffix. With two suffixes the first stays in the
    // base name and the file is refused.
    record->capture = QDateTime::fromString(baseName, QStringLiteral("yyyyMMddhhmmss"));
    if (!record->capture.isValid()) {
        qWarning().noquote() << "Filename" << baseName << "(" + path + ")"
                             << "inconsistency format (expecting YYYYMMDD) - abort";
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << translated("File open error") << file.errorString();
        return false;
    }
    qDebug().noquote() << "Raw packet loading" << path;
    QDataStream in(&file);
    qint32 magic = 0;
    in >> magic;
    if (magic != kFrameFileMagic) {
        qCritical().noquote() << translated("Bad file format");
        return false;
    }
    if (!readField(in, &record->revision, "revision"))
        return false;
    if (record->revision < kMinimumRevision) {
        qWarning() << "serialization error - abort" << record->revision << kMinimumRevision;
        return false;
    }
    // Has to precede the first QString, whose encoding depends on the stream version.
    in.setVersion(kFrameFileStreamVersion);
    if (!readField(in, &record->frameType, "frame type"))
        return false;
    if (expected != kAnyFrameType) {
        // The file stores the frame type in one signed byte, so the command is cut down the same
        // way before comparing. A code of 0x1A5 would become 0xA5, that is -91, on both sides.
        const qint8 shortFrameId = qint8(expected & 0xFF);
        qDebug() << "shortFrameId=" << shortFrameId << "FrameId     =" << expected << "m_value     ="
                 << record->frameType;
        if (record->frameType != shortFrameId) {
            qCritical().noquote() << translated("Incorrect Frame identification") << record->frameType
                                  << translated("expected") << expected << translated("abort");
            return false;
        }
    }
    // || evaluates from left to right and stops at the first failure, which keeps the reads in
    // file order.
    if (!readField(in, &record->firmware, "radar firmware") || !readField(in, &record->deviceName, "device name")
        || !readField(in, &record->unid, "serial number") || !readField(in, &record->radarModel, "antenna model"))
        return false;
    // The fields after the radar model keep the values the caller's record came with.
    if (part == RecordPart::Identity)
        return true;
    if (!readField(in, &record->origin, "origin platform") || !readField(in, &record->software, "recording software")
        || !readField(in, &record->storage, "statistics format") || !readField(in, &record->direction, "recording mode")
        || !readField(in, &record->unit, "units") || !readField(in, &record->answerText, "answer text"))
        return false;
    // For revisions 7 to 10 this is true without touching the stream, and answerBytes stays as it
    // was.
    return record->revision < kDoubleBufferRevision || readField(in, &record->answerBytes, "answer bytes");
}

} // namespace

// Gives the bytes to store, adding a header when the buffer does not already contain the command
// word. A V5 sign gets the fixed header; for the others the start of the answer text is reused if
// it is a header, and one is built as the last resort.
QByteArray QorvFrame::rawStatisticsData(qint8 frameType, const QString &answer) const
{
    if (isV5Firmware()) {
        if (binBuffer.contains(commandWord(STATS_READ).toLatin1()))
            return binBuffer;
        return QByteArray(kV5StandardHeader) + binBuffer;
    }
    if (binBuffer.contains(commandWord(STATS_GET).toLatin1()) || binBuffer.contains(commandWord(STATS_GPS).toLatin1())) {
        qDebug() << "Stastics header packet already [Ok]";
        return binBuffer;
    }
    qDebug() << "Missing header packet - Adding standard packet header";
    // left() returns less when the answer is shorter; the header is then used only if it still
    // starts with "OK-" and one of the two command words.
    const QString header = answer.left(kAnswerHeaderSize);
    if (header.startsWith(QLatin1String("OK-") + commandWord(STATS_GET))
        || header.startsWith(QLatin1String("OK-") + commandWord(STATS_GPS)))
        return header.toUtf8() + binBuffer;
    // A parsed answer has lost its header in both buffers: the header is made again from
    // the records' length, as the sign sends it.
    const FunctionCode code = frameType == qint8(STATS_GET & 0xFF) ? STATS_GET : STATS_GPS;
    // For 1234 bytes the length field reads 00001234. Neither buffer names the command at this
    // point, so it comes from the frame type, with STATS_GPS taken for anything but STATS_GET.
    return "OK-" + commandWord(code).toLatin1() + '-' + QByteArray::number(binBuffer.size()).rightJustified(8, '0') + '-'
           + binBuffer;
}

// The answer is stored twice, as text and as bytes, and the loader prefers the bytes. The path is
// not checked here, but only a base name of the form yyyyMMddhhmmss can be loaded again.
bool QorvFrame::saveRawStatistics(qint8 frameType, const QString &answer, const QString &path, const QString &origin,
                                  const QString &software)
{
    FrameFileWriter writer(path);
    if (!writer.open(kWrittenRevision))
        return false;
    // Any change in this sequence needs the same change in readRecord. The qint8 casts decide how
    // many bytes each setting takes in the file.
    writer.stream() << frameType << idenRecord()->getRevision() << idenRecord()->getIdentification() << szUnid
        << getFileRadarModelName() + szAntennaModel << origin << software << qint8(getStatisticsStorageMode())
        << qint8(getStatisticsDirectionMode()) << qint8(modeRecord()->getUnit()) << answer
        << rawStatisticsData(frameType, answer);
    return writer.commit();
}

// Reads no further than the frame type and, unlike readRecord, does not look at the file name. 0
// is the answer for every failure.
qint8 QorvFrame::readStatisticsFrameType(const QString &path)
{
    qDebug().noquote() << "Checking statistics file" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << translated("File open error") << file.errorString();
        return 0;
    }
    qDebug().noquote() << "Raw packet loading" << path;
    QDataStream in(&file);
    qint32 magic = 0, revision = 0;
    in >> magic;
    if (magic != kFrameFileMagic) {
        qCritical().noquote() << translated("Bad file format");
        return 0;
    }
    in >> revision;
    if (revision < kMinimumRevision) {
        qCritical() << "serialization error - abort" << revision << kMinimumRevision;
        return 0;
    }
    in.setVersion(kFrameFileStreamVersion);
    qint8 frameType = 0;
    in >> frameType;
    // One check is enough here: a file ending before the revision gave 0 and was already refused
    // as too old.
    if (streamFailed(in, 1))
        return 0;
    return frameType;
}

bool QorvFrame::loadStatisticsFile(FunctionCode expected, const QString &path, const QString &dumpPath)
{
    qDebug().noquote() << "Loading statistics file" << path;
    // Read into a copy: a file that fails half-way leaves the model as it was.
    QorvFrame loaded(*this);
    // The dump is written while reading, so a load that fails can still leave lines in the dump
    // file although the model is unchanged.
    if (!loaded.readRawStatistics(expected, path, dumpPath))
        return false;
    *this = loaded;
    return true;
}

// Works without a model and accepts any frame type. After false the record may be partly filled.
bool readRawStatisticsRecord(const QString &path, RawStatisticsRecord *record)
{
    qDebug().noquote() << "Checking statistics file" << path;
    return readRecord(path, kAnyFrameType, RecordPart::Whole, record);
}

bool QorvFrame::readRawStatistics(FunctionCode expected, const QString &path, const QString &dumpPath)
{
    StatisticsDump dump(dumpPath);
    // 0 is the starting value; it becomes 1 for later Linux recordings and 3 for files of revision
    // 11 or more.
    nStatisticsCodec = 0;
    RawStatisticsRecord record;
    if (!readRecord(path, int(expected), fRemoteTask ? RecordPart::Identity : RecordPart::Whole, &record))
        return false;
    const qint32 revision = record.revision;
    dump.line("# Recording date                  : ", VyrClock::now().toString(QLatin1String(kDateTimeFormat)));
    dump.line("# Statistiques date               : ", record.capture.toString(QLatin1String(kDateTimeFormat)));
    dump.line("# Serialization version           : ", QString::number(revision));
    dump.line("# Frame type identification       : ", QString::number(record.frameType));

    setFirmwareRevision(record.firmware);
    qDebug().noquote() << "\tRadar firmware" << record.firmware;
    // The period covers a single day, the one given by the file name.
    setStatisticsStartDate(record.capture.date());
    setStatisticsEndDate(record.capture.date());
    dump.line("# Radar firmware              : ", record.firmware);
    setDeviceName(record.deviceName);
    qDebug().noquote() << "\tDevice firmware" << record.deviceName;
    dump.line("# Device firmware             : ", record.deviceName);
    setUnid(record.unid);
    dump.line("# Device serial number        : ", record.unid);
    // By now the firmware, dates, name and serial number are already set, which is why this method
    // runs on a copy that false discards.
    if (!setRadarModelFromFile(record.radarModel)) {
        qCritical() << "\tRadar antenna model incorrect - abort";
        return false;
    }
    dump.line("# Radar antenna model         : ", record.radarModel);
    if (fRemoteTask)
        return true;

    const QString &origin = record.origin;
    const QString &software = record.software;
    qDebug().noquote() << "\tOrigin platform" << origin;
    qDebug().noquote() << "\tRecording software" << software;
    dump.line("# Origin platform             : ", origin);
    dump.line("# Recording software          : ", software);
    // The parts are compared as integers, so "1.10" gives minor 10, where the number 1.10 would
    // equal 1.1. Text with two dots fails toInt() as a whole and counts as version 0.
    const QStringList parts = software.split(QLatin1Char('.'));
    int major = 0, minor = 0;
    if (parts.size() == 2) {
        major = parts.at(0).toInt();
        minor = parts.at(1).toInt();
    } else {
        major = software.toInt();
    }
    qDebug() << "Checking for appropriate codec Plateform=" << origin << "software=" << software.toDouble()
             << "Major=" << major << "Minor" << minor;
    // True for versions after 1.1: "1.1" keeps codec 0, while "1.2", "2.0" and a plain "2" select
    // 1.
    if (origin == QLatin1String("Q_OS_LINUX") && (major > 1 || (major == 1 && minor > 1))) {
        qDebug() << "Android / Linux origin. Selected toLatin1 encoding method";
        nStatisticsCodec = 1;
    } else {
        qDebug() << "Miscellaneous origin. Selected toLatin1 encoding method";
    }

    const qint8 storage = record.storage, direction = record.direction, unit = record.unit;
    setStatisticsStorageMode(storage);
    setStatisticsDirectionMode(direction);
    // Goes through quint8 because a negative byte would be widened with its sign: -1 becomes 255
    // and not 65535.
    modeRecord()->setUnit(ushort(quint8(unit)));
    qDebug() << "\tStatistics format" << storage;
    qDebug() << "\tStatistics recording mode" << direction;
    qDebug() << "\tStatistics units" << unit;
    dump.line("# Statistics format           : ", getStatisticsModeCode() + QLatin1Char(' ') + QString::number(storage));
    dump.line("# Statistics recording mode   : ",
              QLatin1String(direction == 0 ? "I " : "D ") + QString::number(direction));
    dump.line("# Statistics units            : ", QString::number(unit) + QLatin1String(" (0=metric 1=english)"));

    szBuffer = record.answerText;
    // Decoded from the text first, as the fallback for files before revision 11 and for those
    // whose byte buffer is empty.
    binBuffer = bufferDecoding(szBuffer);
    qDebug() << (nStatisticsCodec == 1 ? "Loading binary buffer with toLatin1 codec"
                                       : "Loading binary buffer with toAscii codec");
    qDebug() << "Serialized version" << revision << "Min revision" << kDoubleBufferRevision;
    if (revision < kDoubleBufferRevision) {
        qDebug() << "Double buffer not available for this revision";
    } else {
        // Set only after the decoding above, which therefore ran with codec 0 or 1. It stays 3
        // even if the bytes turn out empty and the decoded text is used.
        nStatisticsCodec = 3;
        qDebug() << "Loading binary buffer description";
        if (record.answerBytes.isEmpty()) {
            qDebug() << "Binary buffer is empty, decode szBuffer used instead";
        } else {
            qDebug() << "Loading binary statistics buffer [Ok]";
            binBuffer = record.answerBytes;
        }
    }
    qDebug() << "Final binary buffer size" << binBuffer.size();

    // The dump has to be flushed and closed before appendStatisticsLog gets its path, so that the
    // record follows these lines in the file. The length shown counts the characters of the text,
    // not the bytes of binBuffer.
    if (dump.isOpen()) {
        dump.line("# Statistics record details ----");
        dump.line("# Record length                : ", QString::number(szBuffer.size()));
        dump.close();
        appendStatisticsLog(szBuffer, dump.path());
    }
    return true;
}
