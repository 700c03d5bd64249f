// SPDX-License-Identifier: MIT
#include "LapWindow.h"

#include "Application.h"
#include "DialogPlacement.h"
#include "Laps.h"
#include "WindowTitles.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

QString shown(std::int64_t hundredths)
{
    return QString::fromStdString(FormatTime(FromHundredths(hundredths), 3));
}

constexpr int kMarkColumn = 3;

QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

} // namespace

// Draws a cell's text from a cache of laid-out texts: a lap shifts every row shown, and
// laying each cell's text out again at every lap cost more than the rest of the lap.
class LapCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget *view = cell.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, view);
        if (!cell.text.isEmpty()) {
            const bool bold = cell.font.bold();
            QStaticText &text = m_texts[bold ? u'b' + cell.text : u'n' + cell.text];
            if (text.text().isEmpty()) {
                text.setText(cell.text);
                text.setTextFormat(Qt::PlainText);
                text.prepare(QTransform(), cell.font);
            }
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
            const QSizeF size = text.size();
            const qreal x = cell.displayAlignment & Qt::AlignRight ? area.right() + 1 - size.width() : area.left();
            painter->save();
            painter->setFont(cell.font);
            painter->setPen(
                cell.palette.color(cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled,
                                   cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
            painter->setClipRect(cell.rect);
            painter->drawStaticText(QPointF(x, area.top() + (area.height() - size.height()) / 2), text);
            painter->restore();
        }
        if (cell.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(cell);
            focus.backgroundColor = cell.palette.color(QPalette::Base);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
        }
        // Bounded: the rows shown come back to the same few texts.
        if (m_texts.size() > 2000)
            m_texts.clear();
    }

    // The texts were laid out for the font they had.
    void Forget() { m_texts.clear(); }

private:
    mutable QHash<QString, QStaticText> m_texts;
};

// The laps as a table, newest first. It reads the list where it lies and is told of each
// lap added, so a lap is one row inserted and at most four cells changed.
class LapTableModel : public QAbstractTableModel {
public:
    explicit LapTableModel(const LapList &laps, QObject *parent) : QAbstractTableModel(parent), m_laps(laps) { sync(); }

    int rowCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows)
            return {};
        const int at = m_rows - 1 - index.row();
        const LapEntry &lap = m_laps.Entries()[std::size_t(at)];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            switch (index.column()) {
            case 0:
                return QString::number(lap.number);
            case 1:
                return shown(lap.lapHundredths);
            case 2:
                return shown(lap.totalHundredths);
            default:
                return mark(at);
            }
        case Qt::TextAlignmentRole:
            return index.column() == kMarkColumn ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            if (index.column() == kMarkColumn && !mark(at).isEmpty()) {
                QFont font;
                font.setBold(true);
                return font;
            }
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const std::array<QString, 4> titles = {LapWindow::tr("Lap"), LapWindow::tr("Lap time"), LapWindow::tr("Total"),
                                               LapWindow::tr("Mark")};
        if (orientation == Qt::Horizontal && section >= 0 && section < 4
            && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
            return titles[std::size_t(section)];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    // Catches up with the list.
    void sync()
    {
        const int count = int(m_laps.Entries().size());
        if (count == m_rows + 1) {
            beginInsertRows(QModelIndex(), 0, 0);
            m_rows = count;
            endInsertRows();
            // The marks that moved: the rows that lost one and the rows that gained one.
            for (const int at : {m_fastest, m_slowest, m_laps.Fastest(), m_laps.Slowest()}) {
                if (at >= 0) {
                    const QModelIndex cell = index(m_rows - 1 - at, kMarkColumn);
                    Q_EMIT dataChanged(cell, cell);
                }
            }
        } else if (count != m_rows) {
            beginResetModel();
            m_rows = count;
            endResetModel();
        }
        m_fastest = m_laps.Fastest();
        m_slowest = m_laps.Slowest();
    }

private:
    QString mark(int at) const
    {
        const std::string mark = m_laps.Mark(at);
        return mark == "Fastest"   ? LapWindow::tr("Fastest")
               : mark == "Slowest" ? LapWindow::tr("Slowest")
                                   : QString::fromStdString(mark);
    }

    const LapList &m_laps;
    int m_rows = 0; // the laps the view has been told of
    int m_fastest = -1;
    int m_slowest = -1;
};

