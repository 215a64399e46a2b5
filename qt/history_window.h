// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form/main_window.h"
#include "session/history_model.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tv::ui::qt {

// The open save's history, a window of its own: its changes, backups and snapshots in one list
// (newest first, filtered by kind), the comparison of the row picked with the save now (or of two rows
// picked with each other), and what can be done with a copy: restore after a review, keep, unkeep,
// remove, show its folder; undo and redo of the newest changes. Every row and every line of the
// comparison is read by assistive tools as one sentence.
class HistoryWindow final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryWindow(MainWindow& model, QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // Shows the window with the open save's history read again.
    void showAndRefresh();

    // The copy picked as a review, then the restore if the player applies it (a modal dialog).
    void reviewAndRestore();
    // The restore the review listed, without asking; false when nothing was written.
    bool restore(const RestoreReview& review);
    // Removes the copy picked after asking.
    void removePicked();

    QTreeWidget& list() { return *list_; }
    QTreeWidget& comparison() { return *comparison_; }
    QComboBox& filter() { return *filter_; }
    QLabel& summary() { return *summary_; }
    // The rows picked, in the list's order.
    std::vector<const HistoryRow*> picked() const;
    // Where "Show in folder" opens the folder (the desktop's file manager by default).
    std::function<void(const QString& folder)> openFolder;

signals:
    // The list or the comparison changed, for tests and assistive tools.
    void historyShown();

private:
    void showRows();
    void showComparison();
    void updateTitleAndButtons();
    void showStatus(const QString& text);
    void refuse(const Message& message);

    MainWindow& model_;
    std::vector<const HistoryRow*> shownRows_;
    // The rows picked, by what they are (a copy's path, a change's number): the model's rows are read
    // anew when the save changes, and the same rows stay picked.
    std::vector<std::pair<std::string, std::int64_t>> pickedKeys_;
    QComboBox* filter_;
    QTreeWidget* list_;
    QLabel* summary_;
    QTreeWidget* comparison_;
    QPushButton* restoreButton_;
    QPushButton* keepButton_;
    QPushButton* removeButton_;
    QPushButton* folderButton_;
    QPushButton* undoButton_;
    QPushButton* redoButton_;
    QLabel* status_;
};

}  // namespace tv::ui::qt
