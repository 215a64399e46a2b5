// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/roster_window.h"

#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <set>

#include "qt/castles_page.h"
#include "qt/look.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

namespace {

// Shows the generals in a sortable, filtered table and the castles on a second tab, and reads,
// reviews and applies the edits of either. Typed text goes from a view through RosterFilter to
// RosterModel::setData, which asks the window for the selected rows and hands them to the
// RosterTable. The table's onChanged leads back to showTable, which refreshes cells, title and
// status. Both tabs share the status line, the buttons and the progress bar; castlesShown decides
// which tab an action serves. Two index spaces meet here: views and selection use the filter's
// indexes, RosterModel and its callbacks the source's.
const QColor kEditedBack(255, 236, 150);
const QColor kClashBack(255, 190, 190);

// The progress of a read or an apply on the window's own bar, shown only meanwhile; the window
// repaints and stays responsive while it runs.
class BarObserver final : public ScanObserver {
public:
    explicit BarObserver(QProgressBar& bar) : bar_(bar) {
        bar_.show();
        sincePump_.start();
    }
    // Runs on every way out of the scope, early returns and exceptions included, so the bar does
    // not stay on screen after the work.
    ~BarObserver() override {
        bar_.reset();
        bar_.hide();
    }
    BarObserver(const BarObserver&) = delete;
    BarObserver& operator=(const BarObserver&) = delete;
    void setProgressRange(double minimum, double maximum) override {
        // The bar counts in int, so a maximum above a million is mapped onto 0 to 1000. With a
        // maximum of 4e9 the scale is 2.5e-7, and a progress of 1e9 shows as 250. Smaller ranges
        // are used unscaled.
        scale_ = maximum > 1e6 ? 1000.0 / maximum : 1.0;
        bar_.setRange(static_cast<int>(minimum * scale_), static_cast<int>(maximum * scale_));
    }
    void setProgress(double value) override { bar_.setValue(static_cast<int>(value * scale_)); }
    // A run of steps moves the bar once, to the run's last value.
    void setProgressRun(double, double last) override { setProgress(last); }
    void yieldToEvents() override {
        // Events are handled at most about every 15 ms, since doing so at each step would slow the
        // scan. User input gets through here too, which is why the apply methods disable the
        // window first.
        if (sincePump_.elapsed() >= 15) {
            QCoreApplication::processEvents();
            sincePump_.restart();
        }
    }

private:
    // Held by reference, so the bar must outlive the observer.
    QProgressBar& bar_;
    double scale_ = 1.0;
    QElapsedTimer sincePump_;
};

// Spelled out instead of taken from Qt's standard keys, whose redo differs between platforms.
const QKeySequence kUndoKeys(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedoKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);

// A count for a text with plural forms ("1 value", "3 values").
int count(std::size_t n) {
    // Capped before the cast, so a count beyond the int range becomes 2147483647 and not a
    // negative number.
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}

}  // namespace

// --- the model ---------------------------------------------------------------------------------------

RosterModel::RosterModel(RosterTable& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {}

int RosterModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no rows beneath them. Qt expects
    // 0 for that.
    return parent.isValid() ? 0 : table_.rowCount();
}

int RosterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rosterColumns().size());
}

