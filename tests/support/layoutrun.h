#pragma once

#include <QDate>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

// What the layout tests of both programs share: which languages they run in, the pictures
// they can leave for a person, and how they report cut texts and texts left in French.
namespace LayoutRun {

// The build's language folder, or the one VYR_LAYOUT_LANGUAGE_DIR names (compiled files of
// translations the build does not hold yet).
inline QString languageDirectory(const QString &built)
{
    const QString chosen = qEnvironmentVariable("VYR_LAYOUT_LANGUAGE_DIR");
    return chosen.isEmpty() ? built : chosen;
}

// VYR_LAYOUT_LANGUAGES ("de pl", say) runs the same rows for those languages only.
inline bool languageChosen(const QString &code)
{
    const QStringList chosen = qEnvironmentVariable("VYR_LAYOUT_LANGUAGES").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return chosen.isEmpty() || chosen.contains(code);
}

// French, and every language whose file of `program` translates something: the files of the
// languages nobody translated yet are built empty.
inline QStringList testedLanguages(const QString &program, const QString &directoryPath)
{
    QStringList codes;
    if (languageChosen(QStringLiteral("fr")))
        codes << QStringLiteral("fr");
    const QDir directory(directoryPath);
    const QString prefix = program + QLatin1Char('_');
    const QStringList files = directory.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - 3);
        QTranslator translator;
        if (code != QLatin1String("fr") && languageChosen(code) && translator.load(directory.filePath(file))
            && !translator.isEmpty())
            codes << code;
    }
    return codes;
}

// The widest text `write` gives a day of a year (every weekday and month name, two-digit
// days) in the label's font: what a date label must have room for.
template <typename Write>
QString widestDate(QLabel *label, Write write)
{
    label->ensurePolished();
    const QFontMetrics metrics(label->font());
    QString widest;
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
        const QString text = write(day);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    }
    return widest;
}

// With VYR_LAYOUT_SHOTS naming a folder, each form checked is left there as a picture too, for
// a person to look at (the pages the menu hides included).
inline void keepPicture(QWidget *form, const QString &program, const QString &language, const QString &name)
{
    const QString folder = qEnvironmentVariable("VYR_LAYOUT_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    form->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, program, language, name));
}

// Qt Test cuts long messages: each text goes on a line of its own, the failure counts them.
inline QString report(const QString &form, const QString &language, const QStringList &misfits)
{
    for (const QString &misfit : misfits)
        qInfo("cut in %s, %s: %s", qPrintable(language), qPrintable(form), qPrintable(misfit));
    return QStringLiteral("%1 texts cut in %2 (%3)").arg(misfits.size()).arg(form, language);
}

// The texts left in French, reported as the cut texts are.
inline QString reportFrench(const QString &form, const QString &language, const QStringList &texts)
{
    for (const QString &text : texts)
        qInfo("French in %s, %s: %s", qPrintable(language), qPrintable(form), qPrintable(text));
    return QStringLiteral("%1 texts left in French in %2 (%3)").arg(texts.size()).arg(form, language);
}

// Both faults of a form in one failure: the cut texts and the texts left in French.
inline QString report(const QString &form, const QString &language, const QStringList &misfits,
                      const QStringList &french)
{
    QStringList parts;
    if (!misfits.isEmpty())
        parts << report(form, language, misfits);
    if (!french.isEmpty())
        parts << reportFrench(form, language, french);
    return parts.join(QStringLiteral("; "));
}

} // namespace LayoutRun
