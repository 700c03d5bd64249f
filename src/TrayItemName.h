// SPDX-License-Identifier: MIT
// A named timer's item on the bus, named after the timer. The toolkit gives every
// StatusNotifierItem the application's name as its Title and Id, so a panel's list of
// items (and of hidden ones) showed one "Tickaro" per timer. The application's name cannot
// change for this: the X11 window class, the accessibility tree and the paths derived from
// it would change with it. Instead the item's interface is answered by an adaptor of ours,
// which gives the timer's Title and Id and hands everything else to the toolkit's own.
#pragma once

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QString>
#include <QVariant>

class QSystemTrayIcon;

// Puts the names on the item the toolkit made for `icon`, the newest of the `made` icons
// this process made; false where there is no such item on the bus (the icon went to an X11
// tray, or the toolkit keeps its item elsewhere than this toolkit version does).
bool NameTrayItem(const QSystemTrayIcon &icon, int made, const QString &title, const QString &id);

// A picture as the item's interface carries it: ARGB32, each pixel in network byte order.
struct TrayItemPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using TrayItemPixmaps = QList<TrayItemPixmap>;
struct TrayItemToolTip {
    QString iconName;
    TrayItemPixmaps pixmaps;
    QString title;
    QString text;
};
QDBusArgument &operator<<(QDBusArgument &argument, const TrayItemPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayItemPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &argument, const TrayItemToolTip &tip);
const QDBusArgument &operator>>(const QDBusArgument &argument, TrayItemToolTip &tip);

class TrayItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_CLASSINFO("D-Bus Introspection", "  <interface name=\"org.kde.StatusNotifierItem\">\n"
                                       "    <property access=\"read\" type=\"s\" name=\"Category\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"Id\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"Title\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"Status\"/>\n"
                                       "    <property access=\"read\" type=\"o\" name=\"Menu\"/>\n"
                                       "    <property access=\"read\" type=\"b\" name=\"ItemIsMenu\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"IconName\"/>\n"
                                       "    <property access=\"read\" type=\"a(iiay)\" name=\"IconPixmap\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"OverlayIconName\"/>\n"
                                       "    <property access=\"read\" type=\"a(iiay)\" name=\"OverlayIconPixmap\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"AttentionIconName\"/>\n"
                                       "    <property access=\"read\" type=\"a(iiay)\" name=\"AttentionIconPixmap\"/>\n"
                                       "    <property access=\"read\" type=\"s\" name=\"AttentionMovieName\"/>\n"
                                       "    <property access=\"read\" type=\"(sa(iiay)ss)\" name=\"ToolTip\"/>\n"
                                       "    <method name=\"ContextMenu\">\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"x\"/>\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"y\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"Activate\">\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"x\"/>\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"y\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"SecondaryActivate\">\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"x\"/>\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"y\"/>\n"
                                       "    </method>\n"
                                       "    <method name=\"Scroll\">\n"
                                       "      <arg direction=\"in\" type=\"i\" name=\"delta\"/>\n"
                                       "      <arg direction=\"in\" type=\"s\" name=\"orientation\"/>\n"
                                       "    </method>\n"
                                       "    <signal name=\"NewTitle\"/>\n"
                                       "    <signal name=\"NewIcon\"/>\n"
                                       "    <signal name=\"NewAttentionIcon\"/>\n"
                                       "    <signal name=\"NewOverlayIcon\"/>\n"
                                       "    <signal name=\"NewMenu\"/>\n"
                                       "    <signal name=\"NewToolTip\"/>\n"
                                       "    <signal name=\"NewStatus\">\n"
                                       "      <arg type=\"s\" name=\"status\"/>\n"
                                       "    </signal>\n"
                                       "  </interface>\n")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(TrayItemPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ overlayIconName)
    Q_PROPERTY(TrayItemPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ attentionIconName)
    Q_PROPERTY(TrayItemPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ attentionMovieName)
    Q_PROPERTY(TrayItemToolTip ToolTip READ toolTip)
public:
    // Made a child of the toolkit's item object, beside its adaptor `toolkit`: the bus
    // then asks this one for the interface.
    // The picture and the tooltip are the icon's own, as the toolkit gives them.
    TrayItemAdaptor(QObject *item, QObject *toolkit, const QSystemTrayIcon &icon, QString title, QString id);

    QString id() const { return m_id; }
    QString title() const { return m_title; }
    QString category() const { return passed("Category").toString(); }
    QString status() const { return passed("Status").toString(); }
    QDBusObjectPath menu() const { return passed("Menu").value<QDBusObjectPath>(); }
    bool itemIsMenu() const { return passed("ItemIsMenu").toBool(); }
    QString iconName() const { return passed("IconName").toString(); }
    TrayItemPixmaps iconPixmap() const;
    QString overlayIconName() const { return passed("OverlayIconName").toString(); }
    QString attentionIconName() const { return passed("AttentionIconName").toString(); }
    QString attentionMovieName() const { return passed("AttentionMovieName").toString(); }
    // Attention is the toolkit's balloon message, which the program never shows.
    TrayItemPixmaps noPixmaps() const { return {}; }
    TrayItemToolTip toolTip() const;

public Q_SLOTS:
    void Activate(int x, int y);
    void ContextMenu(int x, int y);
    void SecondaryActivate(int x, int y);
    void Scroll(int delta, const QString &orientation);

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewMenu();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    QVariant passed(const char *property) const;

    QObject *m_toolkit;
    const QSystemTrayIcon &m_icon;
    QString m_title;
    QString m_id;
};

Q_DECLARE_METATYPE(TrayItemPixmap)
Q_DECLARE_METATYPE(TrayItemToolTip)
