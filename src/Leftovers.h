// SPDX-License-Identifier: MIT
// Start-up's clean-up after saves that were killed half-way: their temporary files.
#pragma once

#include <QString>

class StateStore;

// Removes the temporary files (".Tickaro.ini.XXXXXX", ".count.ini.XXXXXX"...) that saves of
// this timer's own files left, in the settings' directory and the state directory. Another
// timer's are its own to clean; a save still running keeps its file (RemoveStaleTemporaries).
void RemoveLeftovers(const QString &iniFileName, const QString &tmpFileName, const StateStore &state);
