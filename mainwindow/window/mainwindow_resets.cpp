// Putting the parameter pages back to the defaults of one of the three levels. Only the
// device model and the pages change; the sign gets the values with the next send.
#include "mainwindow.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// QorvFrame::loadDefaults levels.
constexpr unsigned short kFactoryLevel = 0;
constexpr unsigned short kResellerLevel = 1;
constexpr unsigned short kCustomerLevel = 4;

// Pages whose reset keeps the other pages' values: "Paramètres" and "Revendeur".
constexpr int kCustomerPage = 1;
constexpr int kResellerPage = 2;

} // namespace

void MainWindow::reset()
{
    QMessageBox question(QMessageBox::Warning, tr("Vyrcom"),
                         tr("Vous allez réinitialiser les paramètres.\n\nDésirez-vous continuer ?\n"),
                         QMessageBox::NoButton, this);
    QPushButton *yes = question.addButton(tr("Oui"), QMessageBox::YesRole);
    QPushButton *no = question.addButton(tr("Non"), QMessageBox::NoRole);
    question.setDefaultButton(no);
    question.setEscapeButton(no);
    question.exec();
    if (question.clickedButton() != yes)
        return;

    // The page on show chooses the level: a reset from a customer or reseller page leaves
    // the battery, test and bus values of the factory page alone.
    switch (stackedWidget->currentIndex()) {
    case kCustomerPage:
        resetCustomer();
        break;
    case kResellerPage:
        resetReseller();
        break;
    default:
        resetFactory();
        break;
    }
}

void MainWindow::resetCustomer()
{
    qDebug() << "resetCustomer";
    resetToDefaults(kCustomerLevel);
}

void MainWindow::resetReseller()
{
    resetToDefaults(kResellerLevel);
}

void MainWindow::resetFactory()
{
    resetToDefaults(kFactoryLevel);
}

void MainWindow::resetToDefaults(unsigned short level)
{
    const PageFill fill(*this);
    // Values the defaults do not touch keep the user's edits.
    collectFrameFromGui(&currentFrame);
    noteUserEdits();
    currentFrame.loadDefaults(level);
    mapFrameToGui(&currentFrame);
    // Alternative display "Oui", dynamic display "Non", one-way statistics: the next
    // collection writes them into the model.
    gb2_radioButton_3->setChecked(true);
    gb2_radioButton_4->setChecked(false);
    gb2_radioButton_5->setChecked(false);
    gb2_radioButton_6->setChecked(true);
    gb37_radioButton_1->setChecked(true);
    ParameterSources &sources = currentFrame.parameterSources();
    sources.setSource(QorvFrame::GETV, 4, ParameterSources::Defaults);
    sources.setSource(QorvFrame::GDYNA, 0, ParameterSources::Defaults);
    sources.setSource(QorvFrame::STATS_GDR, 0, ParameterSources::Defaults);
    // What is still unknown, as the pages now show it: a later edit of it is told apart.
    keepUnreadValues();
}
