// SPDX-License-Identifier: MIT
#include "GlobalKeys.h"

#include "GnomeShortcuts.h"
#include "IniFile.h"
#include "KeyCombination.h"
#include "KeyFields.h"
#include "KeySymbols.h"
#include "Platform.h"
#include "PortalShortcuts.h"
#include "SequenceRunner.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QKeySequenceEdit>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Makes the timer's key settings work outside its own window, by one of three ways: the desktop
// portal, key grabs on X11 or GNOME's own shortcuts. The constructor picks the way, and
// portalChanged() settles it once the portal has answered. apply() reads the keys again, notes
// what is wrong with each and hands the rest to the way in use. Presses from the X11 filter and
// the portal meet in Fire(), which triggers the form's menu actions. m_texts, m_notes and m_grabs
// run in parallel, indexed by key; grabs are released from m_grabs, so it must not be emptied
// before ungrabAll().
constexpr std::uint16_t kChords = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;
// The X error for a grab of a key and modifiers that another client already holds on that window.
constexpr std::uint8_t kBadAccess = 10;
// Other timers' settings files read to name a key's holder: as many as a user keeps.
constexpr int kMostTimers = 64;
// One mebibyte, 1,048,576 bytes: holder() passes over a larger file unread.
constexpr qint64 kLargestSettings = 1 << 20;

// The result has no bits outside kChords, which lets nativeEventFilter() compare it for equality
// with a press's masked state. Ctrl+Alt gives 4 | 8 = 12.
std::uint16_t modifierMask(Qt::KeyboardModifiers modifiers)
{
    std::uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// Indexed by Key, so the order must follow that enumeration. The texts are only marked for
// translation here; tr() translates them where they are shown.
const char *const kActionNames[TimerOptions::kKeys] = {
    QT_TRANSLATE_NOOP("GlobalKeys", "Start/Stop"), QT_TRANSLATE_NOOP("GlobalKeys", "Reset"),
    QT_TRANSLATE_NOOP("GlobalKeys", "Lap"),        QT_TRANSLATE_NOOP("GlobalKeys", "Add a Minute"),
    QT_TRANSLATE_NOOP("GlobalKeys", "Skip"),       QT_TRANSLATE_NOOP("GlobalKeys", "Show")};

// A null widget, which focusChanged passes when nothing has the focus, counts as no key field.
bool isKeyField(const QWidget *widget)
{
    // The field's own line edit takes the focus for it.
    return widget
           && (qobject_cast<const QKeySequenceEdit *>(widget)
               || qobject_cast<const QKeySequenceEdit *>(widget->parentWidget()));
}
} // namespace

