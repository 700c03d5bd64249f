// SPDX-License-Identifier: MIT
// What draws the face the forms name ("新細明體", a Traditional Chinese Ming face of another
// system): Latin text in Arial's metric twin, as the forms' pixel layout needs, and Chinese
// or Japanese text in a face of the language the program speaks.
#pragma once

#include <QString>
#include <QStringList>

// The families that stand in for the form face, first the one for Latin text, for a
// program speaking `language` (a catalogue's name: "ja", "zh_CN"; empty for English), of
// the `installed` families. Each CJK face's lines are no taller than the Ming face's, so
// the forms' rows hold them as drawn.
QStringList FormFaceStandIns(const QString &language, const QStringList &installed);

// Puts the stand-ins for `language` in place of the form face, for every widget drawn from
// now on. Needs the application object.
void UseFormFace(const QString &language);
