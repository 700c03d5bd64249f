// SPDX-License-Identifier: MIT
#include "WindowPlacement.h"

#include "DialogPlacement.h"
#include "StateStore.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

const QString kFile = QStringLiteral("window");
const char *const kSection = "Window";
// INT_MIN stands for an absent coordinate because 0 and negative values are real positions: a
// screen left of or above the primary one has negative coordinates.
constexpr std::int32_t kMissing = std::numeric_limits<std::int32_t>::min();

// Squared distance between two rectangles; 0 when they touch or overlap.
qint64 distance(const QRect &a, const QRect &b)
{
    // At most one of the two differences is positive, the gap on this axis; overlapping spans give
    // 0. The 64-bit arithmetic matters because Restore accepts coordinates up to 1048576, whose
    // squares do not fit in 32 bits.
    const qint64 dx = std::max<qint64>({0, qint64(b.left()) - a.right(), qint64(a.left()) - b.right()});
    const qint64 dy = std::max<qint64>({0, qint64(b.top()) - a.bottom(), qint64(a.top()) - b.bottom()});
    return dx * dx + dy * dy;
}

qint64 overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

} // namespace

QPoint PlaceOnScreens(const QRect &frame, const QString &screenName, const QList<ScreenArea> &screens)
{
    if (screens.isEmpty())
        return frame.topLeft();
    for (const ScreenArea &screen : screens)
        if (screen.geometry.contains(frame))
            return frame.topLeft();
    const ScreenArea *target = nullptr;
    for (const ScreenArea &screen : screens)
        if (screen.name == screenName && overlap(frame, screen.geometry) > 0)
            target = &screen;
    if (!target) {
        // The screen it covers most, or failing that the nearest one.
        target = &*std::min_element(screens.begin(), screens.end(), [&frame](const ScreenArea &a, const ScreenArea &b) {
            const qint64 oa = overlap(frame, a.geometry), ob = overlap(frame, b.geometry);
            if (oa != ob)
                return oa > ob;
            return distance(frame, a.geometry) < distance(frame, b.geometry);
        });
    }
    return KeepInside(frame, target->available.isEmpty() ? target->geometry : target->available);
}

QPoint PlaceApart(const QRect &wanted, const QList<QRect> &others, const QRect &area)
{
    constexpr int kGap = 8;
    const auto isFree = [&others](const QRect &place) {
        return std::none_of(others.begin(), others.end(), [&place](const QRect &o) { return o.intersects(place); });
    };
    if (isFree(wanted))
        return wanted.topLeft();
    const QSize size = wanted.size();
    // The free candidate nearest to where it wanted to be; the first of equals.
    const auto nearest = [&](const QList<QPoint> &candidates, const QMargins &clearance) -> std::optional<QPoint> {
        std::optional<QPoint> best;
        qint64 bestDistance = 0;
        for (const QPoint &candidate : candidates) {
            const QPoint inside = KeepInside(QRect(candidate, size), area);
            if (!isFree(QRect(inside, size).marginsAdded(clearance)))
                continue;
            const QPoint d = inside - wanted.topLeft();
            const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
            if (!best || distance < bestDistance) {
                best = inside;
                bestDistance = distance;
            }
        }
        return best;
    };
    // Beside one of the others: to its right, below, to its left, above; in line with it, or
    // with where it wanted to be.
    QList<QPoint> beside;
    for (const QRect &o : others) {
        const int right = o.right() + 1 + kGap, below = o.bottom() + 1 + kGap;
        const int left = o.left() - kGap - size.width(), above = o.top() - kGap - size.height();
        beside << QPoint(right, o.top()) << QPoint(o.left(), below) << QPoint(left, o.top()) << QPoint(o.left(), above)
               << QPoint(right, wanted.top()) << QPoint(wanted.left(), below) << QPoint(left, wanted.top())
               << QPoint(wanted.left(), above);
    }
    if (const std::optional<QPoint> place = nearest(beside, QMargins()))
        return *place;
    // Else anywhere in the area, on a coarse grid, as far from the others as beside them: the
    // candidates are bounded by the area's size, whatever the files said.
    constexpr int kStep = 16;
    QList<QPoint> grid;
    for (int y = area.top(); y + size.height() <= area.bottom() + 1; y += kStep)
        for (int x = area.left(); x + size.width() <= area.right() + 1; x += kStep)
            grid << QPoint(x, y);
    return nearest(grid, QMargins(kGap - 1, kGap - 1, kGap - 1, kGap - 1)).value_or(wanted.topLeft());
}

WindowPlacement::WindowPlacement(QWidget &window, StateStore &store)
    : QObject(&window), m_window(window), m_store(store)
{
    m_delay.setSingleShot(true);
    m_delay.setInterval(SaveDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &WindowPlacement::Save);
    window.installEventFilter(this);
}

