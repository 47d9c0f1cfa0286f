#pragma once

#include <QString>

class QWidget;

namespace vyrgraph {

// The program's confirmations and refusals: a question with "Oui" (default) and "Non",
// translated in the asking class's context, true only for "Oui"; a refusal is an
// information box with the single button Close.
bool askYesNo(QWidget *parent, const char *context, const QString &title, const QString &text);
void showRefusal(QWidget *parent, const QString &title, const QString &text);

} // namespace vyrgraph
