// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "form/main_window.h"
#include "win32/win32_platform.h"

namespace tv::ui::win32 {

// The roster table's own window: a clan and a name filter, a list view over the table (a row per
// general, sorted by a click on a column's header), a cell typed in place, the status line, Read
// again, and the review before the one apply. The table decides every value and refusal; the view
// keeps only which rows show, in which order, and which column the keyboard is in.
class RosterView {
public:
    RosterView(MainWindow& model, Win32Platform& platform, HINSTANCE instance);
    ~RosterView();
    RosterView(const RosterView&) = delete;
    RosterView& operator=(const RosterView&) = delete;

    HWND window() const { return window_; }
    // Shows the window, reading the open save first when the table holds another (or none).
    void showAndRead();
    // The main window opened another save: the title and the status say which save the table shows.
    void saveOpened();
    // The window's keys before a message is dispatched: typing into a cell, the column keys, Ctrl+Z
    // and Ctrl+Shift+Z, Tab and the labels' letters. True when the message was taken.
    bool preTranslate(MSG& message);

private:
    friend LRESULT CALLBACK rosterProcedure(HWND, UINT, WPARAM, LPARAM);

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void layout();
    void showTable();
    // Which table rows show, in the order sorted; the selection stays with its generals.
    void refilter();
    void fitColumns();
    void readNow();
    void undoTyping();
    void redoTyping();
    void review();
    // The changes listed in a dialog of the table's; true when the player chose Apply.
    bool showReview(const std::wstring& title, const std::wstring& heading,
                    const std::vector<std::wstring>& lines);
    bool apply();
    void showStatus(const std::wstring& text);
    void refuse(const Message& message);

    int focusedItem() const;
    void moveTo(int item, int column);
    void startEditing(const std::wstring& initial, bool selectAll);
    void finishEditing(bool keep);
    // Types into the cell and, when its row is among those selected, into the column of them all.
    bool typeInto(int item, int column, std::wstring text);
    LRESULT customDraw(NMLVCUSTOMDRAW& draw);
    void drawCell(HDC dc, int item, int column, RECT cell, bool selected, bool focused);
    // The cell under the mouse says what it was, that the save changed under it, or why its general
    // is not there, as the Linux table's tips do.
    void mouseMovedOverList(POINT at);
    std::wstring tipOf(int item, int column) const;
    friend LRESULT CALLBACK listWatcher(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    RosterTable& table() { return model_.rosterTable; }
    const RosterTable& table() const { return model_.rosterTable; }

    MainWindow& model_;
    Win32Platform& platform_;
    HWND window_ = nullptr;
    HWND clanLabel_ = nullptr;
    HWND clanFilter_ = nullptr;
    HWND nameLabel_ = nullptr;
    HWND nameFilter_ = nullptr;
    HWND hint_ = nullptr;
    HWND list_ = nullptr;
    HWND status_ = nullptr;
    HWND progress_ = nullptr;
    HWND readButton_ = nullptr;
    HWND reviewButton_ = nullptr;
    HWND editor_ = nullptr;
    HWND tips_ = nullptr;
    std::pair<int, int> tipCell_{-1, -1};  // item, column
    std::wstring tip_;
    int editedItem_ = -1;
    int editedColumn_ = -1;
    HFONT font_ = nullptr;
    HFONT bold_ = nullptr;
    int dpi_ = 96;
    int column_ = 0;  // the column the keyboard types into
    int sortColumn_ = 0;
    bool sortAscending_ = true;
    int clan_ = -1;  // -1: all clans
    std::wstring name_;
    std::vector<int> shown_;  // the list's items as table rows
    int shownRows_ = -1;
};

}  // namespace tv::ui::win32
