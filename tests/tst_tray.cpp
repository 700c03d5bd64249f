// SPDX-License-Identifier: MIT
// The tray icon: its picture for each state and panel size, rendered offscreen, and the
// real icon as a StatusNotifierWatcher on a private session bus sees it (its pixmaps,
// tooltip and menu over the bus, a click that hides and shows the window).
#include "InLanguage.h"
#include "PanelFace.h"
#include "PanelShapes.h"
#include "TestEnv.h"
#include "TimerAssembly.h"
#include "TrayHost.h"
#include "TrayIcon.h"
#include "TrayPicture.h"
#include "Unit1.h"
#include "ui_Unit1.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QFontMetricsF>
#include <QMutex>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <memory>

namespace {

// A watcher as a panel's host runs it: the toolkit reads IsStatusNotifierHostRegistered
// through introspection, so it is a real property of the exported interface.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    bool hostRegistered() const
    {
        ++asked;
        return true;
    }
    mutable std::atomic<int> asked{0}; // how often the host's property was read
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        QMutexLocker lock(&mutex);
        return registered;
    }
    QStringList registeredNow() const { return items(); }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service, const QDBusMessage &message)
    {
        QMutexLocker lock(&mutex);
        // An item may register by its path: the sender is then its service.
        registered << (service.startsWith(u'/') ? message.service() + service : service);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    mutable QMutex mutex;
    QStringList registered;
};

QColor toneColour(PanelTone tone)
{
    switch (tone) {
    case PanelTone::Stopped:
        return {128, 128, 128};
    case PanelTone::Running:
        return {0, 0, 0};
    case PanelTone::Warning:
        return {204, 102, 0};
    case PanelTone::Over:
        return {204, 0, 0};
    }
    return {};
}

bool near(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40
           && std::abs(a.blue() - b.blue()) < 40;
}

// Pixels of `colour` (fully covered ones) inside `area`.
int countColour(const QImage &image, const QRect &area, QColor colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += c.alpha() > 200 && near(c, colour);
        }
    return n;
}

// Whether a pixel is the digits' ink: at least half-way from the white disc to the colour.
bool isInk(QColor c, QColor colour)
{
    if (c.alpha() < 200)
        return false;
    const double dr = 255 - colour.red(), dg = 255 - colour.green(), db = 255 - colour.blue();
    const double t =
        ((255 - c.red()) * dr + (255 - c.green()) * dg + (255 - c.blue()) * db) / (dr * dr + dg * dg + db * db);
    return t > 0.5;
}

// How far the picture's digits agree with the same digits drawn on their own, scaled to the
// box the picture's ink covers: 1 is every pixel alike.
double inkMatch(const QImage &picture, const QString &digits, QColor colour)
{
    const int size = picture.width();
    QRect box;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (isInk(picture.pixelColor(x, y), colour))
                box |= QRect(x, y, 1, 1);
    if (box.isEmpty())
        return 0;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(digits);
    QImage reference(box.size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::white);
    QPainter painter(&reference);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(box.width() / ink.width(), box.height() / ink.height());
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(-ink.left(), -ink.top()), digits);
    painter.end();
    int agree = 0;
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            agree += isInk(picture.pixelColor(box.left() + x, box.top() + y), colour)
                     == isInk(reference.pixelColor(x, y), colour);
    return double(agree) / double(box.width() * box.height());
}

// Waits for a call on the watcher's own connection to be answered.
QDBusMessage callOn(const QDBusConnection &bus, const QDBusMessage &call)
{
    QDBusPendingCall pending = bus.asyncCall(call);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 10000))
        return {};
    return pending.reply();
}

QVariant itemProperty(const QDBusConnection &bus, const QString &service, const QString &name)
{
    const int slash = service.indexOf(u'/');
    QDBusMessage get =
        QDBusMessage::createMethodCall(slash < 0 ? service : service.left(slash),
                                       slash < 0 ? QStringLiteral("/StatusNotifierItem") : service.mid(slash),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.kde.StatusNotifierItem") << name;
    const QDBusMessage reply = callOn(bus, get);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return reply.arguments().constFirst().value<QDBusVariant>().variant();
}

// The sizes of an IconPixmap (a(iiay)).
QList<int> pixmapSizes(const QVariant &value)
{
    QList<int> sizes;
    const auto argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        int width = 0, height = 0;
        QByteArray bytes;
        argument.beginStructure();
        argument >> width >> height >> bytes;
        argument.endStructure();
        if (width == height && bytes.size() == width * height * 4)
            sizes << width;
    }
    argument.endArray();
    return sizes;
}

