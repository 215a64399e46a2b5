// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "form/main_window.h"
#include "session/roster_table.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

namespace tv::ui::qt {

class CastlesPage;

// The roster table's cells for Qt's views: the text, the joined byte as a check, greyed generals not
// in the save, marked edits and clashes, a number to sort by, and for screen readers each cell with
// its general and field.
class RosterModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RosterModel(RosterTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Text typed into a cell (a value's name also in the window's language), or a check ticked or
    // cleared as 1 or 0, goes to the table's typing, into the cell and those typed with it; false,
    // with nothing changed, when the table refuses it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The rows typed with a cell: those selected with it in its column, itself among them (the view
    // knows the selection). Without it a cell is typed alone.
    std::function<std::vector<int>(const QModelIndex& cell)> rowsTypedWith;
    // A typing the table refused, and why.
    std::function<void(const QModelIndex& cell, const Message& refusal)> onRefused;

    // The table changed as a whole (read again) or in some cells (typed).
    void reload();
    void cellsChanged();

    static constexpr int kSortRole = Qt::UserRole;

private:
    RosterTable& table_;
};

// Which rows show: one clan (or all) and the names holding the typed text.
class RosterFilter final : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    void setClan(int clan);  // -1: all clans
    void setName(const QString& text);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int clan_ = -1;
    QString name_;
};

// The roster table's own window: a filter by clan and name, the table (clan and name stay in view when
// scrolling sideways), a review of the edits, and one apply through the main window's edit session.
class RosterWindow final : public QWidget {
    Q_OBJECT
public:
    RosterWindow(MainWindow& model, QWidget* parent = nullptr);
    ~RosterWindow() override;

    // Shows the window on its generals tab, reading the open save first when the table holds another
    // (or none).
    void showAndRead();
    // The same on the castles tab: every castle's owner, the time and the stage.
    void showCastlesAndRead();
    // Writes every edit of the castles tab as one change; false when nothing was written.
    bool applyCastles();
    bool castlesShown() const;
    CastlesTab& castlesTab();
    CastlesPage& castlesPage() { return *castles_; }
    QTabWidget& tabs() { return *tabs_; }
    // Types text into the cell and, when it is one of several selected in its column, into them all.
    // False, with the reason shown, when the table refuses it; the window stays in front, on the cell.
    bool typeInto(const QModelIndex& index, const QString& text);
    // Ctrl+Z and Ctrl+Shift+Z in the table: the last typing not yet applied taken back or typed again;
    // with none, the status line says that the main window's keys undo and redo applied changes.
    void undoTyping();
    void redoTyping();
    // Reads the save again into the tab shown, keeping the edits.
    void readAgain();
    // The review of every edit of the tab shown; its Apply writes them.
    void review();
    // Writes every edit as one change; false when nothing was written.
    bool apply();
    // The main window opened another save: the title and the status say which save the table shows.
    void saveOpened();
    bool stale() const { return table().stale(); }

    RosterTable& table() { return model_.rosterTable; }
    const RosterTable& table() const { return model_.rosterTable; }
    RosterFilter& filter() { return *filter_; }
    QTableView& view() { return *view_; }
    QComboBox& clanFilter() { return *clanFilter_; }
    QLineEdit& nameFilter() { return *nameFilter_; }

signals:
    // The rows on screen changed (read, typed, applied), for tests and assistive tools.
    void tableChanged();

private:
    void showStatus(const QString& text);
    void refuse(const Message& message);
    // The rows typed with the cell (of the table's own rows), and the player kept on a refused one.
    std::vector<int> rowsTypedWith(const QModelIndex& cell) const;
    void typingRefused(const QModelIndex& cell, const Message& refusal);
    void readNow();
    void readCastlesNow();
    void showCastles();
    // What an apply of either tab wrote or why it wrote nothing, in the status line.
    bool reportApplied(const RosterTable::ApplyReport& report);
    // The table's rows changed: the cells, the title and the read button follow.
    void showTable();
    void fitColumns();

    MainWindow& model_;
    int shownRows_ = 0;
    RosterModel* source_;
    RosterFilter* filter_;
    QTableView* frozen_;
    QTableView* view_;
    QComboBox* clanFilter_;
    QLineEdit* nameFilter_;
    QPushButton* reviewButton_;
    QPushButton* readButton_;
    QLabel* status_;
    QProgressBar* progress_;
    QTabWidget* tabs_;
    CastlesPage* castles_;
};

}  // namespace tv::ui::qt
