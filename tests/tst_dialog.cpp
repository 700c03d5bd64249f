// SPDX-License-Identifier: MIT
#include <QTest>
class TestDialog : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestDialog)
#include "tst_dialog.moc"
