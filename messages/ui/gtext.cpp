/*
 * Keeps one sign message as plain values: sets its defaults, builds the translated effect and
 * pictogram lists, turns an image number into a file path and streams the fields. The lists come
 * from constant tables in which the position is the code stored in a message, so reordering a
 * table changes the meaning of saved files. The numeric setImage() and clearImage() keep image
 * number and path in step, because render() looks at both to choose between image and text.
 * fSave() and fLoad() have to name the same fields in the same order and widths.
 */
#include "gtext.h"

#include "messageresources.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// The context has to equal the one in the QT_TRANSLATE_NOOP marks; otherwise the lookup finds
// nothing and the French source text is shown.
QString translated(const char *text, const char *disambiguation = nullptr)
{
    return QCoreApplication::translate("GText", text, disambiguation);
}

// Holds source strings rather than QStrings, so the table can be constexpr and translation waits
// until a list is built.
struct EffectName
{
    const char *show;
    const char *disappear;
};

// Indexed by effect code; the two lists differ in codes 12 and 13 only.
constexpr EffectName effectNames[] = {
    {QT_TRANSLATE_NOOP("GText", "Mouvement vers la gauche"), QT_TRANSLATE_NOOP("GText", "Mouvement vers la gauche")},
    {QT_TRANSLATE_NOOP("GText", "Mouvement vers la droite"), QT_TRANSLATE_NOOP("GText", "Mouvement vers la droite")},
    {QT_TRANSLATE_NOOP("GText", "Mouvement vers le haut"), QT_TRANSLATE_NOOP("GText", "Mouvement vers le haut")},
    {QT_TRANSLATE_NOOP("GText", "Mouvement vers le bas"), QT_TRANSLATE_NOOP("GText", "Mouvement vers le bas")},
    {QT_TRANSLATE_NOOP("GText", "Dispersion vers la gauche"), QT_TRANSLATE_NOOP("GText", "Dispersion vers la gauche")},
    {QT_TRANSLATE_NOOP("GText", "Dispersion vers la droite"), QT_TRANSLATE_NOOP("GText", "Dispersion vers la droite")},
    {QT_TRANSLATE_NOOP("GText", "Dispersion vers le haut"), QT_TRANSLATE_NOOP("GText", "Dispersion vers le haut")},
    {QT_TRANSLATE_NOOP("GText", "Dispersion vers le bas"), QT_TRANSLATE_NOOP("GText", "Dispersion vers le bas")},
    {QT_TRANSLATE_NOOP("GText", "Du centre vers les côtés"), QT_TRANSLATE_NOOP("GText", "Du centre vers les côtés")},
    {QT_TRANSLATE_NOOP("GText", "Des côtés vers le centre"), QT_TRANSLATE_NOOP("GText", "Des côtés vers le centre")},
    {QT_TRANSLATE_NOOP("GText", "Du centre vers le haut/bas"), QT_TRANSLATE_NOOP("GText", "Du centre vers le haut/bas")},
    {QT_TRANSLATE_NOOP("GText", "Du haut/bas vers le centre"), QT_TRANSLATE_NOOP("GText", "Du haut/bas vers le centre")},
    {QT_TRANSLATE_NOOP("GText", "Clignotement"), QT_TRANSLATE_NOOP("GText", "Pleine page")},
    {QT_TRANSLATE_NOOP("GText", "Pleine page"), QT_TRANSLATE_NOOP("GText", "Mode continu")},
};

struct PictogramName
{
    const char *label;
    // Base name only: symbolSet() adds the folder and the .bmp ending, which lets one table serve
    // both resolutions.
    const char *file;
};

