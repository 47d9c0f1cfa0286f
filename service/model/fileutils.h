#pragma once

#include <QString>

// Two operations on directory trees: moving every file of one tree into the same place of
// another, and removing a file or a tree (never the root nor the user's home directory).
class FileUtils
{
public:
    // Moves every plain, visible file of `source` and its sub-directories (hidden ones
    // included, links not followed) to the same relative place under `target`, creating the
    // missing directories; an existing file is never replaced. Stops at the first error and
    // undoes nothing. The counts hold what was done, also after an error.
    bool synchronize(const QString &source, const QString &target, int *filesMoved, int *dirsCreated);

    // True when `filePath` no longer exists. A link is removed itself, never what it points
    // to. On failure `error`, when given, receives the reason.
    bool removeRecursively(const QString &filePath, QString *error);

private:
    bool synchronizeDirectory(const QString &directory, const QString &source, const QString &target,
                              int *filesMoved, int *dirsCreated);
};
