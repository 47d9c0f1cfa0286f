/*
 * Impacts are held in a double-ended queue that can be written to and refilled from a
 * semicolon-separated text. Import passes each parsed row through push(), so file rows and live
 * impacts are stored alike. Both directions use the same three column names, which must stay in
 * step for an exported file to be read back.
 */
#include "impactbuffer.h"

// The reader's second thread buys nothing for files of a few thousand lines.
#define CSV_IO_NO_THREAD
// GCC sees, after inlining, a file-name copy in the reader that may be cut at 255 bytes: the
// reader terminates it itself.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#endif
#include <libfccp/csv.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#include <cstdio>
#include <exception>

ImpactBuffer::ImpactBuffer() = default;
ImpactBuffer::ImpactBuffer(const ImpactBuffer &other) = default;
ImpactBuffer &ImpactBuffer::operator=(const ImpactBuffer &other) = default;
ImpactBuffer::~ImpactBuffer() = default;

void ImpactBuffer::push(long timestamp, long micros, quint8 tube)
{
    ImpactRecord record;
    record.tube = tube;
    record.micros = qint32(micros);
    record.timestamp = qint32(timestamp);
    m_records.push_back(record);
}

ImpactRecord ImpactBuffer::takeFirst()
{
    if (m_records.empty())
        return ImpactRecord();
    // Copied before the pop, which destroys the element that front() refers to.
    const ImpactRecord first = m_records.front();
    m_records.pop_front();
    return first;
}

ImpactRecord ImpactBuffer::takeLast()
{
    if (m_records.empty())
        return ImpactRecord();
    const ImpactRecord last = m_records.back();
    m_records.pop_back();
    return last;
}

void ImpactBuffer::clear()
{
    m_records.clear();
}

int ImpactBuffer::exportCsv(const std::string &path) const
{
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    // The header's result starts the chain: the first failed write stops the loop, and no later
    // record is tried.
    bool written = std::fprintf(file, "%s%c%s%c%s\n", "timestamp", ';', "ticks", ';', "tube") > 0;
    for (auto record = m_records.cbegin(); written && record != m_records.cend(); ++record)
        written = std::fprintf(file, "%ld%c%ld%c%d\n", long(record->timestamp), ';', long(record->micros), ';',
                               int(record->tube)) > 0;
    // A full disk shows only when the last block is flushed.
    const bool closed = std::fclose(file) == 0;
    // The file is closed by now whatever the writes gave, so a failed export leaves no open
    // handle.
    return written && closed ? 1 : 0;
}

bool ImpactBuffer::importCsv(const std::string &path)
{
    // Emptied before the file is opened, so a path that cannot be read also leaves the buffer
    // empty.
    clear();
    try {
        io::CSVReader<3, io::trim_chars<' ', '\t'>, io::no_quote_escape<';'>> reader(path);
        // With ignore_no_column, a missing or an extra column throws, as does a file that cannot
        // be opened above.
        reader.read_header(io::ignore_no_column, "timestamp", "ticks", "tube");
        qint32 timestamp = 0;
        qint32 micros = 0;
        quint8 tube = 0;
        // Gives false at the end of the file; a value too large for its field, such as a tube of
        // 300, throws instead of wrapping.
        while (reader.read_row(timestamp, micros, tube))
            push(timestamp, micros, tube);
    } catch (const std::exception &error) {
        std::printf("An error occurred while parsing file : %s : [Abort]\n", error.what());
        std::fflush(stdout);
        return false;
    }
    return true;
}
