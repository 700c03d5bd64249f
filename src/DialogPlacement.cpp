// SPDX-License-Identifier: MIT
#include "DialogPlacement.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>

namespace {

constexpr int kGap = 6;
const char *const kPlacedAt = "tickaroPlacedAt";
const char *const kScrollName = "DialogScrollArea";

QMargins frameOf(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The frame a window has, or the one it will have once the window manager frames it.
QMargins expectedFrame(const QWidget &window, const QWidget &timer)
{
    if (window.isVisible() && window.frameGeometry() != window.geometry())
        return frameOf(window);
    if (timer.isVisible() && timer.frameGeometry() != timer.geometry())
        return frameOf(timer).top() > 0 ? frameOf(timer) : AssumedFrame;
    return AssumedFrame;
}

// Moves what the dialog shows into a scroll area filling it, once.
QScrollArea *scrollArea(QWidget &dialog)
{
    if (auto *existing = dialog.findChild<QScrollArea *>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly))
        return existing;
    // The order Tab goes in, kept across the move.
    QList<QWidget *> tabOrder;
    for (QWidget *w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain())
        if (w->window() == &dialog && (w->focusPolicy() & Qt::TabFocus))
            tabOrder.append(w);
    auto *inner = new QWidget;
    const QList<QWidget *> children = dialog.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const bool laidOut = dialog.layout() != nullptr;
    if (laidOut)
        inner->setLayout(dialog.layout()); // taken from the dialog, with its items
    else
        inner->setFixedSize(dialog.size()); // a form drawn in pixels keeps them
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        const bool shown = !child->isHidden();
        const QRect geometry = child->geometry();
        child->setParent(inner);
        child->setGeometry(geometry);
        child->setVisible(shown);
    }
    auto *scroll = new QScrollArea(&dialog);
    scroll->setObjectName(QLatin1String(kScrollName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(laidOut);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(inner);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder.at(i - 1), tabOrder.at(i));
    return scroll;
}

const char *const kFixed = "tickaroFixedSize";

// The size the dialog's contents ask for: a form drawn in pixels its own, else what its
// layout needs; the same once they scroll.
QSize wantedSize(QWidget &dialog)
{
    if (auto *scroll = dialog.findChild<QScrollArea *>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly)) {
        QWidget *inner = scroll->widget();
        return dialog.property(kFixed).toBool() ? inner->minimumSize()
                                                : inner->sizeHint().expandedTo(inner->minimumSizeHint());
    }
    if (dialog.minimumSize() == dialog.maximumSize())
        return dialog.minimumSize();
    dialog.ensurePolished();
    return dialog.size().expandedTo(dialog.sizeHint()).expandedTo(dialog.minimumSizeHint());
}

// Makes the dialog no larger than `room`, its contents scrolling where they do not fit.
void fitInto(QWidget &dialog, const QSize &room)
{
    if (!dialog.property(kFixed).isValid())
        dialog.setProperty(kFixed, dialog.minimumSize() == dialog.maximumSize());
    const bool fixed = dialog.property(kFixed).toBool();
    const QSize wanted = wantedSize(dialog);
    auto *scrolling = dialog.findChild<QScrollArea *>(QLatin1String(kScrollName), Qt::FindDirectChildrenOnly);
    if (wanted.width() <= room.width() && wanted.height() <= room.height()) {
        if (fixed && scrolling)
            dialog.setFixedSize(wanted); // room enough again: the whole form, no bars
        else if (!fixed)
            dialog.resize(wanted);
        return;
    }
    // A laid-out dialog that can shrink to the room is made smaller, without scrolling.
    const QSize smallest = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    if (!fixed && !scrolling && smallest.width() <= room.width() && smallest.height() <= room.height()) {
        dialog.resize(wanted.boundedTo(room));
        return;
    }
    QScrollArea *scroll = scrollArea(dialog);
    const QSize content = wanted;
    const int bar = dialog.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    // Each way that scrolls takes room from the other for its bar.
    QSize size = content;
    if (size.height() > room.height())
        size.rwidth() += bar;
    if (size.width() > room.width())
        size.rheight() += bar;
    size = size.boundedTo(room);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fixed)
        dialog.setFixedSize(size);
    else
        dialog.resize(size);
}

// Checks the dialog's real frame once the window manager has framed it.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget &dialog, QRect area) : QObject(&dialog), m_dialog(dialog), m_area(area)
    {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &m_dialog && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && m_dialog.isVisible() && m_dialog.frameGeometry() != m_dialog.geometry()) {
            const QRect frame = m_dialog.frameGeometry();
            if (!m_area.contains(frame) && m_moves++ < 3) {
                const QPoint to = KeepInside(frame, m_area);
                m_dialog.move(to);
                m_dialog.setProperty(kPlacedAt, to);
            }
        }
        if (watched == &m_dialog && event->type() == QEvent::Hide)
            deleteLater();
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget &m_dialog;
    QRect m_area;
    int m_moves = 0;
};

} // namespace

QPoint KeepInside(const QRect &frame, const QRect &area)
{
    const int x = frame.width() > area.width()
                      ? area.right() + 1 - frame.width()
                      : std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width());
    const int y = frame.height() > area.height()
                      ? area.top()
                      : std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height());
    return {x, y};
}

QRect PlaceNear(const QRect &timer, const QSize &size, const QRect &area)
{
    const std::array<QPoint, 4> sides = {{
        {timer.left(), timer.bottom() + 1 + kGap}, // below
        {timer.left(), timer.top() - kGap - size.height()}, // above
        {timer.right() + 1 + kGap, timer.top()}, // right
        {timer.left() - kGap - size.width(), timer.top()}, // left
    }};
    for (std::size_t side = 0; side < sides.size(); ++side) {
        // Slid along the timer's side to stay on the screen, never across the timer.
        QRect place(sides[side], size);
        const QPoint along = KeepInside(place, area);
        if (side < 2)
            place.moveLeft(along.x());
        else
            place.moveTop(along.y());
        if (area.contains(place) && !place.intersects(timer))
            return place;
    }
    // Nowhere beside it: as near below it as the area lets, the top-left corner first.
    QRect place(sides[0], size);
    place.moveTopLeft({std::max(area.left(), std::min(place.left(), area.right() + 1 - size.width())),
                       std::max(area.top(), std::min(place.top(), area.bottom() + 1 - size.height()))});
    return place;
}

void OpenNear(QWidget &dialog, const QWidget &timer)
{
    const QScreen *screen = timer.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = expectedFrame(dialog, timer);
    fitInto(dialog, area.size().shrunkBy(frame));
    const QSize outer = dialog.size().grownBy(frame);
    const QVariant placed = dialog.property(kPlacedAt);
    QPoint to;
    if (placed.isValid() && placed.toPoint() != dialog.pos())
        to = KeepInside(QRect(dialog.pos(), outer), area); // where the user put it
    else
        to = PlaceNear(timer.frameGeometry(), outer, area).topLeft();
    dialog.move(to); // a window's position is its frame's
    // Kept above the timer, which stays on top of the others: where the dialog must cover
    // it, the timer would hide the dialog's buttons.
    dialog.winId();
    if (QWindow *window = dialog.windowHandle(); window && timer.windowHandle())
        window->setTransientParent(timer.windowHandle());
    dialog.setProperty(kPlacedAt, to);
    new FrameWatch(dialog, area);
}
