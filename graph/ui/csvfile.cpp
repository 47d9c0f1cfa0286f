/*
 * Turns a semicolon-separated speed file into a tree of countries, states, areas and numbered
 * speed intervals. open() makes the model and gets a path, read() splits the text into fields, and
 * addRecord() checks a whole record before touching the tree, so a bad one leaves no partial rows.
 * The add functions create missing levels and share m_index with the exact find functions, which
 * therefore need no walk of the tree. An error that stops the import goes through fail(), which
 * empties tree and index before telling the user.
 */
#include "csvfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardItemModel>

#include <cmath>

namespace vyrgraph {

namespace {

// Speeds a zone can hold, in any of its units.
const double lowestSpeed = 0.0;
const double highestSpeed = 65535.0;

// The static is built on first use, so a chooser can be set at any time. The reference lets
// setPathChooser() replace it in place.
CsvFile::PathChooser &pathChooser()
{
    static CsvFile::PathChooser chooser;
    return chooser;
}

QString askForPath()
{
    if (pathChooser())
        return pathChooser()();
    return QFileDialog::getOpenFileName(nullptr, QCoreApplication::translate("CsvFile", "Open CSV file"),
                                        QStringLiteral("./configuration"), QStringLiteral("CSV (*.csv)"));
}

// The whole-number value used to check a pair. An empty field (the padding of a row that
// ends in semicolons) reads as 0, so its pair is dropped. A text that is no number, a number
// that is not finite or one outside the speeds a zone holds makes the record bad: the user
// is told of it with the file's other faults, rather than finding an area without its
// interval.
bool wholeSpeed(const QString &text, qint64 &speed)
{
    if (text.isEmpty()) {
        speed = 0;
        return true;
    }
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(value) || value < lowestSpeed || value > highestSpeed)
        return false;
    // The fraction is cut off: 50.2 and 50.9 both become 50, and addRecord() then drops the pair
    // as empty. The range test above keeps this conversion from overflowing.
    speed = qint64(value);
    return true;
}

// The separator keeps different paths apart: without it, "AB" with "C" and "A" with "BC" would
// share a key.
QString indexKey(const QStringList &names)
{
    return names.join(QChar(0));
}

// A completed field: the enclosing quotes dropped, doubled quotes made single.
QString fieldText(QString raw)
{
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"')))
        raw = raw.mid(1, raw.size() - 2);
    // Comes after the outer quotes are gone. Done first, it would turn the empty quoted field ""
    // into a single quote mark.
    raw.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return raw;
}

// Depth first, with a parent before its children, so the matches are in the tree's order from top
// to bottom. Only column 0 is searched, which also holds the interval numbers.
void collectByName(QStandardItem *parent, const QString &name, QList<QStandardItem *> &found)
{
    for (int row = 0; row < parent->rowCount(); ++row) {
        QStandardItem *item = parent->child(row, 0);
        if (!item)
            continue;
        if (item->text() == name)
            found << item;
        collectByName(item, name, found);
    }
}

// Names from the file are shown as written, never as markup.
void warn(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, CsvFile::tr("Importation"), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Goes up the tree while going backwards through the path, so the last name must be the direct
// parent. An empty path matches any item, and a path longer than the item's ancestry fails when
// the parents run out.
bool ancestorsMatch(const QStandardItem *item, const QStringList &path)
{
    const QStandardItem *ancestor = item->parent();
    for (int i = path.size() - 1; i >= 0; --i) {
        if (!ancestor || ancestor->text() != path.at(i))
            return false;
        ancestor = ancestor->parent();
    }
    return true;
}

} // namespace

void CsvFile::setPathChooser(PathChooser chooser)
{
    pathChooser() = std::move(chooser);
}

CsvFile::CsvFile() = default;

bool CsvFile::open()
{
    // Made before the path is asked for, so that after a cancel model() is an empty tree and not
    // null.
    m_model = new QStandardItemModel(this);
    m_root = m_model->invisibleRootItem();
    const QString path = askForPath();
    if (path.isEmpty())
        return false;
    qDebug() << "Loading" << path;
    return read(path);
}

void CsvFile::fail(const QString &message)
{
    qWarning() << "Speed-area import:" << message;
    // This deletes the items that m_index points to, so the index has to be cleared along with it
    // or the find functions would return dangling pointers.
    m_model->removeRows(0, m_model->rowCount());
    m_index.clear();
    warn(message);
}

bool CsvFile::read(const QString &path)
{
    const QString name = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(tr("Lecture du fichier %1 impossible : %2").arg(name, file.errorString()));
        return false;
    }
    m_model->setHorizontalHeaderLabels({tr("Emplacement"), tr("Min"), tr("Max")});
    QByteArray bytes = file.readAll();
    file.close();
    // The text ends at a zero byte: what follows is not read, and the user learns it.
    const int zero = bytes.indexOf('\0');
    const bool cut = zero >= 0;
    if (cut) {
        qWarning() << "Speed-area import: zero byte at" << zero << "in" << path << "- rest of the file not read";
        bytes.truncate(zero);
    }
    QString text = QString::fromLatin1(bytes);
    // Lets CRLF lines end like LF lines; the last field of each would otherwise keep the carriage
    // return.
    text.remove(QLatin1Char('\r'));
    if (text.isEmpty()) {
        fail(tr("Le fichier %1 est vide ou n'est pas un fichier texte.").arg(name));
        return false;
    }

