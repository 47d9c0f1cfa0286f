#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace Ui {
class Scanner;
}
class PortManager;
class ScannerList;

// The device choice of a detection: the devices found, each with its icon, name and
// address, and an advanced section where a serial port is picked by hand. Accepted by a
// double-click or "Ok" (the selected row) or by "Sélectionner" (the port by hand: manual).
class Scanner : public QDialog
{
    Q_OBJECT

public:
    static constexpr int AddressRole = Qt::UserRole + 1;

    Scanner(PortManager *manager, QWidget *parent = nullptr);
    ~Scanner() override;

    void addDevice(QString name, QPixmap icon, QString address);
    void addPort(QString name, QString address);
    void setPortList(const QStringList &ports) { m_portList = ports; }

    bool isManual() const { return !m_manualPort.isEmpty(); }
    QString selectedData(int role) const;
    QString deviceName() const;
    QString deviceAddress() const;

    ScannerList *deviceList() const { return m_list; }

public slots:
    void click(QModelIndex index);
    void confirm(bool fChecked);
    void manualSelect(bool fChecked);
    void discard(bool fChecked);
    void showHide(bool fChecked);

private:
    Ui::Scanner *ui;
    PortManager *m_manager;
    ScannerList *m_list;
    QStringList m_portList;
    QString m_manualPort;
};
