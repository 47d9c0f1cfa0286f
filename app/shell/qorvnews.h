#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class QorvNews;
}

// A resizable window-modal page viewer: a page from an address or a local file above an
// "Afficher au démarrage" check box and an OK button; F5 reloads the page.
class QorvNews : public QDialog
{
    Q_OBJECT

public:
    explicit QorvNews(QWidget *parent = nullptr);
    ~QorvNews() override;

    void loadUrl(const QString &address);
    void loadFile(const QString &path);
    bool isShownAtStartup() const;

public slots:
    void pageLoaded(bool fResult);
    void reload();

private:
    void showSource(const QUrl &url);

    Ui::QorvNews *ui;
    QString address;
};
