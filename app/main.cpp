/*
 * Prepares the file locations, reads the options, then runs one window until the event loop ends.
 */
#include "mainwindow.h"
#include "startup.h"

#include <QApplication>
#include <QDebug>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!prepareApplicationFiles()) {
        std::fprintf(stderr, "No documents or data location is available for this user.\n");
        return 1;
    }
    parseOptions(argc, argv);

    QApplication app(argc, argv);
    int status = 0;
    {
        // The inner scope destroys the window while app still lives, before the last log line.
        MainWindow window(QStringLiteral("fr"), nullptr, nullptr);
        window.show();
        status = app.exec();
    }
    qDebug() << "End of execution";
    return status;
}