// Works out what the roles share before the switch, so display, tooltip and accessible text agree
// on one cell. The index must be a valid one inside the table, because its row and column go
// straight into the lookups.
QVariant RosterModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const int column = index.column();
    const bool found = table_.found(row);
    const bool edited = table_.edited(row, column);
    const QString title = shown(rosterColumns()[static_cast<std::size_t>(column)].heading());
    const QString name = toQString(std::string(table_.general(row).name));
    const std::optional<int> stored = table_.stored(row, column);
    const std::optional<bool> checked = table_.checked(row, column);
    // Names as the save stores them; clans and values as the main window shows them.
    const QString text =
        column == kNameColumn ? toQString(table_.text(row, column)) : shownText(table_.text(row, column));
    // Empty when the table has no stored value for the cell.
    const QString was = stored ? shownText(rosterValueText(column, *stored)) : QString();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return text;
        case Qt::CheckStateRole:
            // An invalid variant means no check box at all; a box that is merely unchecked comes
            // from a value that is present and false.
            return checked ? QVariant(*checked ? Qt::Checked : Qt::Unchecked) : QVariant();
        case kSortRole:
            if (column == kClanColumn) {
                // Clan and place in one number: clan 3, position 12 gives 3012. Sorting by it
                // keeps each clan together in list order, and RosterFilter divides by 1000 to get
                // the clan back, so positions must stay below 1000.
                return static_cast<int>(table_.general(row).clan) * 1000 + table_.general(row).position;
            }
            if (column == kNameColumn) {
                return name;
            }
            // A cell without a value sorts as the second lowest int, so it comes before ordinary
            // values in ascending order.
            return table_.value(row, column).value_or(-2147483647);
        case Qt::ForegroundRole:
            return found ? QVariant() : QBrush(Qt::gray);
        case Qt::BackgroundRole:
            // Tested before the edit colour, so a cell that is both edited and in conflict shows
            // the conflict.
            if (table_.conflicts(row, column)) {
                return QBrush(kClashBack);
            }
            return edited ? QBrush(kEditedBack) : QVariant();
        case Qt::FontRole:
            if (edited) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ToolTipRole:
            // The first reason that fits wins: a general missing from the save, then a conflict,
            // then a plain edit. A cell with none of these has no tooltip.
            if (!found) {
                return QCoreApplication::translate("Roster", "Not in the save: %1")
                    .arg(shown(table_.missingReason(row).value_or(Message())));
            }
            if (table_.conflicts(row, column)) {
                return QCoreApplication::translate(
                           "Roster", "The save now holds %1; your edit stays until you apply or read again.")
                    .arg(was);
            }
            return edited ? QCoreApplication::translate("Roster", "was %1").arg(was) : QVariant();
        case Qt::AccessibleTextRole: {
            // Each cell says whose and which value it is; an edited cell what it was (only a general
            // in the save can be edited). A check is heard by its value.
            const QString value =
                checked ? shownText(rosterValueText(column, *table_.value(row, column))) : text;
            // Clan and name cells are read without their heading; the value columns after them add
            // it, since a bare number would not say what it measures.
            if (column <= kNameColumn) {
                return found ? QCoreApplication::translate("Roster", "%1, %2").arg(name, value)
                             : QCoreApplication::translate("Roster", "%1, %2, not in the save")
                                   .arg(name, value);
            }
            if (edited) {
                return QCoreApplication::translate("Roster", "%1, %2: %3, edited, was %4")
                    .arg(name, title, value, was);
            }
            return found ? QCoreApplication::translate("Roster", "%1, %2: %3").arg(name, title, value)
                         : QCoreApplication::translate("Roster", "%1, %2: %3, not in the save")
                               .arg(name, title, value);
        }
        default:
            return {};
    }
}

// Turns a ticked box into "1" or "0", so that boxes and typed text take the same way through the
// table. It emits no dataChanged itself: that comes from cellsChanged, which showTable calls.
// False means that the role is not handled or the table refused the text.
bool RosterModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    QString typed;
    if (role == Qt::CheckStateRole) {
        typed = value.value<Qt::CheckState>() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    } else if (role == Qt::EditRole) {
        // Spaces around the text are dropped, so " +5 " counts as "+5".
        typed = value.toString().trimmed();
        // A value's name as the window shows it, in its language, stands for the same value in English.
        if (const std::optional<FieldId> field =
                rosterColumns().at(static_cast<std::size_t>(index.column())).field) {
            for (const std::string_view choice : fieldEntry(*field).choices) {
                if (typed.compare(shownText(choice), Qt::CaseInsensitive) == 0) {
                    typed = toQString(std::string(choice));
                }
            }
        }
    } else {
        return false;
    }
    // Without the callback the text goes to the edited cell's row alone. With it, one text may
    // reach several rows of the same column.
    const std::vector<int> rows = rowsTypedWith ? rowsTypedWith(index) : std::vector<int>{index.row()};
    try {
        table_.type(rows, index.column(), toStdString(typed));
    } catch (const CellRefused& e) {
        // The refusal is reported while the view is still handing over its text, so the callback
        // runs before the view learns of the failure.
        if (onRefused) {
            onRefused(index, e.message());
        }
        return false;
    }
    return true;
}

