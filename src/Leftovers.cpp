// SPDX-License-Identifier: MIT
#include "Leftovers.h"

#include "SmallFile.h"
#include "StateStore.h"

#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

namespace {

// Builds the directory paths and file name lists that RemoveStaleTemporaries works from, with one
// call for the settings' directory and one for the state directory.
std::string bytes(const QString &text)
{
    return QFile::encodeName(text).toStdString();
}

std::string nameOf(const QString &path)
{
    return bytes(QFileInfo(path).fileName());
}

} // namespace

void RemoveLeftovers(const QString &iniFileName, const QString &tmpFileName, const StateStore &state)
{
    RemoveStaleTemporaries(bytes(QFileInfo(iniFileName).path()), {nameOf(iniFileName), nameOf(tmpFileName)});
    std::vector<std::string> names;
    for (const char *name : {"count", "window", "recent"})
        names.push_back(nameOf(state.FilePath(QString::fromLatin1(name))));
    // Stands apart from the loop because this file passes its own extension, txt, where the others
    // take FilePath's default.
    names.push_back(nameOf(state.FilePath(QStringLiteral("laps"), QStringLiteral("txt"))));
    RemoveStaleTemporaries(bytes(StateStore::BaseDirectory()), names);
}
