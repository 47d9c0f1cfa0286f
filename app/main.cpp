#include "startup.h"

#include <QDebug>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!prepareApplicationFiles()) {
        std::fprintf(stderr, "No documents or data location is available for this user.\n");
        return 1;
    }
    parseOptions(argc, argv);
    qDebug() << "End of execution";
    return 0;
}
