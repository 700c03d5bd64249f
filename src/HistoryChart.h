// SPDX-License-Identifier: MIT
// The History window's bars: the time counted on each of the last days, one bar a day,
// stacked by label, with a legend; drawn in the palette's own colours, so that it reads in
// a dark theme as in a light one.
#pragma once

#include "HistoryStore.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>

#include <vector>

class HistoryChart : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDays = 14;
    // More labels than this have the rest put together as one ("Other labels").
    static constexpr int kMaxLabels = 7;

    explicit HistoryChart(QWidget *parent = nullptr);

    // The store's totals per day and label, the last of the days `lastDay` (today).
    void SetTotals(const std::vector<HistoryTotal> &totals, const QDate &lastDay);
    // The first day shown.
    QDate FirstDay() const { return m_lastDay.addDays(1 - kDays); }
    // Hundredths counted on `day` under `label` as the bars show it; the labels as the legend
    // names them (an empty label is the store's "").
    std::int64_t Total(const QDate &day, const QString &label) const;
    // The legend's labels, the largest total first.
    QStringList Labels() const;
    // The scale's times, bottom line first, for a highest day of `highest` hundredths.
    static QStringList ScaleTexts(std::int64_t highest);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Series {
        QString label; // as stored; the legend writes "" as "No label"
        QString shown; // as the legend shows it (HistoryText)
        bool other = false; // the labels beyond kMaxLabels
        std::int64_t total = 0;
        std::vector<std::int64_t> days; // kDays values, the first day first
    };
    QString legendText(const Series &series) const;
    QColor colour(std::size_t index) const;
    void describe();

    QDate m_lastDay;
    std::vector<Series> m_series;
};
