// SPDX-License-Identifier: MIT
// A thin strip along the bottom of the display: the part of a countdown's start time that
// is left, in the display's colour. It repaints only when its filled width changes.
#pragma once

#include <QColor>
#include <QWidget>

class ProgressStrip : public QWidget {
    Q_OBJECT
public:
    // Its height at 100 % scaling; the window grows by it.
    static constexpr int Height = 3;

    explicit ProgressStrip(QWidget *parent = nullptr);

    // 0 (nothing left) to 1 (all of it).
    void SetFraction(double fraction);
    double Fraction() const { return m_fraction; }
    void SetColour(const QColor &colour);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int filledWidth() const;

    double m_fraction = 1.0;
    QColor m_colour;
};