// A scroll bar that keeps its last picture. Each lap lengthens the range and lays the table
// out again, which repaints the scroll bar (the layout raises it over its siblings); once the
// handle is at its smallest the picture stays the same, while drawing it (gradients down the
// whole groove) cost as much as the rest of the lap. Drawn by the style whenever anything in
// it changed, and always while the pointer is over it or a button is held.
class LapScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton) {
            m_picture = QPixmap();
            QScrollBar::paintEvent(event);
            return;
        }
        // As the base class draws it with the pointer away: no part hovered or pressed.
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_None;
        const Look look{option.rect,
                        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                        option.state,
                        value() == minimum(),
                        value() == maximum(),
                        option.palette.cacheKey(),
                        devicePixelRatioF(),
                        style()};
        if (m_picture.isNull() || look != m_look) {
            m_picture = QPixmap(size() * look.ratio);
            m_picture.setDevicePixelRatio(look.ratio);
            m_picture.fill(Qt::transparent);
            QPainter painter(&m_picture);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
            m_look = look;
        }
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_picture);
    }

private:
    // Everything the picture depends on: the handle's place and size stand for the range and
    // the value; whether an end is reached, for the arrows a style may draw disabled there.
    struct Look {
        QRect rect;
        QRect handle;
        QStyle::State state;
        bool atMinimum = false;
        bool atMaximum = false;
        qint64 palette = 0;
        qreal ratio = 1;
        const QStyle *style = nullptr;
        bool operator==(const Look &) const = default;
    };
    Look m_look;
    QPixmap m_picture;
};

// The table of laps. A lap inserts a row at the top, which moves every row shown down by one:
// the rows already painted are moved (a copy within the window's image) at once, and only
// the new row and the cells that changed are drawn, not the whole table.
class LapTableView : public QTableView {
public:
    explicit LapTableView(QWidget *parent) : QTableView(parent)
    {
        setVerticalScrollBar(new LapScrollBar(Qt::Vertical, this));
        setHorizontalScrollBar(new LapScrollBar(Qt::Horizontal, this));
    }

    void setModel(QAbstractItemModel *model) override
    {
        QTableView::setModel(model);
        // After the view's own handlers: the rows' positions already count the new row.
        connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent, int first, int last) {
            if (parent.isValid() || first != 0 || !isVisible() || m_repaint) {
                m_repaint = true;
                return;
            }
            m_value = verticalScrollBar()->value();
            m_size = viewport()->size();
            viewport()->scroll(0, (last - first + 1) * verticalHeader()->defaultSectionSize());
            m_moved = true;
        });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_repaint = true; });
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { m_repaint = true; });
    }

    void doItemsLayout() override
    {
        const bool moved = std::exchange(m_moved, false) && !std::exchange(m_repaint, false);
        m_repaint = false;
        if (!moved) {
            QTableView::doItemsLayout();
            return;
        }
        // What the base does, less painting the whole table again: the rows were moved.
        // Where the layout moved them otherwise (the scroll bar came or the first row shown
        // changed), the table is painted whole after all.
        updateGeometries();
        if (viewport()->size() != m_size || verticalScrollBar()->value() != m_value)
            viewport()->update();
    }

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) override
    {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        // The base leaves the cells to the whole repaint that the layout to come would do.
        if (m_moved && topLeft.isValid() && bottomRight.isValid())
            viewport()->update(visualRect(topLeft).united(visualRect(bottomRight)));
    }

private:
    bool m_moved = false; // rows were moved for an insert since the last layout
    bool m_repaint = false; // something else changed since: paint it whole
    int m_value = 0; // the first row shown, and the table's size, when they were moved
    QSize m_size;
};

