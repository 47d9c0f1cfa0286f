/*
 * Keeps a sign's messages in a map ordered by number and moves the whole set to and from a binary
 * file. The file holds four 32-bit words (magic, revision, message count, header word), then the
 * messages as GText streams them, then the brightness, resolution and locale. Map keys are not
 * written: load() numbers by position, so messages 3 and 7 come back as 1 and 2. load() collects
 * everything in local variables and touches the list only after the last read has succeeded.
 */
#include "gtextscript.h"
#include "savefile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QSaveFile>

#include <iterator>

namespace {

constexpr qint32 fileMagic = qint32(0xE0F00010);
constexpr qint32 fileRevision = 4;
// Revisions up to this one hold pictogram paths of an older layout.
constexpr qint32 oldPathsRevision = 2;
// Resolution index whose pictograms are the 64x16 set.
constexpr int resolution64x16 = 1;

// Bytes of the smallest message entry: three null strings, eleven numbers and a flag.
constexpr qint64 minimumMessageBytes = 3 * 4 + 9 * 2 + 1 + 1;
// Bytes after the messages: the brightness, then from revision 4 on the resolution
// index and at least a null locale string.
constexpr qint64 trailerBytes(qint32 revision)
{
    // Has to match what save() writes after the messages, because load() subtracts it before
    // judging the message count.
    return revision >= fileRevision ? 3 * 4 : 4;
}

QString translated(const char *text)
{
    return QCoreApplication::translate("GTextScript", text);
}

bool failed(const QDataStream &stream)
{
    return stream.status() != QDataStream::Ok;
}

} // namespace

GTextScript::GTextScript()
{
    qDebug() << "Creating GTextScript object";
}

GTextScript::~GTextScript() = default;

void GTextScript::clear()
{
    m_mapMessages.clear();
}

bool GTextScript::contains(quint16 n) const
{
    return m_mapMessages.contains(n);
}

// Edits to the result do not reach the list. To store them, remove the number and insert the
// edited copy, since insert() refuses a number in use.
GText GTextScript::get(quint16 n) const
{
    const auto it = m_mapMessages.constFind(n);
    if (it != m_mapMessages.constEnd())
        return it.value();
    GText absent;
    absent.setDefined(false);
    return absent;
}

bool GTextScript::insert(const GText &message, quint16 n)
{
    if (m_mapMessages.contains(n)) {
        qWarning() << "Message" << n << "already in the list - insertion refused";
        return false;
    }
    m_mapMessages.insert(n, message);
    return true;
}

void GTextScript::remove(quint16 n)
{
    m_mapMessages.remove(n);
}

// A number that is not in the list is ignored without notice.
void GTextScript::setText(quint16 n, const QString &text)
{
    const auto it = m_mapMessages.find(n);
    if (it != m_mapMessages.end())
        it.value().setMessage(text);
}

bool GTextScript::save(const QString &szFile, int nResolution, const QString &szLocale) const
{
    if (m_mapMessages.isEmpty()) {
        qWarning() << "No need to save empty dataset ?";
        return true;
    }
    QSaveFile file(szFile);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug().noquote() << translated("File open error") << file.errorString();
        return false;
    }
    QDataStream out(&file);
    // The header word and the brightness are widened with their sign, as files always had them.
    out << fileMagic << fileRevision << qint32(m_mapMessages.size()) << qint32(qint16(wHeader));
    // The results of fSave() need no check here: a QDataStream keeps its first error status, so
    // the single test after the trailer covers every write.
    for (auto it = m_mapMessages.cbegin(); it != m_mapMessages.cend(); ++it) {
        qDebug() << "Saving message num. " << it.key();
        it.value().fSave(out);
    }
    out << qint32(qint16(wBrightness)) << qint32(nResolution) << szLocale;
    // The stream is tested first, so a failed write never reaches the commit and QSaveFile drops
    // its temporary data.
    if (failed(out) || !commitSaveFile(file)) {
        qDebug().noquote() << translated("File write error") << szFile << file.errorString();
        return false;
    }
    return true;
}