// The labels of a dbusmenu layout (ia{sv}av) and of every item below it.
void menuLabels(const QDBusArgument &layout, QStringList &labels)
{
    int id = 0;
    QVariantMap properties;
    layout.beginStructure();
    layout >> id >> properties;
    labels << properties.value(QStringLiteral("label")).toString();
    layout.beginArray();
    while (!layout.atEnd()) {
        QDBusVariant child;
        layout >> child;
        menuLabels(child.variant().value<QDBusArgument>(), labels);
    }
    layout.endArray();
    layout.endStructure();
}

// Counts the signals an item sends on the bus.
class SignalCount : public QObject {
    Q_OBJECT
public:
    int count = 0;
public Q_SLOTS:
    void received() { ++count; }
};

} // namespace

class TstTray : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void picture_data();
    void picture();
    void digitsDiffer();
    void ringSteps_data();
    void ringSteps();
    void shapesCoverWhatTheyShould_data();
    void shapesCoverWhatTheyShould();
    void drawnWithoutWaiting();
    void followsTheWindow();
    void toolTipSaysHours_data();
    void toolTipSaysHours();
    void changeShowsAtOnceAfterQuietSeconds();
    void newStateShowsAtOnce();
    void statusNotifierItem();
    void itemNamedAfterTheTimer_data();
    void itemNamedAfterTheTimer();
    void aBurstOfHostSignalsAsksOnce();

private:
    QThread m_thread;
    std::unique_ptr<Watcher> m_watcher;
};

void TstTray::initTestCase()
{
    // The toolkit looks for a watcher once per process: it is there from the start. It
    // answers from a thread of its own, as a panel answers from its process, since the
    // toolkit asks it with blocking calls.
    QVERIFY(!QDBusConnection::sessionBus().baseService().isEmpty());
    m_thread.start();
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("watcher"));
    m_watcher = std::make_unique<Watcher>();
    m_watcher->moveToThread(&m_thread);
    // Its signals are not exported: the toolkit does not wait for them, and a signal relay
    // made for an object of another thread outlives it.
    QVERIFY(bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), m_watcher.get(),
                               QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties));
    QVERIFY(bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
}

void TstTray::cleanupTestCase()
{
    {
        QDBusConnection bus(QStringLiteral("watcher"));
        bus.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
        bus.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
    }
    m_thread.quit();
    m_thread.wait();
    m_watcher.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
}

void TstTray::picture_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<bool>("ringing");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("ring");
    QTest::addColumn<int>("tone");
    QTest::addColumn<double>("done"); // the launcher's progress
    QTest::addColumn<int>("size");

    const int stopped = int(PanelTone::Stopped), running = int(PanelTone::Running);
    const int warning = int(PanelTone::Warning), over = int(PanelTone::Over);
    struct Row {
        const char *name;
        qint64 value, start;
        bool countdown, over, running, warning, ringing;
        const char *digits;
        int ring, tone;
        double done;
    };
    const Row rows[] = {
        {"countdown full, stopped", 150000, 150000, true, false, false, false, false, "25", 60, stopped, 0.0},
        {"countdown 24:59 running", 149900, 150000, true, false, true, false, false, "24", 60, running, 100.0 / 150000},
        {"countdown half: the step ending there still shown", 75000, 150000, true, false, true, false, false, "12", 31,
         running, 0.5},
        {"countdown just under half", 74999, 150000, true, false, true, false, false, "12", 30, running,
         75001.0 / 150000},
        {"countdown warning", 5900, 150000, true, false, true, true, false, "0", 3, warning, 144100.0 / 150000},
        {"countdown with a minute added", 9000, 6000, true, false, true, false, false, "1", 60, running, 0.0},
        {"1 min countdown, its last second", 100, 6000, true, false, true, false, false, "0", 10, running,
         5900.0 / 6000},
        {"countdown at zero, ringing", 0, 150000, true, false, false, false, true, "0", 0, stopped, 1.0},
        {"overtime running", 18000, 150000, true, true, true, false, false, "3", -1, over, 1.0},
        {"stopwatch", 4 * 6000 + 100, 0, false, false, true, false, false, "4", -1, running, 0.0},
        {"stopwatch 99 min", 99 * 6000 + 5999, 0, false, false, true, false, false, "99", -1, running, 0.0},
        {"stopwatch 100 min: hours", 100 * 6000, 0, false, false, false, false, false, "1h", -1, stopped, 0.0},
        {"largest value", 99 * 360000 + 59 * 6000 + 5999, 0, false, false, true, false, false, "99h", -1, running, 0.0},
        {"countdown of zero", 0, 0, true, false, false, false, false, "0", 0, stopped, 1.0},
    };
    for (const Row &r : rows)
        for (int size : {16, 22, 32})
            QTest::addRow("%s @%d", r.name, size)
                << r.value << r.start << r.countdown << r.over << r.running << r.warning << r.ringing
                << QString::fromLatin1(r.digits) << r.ring << r.tone << r.done << size;
}

