// The program's settings file, which the user or another program may have edited: the
// readers of its groups outside the window (the serial line, the network port, the
// platform's address override, TLS protocol and credentials) and Qt's reading of the
// window's position and size, on a file made of the fuzzer's bytes. What the line readers
// take is written back and read again as the program does at its next start. With
// VYR_FUZZ_SEED=<dir> the harness first writes a settings file as vyrcom leaves it
// (run with TMPDIR=/dev/shm).
#include "app/core/apppaths.h"
#include "fuzzinput.h"
#include "fuzzsetup.h"
#include "link/ports/serialport.h"
#include "link/ports/tcpudpport.h"
#include "platform/model/cloudsettings.h"
#include "platform/model/httprequestparams.h"
#include "platform/model/httprequestworker.h"

#include <QCoreApplication>
#include <QPoint>
#include <QSettings>
#include <QSize>

#include <cstdint>

namespace {

const QByteArray kSeed = "[General]\n"
                         "language=fr_FR\n"
                         "[window]\n"
                         "pos=@Point(200 100)\n"
                         "size=@Size(600 670)\n"
                         "[Data]\n"
                         "statisticsPath=/home/operator/stats\n"
                         "[SerialPort]\n"
                         "baudrate=460800\n"
                         "parity=0\n"
                         "flowcontrol=0\n"
                         "databits=8\n"
                         "stopbits=1\n"
                         "DTR=false\n"
                         "RTS=false\n"
                         "[TcpUdpPort]\n"
                         "ServerAddress=192.168.1.20:5000\n"
                         "[Cloud]\n"
                         "apiServer=https://api.vyrweb.example/v8/\n"
                         "sslProtocol=tlsV1_2OrLater\n"
                         "httpUser=operator\n"
                         "httpPassword=\"p@ss, word\"\n";

void readLine(const QString &path)
{
    SerialPort serial;
    TcpUdpPort network;
    {
        QSettings settings(path, QSettings::IniFormat);
        serial.loadSettings(&settings);
        network.loadSettings(&settings);
    }
    // Written back, then read by the next start.
    const QString copy = fuzzinput::pathOf(QStringLiteral("copy.ini"));
    {
        QSettings settings(copy, QSettings::IniFormat);
        serial.saveSettings(&settings);
        network.saveSettings(&settings);
    }
    QSettings settings(copy, QSettings::IniFormat);
    SerialPort again;
    again.loadSettings(&settings);
    QFile::remove(copy);
}

void readWindowAndData(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    settings.value(QStringLiteral("window/pos"), QPoint(200, 100)).toPoint();
    settings.value(QStringLiteral("window/size"), QSize(600, 670)).toSize();
    settings.value(QStringLiteral("Data/statisticsPath")).toString();
    settings.value(QStringLiteral("General/language")).toString();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::silenceMessages();
    static QCoreApplication app(*argc, *argv);
    const QString seeds = fuzzinput::seedFolder();
    if (!seeds.isEmpty())
        fuzzinput::writeSeed(seeds, QStringLiteral("vyrcom.ini"), kSeed);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzinput::writeFile(QStringLiteral("vyrcom.ini"), data, size);
    QORV_SETTINGSFILE() = path;
    readLine(path);
    readWindowAndData(path);
    HttpRequestParams::applyServerOverride(QStringLiteral("https://api.vyrweb.example/v8/api.php?request=ping"));
    HttpRequestWorker::sslProtocol();
    CloudSettings::value(QStringLiteral("httpUser")).toString();
    CloudSettings::value(QStringLiteral("httpPassword")).toString();
    return 0;
}