QVariant RosterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles keep Qt's defaults; the accessible text is the same heading that
    // is displayed.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return shown(rosterColumns().at(static_cast<std::size_t>(section)).heading());
}

Qt::ItemFlags RosterModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (table_.editable(index.row(), index.column())) {
        // A cell with a check gets the checkable flag instead of the editable one, so no text
        // editor opens over its box. Cells that can't be edited stay enabled and selectable.
        flags |= table_.checked(index.row(), index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    }
    return flags;
}

// A full reset makes the views fetch everything anew, which a changed number of rows requires, but
// it also drops their selection and current cell. For new values in the same rows, cellsChanged
// keeps both.
void RosterModel::reload() {
    beginResetModel();
    endResetModel();
}

void RosterModel::cellsChanged() {
    // With no rows there is no first or last cell to name in the signal.
    if (table_.rowCount() > 0) {
        emit dataChanged(index(0, 0), index(table_.rowCount() - 1, columnCount() - 1));
    }
}

// --- the filter --------------------------------------------------------------------------------------

void RosterFilter::setClan(int clan) {
    // Any negative number lets all clans through; the window sends -1 for its "all clans" entry.
    clan_ = clan;
    invalidateFilter();
}

void RosterFilter::setName(const QString& text) {
    // Trimmed, so a box holding nothing but spaces filters nothing.
    name_ = text.trimmed();
    invalidateFilter();
}

// A row must pass both tests. The name is matched anywhere in the displayed text, in either case.
bool RosterFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex clan = sourceModel()->index(sourceRow, kClanColumn, sourceParent);
    const QModelIndex name = sourceModel()->index(sourceRow, kNameColumn, sourceParent);
    // Undoes the sort key: 3012 / 1000 is 3, whatever the position within the clan.
    if (clan_ >= 0 && sourceModel()->data(clan, RosterModel::kSortRole).toInt() / 1000 != clan_) {
        return false;
    }
    return name_.isEmpty() || sourceModel()->data(name).toString().contains(name_, Qt::CaseInsensitive);
}

// --- the window --------------------------------------------------------------------------------------

