#pragma once

#include <QFileDialog>
#include <QLineEdit>

// Chooses `path` in an open file dialog. selectFile() alone leaves the name field as it is
// while that field has the focus, which depends on window activation; so the whole path is
// typed in the field too (the dialog takes a typed path as it stands, even in a missing folder).
inline void chooseInFileDialog(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    if (auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        nameEdit->setText(path);
}
