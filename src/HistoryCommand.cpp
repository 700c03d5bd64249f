// SPDX-License-Identifier: MIT
#include "HistoryCommand.h"

#include "CommandLine.h"
#include "HistoryStore.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Q_DECLARE_TR_FUNCTIONS has to sit in a class, so this one exists to give the free functions
// below a tr() with the context HistoryCommand.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(HistoryCommand)
};

// Goes back by calendar days rather than by blocks of 24 hours, so the result is the start of a
// local day even with a clock change in between. With daysBack 0 it is the start of today.
std::int64_t localMidnight(std::int64_t nowMs, int daysBack)
{
    const QDate day = QDateTime::fromMSecsSinceEpoch(nowMs).date().addDays(-daysBack);
    return day.startOfDay().toMSecsSinceEpoch();
}

// Qt::ISODate writes whole seconds, so the milliseconds of ms don't show.
QString utcText(std::int64_t ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toString(Qt::ISODate);
}

// Hundredths as seconds with two decimals, as scripts sum them.
QString seconds(std::int64_t hundredths)
{
    // The sign is kept apart because the whole part alone can lose it: -50 hundredths have 0 whole
    // seconds, yet must read -0.50.
    const char *sign = hundredths < 0 ? "-" : "";
    // Unsigned: the most negative number a file can hold has no positive of its own.
    const std::uint64_t magnitude = hundredths < 0 ? 0 - std::uint64_t(hundredths) : std::uint64_t(hundredths);
    // The hundredths are padded to two digits: 1205 gives 12.05, where unpadded it would read
    // 12.5.
    return QStringLiteral("%1%2.%3")
        .arg(QLatin1String(sign))
        .arg(qulonglong(magnitude / 100))
        .arg(qulonglong(magnitude % 100), 2, 10, QChar(u'0'));
}

// Hundredths as hours, minutes and seconds, the fraction cut off. The hours don't wrap at a day:
// 9000000 hundredths are 90000 seconds and give 25:00:00.
QString clock(std::int64_t hundredths)
{
    const std::int64_t s = hundredths / 100;
    const QChar zero(u'0');
    return QStringLiteral("%1:%2:%3")
        .arg(qlonglong(s / 3600), 2, 10, zero)
        .arg(qlonglong(s / 60 % 60), 2, 10, zero)
        .arg(qlonglong(s % 60), 2, 10, zero);
}

// A CSV field: quoted when it must be, and a text a spreadsheet would run as a formula
// made plain text first.
QString csvField(const QString &text)
{
    QString field = text;
    if (!field.isEmpty() && QStringLiteral("=+-@\t\r").contains(field.front()))
        field.prepend(u'\'');
    // The apostrophe is in this list so that a field marked just above is quoted too: =1+1 leaves
    // as "'=1+1". Quotes inside a quoted field are doubled, so a"b becomes "a""b".
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r')
        || field.contains(u'\''))
        return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return field;
}

// One record as texts, in the order of kHeader. CSV and JSON match the two by position alone, so a
// column added, moved or removed here needs the same change there.
QStringList fields(const HistoryRecord &r)
{
    return {utcText(r.startMs),
            utcText(r.endMs),
            QString::fromStdString(r.timer),
            QString::fromStdString(r.kind),
            QString::fromStdString(r.label),
            QString::fromStdString(r.sequence),
            seconds(r.planned),
            seconds(r.counted),
            seconds(r.overtime),
            seconds(r.asleep),
            QString::fromStdString(r.ended),
            QString::number(r.laps)};
}

const QStringList kHeader = {QStringLiteral("start"),   QStringLiteral("end"),     QStringLiteral("timer"),
                             QStringLiteral("kind"),    QStringLiteral("label"),   QStringLiteral("sequence"),
                             QStringLiteral("planned"), QStringLiteral("counted"), QStringLiteral("overtime"),
                             QStringLiteral("asleep"),  QStringLiteral("ended"),   QStringLiteral("laps")};

// One record as a JSON object on a line of its own. Every column goes in as text first; inserting
// the same key again then replaces the text of the durations and laps with a number, so 1250
// hundredths become 12.5 and not "12.50".
QByteArray jsonLine(const HistoryRecord &r)
{
    const QStringList f = fields(r);
    QJsonObject object;
    for (qsizetype i = 0; i < kHeader.size(); ++i)
        object.insert(kHeader.at(i), f.at(i));
    object.insert(QStringLiteral("planned"), double(r.planned) / 100);
    object.insert(QStringLiteral("counted"), double(r.counted) / 100);
    object.insert(QStringLiteral("overtime"), double(r.overtime) / 100);
    object.insert(QStringLiteral("asleep"), double(r.asleep) / 100);
    object.insert(QStringLiteral("laps"), double(r.laps));
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// No header and no quoting here: the tabs alone part the columns, so each field goes through
// Printable before the join.
QByteArray tabLine(const HistoryRecord &r)
{
    QStringList shown;
    for (const QString &field : fields(r))
        shown << Printable(field);
    return shown.join(u'\t').toUtf8() + '\n';
}

} // namespace

