// Message-file loader under arbitrary bytes: no input may crash the load, and a refused file
// must leave the message list exactly as it was. The first byte picks the caller's
// resolution index and locale, the rest is the file. A file of revision 2 or below may name
// a user image that does not exist: the warning box it opens is closed at once. With
// VYR_FUZZ_SEED=<dir> the harness first writes saved files there to seed the corpus.
#include "fuzzsetup.h"
#include "fuzzwidgets.h"
#include "gtextscript.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir *workDir = nullptr;

const int resolutions[] = {-1, 0, 1, 2};
const char *const locales[] = {"fr_FR", "en_GB", "", "pt_BR"};

GTextScript referenceList()
{
    GTextScript script;
    GText message;
    message.setMessage(QStringLiteral("DEMARRAGE"));
    message.setNumber(6);
    script.insert(message, 6);
    script.setBrightness(1);
    script.setLocale(QStringLiteral("de_DE"));
    return script;
}

// Everything a load may change, as bytes.
QByteArray state(const GTextScript &script)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << script.headerWord() << script.brightness() << qint32(script.resolution()) << script.locale();
    for (auto it = script.messages().cbegin(); it != script.messages().cend(); ++it) {
        out << it.key();
        it.value().fSave(out);
    }
    return bytes;
}

void writeSeeds(const QString &folder)
{
    QDir().mkpath(folder);
    GTextScript script;
    GText text;
    text.setMessage(QStringLiteral("Zone 30"));
    text.setHAlignment(Qt::AlignHCenter);
    script.insert(text, 1);
    GText pictogram;
    pictogram.setImage(quint16(3));
    script.insert(pictogram, 2);
    GText user;
    user.setImage(QStringLiteral("[image] : /nonexistent/a.png"));
    user.setNumImage(GText::userImage);
    script.insert(user, 3);
    script.setHeaderWord(0xFFFF);
    for (int resolution = 0; resolution < 2; ++resolution) {
        const QString path = QDir(folder).filePath(QStringLiteral("list%1.bin").arg(resolution));
        script.save(path, resolution, QStringLiteral("fr_FR"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QByteArray data = file.readAll();
        file.close();
        // The selector byte (resolution index 0 or 1, locale fr_FR), then the file.
        data.prepend(char(resolution + 1));
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
        // The same messages as an old revision-2 file: pictogram paths renewed on load.
        QByteArray old = data;
        old[8] = 2;
        QFile oldFile(QDir(folder).filePath(QStringLiteral("old%1.bin").arg(resolution)));
        if (oldFile.open(QIODevice::WriteOnly))
            oldFile.write(old.left(old.size() - 4 - 14));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsetup::silenceMessages();
    fuzzwidgets::startOffscreenApplication(argc, argv);
    workDir = new QTemporaryDir;
    if (const char *seedDir = getenv("VYR_FUZZ_SEED"))
        writeSeeds(QString::fromLocal8Bit(seedDir));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int resolution = resolutions[data[0] & 3];
    const QString locale = QString::fromLatin1(locales[(data[0] >> 2) & 3]);

    const QString path = QDir(workDir->path()).filePath(QStringLiteral("input.bin"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(reinterpret_cast<const char *>(data + 1), qint64(size - 1));
    file.close();

    static const QByteArray before = state(referenceList());
    GTextScript script = referenceList();
    if (!script.load(path, resolution, locale)) {
        if (state(script) != before)
            std::abort();
        return 0;
    }
    // A number already in the list keeps its message; what loaded saves and loads again.
    if (script.get(6).message() != QLatin1String("DEMARRAGE"))
        std::abort();
    const QString resaved = QDir(workDir->path()).filePath(QStringLiteral("resaved.bin"));
    if (!script.save(resaved, resolution, locale))
        std::abort();
    GTextScript again;
    if (!again.load(resaved, resolution, locale) || again.messages().size() != script.messages().size())
        std::abort();
    return 0;
}