// The order matters: the X11 part comes first because fallback() tests m_connection, and the
// apply() at the end builds its grabs from the roots, the symbol table and the Num Lock mask.
GlobalKeys::GlobalKeys(TForm1 &form, const QDBusConnection &bus)
    : m_form(form), m_portal(std::make_unique<PortalShortcuts>(bus))
{
    // Under Wayland the XWayland server sees a key only while one of its windows has the focus.
    m_waylandSession =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Other platforms (offscreen, Wayland) answer too, with no connection.
    if (x11 && x11->connection()) {
        // The connection is Qt's and only borrowed: the destructor takes back what was done on it
        // but does not close it.
        m_connection = x11->connection();
        // A key is grabbed on every screen's root: a press goes to the root of the screen
        // whose window has the focus.
        for (xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection)); it.rem;
             xcb_screen_next(&it))
            m_roots.push_back(it.data->root);
        m_symbols = xcb_key_symbols_alloc(m_connection);
        // Num Lock is whichever modifier the keyboard's map gives its key (Mod2 as a rule).
        const std::unique_ptr<xcb_get_modifier_mapping_reply_t, decltype(&std::free)> map(
            xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr), &std::free);
        const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> numLock(
            m_symbols ? xcb_key_symbols_get_keycode(m_symbols, 0xff7f) : nullptr, &std::free);
        if (map && numLock) {
            const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(map.get());
            // The map is eight rows, one per modifier, of keycodes_per_modifier codes each, so the
            // row number is the modifier's bit. With 4 codes a row, Num Lock found at index 17 is
            // in row 4, and 1 << 4 = 16 is Mod2.
            for (int i = 0; i < 8 * map->keycodes_per_modifier; ++i)
                for (const xcb_keycode_t *n = numLock.get(); *n != XCB_NO_SYMBOL; ++n)
                    if (codes[i] == *n)
                        m_numLock = std::uint16_t(1u << (i / map->keycodes_per_modifier));
        }
        // A mask left at zero would reduce the four lock combinations of grab() to two.
        if (m_numLock == 0)
            m_numLock = XCB_MOD_MASK_2;
        // The toolkit follows the keyboard's layout through the keyboard extension, whose
        // events reach this filter too: a new layout moves the keys to other codes.
        const std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> xkb(
            xcb_query_extension_reply(m_connection, xcb_query_extension(m_connection, 9, "XKEYBOARD"), nullptr),
            &std::free);
        // The server assigns this event number when it runs, so it has to be asked for;
        // nativeEventFilter() takes zero as no extension.
        if (xkb && xkb->present)
            m_keyboardEvent = xkb->first_event;
        qApp->installNativeEventFilter(this);
    }
    form.KeyNotes = [this](KeyFields &fields) { showNotes(fields); };
    connect(&form, &TForm1::KeysChanged, this, &GlobalKeys::apply);
    // Until the portal has answered, no other way is taken: a key grabbed on X11 and then
    // bound by the portal would act twice for a moment.
    m_way = m_portal->State() == PortalShortcuts::Status::Asking ? Way::Asking : fallback();
    // Does nothing unless m_way is Gnome, so it has to follow the choice of the way and come
    // before apply(), whose writeGnome() uses m_gnome.
    useGnome();
    connect(m_portal.get(), &PortalShortcuts::StateChanged, this, &GlobalKeys::portalChanged);
    // The portal reports the id given at binding, so the key is found by building each key's id
    // again; an id that matches none is ignored.
    connect(m_portal.get(), &PortalShortcuts::Activated, this, [this](const QString &id) {
        for (std::size_t i = 0; i < TimerOptions::kKeys; ++i)
            if (portalId(Key(i)) == id)
                Fire(Key(i));
    });
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { recordingChanged(isKeyField(now)); });
    // While the portal is still being asked, this only reads and checks the keys: grabAll()
    // returns at once, and portalChanged() applies them again when the way is known.
    apply();
}

GlobalKeys::~GlobalKeys()
{
    // The form's callback captures this object and must not be left to call it once it is gone.
    m_form.KeyNotes = nullptr;
    if (!m_connection)
        return;
    qApp->removeNativeEventFilter(this);
    ungrabAll();
    // The ungrab requests are only queued, and the connection stays open after this object:
    // without the flush the server could keep the keys grabbed for a while longer.
    xcb_flush(m_connection);
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
}

QString GlobalKeys::WayText() const
{
    switch (m_way) {
    case Way::Asking:
        return tr("Global keys: asking the desktop portal whether it offers them...");
    case Way::Portal:
        switch (m_portal->State()) {
        case PortalShortcuts::Status::Refused:
            return tr("The desktop portal has not bound the global keys: %1.").arg(m_portal->Problem());
        case PortalShortcuts::Status::Binding:
            return tr("Global keys: the desktop portal is binding them...");
        default:
            return tr("Global keys work in every program, through the desktop portal.");
        }
    case Way::X11:
        if (m_waylandSession)
            return tr("Global keys act through X11 (XWayland), while a window of an X11 program has the focus.");
        return tr("Global keys work in every program, through X11.");
    case Way::Gnome:
        // A failed write is told before anything else, even when GNOME has had the shortcuts since
        // earlier.
        if (!m_gnomeProblem.isEmpty())
            return tr("GNOME's shortcuts could not be written: %1.").arg(m_gnomeProblem);
        if (m_gnomeAdded)
            return tr("Global keys are GNOME's own shortcuts, which run Tickaro's commands.");
        return tr("GNOME can run these keys as shortcuts of its own:");
    case Way::None:
        break;
    }
    return tr("Global keys are not available in this session: they need the desktop portal, X11 or XWayland.");
}

