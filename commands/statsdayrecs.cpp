/*
 * Lists the days a V5 sign holds and reads single blocks of a day, checking each answer against
 * what was asked. The list record gathers days in a map across answers, but works out first and
 * last day afresh in each parse(). The read record holds the day and block to ask for; parse()
 * takes the header before the data, because the announced size decides how the data token is
 * treated.
 */
#include "statsdayrecs.h"

#include "daylistanswer.h"
#include "shortdate.h"
#include "savefile.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>

namespace {
// Six digits of date and three hexadecimal digits of block count: "15032301A" is 15 March 2023
// with 26 blocks.
constexpr int kEntryLength = 9;
constexpr int kMaximumBlock = 65535;
const QDate kFirstListedDay(2022, 1, 1);

QString blockSizeMismatch(int configured, const QString &received)
{
    return QStringLiteral("Expected block size %1 differs from received value %2").arg(configured).arg(received);
}
} // namespace


QString StatsListRec::getRequest()
{
    return storeRequest(QStringLiteral("%1-%2").arg(getGetWord(), getFlowControlField()));
}

QString StatsListRec::setRequest()
{
    return storeRequest(getSetWord());
}

// readDayEntry() overwrites an existing count and this does not, so for the same day a count read
// from the sign wins over one given here, whichever comes first.
void StatsListRec::addDay(const QDate &day, int blocks)
{
    if (!m_dayMap.contains(day))
        m_dayMap.insert(day, blocks);
}

void StatsListRec::setDayCount(int count)
{
    if (DayListAnswer::checkDayCount(this, count))
        m_dayCount = count;
}

bool StatsListRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    // Cleared first, so that an answer without usable days leaves a null range and not that of the
    // answer before.
    m_firstDay = QDate();
    m_lastDay = QDate();

    const QString echo = token(rgData, 3);
    DayListAnswer::checkBlockSizeEcho(this, echo, [this, &echo](int, int configured) {
        addError(9, blockSizeMismatch(configured, echo));
    });
    DayListAnswer::readDays(this, rgData, &m_dayCount, [this](const QString &day) { readDayEntry(day); });
    return endParse();
}

void StatsListRec::readDayEntry(const QString &entry)
{
    // The length is checked before the cut: in a shorter text left(6) and right(3) would overlap,
    // and in a longer one they would skip characters.
    if (entry.size() != kEntryLength) {
        addWarning(5, QStringLiteral("Incorrect day entry length=%1 (%2)").arg(entry.size()).arg(entry));
        return;
    }
    const QString datePart = entry.left(6);
    const QDate day = ShortDate::fromDdMMyy(datePart);
    if (!day.isValid()) {
        addWarning(6, QStringLiteral("Incorrect field format=%1 (%2)").arg(entry, datePart));
        return;
    }
    const QString countPart = entry.right(3);
    bool ok = false;
    const int blocks = countPart.toInt(&ok, 16);
    if (!ok) {
        addWarning(3, QStringLiteral("Incorrect field format=%1 (%2)").arg(entry, countPart));
        return;
    }
    // A day dated before the first day of the range (a sign whose clock was reset) is still a
    // day the sign holds: it is mapped, so that it is read before an erase, but it does not
    // stretch the range of the sign's days across the years between.
    m_dayMap.insert(day, blocks);
    if (day < kFirstListedDay)
        return;
    // Entries may come in any order, and a day without blocks does not move the range: 1 March
    // with 0 blocks, 4 March with 2 and 2 March with 5 give 2 to 4 March.
    if (blocks != 0) {
        if (m_firstDay.isNull() || m_firstDay > day)
            m_firstDay = day;
        if (m_lastDay.isNull() || m_lastDay < day)
            m_lastDay = day;
    }
}

// For 5 March 2023 and block 12 the request ends in "-050323-0012"; the block is written in
// decimal.
QString StatsReadRec::getRequest()
{
    return storeRequest(QStringLiteral("%1-%2-").arg(getGetWord(), getFlowControlField())
                        + ShortDate::toDdMMyy(m_day) + QLatin1Char('-') + decimalField(m_block, 4));
}

QString StatsReadRec::setRequest()
{
    return storeRequest(getRequest());
}

void StatsReadRec::setBlock(int block)
{
    if (block < 0 || block > kMaximumBlock) {
        addWarning(4, QStringLiteral("Incorrect value for block %1").arg(block));
        return;
    }
    m_block = block;
}

