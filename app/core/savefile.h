#pragma once

class QSaveFile;

// Commits a QSaveFile only when every byte reached the disk. QSaveFile::commit() flushes
// the device buffer itself but does not look at the result: a last write that fails there
// (disk full, size limit) still renames the short temporary file over the old one and
// reports success. Flushing first and abandoning on failure keeps the previous file; the
// file's errorString() then still tells the system's reason of the first failure, and the
// temporary file is removed when the QSaveFile is destroyed.
bool commitSaveFile(QSaveFile &file);
