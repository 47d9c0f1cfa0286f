#pragma once

// Support of the window's detection tests: port kinds whose inventory the test injects, and
// a script that answers the dialogs of a detection in turn.

#include "link/ports/bluetoothleport.h"
#include "link/window/linkseams.h"
#include "link/ui/scanner.h"
#include "link/ui/scannerlist.h"
#include "link/ports/serialport.h"

#include <QApplication>
#include <QMessageBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <functional>
#include <memory>

// What the port kinds report; the test writes it, the port thread reads it.
struct InjectedInventory
{
    mutable QMutex mutex;
    QList<SerialPortDescription> serial;
    QList<PortInfo> bluetooth;
    int bluetoothScanMs = 0; // how long the Bluetooth scan keeps the port thread busy

    void set(const QList<SerialPortDescription> &ports, const QList<PortInfo> &signs = {})
    {
        QMutexLocker locker(&mutex);
        serial = ports;
        bluetooth = signs;
    }
    QList<SerialPortDescription> serialPorts() const
    {
        QMutexLocker locker(&mutex);
        return serial;
    }
    QList<PortInfo> bluetoothSigns() const
    {
        QMutexLocker locker(&mutex);
        return bluetooth;
    }
    void setBluetoothScanMs(int ms)
    {
        QMutexLocker locker(&mutex);
        bluetoothScanMs = ms;
    }
    int scanMs() const
    {
        QMutexLocker locker(&mutex);
        return bluetoothScanMs;
    }

    // A held scan keeps the port thread until the test releases it, so that the test acts
    // while the inventory waits, whatever the machine's speed.
    QWaitCondition scanReleased;
    bool holdScans = false;
    bool scanWaiting = false;
    void holdScan()
    {
        QMutexLocker locker(&mutex);
        holdScans = true;
    }
    bool isScanWaiting() const
    {
        QMutexLocker locker(&mutex);
        return scanWaiting;
    }
    void releaseScan()
    {
        QMutexLocker locker(&mutex);
        holdScans = false;
        scanReleased.wakeAll();
    }
    void waitWhileHeld()
    {
        QMutexLocker locker(&mutex);
        scanWaiting = holdScans;
        while (holdScans)
            scanReleased.wait(&mutex);
        scanWaiting = false;
    }
};

// A serial port as the system would list it; a pseudo-terminal opens by its path.
inline SerialPortDescription listedPort(const QString &path, const QString &serialNumber, bool usb = true)
{
    SerialPortDescription port;
    port.portName = path;
    port.systemLocation = path;
    port.serialNumber = serialNumber;
    port.description = usb ? QStringLiteral("USB Serial Port") : QStringLiteral("Standard Serial over Bluetooth link");
    return port;
}

// The real serial port, listing the injected ports.
class ListedSerialPortFactory : public SerialPortFactory
{
public:
    explicit ListedSerialPortFactory(std::shared_ptr<InjectedInventory> inventory) : m_inventory(std::move(inventory)) {}
    AbstractPort *create(QObject *parent) override
    {
        auto *port = new SerialPort(parent);
        auto inventory = m_inventory;
        port->setPortLister([inventory] { return inventory->serialPorts(); });
        return port;
    }

private:
    std::shared_ptr<InjectedInventory> m_inventory;
};

// The real Bluetooth Low Energy port (its open starts the bridge), reporting the injected
// signs at once instead of scanning the air.
class InjectedBluetoothLePort : public BluetoothLePort
{
    Q_OBJECT

public:
    InjectedBluetoothLePort(std::shared_ptr<InjectedInventory> inventory, QObject *parent)
        : BluetoothLePort(parent), m_inventory(std::move(inventory))
    {
    }
    QList<PortInfo> enumerateDevices() override { return m_inventory->bluetoothSigns(); }
    // A scan of the air holds the port thread for its time, as the real one does.
    void scanDevices(int) override
    {
        if (const int ms = m_inventory->scanMs())
            QThread::msleep(ulong(ms));
        m_inventory->waitWhileHeld();
        emit scanCompleted();
    }

private:
    std::shared_ptr<InjectedInventory> m_inventory;
};

class InjectedBluetoothLePortFactory : public BluetoothLePortFactory
{
public:
    explicit InjectedBluetoothLePortFactory(std::shared_ptr<InjectedInventory> inventory)
        : m_inventory(std::move(inventory))
    {
    }
    AbstractPort *create(QObject *parent) override { return new InjectedBluetoothLePort(m_inventory, parent); }

private:
    std::shared_ptr<InjectedInventory> m_inventory;
};

// Windows built from here on see the injected ports only.
inline std::shared_ptr<InjectedInventory> useInjectedPorts()
{
    auto inventory = std::make_shared<InjectedInventory>();
    setPortFactoryMaker([inventory] {
        return QList<AbstractPortFactory *> {new ListedSerialPortFactory(inventory),
                                             new InjectedBluetoothLePortFactory(inventory)};
    });
    return inventory;
}

// Answers, in turn, each modal dialog of a detection except its progress dialogs, and
// records the class of each one and the text of each box; boxes beyond the last step are
// answered Ok (and recorded), other dialogs beyond it are rejected.
class DetectionScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;
    explicit DetectionScript(QList<Step> steps = {}) : m_steps(std::move(steps))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // The progress dialogs of the detection and of the read that follows it stay.
            if (!dialog || !dialog->isVisible() || qobject_cast<QProgressDialog *>(dialog)
                || dialog->inherits("Qt_progress") || dialog == m_last)
                return;
            m_last = dialog;
            m_met << QString::fromLatin1(dialog->metaObject()->className());
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box)
                m_boxes << box->text();
            if (!m_steps.isEmpty())
                m_steps.takeFirst()(dialog);
            else if (box && box->button(QMessageBox::Ok))
                box->button(QMessageBox::Ok)->click();
            else
                dialog->reject();
        });
        m_timer.start(10);
    }
    QStringList met() const { return m_met; }
    QStringList boxes() const { return m_boxes; }
    int remaining() const { return m_steps.size(); }

    static Step press(QMessageBox::StandardButton button)
    {
        return [button](QDialog *dialog) {
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                if (QAbstractButton *b = box->button(button))
                    b->click();
        };
    }

    // Selects the scanner's row of the address (none when empty) and presses "Ok"; rows
    // receives the rows shown, as "name|address".
    static Step chooseRow(const QString &address, QStringList *rows = nullptr)
    {
        return [address, rows](QDialog *dialog) {
            auto *scanner = qobject_cast<Scanner *>(dialog);
            if (!scanner)
                return;
            QStandardItemModel *model = scanner->deviceList()->deviceModel();
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, 0);
                const QString rowAddress = index.data(Qt::UserRole).toString();
                if (rows)
                    *rows << index.data().toString() + QLatin1Char('|') + rowAddress;
                if (!address.isEmpty() && rowAddress == address)
                    scanner->deviceList()->setCurrentIndex(index);
            }
            scanner->findChild<QPushButton *>(QStringLiteral("gb80_pushButton_3"))->click();
        };
    }

private:
    QTimer m_timer;
    QList<Step> m_steps;
    QStringList m_met;
    QStringList m_boxes;
    QPointer<QDialog> m_last;
};
