// vyrcom's start-up for tst_updatestart, in the temporary home that test made: the web
// platform is the test's local server (VYR_UPDATE_TEST_BASE), the update question is
// answered "Oui", and a main window that shows ends the process with exit code 3.
#include "app/shell/startup.h"
#include "link/window/linkseams.h"
#include "localhttpserver.h"
#include "modalanswer.h"
#include "platform/model/platformaddress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int kWindowShownExit = 3;

class WindowShownExit : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("MainWindow")) {
            std::fprintf(stderr, "the main window was shown\n");
            std::fflush(nullptr);
            std::_Exit(kWindowShownExit);
        }
        return false;
    }
};

void clickOui(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal))
        std::printf("question: %s\n", qPrintable(box->text().simplified()));
    std::fflush(stdout);
    for (QPushButton *button : modal->findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Oui")) {
            button->click();
            return;
        }
    }
    ModalAnswer::press(modal, QMessageBox::Ok);
}

// The entry creates the application object itself: the answer and the filter go on it here.
void prepareApplication()
{
    LocalHttpServer::trustFixtureCertificate();
    auto *answer = new ModalAnswer(clickOui, 60000);
    answer->setParent(QCoreApplication::instance());
    auto *exitOnShow = new WindowShownExit;
    exitOnShow->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(exitOnShow);
}
Q_COREAPP_STARTUP_FUNCTION(prepareApplication)

} // namespace

int main(int argc, char **argv)
{
    // The start-up deletes the log and claims the single instance: only in the test's home.
    const char *home = std::getenv("HOME");
    const char *testHome = std::getenv("VYR_UPDATE_TEST_HOME");
    const char *base = std::getenv("VYR_UPDATE_TEST_BASE");
    if (!home || !testHome || !base || std::strcmp(home, testHome) != 0) {
        std::fprintf(stderr, "%s runs only from tst_updatestart\n", argv[0]);
        return 2;
    }
    setQueryServerPort(0);
    PlatformAddress::setForTesting(QString::fromUtf8(base), QStringLiteral("127.0.0.1"));
    return runVyrcom(argc, argv);
}
