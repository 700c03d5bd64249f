// SPDX-License-Identifier: MIT
// The user's sequences as the settings file keeps them: [Extras] Sequence1 ... Sequence20,
// each one sequence's text with its name. A stored value that cannot be used stays in the
// file as it was, at every save.
#pragma once

#include "Sequence.h"
#include "SequenceBook.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class TIniFile;

class SequenceStore {
public:
    // Reads the stored sequences; returns what to tell the user about the values that
    // cannot be used, each said once for as long as the loads find it unusable.
    QStringList Load(const TIniFile &ini);
    // Writes them; nothing while there are none and the file has none.
    void Save(TIniFile &ini) const;

    // The canonical texts, in order.
    QStringList Texts() const;
    // Replaces the list after checking it; empty when stored, else why (nothing changed).
    QString SetTexts(const QStringList &texts);
    const std::vector<Sequence> &Sequences() const { return m_sequences; }
    // How many sequences SetTexts takes: the stored ones that cannot be used keep their keys.
    std::size_t Room() const { return kMaxStoredSequences - m_unusable.size(); }

private:
    std::vector<Sequence> m_sequences;
    std::vector<std::string> m_unusable; // stored values kept as they were
    std::vector<std::string> m_reported; // unusable values said at the last load
};
