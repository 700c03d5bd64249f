// SPDX-License-Identifier: MIT
#include "GnomeShortcuts.h"

#include "Excerpt.h"
#include "GioLibrary.h"

#include <QCoreApplication>

#include <cstring>
#include <memory>
#include <utility>

namespace {
const char kListSchema[] = "org.gnome.settings-daemon.plugins.media-keys";
const char kListKey[] = "custom-keybindings";
const char kEntrySchema[] = "org.gnome.settings-daemon.plugins.media-keys.custom-keybinding";
const QString kEntries = QStringLiteral("/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/");
// Entries of GNOME's list looked into for a key another holds: far more than anyone keeps.
// The list itself is always read and written back whole.
constexpr int kMostEntries = 1000;

struct Text {
    Q_DECLARE_TR_FUNCTIONS(GnomeShortcuts)
};

// What each key runs: the command line's own commands.
const char *const kCommands[TimerOptions::kKeys][2] = {{"toggle", nullptr}, {"reset", nullptr}, {"lap", nullptr},
                                                       {"add", "1m"},       {"next", nullptr},  {"show", nullptr}};
const char *const kActionNames[TimerOptions::kKeys] = {
    QT_TRANSLATE_NOOP("GnomeShortcuts", "Start/Stop"), QT_TRANSLATE_NOOP("GnomeShortcuts", "Reset"),
    QT_TRANSLATE_NOOP("GnomeShortcuts", "Lap"),        QT_TRANSLATE_NOOP("GnomeShortcuts", "Add a Minute"),
    QT_TRANSLATE_NOOP("GnomeShortcuts", "Skip"),       QT_TRANSLATE_NOOP("GnomeShortcuts", "Show")};

// Every GIO call goes through here; a schema is looked up only once GIO is loaded, so a
// settings object exists only where `gio` is set.
const GioLibrary *gio()
{
    return GioLibrary::Get();
}

struct Unref {
    void operator()(gpointer object) const { gio()->object_unref(object); }
};
using Settings = std::unique_ptr<GSettings, Unref>;
struct SchemaUnref {
    void operator()(GSettingsSchema *schema) const { gio()->settings_schema_unref(schema); }
};
using Schema = std::unique_ptr<GSettingsSchema, SchemaUnref>;

// Looked up, never assumed: GSettings ends the program for a schema it does not have.
// Without GIO there is none.
Schema schema(const char *id)
{
    if (gio() == nullptr)
        return nullptr;
    GSettingsSchemaSource *source = gio()->settings_schema_source_get_default();
    return Schema(source ? gio()->settings_schema_source_lookup(source, id, TRUE) : nullptr);
}

QStringList readList(GSettings *settings)
{
    QStringList list;
    gchar **paths = gio()->settings_get_strv(settings, kListKey);
    for (gchar **path = paths; path && *path; ++path)
        list << QString::fromUtf8(*path);
    g_strfreev(paths);
    return list;
}

// An accelerator as GTK reads it, for comparing: its modifiers by one name each, in one
// order, and the key in small letters ("<Primary><alt>S" is "<alt><control>s").
QString normalised(const QString &accelerator)
{
    QStringList modifiers;
    QString rest = accelerator.trimmed();
    while (rest.startsWith(u'<')) {
        const qsizetype end = rest.indexOf(u'>');
        if (end < 0)
            break;
        QString name = rest.mid(1, end - 1).toLower();
        if (name == QLatin1String("primary") || name == QLatin1String("ctrl") || name == QLatin1String("ctl"))
            name = QStringLiteral("control");
        else if (name == QLatin1String("mod1"))
            name = QStringLiteral("alt");
        else if (name == QLatin1String("mod4"))
            name = QStringLiteral("super");
        modifiers << name;
        rest = rest.mid(end + 1);
    }
    modifiers.sort();
    modifiers.removeDuplicates();
    return modifiers.join(u'+') + u'|' + rest.toLower();
}

QString readString(GSettings *settings, const char *key)
{
    gchar *value = gio()->settings_get_string(settings, key);
    const QString text = QString::fromUtf8(value);
    g_free(value);
    return text;
}

void writeIfChanged(GSettings *settings, const char *key, const QString &value)
{
    gchar *now = gio()->settings_get_string(settings, key);
    const QByteArray wanted = value.toUtf8();
    if (std::strcmp(now, wanted.constData()) != 0)
        gio()->settings_set_string(settings, key, wanted.constData());
    g_free(now);
}
} // namespace

