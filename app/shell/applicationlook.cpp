#include "applicationlook.h"

#include "vyrcomresources.h"

#include <QApplication>
#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFont>

namespace {
constexpr int kFormPointSize = 8;
}

void applyFormFont(QApplication &app)
{
    QFont font = app.font();
    font.setPointSize(kFormPointSize);
    app.setFont(font);
}

void applyStyleSheet(QApplication &app)
{
    qDebug() << "Chargement du theme";
    ensureVyrcomResources();
    QFile styleSheet(QStringLiteral(":/images/themes/glossy.qss"));
    if (styleSheet.open(QIODevice::ReadOnly)) {
        qDebug() << "Style sheet loaded";
        const QByteArray content = styleSheet.readAll();
        app.setStyleSheet(QString::fromLatin1(content.constData(), qstrnlen(content.constData(), content.size())));
    }
    // The QML controls read their style from the environment when their engine first loads;
    // setting it here keeps the Qt Quick libraries out of the start-up.
    qputenv("QT_QUICK_CONTROLS_STYLE", QByteArrayLiteral("Universal"));
}
