// Checks the translation sources in translations/ against the rules translators follow:
// the glossary's terms, the texts that may stay as their source, and the placeholders.
//
// Glossary rule (translations/glossary.tsv: one row per term, the French term first, then one
// column per language, then a note):
// - a cell holds one or more forms separated by "|"; a "*" at the end of a word lets any
//   letters follow (an inflection: "campagne*" is also "campagnes"), a "*" at its start lets
//   any letters come before (a compound: "*schwelle*" is in "Anzeigeschwelle");
// - texts are compared as the reader sees them: HTML tags, accelerators ("&"), case and
//   accents left out;
// - where French terms of several rows overlap in a source text, the longest one decides
//   ("antenne radar" rather than "radar"; on equal lengths the earlier row), so a term is
//   checked once per place;
// - for every term found in the source text of a finished translation, one of the forms of
//   the language's cell must be in the translation. Unfinished texts, texts kept as their
//   source (the allow-list's texts) and empty cells are not checked.

#include "testmain.h"
#include "translationsource.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

using namespace TranslationSource;

namespace {

const QStringList languages = {"en", "es", "de", "pl", "nl", "fi", "it"};
const QStringList programs = {"vyrcom", "vyrgraph"};

QString sourceDir()
{
    return QStringLiteral(VYR_TRANSLATION_SOURCE_DIR);
}

// The visible text without accelerators, in lower case and without accents.
QString comparable(const QString &text)
{
    const QString decomposed = visibleText(text).remove('&').toLower().normalized(QString::NormalizationForm_D);
    QString result;
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        result += c == QChar(0x2019) ? QChar('\'') : c;
    }
    return result;
}

// One form of a glossary cell as a pattern over comparable texts.
QRegularExpression formPattern(const QString &form)
{
    QStringList words;
    for (QString word : comparable(form).split(' ', Qt::SkipEmptyParts)) {
        const bool anyBefore = word.startsWith('*');
        const bool anyAfter = word.endsWith('*');
        word.remove('*');
        words << QStringLiteral("%1%2%3")
                     .arg(anyBefore ? QStringLiteral("[\\p{L}\\p{N}]*") : QStringLiteral("(?<![\\p{L}\\p{N}])"),
                          QRegularExpression::escape(word),
                          anyAfter ? QStringLiteral("[\\p{L}\\p{N}]*") : QStringLiteral("(?![\\p{L}\\p{N}])"));
    }
    return QRegularExpression(words.join(QStringLiteral("\\s+")), QRegularExpression::UseUnicodePropertiesOption);
}

struct GlossaryRow
{
    QString french;
    QVector<QRegularExpression> frenchForms;
    QMap<QString, QStringList> forms; // language code: the cell's forms
};

QVector<GlossaryRow> readGlossary(QString *error)
{
    QVector<GlossaryRow> glossary;
    const QVector<QStringList> rows = readTable(sourceDir() + "/glossary.tsv");
    if (rows.isEmpty()) {
        *error = QStringLiteral("no glossary.tsv");
        return glossary;
    }
    const QStringList header = rows.first();
    if (header.value(0) != QLatin1String("fr") || header.mid(1, languages.size()) != languages) {
        *error = QStringLiteral("glossary.tsv header: %1").arg(header.join(','));
        return glossary;
    }
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList &cells = rows.at(i);
        if (cells.size() < 1 + languages.size() || cells.first().trimmed().isEmpty()) {
            *error = QStringLiteral("glossary.tsv row %1 has %2 cells").arg(i + 1).arg(cells.size());
            return glossary;
        }
        GlossaryRow row;
        row.french = cells.first();
        for (const QString &form : cells.first().split('|'))
            row.frenchForms << formPattern(form);
        for (int column = 0; column < languages.size(); ++column) {
            const QString cell = cells.at(column + 1).trimmed();
            if (!cell.isEmpty())
                row.forms.insert(languages.at(column), cell.split('|'));
        }
        glossary << row;
    }
    return glossary;
}