    // A separator inside an odd number of double quotes belongs to the field.
    QString field;
    QStringList fields;
    bool quoted = false;
    int added = 0;
    int bad = 0;
    // Clears the fields whatever the result, so that a rejected record cannot run into the next.
    // TooShort raises neither count: a blank line, which yields one empty field, passes without a
    // warning.
    const auto endRecord = [&] {
        const RecordResult result = addRecord(fields);
        added += result == RecordResult::Added ? 1 : 0;
        bad += result == RecordResult::Bad ? 1 : 0;
        fields.clear();
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!quoted && (c == QLatin1Char(';') || c == QLatin1Char('\n'))) {
            fields << fieldText(field);
            field.clear();
            if (c == QLatin1Char('\n'))
                endRecord();
            continue;
        }
        field.append(c);
        // A doubled quote flips the state twice, so an escaped quote leaves the field open.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // A last line that ends in ordinary text has no newline to close it, so its field and
        // record are completed here.
        if (i == text.size() - 1 && !quoted) {
            fields << fieldText(field);
            endRecord();
        }
    }
    // The open quote has swallowed the separators after it, so the records already added are
    // discarded too.
    if (quoted) {
        fail(tr("Le fichier %1 se termine dans un champ entre guillemets : un guillemet n'est pas fermé.").arg(name));
        return false;
    }
    // A record counts as added even if its pairs were all dropped, so a file of areas without
    // intervals is accepted.
    if (added == 0) {
        fail(tr("Le fichier %1 ne contient aucun enregistrement de zone valide.").arg(name));
        return false;
    }
    if (bad > 0) {
        qWarning() << "Speed-area import:" << bad << "records ignored in" << path;
        warn(tr("%1 enregistrement(s) du fichier %2 ignoré(s) : nombre de champs incorrect ou vitesse invalide.")
                 .arg(bad)
                 .arg(name));
    }
    if (cut)
        warn(tr("Le fichier %1 contient un octet nul à la position %2 : la suite du fichier n'a pas été lue.")
                 .arg(name)
                 .arg(zero));
    return true;
}

