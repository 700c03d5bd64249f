// SPDX-License-Identifier: MIT
#include "HistoryWindow.h"

#include "Application.h"
#include "CoreText.h"
#include "DialogPlacement.h"
#include "HistoryChart.h"
#include "HistoryCommand.h"
#include "HistoryFollower.h"
#include "HistoryReader.h"
#include "HistoryStore.h"
#include "HistoryTableModel.h"
#include "SmallFile.h"
#include "WindowTitles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <optional>

HistoryWindow::HistoryWindow(const QString &timerName, const std::string &databasePath, QWidget *owner)
    : QWidget(owner, Qt::Window), m_owner(owner), m_reader(std::make_unique<HistoryReader>(databasePath)),
      m_note(new QLabel(this)), m_chart(new HistoryChart(this)), m_model(new HistoryTableModel(*m_reader, this)),
      m_table(new QTableView(this)), m_export(new QPushButton(tr("&Export CSV..."), this)),
      m_clear(new QPushButton(tr("C&lear History..."), this)), m_close(new QPushButton(tr("Close"), this)),
      m_follower(new HistoryFollower(QString::fromStdString(databasePath), this))
{
    setWindowTitle(TimerWindowTitle(tr("History"), timerName));
    setAttribute(Qt::WA_QuitOnClose, false);
    m_note->setWordWrap(true);
    m_note->setTextFormat(Qt::PlainText);
    m_note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_note->hide();
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Runs, newest first"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setTabKeyNavigation(false); // Tab goes on to the buttons
    m_table->verticalHeader()->hide();
    // Rows of one height and columns sized once from sample texts: nothing is measured over
    // the records, however many are read.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    QHeaderView *header = m_table->horizontalHeader();
    header->setHighlightSections(false);
    const QFontMetrics metrics(m_table->font());
    const QString samples[] = {
        QLocale().toString(QDateTime(QDate(2027, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
        tr("Sequence phase"),
        QStringLiteral("Long rest (Pomodoro)"),
        QStringLiteral("10:00:00"),
        QStringLiteral("10:00:00"),
        QStringLiteral("10:00:00"),
        tr("Reached zero"),
        QStringLiteral("1000"),
        QStringLiteral("timer_name"),
    };
    for (int column = 0; column < HistoryTableModel::ColumnCount; ++column) {
        const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(
            column,
            std::max(metrics.horizontalAdvance(samples[column]), header->fontMetrics().horizontalAdvance(title)) + 24);
    }
    header->setStretchLastSection(true);
    m_export->setToolTip(tr("Save every run as a CSV file, as tickaro history --csv prints it"));
    m_clear->setToolTip(tr("Delete every run of every timer from the history"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_export);
    buttons->addWidget(m_clear);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addWidget(m_chart);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(m_reader.get(), &HistoryReader::Notice, this, [this](const QString &notice) {
        // The store's English, in the user's language.
        QStringList lines;
        for (const QString &line : notice.split(u'\n'))
            lines << CoreText(line);
        const QString text = lines.join(u'\n');
        m_trouble = m_trouble.isEmpty() ? text : m_trouble + u'\n' + text;
        showNotes();
    });
    // The timer's column only where there is a name to show: most users have one timer.
    // Set again after a reset of the table, which forgets it.
    const auto timerColumn = [this, named = !timerName.isEmpty()] {
        m_table->setColumnHidden(HistoryTableModel::Timer, !named && !m_model->AnyTimerNamed());
    };
    timerColumn();
    connect(m_model, &QAbstractItemModel::modelReset, this, timerColumn);
    connect(m_model, &HistoryTableModel::PageLoaded, this, [this, timerColumn] {
        timerColumn();
        if (m_model->Failed())
            showNotes();
    });
    connect(m_export, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { ExportCsv(); }); });
    connect(m_clear, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { ClearHistory(); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_follower, &HistoryFollower::Changed, this, &HistoryWindow::Refresh);
}

HistoryWindow::~HistoryWindow()
{
    // Its thread first: nothing it gives back may reach the table once the table goes.
    m_reader.reset();
}

void HistoryWindow::Open()
{
    Reload();
    if (!m_placed && m_owner) {
        OpenNear(*this, *m_owner);
        m_placed = true;
    }
    show();
    raise();
    activateWindow();
}

void HistoryWindow::Reload()
{
    markSeen();
    m_model->Reload();
    readTotals();
}

void HistoryWindow::Refresh()
{
    m_reader->Run([this](HistoryStore &store) -> std::function<void()> {
        const HistoryMark mark = store.Mark();
        return [this, mark] {
            if (mark == m_seen)
                return;
            m_seen = mark;
            m_model->Refresh();
            readTotals();
        };
    });
}

void HistoryWindow::markSeen()
{
    // Read before what follows it on the reader's thread: a change after it is seen again.
    m_reader->Run([this](HistoryStore &store) -> std::function<void()> {
        const HistoryMark mark = store.Mark();
        return [this, mark] { m_seen = mark; };
    });
}

void HistoryWindow::readTotals()
{
    // The days as `tickaro stats` counts them: local midnights, today's offset from UTC.
    const QDate today = QDate::currentDate();
    const std::int64_t since = today.addDays(1 - HistoryChart::kDays).startOfDay().toMSecsSinceEpoch();
    const std::int64_t offset = std::int64_t(QDateTime::currentDateTime().offsetFromUtc()) * 1000;
    m_reader->Run([this, since, offset, today](HistoryStore &store) -> std::function<void()> {
        std::vector<HistoryTotal> totals = store.Totals(since, offset);
        return [this, today, totals = std::move(totals)] {
            m_chart->SetTotals(totals, today);
            Q_EMIT TotalsLoaded();
        };
    });
}

void HistoryWindow::SetRecording(bool recording)
{
    m_recording = recording;
    showNotes();
}

void HistoryWindow::showNotes()
{
    QStringList notes;
    if (!m_recording)
        notes << tr("History is off: new runs are not recorded. Turn it on in Timer Setting, Extras.");
    if (!m_trouble.isEmpty())
        notes << m_trouble;
    else if (m_model->Failed())
        notes << tr("The history could not be read.");
    if (!m_status.isEmpty())
        notes << m_status;
    m_note->setText(notes.join(u'\n'));
    m_note->setVisible(!notes.isEmpty());
}

void HistoryWindow::ExportTo(const QString &path)
{
    m_export->setEnabled(false);
    const std::string chosen = QFile::encodeName(path).toStdString();
    m_reader->Run([this, path, chosen](HistoryStore &store) -> std::function<void()> {
        bool failed = false;
        const std::vector<HistoryRecord> records = store.Records(HistoryFilter{}, &failed);
        std::optional<std::string> problem;
        // The user chose the name: a link there is theirs, and its file is the one they mean
        // (the link kept, its file replaced). A directory, a FIFO, a device or a socket there,
        // or at the link's end, is not replaced by a file (as root, /dev/null itself would be).
        std::string file = chosen;
        if (NotARegularFile(chosen) == std::optional<std::string>("It is a symbolic link")) {
            if (char *real = ::realpath(chosen.c_str(), nullptr)) {
                file = real;
                std::free(real);
            } else {
                problem = "It is a symbolic link to nothing";
            }
        }
        if (const std::optional<std::string> kind = NotARegularFile(file); !failed && !problem && kind)
            problem = kind;
        if (!failed && !problem) {
            const QByteArray csv = HistoryCsv(records);
            problem = ReplaceSmallFile(file, std::string_view(csv.constData(), std::size_t(csv.size())));
        }
        const qsizetype count = qsizetype(records.size());
        return [this, path, failed, problem, count] {
            m_export->setEnabled(true);
            const bool written = !failed && !problem;
            if (written) {
                m_lastExport = path;
                //: how many runs the file holds; "(runs: 1)" reads right in English for any count
                m_status = tr("Exported to %1 (runs: %Ln).", nullptr, int(count)).arg(QDir::toNativeSeparators(path));
                showNotes();
            } else if (failed) {
                // The store said why, in the note; the box says that nothing was written.
                TApplication::ShowException(tr("Unable to write to %1. The history could not be read").arg(path));
            } else {
                // The user chose the place, so the reason is what lets them choose a better one.
                TApplication::ShowException(
                    tr("Unable to write to %1. %2").arg(path, QString::fromStdString(*problem)));
            }
            Q_EMIT Exported(written);
        };
    });
}

void HistoryWindow::ExportCsv()
{
    QFileDialog dialog(this, tr("Export History"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (m_lastExport.isEmpty()) {
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(QStringLiteral("history.csv"));
    } else {
        dialog.selectFile(m_lastExport);
    }
    OpenNear(dialog, *this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ExportTo(dialog.selectedFiles().constFirst());
}

void HistoryWindow::ClearHistory()
{
    QMessageBox ask(QMessageBox::Question, TimerWindowTitle(tr("Clear History"), QString()),
                    tr("Delete every run of every timer from the history?"), QMessageBox::Cancel, this);
    ask.setInformativeText(tr("This cannot be undone. A count that runs now is recorded when it ends."));
    QPushButton *clear = ask.addButton(tr("C&lear History"), QMessageBox::DestructiveRole);
    ask.setDefaultButton(QMessageBox::Cancel);
    ask.setEscapeButton(QMessageBox::Cancel);
    ask.exec();
    if (ask.clickedButton() != clear)
        return;
    m_clear->setEnabled(false);
    m_reader->Run([this](HistoryStore &store) -> std::function<void()> {
        const bool emptied = store.Clear();
        return [this, emptied] {
            m_clear->setEnabled(true);
            m_status = emptied ? tr("The history was cleared.") : tr("The history could not be cleared.");
            showNotes();
            Reload();
            Q_EMIT Cleared(emptied);
        };
    });
}

void HistoryWindow::WaitForReader()
{
    m_reader->Wait();
}

bool HistoryWindow::event(QEvent *event)
{
    // Esc closes this window; it must never reach the timer as Reset.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void HistoryWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Followed while it can be seen; what changed while it was minimised is read now.
    m_follower->Follow(true);
    if (event->spontaneous())
        Refresh();
}

void HistoryWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_follower->Follow(false);
}

void HistoryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
