// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/castles_page.h"

#include <QBrush>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

#include "engine/castle.h"
#include "engine/roster.h"
#include "engine/stage.h"
#include "qt/look.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

namespace {

// Shows the castles and their owners as an editable table, with fields for the game time and
// campaign stage above it. CastlesTab holds the data; the table model asks it for each cell. An
// owner goes from the delegate's combo box to setData, which turns a clan's translated name into
// English and types it into the rows the page chooses from the selection, while time and stage go
// from the page straight to the tab. A CellRefused from the tab is caught here and handed to the
// page's onRefused. setData signals no change itself, so showTab is what brings table and fields
// up to date.
const QColor kEditedBack(255, 236, 150);

// An owner as the window's clan list shows it, in the player's language.
QString shownOwner(const std::string& english) {
    return english.empty() ? QString() : shownText(english);
}

}  // namespace

// --- the model ---------------------------------------------------------------------------------------

CastlesModel::CastlesModel(CastlesTab& tab, QObject* parent) : QAbstractTableModel(parent), tab_(tab) {}

// A valid parent is a cell, and cells have no children, so only the invalid root index has rows.
int CastlesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : tab_.rowCount();
}

// showTab names column 1 as the last one when it signals changes, so the two must be changed
// together.
int CastlesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant CastlesModel::data(const QModelIndex& index, int role) const {
    const int row = index.row();
    const bool found = tab_.found(row);
    const bool edited = index.column() == kOwnerColumn && tab_.edited(row);
    const QString castle = toQString(tab_.castle(row));
    const QString owner = shownOwner(tab_.ownerText(row));
    // Read only when the tab has a stored owner for the row; otherwise the old owner is an empty
    // text.
    const QString was = tab_.stored(row) ? shownOwner(tv::ownerText(*tab_.stored(row))) : QString();
    switch (role) {
        case Qt::DisplayRole:
        // Editing uses the same translated text as display, because setEditorData looks it up
        // among the translated entries.
        case Qt::EditRole:
            return index.column() == kCastleColumn ? castle : owner;
        case Qt::ForegroundRole:
            // An empty QVariant leaves the colour to the view.
            return found ? QVariant() : QBrush(Qt::gray);
        case Qt::BackgroundRole:
            return edited ? QBrush(kEditedBack) : QVariant();
        case Qt::FontRole:
            if (edited) {
                // Only bold is set on this font; the view fills in family and size from its own.
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ToolTipRole:
            // Tested before edited, here and for assistive tools, so the reason a castle is
            // missing outranks its old owner.
            if (!found) {
                return QCoreApplication::translate("Roster", "Not in the save: %1")
                    .arg(shown(tab_.missingReason(row)));
            }
            return edited ? QCoreApplication::translate("Roster", "was %1").arg(was) : QVariant();
        case Qt::AccessibleTextRole:
            // Each cell says whose owner it is; an edited one what it was, one not found why.
            if (!found) {
                return QCoreApplication::translate("Roster", "%1, not in the save: %2")
                    .arg(castle, shown(tab_.missingReason(row)));
            }
            if (edited) {
                return QCoreApplication::translate("Roster", "%1, owner: %2, edited, was %3")
                    .arg(castle, owner, was);
            }
            return QCoreApplication::translate("Roster", "%1, owner: %2").arg(castle, owner);
        default:
            return {};
    }
}

QVariant CastlesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers and other roles, such as alignment, go to the base class.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    return section == kCastleColumn ? QCoreApplication::translate("Roster", "castle")
                                    : QCoreApplication::translate("Roster", "owner");
}

Qt::ItemFlags CastlesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (index.column() == kOwnerColumn && tab_.editable(index.row())) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// Returns false for a refused text or any cell but an owner's, and true once the tab has taken the
// text for all the rows.
bool CastlesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || index.column() != kOwnerColumn) {
        return false;
    }
    QString typed = value.toString().trimmed();
    // A clan's entry as the window shows it, in its language, stands for the same clan in English.
    for (int clan = 1; clan <= kClanCount; ++clan) {
        const std::string english = tv::ownerText(static_cast<std::uint8_t>(clan));
        // Case does not matter. Text that matches no clan's entry, such as 4, goes to the tab as
        // typed.
        if (typed.compare(shownText(english), Qt::CaseInsensitive) == 0) {
            typed = toQString(english);
        }
    }
    // The page supplies this callback; without it only the edited cell's own row is typed into.
    const std::vector<int> rows = rowsTypedWith ? rowsTypedWith(index) : std::vector<int>{index.row()};
    try {
        tab_.type(rows, toStdString(typed));
    } catch (const CellRefused& e) {
        if (onRefused) {
            onRefused(index, e.message());
        }
        return false;
    }
    return true;
}

