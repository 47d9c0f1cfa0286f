#include "csvfile.h"

#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardItemModel>

namespace vyrgraph {

namespace {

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

// The whole-number value used to check a pair; a text that is no number reads as 0.
qint64 wholeSpeed(const QString &text)
{
    return qint64(text.toDouble());
}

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

CsvFile::~CsvFile()
{
    qDeleteAll(m_fields);
}

bool CsvFile::open()
{
    m_model = new QStandardItemModel(this);
    m_root = m_model->invisibleRootItem();
    const QString path = askForPath();
    if (path.isEmpty())
        return false;
    qDebug() << "Loading" << path;
    return read(path);
}

bool CsvFile::read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    m_model->setHorizontalHeaderLabels({tr("Emplacement"), tr("Min"), tr("Max")});
    QByteArray bytes = file.readAll();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString text = QString::fromLatin1(bytes);
    text.remove(QLatin1Char('\r'));

    QString field;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';') || c == QLatin1Char('\n')) {
            parse(field, c);
        } else {
            field.append(c);
            if (i == text.size() - 1)
                parse(field, QChar(0));
        }
    }
    file.close();
    return true;
}

void CsvFile::parse(QString &field, QChar separator)
{
    if (field.count(QLatin1Char('"')) % 2 != 0) {
        field.append(separator); // inside quotes: the separator belongs to the field
        return;
    }
    QString value = field;
    if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    value.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    m_fields << new QStandardItem(value);
    if (separator != QLatin1Char(';')) {
        addRecord(m_fields);
        qDeleteAll(m_fields);
        m_fields.clear();
    }
    field.clear();
}

bool CsvFile::addRecord(const QList<QStandardItem *> &fields)
{
    const int n = fields.size();
    if (n <= 4) {
        qDebug() << "Incorrect field number - ignored";
        return false;
    }
    const QString country = fields.at(0)->text();
    const QString state = fields.at(2)->text();
    const QString area = fields.at(3)->text();
    if (n % 2 != 0) {
        QMessageBox::warning(nullptr, tr("Importation"),
                             tr("L'enregistrement %1 / %2 / %3 comporte un nombre de champs incorrect<br/><br/>")
                                 .arg(country.toHtmlEscaped(), state.toHtmlEscaped(), area.toHtmlEscaped()),
                             QMessageBox::Ok);
        return false;
    }
    addCountry(country);
    addState(country, state);
    if (!addArea(country, state, area, fields)) {
        qWarning() << "Model update error ?" << country << "State=" << country + "/" + state + "/" + area;
        return false;
    }
    return true;
}

void CsvFile::appendNamedRow(QStandardItem *parent, const QString &name, bool checkable)
{
    auto *item = new QStandardItem(name);
    if (checkable) {
        item->setCheckable(true);
        item->setCheckState(Qt::Unchecked);
    }
    parent->appendRow({item, new QStandardItem(QStringLiteral(" ")), new QStandardItem(QStringLiteral(" "))});
}

QStandardItem *CsvFile::addCountry(const QString &country)
{
    if (QStandardItem *found = findCountry(country))
        return found;
    appendNamedRow(m_root, country, false);
    return findCountry(country);
}

QStandardItem *CsvFile::addState(const QString &country, const QString &state)
{
    if (QStandardItem *found = findState(country, state))
        return found;
    QStandardItem *countryItem = findCountry(country);
    if (!countryItem) {
        qWarning() << "Country" << country << "not found, cannot add state" << state;
        return nullptr;
    }
    appendNamedRow(countryItem, state, true);
    return findState(country, state);
}

QStandardItem *CsvFile::addArea(const QString &country, const QString &state, const QString &area,
                                const QList<QStandardItem *> &fields)
{
    QStandardItem *areaItem = findArea(country, state, area);
    if (!areaItem) {
        if (QStandardItem *stateItem = findState(country, state)) {
            appendNamedRow(stateItem, area, false);
            areaItem = findArea(country, state, area);
        } else {
            qWarning() << "Country/state not found" << country << "/" << state << ". Check file consistency";
        }
        if (!areaItem) {
            qWarning() << "Country/state" << country << "/" << state << "not found, cannot add area" << area;
            return nullptr;
        }
    }
    int pair = 1;
    for (int i = 4; i + 1 < fields.size(); i += 2, ++pair) {
        const QString lowText = fields.at(i)->text();
        const QString highText = fields.at(i + 1)->text();
        const qint64 low = wholeSpeed(lowText);
        const qint64 high = wholeSpeed(highText);
        if (low < high) {
            auto *lowItem = new QStandardItem(lowText);
            auto *highItem = new QStandardItem(highText);
            lowItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            highItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            areaItem->appendRow({new QStandardItem(QStringLiteral("%1").arg(pair)), lowItem, highItem});
        } else {
            qDebug() << "Country" << country << "State" << state << "Area" << area << "speed incorrect" << low
                     << ">=" << high << "ignored";
        }
    }
    return areaItem;
}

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
