#include "savefile.h"

#include <QSaveFile>

bool commitSaveFile(QSaveFile &file)
{
    // Not cancelled here: cancelling would replace the system's reason with its own text.
    // The uncommitted temporary file goes when the QSaveFile does.
    if (file.error() != QFileDevice::NoError)
        return false;
    if (!file.flush()) {
        // A write that stopped part-way leaves Qt without the system's reason ("Unknown
        // error"); writing the rest again meets the failure at once and records it.
        file.flush();
        return false;
    }
    return file.commit();
}
