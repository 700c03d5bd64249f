// SPDX-License-Identifier: MIT
#include "TrayItemName.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMetaType>
#include <QIcon>
#include <QImage>
#include <QMetaClassInfo>
#include <QMetaMethod>
#include <QSystemTrayIcon>
#include <QtEndian>

namespace {
constexpr char kInterface[] = "org.kde.StatusNotifierItem";

// The toolkit's adaptor of the item's interface among the item object's children.
QObject *toolkitAdaptor(QObject *item)
{
    for (QObject *child : item->children()) {
        if (qobject_cast<TrayItemAdaptor *>(child) || !qobject_cast<QDBusAbstractAdaptor *>(child))
            continue;
        const QMetaObject *meta = child->metaObject();
        const int info = meta->indexOfClassInfo("D-Bus Interface");
        if (info >= 0 && qstrcmp(meta->classInfo(info).value(), kInterface) == 0)
            return child;
    }
    return nullptr;
}
} // namespace

QDBusArgument &operator<<(QDBusArgument &argument, const TrayItemPixmap &pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.argb;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayItemPixmap &pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.argb;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const TrayItemToolTip &tip)
{
    argument.beginStructure();
    argument << tip.iconName << tip.pixmaps << tip.title << tip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TrayItemToolTip &tip)
{
    argument.beginStructure();
    argument >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    argument.endStructure();
    return argument;
}

TrayItemAdaptor::TrayItemAdaptor(QObject *item, QObject *toolkit, const QSystemTrayIcon &icon, QString title,
                                 QString id)
    : QDBusAbstractAdaptor(item), m_toolkit(toolkit), m_icon(icon), m_title(std::move(title)), m_id(std::move(id))
{
    qDBusRegisterMetaType<TrayItemPixmap>();
    qDBusRegisterMetaType<TrayItemPixmaps>();
    qDBusRegisterMetaType<TrayItemToolTip>();

    // The bus relays the signals of the adaptor it asks, this one: the toolkit's own are
    // passed on, each to the signal of the same name.
    const QMetaObject *ours = metaObject();
    const QMetaObject *theirs = toolkit->metaObject();
    for (int i = ours->methodOffset(); i < ours->methodCount(); ++i) {
        const QMetaMethod signal = ours->method(i);
        if (signal.methodType() != QMetaMethod::Signal)
            continue;
        const int same = theirs->indexOfSignal(signal.methodSignature().constData());
        if (same >= 0)
            QObject::connect(toolkit, theirs->method(same), this, signal);
    }
}

QVariant TrayItemAdaptor::passed(const char *property) const
{
    return m_toolkit->property(property);
}

TrayItemPixmaps TrayItemAdaptor::iconPixmap() const
{
    // Each size the picture was drawn at, at its own pixels: the host picks and scales.
    TrayItemPixmaps pixmaps;
    const QIcon icon = m_icon.icon();
    for (const QSize &size : icon.availableSizes()) {
        const QImage image = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        TrayItemPixmap pixmap{image.width(), image.height(), QByteArray(image.width() * image.height() * 4, '\0')};
        auto *out = reinterpret_cast<quint32 *>(pixmap.argb.data());
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps.append(std::move(pixmap));
    }
    return pixmaps;
}

TrayItemToolTip TrayItemAdaptor::toolTip() const
{
    // The tooltip's text as its title, as the toolkit gives it.
    return TrayItemToolTip{QString(), {}, m_icon.toolTip(), QString()};
}

void TrayItemAdaptor::Activate(int x, int y)
{
    QMetaObject::invokeMethod(m_toolkit, "Activate", Q_ARG(int, x), Q_ARG(int, y));
}

void TrayItemAdaptor::ContextMenu(int x, int y)
{
    QMetaObject::invokeMethod(m_toolkit, "ContextMenu", Q_ARG(int, x), Q_ARG(int, y));
}

void TrayItemAdaptor::SecondaryActivate(int x, int y)
{
    QMetaObject::invokeMethod(m_toolkit, "SecondaryActivate", Q_ARG(int, x), Q_ARG(int, y));
}

void TrayItemAdaptor::Scroll(int delta, const QString &orientation)
{
    QMetaObject::invokeMethod(m_toolkit, "Scroll", Q_ARG(int, delta), Q_ARG(QString, orientation));
}

bool NameTrayItem(const QSystemTrayIcon &icon, int made, const QString &title, const QString &id)
{
    // The toolkit gives each of its items a connection of its own, named as the item's
    // service (the process id and the item's number in the process), with the item at
    // /StatusNotifierItem. Only the newest icon's is still connected.
    for (int n = made; n >= 1; --n) {
        const QDBusConnection bus(
            QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(n));
        if (!bus.isConnected())
            continue;
        QObject *item = bus.objectRegisteredAt(QStringLiteral("/StatusNotifierItem"));
        QObject *toolkit = item ? toolkitAdaptor(item) : nullptr;
        if (!toolkit)
            return false;
        // Owned by the item, and gone with it. The bus takes it in place of the toolkit's
        // adaptor in this turn of the event loop, before any host's question is read.
        new TrayItemAdaptor(item, toolkit, icon, title, id);
        return true;
    }
    return false;
}
