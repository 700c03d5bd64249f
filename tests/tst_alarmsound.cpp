// SPDX-License-Identifier: MIT
// What sounds at an alarm, as the alarm, the dialog's Play and its field's mark decide it.
#include "AlarmSound.h"

#include <QTest>

// Feeds ChooseAlarmSound() one set of facts per row and compares the three parts of its answer:
// the source, the trouble to report and whether the file must be opened first. choice_data() holds
// the decision table and choice() packs each row into a SoundFacts. Nothing is played or read from
// disk, so the rows are independent and their order is free.
Q_DECLARE_METATYPE(AlarmSource)

class TestAlarmSound : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void choice_data()
    {
        QTest::addColumn<bool>("named");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("deferred");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("loadError");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("theme");
        QTest::addColumn<AlarmSource>("source");
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<bool>("open");
        // The empty `none` stands for no problem, no load error and no trouble alike.
        const QString none, gone = QStringLiteral("it does not exist");
        using S = AlarmSource;
        QTest::newRow("none chosen: silent, nothing to say")
            << false << none << false << false << none << 0 << true << S::None << none << false;
        QTest::newRow("the chosen file, decoded")
            << true << none << false << true << none << 500 << true << S::File << none << false;
        QTest::newRow("deleted after it was decoded: the desktop's sound, not the old one")
            << true << gone << false << true << none << 500 << true << S::Theme << gone << false;
        QTest::newRow("deleted, and no desktop sound either: silent, and said")
            << true << gone << false << true << none << 500 << false << S::None << gone << false;
        QTest::newRow("put off at start-up: opened when it plays")
            << true << none << true << false << none << 0 << true << S::File << none << true;
        QTest::newRow("put off, and gone since")
            << true << gone << true << false << none << 0 << true << S::Theme << gone << false;
        QTest::newRow("it did not decode")
            << true << none << false << false << QStringLiteral("Error 1: bad") << 0 << true << S::Theme
            << QStringLiteral("it did not load (Error 1: bad)") << false;
        // Decoding succeeded, but a length of 0 still counts as unusable, so the desktop's sound
        // replaces the file.
        QTest::newRow("no sound in it") << true << none << false << true << none << 0 << true << S::Theme
                                        << QStringLiteral("it holds no sound") << false;
        // Differs from the row that did not decode only in its empty loadError: not loaded without
        // an error means not tried yet, so the file is still the source.
        QTest::newRow("another file chosen than the one decoded: opened first")
            << true << none << false << false << none << 0 << true << S::File << none << true;
    }
    void choice()
    {
        QFETCH(bool, named);
        QFETCH(QString, problem);
        QFETCH(bool, deferred);
        QFETCH(bool, loaded);
        QFETCH(QString, loadError);
        QFETCH(int, length);
        QFETCH(bool, theme);
        const SoundChoice choice = ChooseAlarmSound(
            SoundFacts{named, problem.toStdString(), deferred, loaded, loadError.toStdString(), length, theme});
        // QTEST compares with the current row's column of that name and leaves the function at the
        // first mismatch.
        QTEST(choice.source, "source");
        QTEST(QString::fromStdString(choice.trouble), "trouble");
        QTEST(choice.open, "open");
    }
};

// No application object is created, which is enough for a plain function call.
QTEST_APPLESS_MAIN(TestAlarmSound)
#include "tst_alarmsound.moc"
