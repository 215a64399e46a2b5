// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/history_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <exception>

#include "engine/file_access.h"
#include "qt/look.h"
#include "qt/shown_text.h"

namespace tv::ui::qt {

namespace {

// 2026-12-13T08:15:02Z as the list shows it: 2026-12-13 08:15:02 UTC.
QString shownTime(const std::string& time) {
    QString text = toQString(time);
    text.replace(QLatin1Char('T'), QLatin1Char(' '));
    // Only a closing Z earns the UTC label; a time without one keeps its end as it came, so no
    // zone is claimed that the text does not state.
    if (text.endsWith(QLatin1Char('Z'))) {
        text.chop(1);
        text += QStringLiteral(" UTC");
    }
    return text;
}

// Tells rows that can be restored, kept, removed or compared from plain changes. The test is for
// "not a change", so a kind added later counts as a copy until this line says otherwise.
bool isCopy(const HistoryRow* row) {
    return row != nullptr && row->kind != HistoryRow::Kind::Change;
}

}  // namespace

HistoryWindow::HistoryWindow(MainWindow& model, QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(model),
      filter_(new QComboBox(this)),
      list_(new QTreeWidget(this)),
      summary_(new QLabel(this)),
      comparison_(new QTreeWidget(this)),
      restoreButton_(new QPushButton(tr("&Restore…"), this)),
      keepButton_(new QPushButton(tr("&Keep"), this)),
      removeButton_(new QPushButton(tr("Re&move…"), this)),
      folderButton_(new QPushButton(tr("Show in &folder"), this)),
      undoButton_(new QPushButton(tr("&Undo"), this)),
      redoButton_(new QPushButton(tr("Re&do"), this)),
      status_(new QLabel(this)) {
    setObjectName(QStringLiteral("historyWindow"));
    // Closing only hides the window: the picks stay, and showAndRefresh() can bring the same
    // window back. The history's callback therefore stays set until the destructor runs.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A default that can be replaced: the folder button calls whatever openFolder holds at the
    // time of the click.
    openFolder = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };

    filter_->setObjectName(QStringLiteral("historyFilter"));
    // The order of these four entries has to match HistoryFilter, as the index is cast to it and
    // back. Picking "backups" gives index 2 and so the filter of value 2; an entry put in between
    // would shift those after it.
    filter_->addItem(tr("everything"));
    filter_->addItem(tr("changes"));
    filter_->addItem(tr("backups"));
    filter_->addItem(tr("snapshots"));
    filter_->setAccessibleName(tr("show"));
    auto* filterLabel = new QLabel(tr("&Show:"), this);
    filterLabel->setBuddy(filter_);

    list_->setObjectName(QStringLiteral("historyList"));
    list_->setColumnCount(3);
    list_->setHeaderLabels({tr("Time"), tr("Kind"), tr("What")});
    list_->setRootIsDecorated(false);
    // Several rows can be selected, which picking two copies to compare needs. The actions that
    // work on one copy check the number for themselves.
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setAccessibleName(tr("changes, backups and snapshots"));
    list_->setAccessibleDescription(
        tr("Pick a backup or snapshot to compare it with the save as it is now; "
           "pick two to compare them with each other."));
    auto* listLabel = new QLabel(tr("&History, newest first:"), this);
    listLabel->setBuddy(list_);

    summary_->setObjectName(QStringLiteral("comparisonSummary"));
    summary_->setWordWrap(true);
    comparison_->setObjectName(QStringLiteral("comparison"));
    comparison_->setColumnCount(4);
    comparison_->setRootIsDecorated(false);
    comparison_->setAccessibleName(tr("comparison"));
    auto* comparisonLabel = new QLabel(tr("&Comparison:"), this);
    comparisonLabel->setBuddy(comparison_);

    status_->setObjectName(QStringLiteral("historyStatus"));
    status_->setWordWrap(true);
    restoreButton_->setObjectName(QStringLiteral("restoreButton"));
    keepButton_->setObjectName(QStringLiteral("keepButton"));
    removeButton_->setObjectName(QStringLiteral("removeButton"));
    folderButton_->setObjectName(QStringLiteral("showFolderButton"));
    undoButton_->setObjectName(QStringLiteral("historyUndo"));
    redoButton_->setObjectName(QStringLiteral("historyRedo"));

    auto* filters = new QHBoxLayout;
    filters->addWidget(filterLabel);
    filters->addWidget(filter_);
    filters->addStretch(1);
    auto* copyActions = new QHBoxLayout;
    copyActions->addWidget(restoreButton_);
    copyActions->addWidget(keepButton_);
    copyActions->addWidget(removeButton_);
    copyActions->addWidget(folderButton_);
    copyActions->addStretch(1);
    copyActions->addWidget(undoButton_);
    copyActions->addWidget(redoButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(listLabel);
    layout->addWidget(list_, 3);
    layout->addLayout(copyActions);
    layout->addWidget(comparisonLabel);
    layout->addWidget(summary_);
    layout->addWidget(comparison_, 2);
    layout->addWidget(status_);
    // The Tab key follows the layout from top to bottom: the filter, the list, the buttons from
    // left to right, then the comparison.
    setTabOrder(filter_, list_);
    setTabOrder(list_, restoreButton_);
    setTabOrder(restoreButton_, keepButton_);
    setTabOrder(keepButton_, removeButton_);
    setTabOrder(removeButton_, folderButton_);
    setTabOrder(folderButton_, undoButton_);
    setTabOrder(undoButton_, redoButton_);
    setTabOrder(redoButton_, comparison_);

    // activated fires for a pick by the user, not for setCurrentIndex(). So when showRows() sets
    // the box to the history's filter, that does not come back here as a new choice.
    connect(filter_, &QComboBox::activated, this,
            [this](int index) { model_.history.setFilter(static_cast<HistoryFilter>(index)); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // The picks are remembered by path and number, not by pointer, because showRows() replaces
        // the row pointers and must find the same rows among the new ones.
        pickedKeys_.clear();
        for (const HistoryRow* row : picked()) {
            pickedKeys_.emplace_back(row->path, row->number);
        }
        showComparison();
        updateTitleAndButtons();
    });
    connect(restoreButton_, &QPushButton::clicked, this, [this] { reviewAndRestore(); });
    connect(keepButton_, &QPushButton::clicked, this, [this] {
        const std::vector<const HistoryRow*> rows = picked();
        if (rows.size() == 1 && isCopy(rows[0])) {
            // The errors are caught within the handler: an exception must not travel out through
            // Qt's event loop. The user gets the reason through refuse() instead.
            try {
                // One button does both: a kept copy is let go, another is kept.
                // updateTitleAndButtons() chooses the button's text by the same flag, so the two
                // have to change together.
                model_.history.changeCopy(*rows[0],
                                          rows[0]->kept ? BackupChange::Unkeep : BackupChange::Keep);
            } catch (const std::exception& e) {
                refuse(messageOf(e));
            }
        }
    });
    connect(removeButton_, &QPushButton::clicked, this, [this] { removePicked(); });
    connect(folderButton_, &QPushButton::clicked, this, [this] {
        try {
            openFolder(toQString(model_.history.backupFolder()));
        } catch (const std::exception& e) {
            refuse(messageOf(e));
        }
    });
    connect(undoButton_, &QPushButton::clicked, this, [this] { model_.undoLastChange(); });
    connect(redoButton_, &QPushButton::clicked, this, [this] { model_.redoLastChange(); });
    // This is a plain window and not a QDialog, so Escape would not close it without a shortcut of
    // its own.
    auto* closeKeys = new QShortcut(QKeySequence::Close, this);
    connect(closeKeys, &QShortcut::activated, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The history holds one callback, and it captures this window. Setting it again elsewhere
    // would stop the list from following the history.
    model_.history.onChanged = [this] { showRows(); };
    resize(760, 560);
    showRows();
}

// The callback would otherwise call into a destroyed window. The model is still used here, so it
// has to outlive the window.
HistoryWindow::~HistoryWindow() {
    model_.history.onChanged = nullptr;
}

void HistoryWindow::showAndRefresh() {
    // Showing alone would leave a window that is already open behind the others; raising and
    // activating bring it to the front.
    show();
    raise();
    activateWindow();
    model_.history.refresh();
    list_->setFocus();
}

// Item i of the list stands for shownRows_[i], which holds because showRows() appends one item per
// row in the same order and the list is not sorted by its columns. The result follows the list's
// order and not the order of picking, and showComparison() relies on that. The bounds check covers
// a list and rows of different length.
std::vector<const HistoryRow*> HistoryWindow::picked() const {
    std::vector<const HistoryRow*> rows;
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        if (list_->topLevelItem(i)->isSelected() && static_cast<std::size_t>(i) < shownRows_.size()) {
            rows.push_back(shownRows_[static_cast<std::size_t>(i)]);
        }
    }
    return rows;
}

void HistoryWindow::showRows() {
    // The rows picked stay picked when the list is read again, found by what they are.
    const QSignalBlocker quiet(list_);
    // With the list's signals blocked, clearing does not run the selection handler, which would
    // empty pickedKeys_ before the loop below has looked the old picks up.
    list_->clear();
    shownRows_ = model_.history.rows();
    for (const HistoryRow* row : shownRows_) {
        auto* item =
            new QTreeWidgetItem(list_, {shownTime(row->time), shown(row->kindText()), shown(row->detail)});
        // Each cell of the row carries the whole sentence, so a screen reader tells the full entry
        // whichever column it stands on.
        const QString sentence = shown(row->text());
        for (int c = 0; c < 3; ++c) {
            item->setData(c, Qt::AccessibleTextRole, sentence);
        }
        item->setToolTip(2, shown(row->detail));
        if (row->kind != HistoryRow::Kind::Change) {
            item->setToolTip(0, toQString(row->path));
        }
        for (const auto& [path, number] : pickedKeys_) {
            if (row->path == path && row->number == number) {
                item->setSelected(true);
            }
        }
    }
    // The last column is left out, as a tree view stretches it over the remaining width by
    // default.
    for (int c = 0; c < 2; ++c) {
        list_->resizeColumnToContents(c);
    }
    // A row gone (a copy removed) is picked no more.
    pickedKeys_.clear();
    // The selection handler did not run while the signals were blocked, so the keys are rebuilt
    // here from what is now selected.
    for (const HistoryRow* row : picked()) {
        pickedKeys_.emplace_back(row->path, row->number);
    }
    filter_->setCurrentIndex(static_cast<int>(model_.history.filter()));
    // The keyboard needs a current row to start from. NoUpdate makes the first row current without
    // selecting it, so nothing is picked that the user did not pick.
    if (list_->currentItem() == nullptr && list_->topLevelItemCount() > 0) {
        list_->setCurrentItem(list_->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    }
    // A failure comes before the empty list: after a failed read the list may be empty too, and
    // "no backup is known" would then hide the real reason.
    if (const std::optional<Message>& failure = model_.history.failure()) {
        showStatus(shown(*failure));
    } else if (shownRows_.empty()) {
        showStatus(model_.session.path().empty() ? tr("Open a save in the main window first.")
                                                 : tr("No change and no backup of this save is known."));
    } else {
        showStatus({});
    }
    // Called by hand for the same reason as the keys: the blocked selection signal would have
    // brought both about.
    showComparison();
    updateTitleAndButtons();
}

void HistoryWindow::showComparison() {
    comparison_->clear();
    const std::vector<const HistoryRow*> rows = picked();
    // Both rows have to be copies; a change beside a copy gives no comparison. The list runs
    // newest first, so with the second and fifth rows picked, rows[0] is the second and fills the
    // "Newer" column, whichever was clicked first.
    const bool two = rows.size() == 2 && isCopy(rows[0]) && isCopy(rows[1]);
    const bool one = rows.size() == 1 && isCopy(rows[0]);
    comparison_->setHeaderLabels(
        {tr("General"), tr("Field"), two ? tr("Newer") : tr("Now"), two ? tr("Older") : tr("Then")});
    if (!one && !two) {
        summary_->setText(rows.empty()
                              ? tr("Pick a backup or snapshot to see what differs from the save now.")
                              : tr("Pick one backup or snapshot, or two to compare with each other."));
        // Sent on this early way out as well as at the end, so a listener hears of each pass, also
        // when there was nothing to compare or the comparison failed.
        emit historyShown();
        return;
    }
    try {
        const HistoryComparison compared =
            two ? model_.history.compareCopies(*rows[0], *rows[1]) : model_.history.compareWithSave(*rows[0]);
        summary_->setText(shown(compared.summary()));
        for (const ComparedLine& line : compared.lines) {
            auto* item = new QTreeWidgetItem(
                comparison_, {shown(line.general), shown(line.field), shown(line.now), shown(line.then)});
            //: A line of the comparison: whose value, the field, the value now (or in the newer) and then.
            const QString sentence =
                tr("%1, %2: %3, then %4")
                    .arg(shown(line.general), shown(line.field), shown(line.now), shown(line.then));
            for (int c = 0; c < 4; ++c) {
                item->setData(c, Qt::AccessibleTextRole, sentence);
            }
        }
        for (int c = 0; c < 4; ++c) {
            comparison_->resizeColumnToContents(c);
        }
    } catch (const std::exception& e) {
        // The reason takes the summary's place. refuse() would open a message, and this method
        // runs at each change of the selection.
        summary_->setText(shown(messageOf(e)));
    }
    comparison_->setAccessibleDescription(summary_->text());
    emit historyShown();
}

void HistoryWindow::updateTitleAndButtons() {
    const std::string& save = model_.session.path();
    const QString name = toQString(files::fileName(save));
    //: The history window's title: %1 the program, %2 the save's file name.
    setWindowTitle(save.empty()
                       ? tr("%1 — history").arg(QString::fromLatin1(WindowModel::kTitle))
                       : tr("%1 — history — %2").arg(QString::fromLatin1(WindowModel::kTitle), name));
    const std::vector<const HistoryRow*> rows = picked();
    const bool oneCopy = rows.size() == 1 && isCopy(rows[0]);
    restoreButton_->setEnabled(oneCopy);
    keepButton_->setEnabled(oneCopy);
    // The text names what a click will do, not the present state: a kept copy shows "Unkeep".
    keepButton_->setText(oneCopy && rows[0]->kept ? tr("Un&keep") : tr("&Keep"));
    removeButton_->setEnabled(oneCopy);
    folderButton_->setEnabled(!save.empty());
    // The session is asked for its next steps only while a save is open. An empty answer disables
    // the button, and a present one becomes its tip, so the user can read what would be undone or
    // redone.
    const std::optional<Message> undoable = save.empty() ? std::nullopt : model_.session.nextUndo();
    const std::optional<Message> redoable = save.empty() ? std::nullopt : model_.session.nextRedo();
    undoButton_->setEnabled(undoable.has_value());
    redoButton_->setEnabled(redoable.has_value());
    undoButton_->setToolTip(undoable ? shown(*undoable) : QString());
    redoButton_->setToolTip(redoable ? shown(*redoable) : QString());
}

void HistoryWindow::reviewAndRestore() {
    const std::vector<const HistoryRow*> rows = picked();
    if (rows.size() != 1 || !isCopy(rows[0])) {
        return;
    }
    // The review is held by value, and after the dialog opens only the review is used, not the row
    // pointers: the list may be read again while the dialog runs its event loop. What is applied
    // is thus the same review that was shown.
    RestoreReview review;
    try {
        review = model_.history.reviewRestore(*rows[0]);
    } catch (const std::exception& e) {
        refuse(messageOf(e));
        return;
    }
    // A refusal is an answer within the review, apart from the exception above; either one ends
    // here before a dialog opens.
    if (review.refused) {
        refuse(*review.refused);
        return;
    }
    // With nothing to write there is nothing to approve, so the user is told so instead of being
    // shown an Apply button.
    if (review.writes.empty()) {
        refuse(Message(MessageId::RestoreNothing, {files::fileName(review.copyPath)}));
        return;
    }
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("restoreReview"));
    //: The restore review's title: %1 the program.
    dialog.setWindowTitle(tr("%1 — review the restore").arg(QString::fromLatin1(WindowModel::kTitle)));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("restoreLines"));
    list->setAccessibleName(tr("what the restore writes and leaves"));
    for (const Message& line : review.lines()) {
        list->addItem(shown(line));
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
    // Apply does not have the accept role in a button box, so the box sends no accepted() for it;
    // without this connection the button would not close the dialog.
    connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    //: %1 the backup's or snapshot's file name.
    layout->addWidget(new QLabel(tr("Restoring from %1 writes these values into the save as one change; "
                                    "Ctrl+Z takes it back:")
                                     .arg(toQString(files::fileName(review.copyPath))),
                                 &dialog));
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog.resize(560, 360);
    list->setFocus();
    if (dialog.exec() == QDialog::Accepted) {
        restore(review);
    }
}

bool HistoryWindow::restore(const RestoreReview& review) {
    // Checked here and not only before the dialog, since the main window may have begun to read
    // the save while the review was open.
    if (model_.session.busy()) {
        showStatus(tr("The main window is reading the save; try again in a moment."));
        return false;
    }
    try {
        // A message returned here does not mean failure: it is shown, and the method goes on to
        // report the restore as done and returns true. An exception is what ends it with false.
        const std::optional<Message> unrecorded = model_.history.restore(review);
        // The main window has to show the restored values in place of those it displayed before.
        model_.showWhatTheSaveHolds();
        if (unrecorded) {
            refuse(*unrecorded);
        }
    } catch (const std::exception& e) {
        refuse(messageOf(e));
        return false;
    }
    showStatus(shown(Message(MessageId::RestoreDone, {static_cast<long long>(review.change.writes.size()),
                                                      files::fileName(review.copyPath)})));
    return true;
}

void HistoryWindow::removePicked() {
    const std::vector<const HistoryRow*> rows = picked();
    if (rows.size() != 1 || !isCopy(rows[0])) {
        return;
    }
    // A copy of the row, as the question below runs its own event loop, in which the list may be
    // read again and the pointer replaced.
    const HistoryRow row = *rows[0];
    const QString name = toQString(files::fileName(row.path));
    //: %1 the backup's or snapshot's file name.
    const auto answer = QMessageBox::question(
        this, QString::fromLatin1(WindowModel::kTitle),
        row.kept ? tr("Remove %1? It is kept, and once removed it cannot be brought back.").arg(name)
                 : tr("Remove %1? Once removed it cannot be brought back.").arg(name));
    // Anything but Yes leaves the copy alone, closing the box included.
    if (answer != QMessageBox::Yes) {
        return;
    }
    try {
        model_.history.changeCopy(row, BackupChange::Remove);
    } catch (const std::exception& e) {
        refuse(messageOf(e));
    }
}

void HistoryWindow::showStatus(const QString& text) {
    status_->setText(text);
    // An empty text hides the label, so it takes no room in the layout.
    status_->setVisible(!text.isEmpty());
}

void HistoryWindow::refuse(const Message& message) {
    // The reason goes to the status line as well as the message, so it can still be read after the
    // message is closed, until the next status replaces it.
    showStatus(shown(message));
    model_.platform().showMessage(message, Platform::MessageIcon::Exclamation);
}

}  // namespace tv::ui::qt
