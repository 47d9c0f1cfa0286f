#include "savefile.h"

#include <QSaveFile>

bool commitSaveFile(QSaveFile &file)
{
    if (file.error() != QFileDevice::NoError || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
