/*
 * Lets the user pick a language among radio buttons and translates between buttons and language
 * codes. A button has no code of its own: its position among the group's radio buttons is its
 * index in languageCodes. setLanguage() and selectedLanguage() both rely on
 * forEachLanguageButton() for that pairing, so the form's button order and the list must change
 * together.
 */
#include "welcome.h"

#include "ui_Welcome.h"

#include <QDebug>
#include <QRadioButton>

Welcome::Welcome(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Welcome)
    , languageCodes{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("de"),
                    QStringLiteral("nl"), QStringLiteral("pl"), QStringLiteral("it")}
{
    ui->setupUi(this);
}

Welcome::~Welcome()
{
    delete ui;
}

template<typename Visit>
void Welcome::forEachLanguageButton(Visit visit) const
{
    int index = 0;
    for (QObject *child : ui->groupBox_70->children()) {
        // Children that are not radio buttons, such as a layout, are passed over without using up
        // an index.
        auto *button = qobject_cast<QRadioButton *>(child);
        if (!button)
            continue;
        // The visitor returns false to end the walk once it has found its button.
        if (index >= languageCodes.size() || !visit(button, index))
            return;
        ++index;
    }
}

void Welcome::setLanguage(const QString &locale)
{
    if (locale.isEmpty())
        return;
    // "de_DE" is cut to "de"; a bare "de" passes unchanged.
    const QString language = locale.split(QLatin1Char('_')).first().toLower();
    forEachLanguageButton([&](QRadioButton *button, int index) {
        if (languageCodes.at(index).toLower() != language)
            return true;
        button->setChecked(true);
        return false;
    });
}

QString Welcome::selectedLanguage() const
{
    QString code = QStringLiteral("fr");
    forEachLanguageButton([&](QRadioButton *button, int index) {
        if (!button->isChecked())
            return true;
        qDebug() << "language current item" << button->text() << "selected" << index;
        code = languageCodes.at(index);
        return false;
    });
    return code;
}
