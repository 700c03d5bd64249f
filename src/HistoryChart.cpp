// SPDX-License-Identifier: MIT
#include "HistoryChart.h"

#include "HistoryTableModel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <map>

namespace {

// Draws time counted per day as stacked bars over kDays days, one colour per label, with a legend
// above and a time scale at the left. SetTotals turns raw totals into m_series, sorted and cut to
// kMaxLabels entries, then refreshes the screen reader's text and asks for a repaint. Painting,
// describe, Total and Labels read that same list, so its order decides both colours and stacking.
// Counted times are hundredths of a second throughout; only the scale works in whole seconds,
// rounded up.
constexpr int kMargin = 8;
constexpr int kSwatch = 10;

// Told apart by colour-blind eyes too, and mid-toned: as clear on a dark window as on a light one.
constexpr std::array<QRgb, HistoryChart::kMaxLabels> kColours = {0xff0072b2, 0xffe69f00, 0xff009e73, 0xffcc79a7,
                                                                 0xff56b4e9, 0xffd55e00, 0xfff0e442};

// A step for the scale's lines, in seconds: at most four lines up to the highest bar.
std::int64_t scaleStep(std::int64_t highestSeconds)
{
    // Ascending, so the first step that fits is the finest. A highest bar of 5400 s is too much
    // for 900 (4 * 900 = 3600) and gets 1800, with lines at 0, 30, 60 and 90 min. Above 172800 s
    // the step stays at one day.
    static constexpr std::array<std::int64_t, 12> steps = {60,   120,  300,   600,   900,   1800,
                                                           3600, 7200, 10800, 14400, 21600, 43200};
    for (const std::int64_t step : steps) {
        if (highestSeconds <= 4 * step)
            return step;
    }
    return 86400;
}

// A line's time in its scale's unit: one scale says "0 min ... 90 min" or "0 h ... 8 h",
// never "0 h" under "30 min" nor "90 min" beside "1 h".
QString scaleText(std::int64_t seconds, std::int64_t step)
{
    // Chosen by the step, not by the mark: 5400 s under a step of 1800 reads "90 min". Steps below
    // an hour are whole minutes, so neither division drops anything.
    if (step % 3600 == 0)
        return HistoryChart::tr("%1 h").arg(seconds / 3600);
    return HistoryChart::tr("%1 min").arg(seconds / 60);
}

} // namespace