RosterWindow::RosterWindow(MainWindow& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(model),
      source_(new RosterModel(model.rosterTable, this)),
      filter_(new RosterFilter(this)),
      frozen_(new QTableView(this)),
      view_(new QTableView(this)),
      clanFilter_(new QComboBox(this)),
      nameFilter_(new QLineEdit(this)),
      reviewButton_(new QPushButton(QCoreApplication::translate("Roster", "&Review and apply…"), this)),
      readButton_(new QPushButton(QCoreApplication::translate("Roster", "Read &again"), this)),
      status_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      tabs_(new QTabWidget(this)),
      castles_(new CastlesPage(model.castlesTab, this)) {
    setObjectName(QStringLiteral("rosterWindow"));
    resize(1100, 620);

    filter_->setSourceModel(source_);
    filter_->setSortRole(RosterModel::kSortRole);
    // Two views over one model: clan and name on the left stay while the values scroll sideways.
    for (QTableView* table : {frozen_, view_}) {
        // Because both views show the same filter model, sorting or filtering through one
        // rearranges the rows of both.
        table->setModel(filter_);
        table->setSortingEnabled(true);
        table->verticalHeader()->hide();
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed);
    }
    // The roster's own order (clan by clan, each in the order of its list) until the player sorts.
    view_->sortByColumn(kClanColumn, Qt::AscendingOrder);
    // Must follow setModel, which gives each view a selection model of its own. Sharing one makes
    // a selection on the left count on the right, where rowsTypedWith looks it up.
    frozen_->setSelectionModel(view_->selectionModel());
    frozen_->setObjectName(QStringLiteral("rosterNames"));
    view_->setObjectName(QStringLiteral("rosterValues"));
    view_->setAccessibleName(QCoreApplication::translate("Roster", "generals"));
    // Keyboard focus belongs to the values view; the names beside it can still be clicked.
    frozen_->setFocusPolicy(Qt::NoFocus);
    // Both views keep a horizontal bar, so their rows stay level at every scroll position.
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Linked in both directions, so either view can lead. A scroll bar signals only a real change
    // of value, which ends the exchange once both agree.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, view_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Copies the sort arrow from the header that was clicked to the other one. The capture makes
    // its own copy of the pointer, since the loop's names end with each round.
    for (const auto& [from, to] : {std::pair{frozen_, view_}, std::pair{view_, frozen_}}) {
        connect(from->horizontalHeader(), &QHeaderView::sortIndicatorChanged, to,
                [to = to](int section, Qt::SortOrder order) {
                    // The shared model is already sorted; without the blocker the other header
                    // would signal as well, sort once more and send the arrow back.
                    const QSignalBlocker quiet(to->horizontalHeader());
                    to->horizontalHeader()->setSortIndicator(section, order);
                });
    }

    clanFilter_->setObjectName(QStringLiteral("clanFilter"));
    clanFilter_->addItem(QCoreApplication::translate("Roster", "all clans"));
    // Clan n becomes entry n + 1, after "all clans". The handler below takes the one off again:
    // entry 0 gives -1 for no filter, entry 4 gives clan 3. An entry inserted elsewhere would
    // break this.
    for (int clan = 0; clan < kClanCount; ++clan) {
        clanFilter_->addItem(shownText(clanName(static_cast<Clan>(clan))));
    }
    connect(clanFilter_, &QComboBox::currentIndexChanged, this,
            [this](int index) { filter_->setClan(index - 1); });
    nameFilter_->setObjectName(QStringLiteral("nameFilter"));
    nameFilter_->setPlaceholderText(QCoreApplication::translate("Roster", "part of a name"));
    nameFilter_->setClearButtonEnabled(true);
    // The clear button is a tool button of the line edit's own, named only here.
    const QString clearName = QCoreApplication::translate("Roster", "clear the name");
    for (QToolButton* clear : nameFilter_->findChildren<QToolButton*>()) {
        clear->setAccessibleName(clearName);
        clear->setToolTip(clearName);
    }
    connect(nameFilter_, &QLineEdit::textChanged, filter_, &RosterFilter::setName);
    auto* clanLabel = new QLabel(QCoreApplication::translate("Roster", "&Clan:"), this);
    // The buddy receives the focus when the label's underlined letter is pressed with Alt.
    clanLabel->setBuddy(clanFilter_);
    auto* nameLabel = new QLabel(QCoreApplication::translate("Roster", "&Name:"), this);
    nameLabel->setBuddy(nameFilter_);
    auto* hint = new QLabel(QCoreApplication::translate("Roster",
                                                        "Type V or =V to set the selected cells of a column, "
                                                        "+N or -N to change each by N."),
                            this);

    reviewButton_->setObjectName(QStringLiteral("review"));
    readButton_->setObjectName(QStringLiteral("readAgain"));
    connect(reviewButton_, &QPushButton::clicked, this, &RosterWindow::review);
    connect(readButton_, &QPushButton::clicked, this, &RosterWindow::readAgain);
    status_->setObjectName(QStringLiteral("rosterStatus"));
    status_->setWordWrap(true);
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(200);
    // Hidden at rest; keeping its room stops the status line from jumping when it shows.
    QSizePolicy keepRoom = progress_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    progress_->setSizePolicy(keepRoom);
    progress_->hide();

    auto* filters = new QHBoxLayout;
    filters->addWidget(clanLabel);
    filters->addWidget(clanFilter_);
    filters->addWidget(nameLabel);
    filters->addWidget(nameFilter_, 1);
    filters->addWidget(hint, 2);
    auto* tables = new QHBoxLayout;
    // No gap between the two views, so that they read as one table.
    tables->setSpacing(0);
    tables->addWidget(frozen_);
    tables->addWidget(view_, 1);
    auto* actions = new QHBoxLayout;
    actions->addWidget(status_, 1);
    actions->addWidget(progress_);
    actions->addWidget(readButton_);
    actions->addWidget(reviewButton_);
    // Two tabs, the generals and the castles; the status, read and review below serve the one shown.
    auto* generals = new QWidget(tabs_);
    auto* generalsLayout = new QVBoxLayout(generals);
    generalsLayout->setContentsMargins(0, 0, 0, 0);
    generalsLayout->addLayout(filters);
    generalsLayout->addLayout(tables, 1);
    tabs_->setObjectName(QStringLiteral("tableTabs"));
    tabs_->addTab(generals, QCoreApplication::translate("Roster", "&Generals"));
    tabs_->addTab(castles_, QCoreApplication::translate("Roster", "Ca&stles"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(actions);
    // Each call places its second widget right after its first, so the chain is built from front
    // to back. The names view is left out, as it takes no focus.
    setTabOrder(clanFilter_, nameFilter_);
    setTabOrder(nameFilter_, view_);
    setTabOrder(view_, readButton_);
    setTabOrder(readButton_, reviewButton_);

    // The model knows nothing of selections or windows, so it asks through these two callbacks.
    // Both hand over source indexes, which must be mapped before a view can use them.
    source_->rowsTypedWith = [this](const QModelIndex& cell) { return rowsTypedWith(cell); };
    source_->onRefused = [this](const QModelIndex& cell, const Message& refusal) {
        typingRefused(cell, refusal);
    };
    // The window's own keys: a cell's editor or the name box keeps them for its own typing.
    connect(new QShortcut(kUndoKeys, this), &QShortcut::activated, this, &RosterWindow::undoTyping);
    connect(new QShortcut(kRedoKeys, this), &QShortcut::activated, this, &RosterWindow::redoTyping);
    // A single callback slot, held by this window until its destructor empties it; assigning
    // another function elsewhere would stop the table from refreshing.
    model_.rosterTable.onChanged = [this] { showTable(); };
    // The message box takes the front while it is open, so the window is brought forward again
    // afterwards.
    castles_->onRefused = [this](const Message& refusal) {
        refuse(refusal);
        raise();
        activateWindow();
    };
    model_.castlesTab.onChanged = [this] { showCastles(); };
    // Connected after both tabs are in place, because adding the first tab already changes the
    // current one and would run this handler during construction.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] {
        if (castlesShown()) {
            // Picked by its tab, the castles tab reads the open save as Ctrl+Shift+T does.
            if (castlesTab().path() != model_.session.path()) {
                readCastlesNow();
            }
            showCastles();
        } else {
            showTable();
        }
    });
    showTable();
    showCastles();
}