GlobalKeys::Way GlobalKeys::fallback() const
{
    // In GNOME's Wayland session a grab of the XWayland server acts only in X11 programs:
    // GNOME's own shortcuts reach every program.
    const bool gnome = GnomeShortcuts::Offered();
    // A GNOME desktop on plain X11 still takes the grabs, and so does another Wayland desktop with
    // XWayland. GNOME under Wayland goes on to its own shortcuts, even though a connection exists.
    if (m_connection && !(m_waylandSession && gnome))
        return Way::X11;
    return gnome ? Way::Gnome : Way::None;
}

void GlobalKeys::portalChanged()
{
    switch (m_portal->State()) {
    case PortalShortcuts::Status::Asking:
        return;
    case PortalShortcuts::Status::Absent:
        // Only the first answer picks a fallback; in another way the portal's absence changes
        // nothing.
        if (m_way == Way::Asking) {
            m_way = fallback();
            useGnome();
            apply();
        }
        return;
    // A refusal still leads to the portal way below, where WayText() can show the portal's reason.
    case PortalShortcuts::Status::Refused:
        std::fprintf(stderr, "%s\n", qPrintable(tr("tickaro: global keys: %1").arg(m_portal->Problem())));
        break;
    default:
        break;
    }
    if (m_way != Way::Portal) {
        // Must come before m_grabs is emptied, since it is the only record of which codes and
        // modifiers to release.
        ungrabAll();
        // apply() will bind over D-Bus and send nothing to the X server, so the releases are
        // pushed out here, before the portal is given the same keys.
        if (m_connection)
            xcb_flush(m_connection);
        for (Grab &held : m_grabs)
            held = {};
        m_way = Way::Portal;
        apply();
        return;
    }
    // Later states only refresh the dialog. Calling apply() here would ask the portal again after
    // each refusal, because bindPortal() does not skip an unchanged list in that state.
    if (Form2)
        showNotes(Form2->Keys());
}

QString GlobalKeys::portalId(Key key) const
{
    // The portal keeps a shortcut by the program and this id: each timer's are its own.
    const QString id = QString::fromLatin1(TimerOptions::KeySetting(key)).mid(3);
    // The default timer has no name and uses the bare id. For an id of Lap, a timer named Tea
    // gives Tea-Lap.
    return m_form.TimerName().isEmpty() ? id : m_form.TimerName() + u'-' + id;
}

QString GlobalKeys::parentWindow() const
{
    // The portal's dialog stays above the window that asked (X11 windows only: a Wayland
    // window would need to be exported first).
    const QWidget *window = Form2 && Form2->isVisible() ? static_cast<QWidget *>(Form2) : &m_form;
    // Without a native window winId() would create one just to be asked for its number, so an
    // empty parent is given instead.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->testAttribute(Qt::WA_WState_Created))
        return {};
    // The window's number goes in hexadecimal without a prefix: 0x3a00007 becomes x11:3a00007.
    return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
}

void GlobalKeys::useGnome()
{
    // Made at most once, since `m_gnomeAdded` is read from GNOME only at that moment and
    // afterwards kept by writeGnome().
    if (m_way != Way::Gnome || m_gnome)
        return;
    m_gnome = std::make_unique<GnomeShortcuts>(QCoreApplication::applicationFilePath(), m_form.TimerName());
    // Taken once: from then on the entries follow the keys.
    m_gnomeAdded = m_gnome->Added();
}

