/*
 * Offers devices in a list and ports in a combo box, and closes with one of them chosen. A
 * non-empty m_manualPort marks a choice by hand: manualSelect fills it and confirm empties it.
 * deviceName and deviceAddress follow that mark to read either the combo box or the selected row.
 */
#include "scanner.h"

#include "ui_Scanner.h"

#include "scannerlist.h"
#include "vyrcomresources.h"

#include <QDebug>
#include <QItemSelectionModel>

Scanner::Scanner(PortManager *manager, QWidget *parent)
    : QDialog(parent), ui(new Ui::Scanner), m_manager(manager), m_list(new ScannerList(this))
{
    ensureVyrcomResources();
    ui->setupUi(this);
    ui->gb80_groupBox_manual->hide();
    m_manualPort.clear();
    ui->gb80_scannerList->addWidget(m_list);

    connect(m_list, &QAbstractItemView::doubleClicked, this, &Scanner::click);
    connect(ui->gb80_pushButton_1, &QPushButton::clicked, this, &Scanner::manualSelect);
    connect(ui->gb80_pushButton_2, &QPushButton::clicked, this, &Scanner::showHide);
    connect(ui->gb80_pushButton_3, &QPushButton::clicked, this, &Scanner::confirm);
    connect(ui->gb80_pushButton_4, &QPushButton::clicked, this, &Scanner::discard);
}

Scanner::~Scanner()
{
    delete ui;
}

void Scanner::addDevice(QString name, QPixmap icon, QString address)
{
    m_list->addScanner(name, icon, address);
}

void Scanner::addPort(QString name, QString address)
{
    QComboBox *ports = ui->gb80_comboBox;
    qDebug() << "size=" << ports->count();
    ports->addItem(name);
    // The item just added is the last one; its address is kept beside the shown name for
    // deviceAddress to read.
    ports->setItemData(ports->count() - 1, address, AddressRole);
    qDebug() << "Name=" << name;
    qDebug() << "Address=" << address;
    qDebug() << "final size=" << ports->count();
    ports->repaint();
}

QString Scanner::selectedData(int role) const
{
    // A port chosen by hand is returned whatever the role, which is why deviceAddress reads the
    // combo box itself in that case.
    if (!m_manualPort.isEmpty())
        return m_manualPort;
    QString value;
    const QModelIndexList rows = m_list->selectionModel()->selectedIndexes();
    // With no row selected the value stays empty; with several, the last one in the selection
    // wins.
    for (const QModelIndex &row : rows) {
        qDebug() << row.data(Qt::UserRole).toString() << "Text=" << row.data(Qt::DisplayRole).toString();
        value = row.data(role).toString();
    }
    return value;
}

QString Scanner::deviceName() const
{
    return isManual() ? ui->gb80_comboBox->currentText() : selectedData(Qt::DisplayRole);
}

QString Scanner::deviceAddress() const
{
    return isManual() ? ui->gb80_comboBox->currentData(AddressRole).toString() : selectedData(Qt::UserRole);
}

void Scanner::click(QModelIndex index)
{
    qDebug() << "Device selected=" << index.data(Qt::UserRole).toString();
    accept();
}

void Scanner::confirm(bool)
{
    m_manualPort.clear();
    accept();
}

void Scanner::manualSelect(bool)
{
    qDebug() << "Manual device selected";
    m_manualPort = ui->gb80_comboBox->currentText();
    qDebug() << "Current port=" << m_manualPort;
    accept();
}

void Scanner::discard(bool)
{
    qDebug() << "Discard selection";
    reject();
}

void Scanner::showHide(bool)
{
    const bool show = ui->gb80_groupBox_manual->isHidden();
    ui->gb80_groupBox_manual->setVisible(show);
    // The button wired to confirm is off while the manual section is open; a double-click on a row
    // still accepts the dialog.
    ui->gb80_pushButton_3->setEnabled(!show);
}
