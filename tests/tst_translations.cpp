// SPDX-License-Identifier: MIT
// The program in the user's language: which catalogue the locale chooses, the real windows
// in every shipped language (each text its own where the language has a word for it, each
// fitting its widget at 100 % and 200 %), the messages of the core translated whole, and
// what scripts read the same in every language.
#include "Application.h"
#include "CommandLine.h"
#include "CoreText.h"
#include "FormFace.h"
#include "HistoryChart.h"
#include "HistoryStore.h"
#include "HistoryWindow.h"
#include "LapWindow.h"
#include "Laps.h"
#include "SequencesDialog.h"
#include "TestEnv.h"
#include "Translations.h"
#include "Unit1.h"
#include "Unit2.h"
#include "ui_Unit1.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <map>

namespace {

// Every language the resources hold, as the build lists them.
QStringList shippedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tickaro_*.qm")}))
        languages << file.mid(8).chopped(3);
    return languages;
}

// Sets the locale's variables as given (the others unset) and installs what they choose.
QString installFor(const QByteArray &language, const QByteArray &lang)
{
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        qunsetenv(name);
    if (!language.isEmpty())
        qputenv("LANGUAGE", language);
    if (!lang.isEmpty())
        qputenv("LANG", lang);
    return InstallTranslations();
}

void removeTranslations()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// A text a user reads somewhere in a window: which widget and which of its texts, and
// the widget, to see whether the text fits it.
struct Shown {
    QString where;
    QString text;
    const QWidget *widget = nullptr;
};

// Every text a window shows, in the order its widgets were made, keyed so that the same
// widget's text can be found in another language's window.
QList<Shown> shownTexts(const QWidget &window)
{
    QList<Shown> shown;
    std::map<QString, int> seen;
    const auto add = [&](const QObject *object, const char *what, const QString &text, const QWidget *widget) {
        if (text.isEmpty())
            return;
        const QString kind = QString::fromLatin1(object->metaObject()->className());
        const QString name =
            object->objectName().isEmpty() ? kind + u'#' + QString::number(seen[kind]++) : object->objectName();
        shown.append({name + u'.' + QLatin1String(what), text, widget});
    };
    add(&window, "title", window.windowTitle(), nullptr);
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            add(w, "text", button->text(), w);
        else if (const auto *label = qobject_cast<const QLabel *>(w))
            add(w, "text", label->text(), label->wordWrap() ? nullptr : w);
        else if (const auto *box = qobject_cast<const QGroupBox *>(w))
            add(w, "title", box->title(), nullptr);
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            add(w, "placeholder", edit->placeholderText(), nullptr);
        add(w, "tooltip", w->toolTip(), nullptr);
        add(w, "name", w->accessibleName(), nullptr);
    }
    for (const QAction *action : window.findChildren<QAction *>())
        add(action, "action", action->text(), nullptr);
    for (const QMenu *menu : window.findChildren<QMenu *>())
        add(menu, "menu", menu->title(), nullptr);
    return shown;
}

// A text no language translates: times, percentages, display formats, the program's name.
bool isUntranslatable(const QString &text)
{
    static const QRegularExpression figures(QStringLiteral("^[-0-9:.%hms ]*$"));
    return figures.match(text).hasMatch() || text == u"Tickaro";
}

// Words a language shares with English, as its desktops write them ("Start" in German).
const std::map<QString, QStringList> kSameWords = {
    {QStringLiteral("de"),
     {QStringLiteral("Start"), QStringLiteral("Extras"), QStringLiteral("Alarm"), QStringLiteral("&OK"),
      QStringLiteral("OK"), QStringLiteral("&Text:"), QStringLiteral("Countdown")}},
    // Qt's own catalogue keeps the Latin "OK" of the button box.
    {QStringLiteral("ru"), {QStringLiteral("OK")}},
    {QStringLiteral("uk"), {QStringLiteral("OK")}},
    {QStringLiteral("fr"), {QStringLiteral("&OK"), QStringLiteral("OK")}},
    {QStringLiteral("it"), {QStringLiteral("&OK"), QStringLiteral("OK")}},
    {QStringLiteral("pt_BR"), {QStringLiteral("&OK"), QStringLiteral("OK")}},
    // Japanese desktops write OK in Latin letters, its shortcut letter in the word itself.
    {QStringLiteral("ja"), {QStringLiteral("&OK"), QStringLiteral("OK")}},
    {QStringLiteral("pl"), {QStringLiteral("&OK"), QStringLiteral("OK")}},
};