// The callbacks capture this window, while the model belongs to someone else and may live on; left
// in place, they would be called on a destroyed object.
RosterWindow::~RosterWindow() {
    model_.rosterTable.onChanged = nullptr;
    model_.castlesTab.onChanged = nullptr;
}

bool RosterWindow::castlesShown() const {
    return tabs_->currentWidget() == castles_;
}

CastlesTab& RosterWindow::castlesTab() {
    return model_.castlesTab;
}

void RosterWindow::showCastlesAndRead() {
    // If this changes the tab, the handler of currentChanged may already read the save; the path
    // test below then skips a second read once the tab holds the open save's path. If the castles
    // were already shown, no signal comes and the read starts below.
    tabs_->setCurrentWidget(castles_);
    show();
    raise();
    activateWindow();
    castles_->view().setFocus();
    if (castlesTab().path() != model_.session.path()) {
        readCastlesNow();
    }
}

// A refusal opens a message box as well as setting the status; any other result merely shows its
// message in the status line.
void RosterWindow::readCastlesNow() {
    BarObserver observer(*progress_);
    const RosterTable::ReadReport report = castlesTab().readOpenSave(observer);
    if (report.result == RosterTable::ReadReport::Result::Refused) {
        refuse(report.message);
        return;
    }
    showStatus(shown(report.message));
}

