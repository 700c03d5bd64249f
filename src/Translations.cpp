// SPDX-License-Identifier: MIT
#include "Translations.h"

#include "FormFace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace {

const QString kResourceDirectory = QStringLiteral(":/i18n");

// Key names that Qt's own catalogues get wrong, in the key fields and the notes: Polish
// names the Home key "Katalog domowy" (a home folder), Japanese writes "Backspae". Said
// again in the program's catalogues, which are asked first.
[[maybe_unused]] const char *const kKeyNames[] = {QT_TRANSLATE_NOOP("QShortcut", "Home"),
                                                  QT_TRANSLATE_NOOP("QShortcut", "Backspace")};

// "de_DE.UTF-8@euro" -> "de_DE": the code set and the modifier name no other catalogue.
QString languageOf(const QByteArray &locale)
{
    QString name = QString::fromLatin1(locale);
    const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        name.truncate(cut);
    return name.trimmed();
}

bool isPlainLocale(const QByteArray &locale)
{
    return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

} // namespace

QStringList TranslationCandidates(const LocaleEnvironment &environment)
{
    // The first of LC_ALL, LC_MESSAGES, LANG that is set decides the locale of messages.
    QByteArray locale = environment.lcAll;
    if (locale.isEmpty())
        locale = environment.lcMessages;
    if (locale.isEmpty())
        locale = environment.lang;
    if (isPlainLocale(locale))
        return {};

    QStringList wanted;
    if (!environment.language.isEmpty())
        for (const QByteArray &entry : environment.language.split(':'))
            wanted.append(languageOf(entry));
    if (wanted.isEmpty() || std::all_of(wanted.cbegin(), wanted.cend(), [](const QString &w) { return w.isEmpty(); }))
        wanted = {languageOf(locale)};

    QStringList candidates;
    const auto add = [&candidates](const QString &name) {
        if (!name.isEmpty() && !candidates.contains(name))
            candidates.append(name);
    };
    for (const QString &name : wanted) {
        add(name);
        add(name.section(u'_', 0, 0));
    }
    return candidates;
}

QString ChooseTranslation(const QStringList &candidates, const std::function<bool(const QString &)> &has)
{
    for (const QString &candidate : candidates) {
        if (candidate == u"en" || candidate.startsWith(u"en_"))
            return {};
        if (has(candidate))
            return candidate;
    }
    return {};
}

QString InstallTranslations()
{
    const LocaleEnvironment environment{qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"),
                                        qgetenv("LANG")};
    auto own = std::make_unique<QTranslator>(QCoreApplication::instance()); // owned by the application once installed
    // A catalogue with nothing translated yet counts as none, so the next language is tried.
    const QString language = ChooseTranslation(TranslationCandidates(environment), [&own](const QString &name) {
        return own->load(QStringLiteral("tickaro_") + name, kResourceDirectory) && !own->isEmpty();
    });
    // The forms' Chinese or Japanese text in the language's own glyphs.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        UseFormFace(language);
    if (language.isEmpty())
        return {};
    // The toolkit's own words (OK, Cancel, the font and file dialogs, key names), where Qt
    // has them; installed first, so that the program's catalogue, asked first, can mend them.
    auto toolkit =
        std::make_unique<QTranslator>(QCoreApplication::instance()); // owned by the application once installed
    const QString qtDirectory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (toolkit->load(QStringLiteral("qtbase_") + language, qtDirectory)
        || toolkit->load(QStringLiteral("qtbase_") + language.section(u'_', 0, 0), qtDirectory))
        QCoreApplication::installTranslator(toolkit.release());
    QCoreApplication::installTranslator(own.release());
    return language;
}
