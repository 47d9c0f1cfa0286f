#include "mainwindow.h"

#include "apppaths.h"
#include "languagefiles.h"
#include "welcome.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QTranslator>

namespace {

const char *const translationBases[] = {"vyrcom", "vyrgraph"};

// Where a language choice is written: the user's own language folder, made again when it
// went away since the start. The folder beside the program may be shared by every user of
// the machine, or not writable: it is only read.
QString activeLanguageFolder()
{
    const QString folder = QORV_LANGDIR();
    if (!QDir().mkpath(folder))
        qCritical() << "Cannot create the language folder" << folder;
    return folder;
}

// "de" gives "de_DE".
QString localeName(const QString &code)
{
    return QStringLiteral("%1_%2").arg(code, code.toUpper());
}

// Takes the translator out of the application and deletes it.
void dropTranslator(QTranslator *&translator)
{
    QApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

// The first active language file that was not replaced, and why. The framework words a file
// error in the language installed when the error happens, and the window may change its
// language before the box shows: a missing language file, the common case, is worded when
// the window reports it instead, so that the whole box reads in one language.
class LanguageFileFailure
{
public:
    bool isEmpty() const { return m_file.isEmpty(); }
    QString file() const { return m_file; }

    // `source` is the language file being copied, when the copy failed.
    void note(const QString &file, const QString &reason, const QString &source = QString())
    {
        if (!m_file.isEmpty())
            return;
        m_file = file;
        m_reason = reason;
        if (!source.isEmpty() && !QFile::exists(source))
            m_missingSource = source;
    }

    QString reason() const
    {
        if (m_missingSource.isEmpty())
            return m_reason;
        return QCoreApplication::translate("MainWindow", "le fichier de langue %1 est introuvable")
            .arg(QDir::toNativeSeparators(m_missingSource));
    }

private:
    QString m_file;
    QString m_reason;
    QString m_missingSource;
};

} // namespace

QString MainWindow::locale() const
{
    return szLanguage;
}

void MainWindow::setLocale(const QString &name)
{
    szLanguage = name;
}

void MainWindow::buildLanguageList()
{
    static const char *const languages[][2] = {
        {QT_TRANSLATE_NOOP("QApplication", "Français"), "fr"},
        {QT_TRANSLATE_NOOP("QApplication", "English"), "en"},
        {QT_TRANSLATE_NOOP("QApplication", "Español"), "es"},
        {QT_TRANSLATE_NOOP("QApplication", "Deutsch"), "de"},
        {QT_TRANSLATE_NOOP("QApplication", "Polski"), "pl"},
        {QT_TRANSLATE_NOOP("QApplication", "Nederlands"), "nl"},
        {QT_TRANSLATE_NOOP("QApplication", "Suomalainen"), "fi"},
        {QT_TRANSLATE_NOOP("QApplication", "Italiano"), "it"},
    };
    rgLanguages.clear();
    for (const auto &language : languages)
        rgLanguages.append({QApplication::translate("QApplication", language[0]), QLatin1String(language[1])});
}

QStringList MainWindow::languageNames() const
{
    QStringList names;
    for (const auto &language : rgLanguages)
        names << language.first;
    return names;
}

QString MainWindow::languageCode(const QString &name) const
{
    for (const auto &language : rgLanguages) {
        if (language.first == name)
            return language.second;
    }
    return QString();
}

void MainWindow::checkLanguage()
{
    const QStringList names = languageNames();
    const QString current = szLanguage.split(QLatin1Char('_')).first();
    qDebug() << "CURRENT LOCALE" << current << szLanguage;

    static const QStringList menuOrder = {QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("es"),
                                          QStringLiteral("de"), QStringLiteral("pl"), QStringLiteral("nl"),
                                          QStringLiteral("fi"), QStringLiteral("it")};
    const int preselected = qMax(0, menuOrder.indexOf(current));

    bool accepted = false;
    const QString chosen =
        QInputDialog::getItem(this, tr("Langage"), tr("Langue:"), names, preselected, false, &accepted);
    if (!accepted || chosen.isEmpty())
        return;

    qDebug() << "Langue retenue:" << chosen;
    const QString code = languageCode(chosen);
    const QString installed = installedLanguageDirectory() + QLatin1Char('/');
    const QString active = activeLanguageFolder();
    LanguageFileFailure failure;
    bool activeKept = false;
    for (const char *base : translationBases) {
        const QString destination = QStringLiteral("%1%2.qm").arg(active, QLatin1String(base));
        qDebug() << "Ready to replace file" << destination;
        QFile active(destination);
        const bool kept = active.exists() && !active.remove();
        if (kept)
            qCritical() << "Cannot remove" << destination;
        activeKept = activeKept || (kept && qstrcmp(base, "vyrcom") == 0);

        const QString source = installed + QStringLiteral("%1_%2.qm").arg(QLatin1String(base), code);
        const QString locale = localeName(code);
        const QString translation = QStringLiteral("vyrcom_%1").arg(code);
        qDebug() << "Copying " << source << " to " << destination;
        QFile language(source);
        if (!language.copy(destination)) {
            qCritical() << "setting new language :" << source << " dst=" << destination << " locale=" << locale
                        << "[Failed]";
            if (kept)
                failure.note(destination, active.errorString());
            else
                failure.note(destination, language.errorString(), source);
        } else {
            qDebug() << "setting new language :" << source << " dst=" << destination << " locale=" << locale
                     << " trans=" << translation;
        }

        // vyrcom's active file could not be replaced: the next start keeps the language it
        // had, and so does this window.
        if (activeKept)
            continue;
        szLanguage = locale;
        installTranslator(translation);
        qDebug() << "setting new language - done";
    }
    if (!failure.isEmpty())
        reportLanguageFailure(failure.file(), failure.reason());
}

void MainWindow::reportLanguageFailure(const QString &file, const QString &reason)
{
    const QString failure = tr("le fichier %1 n'a pas pu être remplacé (%2)").arg(QDir::toNativeSeparators(file), reason);
    QMessageBox::warning(this, tr("Vyrcom"), tr("La langue n'a pas pu être changée : %1.").arg(failure));
}

void MainWindow::chooseLanguage(QString szLocale)
{
    delete pWelcome;
    pWelcome = new Welcome;
    pWelcome->setLanguage(szLocale);
    if (pWelcome->exec() == QDialog::Accepted) {
        qDebug() << "Updating application language ...";
        languageFile(pWelcome->selectedLanguage());
    }
    delete pWelcome;
    pWelcome = nullptr;
}

void MainWindow::languageFile(QString szISO)
{
    const bool french = szISO.startsWith(QLatin1String("fr"), Qt::CaseInsensitive);
    const QString installed = installedLanguageDirectory() + QLatin1Char('/');
    const QString active = activeLanguageFolder();
    LanguageFileFailure failure;
    bool activeKept = false;
    for (const char *base : translationBases) {
        const QString destination = QStringLiteral("%1%2.qm").arg(active, QLatin1String(base));
        qDebug() << "Ready to replace file" << destination;
        QFile active(destination);
        if (active.exists() && !active.remove()) {
            qCritical() << "Cannot remove" << destination;
            failure.note(destination, active.errorString());
            activeKept = activeKept || qstrcmp(base, "vyrcom") == 0;
            continue;
        }
        if (!french) {
            const QString source = QStringLiteral("%1%2_%3.qm").arg(installed, QLatin1String(base), szISO);
            qDebug() << "Copying " << source << " to " << destination;
            QFile language(source);
            if (!language.copy(destination))
                failure.note(destination, language.errorString(), source);
        }
    }
    // vyrcom's active file could not be replaced: the next start keeps the language it had,
    // and so does this window.
    if (activeKept) {
        reportLanguageFailure(failure.file(), failure.reason());
        return;
    }

    qDebug() << "setting new language - start";
    szLanguage = localeName(szISO);
    qDebug() << "Setting locale" << szLanguage;

    QString translation;
    if (french) {
        qDebug() << "Loading file : Default language used, not file needed";
    } else {
        translation = QStringLiteral("vyrcom_%1").arg(szISO.toLower());
        qDebug() << "Loading file" << translation;
    }
    installTranslator(translation);
    qDebug() << "setting new language - done";
    if (!failure.isEmpty())
        reportLanguageFailure(failure.file(), failure.reason());
}

void MainWindow::installTranslator(QString file)
{
    // The form is translated again from the device model: unsent edits go there first.
    collectFrameFromGui(&currentFrame);
    const QString path = installedLanguageDirectory();
    qDebug() << "Global language change. loading" << file << "from path" << path;

    if (pTranslator) {
        qDebug() << "Removing previously installed translator";
        dropTranslator(pTranslator);
    }

    qDebug() << "Creating new translator object";
    // French has no file of its own, but the framework's texts (its buttons) are French too.
    installSystemTranslator(file.isEmpty() ? szLanguage : file);
    pTranslator = new QTranslator;

    qDebug() << "Loading new translator";
    if (!file.isEmpty() && pTranslator->load(file, path))
        qDebug() << "Translator loaded successfully";
    else if (file.isEmpty())
        qDebug() << "Default translator loaded";
    else
        qWarning() << "Translator loading error";

    // Installed even when empty: it changes no text and the language-change event still
    // translates the window again.
    QApplication::installTranslator(pTranslator);
    currentFrame.retranslateFunctionDescriptions();
}

void MainWindow::installSystemTranslator(QString name)
{
    const QString path = installedLanguageDirectory();
    qDebug() << "System language change. loading" << name << "from path" << path;

    if (pQtTranslator) {
        qDebug() << "Removing previously installed system translator";
        dropTranslator(pQtTranslator);
    }
    pQtTranslator = new QTranslator;

    const QStringList parts = name.split(QLatin1Char('_'));
    if (parts.size() < 2)
        return;
    // Lower case: "de_DE" and "vyrcom_de" both name qt_de.qm on a case-sensitive file system.
    const QString translation = QStringLiteral("qt_%1").arg(parts.at(1).toLower());
    qDebug() << "loading qt system translation" << translation;
    if (pQtTranslator->load(translation, path)) {
        qDebug() << "Installing qt system translation" << translation;
        QApplication::installTranslator(pQtTranslator);
    }
}