bool GnomeShortcuts::Offered()
{
    bool gnome = false;
    for (const QString &desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':'))
        gnome = gnome || desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0;
    if (!gnome)
        return false;
    const Schema list = schema(kListSchema);
    return list && gio()->settings_schema_has_key(list.get(), kListKey) && schema(kEntrySchema);
}

QString GnomeShortcuts::Command(const QStringList &arguments, QString *why)
{
    QStringList quoted;
    for (const QString &word : arguments) {
        bool writable = !word.isEmpty() && !word.contains(QChar::ReplacementCharacter);
        for (const QChar c : word)
            writable = writable && c.category() != QChar::Other_Control && !c.isSurrogate();
        if (!writable) {
            *why = Text::tr("\"%1\" cannot be written as a command for GNOME")
                       .arg(QString::fromStdString(Excerpt(word.toStdString())));
            return {};
        }
        // A word of plain signs is written as it is, as people write a command.
        bool plain = true;
        for (const QChar c : word)
            plain = plain && c.unicode() < 0x80 && (c.isLetterOrNumber() || QStringLiteral("/._-+=:,@%").contains(c));
        if (plain) {
            quoted << word;
            continue;
        }
        gchar *text = g_shell_quote(word.toUtf8().constData());
        quoted << QString::fromUtf8(text);
        g_free(text);
    }
    const QString command = quoted.join(u' ');
    // Read back as GNOME will read it: the same words, or none at all.
    gchar **words = nullptr;
    gint count = 0;
    QStringList read;
    if (g_shell_parse_argv(command.toUtf8().constData(), &count, &words, nullptr)) {
        for (gint i = 0; i < count; ++i)
            read << QString::fromUtf8(words[i]);
        g_strfreev(words);
    }
    if (read != arguments) {
        *why = Text::tr("the command cannot be written for GNOME");
        return {};
    }
    return command;
}

QString GnomeShortcuts::EntryPath(const QString &name, Key key)
{
    // A timer's name is letters, digits and "_": never a "-", so no two timers share a path.
    const QString action = QString::fromLatin1(TimerOptions::KeySetting(key)).mid(3).toLower();
    return kEntries
           + (name.isEmpty() ? QStringLiteral("tickaro-%1/").arg(action)
                             : QStringLiteral("tickaro-%1-%2/").arg(name, action));
}

GnomeShortcuts::GnomeShortcuts(QString program, QString name) : m_program(std::move(program)), m_name(std::move(name))
{
}

bool GnomeShortcuts::Added() const
{
    const Schema list = schema(kListSchema);
    if (!list)
        return false;
    const Settings settings(gio()->settings_new_full(list.get(), nullptr, nullptr));
    const QStringList paths = readList(settings.get());
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i)
        if (paths.contains(EntryPath(m_name, Key(i))))
            return true;
    return false;
}

GnomeShortcuts::Holder GnomeShortcuts::HolderOf(const QString &binding) const
{
    const Schema listSchema = schema(kListSchema);
    const Schema entrySchema = schema(kEntrySchema);
    if (!listSchema || !entrySchema || binding.isEmpty())
        return {};
    QStringList own;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i)
        own << EntryPath(m_name, Key(i));
    const QString wanted = normalised(binding);
    const Settings list(gio()->settings_new_full(listSchema.get(), nullptr, nullptr));
    const QStringList paths = readList(list.get());
    for (const QString &path : paths.mid(0, kMostEntries)) {
        // dconf takes only paths of its own form; another program may have written anything.
        if (own.contains(path) || !path.startsWith(u'/') || !path.endsWith(u'/') || path.contains(QStringLiteral("//")))
            continue;
        const Settings entry(gio()->settings_new_full(entrySchema.get(), nullptr, path.toUtf8().constData()));
        if (normalised(readString(entry.get(), "binding")) != wanted)
            continue;
        Holder holder;
        holder.held = true;
        // Another timer's path: tickaro-ACTION/ or tickaro-NAME-ACTION/.
        const QString last = path.section(u'/', -2, -2);
        if (path.startsWith(kEntries) && last.startsWith(QLatin1String("tickaro-"))) {
            holder.isTimer = true;
            const QStringList parts = last.split(u'-');
            holder.timer = parts.size() == 3 ? parts.at(1) : QString();
        } else {
            // Another program's text: short and on one line.
            holder.shortcut = QString::fromStdString(Excerpt(readString(entry.get(), "name").toStdString()));
        }
        return holder;
    }
    return {};
}