void WindowPlacement::Restore()
{
    m_restored = true;
    m_saved = m_window.pos(); // a window never moved has nothing new to remember
    const TIniFile file = m_store.Read(kFile);
    if (!QFile::exists(QString::fromStdString(file.FileName()))) {
        placeApart();
        return;
    }
    const std::int32_t x = file.ReadInteger(kSection, "X", kMissing);
    const std::int32_t y = file.ReadInteger(kSection, "Y", kMissing);
    const std::int32_t width = file.ReadInteger(kSection, "Width", 0);
    const std::int32_t height = file.ReadInteger(kSection, "Height", 0);
    // Beyond any screen a window system offers: the file is damaged.
    constexpr std::int32_t kFar = 1 << 20;
    if (x == kMissing || y == kMissing || std::abs(x) > kFar || std::abs(y) > kFar) {
        m_store.SetAside(kFile);
        placeApart();
        return;
    }
    const QSize size = width > 0 && height > 0 && width < kFar && height < kFar ? QSize(width, height)
                                                                                : m_window.frameGeometry().size();
    QList<ScreenArea> screens;
    const QList<QScreen *> all = QGuiApplication::screens();
    for (const QScreen *screen : all)
        screens.append({screen->name(), screen->geometry(), screen->availableGeometry()});
    const QString screenName = QString::fromStdString(file.ReadString(kSection, "Screen", std::string()));
    const QPoint place = PlaceOnScreens(QRect(QPoint(x, y), size), screenName, screens);
    m_window.move(place);
    m_saved = place;
    m_savedSize = QSize(width, height);
    // The window as the settings made it now may be larger than when its place was written.
    KeepOnScreen();
}

void WindowPlacement::placeApart()
{
    // The other timers' windows, as their files say; a file that cannot be read says nothing.
    constexpr int kMostTimers = 64;
    constexpr std::int32_t kFar = 1 << 20;
    QList<QRect> others;
    const QStringList files = m_store.OtherTimersFiles(kFile, kMostTimers);
    for (const QString &path : files) {
        const TIniFile file(QFile::encodeName(path).toStdString());
        const std::int32_t x = file.ReadInteger(kSection, "X", kMissing);
        const std::int32_t y = file.ReadInteger(kSection, "Y", kMissing);
        const std::int32_t width = file.ReadInteger(kSection, "Width", 0);
        const std::int32_t height = file.ReadInteger(kSection, "Height", 0);
        if (x != kMissing && y != kMissing && std::abs(x) < kFar && std::abs(y) < kFar && width > 0 && height > 0
            && width < kFar && height < kFar)
            others.append(QRect(x, y, width, height));
    }
    // Not framed yet: its frame is taken to be a tool window's.
    const QRect wanted(m_window.pos(), m_window.frameGeometry().size().grownBy(AssumedFrame));
    const QScreen *screen = QGuiApplication::screenAt(wanted.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!others.isEmpty() && screen) {
        const QPoint place = PlaceApart(wanted, others, screen->availableGeometry());
        if (place != m_window.pos())
            m_window.move(place);
    }
    // Written soon, so that the next timer to start keeps clear of this one.
    m_saved = QPoint(kMissing, kMissing);
    m_delay.start();
}

void WindowPlacement::Save()
{
    m_delay.stop();
    const QPoint place = m_window.pos();
    const QRect frame = m_window.frameGeometry();
    if (place == m_saved && frame.size() == m_savedSize)
        return;
    TIniFile file = m_store.Read(kFile);
    file.WriteInteger(kSection, "X", place.x());
    file.WriteInteger(kSection, "Y", place.y());
    file.WriteInteger(kSection, "Width", frame.width());
    file.WriteInteger(kSection, "Height", frame.height());
    if (const QScreen *screen = m_window.screen())
        file.WriteString(kSection, "Screen", screen->name().toStdString());
    if (m_store.Write(file)) {
        m_saved = place;
        m_savedSize = frame.size();
    }
}

void WindowPlacement::KeepOnScreen()
{
    const QScreen *screen = m_window.screen();
    if (!screen)
        return;
    const QRect frame = m_window.frameGeometry();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *any : screens)
        if (any->availableGeometry().contains(frame))
            return;
    const QRect area = screen->availableGeometry();
    const QPoint to = KeepInside(frame, area);
    if (to != frame.topLeft())
        m_window.move(to);
    if (frame.width() > area.width() && !m_saidTooWide) {
        m_saidTooWide = true;
        Q_EMIT TooWide();
        // Said without blocking: the count and its keys go on.
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tickaro"),
                                    tr("The time display is wider than the screen. Its right end, with the close "
                                       "button, is kept on the screen; a smaller font (Set Font...) or a shorter "
                                       "display type makes it fit."),
                                    QMessageBox::Ok, &m_window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    }
}

bool WindowPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Move && !m_delay.isActive() && m_window.pos() != m_saved)
        m_delay.start();
    // A window that grows (a larger font, a longer display type, the caption line) stays on
    // the screen; one the user drags partly off it is left where it is put.
    if (event->type() == QEvent::Resize && m_restored) {
        KeepOnScreen();
        // A new font or display type changes the size other timers keep clear of.
        if (!m_delay.isActive() && m_window.frameGeometry().size() != m_savedSize)
            m_delay.start();
    }
    return QObject::eventFilter(watched, event);
}
