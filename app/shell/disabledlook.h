#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QListWidget;
class QStatusBar;

// The icon of a picture file whose disabled look is plainly dimmed. The framework's own
// disabled version of a grey or pale picture is hardly told from the enabled one, above all
// on the dark page list and tool strips.
QIcon iconWithDimmedDisabledLook(const QString &file);

// Tells in the status bar why a disabled row of a list cannot be chosen, while the pointer
// is over it or when it is clicked; the message goes once the pointer leaves the row.
class DisabledRowHint : public QObject
{
    Q_OBJECT

public:
    DisabledRowHint(QListWidget *list, QStatusBar *statusBar);

    void setText(const QString &text) { m_text = text; }
    QString text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pointAt(const QPoint &position);

    QListWidget *m_list;
    QStatusBar *m_statusBar;
    QString m_text;
    bool m_shown = false;
};