bool GTextScript::load(const QString &szFile, int nResolution, const QString &szLocale)
{
    // Emptied before the first possible failure, so that a failed load does not report the files
    // of an earlier one.
    m_missingImages.clear();
    QFile file(szFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << translated("File open error") << file.errorString();
        return false;
    }
    QDataStream in(&file);
    qint32 magic = 0;
    in >> magic;
    if (failed(in) || magic != fileMagic) {
        qDebug().noquote() << translated("Bad file format");
        return false;
    }
    qint32 revision = 0;
    in >> revision;
    if (failed(in)) {
        qDebug().noquote() << translated("Bad file format");
        return false;
    }
    if (revision > fileRevision) {
        qDebug().noquote() << translated("Bad serialization key");
        return false;
    }
    qint32 count = 0;
    qint32 header = 0;
    in >> count >> header;
    // Messages are numbered 1 to N in 16 bits, and each takes bytes of the file.
    const qint64 available = file.size() - file.pos() - trailerBytes(revision);
    // Rejects an absurd count before the loop starts. A revision 4 file of 100 bytes has 100 - 16
    // - 12 = 72 bytes for messages; at 32 bytes or more each, a count of 3 is refused. The product
    // is computed in 64 bits and cannot overflow.
    if (failed(in) || count < 0 || count > 0xFFFF || count * minimumMessageBytes > available) {
        qDebug().noquote() << translated("Bad file format") << "message count" << count;
        return false;
    }

    QMap<quint16, GText> read;
    QStringList missing;
    for (qint32 i = 1; i <= count; ++i) {
        GText message;
        if (!message.fLoad(in)) {
            qDebug().noquote() << translated("Bad file format") << "message" << i;
            return false;
        }
        message.setNumber(quint16(i));
        // The stored paths no longer apply in these revisions, so the path is looked up again from
        // the image number. The 64x16 list must be in place first, because a new GText starts with
        // the 54x16 one.
        if (revision <= oldPathsRevision) {
            if (nResolution == resolution64x16)
                message.initSymbols64x16(szLocale);
            if (!message.image().isEmpty()) {
                // Path and kind are taken before setImage(), which clears both when it fails. Only
                // user files are reported; a pictogram number outside the set just loses its
                // image.
                const QString userImage = message.userImagePath();
                const bool isUserImage = message.numImage() == GText::userImage;
                if (!message.setImage(message.numImage()) && isUserImage)
                    missing << userImage;
                qDebug() << "Image reference update for backward compatibility executed";
            }
        }
        read.insert(quint16(i), message);
    }
    qint32 brightness = 0;
    in >> brightness;
    if (failed(in)) {
        qDebug().noquote() << translated("Bad file format");
        return false;
    }

    // Older revisions end here and take the caller's locale.
    QString fileLocale = szLocale;
    if (revision >= fileRevision) {
        qint32 savedResolution = 0;
        in >> savedResolution;
        if (failed(in)) {
            qDebug().noquote() << translated("Bad file format");
            return false;
        }
        if (savedResolution != nResolution) {
            qCritical() << "Matrix resolution mismatch - abort";
            return false;
        }
        in >> fileLocale;
        if (failed(in)) {
            qDebug().noquote() << translated("Bad file format");
            return false;
        }
        // Revisions before 4 carry no resolution, so for them the member keeps its earlier value.
        this->nResolution = savedResolution;
    }

    // With message 2 already present, a file of three adds only 1 and 3. Header word, brightness
    // and locale are replaced all the same; to replace the whole list, clear() has to be called
    // first.
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        insert(it.value(), it.key());
    // The cast drops the sign extension made by save(): 0xFFFF is stored as -1 and comes back as
    // 0xFFFF.
    wHeader = quint16(header);
    wBrightness = quint16(brightness);
    this->szLocale = fileLocale;
    m_missingImages = missing;
    return true;
}

// Positions 0, 1 and 4 give pictograms 3 (Ralentir), 4 (Danger) and 8 (Rappel école); the others
// are texts.
quint16 factorySymbol(quint16 position)
{
    static constexpr quint16 symbols[] = {3, 4, 0, 0, 8, 0};
    return position < std::size(symbols) ? symbols[position] : 0;
}