// Pictograms 1 to 17; the 54x16 set has the first 16, the 64x16 sets all of them.
constexpr PictogramName pictogramNames[] = {
    {QT_TRANSLATE_NOOP("GText", "Merci"), "merci"},
    {QT_TRANSLATE_NOOP("GText", "Prudence"), "prudence"},
    {QT_TRANSLATE_NOOP("GText", "Ralentir"), "ralentir"},
    {QT_TRANSLATE_NOOP("GText", "Danger"), "danger"},
    {QT_TRANSLATE_NOOP("GText", "Sourire"), "sourire"},
    {QT_TRANSLATE_NOOP("GText", "Grimace"), "grimace"},
    {QT_TRANSLATE_NOOP("GText", "Ralentisseur"), "ralentisseur"},
    {QT_TRANSLATE_NOOP("GText", "Rappel école"), "rappel_ecole"},
    {QT_TRANSLATE_NOOP("GText", "Intersection"), "intersection"},
    {QT_TRANSLATE_NOOP("GText", "Virage à droite"), "virage_droite"},
    {QT_TRANSLATE_NOOP("GText", "Virage à gauche"), "virage_gauche"},
    {QT_TRANSLATE_NOOP("GText", "Virages droite/gauche"), "sucession_de_virages_D_et_G"},
    {QT_TRANSLATE_NOOP("GText", "Virages gauche/droite"), "sucession_de_virages_G_et_D"},
    {QT_TRANSLATE_NOOP("GText", "Zone 30"), "limitation_30"},
    {QT_TRANSLATE_NOOP("GText", "Zone 50"), "limitation_50"},
    {QT_TRANSLATE_NOOP("GText", "Zone 70"), "limitation_70"},
    {QT_TRANSLATE_NOOP("GText", "Trop vite"), "tropvite"},
};
// With the "aucune" entry the 54x16 list has 17 elements, so setImage() accepts numbers up to 16
// there and refuses 17, "Trop vite".
constexpr int pictograms54x16 = 16;

// Top of the font's weight scale (0 to 99).
constexpr int maxFontWeight = 99;

QList<GText::Symbol> symbolSet(const QString &folder, int count, const char *disambiguation)
{
    QList<GText::Symbol> symbols;
    // The entry for no image goes first so that a list index equals the pictogram number:
    // pictogramNames[2], "ralentir", lands at index 3.
    symbols.append({translated(QT_TRANSLATE_NOOP("GText", "aucune"), disambiguation), QString()});
    for (int i = 0; i < count; ++i) {
        symbols.append({translated(pictogramNames[i].label, disambiguation),
                        folder + QLatin1Char('/') + QLatin1String(pictogramNames[i].file) + QLatin1String(".bmp")});
    }
    return symbols;
}

} // namespace

// reset() does not touch the alignments, so a new object has them from the member initialisers.
GText::GText()
{
    ensureMessageResources();
    reset();
}

// This also goes back to the 54x16 pictograms; a caller working with the 64x16 set has to call
// initSymbols64x16() again afterwards.
void GText::reset()
{
    initEffects();
    initSymbols54x16();
    szMessage = QString();
    szImage = QString();
    // Number 0 leads straight to clearImage(), so the false returned here is no error.
    setImage(quint16(0));
    wNumber = 1;
    font.setFamily(QStringLiteral("terminal"));
    font.setPointSize(7);
    font.setWeight(0);
    wSpeed = 9;
    wStopTime = 5;
    wReserved = 0;
    // Show code 13 and hide code 12 both mean "Pleine page", since the two lists place that effect
    // at different codes.
    wShowMode = 13;
    wDisapMode = 12;
    fFullFill = false;
    fDefined = true;
}

// Names are translated at the moment of the call, so a later change of language needs another
// call. Clearing first keeps a repeated reset() from appending a second set behind the first,
// where index and code would no longer agree.
void GText::initEffects()
{
    m_rgShowEffects.clear();
    m_rgDisapEffects.clear();
    for (quint16 code = 0; code < std::size(effectNames); ++code) {
        m_rgShowEffects.append({translated(effectNames[code].show), code});
        m_rgDisapEffects.append({translated(effectNames[code].disappear), code});
    }
}

void GText::initSymbols54x16()
{
    m_rgSymbols = symbolSet(QStringLiteral(":/images/symbols_54x16"), pictograms54x16, "symbols_54x16");
}

// For "fr_FR" pictogram 3 gets the path :/images/fr/symbols_64x16/ralentir.bmp; an empty locale
// leaves the language folder out. An image already selected keeps its old path until setImage() is
// called again.
void GText::initSymbols64x16(const QString &szLocale)
{
    QString base = QStringLiteral(":/images");
    if (!szLocale.isEmpty())
        base += QLatin1Char('/') + szLocale.section(QLatin1Char('_'), 0, 0);
    m_rgSymbols = symbolSet(base + QLatin1String("/symbols_64x16"), int(std::size(pictogramNames)), "symbols_64x16");
}