// Laps with a fastest and a slowest, so that the list shows its marks.
LapList threeLaps()
{
    LapList laps;
    for (const std::int64_t total : {6520, 12000, 20000})
        laps.Record(total);
    return laps;
}

// The windows a user meets, each made anew in the language installed now; the History
// window on a history file of the test's (none yet: the window says there are no runs).
struct Windows {
    explicit Windows(const QString &dataDir)
        : history(QString(), (dataDir + QStringLiteral("/history.sqlite")).toStdString(), nullptr)
    {
        history.Reload();
        history.WaitForReader();
        QCoreApplication::processEvents();
        // Laid out as when shown, at the size each window opens with.
        for (QWidget *window : std::initializer_list<QWidget *>{&sequences, &lapWindow, &history})
            if (window->layout())
                window->layout()->activate();
    }
    TForm1 form1;
    TForm2 form2;
    SequencesDialog sequences{{QStringLiteral("Pomodoro: Work 25m, Rest 5m x4")}};
    LapList laps = threeLaps();
    LapWindow lapWindow{laps, QString(), nullptr};
    HistoryWindow history;
    QList<const QWidget *> all() const { return {&form1, &form2, &sequences, &lapWindow, &history}; }
};

// What the About box says, from the real box.
QString aboutText(TForm1 &form)
{
    QString text;
    QTimer::singleShot(0, &form, [&text] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            text = box->text();
            box->close();
        }
    });
    form.NAboutClick();
    return text;
}

// The widgets whose text is cut: the size hint wider or taller than the widget.
QStringList cutTexts(const QList<Shown> &shown)
{
    QStringList cut;
    for (const Shown &s : shown) {
        if (!s.widget || !s.widget->isVisibleTo(s.widget->window()) || s.where.endsWith(u".tooltip")
            || s.where.endsWith(u".name"))
            continue;
        const QSize hint = s.widget->sizeHint();
        if (hint.width() > s.widget->width() || hint.height() > s.widget->height() + 2)
            cut << QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
                       .arg(s.where, s.text)
                       .arg(hint.width())
                       .arg(hint.height())
                       .arg(s.widget->width())
                       .arg(s.widget->height());
    }
    return cut;
}

// The shortcut letters (&) that two visible captions of one window share.
QStringList mnemonicClashes(const QWidget &window)
{
    std::map<QChar, QStringList> users;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        if (!w->isVisibleTo(&window))
            continue;
        QString text;
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            text = button->text();
        else if (const auto *label = qobject_cast<const QLabel *>(w); label && label->buddy())
            text = label->text();
        text.replace(QStringLiteral("&&"), QString());
        const qsizetype at = text.indexOf(u'&');
        if (at >= 0 && at + 1 < text.size())
            users[text.at(at + 1).toLower()] << text;
    }
    QStringList clashes;
    for (const auto &[letter, texts] : users)
        if (texts.size() > 1)
            clashes << texts.join(QStringLiteral(" / "));
    return clashes;
}

// The tables whose columns, sized to their words, are wider than the table shows: a
// horizontal scroll bar where the English window has none.
QStringList overflowingTables(QWidget &window)
{
    (void)window.grab(); // lays the window out as it is shown
    QStringList overflowing;
    for (const QTableView *table : window.findChildren<QTableView *>()) {
        const int columns = table->horizontalHeader()->length();
        const int room = table->viewport()->width();
        if (columns > room)
            overflowing << QStringLiteral("the columns of %1 need %2 pixels, the table shows %3")
                               .arg(table->objectName().isEmpty() ? QStringLiteral("the table") : table->objectName())
                               .arg(columns)
                               .arg(room);
    }
    return overflowing;
}

// The languages still being translated: their windows are not held to every word yet.
QStringList languagesInProgress()
{
    QFile file(QStringLiteral(TICKARO_I18N_DIR "/in-progress.txt"));
    QStringList languages;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &line : file.readAll().split('\n'))
            if (!line.trimmed().isEmpty() && !line.startsWith('#'))
                languages << QString::fromLatin1(line.trimmed());
    return languages;
}

