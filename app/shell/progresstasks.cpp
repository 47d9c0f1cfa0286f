/*
 * Shows a small box with a text and a running indicator, and can check from there whether host
 * names resolve. Both constructors call build first, because it creates the form and pIndicator
 * that they then put in the layout. Text changes go through centerAndShow, so size and position
 * follow the text. checkInternet starts a lookup whose answer reaches lookedUp later, and
 * internetFound holds the result.
 */
#include "progresstasks.h"

#include "apppaths.h"
#include "qprogressindicator.h"

#include <QGuiApplication>
#include <QDebug>
#include <QHostAddress>
#include <QLayout>
#include <QScreen>
#include <QSettings>

ProgressTasks::ProgressTasks(QWidget *parent, const QString &text, int delay)
    : QDialog(parent)
    , pParent(parent)
{
    build(Qt::CustomizeWindowHint, text);
    pIndicator->setAnimationDelay(delay < 1 ? 150 : delay);
    horizontalLayout->addWidget(pIndicator, 10);
    pIndicator->startAnimation();
    centerAndShow();
}

ProgressTasks::ProgressTasks(QWidget *parent)
    : QDialog(parent)
    , pParent(parent)
{
    // The parent must not be null here, as its size goes into the text; the other constructor
    // accepts null.
    build(Qt::CustomizeWindowHint | Qt::FramelessWindowHint,
          tr("Traitement en cours ...%1 X %2").arg(parent->width()).arg(parent->height()));
    horizontalLayout->addWidget(pIndicator, 10);
    pIndicator->startAnimation();
    centerAndShow();
}

void ProgressTasks::build(Qt::WindowFlags flags, const QString &text)
{
    setupUi(this);
    setWindowFlags(flags);
    gb57_label_2->setText(text);
    pIndicator = new QProgressIndicator(this);
}

ProgressTasks::~ProgressTasks()
{
    pIndicator->stopAnimation();
    delete pIndicator;
    pIndicator = nullptr;
}

void ProgressTasks::setText(const QString &text)
{
    gb57_label_2->setText(text);
    centerAndShow();
}

void ProgressTasks::centerAndShow()
{
    adjustSize();
    // A shown window gets its new size from the window system only later: the text is laid
    // out in that size now, so a longer text never waits with its last line cut off.
    if (layout())
        layout()->setGeometry(rect());
    QSize area;
    if (pParent)
        area = pParent->size();
    else
        area = QGuiApplication::primaryScreen()->virtualSize();
    // The flags given to build name no window type, so with a parent this is a child widget placed
    // in the parent's coordinates: 200 x 100 in 800 x 600 goes to (300, 250).
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
    show();
}

QString ProgressTasks::nameResolverAddress()
{
    const QSettings settings(QORV_SETTINGSFILE(), QSettings::IniFormat);
    // A name, not an address: the lookup of an address literal answers without the network.
    return settings.value(QStringLiteral("misc/nameResolver"), QStringLiteral("dns.quad9.net")).toString();
}

void ProgressTasks::checkInternet()
{
    if (internetFound)
        return;
    gb57_label_2->setText(tr("Checking internet connection"));
    centerAndShow();
    // Returns at once; lookedUp runs later from the event loop. A failed lookup leaves
    // internetFound false, so a later call tries again, while a success ends the lookups.
    QHostInfo::lookupHost(nameResolverAddress(), this, SLOT(lookedUp(QHostInfo)));
}

void ProgressTasks::lookedUp(QHostInfo host)
{
    if (host.error() != QHostInfo::NoError) {
        qDebug() << "Lookup failed:" << host.errorString();
        internetFound = false;
        return;
    }
    for (const QHostAddress &address : host.addresses()) {
        internetFound = true;
        qDebug() << "Found address:" << address.toString() << host.hostName();
    }
}
