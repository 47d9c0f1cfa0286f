#pragma once

#include "impactbuffer.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <memory>
#include <string>

class LocRec;
class QFile;

// Reads the raw buffer of a two-tube traffic counter: 4- and 8-byte words of 21-bit tick
// counts (244.14 µs each) anchored by synchro words carrying a BCD clock. The impacts found
// are collected; a CSV trace of every word, with the speeds successive impacts give for
// tubes 0.8, 1.0 and 1.2 m apart, is written while a trace file is open. A dump file keeps
// a buffer with the counter's identity, the day and the location.
class CountImpactParser
{
    Q_DECLARE_TR_FUNCTIONS(CountImpactParser)

public:
    // The location is not owned; the dump operations and setLocation need one.
    CountImpactParser(QDate day, LocRec *location);
    ~CountImpactParser();
    CountImpactParser(const CountImpactParser &) = delete;
    CountImpactParser &operator=(const CountImpactParser &) = delete;

    // True when no error was counted. Impacts are appended to those of earlier parses; the
    // counters describe this parse only.
    bool parse(const QByteArray &buffer, bool verbose);

    // Starts a new trace file (truncated) with its header; false when it cannot be opened.
    bool openCsvExport(const QString &path);
    int exportImpactsCsv(const std::string &path) const { return m_impacts.exportCsv(path); }
    ImpactBuffer getImpacts() const { return m_impacts; }

    // Written atomically: false when the file cannot be written (the old file stays).
    bool saveDumpFile(const QString &path, const QByteArray &buffer, const QString &platform,
                      const QString &software);
    // Reads a dump file and parses its buffer; the identity, the day and the location change
    // only when every field read well. The optional text dump receives a readable header.
    bool loadDumpFile(const QString &path, const QString &textDumpPath);

    QDate getDate() const { return m_day; }
    void setDate(const QDate &day) { m_day = day; }
    LocRec *getLocation() const { return m_location; }
    // Copies every field of the given record into the record this parser points to.
    void setLocation(const LocRec &location);
    QString getIdentification() const { return m_identification; }
    void setIdentification(const QString &identification) { m_identification = identification; }
    QString getSerialNumber() const { return m_serialNumber; }
    void setSerialNumber(const QString &serialNumber) { m_serialNumber = serialNumber; }
    void setCounterFirmware(const QString &firmware) { m_counterFirmware = firmware; }

    int getErrorCount() const { return m_errorCount; }
    int getWarningCount() const { return m_warningCount; }
    int getRecordCount() const { return m_recordCount; }

private:
    struct TraceLine;

    bool synchronise(int &position, qint64 &timeBase);
    void parseImpact(int position, qint64 timeBase);
    void trace(const TraceLine &line, bool written);

    QDate m_day;
    LocRec *m_location;
    ImpactBuffer m_impacts;
    QString m_counterFirmware;
    QString m_serialNumber;
    QString m_identification;
    const uchar *m_data = nullptr;
    int m_size = 0;
    int m_errorCount = 0;
    int m_warningCount = 0;
    int m_recordCount = 0;
    std::unique_ptr<QFile> m_csvFile;

    // State of the parse in progress.
    qint64 m_dayStart = 0;
    double m_previousImpactTime = 0.0;
    qint32 m_previousImpactTicks = 0;
    qint64 m_lastMicros = 0;
};