void TstTray::picture()
{
    QFETCH(qint64, value);
    QFETCH(qint64, start);
    QFETCH(bool, countdown);
    QFETCH(bool, over);
    QFETCH(bool, running);
    QFETCH(bool, warning);
    QFETCH(bool, ringing);
    QFETCH(QString, digits);
    QFETCH(int, ring);
    QFETCH(int, tone);
    QFETCH(double, done);
    QFETCH(int, size);

    PanelCount count;
    count.value = FromHundredths(value);
    count.start = FromHundredths(start);
    count.countdown = countdown;
    count.over = over;
    count.running = running;
    count.warning = warning;
    count.ringing = ringing;
    const PanelFace face = FacePanel(count);
    QCOMPARE(QString::fromStdString(face.digits), digits);
    QCOMPARE(face.ringSteps, ring);
    QCOMPARE(int(face.tone), tone);
    QCOMPARE(CountdownDone(count), done);

    const QColor colour = toneColour(face.tone);
    const QImage image = DrawTrayPicture(face, colour, size);
    QCOMPARE(image.size(), QSize(size, size));
    // The digits read as the shown minutes: of every text the picture could show, the
    // same digits drawn on their own match it best.
    // Read on the picture without the ring and the mark, which are checked below.
    PanelFace digitsOnly = face;
    digitsOnly.ringSteps = -1;
    digitsOnly.ringing = false;
    const QImage digitsImage = DrawTrayPicture(digitsOnly, colour, size);
    const double match = inkMatch(digitsImage, digits, colour);
    // Three characters (10 hours and more) are told apart from 22 px on only.
    for (int n = 0; n < 100 && (digits.size() < 3 || size > 16); ++n)
        for (const QString &other : {QString::number(n), QString::number(n) + u'h'}) {
            if (other == digits)
                continue;
            const double otherMatch = inkMatch(digitsImage, other, colour);
            QVERIFY2(otherMatch < match, qPrintable(QStringLiteral("reads as %1 (%2) as well as %3 (%4)")
                                                        .arg(other)
                                                        .arg(otherMatch)
                                                        .arg(digits)
                                                        .arg(match)));
        }
    // The ring's first step is at the top: drawn in the colour when any is left, the grey
    // track when none is, nothing for a stopwatch.
    const QRect top(size / 2, 0, 1, std::max(2, size / 9));
    const int ringPixels = countColour(image, top, colour);
    const int trackPixels = countColour(image, top, QColor(200, 200, 200));
    if (ring > 0)
        QVERIFY(ringPixels > 0);
    else if (ring == 0)
        QVERIFY(trackPixels > 0 && ringPixels == 0);
    else
        QVERIFY(trackPixels == 0);
    // The ringing mark only while the alarm rings.
    const QRect mark = RingingMarkRect(size);
    const QRect markCentre(mark.center(), QSize(1, 1));
    QCOMPARE(countColour(image, markCentre, QColor(230, 40, 20)) == 1, ringing);
}

void TstTray::digitsDiffer()
{
    // Neighbouring minutes never draw alike, at the smallest size too.
    for (int size : {16, 22, 32})
        for (const auto &[a, b] : {std::pair{"24", "25"}, {"1", "7"}, {"3", "8"}, {"1h", "11"}}) {
            PanelFace left{a, -1, PanelTone::Running, false};
            PanelFace right{b, -1, PanelTone::Running, false};
            QVERIFY2(DrawTrayPicture(left, Qt::black, size) != DrawTrayPicture(right, Qt::black, size),
                     qPrintable(QStringLiteral("%1 %2 @%3").arg(QLatin1String(a), QLatin1String(b)).arg(size)));
        }
}

void TstTray::ringSteps_data()
{
    QTest::addColumn<qint64>("length"); // hundredths
    QTest::addColumn<int>("steps"); // the ring's steps over the countdown
    QTest::addColumn<qint64>("interval"); // hundredths between two of them
    // The minutes' changes after the first (which comes at the first tick): those that come
    // with a step of the ring, in the same picture, and those that come alone.
    QTest::addColumn<int>("together");
    QTest::addColumn<int>("alone");
    QTest::addRow("1 min") << qint64(6000) << 6 << qint64(1000) << 0 << 0;
    QTest::addRow("5 min") << qint64(30000) << 30 << qint64(1000) << 4 << 0;
    QTest::addRow("25 min") << qint64(150000) << 60 << qint64(2500) << 4 << 20;
    QTest::addRow("10 min: sixtieths from here on") << qint64(60000) << 60 << qint64(1000) << 9 << 0;
    QTest::addRow("1 h") << qint64(360000) << 60 << qint64(6000) << 59 << 0;
    QTest::addRow("7 min: 42 would do, 30 divides 60") << qint64(42000) << 30 << qint64(1400) << 0 << 6;
    QTest::addRow("3 min") << qint64(18000) << 15 << qint64(1200) << 2 << 0;
    QTest::addRow("90 s") << qint64(9000) << 6 << qint64(1500) << 1 << 0;
    QTest::addRow("45 s") << qint64(4500) << 4 << qint64(1125) << 0 << 0;
    QTest::addRow("a phase of 30 s") << qint64(3000) << 3 << qint64(1000) << 0 << 0;
    QTest::addRow("20 s") << qint64(2000) << 2 << qint64(1000) << 0 << 0;
    QTest::addRow("19.99 s: one step") << qint64(1999) << 1 << qint64(1999) << 0 << 0;
    QTest::addRow("5 s") << qint64(500) << 1 << qint64(500) << 0 << 0;
}

