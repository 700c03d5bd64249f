// SPDX-License-Identifier: MIT
// Keys that run the timer's actions from any program, the first way the session offers:
// the desktop portal's global shortcuts (PortalShortcuts); on X11 (and the XWayland window
// the program runs in by default) a passive grab on each root window; in GNOME's Wayland
// session without the portal, GNOME's own custom shortcuts (GnomeShortcuts), once the user
// takes the dialog's offer; where none serves, the keys do nothing and the dialog says so. No key ever reads an
// input device.
#pragma once

#include "TimerOptions.h"

#include <QAbstractNativeEventFilter>
#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class GnomeShortcuts;
class KeyFields;
class PortalShortcuts;
class TForm1;
struct xcb_connection_t;
struct _XCBKeySymbols; // xcb_key_symbols_t

class GlobalKeys : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    using Key = TimerOptions::Key;

    enum class Way {
        Asking, // whether the desktop portal offers global shortcuts
        Portal,
        X11,
        Gnome,
        None,
    };

    // Follows the window's keys (TForm1::KeysChanged) from now on. The portal is asked on `bus`.
    GlobalKeys(TForm1 &form, const QDBusConnection &bus);
    ~GlobalKeys() override;
    GlobalKeys(const GlobalKeys &) = delete;
    GlobalKeys &operator=(const GlobalKeys &) = delete;

    // Why a key does not act (empty when it does or there is none).
    QString Note(Key key) const { return m_notes[std::size_t(key)]; }
    // Which way of global keys is in use, as the dialog says it.
    QString WayText() const;
    Way InUse() const { return m_way; }
    bool Available() const { return m_way == Way::Portal || m_way == Way::X11; }
    // GNOME's shortcuts, when they are the way.
    const GnomeShortcuts *Gnome() const { return m_gnome.get(); }
    PortalShortcuts &Portal() const { return *m_portal; }

    // What a key's press does: the menu's action, or what the bus answers while the
    // settings are being edited (said on stderr).
    void Fire(Key key);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    struct Grab {
        std::vector<std::uint8_t> keycodes;
        std::uint16_t modifiers = 0;
    };
    void apply();
    Way fallback() const;
    void portalChanged();
    void bindPortal();
    // Writes the keys into GNOME's shortcuts: `offered`, the user took the offer.
    void writeGnome(bool offered);
    void useGnome();
    // The portal's name of the shortcut of `key`: a named timer's own.
    QString portalId(Key key) const;
    QString parentWindow() const;
    void wayButtonClicked();
    void grabAll();
    void ungrabAll();
    // The grabs of one key, all or none: 0, or the X error that refused one of them
    // (BadAccess: another client holds it).
    std::uint8_t grab(const Grab &grab);
    void ungrab(const Grab &grab);
    // The other timer whose settings give it this key, or empty.
    QString holder(const QString &text) const;
    void showNotes(KeyFields &fields);
    void recordingChanged(bool recording);

    TForm1 &m_form;
    std::unique_ptr<PortalShortcuts> m_portal;
    Way m_way = Way::Asking;
    QStringList m_portalBound; // the shortcuts last given to the portal, as id and trigger
    std::unique_ptr<GnomeShortcuts> m_gnome;
    bool m_gnomeAdded = false; // the timer's keys are GNOME's shortcuts: they follow the keys
    QString m_gnomeProblem;
    bool m_waylandSession = false;
    xcb_connection_t *m_connection = nullptr; // Qt's, on X11
    std::vector<std::uint32_t> m_roots; // every screen's
    _XCBKeySymbols *m_symbols = nullptr;
    std::uint16_t m_numLock = 0;
    std::uint8_t m_keyboardEvent = 0; // the keyboard extension's event code, which tells a new layout
    void lookUpCodes();
    std::array<QString, TimerOptions::kKeys> m_notes;
    std::array<Grab, TimerOptions::kKeys> m_grabs; // the keys held now
    std::array<QString, TimerOptions::kKeys> m_texts; // as last applied
    bool m_recording = false;
    std::uint8_t m_releasedCode = 0; // the last key released, to tell auto-repeat
    std::uint32_t m_releasedTime = 0;
};
