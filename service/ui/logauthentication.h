#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class LogAuthentication;
}

// The record-mode lock: a masked 16-character password field and the two checks against
// the expected Keccak-512 digest kept in the settings ("maintenance/recordPasswordDigest",
// 128 hexadecimal digits, either case). Nothing typed or derived from it reaches a log.
class LogAuthentication : public QDialog
{
    Q_OBJECT

public:
    explicit LogAuthentication(QWidget *parent = nullptr);
    ~LogAuthentication() override;

    QString password() const;
    // Whether the typed text hashes to the expected digest; the field is emptied afterwards,
    // so the dialog keeps no password once it was checked.
    bool checkPassword();
    // Whether the first line of the file at `path`, line end included, upper-cased and cut
    // at its first NUL, is the expected digest. A missing or unreadable file does not match.
    static bool checkKeyFile(const QString &path);

private:
    Ui::LogAuthentication *ui;
};