// `offered` is true when the user has pressed the button. Otherwise the keys are still checked, so
// that the dialog can show clashes, but GNOME is written to only if it has the shortcuts already.
void GlobalKeys::writeGnome(bool offered)
{
    std::array<QString, TimerOptions::kKeys> bindings;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        // A key that is unset or already has a note keeps an empty binding, which is what Apply()
        // gets for it.
        if (m_texts[i].isEmpty() || !m_notes[i].isEmpty())
            continue;
        const GlobalKeyText read = ReadGlobalKey(m_texts[i]);
        bindings[i] = GnomeAccelerator(read.key);
        if (bindings[i].isEmpty()) {
            m_notes[i] = tr("%1 has no name GNOME knows").arg(ShownKeyText(read.key));
            continue;
        }
        // GNOME would run only one of two shortcuts of one key: the key stays with its holder.
        const GnomeShortcuts::Holder holder = m_gnome->HolderOf(bindings[i]);
        if (!holder.held)
            continue;
        if (!holder.isTimer)
            m_notes[i] = tr("%1 is GNOME's shortcut \u201c%2\u201d").arg(ShownKeyText(read.key), holder.shortcut);
        else
            m_notes[i] = tr("%1 is held by %2")
                             .arg(ShownKeyText(read.key), holder.timer.isEmpty()
                                                              ? tr("the default timer")
                                                              : tr("the timer \u201c%1\u201d").arg(holder.timer));
        // The clash has its note; the binding is emptied so that the key is not written over its
        // holder's.
        bindings[i].clear();
    }
    if (!offered && !m_gnomeAdded)
        return;
    // All the keys go in one call, empty ones included, so a key the user has cleared is passed on
    // as cleared.
    m_gnomeProblem = m_gnome->Apply(bindings);
    if (!m_gnomeProblem.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(tr("tickaro: global keys: GNOME's shortcuts: %1").arg(m_gnomeProblem)));
    else
        m_gnomeAdded = true; // for the rest of the run, also once every key is cleared
}

void GlobalKeys::bindPortal()
{
    // With no key set, `given` stays empty and equals the initial m_portalBound, so a user without
    // global keys is not asked anything. Clearing the last bound key makes the two differ, and the
    // empty list is sent.
    QList<PortalShortcut> shortcuts;
    QStringList given;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        if (m_texts[i].isEmpty() || !m_notes[i].isEmpty())
            continue;
        const GlobalKeyText read = ReadGlobalKey(m_texts[i]);
        const QString trigger = PortalTrigger(read.key);
        if (trigger.isEmpty()) {
            m_notes[i] = tr("%1 has no name the desktop portal knows").arg(ShownKeyText(read.key));
            continue;
        }
        QString description = tr(kActionNames[i]);
        if (!m_form.TimerName().isEmpty())
            description = tr("%1 (timer \u201c%2\u201d)").arg(description, m_form.TimerName());
        shortcuts.append(
            {portalId(Key(i)),
             {{QStringLiteral("description"), description}, {QStringLiteral("preferred_trigger"), trigger}}});
        // Id and trigger together form the comparison, so moving a key from one action to another
        // counts as a change.
        given << portalId(Key(i)) + u'=' + trigger;
    }
    // Cancel's reload gives the same keys again: the portal's dialog is not asked for nothing.
    if (given == m_portalBound && m_portal->State() != PortalShortcuts::Status::Refused)
        return;
    // Stored before the call because showNotes() reads it and can run as soon as the portal's
    // state changes.
    m_portalBound = given;
    m_portal->Bind(shortcuts, parentWindow());
}

// Needs m_connection, which holds because it is called from the event filter alone, and that is
// installed only with a connection.
void GlobalKeys::lookUpCodes()
{
    ungrabAll(); // by the codes they were made with
    for (Grab &held : m_grabs)
        held = {};
    if (m_symbols)
        xcb_key_symbols_free(m_symbols);
    // The table keeps the keyboard map it has read, so a new one is made for the new layout before
    // apply() looks the codes up.
    m_symbols = xcb_key_symbols_alloc(m_connection);
    apply();
}

