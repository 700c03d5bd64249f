// SPDX-License-Identifier: MIT
#include "Application.h"

#include "CoreText.h"
#include "FormFace.h"
#include "MMTimer.h"
#include "WindowIcon.h"

#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QThread>

#include <utility>

namespace {

TApplication::MessageSink messageSink = nullptr;

// The timer reports from whatever thread fails; the box is always shown by the UI thread.
void showTimerError(const char *caption, const char *message)
{
    const auto show = [caption, message] {
        if (messageSink != nullptr) {
            messageSink(QString::fromUtf8(message));
            return;
        }
        QMessageBox box(QMessageBox::NoIcon, CoreText(QString::fromUtf8(caption)), CoreText(QString::fromUtf8(message)),
                        QMessageBox::Ok);
        box.exec();
    };
    if (QThread::currentThread() == qApp->thread())
        show();
    else
        QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection);
}

// The display's "Arial" resolves through fontconfig's metric aliases (Liberation Sans);
// the form face's stand-ins are FormFace's.
void installFontSubstitutes()
{
    const QString liberation = QStringLiteral("Liberation Sans");
    if (QFontDatabase::families().contains(liberation, Qt::CaseInsensitive))
        QFont::insertSubstitution(QStringLiteral("Arial"), liberation);
    UseFormFace(QString());
}

} // namespace

static void initResources()
{
    // The resources live in a static library: nothing else would pull them in.
    Q_INIT_RESOURCE(tickaro);
}

QIcon TApplication::ProgramIcon()
{
    // The picture installed for the desktop entry, drawn at build time at each size a
    // window's icon is handed over in and bundled as plain pixels: no theme look-up, no
    // decoder loaded to show the window, no copy kept (WindowIcon).
    initResources();
    return QIcon(new WindowIconEngine);
}

QIcon TApplication::ScalableProgramIcon()
{
    initResources();
    return QIcon(QStringLiteral(":/app/io.github.tickaro.Tickaro.svg"));
}

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tickaro"));
    // No display name: Qt would add it to every other window's title after an em dash
    // ("Laps - talk — Tickaro"); the titles say which program and timer they belong to.
    setApplicationVersion(QStringLiteral("2.0"));
    setDesktopFileName(QStringLiteral("io.github.tickaro.Tickaro"));
    setWindowIcon(ProgramIcon());
    TMMTimer::SetErrorReporter(&showTimerError);
    installFontSubstitutes();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowException(std::current_exception());
        return false;
    }
}

QString TApplication::ExceptionText(const QString &message)
{
    if (!message.isEmpty() && message.back().isLetterOrNumber())
        return message + u'.';
    return message;
}

TApplication::MessageSink TApplication::SetMessageSink(MessageSink sink)
{
    return std::exchange(messageSink, sink);
}

void TApplication::ShowException(const QString &message)
{
    // A message the core made in English, in the user's language.
    const QString text = ExceptionText(CoreText(message));
    if (messageSink != nullptr) {
        messageSink(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Tickaro"), text, QMessageBox::Ok);
    box.exec();
}

void TApplication::ShowException(std::exception_ptr error)
{
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception &e) {
        ShowException(QString::fromUtf8(e.what()));
    } catch (...) {
        ShowException(QString());
    }
}
