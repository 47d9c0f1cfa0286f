#pragma once

#include <QListView>
#include <QPixmap>
#include <QString>

class QStandardItemModel;
class ScannerDelegate;

// The scanner's list of devices: one row per device, its icon and name shown, its address
// kept as the row's Qt::UserRole data.
class ScannerList : public QListView
{
    Q_OBJECT

public:
    explicit ScannerList(QWidget *parent = nullptr);

    QStandardItemModel *deviceModel() const { return m_model; }
    ScannerDelegate *delegate() const { return m_delegate; }

public slots:
    void addScanner(QString text, QPixmap pixmap, QString szDetail);
    void clearAll();

private:
    QStandardItemModel *m_model;
    ScannerDelegate *m_delegate;
};
