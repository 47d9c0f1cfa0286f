#pragma once

// The generated form of vyrcom's main window. MainWindow derives from Ui::MainWindow and
// reaches every widget through the member named like its object.
#include "ui_MainWindow.h"
