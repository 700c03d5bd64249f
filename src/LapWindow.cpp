// SPDX-License-Identifier: MIT
#include "LapWindow.h"

#include "Application.h"
#include "Laps.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
QString shown(std::int64_t hundredths)
{
    return QString::fromStdString(FormatTime(FromHundredths(hundredths), 3));
}
} // namespace

LapWindow::LapWindow(const LapList &laps, const QString &timerName, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_laps(laps), m_list(new QTreeWidget(this)),
      m_copy(new QPushButton(QStringLiteral("&Copy"), this)), m_save(new QPushButton(QStringLiteral("&Save..."), this))
{
    setWindowTitle(timerName.isEmpty() ? QStringLiteral("Laps") : QStringLiteral("Laps - %1").arg(timerName));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Shown with the first lap: the display keeps the focus, so Space and L go on working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({QStringLiteral("Lap"), QStringLiteral("Lap time"), QStringLiteral("Total"), QString()});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setAccessibleName(QStringLiteral("Laps, newest first"));
    m_list->header()->setStretchLastSection(true);
    m_copy->setToolTip(QStringLiteral("Copy every lap as text (Ctrl+C)"));
    m_save->setToolTip(QStringLiteral("Save the laps as a CSV file"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(360, 240);

    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &LapWindow::Copy);
    // The list would copy only its current row: in it too, Ctrl+C copies every lap.
    m_list->installEventFilter(this);
    connect(m_copy, &QPushButton::clicked, this, &LapWindow::Copy);
    connect(m_save, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { SaveAs(); }); });
    Refresh();
}

void LapWindow::Refresh()
{
    m_list->clear();
    const std::vector<LapEntry> &entries = m_laps.Entries();
    const int fastest = m_laps.Fastest();
    const int slowest = m_laps.Slowest();
    for (int i = int(entries.size()) - 1; i >= 0; --i) {
        const LapEntry &lap = entries[std::size_t(i)];
        const QString mark = i == fastest   ? QStringLiteral("Fastest")
                             : i == slowest ? QStringLiteral("Slowest")
                                            : QString();
        auto *item = new QTreeWidgetItem(
            m_list, {QString::number(lap.number), shown(lap.lapHundredths), shown(lap.totalHundredths), mark});
        for (int column = 0; column < 3; ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        if (!mark.isEmpty()) {
            QFont font = item->font(3);
            font.setBold(true);
            item->setFont(3, font);
        }
    }
    for (int column = 0; column < 3; ++column)
        m_list->resizeColumnToContents(column);
    m_copy->setEnabled(!entries.empty());
    m_save->setEnabled(!entries.empty());
}

void LapWindow::Copy()
{
    QApplication::clipboard()->setText(QString::fromStdString(m_laps.ToText()));
}

bool LapWindow::SaveCsv(const QString &path)
{
    QSaveFile file(path);
    const std::string csv = m_laps.ToCsv();
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size())
        || !file.commit()) {
        TApplication::ShowException(QStringLiteral("Unable to write to %1").arg(path));
        return false;
    }
    m_lastSaved = path;
    return true;
}

void LapWindow::SaveAs()
{
    QFileDialog dialog(this, QStringLiteral("Save Laps"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (m_lastSaved.isEmpty()) {
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(QStringLiteral("laps.csv"));
    } else {
        dialog.selectFile(m_lastSaved);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    SaveCsv(dialog.selectedFiles().constFirst());
}

void LapWindow::SetStaysOnTop(bool onTop)
{
    if (onTop == windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        return;
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show();
}

bool LapWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            Copy();
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