HistoryChart::HistoryChart(QWidget *parent) : QWidget(parent), m_lastDay(QDate::currentDate())
{
    static_assert(kDays == 14, "the name says two weeks");
    setAccessibleName(tr("Time counted per day over the last two weeks"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Gives the empty chart its spoken text before any totals arrive.
    describe();
}

void HistoryChart::SetTotals(const std::vector<HistoryTotal> &totals, const QDate &lastDay)
{
    m_lastDay = lastDay;
    const QDate first = FirstDay();
    std::map<QString, Series> byLabel;
    for (const HistoryTotal &t : totals) {
        const QDate day = QDate::fromString(QString::fromStdString(t.day), Qt::ISODate);
        const qint64 at = first.daysTo(day);
        // The validity test is needed besides the range: daysTo gives 0 for an invalid date, which
        // would count the entry on the first day.
        if (!day.isValid() || at < 0 || at >= kDays)
            continue;
        const QString label = QString::fromStdString(t.label);
        Series &series = byLabel[label];
        // Empty days mark an entry the map has just made. From here each series has exactly kDays
        // values, which the indexing in the other methods relies on.
        if (series.days.empty()) {
            series.label = label;
            series.shown = HistoryText(t.label);
            series.days.assign(kDays, 0);
        }
        // Added, not assigned: several totals may share a day and a label.
        series.days[std::size_t(at)] += t.counted;
        series.total += t.counted;
    }
    m_series.clear();
    for (auto &entry : byLabel)
        m_series.push_back(std::move(entry.second));
    // Stable on top of the map's order, so labels with equal totals stay sorted by label and don't
    // swap places between calls.
    std::stable_sort(m_series.begin(), m_series.end(),
                     [](const Series &a, const Series &b) { return a.total > b.total; });
    if (m_series.size() > std::size_t(kMaxLabels)) {
        // The smallest put together, so that the colours stay few enough to tell apart.
        Series other;
        other.other = true;
        other.days.assign(kDays, 0);
        // Starts at kMaxLabels - 1 to leave a place for the sum itself: with two labels too many,
        // the last three are folded into one. That sum stays last even where it outgrows the
        // labels before it.
        for (std::size_t i = kMaxLabels - 1; i < m_series.size(); ++i) {
            for (int d = 0; d < kDays; ++d)
                other.days[std::size_t(d)] += m_series[i].days[std::size_t(d)];
            other.total += m_series[i].total;
        }
        m_series.resize(kMaxLabels - 1);
        m_series.push_back(std::move(other));
    }
    describe();
    update();
}

std::int64_t HistoryChart::Total(const QDate &day, const QString &label) const
{
    const qint64 at = FirstDay().daysTo(day);
    if (at < 0 || at >= kDays)
        return 0;
    for (const Series &series : m_series) {
        // The folded series has an empty label too, so without the flag it could answer for time
        // counted without a label. A label that was folded away gives 0.
        if (!series.other && series.label == label)
            return series.days[std::size_t(at)];
    }
    return 0;
}

QStringList HistoryChart::ScaleTexts(std::int64_t highest)
{
    const std::int64_t step = scaleStep((highest + 99) / 100);
    // Rounds up to a whole step: 540001 hundredths are 5401 s, the step is 1800 and the top 7200.
    // paintEvent repeats this sum and places text i at i * step, so the two must stay alike.
    const std::int64_t top = ((highest + 99) / 100 + step - 1) / step * step;
    QStringList texts;
    for (std::int64_t mark = 0; mark <= top; mark += step)
        texts << scaleText(mark, step);
    return texts;
}

QStringList HistoryChart::Labels() const
{
    QStringList labels;
    for (const Series &series : m_series)
        labels << legendText(series);
    return labels;
}

QString HistoryChart::legendText(const Series &series) const
{
    if (series.other)
        return tr("Other labels");
    return series.label.isEmpty() ? tr("No label") : series.shown;
}

QColor HistoryChart::colour(std::size_t index) const
{
    // Taken from the palette, so it follows the theme and is set apart from the label colours.
    if (m_series[index].other)
        return palette().color(QPalette::Mid);
    return QColor::fromRgb(kColours[index % kColours.size()]);
}

void HistoryChart::describe()
{
    // What a screen reader gives for the picture: each day with time counted, and its parts.
    QStringList days;
    for (int d = 0; d < kDays; ++d) {
        std::int64_t sum = 0;
        QStringList parts;
        for (const Series &series : m_series) {
            const std::int64_t value = series.days[std::size_t(d)];
            if (value > 0) {
                sum += value;
                parts << tr("%1 %2").arg(legendText(series), HistoryDuration(value));
            }
        }
        // Days without time are left out. Parts are joined by commas and days by semicolons, so
        // the two levels can be told apart.
        if (sum > 0)
            days << tr("%1: %2 (%3)")
                        .arg(QLocale().toString(FirstDay().addDays(d), QLocale::ShortFormat), HistoryDuration(sum),
                             parts.join(QStringLiteral(", ")));
    }
    setAccessibleDescription(days.isEmpty() ? tr("Nothing was counted on these days.")
                                            : days.join(QStringLiteral("; ")));
}

QSize HistoryChart::sizeHint() const
{
    return {560, 11 * fontMetrics().height()};
}

QSize HistoryChart::minimumSizeHint() const
{
    return {kDays * 12 + 60, 8 * fontMetrics().height()};
}

void HistoryChart::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void HistoryChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPalette &colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    QColor line = text;
    line.setAlphaF(0.25);
    const QFontMetrics metrics(font());
    const int lineHeight = metrics.height();
    QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);

    // The legend, in rows across the top.
    int x = area.left();
    int y = area.top();
    painter.setPen(text);
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const QString label = tr("%1 %2").arg(legendText(m_series[i]), HistoryDuration(m_series[i].total));
        const QString shown = metrics.elidedText(label, Qt::ElideRight, area.width() - kSwatch - 4);
        const int width = kSwatch + 4 + metrics.horizontalAdvance(shown) + 12;
        // The first entry of a row never wraps, so one as wide as the whole row leaves no blank
        // row above it.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += lineHeight;
        }
        painter.fillRect(QRect(x, y + (lineHeight - kSwatch) / 2, kSwatch, kSwatch), colour(i));
        painter.drawText(QRect(x + kSwatch + 4, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, shown);
        x += width;
    }
    if (!m_series.empty())
        y += lineHeight + 4;
    area.setTop(y);

    std::int64_t highest = 0;
    for (int d = 0; d < kDays; ++d) {
        std::int64_t sum = 0;
        for (const Series &series : m_series)
            sum += series.days[std::size_t(d)];
        highest = std::max(highest, sum);
    }
    // Must come before the scale: with nothing counted, top would be 0 and yOf would divide by it.
    if (highest == 0) {
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, tr("Nothing was counted on these days."));
        return;
    }

    // The scale: a line at each step, its time at the left.
    const std::int64_t step = scaleStep((highest + 99) / 100);
    const std::int64_t top = ((highest + 99) / 100 + step - 1) / step * step;
    const QStringList scale = ScaleTexts(highest);
    // As wide as its widest text, which in some languages is not the top's ("0 時間").
    int scaleWidth = 0;
    for (const QString &mark : scale)
        scaleWidth = std::max(scaleWidth, metrics.horizontalAdvance(mark) + 6);
    // Half a line is kept above for the top mark's text, which is centred on its line, and two
    // lines below for the weekday and the day's number.
    const QRect bars(area.left() + scaleWidth, area.top() + lineHeight / 2, area.width() - scaleWidth,
                     area.height() - 2 * lineHeight - lineHeight / 2);
    if (bars.height() < 10 || bars.width() < kDays * 3)
        return;
    const auto yOf = [&](std::int64_t hundredths) {
        // With a top of 7200 s and bars 144 pixels high, 360000 hundredths (one hour) lie 72
        // pixels above the bottom.
        return bars.bottom() - int(double(hundredths) / double(top * 100) * bars.height());
    };
    for (qsizetype i = 0; i < scale.size(); ++i) {
        const int at = yOf(i * step * 100);
        painter.setPen(line);
        painter.drawLine(bars.left(), at, bars.right(), at);
        painter.setPen(text);
        painter.drawText(QRect(area.left(), at - lineHeight / 2, scaleWidth - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, scale.at(i));
    }

    // The bars, the largest label at the bottom, and each day under its bar.
    const double slot = double(bars.width()) / kDays;
    const int barWidth = std::max(2, int(slot * 0.7));
    QFont bold = font();
    bold.setBold(true);
    // The days' short names where every one fits under its bar, else their narrow ones.
    QLocale::FormatType names = QLocale::ShortFormat;
    for (int weekday = 1; weekday <= 7; ++weekday) {
        // Measured in bold, as the last day is drawn. One name too wide switches the whole week to
        // narrow names.
        if (QFontMetrics(bold).horizontalAdvance(QLocale().dayName(weekday, names)) + 2 > int(slot))
            names = QLocale::NarrowFormat;
    }
    for (int d = 0; d < kDays; ++d) {
        // Worked out from the day's index, so rounding doesn't add up across the chart. A slot of
        // 25 pixels holds a bar of 17, set in by 4.
        const int left = bars.left() + int(slot * d + (slot - barWidth) / 2);
        std::int64_t below = 0;
        for (std::size_t i = 0; i < m_series.size(); ++i) {
            const std::int64_t value = m_series[i].days[std::size_t(d)];
            if (value <= 0)
                continue;
            // Both edges come from running sums, so a part begins exactly where the one below
            // ends: 30 and then 45 span 0 to 30 and 30 to 75. The minimum of one pixel keeps a
            // tiny value visible.
            const int bottom = yOf(below);
            below += value;
            const int topEdge = yOf(below);
            painter.fillRect(QRect(left, topEdge, barWidth, std::max(1, bottom - topEdge)), colour(i));
        }
        const QDate day = FirstDay().addDays(d);
        painter.setPen(text);
        painter.setFont(day == m_lastDay ? bold : font());
        const QRect under(bars.left() + int(slot * d), bars.bottom() + 2, int(slot), lineHeight);
        painter.drawText(under, Qt::AlignCenter, QLocale().dayName(day.dayOfWeek(), names));
        painter.drawText(under.translated(0, lineHeight), Qt::AlignCenter, QString::number(day.day()));
        painter.setFont(font());
    }
}
