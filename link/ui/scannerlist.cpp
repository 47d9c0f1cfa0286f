/*
 * Gives the list its own colours, font and row delegate, and keeps each device as one model item.
 * The address goes under Qt::UserRole, where ScannerDelegate finds it for the smaller line.
 */
#include "scannerlist.h"

#include "scannerdelegate.h"

#include <QStandardItemModel>

ScannerList::ScannerList(QWidget *parent) : QListView(parent), m_delegate(new ScannerDelegate(this))
{
    QPalette colours(palette());
    const struct {
        QPalette::ColorRole role;
        const char *colour;
    } roles[] = {
        {QPalette::WindowText, "#303030"}, {QPalette::Base, "#F0F1F2"},      {QPalette::Light, "#FFFFFF"},
        {QPalette::Midlight, "#D3D6D8"},   {QPalette::Mid, "#C5C9Cb"},       {QPalette::Dark, "#9AA0A4"},
        {QPalette::Text, "#808080"},       {QPalette::HighlightedText, "#FFFFFF"}, {QPalette::Highlight, "#008080"},
    };
    // Setting all colour groups keeps the selected row's highlight the same when the window is
    // inactive.
    for (const auto &entry : roles)
        colours.setColor(QPalette::All, entry.role, QColor(QLatin1String(entry.colour)));

    m_delegate->setContentsMargins(8, 8, 8, 8);
    m_delegate->setIconSize(48, 48);
    m_delegate->setHorizontalSpacing(8);
    m_delegate->setVerticalSpacing(4);

    setPalette(colours);
    setFont(QFont(QStringLiteral("MSShellDlg 2"), 10));

    m_model = new QStandardItemModel(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
}

void ScannerList::addScanner(QString text, QPixmap pixmap, QString szDetail)
{
    auto *item = new QStandardItem(QIcon(pixmap), text);
    // Leaving out the editable flag keeps a double-click from opening an editor on the name.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(text, Qt::DisplayRole);
    item->setData(szDetail, Qt::UserRole);
    m_model->appendRow(item);
    scrollToBottom();
}

void ScannerList::clearAll()
{
    m_model->clear();
}
