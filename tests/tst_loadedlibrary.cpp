// SPDX-License-Identifier: MIT
// A library opened when a rare path first needs it: what is missing is said, never called.
#include "LoadedLibrary.h"
#include "SqliteLibrary.h"

#include <QTest>

#include <cstring>

// Checks libraries opened at run time, with and without the wanted function. The table-driven test
// resolves one name per row and compares the library's usable state, the pointer and the error
// text, which must agree. The other test goes through the SQLite wrapper and calls a function it
// loaded.
class TestLoadedLibrary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("function");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QByteArray>("said"); // in Error()
        QTest::newRow("present, with the function")
            << QByteArray("libc.so.6") << QByteArray("strlen") << true << QByteArray();
        QTest::newRow("present, without the function")
            << QByteArray("libc.so.6") << QByteArray("tickaro_no_such_function") << false
            << QByteArray("libc.so.6 has no tickaro_no_such_function");
        QTest::newRow("not installed") << QByteArray("libtickaro-no-such-library.so.0") << QByteArray("strlen") << false
                                       << QByteArray("libtickaro-no-such-library.so.0");
    }
    void loads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, function);
        QFETCH(bool, usable);
        QFETCH(QByteArray, said);
        LoadedLibrary library(file.constData());
        // Starts non-null, so the failing rows pass only if Resolve clears the pointer.
        decltype(&std::strlen) pointer = &std::strlen;
        library.Resolve(function.constData(), pointer);
        QCOMPARE(library.Usable(), usable);
        QCOMPARE(pointer != nullptr, usable);
        if (usable) {
            QVERIFY(library.Error().empty());
            // Called only in this branch, as the pointer is null in the other; a result of 4 for
            // "four" shows that it really leads to strlen.
            QCOMPARE(pointer("four"), std::size_t(4));
        } else {
            // Looks for a fragment, because the row for a missing library gives only its file
            // name, not the whole message.
            QVERIFY2(QByteArray::fromStdString(library.Error()).contains(said), library.Error().c_str());
        }
    }

    void sqliteLoadsWhenAsked()
    {
        // The history's functions are SQLite's own, from the installed library.
        std::string why;
        const SqliteLibrary *sqlite = SqliteLibrary::Get(&why);
        QVERIFY2(sqlite != nullptr, why.c_str());
        QVERIFY(why.empty());
        // errstr needs no open database, so a fixed result code is enough to exercise the loaded
        // function.
        QCOMPARE(QByteArray(sqlite->errstr(SQLITE_FULL)), QByteArray("database or disk is full"));
    }
};

QTEST_GUILESS_MAIN(TestLoadedLibrary)
#include "tst_loadedlibrary.moc"