void GlobalKeys::apply()
{
    // Releases what the old m_grabs describe before the loop below empties them; later, their
    // codes would be lost.
    ungrabAll();
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        m_texts[i] = m_form.Options().KeyText(Key(i));
        m_notes[i].clear();
        m_grabs[i] = {};
    }
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        if (m_texts[i].isEmpty())
            continue;
        const GlobalKeyText read = ReadGlobalKey(m_texts[i]);
        // A key that cannot be read keeps its text and gets the reason as its note, and each way
        // then leaves it out.
        if (!read.problem.isEmpty()) {
            m_notes[i] = read.problem;
            continue;
        }
        // The earlier key wins. The texts compared are those ReadGlobalKey() gives back, not the
        // stored ones: if Start/Stop (0) and Lap (2) read the same, Lap gets the note and
        // Start/Stop keeps the key.
        for (std::size_t j = 0; j < i; ++j)
            if (!m_texts[j].isEmpty() && ReadGlobalKey(m_texts[j]).text == read.text) {
                m_notes[i] = tr("%1 is already the key of %2").arg(ShownKeyText(read.key), tr(kActionNames[j]));
                break;
            }
        // Key codes are needed only for grabs; the portal and GNOME are given names instead.
        if (!m_notes[i].isEmpty() || m_way != Way::X11)
            continue;
        Grab wanted;
        wanted.modifiers = modifierMask(read.key.keyboardModifiers());
        const std::uint32_t symbol = KeySymbol(read.key.key());
        if (symbol && m_symbols) {
            // One symbol can sit on several physical keys, so every code that carries it is
            // collected and grabbed.
            const std::unique_ptr<xcb_keycode_t, decltype(&std::free)> codes(
                xcb_key_symbols_get_keycode(m_symbols, symbol), &std::free);
            for (const xcb_keycode_t *code = codes.get(); code && *code != XCB_NO_SYMBOL; ++code)
                wanted.keycodes.push_back(*code);
        }
        // Reached both for a key without an X symbol and for a symbol that the present layout does
        // not have.
        if (wanted.keycodes.empty()) {
            m_notes[i] = tr("%1 is not on this keyboard").arg(ShownKeyText(read.key));
            continue;
        }
        m_grabs[i] = wanted;
    }
    // While a field records, the X11 grabs are prepared but not made; recordingChanged() makes
    // them when the field loses the focus.
    if (m_way == Way::Portal)
        bindPortal();
    else if (m_way == Way::Gnome)
        writeGnome(false);
    else if (!m_recording)
        grabAll();
    if (Form2)
        showNotes(Form2->Keys());
}

void GlobalKeys::grabAll()
{
    if (!m_connection || m_way != Way::X11)
        return;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        if (m_grabs[i].keycodes.empty())
            continue;
        // One key's failure does not stop the others: it gets a note and its own entry is emptied.
        const std::uint8_t failed = grab(m_grabs[i]);
        if (failed == 0)
            continue;
        const GlobalKeyText read = ReadGlobalKey(m_texts[i]);
        // Only this error means that someone else has the key, so only then are the other timers'
        // files searched.
        const QString timer = failed == kBadAccess ? holder(read.text) : QString();
        const QString shown = ShownKeyText(read.key);
        if (failed != kBadAccess)
            m_notes[i] = tr("%1 could not be had from the X server (error %2)").arg(shown, QString::number(failed));
        else if (timer.isEmpty())
            m_notes[i] = tr("%1 is taken by another program").arg(shown);
        else
            m_notes[i] = tr("%1 is held by %2").arg(shown, timer);
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("tickaro: the global key for %1: %2").arg(tr(kActionNames[i]), m_notes[i])));
        // With no codes left, the event filter cannot match this key and ungrabAll() has nothing
        // to release for it.
        m_grabs[i] = {};
    }
    // Sends releases that are still queued, as when the last key was cleared and no grab followed.
    xcb_flush(m_connection);
}

// Only queues the requests, so a caller that sends nothing more has to flush. m_grabs stays as it
// is, which lets grabAll() take the same keys again after recording.
void GlobalKeys::ungrabAll()
{
    if (!m_connection)
        return;
    for (const Grab &held : m_grabs)
        ungrab(held);
}

