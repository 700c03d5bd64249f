// SPDX-License-Identifier: MIT
// LoadSettings over any settings file, on the real forms (offscreen). A stored time that
// does not convert must be reported with the conversion message, a stored sequence that
// cannot be used with its key and why; whatever was loaded,
// saving it, loading the saved file and saving again must give the same file.
#include "Application.h"
#include "FuzzSupport.h"
#include "IniFile.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QFile>

#include <memory>

namespace {

struct Program {
    int argc = 1;
    char name[18] = "fuzz_loadsettings";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm2> form2;
    QStringList messages;
};

// Never destroyed: libFuzzer ends the process with exit(), when Qt has already torn down
// statics that destroying a widget needs. Still reachable, so no leak is reported.
Program &program()
{
    static Program *const p = new Program;
    return *p;
}

void collectMessage(const QString &text)
{
    program().messages.append(text);
}

QByteArray readFile(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // No window on the desktop, no sound on the speakers, no user's settings.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("XDG_CONFIG_HOME", ScratchDir::get().file("config").c_str(), 1);

    Program &p = program();
    p.app = std::make_unique<TApplication>(p.argc, p.argv);
    // A bad stored time is reported; a modal box would wait for a click forever.
    TApplication::SetMessageSink(&collectMessage);
    p.form1 = std::make_unique<TForm1>();
    p.form2 = std::make_unique<TForm2>(); // loads the (absent) settings file once
    p.form1->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Program &p = program();
    const std::string ini = p.form1->IniFileName.toStdString();
    writeInput(ini, data, size);

    // The sound file named in the input could be any file on this machine: it is pointed
    // at one that does not exist, through the reader that LoadSettings itself uses.
    {
        TIniFile profile(ini);
        if (!profile.ReadString("Setting", "WaveFile", "").empty()) {
            profile.WriteString("Setting", "WaveFile", ScratchDir::get().file("absent.wav"));
            profile.UpdateFile();
        }
    }

    p.messages.clear();
    p.form1->LoadSettings(p.form1->IniFileName);
    FUZZ_CHECK(p.messages.size() <= 2 + 20); // RevTime, AlarmTime and the stored sequences
    for (const QString &message : std::as_const(p.messages)) {
        const bool time =
            message.startsWith(u'\'') && message.endsWith(QStringLiteral("' is not a valid integer value."));
        const bool sequence = message.startsWith(QStringLiteral("The stored sequence Sequence"))
                              && message.contains(QStringLiteral(" cannot be used: "));
        FUZZ_CHECK(time || sequence);
    }

    const std::string first = ScratchDir::get().file("first.ini");
    const std::string second = ScratchDir::get().file("second.ini");
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    p.form1->SaveSettings(QString::fromStdString(first));
    p.messages.clear();
    p.form1->LoadSettings(QString::fromStdString(first));
    FUZZ_CHECK(p.messages.isEmpty()); // what was saved reads back without complaint
    p.form1->SaveSettings(QString::fromStdString(second));
    const QByteArray a = readFile(first);
    const QByteArray b = readFile(second);
    if (a != b) {
        std::fprintf(stderr, "saved:\n%s\nsaved again after loading it:\n%s\n", a.constData(), b.constData());
        FUZZ_CHECK(a == b);
    }

    // Deferred deletions and queued calls of the load, as the event loop would run them.
    QCoreApplication::processEvents();
    return 0;
}
