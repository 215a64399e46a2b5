// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>
#include <vector>

#include "session/castles_tab.h"

class QComboBox;
class QLineEdit;
class QTableView;

namespace tv::ui::qt {

// The castles tab's rows for Qt's views: castle and owner (as the clan list names it), greyed castles
// not in the save with the reason as tip, marked edits, and for screen readers each owner cell with
// its castle ("Odawara, owner: 4 Hojo").
class CastlesModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kCastleColumn = 0;
    static constexpr int kOwnerColumn = 1;

    explicit CastlesModel(CastlesTab& tab, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An owner typed or picked (a clan's number, or its entry also in the window's language) goes to
    // the tab's typing, for the cell and those selected with it; false when the tab refuses it.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    std::function<std::vector<int>(const QModelIndex& cell)> rowsTypedWith;
    std::function<void(const QModelIndex& cell, const Message& refusal)> onRefused;

    void reload();

private:
    CastlesTab& tab_;
};

// An owner cell's editor: the eight clans of the clan list to pick, or a number to type.
class OwnerDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// The castles tab of the table window: the game time and the stage above the castles table.
class CastlesPage final : public QWidget {
    Q_OBJECT
public:
    CastlesPage(CastlesTab& tab, QWidget* parent = nullptr);

    // The tab's rows and values changed: the cells and the two fields follow.
    void showTab();
    // Types into the owner cell of the row and those selected with it; false when refused.
    bool typeInto(int row, const QString& text);

    QTableView& view() { return *view_; }
    QLineEdit& timeBox() { return *time_; }
    QComboBox& stageList() { return *stage_; }
    CastlesModel& model() { return *model_; }

    // A typing or a value refused, and why.
    std::function<void(const Message& refusal)> onRefused;

private:
    std::vector<int> rowsTypedWith(const QModelIndex& cell) const;
    void markEdited(QWidget& field, bool edited);

    CastlesTab& tab_;
    CastlesModel* model_;
    QTableView* view_;
    QLineEdit* time_;
    QComboBox* stage_;
    int shownRows_ = -1;
};

}  // namespace tv::ui::qt