std::uint8_t GlobalKeys::grab(const Grab &wanted)
{
    // The server matches modifiers exactly, so each key is grabbed with and without Caps Lock and
    // Num Lock. For Ctrl+Alt (12) and Num Lock on Mod2 (16), that is 12, 14, 28 and 30.
    const std::uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, m_numLock, std::uint16_t(XCB_MOD_MASK_LOCK | m_numLock)};
    // All requests are sent before the first answer is awaited, which saves a round trip to the
    // server for each one.
    std::vector<xcb_void_cookie_t> cookies;
    for (const std::uint32_t root : m_roots)
        for (const std::uint8_t code : wanted.keycodes)
            for (const std::uint16_t lock : locks)
                cookies.push_back(xcb_grab_key_checked(m_connection, 0, root, std::uint16_t(wanted.modifiers | lock),
                                                       code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::uint8_t failed = 0;
    for (const xcb_void_cookie_t cookie : cookies)
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            // The first error is kept, but BadAccess replaces any other, since it lets grabAll()
            // look for the holder.
            if (failed == 0 || error->error_code == kBadAccess)
                failed = error->error_code;
            std::free(error);
        }
    if (failed != 0)
        ungrab(wanted); // those this client got: one key is grabbed whole or not at all
    return failed;
}

void GlobalKeys::ungrab(const Grab &held)
{
    // Has to list the same combinations as grab(), or some of the grabs would stay behind.
    const std::uint16_t locks[] = {0, XCB_MOD_MASK_LOCK, m_numLock, std::uint16_t(XCB_MOD_MASK_LOCK | m_numLock)};
    for (const std::uint32_t root : m_roots)
        for (const std::uint8_t code : held.keycodes)
            for (const std::uint16_t lock : locks)
                xcb_ungrab_key(m_connection, code, root, std::uint16_t(held.modifiers | lock));
}

// Finds the name of another timer whose settings hold this key; `text` must be in the form
// ReadGlobalKey() gives. The first match in file name order is returned.
QString GlobalKeys::holder(const QString &text) const
{
    const QFileInfo own(m_form.IniFileName);
    const QDir dir = own.absoluteDir();
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("Tickaro.ini"), QStringLiteral("Tickaro-*.ini")}, QDir::Files, QDir::Name);
    int read = 0;
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == own.absoluteFilePath() || !file.isFile() || file.isSymLink()
            || file.size() > kLargestSettings)
            continue;
        // Counts only the files that passed the tests above: the 65th ends the search.
        if (++read > kMostTimers)
            break;
        const TIniFile ini(file.absoluteFilePath().toStdString());
        for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
            const QString stored =
                QString::fromStdString(ini.ReadString("Extras", TimerOptions::KeySetting(Key(i)), ""));
            if (!stored.isEmpty() && ReadGlobalKey(stored).text == text) {
                // Tickaro-Tea.ini has the base name Tickaro-Tea, and dropping its first 8
                // characters leaves Tea.
                const QString base = file.completeBaseName();
                return base == QLatin1String("Tickaro") ? tr("the default timer")
                                                        : tr("the timer \u201c%1\u201d").arg(base.mid(8));
            }
        }
    }
    // An empty answer makes grabAll() blame another program.
    return {};
}

void GlobalKeys::showNotes(KeyFields &fields)
{
    // The portal's own dialog, where it has one, changes the keys it has bound.
    const bool configure = m_way == Way::Portal && m_portal->State() == PortalShortcuts::Status::Bound
                           && m_portal->Version() >= 2 && !m_portalBound.isEmpty();
    // GNOME's shortcuts are offered until the user takes them.
    const bool offer = m_way == Way::Gnome && !m_gnomeAdded;
    fields.ShowNotes([this](Key key) { return Note(key); }, WayText(),
                     configure ? tr("Desktop's &Keys...")
                     : offer   ? tr("&Add to GNOME")
                               : QString());
    // This runs at each refresh of the dialog; without the unique connection one click would be
    // handled several times.
    connect(&fields, &KeyFields::WayButtonClicked, this, &GlobalKeys::wayButtonClicked, Qt::UniqueConnection);
}

