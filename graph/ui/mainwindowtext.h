#pragma once

#include <QCoreApplication>
#include <QString>

namespace vyrgraph {

// The texts of the main window's page forms, in the translation context of the main window's
// form, under which every translation file holds them: uic names each page form's class
// apart, and would otherwise translate its texts in a context of that name.
inline QString mainWindowText(const char *source, const char *disambiguation)
{
    return QCoreApplication::translate("vyrgraph::MainWindow", source, disambiguation);
}

} // namespace vyrgraph