void TstTray::ringSteps()
{
    QFETCH(qint64, length);
    QFETCH(int, steps);
    QFETCH(qint64, interval);
    QFETCH(int, together);
    QFETCH(int, alone);
    QCOMPARE(RingStepCount(FromHundredths(length)), steps);
    // Counted down a hundredth at a time: the ring starts full, loses a step once the time
    // left is below where the step began (the last at zero, so it is empty at zero only),
    // and never changes in between.
    PanelCount count;
    count.start = count.value = FromHundredths(length);
    count.countdown = count.running = true;
    PanelFace before = FacePanel(count);
    QCOMPARE(before.ringSteps, 60);
    int changes = 0, minutesTogether = 0, minutesAlone = 0;
    for (qint64 left = length - 1; left >= 0; --left) {
        count.value = FromHundredths(left);
        const PanelFace now = FacePanel(count);
        const bool ringChanged = now.ringSteps != before.ringSteps;
        if (now.digits != before.digits && left != length - 1)
            ++(ringChanged ? minutesTogether : minutesAlone);
        if (ringChanged) {
            ++changes;
            const qint64 stepsLeft = left == 0 ? 0 : (left + 1) / interval;
            QVERIFY2(
                (left == 0 || (left + 1) % interval == 0) && now.ringSteps == before.ringSteps - 60 / steps
                    && now.ringSteps == 60 / steps * stepsLeft,
                qPrintable(
                    QStringLiteral("%1 left: ring %2 after %3").arg(left).arg(now.ringSteps).arg(before.ringSteps)));
            // The launcher's progress goes with it.
            QCOMPARE(RingDone(count), (60 - now.ringSteps) / 60.0);
        }
        before = now;
    }
    QCOMPARE(changes, steps);
    QCOMPARE(before.ringSteps, 0);
    QCOMPARE(minutesTogether, together);
    QCOMPARE(minutesAlone, alone);
    QVERIFY(steps == 1 || interval >= kMinRingStepSeconds * 100);
}

void TstTray::shapesCoverWhatTheyShould_data()
{
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("sweep");
    QTest::addRow("disc") << 0.0 << 10.0 << 1.0;
    QTest::addRow("ring") << 7.5 << 10.0 << 1.0;
    QTest::addRow("ring, a quarter") << 7.5 << 10.0 << 0.25;
    QTest::addRow("ring, three fifths") << 7.5 << 10.0 << 0.6;
    QTest::addRow("ring, one step of sixty") << 7.5 << 10.0 << 1 / 60.0;
    QTest::addRow("thin ring, half") << 9.0 << 10.0 << 0.5;
    QTest::addRow("disc, off the pixel grid, a third") << 0.0 << 9.3 << 1 / 3.0;
}

void TstTray::shapesCoverWhatTheyShould()
{
    QFETCH(double, inner);
    QFETCH(double, outer);
    QFETCH(double, sweep);
    const RingShape shape{16.0, 15.7, inner, outer, sweep};
    // Every pixel as a plain 4 x 4 grid of samples sees it: the shortcuts for whole pixels
    // must never change a value.
    const auto sampled = [&shape](int x, int y) {
        int in = 0;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const double dx = x + (i + 0.5) / 4 - shape.cx, dy = y + (j + 0.5) / 4 - shape.cy;
                const double squared = dx * dx + dy * dy;
                double angle = std::atan2(dx, -dy);
                angle += angle < 0 ? 2 * M_PI : 0;
                in += squared <= shape.outer * shape.outer && squared >= shape.inner * shape.inner
                      && (shape.sweep >= 1 || angle < shape.sweep * 2 * M_PI);
            }
        return in / 16.0;
    };
    double area = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double cover = PixelCoverage(shape, x, y);
            QVERIFY2(
                cover == sampled(x, y),
                qPrintable(QStringLiteral("pixel %1,%2: %3 against %4").arg(x).arg(y).arg(cover).arg(sampled(x, y))));
            area += cover;
        }
    const double expected = M_PI * (outer * outer - inner * inner) * sweep;
    QVERIFY2(std::abs(area - expected) < 0.02 * expected + 1, qPrintable(QString::number(area)));
    // Clockwise from the top: a quarter is the upper right.
    if (sweep == 0.25) {
        QCOMPARE(PixelCoverage(shape, 22, 9), 1.0);
        QCOMPARE(PixelCoverage(shape, 9, 9), 0.0);
        QCOMPARE(PixelCoverage(shape, 22, 22), 0.0);
    }
}