void GlobalKeys::wayButtonClicked()
{
    if (m_way == Way::Portal)
        m_portal->Configure(parentWindow());
    if (m_way != Way::Gnome)
        return;
    // The click is the user's consent, so the shortcuts are written even if GNOME had none of them
    // before.
    writeGnome(true);
    if (Form2)
        showNotes(Form2->Keys());
}

void GlobalKeys::recordingChanged(bool recording)
{
    // Focus moving between widgets of the same kind changes nothing, so the keys are not released
    // or grabbed twice.
    if (recording == m_recording)
        return;
    m_recording = recording;
    // While a field records, its key reaches the field, not the grab.
    if (recording) {
        ungrabAll();
        // The releases must reach the server before the user presses the key that is to be
        // recorded.
        if (m_connection)
            xcb_flush(m_connection);
    } else {
        // Uses m_grabs as the last apply() left it. New failures may add notes, hence the refresh
        // after it.
        grabAll();
        if (Form2)
            showNotes(Form2->Keys());
    }
}

void GlobalKeys::Fire(Key key)
{
    // The portal keeps its shortcuts bound while a field records, and a press queued before the
    // release may still come in; neither may act.
    if (m_recording)
        return;
    auto *ui = m_form.ui.get();
    // Handled before the test for the settings dialog, so the window can be brought back while the
    // dialog is open.
    if (key == Key::Show) {
        BringWindowBack(m_form);
        return;
    }
    if (Form2 && Form2->isVisible()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(tr("tickaro: %1: the timer's settings are being edited; close the dialog first")
                                    .arg(tr(kActionNames[std::size_t(key)]))));
        return;
    }
    // Indexed by Key, so these must stay in the enumeration's order; Show, the last one, has
    // already returned.
    QAction *const actions[] = {ui->NStart, ui->NReset, ui->NLap, ui->NAddMinute, m_form.Runner().SkipAction()};
    // A disabled action (Skip without a sequence) does nothing, as its menu item.
    actions[std::size_t(key)]->trigger();
}

// Returning true keeps an event from Qt; that is done only for presses and releases of this
// object's own keys.
bool GlobalKeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by another client and is no part of its type.
    const std::uint8_t type = event->response_type & 0x7f;
    // The keyboard extension's NewKeyboardNotify (0) and MapNotify (1), in the byte after the type.
    if (m_keyboardEvent != 0 && type == m_keyboardEvent && event->pad0 <= 1) {
        // Queued, so that the symbol table is not replaced and the server not waited for inside
        // event delivery. The event itself goes on to Qt, which needs it too.
        QMetaObject::invokeMethod(this, &GlobalKeys::lookUpCodes, Qt::QueuedConnection);
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *press = static_cast<const xcb_key_press_event_t *>(message);
    // The grabs are made on the roots without owner events, so a grabbed key arrives with a root
    // as its event window. Keys typed into the program's windows are left to Qt.
    if (std::find(m_roots.begin(), m_roots.end(), press->event) == m_roots.end())
        return false;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        const Grab &held = m_grabs[i];
        // The mask drops the locks and mouse buttons: Ctrl+Alt with Num Lock has state 28, and 28
        // & 77 = 12 equals the stored modifiers.
        if ((press->state & kChords) != held.modifiers
            || std::find(held.keycodes.begin(), held.keycodes.end(), press->detail) == held.keycodes.end())
            continue;
        if (type == XCB_KEY_RELEASE) {
            // Kept for the press that may follow: a release and a press of one code both at time
            // 5000 are a repeat, while a press at 5120 is a new one and acts.
            m_releasedCode = press->detail;
            m_releasedTime = press->time;
            return true;
        }
        // The keyboard's repeat sends a release and a press at one instant: a key held
        // down acts once.
        if (press->detail == m_releasedCode && press->time == m_releasedTime)
            return true;
        // Queued, so that the action, which may open a window or take time, runs after the filter
        // has returned.
        QMetaObject::invokeMethod(
            this, [this, i] { Fire(Key(i)); }, Qt::QueuedConnection);
        return true;
    }
    return false;
}
