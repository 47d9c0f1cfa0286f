#pragma once

#include <QObject>
#include <QTableWidgetItem>

// A table cell showing a date and time as "dd/MM/yyyy hh:mm" that sorts by that date and time
// rather than by its text. Cells whose text is not in that form (seconds included, empty)
// sort before every dated cell, and among themselves by text.
class QTableWidgetItemDate : public QObject, public QTableWidgetItem
{
    Q_OBJECT

public:
    explicit QTableWidgetItemDate(const QString &text = QString());

    // Only the other cell's display text counts: it need not be a date cell.
    bool operator<(const QTableWidgetItem &other) const override;
};
