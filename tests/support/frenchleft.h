#pragma once

#include "translationsource.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>

// The texts a window in a language shows that are French source texts of the program left
// untranslated: a text set without tr(), set before the translator was installed, or whose
// translation is missing. A shown text counts when it is one of the program's source texts
// (or one of them with its placeholders filled) and is neither a translation of the
// language nor on the allow-list of texts that stay as their source: the numbers, names,
// dates and units that come from the sign or from data are no source texts and never count.
class FrenchLeft
{
public:
    // The sources and the translations of `program` in `language`, read from the ".ts" file
    // of that language in `sourceDirectory` (every file holds all of the program's sources).
    FrenchLeft(const QString &sourceDirectory, const QString &program, const QString &language)
    {
        using namespace TranslationSource;
        const QVector<Message> messages =
            readTs(QStringLiteral("%1/%2_%3.ts").arg(sourceDirectory, program, language), &m_error);
        QSet<QString> allowed;
        for (const auto &entry : readAllowList(sourceDirectory)) {
            if (entry.first == QLatin1String("*") || entry.first == language)
                allowed.insert(shown(entry.second));
        }
        QSet<QString> translations;
        QStringList translationPatterns;
        QStringList sourcePatterns;
        for (const Message &message : messages) {
            if (message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete"))
                continue;
            if (message.finished()) {
                for (const QString &form : message.forms) {
                    translations.insert(shown(form));
                    if (const QString pattern = filledPattern(shown(form)); !pattern.isEmpty())
                        translationPatterns << pattern;
                }
            }
            const QString source = shown(message.source);
            if (!hasLetters(source) || allowed.contains(source))
                continue;
            m_sources.insert(source);
            if (const QString pattern = filledPattern(source); !pattern.isEmpty())
                sourcePatterns << pattern;
        }
        m_sources.subtract(translations);
        if (messages.isEmpty() && m_error.isEmpty())
            m_error = QStringLiteral("no text in %1_%2.ts").arg(program, language);
        m_translationPattern = anyOf(translationPatterns);
        m_sourcePattern = anyOf(sourcePatterns);
        m_translations = translations;
    }

    // Empty when the translation source was read.
    QString error() const { return m_error; }

    // One line per French text shown under `root`: "<object path> <class> "<text>"".
    QStringList in(QWidget *root) const
    {
        QStringList found;
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *widget : widgets) {
            if (widget != root && !widget->isVisibleTo(root))
                continue;
            for (const QString &text : textsOf(widget)) {
                const QString seen = shown(text);
                if (isFrench(seen))
                    found << QStringLiteral("%1 %2 \"%3\"").arg(path(widget, root),
                                                               QLatin1String(widget->metaObject()->className()), seen);
            }
        }
        found.removeDuplicates();
        return found;
    }

    // The text as a reader sees it: without tags, accelerators and the window's "[*]".
    static QString shown(QString text)
    {
        text = TranslationSource::visibleText(text);
        text.remove(QStringLiteral("[*]"));
        static const QRegularExpression accelerator(QStringLiteral("&(.)"));
        text.replace(accelerator, QStringLiteral("\\1"));
        return text.simplified();
    }

private:
    bool isFrench(const QString &seen) const
    {
        if (!hasLetters(seen) || m_translations.contains(seen))
            return false;
        if (m_sources.contains(seen))
            return true;
        return m_sourcePattern.isValid() && !m_sourcePattern.pattern().isEmpty() && m_sourcePattern.match(seen).hasMatch()
               && !(m_translationPattern.isValid() && !m_translationPattern.pattern().isEmpty()
                    && m_translationPattern.match(seen).hasMatch());
    }

    static bool hasLetters(const QString &text) { return TranslationSource::hasLetters(text); }

    // A text with placeholders as a pattern of the texts it gives once they are filled; empty
    // for a text without placeholders or one whose fixed part holds no letter (it would
    // match any text).
    static QString filledPattern(const QString &text)
    {
        static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
        const QStringList parts = text.split(placeholder);
        if (parts.size() < 2 || !hasLetters(parts.join(QString())))
            return QString();
        QStringList escaped;
        for (const QString &part : parts)
            escaped << QRegularExpression::escape(part);
        return escaped.join(QStringLiteral(".+"));
    }

    static QRegularExpression anyOf(const QStringList &patterns)
    {
        if (patterns.isEmpty())
            return QRegularExpression();
        QRegularExpression pattern(QStringLiteral("^(?:%1)$").arg(patterns.join(QLatin1Char('|'))),
                                   QRegularExpression::DotMatchesEverythingOption);
        pattern.optimize();
        return pattern;
    }

    // What the user reads of a widget: its own text, its items, its headers, its title. A
    // text view's text is taken both as plain text and as the HTML it may have been set from.
    static QStringList textsOf(QWidget *widget)
    {
        QStringList texts;
        if (widget->isWindow())
            texts << widget->windowTitle();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            texts << box->title();
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->isTabVisible(i))
                    texts << tabs->tabText(i);
            }
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                if (!list->item(i)->isHidden())
                    texts << list->item(i)->text();
            }
        }
        if (auto *header = qobject_cast<QHeaderView *>(widget); header && header->model()) {
            const int count = header->orientation() == Qt::Horizontal ? header->model()->columnCount()
                                                                      : header->model()->rowCount();
            for (int section = 0; section < count; ++section) {
                if (!header->isSectionHidden(section))
                    texts << header->model()->headerData(section, header->orientation()).toString();
            }
        }
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            texts << edit->text() << edit->placeholderText();
        if (auto *edit = qobject_cast<QTextEdit *>(widget))
            texts << edit->toPlainText() << edit->toHtml();
        if (auto *bar = qobject_cast<QStatusBar *>(widget))
            texts << bar->currentMessage();
        if (auto *spin = qobject_cast<QSpinBox *>(widget))
            texts << spin->prefix() << spin->suffix() << spin->specialValueText();
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget))
            texts << spin->prefix() << spin->suffix() << spin->specialValueText();
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->isVisible())
                    texts << action->text();
            }
        }
        return texts;
    }

    static QString path(const QWidget *widget, const QWidget *root)
    {
        QStringList names;
        for (const QWidget *w = widget; w; w = w->parentWidget()) {
            names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
            if (w == root)
                break;
        }
        return names.join(QLatin1Char('/'));
    }

    QString m_error;
    QSet<QString> m_sources;
    QSet<QString> m_translations;
    QRegularExpression m_sourcePattern;
    QRegularExpression m_translationPattern;
};