void GText::setWeight(quint8 weight)
{
    // The font keeps weights of 0 to 99 only; a larger one would be cut to its low bits.
    font.setWeight(std::min<int>(weight, maxFontWeight));
}

// Number and path go together: a number left without its path would still be saved and described
// as an image.
void GText::clearImage()
{
    wNumImage = 0;
    szImage = QString();
}

bool GText::setImage(quint16 n)
{
    if (n != 0 && n < m_rgSymbols.size()) {
        wNumImage = n;
        szImage = m_rgSymbols.at(n).second;
        return true;
    }
    // The number is not written in this branch, so the caller must already have stored userImage
    // in it. The path is kept without its tag because render() opens szImage as it stands.
    if (n == userImage) {
        const QString path = userImagePath();
        qDebug().noquote() << "Image to load:" << path;
        if (QFile::exists(path)) {
            szImage = path;
            return true;
        }
        qWarning().noquote() << "setImage : File has disappeared" << path;
    }
    // Reached for 0, for a number beyond the set and for a user file that is gone. The path is
    // lost here, so a caller that wants to report it has to read userImagePath() beforehand.
    clearImage();
    return false;
}

QString GText::userImagePath() const
{
    return QString(szImage).remove(QStringLiteral("[image] : "));
}

QString GText::missingImageText(const QString &path)
{
    return translated("Le fichier image\n\n%1\n\n est introuvable ?").arg(path);
}

QString GText::imageDescription()
{
    QString description;
    if (wNumImage < m_rgSymbols.size()) {
        description = m_rgSymbols.at(wNumImage).first;
    } else if (wNumImage == userImage) {
        description = QFileInfo(szImage).baseName();
        qDebug().noquote() << "Extraction image basename=" << description;
    } else {
        // Only the number is reset and the path stays, but render() draws the text once the number
        // is 0. This write is why the method is not const.
        wNumImage = 0;
        description = m_rgSymbols.value(0).first;
    }
    qDebug().noquote() << "Final image description=" << description;
    return description;
}

// The message number, the defined flag and the lists are not written; GTextScript::load() derives
// the number from the position in the file.
bool GText::fSave(QDataStream &stream) const
{
    qDebug() << "Message saving";
    // The alignments are flags of the low half: 16 bits in the stream.
    stream << szMessage << szImage << wNumImage << font.family() << qint16(font.pointSize()) << weight()
           << quint16(hAlign) << quint16(vAlign) << wSpeed << wStopTime << wReserved << wShowMode << wDisapMode
           << fFullFill;
    qDebug() << "done";
    return stream.status() == QDataStream::Ok;
}

// Fields are overwritten as they arrive, so after a false result the object mixes old and new
// values and should be dropped, as GTextScript::load() does.
bool GText::fLoad(QDataStream &stream)
{
    qDebug() << "Message loading";
    QString family;
    qint16 size = 0;
    quint8 fontWeight = 0;
    // Read through 16-bit locals because hAlign and vAlign are int: streaming into them directly
    // would take four bytes each and shift every field after them.
    quint16 horizontal = 0;
    quint16 vertical = 0;
    stream >> szMessage;
    qDebug().noquote() << "fLoad:: setMessage" << szMessage;
    stream >> szImage;
    qDebug().noquote() << "fLoad:: setImage" << szImage;
    stream >> wNumImage;
    qDebug() << "fLoad:: setNumImage" << wNumImage;
    stream >> family;
    setFamily(family);
    qDebug().noquote() << "fLoad:: setFamily" << family;
    stream >> size >> fontWeight >> horizontal >> vertical >> wSpeed >> wStopTime >> wReserved >> wShowMode
        >> wDisapMode >> fFullFill;
    setPointSize(size);
    setWeight(fontWeight);
    hAlign = horizontal;
    vAlign = vertical;
    qDebug() << "done";
    return stream.status() == QDataStream::Ok;
}