// The castles tab's rows changed: its cells and fields follow, and the status while it is shown.
void RosterWindow::showCastles() {
    // The page is refreshed even while its tab is hidden. Title, status and the signal below
    // belong to the tab on screen, so they wait for it.
    castles_->showTab();
    if (!castlesShown()) {
        return;
    }
    setWindowTitle(shown(castlesTab().title(WindowModel::kTitle)));
    const std::size_t edits = castlesTab().changes().size();
    // An old save's rows lead straight to the summary. Otherwise a change on disk is announced
    // before the number of edits, since the player has to read again.
    if (castlesTab().stale() && !castlesTab().showsOldSave()) {
        showStatus(
            QCoreApplication::translate("Roster",
                                        "The save changed on disk; the tab shows it as it was. Read it "
                                        "again: your edits stay."));
    } else if (edits != 0 && !castlesTab().showsOldSave()) {
        showStatus(QCoreApplication::translate("Roster", "%n value(s) edited, not yet written.", nullptr,
                                               count(edits)));
    } else {
        showStatus(shown(castlesTab().summary()));
    }
    emit tableChanged();
}

bool RosterWindow::applyCastles() {
    BarObserver observer(*progress_);
    // The observer handles events while the save is written; a disabled window takes no typing and
    // no second click on the apply button in the meantime.
    setEnabled(false);
    const RosterTable::ApplyReport report = castlesTab().applyEdits(model_.backups, observer);
    // Input is allowed again before the outcome is reported, which may open a message box.
    setEnabled(true);
    return reportApplied(report);
}

// Reads only if the table holds another path than the open save's, so coming back to the window
// does not start a new read. Choosing the generals tab reads nothing by itself, unlike the castles
// tab.
void RosterWindow::showAndRead() {
    tabs_->setCurrentIndex(0);
    show();
    raise();
    activateWindow();
    if (table().path() != model_.session.path()) {
        readNow();
    }
}

// NotNow goes to the status line alone and Refused to a message box too; both leave the columns as
// they were.
void RosterWindow::readNow() {
    BarObserver observer(*progress_);
    const RosterTable::ReadReport report = table().readOpenSave(observer);
    switch (report.result) {
        case RosterTable::ReadReport::Result::NotNow:
            showStatus(shown(report.message));
            return;
        case RosterTable::ReadReport::Result::Refused:
            refuse(report.message);
            return;
        case RosterTable::ReadReport::Result::Read:
            break;
    }
    // A read can bring wider texts with the same number of rows, a case in which showTable
    // refreshes the cells without fitting the columns.
    fitColumns();
    showStatus(shown(report.message));
}

// Resets the model only when the number of rows differs from the last one shown. Otherwise it
// refreshes the cells in place, so that an edit does not cost the player his selection and place
// in the table.
void RosterWindow::showTable() {
    if (table().rowCount() != shownRows_) {
        shownRows_ = table().rowCount();
        source_->reload();
        fitColumns();
    } else {
        source_->cellsChanged();
    }
    if (castlesShown()) {
        return;  // the castles tab's status stays
    }
    setWindowTitle(shown(table().title(WindowModel::kTitle)));
    // The label is set on each call, so the note about the change on disk disappears once the
    // table is no longer stale.
    readButton_->setText(table().stale()
                             ? QCoreApplication::translate("Roster", "Read &again (the save changed on disk)")
                             : QCoreApplication::translate("Roster", "Read &again"));
    // What the table now holds; an action that changed it may say more after.
    const std::size_t edits = table().changes().size();
    // The order decides which text shows: stale rows of the open save first, then a count of
    // unwritten edits, then the summary, which also serves for an old save.
    if (table().stale() && !table().showsOldSave()) {
        showStatus(
            QCoreApplication::translate("Roster",
                                        "The save changed on disk; the table shows it as it was. Read it "
                                        "again: your edits stay, and those the new save changed under "
                                        "them are marked."));
    } else if (edits != 0 && !table().showsOldSave()) {
        showStatus(QCoreApplication::translate("Roster", "%n value(s) edited, not yet written.", nullptr,
                                               count(edits)));
    } else {
        showStatus(shown(table().summary()));
    }
    emit tableChanged();
}

