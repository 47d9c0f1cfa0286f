#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

namespace Ui {
class Welcome;
}

// The first-start language dialog: one radio button per language of the interface; OK
// gives the two-letter code of the one chosen.
class Welcome : public QDialog
{
    Q_OBJECT

public:
    explicit Welcome(QWidget *parent = nullptr);
    ~Welcome() override;

    // Checks the button of the locale's language ("de_DE" checks "Deutsch", letter case
    // ignored); an empty or unknown locale checks none.
    void setLanguage(const QString &locale);
    // Code of the checked button; "fr" when none is checked.
    QString selectedLanguage() const;

private:
    // The group box's radio buttons in child order, at most one per code.
    template<typename Visit>
    void forEachLanguageButton(Visit visit) const;

    Ui::Welcome *ui;
    const QStringList languageCodes;
};
