/*
 * Asks for the file to write in a blocking save dialog, and separately completes a file name with
 * a suffix.
 */
#include "savefiledialog.h"

#include <QFileDialog>
#include <QFileInfo>

QString askSaveFileName(QWidget *parent, const QString &caption, const QString &proposed, const QString &filter,
                        const QString &suffix)
{
    QFileDialog dialog(parent, caption, proposed, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString withFileSuffix(const QString &fileName, const QString &suffix)
{
    if (QFileInfo(fileName).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return fileName;
    // With "csv", both "plan" and "plan." become "plan.csv", while "plan.v2" becomes
    // "plan.v2.csv".
    return fileName.endsWith(QLatin1Char('.')) ? fileName + suffix : fileName + QLatin1Char('.') + suffix;
}