// The empty reset makes the view ask for the row count and all cells again, at the price of its
// selection and current cell.
void CastlesModel::reload() {
    beginResetModel();
    endResetModel();
}

// --- the owner's editor --------------------------------------------------------------------------------

QWidget* OwnerDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* box = new QComboBox(parent);
    // Typing stays possible ("4"); "other" and no owner are shown in the cells, never offered.
    box->setEditable(true);
    // Otherwise pressing Enter would add the typed text to the list as a new entry.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int clan = 1; clan <= kClanCount; ++clan) {
        box->addItem(shownText(tv::ownerText(static_cast<std::uint8_t>(clan))));
    }
    box->setAccessibleName(QCoreApplication::translate("Roster", "owner"));
    return box;
}

void OwnerDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* box = static_cast<QComboBox*>(editor);
    const QString owner = index.data(Qt::EditRole).toString();
    const int at = box->findText(owner);
    box->setCurrentIndex(at);
    // findText gives -1 for an owner that is not on offer, and the editor then opens blank.
    box->setEditText(at >= 0 ? owner : QString());
    // A key that opened the editor replaces the owner shown rather than adding to it.
    box->lineEdit()->selectAll();
}

// Passes on the text and not the entry's index, so that a typed 4, which is no entry, reaches the
// model.
void OwnerDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    // Also the owner the cell shows already: the other cells selected with it take it too.
    model->setData(index, static_cast<QComboBox*>(editor)->currentText().trimmed(), Qt::EditRole);
}

// --- the page ----------------------------------------------------------------------------------------

CastlesPage::CastlesPage(CastlesTab& tab, QWidget* parent)
    : QWidget(parent),
      tab_(tab),
      model_(new CastlesModel(tab, this)),
      view_(new QTableView(this)),
      time_(new QLineEdit(this)),
      stage_(new QComboBox(this)) {
    view_->setObjectName(QStringLiteral("castlesTable"));
    view_->setAccessibleName(QCoreApplication::translate("Roster", "castles"));
    view_->setModel(model_);
    // The view does not take ownership of a delegate, so it is made the delegate's parent as well.
    view_->setItemDelegateForColumn(CastlesModel::kOwnerColumn, new OwnerDelegate(view_));
    view_->verticalHeader()->hide();
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                           QAbstractItemView::EditKeyPressed);
    view_->horizontalHeader()->setStretchLastSection(true);

    time_->setObjectName(QStringLiteral("castlesTime"));
    time_->setAccessibleName(shownText(kGameTimeCaption));
    time_->setMaximumWidth(120);
    stage_->setObjectName(QStringLiteral("castlesStage"));
    stage_->setAccessibleName(shownText(kStageCaption));
    // The blank entry at index 0 stands for no stage, which puts stage 3 at index 3.
    stage_->addItem(QString());
    for (int number = 1; number <= kStageCount; ++number) {
        stage_->addItem(QString::number(number));
    }
    auto* timeLabel = new QLabel(QCoreApplication::translate("Roster", "Game &time (years):"), this);
    timeLabel->setBuddy(time_);
    auto* stageLabel = new QLabel(QCoreApplication::translate("Roster", "Ca&mpaign stage:"), this);
    stageLabel->setBuddy(stage_);
    auto* hint =
        new QLabel(QCoreApplication::translate(
                       "Roster", "Pick a clan or type 1 to 8 to set the owner of the selected castles."),
                   this);
    hint->setWordWrap(true);

    auto* fields = new QHBoxLayout;
    fields->addWidget(timeLabel);
    fields->addWidget(time_);
    fields->addWidget(stageLabel);
    fields->addWidget(stage_);
    fields->addWidget(hint, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(fields);
    layout->addWidget(view_, 1);
    // Without these calls Tab would follow the order of creation and not the layout.
    setTabOrder(time_, stage_);
    setTabOrder(stage_, view_);

    // onRefused is looked up at the time of the call, so it can be set after the page is built.
    const auto refused = [this](const Message& refusal) {
        if (onRefused) {
            onRefused(refusal);
        }
    };
    // editingFinished comes on Enter and when the field loses focus, not at each keystroke.
    connect(time_, &QLineEdit::editingFinished, this, [this, refused] {
        try {
            tab_.typeTime(toStdString(time_->text()));
        } catch (const CellRefused& e) {
            refused(e.message());
            // Puts the tab's own text back over the refused one.
            showTab();
        }
    });
    connect(stage_, &QComboBox::activated, this, [this, refused] {
        try {
            tab_.typeStage(toStdString(stage_->currentText()));
        } catch (const CellRefused& e) {
            refused(e.message());
            showTab();
        }
    });
    model_->rowsTypedWith = [this](const QModelIndex& cell) { return rowsTypedWith(cell); };
    model_->onRefused = [this, refused](const QModelIndex& cell, const Message& refusal) {
        refused(refusal);
        // Returns the user to the refused cell, ready to type again.
        view_->setCurrentIndex(cell);
        view_->setFocus();
    };
}