QRect PlaceBeside(const QRect &timer, const QSize &laps, const QRect &screen)
{
    constexpr int kGap = 8;
    const QSize kSmallest(160, 120);
    // The coordinate along the timer's side, kept on the screen where the window fits.
    const auto along = [](int wanted, int low, int high, int length) {
        return std::max(low, std::min(wanted, high + 1 - length));
    };
    struct Side {
        int room; // what the screen leaves beside the timer on this side
        bool horizontal;
    };
    const std::array<Side, 4> sides = {{
        {screen.right() - timer.right() - kGap, true}, // right
        {timer.left() - kGap - screen.left(), true}, // left
        {screen.bottom() - timer.bottom() - kGap, false}, // below
        {timer.top() - kGap - screen.top(), false}, // above
    }};
    const auto rectOn = [&](std::size_t side, QSize size) {
        if (sides[side].horizontal) {
            const int x = side == 0 ? timer.right() + 1 + kGap : timer.left() - kGap - size.width();
            return QRect(QPoint(x, along(timer.top(), screen.top(), screen.bottom(), size.height())), size);
        }
        const int y = side == 2 ? timer.bottom() + 1 + kGap : timer.top() - kGap - size.height();
        return QRect(QPoint(along(timer.left(), screen.left(), screen.right(), size.width()), y), size);
    };
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const bool fits = sides[side].horizontal ? sides[side].room >= laps.width() && screen.height() >= laps.height()
                                                 : sides[side].room >= laps.height() && screen.width() >= laps.width();
        if (fits)
            return rectOn(side, laps);
    }
    // Nowhere whole: the side with the most room, the window cut down to it.
    std::size_t best = 0;
    for (std::size_t side = 1; side < sides.size(); ++side) {
        if (sides[side].room > sides[best].room)
            best = side;
    }
    QSize size = laps;
    if (sides[best].horizontal) {
        size.setWidth(std::max(kSmallest.width(), std::min(laps.width(), sides[best].room)));
        size.setHeight(std::max(kSmallest.height(), std::min(laps.height(), screen.height())));
    } else {
        size.setHeight(std::max(kSmallest.height(), std::min(laps.height(), sides[best].room)));
        size.setWidth(std::max(kSmallest.width(), std::min(laps.width(), screen.width())));
    }
    return rectOn(best, size);
}

LapWindow::LapWindow(const LapList &laps, const QString &timerName, QWidget *owner)
    : QWidget(owner, Qt::Tool), m_laps(laps), m_owner(owner), m_model(new LapTableModel(laps, this)),
      m_delegate(new LapCellDelegate(this)), m_list(new LapTableView(this)), m_copy(new QPushButton(tr("&Copy"), this)),
      m_save(new QPushButton(tr("&Save..."), this)), m_close(new QPushButton(tr("Close"), this))
{
    setWindowTitle(TimerWindowTitle(tr("Laps"), timerName));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Shown with the first lap: the display keeps the focus, so Space and L go on working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setAccessibleName(tr("Laps, newest first"));
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(false);
    m_list->setWordWrap(false);
    m_list->setTabKeyNavigation(false); // Tab goes on to the buttons
    m_list->verticalHeader()->hide();
    // Rows of one height, columns sized once: nothing is measured over all the laps.
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    QHeaderView *header = m_list->horizontalHeader();
    header->setHighlightSections(false);
    const QFontMetrics metrics(m_list->font());
    const int padding = 2 * m_list->style()->pixelMetric(QStyle::PM_HeaderMargin) + 12;
    // The marks' column fills the rest but asks no more than its words: with the vertical
    // scroll bar shown, the columns still fit without a horizontal one.
    QFont bold = m_list->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int markWidth =
        std::max({boldMetrics.horizontalAdvance(tr("Fastest")), boldMetrics.horizontalAdvance(tr("Slowest")),
                  header->fontMetrics().horizontalAdvance(tr("Mark"))})
        + padding;
    const QString widest[] = {QStringLiteral("10000"), QStringLiteral("100:00:00.00"), QStringLiteral("100:00:00.00")};
    int columnsWidth = markWidth;
    for (int column = 0; column < 3; ++column) {
        const QString title = m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        const int width =
            std::max(metrics.horizontalAdvance(widest[column]), header->fontMetrics().horizontalAdvance(title))
            + padding;
        header->resizeSection(column, width);
        columnsWidth += width;
    }
    header->setMinimumSectionSize(std::min(markWidth, header->minimumSectionSize()));
    header->resizeSection(kMarkColumn, markWidth);
    header->setStretchLastSection(true); // from the width it has now
    m_copy->setToolTip(tr("Copy every lap as text (Ctrl+C)"));
    m_save->setToolTip(tr("Save the laps as a CSV file"));
    m_close->setToolTip(tr("Close the list (Esc); the laps are kept"));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_copy);
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    // A language with longer words widens the window rather than scroll the columns sideways.
    const QMargins margins = layout->contentsMargins();
    const int listWidth = columnsWidth + 2 * m_list->frameWidth()
                          + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
    resize(std::max(380, listWidth + margins.left() + margins.right()), 240);

    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &LapWindow::Copy);
    // The table would copy only its current row: in it too, Ctrl+C copies every lap.
    m_list->installEventFilter(this);
    connect(m_copy, &QPushButton::clicked, this, &LapWindow::Copy);
    connect(m_save, &QPushButton::clicked, this, [this] { TApplication::Guard([this] { SaveAs(); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // The timer may grow (a larger font) into the list: it moves aside.
    if (m_owner)
        m_owner->installEventFilter(this);
    Refresh();
}

LapWindow::~LapWindow() = default;

void LapWindow::Refresh()
{
    m_model->sync();
    const bool any = !m_laps.Entries().empty();
    if (m_copy->isEnabled() != any) {
        m_copy->setEnabled(any);
        m_save->setEnabled(any);
    }
}

void LapWindow::Copy()
{
    // As the table reads, in its language.
    LapWords words;
    words.lap = tr("Lap").toStdString();
    words.lapTime = tr("Lap time").toStdString();
    words.total = tr("Total").toStdString();
    words.mark = tr("Mark").toStdString();
    words.fastest = tr("Fastest").toStdString();
    words.slowest = tr("Slowest").toStdString();
    QApplication::clipboard()->setText(QString::fromStdString(m_laps.ToCopyText(words)));
}

bool LapWindow::SaveCsv(const QString &path)
{
    return writeCsv(path, m_laps.ToCsv());
}

bool LapWindow::writeCsv(const QString &path, const std::string &csv)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size())
        || !file.commit()) {
        // The user chose the place, so the reason is what lets them choose a better one.
        QString reason = file.errorString();
        while (reason.endsWith(u'.'))
            reason.chop(1);
        TApplication::ShowException(reason.isEmpty() ? tr("Unable to write to %1").arg(path)
                                                     : tr("Unable to write to %1. %2").arg(path, reason));
        return false;
    }
    m_lastSaved = path;
    return true;
}

