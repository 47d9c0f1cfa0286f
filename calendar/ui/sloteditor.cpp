#include "sloteditor.h"

#include "ui_SlotEditor.h"

#include "calendarresources.h"
#include "extendedslot.h"
#include "slotrec.h"

#include <QDebug>
#include <QQmlContext>

SlotEditor::SlotEditor(SlotRec *slot, QWidget *parent)
    : QDialog(parent), ui(new Ui::SlotEditor), m_slot(slot)
{
    ensureCalendarResources();
    ui->setupUi(this);
    // Created after the view, so that the view and its bindings go first when the editor is destroyed.
    m_extendedSlot = new ExtendedSlot(this);

    m_extendedSlot->setColor(m_slot->getColor());
    m_extendedSlot->setName(m_slot->getName());
    m_extendedSlot->setTimeRanges(m_slot->getTimeRanges());
    connect(m_extendedSlot, &ExtendedSlot::updateConfirmed, this, &SlotEditor::confirmed);
    connect(m_extendedSlot, &ExtendedSlot::updateRejected, this, &SlotEditor::rejected);

    // The form binds to the property object as soon as it loads: publish it first.
    ui->gb103_quickWidget->rootContext()->setContextProperty("_extendedSlot", m_extendedSlot);
    ui->gb103_quickWidget->setSource(QUrl("qrc:/qml/dialogs/slots.qml"));
}

SlotEditor::~SlotEditor()
{
    delete ui;
}

void SlotEditor::confirmed()
{
    qDebug() << "Confirmed request received name=" << m_extendedSlot->name() << "initial name=" << m_slot->getName();
    m_slot->setName(m_extendedSlot->name());
    m_slot->setColor(m_extendedSlot->color());
    m_slot->setTimeRanges(m_extendedSlot->getTimeRanges());
    emit updateConfirmed();
    accept();
}

void SlotEditor::rejected()
{
    qDebug() << "Reject request received";
    reject();
}
