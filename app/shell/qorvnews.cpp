/*
 * Shows a page in a text browser, taken from an address or a local path. loadUrl() and loadFile()
 * both remember what was asked for and pass a URL to showSource(), which hands the outcome to
 * pageLoaded(). F5 goes through the same path again with the browser's current source.
 */
#include "qorvnews.h"

#include "ui_QorvNews.h"

#include <QDebug>
#include <QShortcut>
#include <QUrl>

QorvNews::QorvNews(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::QorvNews)
{
    ui->setupUi(this);
    connect(ui->gb72_pushButton, SIGNAL(clicked()), this, SLOT(close()));
    auto *refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    refresh->setContext(Qt::WindowShortcut);
    connect(refresh, SIGNAL(activated()), this, SLOT(reload()));
}

QorvNews::~QorvNews()
{
    delete ui;
}

void QorvNews::loadUrl(const QString &address)
{
    // The parameter hides the member of the same name; the stored copy is what pageLoaded() names
    // when loading fails.
    this->address = address;
    qDebug() << "Loading url ..." << address;
    showSource(QUrl(address));
}

void QorvNews::loadFile(const QString &path)
{
    address = path;
    qDebug() << "Loading file ..." << path;
    // Parsed as a plain URL, "C:/news.html" would have its drive letter taken for a scheme.
    showSource(QUrl::fromLocalFile(path));
}

// A text browser has no load notification: the page counts as loaded when the browser
// found something to show for the source.
void QorvNews::showSource(const QUrl &url)
{
    ui->gb72_textBrowser->clear();
    ui->gb72_textBrowser->setSource(url);
    pageLoaded(!ui->gb72_textBrowser->document()->isEmpty());
}

void QorvNews::pageLoaded(bool fResult)
{
    if (fResult) {
        ui->gb72_textBrowser->show();
        qDebug() << "Page loaded successfully";
        return;
    }
    qWarning() << "Error while loading url" << address;
    ui->gb72_textBrowser->setPlainText(tr("La page %1 n'a pas pu être chargée.").arg(address));
}

void QorvNews::reload()
{
    // The source is empty until something was loaded, and F5 then does nothing.
    const QUrl source = ui->gb72_textBrowser->source();
    if (!source.isEmpty())
        showSource(source);
}

bool QorvNews::isShownAtStartup() const
{
    return ui->gb72_checkBox->isChecked();
}
