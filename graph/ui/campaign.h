#pragma once

#include "ui_Campaign.h"

#include <QDialog>

namespace vyrgraph {

// Summary of one campaign: its dates, and its title and description for editing. The
// main window fills the form, runs it and reads it back.
class Campaign : public QDialog, public Ui::Campaign
{
    Q_OBJECT
public:
    explicit Campaign(QWidget *parent = nullptr);
    ~Campaign() override;
};

} // namespace vyrgraph
