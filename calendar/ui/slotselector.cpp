/*
 * Lists the time-slot definitions and passes each user action to the database, then refills the
 * table from it, so that the rows show what is stored and not what was typed. Editing and creating
 * share one pattern: a local record is lent to a modal editor, which fills it before accepting,
 * and the record is written only after exec() returns. Deletion works on the selected rows, one
 * question per slot.
 */
#include "slotselector.h"

#include "ui_SlotSelector.h"

#include "calendarresources.h"
#include "numbernametable.h"
#include "sloteditor.h"
#include "slottableitems.h"
#include "vyrxxdaolayer.h"

#include <QDebug>
#include <QHeaderView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <set>

SlotSelector::SlotSelector(VyrxxDaoLayer *db, QWidget *parent)
    : QDialog(parent), ui(new Ui::SlotSelector), m_db(db)
{
    ensureCalendarResources();
    ui->setupUi(this);
    // Adding the form's columns moved the header's indicator past them: the first fill sorts
    // by id, highest first; later fills keep the user's choice.
    ui->gb102_tableWidget->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    populateSlots();
    ui->gb102_label_1->setPixmap(QPixmap(":/images/48x48/actions/view-calendar-time-spent.png"));

    connect(ui->gb102_pushButton_0, &QPushButton::pressed, this, &SlotSelector::createSlot);
    connect(ui->gb102_pushButton_1, &QPushButton::pressed, this, &SlotSelector::removeSlot);
    connect(ui->gb102_pushButton_4, &QPushButton::pressed, this, &SlotSelector::accept);
    connect(ui->gb102_tableWidget, &QTableWidget::cellDoubleClicked, this, &SlotSelector::cellSelected);
}

SlotSelector::~SlotSelector()
{
    delete ui;
}

void SlotSelector::populateSlots()
{
    const SlotDao::SlotMap records = m_db->slotDao.loadAll();
    QTableWidget *table = ui->gb102_tableWidget;
    NumberNameTable::clear(table);
    for (const SlotRec *slot : records)
        NumberNameTable::appendRow<QTableWidgetItemSlotInt, QTableWidgetItemSlotString>(table, slot->getId(),
                                                                                        slot->getName());
    // The cells hold copies of id and name, so the loaded records can be freed as soon as the rows
    // exist.
    qDeleteAll(records);
    table->setColumnWidth(1, 300);
    table->resizeColumnsToContents();
    NumberNameTable::finish(table);
}

// Reads the id back from the number cell, where the padding does no harm: "07" gives 7. Without a
// current row or a cell the result is -1, which slotForm() takes as nothing to edit.
int SlotSelector::selectedSlotId() const
{
    const int row = ui->gb102_tableWidget->currentRow();
    const QTableWidgetItem *item = row < 0 ? nullptr : ui->gb102_tableWidget->item(row, 0);
    return item ? item->text().toInt() : -1;
}

void SlotSelector::cellSelected(int, int)
{
    slotForm();
}

void SlotSelector::slotForm()
{
    const int id = selectedSlotId();
    if (id < 0)
        return;
    // The editor changes this local copy only, so a rejected edit needs no undo.
    SlotRec slot = m_db->slotDao.load(id);
    SlotEditor editor(&slot);
    connect(&editor, &SlotEditor::updateConfirmed, this, &SlotSelector::updateSlot);
    if (editor.exec() != QDialog::Accepted) {
        qDebug() << "Updating slot [Rejected]";
        return;
    }
    qDebug() << "Updating slot with" << "Name=" << slot.getName() << "Color=" << slot.getColor();
    if (!m_db->slotDao.update(slot))
        showBox(QMessageBox::Warning, tr("Le créneau '%1' n'a pas pu être enregistré.").arg(slot.getName()));
    // Refilled after a failed write too, which brings the stored name back into view.
    populateSlots();
}

// Only logs. The signal arrives while the editor is still open; the write happens in slotForm() or
// createSlot() once exec() has returned.
void SlotSelector::updateSlot()
{
    qDebug() << "Update slot received";
}

void SlotSelector::createSlot()
{
    // The new record carries -1 as its id; a negative result from insert() is reported as a
    // failure.
    SlotRec slot(-1, QString());
    SlotEditor editor(&slot);
    connect(&editor, &SlotEditor::updateConfirmed, this, &SlotSelector::updateSlot);
    if (editor.exec() != QDialog::Accepted) {
        qDebug() << "Creation slot [Rejected]";
        return;
    }
    qDebug() << "Updating slot with" << "Name=" << slot.getName() << "Color=" << slot.getColor();
    if (m_db->slotDao.insert(slot) < 0)
        showBox(QMessageBox::Warning, tr("Le créneau '%1' n'a pas pu être enregistré.").arg(slot.getName()));
    populateSlots();
}

void SlotSelector::removeSlot()
{
    QTableWidget *table = ui->gb102_tableWidget;
    // selectedItems() returns one entry per cell, so two selected rows of two columns give four
    // items. The set reduces them to two row numbers and keeps each slot from being asked about
    // twice.
    std::set<int> rows;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    for (const QTableWidgetItem *item : selected)
        rows.insert(item->row());

    for (const int row : rows) {
        const QTableWidgetItem *idItem = table->item(row, 0);
        const QTableWidgetItem *nameItem = table->item(row, 1);
        if (!idItem || !nameItem)
            continue;
        const int id = idItem->text().toInt();
        const QString name = nameItem->text();
        // Checked before the question, so the user is not asked to confirm a deletion that will be
        // refused. The loop then goes on with the next row.
        if (m_db->slotDao.isUsed(id)) {
            showBox(QMessageBox::Information,
                    tr("Le créneau '%1' est utilisé, vous devez tout d'abord supprimer les calendriers.").arg(name));
            continue;
        }
        QMessageBox question(QMessageBox::Question, tr("Créneaux"),
                             tr("Vous allez effacer la définition de créneaux:\n '%1' \nVoulez-vous continuer ?").arg(name),
                             QMessageBox::Yes | QMessageBox::No, this);
        question.setTextFormat(Qt::PlainText);
        question.button(QMessageBox::Yes)->setText(tr("Oui"));
        question.button(QMessageBox::No)->setText(tr("Non"));
        question.setDefaultButton(QMessageBox::Yes);
        if (question.exec() != QMessageBox::Yes)
            continue;
        if (!m_db->slotDao.remove(id))
            showBox(QMessageBox::Warning, tr("Le créneau '%1' n'a pas pu être supprimé.").arg(name));
    }
    // Refilled only after the loop: doing it earlier would change the row numbers still waiting in
    // the set.
    populateSlots();
}

void SlotSelector::showBox(QMessageBox::Icon icon, const QString &text)
{
    // Names are shown as typed, never read as rich text.
    QMessageBox box(icon, tr("Créneaux"), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(tr("Ok"));
    box.exec();
}
