// SPDX-License-Identifier: MIT
#include "SequenceStore.h"

#include "CoreText.h"
#include "Excerpt.h"
#include "IniFile.h"
#include "SequenceBook.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace {

// Holds the sequences in memory and moves them to and from the numbered keys of the settings file.
// Load splits the stored values into parsed sequences and texts that cannot be used; Save writes
// the parsed ones first and the others behind them, unchanged. SetTexts replaces just the parsed
// ones, and only once the whole new list has passed its check. Both kinds share the same
// kMaxStoredSequences keys, so each unusable text leaves room for one sequence less.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SequenceStore)
};
const char *const kExtras = "Extras";

std::string keyOf(std::size_t index)
{
    // Keys count from one: index 0 gives "Sequence1".
    return "Sequence" + std::to_string(index + 1);
}
} // namespace

QStringList SequenceStore::Load(const TIniFile &ini)
{
    std::vector<std::string> values;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < kMaxStoredSequences; ++i) {
        // Whole: one longer than the reader gives back is kept as it stands, never cut.
        values.push_back(ini.ReadWholeString(kExtras, keyOf(i), std::string()));
        keys.push_back(keyOf(i));
    }
    m_sequences.clear();
    m_unusable.clear();
    // Said once while it stays unusable: a load of the same file (the dialog's Cancel) is quiet.
    const std::vector<std::string> reported = std::exchange(m_reported, {});
    QStringList problems;
    std::size_t at = 0;
    for (StoredSequence &entry : ReadStoredSequences(values)) {
        // Finds the key an entry came from by walking on to the value with its text; values that
        // gave no entry are passed over. If only the second value gave one, the walk stops at
        // index 1, "Sequence2". Stepping past each match lets a repeated text find its next key.
        // This relies on the entries coming in the order of the values.
        while (at < values.size() && values[at] != entry.text)
            ++at;
        const std::string key = at < keys.size() ? keys[at] : std::string();
        ++at;
        if (entry.value) {
            m_sequences.push_back(std::move(*entry.value));
            continue;
        }
        m_unusable.push_back(entry.text);
        m_reported.push_back(entry.text);
        // Compared by text and not by key, so a value that has moved to another key is not told
        // again.
        if (std::find(reported.begin(), reported.end(), entry.text) != reported.end())
            continue;
        problems << Text::tr("The stored sequence %1 (\"%2\") cannot be used: %3. It is kept in the settings file as "
                             "it is.")
                        .arg(QString::fromStdString(key), QString::fromStdString(Excerpt(entry.text)),
                             CoreText(entry.problem));
    }
    return problems;
}

void SequenceStore::Save(TIniFile &ini) const
{
    std::vector<std::string> values;
    for (const Sequence &sequence : m_sequences)
        values.push_back(FormatSequence(sequence));
    // The unusable texts follow the sequences: one read from Sequence1 ahead of two good ones is
    // written to Sequence3.
    values.insert(values.end(), m_unusable.begin(), m_unusable.end());
    // A default of one NUL character tells a key that is not there from one that is, so that keys
    // the file never had are not created.
    const std::string absent(1, '\0');
    for (std::size_t i = 0; i < kMaxStoredSequences; ++i) {
        const std::string key = keyOf(i);
        if (i < m_sequences.size())
            ini.WriteString(kExtras, key, values[i]);
        else if (i < values.size())
            ini.WriteStringAsRead(kExtras, key, values[i]); // one that could not be used, as it stood
        else if (ini.ReadString(kExtras, key, absent) != absent)
            ini.WriteString(kExtras, key, std::string()); // one removed since: read as none
    }
}

QStringList SequenceStore::Texts() const
{
    QStringList texts;
    for (const Sequence &sequence : m_sequences)
        texts << QString::fromStdString(FormatSequence(sequence));
    return texts;
}

QString SequenceStore::SetTexts(const QStringList &texts)
{
    std::vector<std::string> values;
    for (const QString &text : texts)
        values.push_back(text.toStdString());
    // Filled apart from m_sequences, so that a failed check leaves the current list untouched.
    std::vector<Sequence> checked;
    // The unusable ones keep their keys, so they take room.
    const std::string why = CheckSequenceList(values, kMaxStoredSequences - m_unusable.size(), checked);
    if (!why.empty())
        return QString::fromStdString(why);
    m_sequences = std::move(checked);
    return {};
}
