// SPDX-License-Identifier: MIT
// Messages made in English where no translation can reach: by the Qt-free core (a file
// that cannot be read, a duration or a sequence that is refused) and on the bus, whose
// answers scripts read. The window and the command line show them in the user's language:
// each known message is matched whole against a table of its English forms, its parts
// (a path, a number, a reason of its own) kept, and the translated form filled with them.
// A message that matches none is shown as it stands.
#pragma once

#include <QString>

#include <string>

QString CoreText(const QString &english);
QString CoreText(const std::string &english);