// The glossary rows whose French term decides at some place of the text, longest first.
QVector<int> termsIn(const QVector<GlossaryRow> &glossary, const QString &text)
{
    struct Found
    {
        int start;
        int length;
        int row;
    };
    QVector<Found> found;
    const QString seen = comparable(text);
    for (int row = 0; row < glossary.size(); ++row) {
        for (const QRegularExpression &pattern : glossary.at(row).frenchForms) {
            auto it = pattern.globalMatch(seen);
            while (it.hasNext()) {
                const QRegularExpressionMatch match = it.next();
                found.append({match.capturedStart(), match.capturedLength(), row});
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.length > b.length; });
    QVector<bool> taken(seen.size(), false);
    QVector<int> rows;
    for (const Found &f : found) {
        if (std::any_of(taken.begin() + f.start, taken.begin() + f.start + f.length, [](bool t) { return t; }))
            continue;
        std::fill(taken.begin() + f.start, taken.begin() + f.start + f.length, true);
        if (!rows.contains(f.row))
            rows << f.row;
    }
    return rows;
}

bool containsForm(const QStringList &forms, const QString &translation)
{
    const QString seen = comparable(translation);
    return std::any_of(forms.begin(), forms.end(),
                       [&seen](const QString &form) { return formPattern(form).match(seen).hasMatch(); });
}

// Lists the faults one a line (a message of the test framework is cut short) and says how many.
QByteArray report(const QStringList &faults, const char *what)
{
    for (const QString &fault : faults)
        qWarning().noquote() << fault;
    return QStringLiteral("%1 texts %2 (listed above)").arg(faults.size()).arg(QLatin1String(what)).toUtf8();
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyFileReads_data() { filesTable(); }
    void everyFileReads();
    void glossaryTermsTranslatedAlike_data() { filesTable(); }
    void glossaryTermsTranslatedAlike();
    void glossaryTermsOccurInTheSources();
    void glossaryRuleMatches_data();
    void glossaryRuleMatches();
    void longestTermDecides_data();
    void longestTermDecides();
    void sameAsSourceOnlyWhenAllowed_data() { filesTable(); }
    void sameAsSourceOnlyWhenAllowed();
    void placeholdersKept_data() { filesTable(); }
    void placeholdersKept();

private:
    void filesTable();
    QVector<Message> messagesOf(const QString &file);

    QVector<GlossaryRow> m_glossary;
    QMap<QString, QVector<Message>> m_files;
};

void TestTranslations::initTestCase()
{
    QString error;
    m_glossary = readGlossary(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QString &program : programs) {
        for (const QString &code : languages) {
            const QString name = QStringLiteral("%1_%2.ts").arg(program, code);
            m_files.insert(name, readTs(sourceDir() + '/' + name, &error));
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
}

void TestTranslations::filesTable()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("code");
    for (const QString &program : programs) {
        for (const QString &code : languages)
            QTest::newRow(qPrintable(program + '_' + code)) << QStringLiteral("%1_%2.ts").arg(program, code) << code;
    }
}

QVector<Message> TestTranslations::messagesOf(const QString &file)
{
    return m_files.value(file);
}

// Each file holds every text of its program: the two programs' files have the same texts in
// every language.
void TestTranslations::everyFileReads()
{
    QFETCH(QString, file);
    const QVector<Message> messages = messagesOf(file);
    QVERIFY(messages.size() > 100);
    const QString english = file.section('_', 0, 0) + "_en.ts";
    QSet<QString> ours;
    QSet<QString> theirs;
    for (const Message &message : messages) {
        if (message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete"))
            ours.insert(message.context + '\n' + message.source + '\n' + message.comment);
    }
    for (const Message &message : messagesOf(english)) {
        if (message.type != QLatin1String("vanished") && message.type != QLatin1String("obsolete"))
            theirs.insert(message.context + '\n' + message.source + '\n' + message.comment);
    }
    QCOMPARE(ours, theirs);
}

void TestTranslations::glossaryTermsTranslatedAlike()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    QStringList faults;
    for (const Message &message : messagesOf(file)) {
        if (!message.finished())
            continue;
        for (const QString &translation : message.forms) {
            if (translation == message.source)
                continue;
            for (int row : termsIn(m_glossary, message.source)) {
                const QStringList forms = m_glossary.at(row).forms.value(code);
                if (!forms.isEmpty() && !containsForm(forms, translation))
                    faults << QStringLiteral("%1 needs \"%2\" for \"%3\"")
                                  .arg(message.describe(), forms.join('|'), m_glossary.at(row).french);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), report(faults, "miss a glossary term").constData());
}

// A row no French text uses is a term of no one: the glossary follows the sources.
void TestTranslations::glossaryTermsOccurInTheSources()
{
    QVector<int> uses(m_glossary.size(), 0);
    for (const QString &program : programs) {
        for (const Message &message : messagesOf(program + "_en.ts")) {
            for (int row : termsIn(m_glossary, message.source))
                ++uses[row];
        }
    }
    QStringList unused;
    for (int row = 0; row < m_glossary.size(); ++row) {
        if (uses.at(row) == 0)
            unused << m_glossary.at(row).french;
    }
    QVERIFY2(unused.isEmpty(), qPrintable("terms in no source text: " + unused.join(", ")));
    QVERIFY(m_glossary.size() >= 40);
}

void TestTranslations::glossaryRuleMatches_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("passes");
    QTest::newRow("plural of a stem") << "Campagnes" << "campagne*" << "campaign*" << "Campaigns" << true;
    QTest::newRow("accent and case") << "TELECHARGEMENT" << "téléchargement" << "download*" << "DOWNLOAD" << true;
    QTest::newRow("accelerator") << "&Effacer" << "effac*" << "eras*" << "E&rase" << true;
    QTest::newRow("html tags") << "<b>Seuil</b> d'affichage" << "seuil*" << "threshold*" << "Display <i>threshold</i>"
                               << true;
    QTest::newRow("word start") << "Seuil" << "seuil*" << "threshold*" << "Subthreshold" << false;
    QTest::newRow("compound") << "Seuil" << "seuil*" << "*schwelle*" << "Anzeigeschwellen" << true;
    QTest::newRow("whole word") << "Sens" << "sens" << "direction*" << "Directional" << true;
    QTest::newRow("whole word without star") << "Sens" << "sens" << "way" << "Ways" << false;
    QTest::newRow("other term") << "Seuil" << "seuil*" << "threshold*" << "Limit" << false;
    QTest::newRow("term inside a word is no term") << "Ressentir" << "sens" << "direction*" << "Feel" << true;
}

// The matching rule on its own, with a one-row glossary.
void TestTranslations::glossaryRuleMatches()
{
    QFETCH(QString, source);
    QFETCH(QString, term);
    QFETCH(QString, form);
    QFETCH(QString, translation);
    QFETCH(bool, passes);
    GlossaryRow row;
    row.french = term;
    row.frenchForms << formPattern(term);
    row.forms.insert("en", {form});
    const QVector<int> rows = termsIn({row}, source);
    QCOMPARE(rows.isEmpty() || containsForm(row.forms.value("en"), translation), passes);
}

void TestTranslations::longestTermDecides_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("passes");
    QTest::newRow("the longer term covers the shorter") << "Défaut de l'antenne radar" << "Radar antenna fault" << true;
    QTest::newRow("the shorter term alone") << "Nom du radar" << "Radar name" << false;
    QTest::newRow("both terms at two places") << "Antenne radar du radar" << "Radar antenna of the sign" << true;
    QTest::newRow("second place missed") << "Antenne radar du radar" << "Radar antenna of the radar" << false;
}

void TestTranslations::longestTermDecides()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, passes);
    GlossaryRow sign;
    sign.french = "radar*";
    sign.frenchForms << formPattern(sign.french);
    sign.forms.insert("en", {"sign*"});
    GlossaryRow antenna;
    antenna.french = "antenne* radar";
    antenna.frenchForms << formPattern(antenna.french);
    antenna.forms.insert("en", {"radar antenna*"});
    const QVector<GlossaryRow> glossary = {sign, antenna};
    bool allFound = true;
    for (int row : termsIn(glossary, source))
        allFound = allFound && containsForm(glossary.at(row).forms.value("en"), translation);
    QCOMPARE(allFound, passes);
}