// The source texts of a language's catalogue, as the translators have it.
QSet<QString> catalogueSources(const QString &language)
{
    QFile file(QStringLiteral(TICKARO_I18N_DIR "/tickaro_") + language + QStringLiteral(".ts"));
    QSet<QString> sources;
    if (!file.open(QIODevice::ReadOnly))
        return sources;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"source")
            sources.insert(xml.readElementText());
    return sources;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup()
    {
        removeTranslations();
        UseFormFace(QString()); // the next test's English windows as a program in English draws them
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            qunsetenv(name);
    }

    void candidates_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("expected");
        const auto list = [](std::initializer_list<const char *> names) {
            QStringList l;
            for (const char *n : names)
                l << QString::fromLatin1(n);
            return l;
        };
        QTest::newRow("nothing set is the C locale")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QStringList();
        QTest::newRow("LANG with its code set")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << list({"de_DE", "de"});
        QTest::newRow("LC_MESSAGES before LANG") << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8")
                                                 << QByteArray("de_DE.UTF-8") << list({"fr_FR", "fr"});
        QTest::newRow("LC_ALL before both") << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("fr_FR")
                                            << QByteArray("de_DE") << list({"ja_JP", "ja"});
        QTest::newRow("LANGUAGE's list, each with its language")
            << QByteArray("pt_BR:fr") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << list({"pt_BR", "pt", "fr"});
        QTest::newRow("LANGUAGE ignored in the C locale")
            << QByteArray("de") << QByteArray() << QByteArray() << QByteArray("C") << QStringList();
        QTest::newRow("LANGUAGE ignored in C.UTF-8")
            << QByteArray("de") << QByteArray("C.UTF-8") << QByteArray() << QByteArray("de_DE") << QStringList();
        QTest::newRow("LANGUAGE ignored in POSIX")
            << QByteArray("de") << QByteArray("POSIX") << QByteArray() << QByteArray() << QStringList();
        QTest::newRow("an empty LANGUAGE list is the locale's")
            << QByteArray("::") << QByteArray() << QByteArray() << QByteArray("uk_UA.UTF-8") << list({"uk_UA", "uk"});
        QTest::newRow("a modifier is dropped")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray("sr_RS.UTF-8@latin") << list({"sr_RS", "sr"});
    }
    void candidates()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, expected);
        QCOMPARE(TranslationCandidates({language, lcAll, lcMessages, lang}), expected);
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Brazilian Portuguese") << QStringList{QStringLiteral("pt_BR"), QStringLiteral("pt")}
                                              << QStringList{QStringLiteral("pt_BR")} << QStringLiteral("pt_BR");
        QTest::newRow("German of Austria falls back to German")
            << QStringList{QStringLiteral("de_AT"), QStringLiteral("de")} << QStringList{QStringLiteral("de")}
            << QStringLiteral("de");
        QTest::newRow("the next language where one has none")
            << QStringList{QStringLiteral("eo"), QStringLiteral("fr")} << QStringList{QStringLiteral("fr")}
            << QStringLiteral("fr");
        QTest::newRow("English first is English, whatever follows")
            << QStringList{QStringLiteral("en_GB"), QStringLiteral("en"), QStringLiteral("de")}
            << QStringList{QStringLiteral("de")} << QString();
        QTest::newRow("none") << QStringList{QStringLiteral("eo")} << QStringList{QStringLiteral("de")} << QString();
    }
    void choice()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, available);
        QFETCH(QString, expected);
        QCOMPARE(ChooseTranslation(candidates, [&](const QString &name) { return available.contains(name); }),
                 expected);
    }

    // Every language of the build is in the resources, with Qt's own words for its buttons.
    void everyLanguageLoads_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyLanguageLoads()
    {
        QFETCH(QString, language);
        if (languagesInProgress().contains(language))
            QSKIP("being translated (i18n/in-progress.txt)");
        QCOMPARE(installFor(language.toLatin1(), "de_DE.UTF-8"), language);
        QVERIFY(QCoreApplication::translate("TForm1", "Exit") != u"Exit");
        // Qt's catalogue: the button box's Cancel in the language too.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel");
    }

    void shippedLanguagesAreTheTen()
    {
        QStringList shipped = shippedLanguages();
        shipped.sort();
        QCOMPARE(shipped.join(u' '), QStringLiteral("de es fr it ja pl pt_BR ru uk zh_CN"));
    }

    // In the C and English locales, every text is the program's own.
    void cAndEnglishAreAsWritten_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lang");
        QTest::newRow("C, LANGUAGE ignored") << QByteArray("de") << QByteArray("C");
        QTest::newRow("English") << QByteArray() << QByteArray("en_US.UTF-8");
        QTest::newRow("English before German") << QByteArray("en:de") << QByteArray("de_DE.UTF-8");
    }
    void cAndEnglishAreAsWritten()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lang);
        TestEnv env;
        QCOMPARE(installFor(language, lang), QString());
        TForm1 form1;
        TForm2 form2;
        QCOMPARE(form1.ui->NExit->text(), QStringLiteral("Exit"));
        QCOMPARE(form1.ui->NAddMinute->text(), QStringLiteral("Add a Minute"));
        QCOMPARE(form2.windowTitle(), QString::fromUtf8("計時器設定"));
        QCOMPARE(CoreText(QStringLiteral("character 3: has no phase")), QStringLiteral("character 3: has no phase"));
        QCOMPARE(UsageText().left(13), QStringLiteral("Usage: tickar"));
    }

    // The core's English messages, matched whole and translated with their parts.
    void coreMessages_data()
    {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("a reason of its own inside")
            << QStringLiteral("Unable to write to /home/a. b/Tickaro.ini. It is a directory")
            << QStringLiteral("/home/a. b/Tickaro.ini kann nicht geschrieben werden. Es ist ein Ordner");
        QTest::newRow("three messages deep")
            << QStringLiteral("character 12: phase 2: '5x' has the unknown unit \"x\" (use h, m or s)")
            << QStringLiteral("Zeichen 12: Phase 2: '5x' hat die unbekannte Einheit \"x\" (verwenden Sie h, m oder s)");
        QTest::newRow("a plural") << QStringLiteral("It is larger than 262144 bytes")
                                  << QStringLiteral("Es ist größer als 262144 Byte");
        QTest::newRow("a part that looks like a placeholder is kept")
            << QStringLiteral("'%2%1' is negative") << QStringLiteral("'%2%1' ist negativ");
        QTest::newRow("a label's problem") << QStringLiteral("character 1: phase 3's label is empty")
                                           << QStringLiteral("Zeichen 1: die Bezeichnung von Phase 3 ist leer");
        QTest::newRow("a stored name that is none, with why it is no sequence")
            << QStringLiteral("'a 5x' is no stored sequence, and as a sequence: character 3: phase 1: '5x' has the "
                              "unknown unit \"x\" (use h, m or s)")
            << QStringLiteral(
                   "'a 5x' ist keine gespeicherte Sequenz, und als Sequenz: Zeichen 3: Phase 1: '5x' hat die "
                   "unbekannte Einheit \"x\" (verwenden Sie h, m oder s)");
        QTest::newRow("a message of no table stays")
            << QStringLiteral("No such file or directory") << QStringLiteral("No such file or directory");
        QTest::newRow("digits where digits belong")
            << QStringLiteral("phase x: '1' is negative") << QStringLiteral("phase x: '1' is negative");
    }
    void coreMessages()
    {
        QFETCH(QString, english);
        QFETCH(QString, german);
        QCOMPARE(CoreText(english), english); // without a catalogue
        QCOMPARE(installFor("de", "de_DE.UTF-8"), QStringLiteral("de"));
        QCOMPARE(CoreText(english), german);
    }

    // A text with two numbers: each takes its own plural form (Qt gives a text one, so each
    // number is in a text of its own, one put into the other). Rows where a count's form is
    // not the one its last digit suggests (Polish 5001 is "many", Russian 5001 is "one").
    void twoNumbersTakeTheirOwnPlurals_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const auto countdown = [](int bytes) { return QStringList{QStringLiteral("countdown"), QString(bytes, u'a')}; };
        QTest::newRow("English") << QByteArray("en") << countdown(5002)
                                 << QStringLiteral("is 5002 bytes long; at most 4096 bytes are taken");
        QTest::newRow("German") << QByteArray("de") << countdown(5001)
                                << QStringLiteral("ist 5001 Byte lang; höchstens 4096 Byte werden angenommen");
        QTest::newRow("Polish 5001: many") << QByteArray("pl") << countdown(5001)
                                           << QStringLiteral("ma 5001 bajtów; przyjmowanych jest najwyżej 4096 bajtów");
        QTest::newRow("Polish 5002: few") << QByteArray("pl") << countdown(5002)
                                          << QStringLiteral("ma 5002 bajty; przyjmowanych jest najwyżej 4096 bajtów");
        QTest::newRow("Polish 5012: many") << QByteArray("pl") << countdown(5012)
                                           << QStringLiteral("ma 5012 bajtów; przyjmowanych jest najwyżej 4096 bajtów");
        QTest::newRow("Russian 5001: one") << QByteArray("ru") << countdown(5001)
                                           << QStringLiteral("длиной 5001 байт; допускается не более 4096 байт");
        QTest::newRow("Russian 5003: few") << QByteArray("ru") << countdown(5003)
                                           << QStringLiteral("длиной 5003 байта; допускается не более 4096 байт");
        QTest::newRow("Ukrainian 5005: many")
            << QByteArray("uk") << countdown(5005)
            << QStringLiteral("має довжину 5005 байтів; допускається не більше 4096 байтів");
        QTest::newRow("Japanese") << QByteArray("ja") << countdown(5002)
                                  << QStringLiteral("の長さは 5002 バイトです。受け付けるのは 4096 バイトまでです");
        QTest::newRow("Polish, a sequence of two words")
            << QByteArray("pl") << QStringList{QStringLiteral("sequence"), QString(2600, u'a'), QString(2601, u'a')}
            << QStringLiteral("” ma 5202 bajty; przyjmowanych jest najwyżej 4096 bajtów");
    }
    void twoNumbersTakeTheirOwnPlurals()
    {
        QFETCH(QByteArray, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        installFor(language, "en_US.UTF-8");
        const CommandLine line = ParseCommandLine(arguments);
        QCOMPARE(line.action, CommandLine::Action::Error);
        QVERIFY2(line.error.endsWith(expected), qPrintable(line.error.right(100)));
    }

    // The count of an export, in each plural form the language has, 0 and 21 among them.
    void exportedRunsAreCounted_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English 1") << QByteArray("en") << 1 << QStringLiteral("(runs: 1).");
        QTest::newRow("German 1") << QByteArray("de") << 1 << QStringLiteral("(1 Lauf).");
        QTest::newRow("German 0") << QByteArray("de") << 0 << QStringLiteral("(0 Läufe).");
        QTest::newRow("Polish 1") << QByteArray("pl") << 1 << QStringLiteral("(1 odliczanie).");
        QTest::newRow("Polish 2") << QByteArray("pl") << 2 << QStringLiteral("(2 odliczania).");
        QTest::newRow("Polish 5") << QByteArray("pl") << 5 << QStringLiteral("(5 odliczań).");
        QTest::newRow("Polish 21") << QByteArray("pl") << 21 << QStringLiteral("(21 odliczań).");
        QTest::newRow("Polish 22") << QByteArray("pl") << 22 << QStringLiteral("(22 odliczania).");
        QTest::newRow("Russian 21") << QByteArray("ru") << 21 << QStringLiteral("(21 запуск).");
        QTest::newRow("Russian 2") << QByteArray("ru") << 2 << QStringLiteral("(2 запуска).");
        QTest::newRow("Russian 0") << QByteArray("ru") << 0 << QStringLiteral("(0 запусков).");
        QTest::newRow("Japanese 5") << QByteArray("ja") << 5 << QStringLiteral("(計測 5 件)。");
    }
    void exportedRunsAreCounted()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, runs);
        QFETCH(QString, expected);
        TestEnv env;
        installFor(language, "en_US.UTF-8");
        const std::string database = (env.dataDir() + QStringLiteral("/history.sqlite")).toStdString();
        {
            HistoryStore store(database);
            const std::int64_t start = QDateTime::currentMSecsSinceEpoch() - 3600000;
            for (int i = 0; i < runs; ++i) {
                HistoryRecord run;
                run.run = "run-" + std::to_string(i);
                run.kind = "stopwatch";
                run.counted = 6000;
                run.startMs = start + i * 1000;
                run.endMs = run.startMs + 60000;
                run.ended = "reset";
                QVERIFY(store.Put(run));
            }
        }
        HistoryWindow window(QString(), database, nullptr);
        QSignalSpy exported(&window, &HistoryWindow::Exported);
        window.ExportTo(env.path() + QStringLiteral("/runs.csv"));
        QTRY_COMPARE(exported.size(), 1);
        QVERIFY2(window.Note()->text().endsWith(expected), qPrintable(window.Note()->text()));
    }

    // The durations a user types are read in every language; the command line's errors are
    // the language's.
    void durationsReadInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void durationsReadInEveryLanguage()
    {
        QFETCH(QString, language);
        installFor(language.toLatin1(), "de_DE.UTF-8");
        for (const QString &duration : {QStringLiteral("5m"), QStringLiteral("1h30m"), QStringLiteral("10:00")}) {
            const CommandLine line = ParseCommandLine({QStringLiteral("countdown"), duration});
            QVERIFY2(line.action == CommandLine::Action::Command, qPrintable(duration + u' ' + line.error));
            QCOMPARE(line.argument, duration);
        }
    }

    // The real windows in each language: every text the language has its own word for
    // differs from the English window's, and every caption fits its widget.
    void windowsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void windowsInEveryLanguage()
    {
        QFETCH(QString, language);
        if (languagesInProgress().contains(language))
            QSKIP("being translated (i18n/in-progress.txt)");
        TestEnv env;
        QList<QList<Shown>> english;
        QString englishAbout;
        QList<qsizetype> englishClashes;
        QStringList englishCut;
        {
            Windows windows(env.dataDir());
            for (const QWidget *window : windows.all())
                english << shownTexts(*window);
            englishAbout = aboutText(windows.form1);
            QVERIFY2(overflowingTables(windows.lapWindow).isEmpty(),
                     qPrintable(overflowingTables(windows.lapWindow).join(u'\n')));
            for (const QWidget *window : windows.all())
                englishClashes << mnemonicClashes(*window).size();
            for (const QList<Shown> &shown : english)
                for (const QString &c : cutTexts(shown))
                    englishCut << c.section(u' ', 0, 0);
        }
        QCOMPARE(installFor(language.toLatin1(), "en_US.UTF-8"), language);
        Windows windows(env.dataDir());
        const QStringList same = kSameWords.count(language) ? kSameWords.at(language) : QStringList();
        QStringList untranslated;
        QStringList cut;
        const QList<const QWidget *> all = windows.all();
        for (qsizetype w = 0; w < all.size(); ++w) {
            const QList<Shown> shown = shownTexts(*all.at(w));
            QCOMPARE(shown.size(), english.at(w).size());
            for (qsizetype i = 0; i < shown.size(); ++i) {
                const Shown &was = english.at(w).at(i);
                QCOMPARE(shown.at(i).where, was.where);
                if (shown.at(i).text == was.text && !isUntranslatable(was.text) && !same.contains(was.text))
                    untranslated << was.where + QStringLiteral(": ") + was.text;
            }
            // What the English window cuts already (the described form's 17-pixel rows) is the
            // form's, not the language's.
            for (const QString &c : cutTexts(shown))
                if (!englishCut.contains(c.section(u' ', 0, 0)))
                    cut << c;
            // Letters chosen anew for the language: none shared within a window, unless the
            // English window shares it too.
            if (mnemonicClashes(*all.at(w)).size() > englishClashes.at(w))
                cut << QStringLiteral("shortcut letters shared: ") + mnemonicClashes(*all.at(w)).join(u'\n');
        }
        cut << overflowingTables(windows.lapWindow);
        QVERIFY(aboutText(windows.form1) != englishAbout);
        // While some language is still being translated, a text another change brought that is in
        // no catalogue yet waits for the translations' last pass (check_translations.py says so).
        if (!languagesInProgress().isEmpty()) {
            const QSet<QString> known = catalogueSources(language);
            for (qsizetype i = untranslated.size() - 1; i >= 0; --i) {
                const QString text = untranslated.at(i).section(QStringLiteral(": "), 1);
                if (!known.contains(text)) {
                    qWarning("pending, in no catalogue yet: %s", qPrintable(untranslated.at(i)));
                    untranslated.removeAt(i);
                }
            }
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // What draws the form face: Chinese and Japanese text in a face of the language's own
    // script, where one is installed; Latin languages as ever.
    void formFaceStandIns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("expected");
        const QString latin = QStringLiteral("Liberation Sans");
        const QString ming = QStringLiteral("AR PL UMing TW");
        const QString mingCn = QStringLiteral("AR PL UMing CN");
        const QString gothic = QStringLiteral("IPAPGothic");
        const QString hei = QStringLiteral("WenQuanYi Micro Hei");
        const QStringList all{QStringLiteral("DejaVu Sans"), latin, ming, mingCn, gothic, hei};
        QTest::newRow("English") << QString() << all << QStringList{latin, ming};
        QTest::newRow("German") << QStringLiteral("de") << all << QStringList{latin, ming};
        QTest::newRow("Japanese") << QStringLiteral("ja") << all << QStringList{latin, gothic, ming};
        QTest::newRow("Japanese without its face")
            << QStringLiteral("ja") << QStringList{latin, ming, hei} << QStringList{latin, ming};
        QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN") << all << QStringList{latin, hei, mingCn, ming};
        QTest::newRow("Simplified Chinese, the Ming faces only")
            << QStringLiteral("zh_CN") << QStringList{latin, ming, mingCn} << QStringList{latin, mingCn, ming};
        QTest::newRow("Traditional Chinese keeps the Taiwanese forms")
            << QStringLiteral("zh_TW") << all << QStringList{latin, ming};
        QTest::newRow("names as fontconfig spells them")
            << QStringLiteral("ja") << QStringList{QStringLiteral("liberation sans"), QStringLiteral("ipapgothic")}
            << QStringList{latin, gothic};
        QTest::newRow("none installed") << QStringLiteral("ja") << QStringList{QStringLiteral("DejaVu Sans")}
                                        << QStringList();
    }
    void formFaceStandIns()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, expected);
        QCOMPARE(FormFaceStandIns(language, installed), expected);
    }

    // The settings dialog of the language installed draws a caption's kana or Han in the
    // language's face (the Latin letters in Arial's twin), on this machine's fonts.
    void settingsDrawTheLanguagesGlyphs_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("face");
        QTest::newRow("Japanese") << QByteArray("ja") << QStringLiteral("IPAPGothic");
        QTest::newRow("Simplified Chinese") << QByteArray("zh_CN") << QStringLiteral("WenQuanYi Micro Hei");
        QTest::newRow("German, a Chinese path") << QByteArray("de") << QStringLiteral("AR PL UMing TW");
    }
    void settingsDrawTheLanguagesGlyphs()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, face);
        if (!QFontDatabase::families().contains(face))
            QSKIP("the face is not installed (scripts/test-packages.sh installs it)");
        TestEnv env;
        installFor(language, "en_US.UTF-8");
        TForm1 form1;
        TForm2 form2;
        const auto *caption = form2.findChild<QAbstractButton *>(QStringLiteral("RadioBtnReverse"));
        QVERIFY(caption);
        // "カウントダウン - 開始", "倒计时 - 从"; German has no such caption: Han typed in a path.
        QTextLayout layout(language == "de" ? QStringLiteral("計時 - ab") : caption->text(), caption->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QStringList families;
        for (const QGlyphRun &run : layout.glyphRuns())
            families << run.rawFont().familyName();
        QVERIFY2(families.contains(face) && families.contains(QStringLiteral("liberation sans"), Qt::CaseInsensitive),
                 qPrintable(families.join(u',')));
    }

    // Keys as the key fields and the notes name them: Qt's catalogue, but where it reads wrong.
    void keyNamesReadRight_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Polish Home is no home folder")
            << QByteArray("pl") << QKeyCombination(Qt::ControlModifier, Qt::Key_Home) << QStringLiteral("Ctrl+Home");
        QTest::newRow("Polish Space as Qt says it")
            << QByteArray("pl") << QKeyCombination(Qt::AltModifier, Qt::Key_Space) << QStringLiteral("Alt+Spacja");
        QTest::newRow("Japanese Backspace spelt whole")
            << QByteArray("ja") << QKeyCombination(Qt::ControlModifier, Qt::Key_Backspace)
            << QStringLiteral("Ctrl+Backspace");
        QTest::newRow("German as German keyboards")
            << QByteArray("de") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Home)
            << QStringLiteral("Strg+Umschalt+Pos1");
    }
    void keyNamesReadRight()
    {
        QFETCH(QByteArray, language);
        QFETCH(QKeyCombination, key);
        QFETCH(QString, expected);
        QCOMPARE(installFor(language, "en_US.UTF-8"), QString::fromLatin1(language));
        QCOMPARE(QKeySequence(key).toString(QKeySequence::NativeText), expected);
    }

    // The History window's scale says one unit, the step's: no "0 h" under "30 min" nor
    // "90 min" beside "1 h", in the language's words.
    void historyScaleOneUnit_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<qint64>("highest"); // hundredths on the fullest day
        QTest::addColumn<QStringList>("expected");
        const auto list = [](std::initializer_list<const char *> texts) {
            QStringList l;
            for (const char *t : texts)
                l << QString::fromUtf8(t);
            return l;
        };
        QTest::newRow("25 minutes") << QByteArray("en") << qint64(150000)
                                    << list({"0 min", "10 min", "20 min", "30 min"});
        QTest::newRow("100 minutes, steps of half an hour")
            << QByteArray("en") << qint64(600000) << list({"0 min", "30 min", "60 min", "90 min", "120 min"});
        QTest::newRow("5 hours") << QByteArray("en") << qint64(1800000) << list({"0 h", "2 h", "4 h", "6 h"});
        QTest::newRow("Japanese hours") << QByteArray("ja") << qint64(1800000)
                                        << list({"0 時間", "2 時間", "4 時間", "6 時間"});
        QTest::newRow("Russian minutes") << QByteArray("ru") << qint64(150000)
                                         << list({"0 мин", "10 мин", "20 мин", "30 мин"});
    }
    void historyScaleOneUnit()
    {
        QFETCH(QByteArray, language);
        QFETCH(qint64, highest);
        QFETCH(QStringList, expected);
        installFor(language, "en_US.UTF-8");
        QCOMPARE(HistoryChart::ScaleTexts(highest), expected);
    }

    // Copy gives the laps as the table reads, in its language; the CSV file keeps its
    // English columns, which other programs read.
    void copiedLapsAreTheTablesWords()
    {
        TestEnv env;
        QCOMPARE(installFor("de", "de_DE.UTF-8"), QStringLiteral("de"));
        const LapList laps = threeLaps();
        LapWindow window(laps, QString(), nullptr);
        window.Copy();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Runde\tRundenzeit\tGesamt\tMarkierung\n"
                                                                   "1\t00:01:05.20\t00:01:05.20\t\n"
                                                                   "2\t00:00:54.80\t00:02:00.00\tSchnellste\n"
                                                                   "3\t00:01:20.00\t00:03:20.00\tLangsamste\n"));
        const QString csv = env.path() + QStringLiteral("/laps.csv");
        QVERIFY(window.SaveCsv(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine(), QByteArray("Lap,Lap time,Total,Mark\n"));
    }

    // Pictures of the windows in German, Japanese and Chinese, for the README, where
    // TICKARO_SCREENSHOTS names a directory.
    void screenshots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << QStringLiteral("de");
        QTest::newRow("ja") << QStringLiteral("ja");
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
    }
    void screenshots()
    {
        QFETCH(QString, language);
        const QString directory = qEnvironmentVariable("TICKARO_SCREENSHOTS");
        if (directory.isEmpty())
            QSKIP("TICKARO_SCREENSHOTS is not set");
        if (languagesInProgress().contains(language))
            QSKIP("being translated (i18n/in-progress.txt)");
        TestEnv env;
        QCOMPARE(installFor(language.toLatin1(), "en_US.UTF-8"), language);
        Windows windows(env.dataDir());
        QDir().mkpath(directory);
        const auto save = [&](QWidget &widget, const QString &name) {
            widget.ensurePolished();
            if (qobject_cast<QMenu *>(&widget))
                widget.adjustSize(); // a menu has its size when it pops up
            QVERIFY(widget.grab().save(directory + u'/' + name + u'-' + language + QStringLiteral(".png")));
        };
        save(windows.form2, QStringLiteral("settings"));
        save(windows.sequences, QStringLiteral("sequences"));
        save(windows.lapWindow, QStringLiteral("laps"));
        save(*windows.form1.ui->PopupMenu1, QStringLiteral("menu"));
    }

    // The same at 200 %: the scale is fixed when the application starts, so in a child.
    void windowsFitAtTwiceTheScale()
    {
        if (qEnvironmentVariableIsSet("TICKARO_TRANSLATIONS_CHILD"))
            QSKIP("the child runs the windows' test itself");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        environment.insert(QStringLiteral("TICKARO_TRANSLATIONS_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("windowsInEveryLanguage")});
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitCode(), 0);
    }
};

// The program's own application object, so the forms get the program's fonts.
int main(int argc, char *argv[])
{
    TApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_translations.moc"
