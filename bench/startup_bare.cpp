// The reference of the start-up benchmark: a bare Qt widgets program that shows one widget.
#include "firstshowexit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FirstShowExit exitAtShow("QWidget");
    app.installEventFilter(&exitAtShow);
    QWidget window;
    window.show();
    return app.exec();
}