void TestTranslations::sameAsSourceOnlyWhenAllowed()
{
    QFETCH(QString, file);
    QFETCH(QString, code);
    static const QSet<QPair<QString, QString>> allowed = readAllowList(sourceDir());
    QStringList faults;
    for (const Message &message : messagesOf(file)) {
        if (!message.finished())
            continue;
        const QString seen = visibleText(message.source);
        for (const QString &translation : message.forms) {
            if (translation == message.source && hasLetters(seen) && !allowed.contains({"*", seen})
                && !allowed.contains({code, seen}))
                faults << message.describe();
        }
    }
    QVERIFY2(faults.isEmpty(), report(faults, "equal their source and are not on same-as-source.tsv").constData());
}

void TestTranslations::placeholdersKept()
{
    QFETCH(QString, file);
    QStringList faults;
    for (const Message &message : messagesOf(file)) {
        if (!message.finished() || message.numerus)
            continue;
        for (const QString &translation : message.forms) {
            if (translation.isEmpty() || placeholders(translation) != placeholders(message.source))
                faults << message.describe();
        }
    }
    QVERIFY2(faults.isEmpty(), report(faults, "have other placeholders than their source").constData());
}

VYR_TEST_CORE_MAIN(TestTranslations)
#include "tst_translations.moc"
