// SPDX-License-Identifier: MIT
#include "HistoryTableModel.h"

#include "Excerpt.h"
#include "HistoryReader.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cstddef>
#include <utility>

// Turns stored run records into the text of table cells and keeps the table's rows in step with
// the history store. Each read goes to m_reader as a function that queries the store and returns a
// second one, which alone applies the result to m_rows. A page lengthens the rows at the bottom,
// while a refresh rereads the range shown and merges new records into it. m_loading holds further
// reads back while one is under way, and m_generation lets a reload disown replies still on their
// way.
QString HistoryDuration(std::int64_t hundredths)
{
    // A negative duration counts as zero, and the part below a second is dropped: 6,599 hundredths
    // are 65 seconds, shown as "1:05".
    const std::int64_t seconds = std::max<std::int64_t>(0, hundredths) / 100;
    const QChar zero(u'0');
    if (seconds >= 3600)
        return QStringLiteral("%1:%2:%3")
            .arg(qlonglong(seconds / 3600))
            .arg(qlonglong(seconds / 60 % 60), 2, 10, zero)
            .arg(qlonglong(seconds % 60), 2, 10, zero);
    return QStringLiteral("%1:%2").arg(qlonglong(seconds / 60)).arg(qlonglong(seconds % 60), 2, 10, zero);
}

QString HistoryText(const std::string &text)
{
    // Labels and sequences come from settings values of at most 2,047 characters.
    constexpr std::size_t kLongest = 4096;
    // The length is compared in bytes.
    return QString::fromStdString(text.size() <= kLongest ? text : Excerpt(text, kLongest));
}

namespace {

QString kindText(const std::string &kind)
{
    if (kind == "stopwatch")
        return HistoryTableModel::tr("Stopwatch");
    if (kind == "countdown")
        return HistoryTableModel::tr("Countdown");
    if (kind == "phase")
        return HistoryTableModel::tr("Sequence phase");
    // A kind not known here is shown as stored, with its length bounded.
    return HistoryText(kind);
}

QString endedText(const std::string &ended)
{
    if (ended == "zero")
        return HistoryTableModel::tr("Reached zero");
    if (ended == "reset")
        return HistoryTableModel::tr("Reset");
    if (ended == "skipped")
        return HistoryTableModel::tr("Skipped");
    if (ended == "exit")
        return HistoryTableModel::tr("Exit");
    return HistoryText(ended);
}

} // namespace

HistoryTableModel::HistoryTableModel(HistoryReader &reader, QObject *parent)
    : QAbstractTableModel(parent), m_reader(reader)
{
}

int HistoryTableModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HistoryTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryTableModel::data(const QModelIndex &index, int role) const
{
    // Record does not check its index, so a row out of range has to stop here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const HistoryRecord &r = Record(index.row());
    if (role == Qt::TextAlignmentRole) {
        switch (index.column()) {
        case Planned:
        case Counted:
        case Overtime:
        case Laps:
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Start:
        // The user's own clock and way of writing a date.
        return QLocale().toString(QDateTime::fromMSecsSinceEpoch(r.startMs), QLocale::ShortFormat);
    case Kind:
        return kindText(r.kind);
    case Label:
        // Both texts go into one arg call, so a "%2" inside a label is not taken for a
        // placeholder.
        if (!r.sequence.empty())
            return tr("%1 (%2)").arg(HistoryText(r.label), HistoryText(r.sequence));
        return HistoryText(r.label);
    case Planned:
        // A stopwatch's cell stays blank rather than showing "0:00".
        return r.kind == "stopwatch" ? QString() : HistoryDuration(r.planned);
    case Counted:
        return HistoryDuration(r.counted);
    case Overtime:
        return r.overtime > 0 ? HistoryDuration(r.overtime) : QString();
    case Ended:
        return endedText(r.ended);
    case Laps:
        return r.laps > 0 ? QLocale().toString(qlonglong(r.laps)) : QString();
    case Timer:
        return HistoryText(r.timer);
    default:
        return {};
    }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Start:
        return tr("Start");
    case Kind:
        return tr("Kind");
    case Label:
        return tr("Label");
    case Planned:
        return tr("Planned");
    case Counted:
        return tr("Counted");
    case Overtime:
        return tr("Overtime");
    case Ended:
        return tr("Ended");
    case Laps:
        return tr("Laps");
    case Timer:
        return tr("Timer");
    default:
        return {};
    }
}

bool HistoryTableModel::canFetchMore(const QModelIndex &parent) const
{
    // Two pages asked for at once would both start after the same last row and add it twice over.
    // After a failure the view's scrolling does not retry; Reload clears the flag.
    return !parent.isValid() && !m_atEnd && !m_loading && !m_failed;
}

void HistoryTableModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        requestPage();
}

void HistoryTableModel::Reload()
{
    beginResetModel();
    m_rows.clear();
    m_atEnd = false;
    m_failed = false;
    m_anyTimerNamed = false;
    m_loading = false;
    m_refreshAfter = false;
    // Replies to earlier reads now find another number and drop their rows, which would otherwise
    // land in the emptied table.
    ++m_generation;
    endResetModel();
    requestPage();
}

