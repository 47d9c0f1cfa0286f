// A later start of vyrcom for the start-up stop test: the running-instance step of the
// entry, against the instance the test holds. Arguments: the instance identity and the
// delay scale of its wait. Every box it shows is answered with OK and its text printed as
// "box <text>"; the last line is "claimed 1" when start-up would go on, "claimed 0" when
// it ends.

#include "apppaths.h"
#include "clock.h"
#include "qtsingleapplication.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3 || !setApplicationRoots())
        return 2;
    checkDirectories();
    VyrClock::setDelayScale(arguments.at(2).toDouble());

    QTimer boxes;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::printf("box %s\n", qPrintable(box->text().simplified()));
            std::fflush(stdout);
            box->button(QMessageBox::Ok)->click();
        }
    });
    boxes.start(10);

    QtSingleApplication instance(arguments.at(1));
    const bool claimed = claimRunningInstance(instance);
    std::printf("claimed %d\n", claimed ? 1 : 0);
    std::fflush(stdout);
    return claimed ? 0 : 1;
}