// m_requestedDay is kept on purpose of the day check in readHeader(), so a late answer of another
// day is still refused afterwards. Day and block are cleared and have to be set again before the
// next request.
void StatsReadRec::reset()
{
    m_day = QDate();
    m_block = 0;
    m_dataSize = 0;
    m_data.clear();
}

bool StatsReadRec::parse(const QVariantList &rgData)
{
    beginParse(rgData, 0);
    // One token below the expected count is enough, which leaves room for an answer without a data
    // token; readData() decides whether its absence is an error.
    const int minimum = getExpectedTokenCount() - 1;
    if (rgData.size() < minimum) {
        addWarning(1, QStringLiteral("Incorrect field number=%1 min number expected %2").arg(rgData.size()).arg(minimum));
    } else {
        readHeader(rgData);
        readData(rgData);
    }
    if (!getErrors().isEmpty())
        reset();
    return endParse();
}

void StatsReadRec::readHeader(const QVariantList &rgData)
{
    bool ok = false;
    const QString sizeText = token(rgData, 3);
    const int echoed = sizeText.toInt(&ok, 16);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field for block flow control %1").arg(sizeText));
    else if (echoed != getFlowControlBlockSize())
        addError(9, blockSizeMismatch(getFlowControlBlockSize(), sizeText));

    // The answer of another day (a late one of an earlier read) is refused, as is that of
    // another block: its vehicles would be stored under the requested day.
    const QDate day = ShortDate::fromDdMMyy(token(rgData, 4));
    // As long as no valid day was requested, the day of the answer is taken as it comes.
    if (!day.isValid())
        addWarning(3, QStringLiteral("Incorrect field for day %1").arg(token(rgData, 4)));
    else if (m_requestedDay.isValid() && day != m_requestedDay)
        addError(9, QStringLiteral("Expected day %1 differs from received value %2")
                        .arg(ShortDate::toDdMMyy(m_requestedDay), token(rgData, 4)));
    else
        m_day = day;

    // The block number is decimal while both sizes are hexadecimal: "0010" is block 10 here, but
    // 16 as a size.
    const int block = token(rgData, 5).toInt(&ok, 10);
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field for block %1").arg(token(rgData, 5)));
    else if (block != m_block)
        addWarning(9, QStringLiteral("Expected bloc number %1 differs from received value %2").arg(m_block).arg(token(rgData, 5)));

    const QString dataSizeText = token(rgData, 6);
    const int size = dataSizeText.toInt(&ok, 16);
    // Text too large for an int fails the conversion; what does convert is limited to 0xFFFFFF, or
    // 16777215 bytes.
    if (!ok)
        addWarning(3, QStringLiteral("Incorrect field for data size %1").arg(dataSizeText));
    else if (size > kMaximumDataSize || size < 0)
        addWarning(4, QStringLiteral("Incorrect field value for data size %1").arg(dataSizeText));
    else
        m_dataSize = size;
    qDebug().noquote() << "i=" << 7 << "rgData.size()=" << rgData.size() << "m_dataSize=" << m_dataSize
                       << "(" + dataSizeText + ")";
}

void StatsReadRec::readData(const QVariantList &rgData)
{
    constexpr int dataToken = 7;
    // An announced size of 0 means no data: the array is emptied without a warning, even if a data
    // token follows.
    if (m_dataSize < 1) {
        m_data.clear();
        return;
    }
    // An announced size without its data is a short answer, not an empty day.
    const QByteArray data = rgData.size() > dataToken ? rgData.at(dataToken).toByteArray() : QByteArray();
    m_data = data;
    if (m_dataSize != data.size())
        addWarning(1, QStringLiteral("Data field size mismatch. Expected=%1 stored=%2").arg(m_dataSize).arg(data.size()));
}

// Replaces the data and its size alone; day and block stay as set. When the file cannot be opened,
// the record is unchanged.
bool StatsReadRec::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "Cannot open " << path << " - abort";
        return false;
    }
    m_data = file.readAll();
    file.close();
    m_dataSize = m_data.size();
    return true;
}

bool StatsReadRec::saveToFile(const QString &path)
{
    // QSaveFile writes to a temporary file and replaces the target at the commit, so a short write
    // leaves an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << "Cannot open " << path << " - abort";
        return false;
    }
    if (file.write(m_data) != m_data.size() || !commitSaveFile(file)) {
        qCritical().noquote() << "Writing error" << file.errorString() << "for file" << path;
        return false;
    }
    qDebug().noquote() << "Statistics of" << ShortDate::toDdMMyy(m_day) << "saved into" << path;
    return true;
}