// Both views fit their columns to what they show; the left one is as wide as clan and name.
void RosterWindow::fitColumns() {
    // The two views split the columns without overlap: those up to the name on the left, the rest
    // on the right. It relies on clan and name being the first columns.
    for (int c = 0; c < source_->columnCount(); ++c) {
        frozen_->setColumnHidden(c, c > kNameColumn);
        view_->setColumnHidden(c, c <= kNameColumn);
    }
    frozen_->resizeColumnsToContents();
    view_->resizeColumnsToContents();
    // With columns of 60 and 120 pixels and a frame of 1, the width is 60 + 120 + 2 * 1 = 182. Any
    // less would cut off the name, as the view would have to scroll.
    frozen_->setFixedWidth(frozen_->columnWidth(kClanColumn) + frozen_->columnWidth(kNameColumn) +
                           2 * frozen_->frameWidth());
}

// Starts no read; it redraws both tabs, whose titles and texts depend on whether their rows belong
// to the save now open.
void RosterWindow::saveOpened() {
    showTable();
    showCastles();
}

void RosterWindow::readAgain() {
    if (castlesShown()) {
        readCastlesNow();
    } else {
        readNow();
    }
}

// Takes an index of the filter, not of the source. Going through setData gives the text the same
// handling as typing in a cell, the selected rows included; false means it was not accepted.
bool RosterWindow::typeInto(const QModelIndex& index, const QString& text) {
    return filter_->setData(index, text, Qt::EditRole);
}

// The edited cell arrives as a source index while the selection holds filter indexes, hence the
// mapping both ways. With rows 2, 5 and 7 of a column selected, typing in row 5 gives {2, 5, 7};
// typing in the unselected row 9 gives {9}. Selected cells of other columns are passed over.
std::vector<int> RosterWindow::rowsTypedWith(const QModelIndex& cell) const {
    const QModelIndex shownCell = filter_->mapFromSource(cell);
    // The set begins with the edited row, so the result is never empty, and it keeps the rows
    // sorted and free of duplicates.
    std::set<int> rows{cell.row()};
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.contains(shownCell)) {
        for (const QModelIndex& other : selected) {
            if (other.column() == cell.column()) {
                rows.insert(filter_->mapToSource(other).row());
            }
        }
    }
    return {rows.begin(), rows.end()};
}

void RosterWindow::typingRefused(const QModelIndex& cell, const Message& refusal) {
    // The box comes first, as it takes the focus; the current cell and the focus are set once it
    // is closed.
    refuse(refusal);
    // The player goes on where he typed.
    raise();
    activateWindow();
    view_->setCurrentIndex(filter_->mapFromSource(cell));
    view_->setFocus();
}

void RosterWindow::undoTyping() {
    // An empty message means that a step was taken back. Otherwise it says why there was nothing
    // to undo, and goes to the status line.
    if (const Message nothing = table().undoTyping(); !nothing.empty()) {
        showStatus(shown(nothing));
    }
}

void RosterWindow::redoTyping() {
    if (const Message nothing = table().redoTyping(); !nothing.empty()) {
        showStatus(shown(nothing));
    }
}