QString GnomeShortcuts::Apply(const std::array<QString, TimerOptions::kKeys> &bindings) const
{
    const Schema listSchema = schema(kListSchema);
    const Schema entrySchema = schema(kEntrySchema);
    if (!listSchema || !entrySchema)
        return Text::tr("GNOME's shortcut settings are not installed");
    {
        // Without dconf, GSettings keeps values in memory only: GNOME would never see them.
        GSettingsBackend *backend = gio()->settings_backend_get_default();
        const bool memory = std::strcmp(gio()->type_name(G_TYPE_FROM_INSTANCE(backend)), "GMemorySettingsBackend") == 0;
        gio()->object_unref(backend);
        if (memory)
            return Text::tr("GNOME's settings cannot be stored here (no dconf)");
    }
    // Every command first: a key that cannot be written changes nothing.
    std::array<QString, TimerOptions::kKeys> commands;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        if (bindings[i].isEmpty())
            continue;
        QStringList arguments{m_program};
        if (!m_name.isEmpty())
            arguments << QStringLiteral("--name") << m_name;
        for (const char *word : kCommands[i])
            if (word)
                arguments << QLatin1String(word);
        QString why;
        commands[i] = Command(arguments, &why);
        if (commands[i].isEmpty())
            return why;
    }
    const Settings list(gio()->settings_new_full(listSchema.get(), nullptr, nullptr));
    const QStringList before = readList(list.get());
    QStringList paths = before;
    for (std::size_t i = 0; i < TimerOptions::kKeys; ++i) {
        const QString path = EntryPath(m_name, Key(i));
        const Settings entry(gio()->settings_new_full(entrySchema.get(), nullptr, path.toUtf8().constData()));
        if (bindings[i].isEmpty()) {
            paths.removeAll(path);
            for (const char *key : {"name", "command", "binding"})
                if (GVariant *value = gio()->settings_get_user_value(entry.get(), key)) {
                    g_variant_unref(value);
                    gio()->settings_reset(entry.get(), key);
                }
            continue;
        }
        const QString title = m_name.isEmpty() ? Text::tr("Tickaro: %1").arg(Text::tr(kActionNames[i]))
                                               : Text::tr("Tickaro (%1): %2").arg(m_name, Text::tr(kActionNames[i]));
        writeIfChanged(entry.get(), "name", title);
        writeIfChanged(entry.get(), "command", commands[i]);
        writeIfChanged(entry.get(), "binding", bindings[i]);
        // In its place, once.
        const qsizetype at = paths.indexOf(path);
        if (at < 0)
            paths << path;
        for (qsizetype j = paths.size() - 1; at >= 0 && j > at; --j)
            if (paths.at(j) == path)
                paths.removeAt(j);
    }
    if (paths != before) {
        QList<QByteArray> bytes;
        for (const QString &path : std::as_const(paths))
            bytes << path.toUtf8();
        std::vector<const gchar *> strv;
        for (const QByteArray &path : std::as_const(bytes))
            strv.push_back(path.constData());
        strv.push_back(nullptr);
        gio()->settings_set_strv(list.get(), kListKey, strv.data());
    }
    // Written before the dialog says so; what dconf refused reads back as before.
    gio()->settings_sync();
    if (readList(list.get()) != paths)
        return Text::tr("GNOME's settings could not be written");
    return {};
}
