// SPDX-License-Identifier: MIT
// The count model alone, without a window: its states and their changes through starts,
// stops, ticks, the warning, zero's rules, a sequence's wait and reset, each row a script
// of commands driven as the window drives it.
#include "CountModel.h"
#include "CounterTimeSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(CountModel::State)

namespace {
using State = CountModel::State;

// What the window does with a run: each event's count shown, a stop or a wait acted on,
// auto reset back to where the engine put the count.
void applyTicks(CountModel &model, const CountSetup &setup, bool forward, const Sequence *sequence,
                SequencePlace &place, std::int64_t ticks)
{
    const CountRun run = model.Plan(setup, forward, sequence, place, ticks);
    QVERIFY(run.valid);
    for (const CountEvent &event : run.events) {
        model.SetValue(event.at.value, event.at.over, setup.warnAt);
        place = event.at.place;
        if (event.kind == CountEventKind::Stop || event.kind == CountEventKind::Wait)
            model.Stop(event.at.waiting);
        else if (event.kind == CountEventKind::AutoReset)
            model.Reset(event.at.value);
    }
    model.SetValue(run.state.value, run.state.over, setup.warnAt);
    place = run.state.place;
}
} // namespace

class TestCountModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void transitions_data()
    {
        QTest::addColumn<QString>("sequence"); // empty: a plain count
        QTest::addColumn<bool>("forward");
        QTest::addColumn<qint64>("start"); // hundredths
        QTest::addColumn<qint64>("warnAt"); // 0: none
        QTest::addColumn<QString>("zero"); // "stop", "reset" or "over"
        QTest::addColumn<QString>("script"); // start, stop, reset, tN: N ticks
        QTest::addColumn<State>("state");
        QTest::addColumn<qint64>("value"); // signed: negative past zero
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("stateChanges");
        QTest::addColumn<int>("warningChanges");

        QTest::newRow("stopwatch runs and stops") << "" << true << 0LL << 0LL << "stop"
                                                  << "start t150 stop" << State::Stopped << 150LL << false << 2 << 0;
        QTest::newRow("a stopped count takes no ticks")
            << "" << true << 0LL << 0LL << "stop"
            << "t50 start stop t50" << State::Stopped << 0LL << false << 2 << 0;
        QTest::newRow("countdown enters its warning") << "" << false << 1000LL << 500LL << "stop"
                                                      << "start t600" << State::Running << 400LL << true << 1 << 1;
        QTest::newRow("a warning value that is stopped stays a warning")
            << "" << false << 1000LL << 500LL << "stop"
            << "start t600 stop" << State::Stopped << 400LL << true << 2 << 1;
        QTest::newRow("reset leaves the warning") << "" << false << 1000LL << 500LL << "stop"
                                                  << "start t600 reset" << State::Stopped << 1000LL << false << 2 << 2;
        QTest::newRow("zero stops") << "" << false << 200LL << 0LL << "stop"
                                    << "start t250" << State::Stopped << 0LL << false << 2 << 0;
        QTest::newRow("zero resets") << "" << false << 200LL << 0LL << "reset"
                                     << "start t250" << State::Stopped << 200LL << false << 2 << 0;
        QTest::newRow("past zero runs on, over, out of the warning")
            << "" << false << 200LL << 100LL << "over"
            << "start t250" << State::Running << -50LL << false << 1 << 2;
        QTest::newRow("reset from over") << "" << false << 200LL << 100LL << "over"
                                         << "start t250 reset" << State::Stopped << 200LL << false << 2 << 2;
        QTest::newRow("a phase that waits") << "S: a 1s wait, b 2s" << false << 100LL << 0LL << "stop"
                                            << "start t150" << State::Waiting << 200LL << false << 2 << 0;
        QTest::newRow("a waiting phase started")
            << "S: a 1s wait, b 2s" << false << 100LL << 0LL << "stop"
            << "start t150 start t50" << State::Running << 150LL << false << 3 << 0;
        QTest::newRow("a waiting phase reset") << "S: a 1s wait, b 2s" << false << 100LL << 0LL << "stop"
                                               << "start t150 reset" << State::Stopped << 100LL << false << 3 << 0;
    }

    void transitions()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, forward);
        QFETCH(qint64, start);
        QFETCH(qint64, warnAt);
        QFETCH(QString, zero);
        QFETCH(QString, script);

        std::optional<Sequence> parsed;
        if (!sequence.isEmpty()) {
            parsed = ParseSequence(sequence.toStdString()).value;
            QVERIFY(parsed);
        }
        CountRules rules;
        rules.alarmAtZero = parsed.has_value();
        rules.alarmEnabled = parsed.has_value();
        rules.autoReset = zero == QLatin1String("reset");
        rules.overtime = zero == QLatin1String("over");
        const TCounterTime startTime = FromHundredths(forward ? 0 : start);
        const CountSetup setup{rules, FromHundredths(warnAt), startTime};

        CountModel model;
        model.Reset(startTime);
        SequencePlace place;
        QSignalSpy states(&model, &CountModel::StateChanged);
        QSignalSpy warnings(&model, &CountModel::WarningChanged);
        const QStringList steps = script.split(u' ');
        for (const QString &step : steps) {
            if (step == QLatin1String("start")) {
                model.Start();
            } else if (step == QLatin1String("stop")) {
                model.Stop();
            } else if (step == QLatin1String("reset")) {
                place = SequencePlace{};
                model.Reset(startTime);
            } else {
                QVERIFY(step.startsWith(u't'));
                applyTicks(model, setup, forward, parsed ? &*parsed : nullptr, place, step.mid(1).toLongLong());
            }
        }
        QTEST(model.GetState(), "state");
        QTEST(qint64(model.Signed()), "value");
        QCOMPARE(model.Over(), model.Signed() < 0);
        QTEST(model.Warning(), "warning");
        QTEST(int(states.count()), "stateChanges");
        QTEST(int(warnings.count()), "warningChanges");
    }
};

QTEST_GUILESS_MAIN(TestCountModel)
#include "tst_countmodel.moc"