void LapWindow::SaveAs()
{
    // The laps shown when the user asked to save them: the count may clear them while the
    // dialog is open (a countdown's auto reset), or add to them.
    const std::string csv = m_laps.ToCsv();
    QFileDialog dialog(this, tr("Save Laps"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (m_lastSaved.isEmpty()) {
        dialog.setDirectory(QDir::homePath());
        dialog.selectFile(QStringLiteral("laps.csv"));
    } else {
        dialog.selectFile(m_lastSaved);
    }
    OpenNear(dialog, *this);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    writeCsv(dialog.selectedFiles().constFirst(), csv);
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

void LapWindow::PlaceBesideOwner()
{
    if (!m_owner)
        return;
    // Until the window manager has framed this window, its frame is taken to be the
    // timer's (both are tool windows).
    const bool framed = isVisible() && frameGeometry() != geometry();
    const QMargins margins = frameMargins(framed ? *this : *m_owner);
    m_assumedMargins = margins;
    const QScreen *screen = m_owner->screen();
    const QRect area = screen ? screen->availableGeometry() : m_owner->frameGeometry();
    const QRect frame = PlaceBeside(m_owner->frameGeometry(), size().grownBy(margins), area);
    resize(frame.size().shrunkBy(margins));
    move(frame.topLeft()); // a window's position is its frame's
}

bool LapWindow::event(QEvent *event)
{
    // The timer's shortcuts act in its tool windows too; the keys this window's controls
    // use themselves stay here: Esc must close the list, not reset the count and its laps,
    // and Space press the focused button, not start or stop the count.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        static constexpr int kOwnKeys[] = {Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter,
                                           Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,   Qt::Key_Right,
                                           Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp, Qt::Key_PageDown};
        if ((key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
            && std::find(std::begin(kOwnKeys), std::end(kOwnKeys), key->key()) != std::end(kOwnKeys)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void LapWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_delegate->Forget();
    QWidget::changeEvent(event);
}

void LapWindow::keyPressEvent(QKeyEvent *event)
{
    // As a dialog's Esc: what the table and the buttons leave unused reaches the window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LapWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The window manager framed the window otherwise than assumed: placed again, by its
    // real frame, where that covers the timer or leaves the screen.
    const QScreen *shown = m_owner ? m_owner->screen() : nullptr;
    if (isVisible() && m_owner && frameMargins(*this) != m_assumedMargins
        && (frameGeometry().intersects(m_owner->frameGeometry())
            || (shown && !shown->availableGeometry().contains(frameGeometry()))))
        PlaceBesideOwner();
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
    if (watched == m_owner && event->type() == QEvent::Resize && isVisible()
        && frameGeometry().intersects(m_owner->frameGeometry()))
        PlaceBesideOwner();
    return QWidget::eventFilter(watched, event);
}