// Pairs start at field 4, so a usable count is even and at least 6: 4 or fewer is TooShort, while
// 5 or 7 is Bad.
CsvFile::RecordResult CsvFile::addRecord(const QStringList &fields)
{
    const int n = fields.size();
    if (n <= 4) {
        qDebug() << "Incorrect field number - ignored";
        return RecordResult::TooShort;
    }
    const QString &country = fields.at(0);
    const QString &state = fields.at(2);
    const QString &area = fields.at(3);
    if (n % 2 != 0) {
        qDebug() << "Record" << country << "/" << state << "/" << area << "has an odd field count - ignored";
        return RecordResult::Bad;
    }
    // Sized like fields so that both use the same index; the first four entries stay unused.
    QVector<qint64> speeds(n);
    for (int i = 4; i < n; ++i) {
        if (!wholeSpeed(fields.at(i), speeds[i])) {
            qDebug() << "Record" << country << "/" << state << "/" << area << "speed" << fields.at(i)
                     << "unreadable - ignored";
            return RecordResult::Bad;
        }
    }
    addCountry(country);
    addState(country, state);
    // An area already in the tree is reused, and the intervals of this record are appended to it.
    QStandardItem *areaItem = addArea(country, state, area);
    // Counts positions in the record, not rows made: in 30;50;0;0;70;90 the middle pair fails low
    // < high, and the rows are numbered 1 and 3.
    int pair = 1;
    for (int i = 4; i + 1 < n; i += 2, ++pair) {
        const qint64 low = speeds.at(i);
        const qint64 high = speeds.at(i + 1);
        if (low < high) {
            // The cells keep the text of the file, not the truncated number used for the
            // comparison.
            auto *lowItem = new QStandardItem(fields.at(i));
            auto *highItem = new QStandardItem(fields.at(i + 1));
            lowItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            highItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            areaItem->appendRow({new QStandardItem(QStringLiteral("%1").arg(pair)), lowItem, highItem});
        } else {
            qDebug() << "Country" << country << "State" << state << "Area" << area << "speed incorrect" << low
                     << ">=" << high << "ignored";
        }
    }
    return RecordResult::Added;
}

// The two blank cells fill the Min and Max columns. The parent takes ownership of the items, so
// the returned pointer is good only until its row is removed.
QStandardItem *CsvFile::appendNamedRow(QStandardItem *parent, const QString &name, bool checkable)
{
    auto *item = new QStandardItem(name);
    if (checkable) {
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
    }
    parent->appendRow({item, new QStandardItem(QStringLiteral(" ")), new QStandardItem(QStringLiteral(" "))});
    return item;
}

QStandardItem *CsvFile::addCountry(const QString &country)
{
    const QString key = indexKey({country});
    QStandardItem *item = m_index.value(key);
    if (!item)
        item = m_index.insert(key, appendNamedRow(m_root, country, false)).value();
    return item;
}

// The key includes the country, so states of the same name in two countries stay separate items.
QStandardItem *CsvFile::addState(const QString &country, const QString &state)
{
    const QString key = indexKey({country, state});
    QStandardItem *item = m_index.value(key);
    if (!item)
        item = m_index.insert(key, appendNamedRow(addCountry(country), state, true)).value();
    return item;
}

QStandardItem *CsvFile::addArea(const QString &country, const QString &state, const QString &area)
{
    const QString key = indexKey({country, state, area});
    QStandardItem *item = m_index.value(key);
    if (!item)
        item = m_index.insert(key, appendNamedRow(addState(country, state), area, false)).value();
    return item;
}

// An unknown name gives null, and value() adds no entry to the index.
QStandardItem *CsvFile::findCountry(const QString &country) const
{
    return m_index.value(indexKey({country}));
}

QStandardItem *CsvFile::findState(const QString &country, const QString &state) const
{
    return m_index.value(indexKey({country, state}));
}

QStandardItem *CsvFile::findArea(const QString &country, const QString &state, const QString &area) const
{
    return m_index.value(indexKey({country, state, area}));
}

// Slower than the index lookups, but it also reaches interval rows and accepts a partial path.
// Returns null before open() has made a model.
QStandardItem *CsvFile::findItem(const QString &name, const QStringList &path) const
{
    if (!m_root)
        return nullptr;
    QList<QStandardItem *> found;
    collectByName(m_root, name, found);
    for (QStandardItem *item : qAsConst(found)) {
        if (ancestorsMatch(item, path))
            return item;
    }
    return nullptr;
}

} // namespace vyrgraph
