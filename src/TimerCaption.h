// SPDX-License-Identifier: MIT
// The caption line under the time that says which timer this is ("Work 2/4 - talk"), for a
// named timer and a running sequence: the title bar of the small window shows little of
// its title, and nothing with the title hidden. In the display's colours and face, scaled
// with it; elided to the display's width, the whole text in its tooltip and accessible name.
#pragma once

#include <QLabel>

class TimerCaption : public QLabel {
    Q_OBJECT
public:
    // Follows `display`: its font and its colours, as they change.
    explicit TimerCaption(QWidget &display, QWidget *parent);

    // The whole text; empty: nothing to say.
    void SetCaption(const QString &text);
    QString Caption() const { return m_caption; }
    // The height it needs below the display, from the display's font.
    int HeightForDisplay() const;
    // The caption's pixel size for a display font of `displayPixels`: a part of it, never
    // below a size that reads easily, unless the display itself is smaller.
    static int PixelSizeFor(int displayPixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followFont();
    void followColours();
    void elide();

    QWidget &m_display;
    QString m_caption;
};