// Works on a local query and copies it out only at the end, so after a false *query is as the
// caller left it and *why holds the message. A command other than "stats" is read as the records
// report.
bool ParseHistoryQuery(const QString &command, const QStringList &words, std::int64_t nowMs, HistoryQuery *query,
                       QString *why)
{
    HistoryQuery q;
    const bool stats = command == QLatin1String("stats");
    q.report = stats ? HistoryQuery::Report::Stats : HistoryQuery::Report::Records;
    // Without a range word stats begins at today's midnight, while the records report keeps the
    // default of 0.
    if (stats)
        q.sinceMs = localMidnight(nowMs, 0);
    bool rangeGiven = false;
    bool formatGiven = false;
    // Takes the first range and refuses a second, even the same word twice, so --week --week is a
    // usage error.
    const auto range = [&](std::int64_t since) {
        if (rangeGiven) {
            *why = Text::tr("'%1' takes one of its ranges").arg(command);
            return false;
        }
        rangeGiven = true;
        q.sinceMs = since;
        return true;
    };
    const auto format = [&](HistoryQuery::Format f) {
        if (formatGiven) {
            *why = Text::tr("'history' takes one of --csv and --json");
            return false;
        }
        formatGiven = true;
        q.format = f;
        return true;
    };
    // Counted by index because --since and --name step i on to take the word after them as their
    // value. A word that only the other command knows, such as --csv after stats, ends in the last
    // branch as an error.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        if (word == QLatin1String("--week")) {
            // Six days back and today make seven calendar days.
            if (!range(localMidnight(nowMs, 6)))
                return false;
        } else if (word == QLatin1String("--month") && stats) {
            // Likewise 29 days back and today make thirty.
            if (!range(localMidnight(nowMs, 29)))
                return false;
        } else if (word == QLatin1String("--today") && !stats) {
            if (!range(localMidnight(nowMs, 0)))
                return false;
        } else if (word == QLatin1String("--since") && !stats) {
            if (++i >= words.size()) {
                *why = Text::tr("--since needs a date (2027-01-31)");
                return false;
            }
            const QDate date = QDate::fromString(words.at(i), Qt::ISODate);
            // The length is checked beside the date itself, so a date with a time behind it, such
            // as 2027-01-31T10:00, is refused.
            if (!date.isValid() || words.at(i).size() != 10) {
                *why = Text::tr("'%1' is not a date (2027-01-31)").arg(Excerpt(words.at(i)));
                return false;
            }
            if (!range(date.startOfDay().toMSecsSinceEpoch()))
                return false;
        } else if (word == QLatin1String("--name") && !stats) {
            if (++i >= words.size()) {
                *why = Text::tr("--name needs a name");
                return false;
            }
            if (!IsValidTimerName(words.at(i)) && words.at(i) != QLatin1String("")) {
                *why = Text::tr("'%1' is not a timer name").arg(Excerpt(words.at(i)));
                return false;
            }
            // Filtering by name has its own flag, so the name needs no special value for "any
            // timer". A second --name replaces the first.
            q.anyTimer = false;
            q.timer = words.at(i);
        } else if (word == QLatin1String("--csv") && !stats) {
            if (!format(HistoryQuery::Format::Csv))
                return false;
        } else if (word == QLatin1String("--json") && !stats) {
            if (!format(HistoryQuery::Format::Json))
                return false;
        } else {
            *why = Text::tr("'%1' does not take '%2'").arg(command, Excerpt(word));
            return false;
        }
    }
    *query = q;
    return true;
}

// With no records the result is still the header line.
QByteArray HistoryCsv(const std::vector<HistoryRecord> &records)
{
    QByteArray out = kHeader.join(u',').toUtf8() + '\n';
    for (const HistoryRecord &r : records) {
        QStringList quoted;
        for (const QString &field : fields(r))
            quoted << csvField(field);
        out += quoted.join(u',').toUtf8() + '\n';
    }
    return out;
}

// The whole report is gathered in out and written only after the reading succeeded, so a failed
// read leaves standard output empty and gives 1. A failed write gives 1 as well.
int RunHistoryQuery(const HistoryQuery &query)
{
    HistoryStore store(HistoryStore::DefaultPath());
    QByteArray out;
    bool failed = false;
    if (query.report == HistoryQuery::Report::Stats) {
        // Milliseconds the local time is ahead of UTC at present, 7200000 at two hours ahead; this
        // one value serves the whole range asked for.
        const std::int64_t offset = std::int64_t(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
        std::int64_t total = 0;
        std::int64_t runs = 0;
        for (const HistoryTotal &t : store.Totals(query.sinceMs, offset, &failed)) {
            out += QStringLiteral("%1\t%2\t%3\t%4\n")
                       .arg(QString::fromStdString(t.day), Printable(QString::fromStdString(t.label)), clock(t.counted))
                       .arg(qlonglong(t.runs))
                       .toUtf8();
            // Sums of a file another program wrote can be anything: held at the largest.
            if (__builtin_add_overflow(total, t.counted, &total))
                total = INT64_MAX;
            runs += t.runs;
        }
        // The label column stays empty, so time and runs stand in the same columns as in the lines
        // above. With no totals the line still comes, with 00:00:00 and 0.
        out += QStringLiteral("total\t\t%1\t%2\n").arg(clock(total)).arg(qlonglong(runs)).toUtf8();
    } else {
        HistoryFilter filter;
        filter.sinceMs = query.sinceMs;
        filter.anyTimer = query.anyTimer;
        filter.timer = query.timer.toStdString();
        const std::vector<HistoryRecord> records = store.Records(filter, &failed);
        if (query.format == HistoryQuery::Format::Csv)
            out += HistoryCsv(records);
        else
            for (const HistoryRecord &r : records)
                out += query.format == HistoryQuery::Format::Json ? jsonLine(r) : tabLine(r);
    }
    // Taken after the reading and before the failure check, so the reason is told even when the
    // command then ends with 1.
    const std::string notice = store.TakeNotice();
    if (!notice.empty())
        SayError(QString::fromStdString(notice));
    // A history that could not be read is no empty one: a script must not take a bare
    // header or a total of nothing for the answer.
    if (failed)
        return 1;
    return WriteOutput(out) ? 0 : 1;
}