void CastlesPage::showTab() {
    // A full reset loses the selection, so it is kept for a changed row count. With the same
    // count, dataChanged has the cells redrawn in place: for 5 rows, from (0, 0) to (4, 1). With
    // no rows there is no cell to name.
    if (tab_.rowCount() != shownRows_) {
        shownRows_ = tab_.rowCount();
        model_->reload();
        view_->resizeColumnsToContents();
    } else if (tab_.rowCount() > 0) {
        emit model_->dataChanged(model_->index(0, 0), model_->index(tab_.rowCount() - 1, 1));
    }
    // One condition governs both fields: the tab has a stored stage and is not showing an old
    // save.
    const bool stage = tab_.storedStage().has_value() && !tab_.showsOldSave();
    {
        // Signals are blocked while the fields are filled, so that nothing takes this for the
        // user's input.
        const QSignalBlocker quiet(time_);
        time_->setText(toQString(tab_.timeText()));
    }
    {
        const QSignalBlocker quiet(stage_);
        // A text that is not in the list gives -1, which becomes 0, the blank entry.
        stage_->setCurrentIndex(std::max(0, stage_->findText(toQString(tab_.stageText()))));
    }
    time_->setEnabled(stage);
    stage_->setEnabled(stage);
    markEdited(*time_, tab_.timeEdited());
    markEdited(*stage_, tab_.stageEdited());
}

void CastlesPage::markEdited(QWidget& field, bool edited) {
    QFont font = field.font();
    font.setBold(edited);
    field.setFont(font);
    // The same yellow as kEditedBack in the table; change both together.
    field.setStyleSheet(edited ? QStringLiteral("background: rgb(255, 236, 150);") : QString());
    field.setAccessibleDescription(edited ? QCoreApplication::translate("Roster", "edited") : QString());
}

// Takes the same way through setData as the delegate, so translation, selection and refusal work
// alike.
bool CastlesPage::typeInto(int row, const QString& text) {
    return model_->setData(model_->index(row, CastlesModel::kOwnerColumn), text, Qt::EditRole);
}

// With owner cells selected in rows 2, 5 and 7, typing in row 5 gives 2, 5, 7, while typing in row
// 9 outside the selection gives only 9. The set keeps the rows sorted and free of duplicates.
std::vector<int> CastlesPage::rowsTypedWith(const QModelIndex& cell) const {
    std::set<int> rows{cell.row()};
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    if (selected.contains(cell)) {
        for (const QModelIndex& other : selected) {
            // A selected castle name does not bring its row in; only selected owner cells do.
            if (other.column() == CastlesModel::kOwnerColumn) {
                rows.insert(other.row());
            }
        }
    }
    return {rows.begin(), rows.end()};
}

}  // namespace tv::ui::qt
