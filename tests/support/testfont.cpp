#include "testfont.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

const char kFontDirectory[] = "/usr/share/fonts/truetype/dejavu/";
// The regular face, and the bold one so that bold texts keep the width of the real face
// rather than of an emboldened regular one.
const char *const kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};

void complain(const QString &text)
{
    std::fprintf(stderr, "test font: %s\n", qPrintable(text));
}

} // namespace

const char *const TestFont::family = "DejaVu Sans";

bool TestFont::restrictFontConfiguration(const QString &directory)
{
    const QString fonts = directory + QStringLiteral("/fonts");
    const QString cache = directory + QStringLiteral("/cache");
    if (!QDir().mkpath(fonts) || !QDir().mkpath(cache)) {
        complain(QStringLiteral("cannot create %1").arg(directory));
        return false;
    }
    for (const char *name : kFontFiles) {
        const QString file = QLatin1String(kFontDirectory) + QLatin1String(name);
        if (!QFileInfo(file).isFile()) {
            complain(QStringLiteral("%1 is missing (package fonts-dejavu-core)").arg(file));
            return false;
        }
        if (!QFile::link(file, fonts + QLatin1Char('/') + QLatin1String(name))) {
            complain(QStringLiteral("cannot link %1 into %2").arg(file, fonts));
            return false;
        }
    }
    // No <include> of the system's configuration: neither its font folders nor its aliases
    // ("Arial" -> "Liberation Sans") nor its local rendering choices reach the test. The
    // rendering is Debian's default one, written out (slight hinting, none below 7.5
    // pixels for DejaVu), since the hinting changes the advance of every glyph.
    const QString configuration =
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                       "<fontconfig>\n"
                       "  <dir>%1</dir>\n"
                       "  <cachedir>%2</cachedir>\n"
                       "  <match target=\"pattern\">\n"
                       "    <edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>\n"
                       "    <edit name=\"hinting\" mode=\"assign\"><bool>true</bool></edit>\n"
                       "    <edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>\n"
                       "    <edit name=\"lcdfilter\" mode=\"assign\"><const>lcddefault</const></edit>\n"
                       "  </match>\n"
                       "  <match target=\"font\">\n"
                       "    <test name=\"pixelsize\" compare=\"less\"><double>7.5</double></test>\n"
                       "    <edit name=\"hinting\" mode=\"assign\"><bool>false</bool></edit>\n"
                       "  </match>\n"
                       "</fontconfig>\n")
            .arg(fonts.toHtmlEscaped(), cache.toHtmlEscaped());
    const QString path = directory + QStringLiteral("/fonts.conf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(configuration.toUtf8()) < 0 || !file.flush()) {
        complain(QStringLiteral("cannot write %1").arg(path));
        return false;
    }
    qputenv("FONTCONFIG_FILE", QFile::encodeName(path));
    return true;
}

bool TestFont::applyTo(QCoreApplication &app)
{
    if (!qobject_cast<QGuiApplication *>(&app))
        return true;
    QString loaded;
    for (const char *name : kFontFiles) {
        const QString file = QLatin1String(kFontDirectory) + QLatin1String(name);
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            complain(QStringLiteral("cannot load %1").arg(file));
            return false;
        }
        if (loaded.isEmpty())
            loaded = families.first();
    }
    QFont font = QGuiApplication::font();
    font.setFamily(loaded);
    QGuiApplication::setFont(font);
    // What the texts are measured with, not what was asked for.
    const QString used = QFontInfo(QGuiApplication::font()).family();
    if (used != QLatin1String(family)) {
        complain(QStringLiteral("the application font is %1, not %2").arg(used, QLatin1String(family)));
        return false;
    }
    return true;
}
