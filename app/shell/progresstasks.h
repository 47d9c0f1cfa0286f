#pragma once

#include "ui_ProgressTasks.h"

#include <QDialog>
#include <QHostInfo>
#include <QString>

class QProgressIndicator;

// The busy window: a text beside a spinner, centred over its parent (over the desktop
// without one). It keeps its 350 x 60 pixels while the text fits on two lines and grows
// downwards for a longer one (a report's file name), so no line is ever cut off. It also
// checks that the internet is reachable by a name lookup.
class ProgressTasks : public QDialog, public Ui::ProgressTasks
{
    Q_OBJECT

public:
    // A delay below 1 turns the spinner every 150 ms.
    ProgressTasks(QWidget *parent, const QString &text, int delay);
    // Frameless, with the parent's size as its text; needs a parent.
    explicit ProgressTasks(QWidget *parent);
    ~ProgressTasks() override;

    void setText(const QString &text);
    void centerAndShow();

    // Starts a lookup of the name resolver's address unless the internet was found already;
    // the answer arrives in lookedUp().
    void checkInternet();
    bool isInternetFound() const { return internetFound; }
    QProgressIndicator *spinner() const { return pIndicator; }

    // Address looked up by checkInternet(): "misc/nameResolver" of the settings file.
    static QString nameResolverAddress();

public slots:
    void lookedUp(QHostInfo host);

private:
    void build(Qt::WindowFlags flags, const QString &text);

    QProgressIndicator *pIndicator = nullptr;
    QWidget *pParent;
    bool internetFound = false;
};