// Lists the edits of the tab on screen and writes them only when the dialog is accepted; with no
// edits it stops at a status text.
void RosterWindow::review() {
    QStringList lines;
    if (castlesShown()) {
        for (const Message& change : castlesTab().changes()) {
            lines.append(shown(change));
        }
    } else {
        for (const RosterTable::Change& change : table().changes()) {
            QString line = shown(table().describe(change));
            // A conflict does not keep an edit out of the list; it is marked, so the player can
            // see that applying replaces a value that is newer than his typing.
            if (table().conflicts(change.row, change.column)) {
                line = QCoreApplication::translate("Roster", "%1  (the save changed here since you typed it)")
                           .arg(line);
            }
            lines.append(line);
        }
    }
    if (lines.empty()) {
        showStatus(QCoreApplication::translate("Roster", "Nothing is edited."));
        return;
    }
    // The dialog lives on the stack and owns its widgets, so they all go when the method returns.
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("reviewDialog"));
    dialog.setWindowTitle(
        QCoreApplication::translate("Roster", "%1 — review").arg(QString::fromLatin1(WindowModel::kTitle)));
    auto* list = new QListWidget(&dialog);
    list->setAccessibleName(QCoreApplication::translate("Roster", "changes"));
    list->addItems(lines);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Apply)->setText(QCoreApplication::translate("Roster", "&Apply"));
    // Connected directly, because QDialogButtonBox does not emit accepted() for a button with the
    // apply role.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    // Counted before the call: lupdate's parser does not come back from a cast among translate's arguments.
    const int valueCount = count(static_cast<std::size_t>(lines.size()));
    layout->addWidget(
        new QLabel(QCoreApplication::translate(
                       "Roster", "%n value(s) will be written as one change:", nullptr, valueCount),
                   &dialog));
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(520, 360);
    if (dialog.exec() == QDialog::Accepted) {
        // The dialog is modal, so the player can't switch tabs while it is open, and this is still
        // the tab whose edits were listed.
        if (castlesShown()) {
            applyCastles();
        } else {
            apply();
        }
    }
}

bool RosterWindow::apply() {
    BarObserver observer(*progress_);
    // As for the castles: the observer handles events during the write, and a disabled window lets
    // no edit in between.
    setEnabled(false);
    const RosterTable::ApplyReport report = table().applyEdits(model_.backups, observer);
    setEnabled(true);
    return reportApplied(report);
}

// Shared by both tabs, whose applies give the same kind of report. Busy is told in the status
// line, a refusal in a message box as well; true is returned only for a written change.
bool RosterWindow::reportApplied(const RosterTable::ApplyReport& report) {
    switch (report.result) {
        case RosterTable::ApplyReport::Result::Busy:
            showStatus(shown(Message(MessageId::TableBusy)));
            return false;
        case RosterTable::ApplyReport::Result::Refused:
            refuse(report.refusal);
            return false;
        case RosterTable::ApplyReport::Result::Written:
            break;
    }
    // The main window shows its general as the save now holds him.
    model_.showWhatTheSaveHolds();
    // The backup's path is optional, so the sentence about the copy appears only when the report
    // names one.
    showStatus(report.backup
                   ? QCoreApplication::translate("Roster",
                                                 "%n value(s) written as one change; Ctrl+Z in the main "
                                                 "window takes it back. The save was first copied to %1.",
                                                 nullptr, count(report.values))
                         .arg(toQString(*report.backup))
                   : QCoreApplication::translate(
                         "Roster",
                         "%n value(s) written as one change; Ctrl+Z in the main window takes it back.",
                         nullptr, count(report.values)));
    return true;
}

void RosterWindow::showStatus(const QString& text) {
    status_->setText(text);
    // The description repeats the text for assistive software.
    status_->setAccessibleDescription(text);
}

void RosterWindow::refuse(const Message& message) {
    // The status is set before the box, which holds up the caller until it is closed; the reason
    // remains readable afterwards.
    showStatus(shown(message));
    model_.platform().showMessage(message, Platform::MessageIcon::Exclamation);
}

}  // namespace tv::ui::qt