// The thread's voluntary context switches so far: each time it slept, waiting for something.
qint64 voluntarySwitches()
{
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    return -1;
}

void TstTray::drawnWithoutWaiting()
{
    // Every shape at every size: the painter handed large antialiased fills to its thread
    // pool and slept until they were done, waking four threads and this one about forty times
    // for each new picture of a running countdown.
    const QList<PanelFace> faces{
        {"25", 60, PanelTone::Running, false}, {"7", 23, PanelTone::Warning, true}, {"1h", -1, PanelTone::Over, true}};
    TrayIconFor(faces.constFirst(), Qt::black); // fonts loaded, caches filled
    const qint64 before = voluntarySwitches();
    QVERIFY(before >= 0);
    for (int round = 0; round < 5; ++round)
        for (const PanelFace &face : faces)
            TrayIconFor(face, round % 2 ? QColor(204, 102, 0) : QColor(Qt::black));
    QCOMPARE(voluntarySwitches(), before);
}

// From 100 minutes on the picture shows whole hours ("2h"); the tooltip says them in the
// language's words.
void TstTray::toolTipSaysHours_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English") << QByteArray("en") << QStringLiteral("2 h left, stopped");
    QTest::newRow("Russian") << QByteArray("ru") << QStringLiteral("осталось 2 ч");
    QTest::newRow("Japanese") << QByteArray("ja") << QStringLiteral("残り 2 時間");
}

