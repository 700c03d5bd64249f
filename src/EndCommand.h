// SPDX-License-Identifier: MIT
// "Run at the end:": the user's command, run through /bin/sh in the background at a
// countdown's zero and at a phase's end, told what ended by environment variables; a
// command that fails is said on standard error and in a notification.
#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include <sys/types.h>

class Notifier;
class TForm1;

class EndCommand : public QObject {
    Q_OBJECT
public:
    enum class Event { End, Phase };
    // Commands of earlier ends still running when an end comes: past this many, that end's
    // command is not run (and that is said), so a slow command never piles up.
    static constexpr int kMaxRunning = 4;

    // Runs the option at each countdown's zero (CountModel::ZeroReached), at each phase's end
    // (CountModel::PhaseEnded) and for the settings dialog's Test button; a failure is shown
    // through `notifier`.
    EndCommand(TForm1 &form, Notifier &notifier);
    // Commands still running are left to finish on their own: one that sends a message or
    // locks the screen must not be cut off because the program ends.
    ~EndCommand() override;

    // Runs the option's command, if any: on the next pass of the event loop, so that the
    // alarm sound queued before it starts first. TICKARO_EVENT is "end" or "phase",
    // TICKARO_NAME the timer's name, TICKARO_PHASE `phase`, TICKARO_TIME `startValue`.
    void Run(Event event, const QString &phase, const QString &startValue);
    // Commands started and not yet ended.
    int Running() const { return int(m_children.size()); }

Q_SIGNALS:
    // A command ended or could not run: `failure` says how it failed, empty when it exited 0.
    void Finished(const QString &failure);

private:
    struct Child;
    void start(const QString &command, const QStringList &variables);
    // Ends whose command was not run: said once for all of them that come together.
    void refuse(qint64 ends);
    void sayRefused();
    void watch(pid_t pid);
    void reap(Child *child, int status);
    void fail(const QString &summary, const QString &body);

    TForm1 &m_form;
    Notifier &m_notifier;
    std::vector<std::unique_ptr<Child>> m_children;
    qint64 m_refused = 0; // ends not run, not said yet
    QString m_refusedCommand;
};