void HistoryTableModel::Refresh()
{
    // Without rows there is no oldest start to read back to, and after a failure only a reload
    // lets paging go on.
    if (m_rows.empty() || m_failed) {
        Reload();
        return;
    }
    // The bound and limit below come from m_rows, which a page on its way is about to lengthen.
    if (m_loading) {
        m_refreshAfter = true;
        return;
    }
    m_loading = true;
    // Every record that starts no earlier than the oldest shown: the rows there, and any new
    // one among them (a run that started long ago and ended now has its place deep down).
    // No more than a page beyond the rows shown: more new ones than that (a history written
    // in bulk by another) are read anew from the top, as Reload does, rather than merged.
    HistoryFilter filter;
    filter.sinceMs = m_rows.back().startMs;
    // With 400 rows shown the limit is 601; the one beyond 600 is how merge learns that there are
    // too many to merge.
    filter.limit = std::int64_t(m_rows.size()) + kPageSize + 1;
    const unsigned generation = m_generation;
    m_reader.Run([this, filter, generation](HistoryStore &store) -> std::function<void()> {
        bool failed = false;
        std::vector<HistoryRecord> now = store.Records(filter, &failed);
        return [this, generation, failed, now = std::move(now)]() mutable {
            // Leaves m_loading alone as well: by now it belongs to the newer read.
            if (generation != m_generation)
                return;
            m_loading = false;
            if (failed) {
                m_failed = true;
                Q_EMIT PageLoaded();
                return;
            }
            merge(std::move(now));
        };
    });
}

void HistoryTableModel::merge(std::vector<HistoryRecord> &&now)
{
    // Both newest first. A finished record never changes, so a row is its id: one the table
    // has that the file no longer holds means the history was cleared or replaced.
    const auto newer = [](const HistoryRecord &a, const HistoryRecord &b) {
        // The id settles equal starts, the same pair requestPage continues from.
        return a.startMs != b.startMs ? a.startMs > b.startMs : a.id > b.id;
    };
    if (now.size() > m_rows.size() + std::size_t(kPageSize)) {
        Reload();
        return;
    }
    std::size_t row = 0;
    // Walks both lists together. With rows 9, 7, 4 and records 9, 8, 7, 4, each newer than the
    // next, 9 matches, 8 goes in before 7, and the rest match.
    for (HistoryRecord &record : now) {
        if (row < m_rows.size() && m_rows[row].id == record.id) {
            ++row;
            continue;
        }
        // The record belongs below this row, so the file no longer has the row.
        if (row < m_rows.size() && !newer(record, m_rows[row])) {
            Reload();
            return;
        }
        // Looked at before the record is moved from.
        m_anyTimerNamed = m_anyTimerNamed || !record.timer.empty();
        beginInsertRows(QModelIndex(), int(row), int(row));
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(row), std::move(record));
        endInsertRows();
        ++row;
    }
    // Rows left unmatched at the end are gone from the file too; the limit cannot have cut them
    // off, since a longer result was turned away above.
    if (row < m_rows.size()) {
        Reload();
        return;
    }
    Q_EMIT PageLoaded();
}

void HistoryTableModel::requestPage()
{
    m_loading = true;
    HistoryFilter filter;
    filter.limit = kPageSize;
    // Continuing from the last row's start and id, not from a row count, keeps the place when
    // newer records are added above.
    if (!m_rows.empty()) {
        filter.after = true;
        filter.afterStartMs = m_rows.back().startMs;
        filter.afterId = m_rows.back().id;
    }
    const unsigned generation = m_generation;
    m_reader.Run([this, filter, generation](HistoryStore &store) -> std::function<void()> {
        bool failed = false;
        std::vector<HistoryRecord> page = store.Records(filter, &failed);
        // On the UI thread; the model lives as long as the reader that posts this.
        return [this, generation, failed, page = std::move(page)]() mutable {
            if (generation != m_generation)
                return;
            m_loading = false;
            m_failed = failed;

            // A short page is the last. When exactly 200 records remain, one more read comes back
            // empty and sets this.
            m_atEnd = failed || page.size() < std::size_t(kPageSize);
            m_anyTimerNamed = m_anyTimerNamed || std::any_of(page.begin(), page.end(), [](const HistoryRecord &r) {
                                  return !r.timer.empty();
                              });
            // An empty page would give beginInsertRows a last row before its first. With 200 rows
            // shown, a page of 50 becomes rows 200 to 249.
            if (!page.empty()) {
                const int first = rowCount();
                beginInsertRows(QModelIndex(), first, first + int(page.size()) - 1);
                m_rows.insert(m_rows.end(), std::make_move_iterator(page.begin()), std::make_move_iterator(page.end()));
                endInsertRows();
            }
            Q_EMIT PageLoaded();
            // A change that came while the page was read.
            if (std::exchange(m_refreshAfter, false))
                Refresh();
        };
    });
}