void TstTray::toolTipSaysHours()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, expected);
    TestEnv env;
    const InLanguage inLanguage(language);
    TimerAssembly timer(TimerAssembly::Options{{}, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    TForm1 &form = timer.Form();
    form.MMTimer->FInterval = 100000;
    form.SetCountdown(FromHundredths(2 * 360000 + 30 * 6000));
    timer.Start();
    TrayIcon &tray = timer.Tray();
    QTRY_COMPARE(tray.Face().digits, std::string("2h"));
    QTRY_VERIFY2(tray.ToolTip().contains(expected), qPrintable(tray.ToolTip()));
}

void TstTray::followsTheWindow()
{
    TestEnv env;
    TimerAssembly timer(TimerAssembly::Options{{}, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    TForm1 &form = timer.Form();
    form.MMTimer->FInterval = 100000; // ticks handed over by the test
    form.SetCountdown(FromHundredths(150000));
    timer.Start();
    TrayIcon &tray = timer.Tray();
    if (!tray.Icon())
        QTRY_VERIFY(tray.Icon()); // after the first paint
    QTRY_COMPARE(tray.Face().tone, PanelTone::Stopped);
    QCOMPARE(tray.Face().digits, std::string("25"));
    QVERIFY2(tray.ToolTip().contains(QStringLiteral("25 min left, stopped")), qPrintable(tray.ToolTip()));

    form.StartStopCommand();
    QTRY_COMPARE(tray.Face().tone, PanelTone::Running);
    // A second and a bit: the shown minutes go from 25 to 24, the picture with them.
    for (int i = 0; i < 101; ++i)
        TForm1::TickHandOver(&form);
    form.CatchUp();
    QTRY_COMPARE(QString::fromStdString(tray.Face().digits), form.ShownText().mid(3, 2)); // "00:24:58"
    QTRY_VERIFY2(tray.ToolTip().contains(QStringLiteral("24 min left, running")), qPrintable(tray.ToolTip()));

    // Hidden from the tray: the count goes on; shown again where it was.
    const QPoint at = form.pos();
    tray.ToggleWindow();
    QVERIFY(form.isHidden());
    QVERIFY(form.IsRunning());
    tray.ToggleWindow();
    QVERIFY(form.isVisible());
    QCOMPARE(form.pos(), at);
    // A minimised window is brought back by the click, not hidden; the menu offers to show it.
    form.showMinimized();
    QTRY_VERIFY(form.isMinimized());
    QCOMPARE(tray.ShowHideAction()->text(), QStringLiteral("Show Window"));
    tray.ToggleWindow();
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMinimized());
    QCOMPARE(tray.ShowHideAction()->text(), QStringLiteral("Hide Window"));

    // The option is written once it differs from its default.
    const auto saved = [&form] {
        form.SaveSettings(form.IniFileName);
        QFile file(form.IniFileName);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    QVERIFY(!saved().contains(QStringLiteral("TrayIcon")));

    // The option off takes the icon away (and never leaves the window hidden).
    tray.ToggleWindow();
    form.Options().Set(TimerOptions::Flag::TrayIcon, false);
    Q_EMIT form.PresetsChanged(); // as the dialog's OK does
    QVERIFY(!tray.Icon());
    QVERIFY(form.isVisible());
    QVERIFY(saved().contains(QStringLiteral("[Extras]\nTrayIcon=0\n")));
}

void TstTray::changeShowsAtOnceAfterQuietSeconds()
{
    TestEnv env;
    TimerAssembly timer(TimerAssembly::Options{{}, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    TForm1 &form = timer.Form();
    form.MMTimer->FInterval = 100000; // ticks handed over by the test
    // 24:50: "24" from the start, and the ring's first step 24.8 s away.
    form.SetCountdown(FromHundredths(149000));
    timer.Start();
    TrayIcon &tray = timer.Tray();
    if (!tray.Icon())
        QTRY_VERIFY(tray.Icon());
    form.StartStopCommand();
    QTRY_COMPARE(tray.Face().tone, PanelTone::Running);
    // The display changes at every second of the count, the picture at none of them: what
    // shows nothing new must neither wait nor hold back the next picture, which then goes
    // in the turn of the change (with a tick's, at the tick's own wake-up).
    const PanelFace running = tray.Face();
    for (int second = 0; second < 12; ++second) {
        for (int i = 0; i < 100; ++i)
            TForm1::TickHandOver(&form);
        form.CatchUp();
        QTest::qWait(100);
        QVERIFY(tray.Face() == running);
    }
    form.StartStopCommand();
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    QCOMPARE(tray.Face().tone, PanelTone::Stopped);
}

void TstTray::newStateShowsAtOnce()
{
    TestEnv env;
    TimerAssembly timer(TimerAssembly::Options{{}, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    TForm1 &form = timer.Form();
    form.MMTimer->FInterval = 100000; // ticks handed over by the test
    form.SetCountdown(FromHundredths(149000)); // 24:50
    timer.Start();
    TrayIcon &tray = timer.Tray();
    if (!tray.Icon())
        QTRY_VERIFY(tray.Icon());
    form.StartStopCommand();
    QTRY_COMPARE(tray.Face().tone, PanelTone::Running);
    QTest::qWait(1000);
    const auto turns = [] {
        for (int turn = 0; turn < 3; ++turn)
            QCoreApplication::processEvents();
    };
    // 51 s on: the minutes go from 24 to 23, a new picture.
    for (int i = 0; i < 5100; ++i)
        TForm1::TickHandOver(&form);
    form.CatchUp();
    turns();
    QCOMPARE(tray.Face().digits, std::string("23"));
    // Stopped right after it: shown at once, not a second later.
    form.StartStopCommand();
    turns();
    QCOMPARE(tray.Face().tone, PanelTone::Stopped);
    // Started again at once: a second new state so soon waits its turn, and then shows.
    form.StartStopCommand();
    turns();
    QCOMPARE(tray.Face().tone, PanelTone::Stopped);
    QTRY_COMPARE(tray.Face().tone, PanelTone::Running);
}

void TstTray::statusNotifierItem()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the toolkit offers a StatusNotifierItem on its X11 platform only (tst_tray_bus)");
    QDBusConnection bus(QStringLiteral("watcher"));
    Watcher *watcher = m_watcher.get();
    const int before = int(watcher->registeredNow().size());
    TestEnv env;
    {
        TimerAssembly timer(
            TimerAssembly::Options{QStringLiteral("tea"), TimerAssembly::SettingsLoad::WithDialog, nullptr});
        TForm1 &form = timer.Form();
        form.MMTimer->FInterval = 100000;
        form.SetCountdown(FromHundredths(30000));
        timer.Start();
        QTRY_VERIFY_WITH_TIMEOUT(watcher->registeredNow().size() > before, 10000);
        const QString item = watcher->registeredNow().constLast();

        const QList<int> sizes = pixmapSizes(itemProperty(bus, item, QStringLiteral("IconPixmap")));
        for (int size : {16, 22, 32})
            QVERIFY2(sizes.contains(size), qPrintable(QStringLiteral("no %1 px picture").arg(size)));
        // ToolTip is (icon name, pixmaps, title, text): the timer's name and its time.
        const auto tip = itemProperty(bus, item, QStringLiteral("ToolTip")).value<QDBusArgument>();
        QString iconName, title, text;
        tip.beginStructure();
        tip >> iconName;
        tip.beginArray();
        while (!tip.atEnd()) {
            int w = 0, h = 0;
            QByteArray bytes;
            tip.beginStructure();
            tip >> w >> h >> bytes;
            tip.endStructure();
        }
        tip.endArray();
        tip >> title >> text;
        tip.endStructure();
        const QString shown = title + u'\n' + text;
        QVERIFY2(shown.contains(QStringLiteral("tea")) && shown.contains(QStringLiteral("5 min left")),
                 qPrintable(shown));

        // The menu over dbusmenu holds the window's commands.
        const QString menuPath = itemProperty(bus, item, QStringLiteral("Menu")).value<QDBusObjectPath>().path();
        QVERIFY(!menuPath.isEmpty());
        QDBusMessage layout = QDBusMessage::createMethodCall(
            item.section(u'/', 0, 0), menuPath, QStringLiteral("com.canonical.dbusmenu"), QStringLiteral("GetLayout"));
        layout << 0 << -1 << QStringList{QStringLiteral("label")};
        const QDBusMessage reply = callOn(bus, layout);
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QStringList labels;
        menuLabels(reply.arguments().value(1).value<QDBusArgument>(), labels);
        for (const char *label : {"Start", "Reset", "Lap", "Add a Minute", "Skip", "Countdown", "Hide Window",
                                  "Timer Setting...", "Exit"}) {
            const bool found = std::any_of(labels.cbegin(), labels.cend(), [label](const QString &shown) {
                return QString(shown).remove(u'&').remove(u'_') == QLatin1String(label);
            });
            QVERIFY2(found, qPrintable(QLatin1String(label) + QStringLiteral(" not in ") + labels.join(u'|')));
        }

        // A click as the host sends it hides the window, the next shows it again.
        const QString service = item.section(u'/', 0, 0);
        const QString path = item.contains(u'/') ? u'/' + item.section(u'/', 1) : QStringLiteral("/StatusNotifierItem");
        QDBusMessage activate = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        activate << 0 << 0;
        callOn(bus, activate);
        QTRY_VERIFY(form.isHidden());
        callOn(bus, activate);
        QTRY_VERIFY(form.isVisible());
        // The middle button starts the count.
        QDBusMessage middle = QDBusMessage::createMethodCall(
            service, path, QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("SecondaryActivate"));
        middle << 0 << 0;
        callOn(bus, middle);
        QTRY_VERIFY(form.IsRunning());
        form.StopCommand();
    }
}

void TstTray::itemNamedAfterTheTimer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("id");
    // The default timer's item keeps the toolkit's names, the program's.
    QTest::newRow("default timer") << QString() << QStringLiteral("Tickaro") << QStringLiteral("Tickaro");
    // A named timer's is named as its window is.
    QTest::newRow("named") << QStringLiteral("tea") << QStringLiteral("tea - Tickaro") << QStringLiteral("Tickaro tea");
}

// What a panel lists the item by, read as hosts read it (Get, GetAll, introspection), and
// the rest of the item as the toolkit gives it: its signals, its clicks, its tooltip.
void TstTray::itemNamedAfterTheTimer()
{
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, id);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the toolkit offers a StatusNotifierItem on its X11 platform only (tst_tray_bus)");
    // As the program names itself.
    QCoreApplication::setApplicationName(QStringLiteral("Tickaro"));
    QDBusConnection bus(QStringLiteral("watcher"));
    const int before = int(m_watcher->registeredNow().size());
    TestEnv env;
    TimerAssembly timer(TimerAssembly::Options{name, TimerAssembly::SettingsLoad::WithDialog, nullptr});
    TForm1 &form = timer.Form();
    form.MMTimer->FInterval = 100000;
    form.SetCountdown(FromHundredths(30000));
    timer.Start();
    QTRY_VERIFY_WITH_TIMEOUT(m_watcher->registeredNow().size() > before, 10000);
    const QString item = m_watcher->registeredNow().constLast();
    const QString service = item.section(u'/', 0, 0);
    // Asked at once, as a host asks when the item registers.
    QCOMPARE(itemProperty(bus, item, QStringLiteral("Title")).toString(), title);
    QCOMPARE(itemProperty(bus, item, QStringLiteral("Id")).toString(), id);
    QCOMPARE(timer.Tray().ItemNamed(), !name.isEmpty());

    QDBusMessage getAll =
        QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    getAll << QStringLiteral("org.kde.StatusNotifierItem");
    const QDBusMessage all = callOn(bus, getAll);
    QCOMPARE(all.type(), QDBusMessage::ReplyMessage);
    QVariantMap properties;
    all.arguments().value(0).value<QDBusArgument>() >> properties;
    QCOMPARE(properties.value(QStringLiteral("Title")).toString(), title);
    QCOMPARE(properties.value(QStringLiteral("Id")).toString(), id);
    QCOMPARE(properties.value(QStringLiteral("Status")).toString(), QStringLiteral("Active"));
    QCOMPARE(properties.value(QStringLiteral("Category")).toString(), QStringLiteral("ApplicationStatus"));
    QVERIFY(properties.contains(QStringLiteral("ToolTip")));
    QVERIFY(properties.contains(QStringLiteral("Menu")));
    // The 22 px picture, pixel for pixel the icon's (ARGB, in network byte order).
    QImage sent;
    const auto pixmaps = properties.value(QStringLiteral("IconPixmap")).value<QDBusArgument>();
    pixmaps.beginArray();
    while (!pixmaps.atEnd()) {
        int w = 0, h = 0;
        QByteArray bytes;
        pixmaps.beginStructure();
        pixmaps >> w >> h >> bytes;
        pixmaps.endStructure();
        if (w == 22 && h == 22 && bytes.size() == 22 * 22 * 4) {
            sent = QImage(22, 22, QImage::Format_ARGB32);
            for (int i = 0; i < 22 * 22; ++i)
                sent.setPixel(i % 22, i / 22, qFromBigEndian<quint32>(bytes.constData() + 4 * i));
        }
    }
    pixmaps.endArray();
    QVERIFY2(!sent.isNull(), "no 22 px picture in GetAll");
    QCOMPARE(sent,
             timer.Tray().Icon()->icon().pixmap(QSize(22, 22), 1.0).toImage().convertToFormat(QImage::Format_ARGB32));

    // One interface of that name, with its names and its signals.
    const QDBusMessage introspected =
        callOn(bus, QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                   QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                                   QStringLiteral("Introspect")));
    const QString xml = introspected.arguments().value(0).toString();
    QCOMPARE(xml.count(QStringLiteral("<interface name=\"org.kde.StatusNotifierItem\">")), 1);
    for (const char *part : {"name=\"Title\"", "name=\"Id\"", "type=\"a(iiay)\" name=\"IconPixmap\"",
                             "<signal name=\"NewIcon\"/>", "<method name=\"Activate\">"})
        QVERIFY2(xml.contains(QLatin1String(part)), part);

    // A new picture and a new tooltip still reach the host.
    SignalCount icons, tips;
    QVERIFY(bus.connect(service, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                        QStringLiteral("NewIcon"), &icons, SLOT(received())));
    QVERIFY(bus.connect(service, QStringLiteral("/StatusNotifierItem"), QStringLiteral("org.kde.StatusNotifierItem"),
                        QStringLiteral("NewToolTip"), &tips, SLOT(received())));
    // A round trip after the match rules: the bus has them before the count starts.
    callOn(bus, QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                               QStringLiteral("/org/freedesktop/DBus"),
                                               QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId")));
    form.StartStopCommand();
    QTRY_VERIFY_WITH_TIMEOUT(icons.count > 0 && tips.count > 0, 5000);
    const auto tip = itemProperty(bus, item, QStringLiteral("ToolTip")).value<QDBusArgument>();
    QString iconName, tipTitle;
    tip.beginStructure();
    tip >> iconName;
    tip.beginArray();
    while (!tip.atEnd()) {
        int w = 0, h = 0;
        QByteArray bytes;
        tip.beginStructure();
        tip >> w >> h >> bytes;
        tip.endStructure();
    }
    tip.endArray();
    tip >> tipTitle;
    tip.endStructure();
    QVERIFY2(tipTitle.contains(QStringLiteral("running")), qPrintable(tipTitle));
    // The host's clicks still act.
    QDBusMessage middle = QDBusMessage::createMethodCall(service, QStringLiteral("/StatusNotifierItem"),
                                                         QStringLiteral("org.kde.StatusNotifierItem"),
                                                         QStringLiteral("SecondaryActivate"));
    middle << 0 << 0;
    callOn(bus, middle);
    QTRY_VERIFY(!form.IsRunning());
    // What the window and the rest of the desktop show of the program is unchanged.
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Tickaro"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Tickaro"));
    QVERIFY(timer.Tray().Icon());
    QCOMPARE(form.windowTitle(), name.isEmpty() ? QStringLiteral("Tickaro") : title);
}

// StatusNotifierHostRegistered may come from anyone on the bus, any number of times: the
// watcher is asked one question at a time, not once for each (10,000 signals held as many
// calls open, which the bus caps per connection, so the timer's own calls were refused, and
// left the program 32 MB larger).
void TstTray::aBurstOfHostSignalsAsksOnce()
{
    TrayHost host(QDBusConnection::sessionBus());
    QTRY_VERIFY(host.StatusNotifierHost());
    QTest::qWait(200);
    const int before = m_watcher->asked;
    QDBusConnection bus(QStringLiteral("watcher"));
    for (int i = 0; i < 2000; ++i)
        bus.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"),
                                            QStringLiteral("org.kde.StatusNotifierWatcher"),
                                            QStringLiteral("StatusNotifierHostRegistered")));
    QTRY_VERIFY(m_watcher->asked > before); // it was asked anew
    QTest::qWait(1000);
    QVERIFY2(m_watcher->asked - before < 20, qPrintable(QString::number(m_watcher->asked - before)));
    QVERIFY(host.StatusNotifierHost());
}

QTEST_MAIN(TstTray)
#include "tst_tray.moc"
