// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/roster_view.h"

#include <commctrl.h>

#include <algorithm>
#include <set>

#include "win32/language.h"
#include "win32/look.h"
#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

// Shows the generals of a save in a virtual list view, where cells can be filtered, sorted,
// edited, reviewed and written back. The table in the model owns the values and edits, while the
// view keeps shown_, which maps each list item to a table row, and column_, the keyboard's column.
// Keys arrive through preTranslate and other input through handle; both lead to typeInto, which
// passes a value to the table. The table's onChanged callback runs showTable, which rebuilds
// shown_ through refilter and renews the title and the status. Reading and applying run under a
// BarObserver, which lets events through meanwhile, so handlers can run in the middle of either.
constexpr const wchar_t* kRosterClass = L"TavrinVelmorRoster";
constexpr COLORREF kEditedBack = RGB(255, 236, 150);
constexpr COLORREF kClashBack = RGB(255, 190, 190);
constexpr COLORREF kRowSelectedBack = RGB(218, 232, 252);
// Labels, the status and the bar carry id 0, so WM_COMMAND can tell the controls below by their
// ids. The numbers stay clear of IDOK and IDCANCEL, which IsDialogMessageW sends on its own.
enum ControlId : int { kClanId = 101, kNameId, kListId, kReadId, kReviewId, kEditorId };

std::wstring roster(const char* english) {
    return widen(translate("Roster", english));
}

std::wstring rosterPlural(const char* english, std::size_t count) {
    return widen(translatePlural("Roster", english, count));
}

// Only the first %1 is filled, and the inserted text is not searched again, so a %1 inside a path
// or a name stays as it is. Text without a %1 comes back unchanged.
std::wstring replaced(std::wstring text, const std::wstring& with) {
    if (const std::size_t at = text.find(L"%1"); at != std::wstring::npos) {
        text.replace(at, 2, with);
    }
    return text;
}

std::wstring lowered(std::wstring text) {
    if (!text.empty()) {
        ::CharLowerBuffW(text.data(), static_cast<DWORD>(text.size()));
    }
    return text;
}

// The buffer has one character more than the reported length, because GetWindowTextW counts the
// terminator in its limit. The reported length may be too large, so the string is then cut to what
// was really copied; an empty control gives an empty string.
std::wstring controlText(HWND control) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(
        static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The selected and focused states of an item, as LVM_SETITEMSTATE takes them.
LVITEMW itemState(UINT state) {
    LVITEMW item{};
    item.mask = LVIF_STATE;
    item.state = state;
    // Both bits are in the mask whatever the state, so itemState(0) clears selection and focus
    // together.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    return item;
}

// The rectangle LVM_GETSUBITEMRECT fills: the column asked for in top, the part in left.
RECT cellQuery(int column) {
    // For column 0 LVIR_BOUNDS yields the whole row, not the first cell. Callers that need that
    // cell's right edge work it out from the column's width.
    RECT query{};
    query.left = LVIR_BOUNDS;
    query.top = column;
    return query;
}

// GetKeyState gives the key as it was when the message now being handled was queued, not as it is
// at this instant.
bool pressed(int key) {
    return (::GetKeyState(key) & 0x8000) != 0;
}

// The progress of a read or an apply on the window's own bar, shown only meanwhile; the pump keeps
// the window painted.
class BarObserver final : public ScanObserver {
public:
    BarObserver(HWND bar, Platform& platform) : bar_(bar), platform_(platform) {
        ::ShowWindow(bar_, SW_SHOW);
    }
    // Runs also when the read or the apply throws, so the bar is emptied and hidden on each way
    // out.
    ~BarObserver() override {
        ::SendMessageW(bar_, PBM_SETPOS, 0, 0);
        ::ShowWindow(bar_, SW_HIDE);
    }
    BarObserver(const BarObserver&) = delete;
    BarObserver& operator=(const BarObserver&) = delete;
    void setProgressRange(double minimum, double maximum) override {
        // Ranges above 30000 are shrunk to end there. With a maximum of 120000 the scale is 0.25,
        // and a progress of 60000 sets the bar to 15000. The range has to be set before the first
        // progress, or the scale is still 1.
        scale_ = maximum > 30000 ? 30000.0 / maximum : 1.0;
        ::SendMessageW(bar_, PBM_SETRANGE32, static_cast<WPARAM>(minimum * scale_),
                       static_cast<LPARAM>(maximum * scale_));
    }
    void setProgress(double value) override {
        ::SendMessageW(bar_, PBM_SETPOS, static_cast<WPARAM>(value * scale_), 0);
    }
    void setProgressRun(double, double last) override { setProgress(last); }
    void yieldToEvents() override { platform_.yieldToEvents(); }

private:
    HWND bar_;
    Platform& platform_;
    double scale_ = 1.0;
};

}  // namespace

// The view's pointer travels in the create parameters and is stored at WM_NCCREATE, so window_ is
// already set while CreateWindowExW is still running. Messages that come earlier find no view and
// get the default handling. WM_NCCREATE itself goes on to handle and from there to DefWindowProcW,
// whose result lets the creation continue.
LRESULT CALLBACK rosterProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* view = static_cast<RosterView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        view->window_ = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
    }
    auto* view = reinterpret_cast<RosterView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return view != nullptr ? view->handle(message, wParam, lParam)
                           : ::DefWindowProcW(window, message, wParam, lParam);
}

// Watches the mouse for the cell tips and passes every message on to the list. The casts to short
// keep coordinates left of or above the list negative.
LRESULT CALLBACK listWatcher(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR view) {
    if (message == WM_MOUSEMOVE) {
        reinterpret_cast<RosterView*>(view)->mouseMovedOverList(
            {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    }
    return ::DefSubclassProc(list, message, wParam, lParam);
}

// The order matters: the fonts come before the controls that are given them, the window before its
// children, and all the controls before layout, which moves each of them. The table's callback is
// set last, because showTable uses the list, the read button and the status.
RosterView::RosterView(MainWindow& model, Win32Platform& platform, HINSTANCE instance)
    : model_(model), platform_(platform) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = rosterProcedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kRosterClass;
    ::RegisterClassExW(&windowClass);

    HDC screen = ::GetDC(nullptr);
    dpi_ = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    LOGFONTW face{};
    // A negative height asks for the height of the characters rather than of the line. Nine points
    // are 12 pixels at 96 dpi and 18 at 144.
    face.lfHeight = -::MulDiv(9, dpi_, 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    face.lfQuality = CLEARTYPE_QUALITY;
    // At most LF_FACESIZE - 1 characters are copied into the zeroed structure, so the name stays
    // terminated.
    windowFace(currentLanguage()).copy(face.lfFaceName, LF_FACESIZE - 1);
    font_ = ::CreateFontIndirectW(&face);
    face.lfWeight = FW_BOLD;
    bold_ = ::CreateFontIndirectW(&face);

    ::CreateWindowExW(WS_EX_CONTROLPARENT, kRosterClass, widen(WindowModel::kTitle).c_str(),
                      WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                      ::MulDiv(1100, dpi_, 96), ::MulDiv(620, dpi_, 96), nullptr, nullptr, instance, this);
    // Controls are made without a size; layout gives them their places.
    const auto make = [&](const wchar_t* windowClassName, const std::wstring& text, DWORD style, int id,
                          DWORD extended = 0) {
        HWND made = ::CreateWindowExW(extended, windowClassName, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                      0, 0, 0, 0, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      instance, nullptr);
        ::SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return made;
    };
    // The tab order is the order made: clan, name, the table, Read again, Review.
    clanLabel_ = make(WC_STATICW, roster("&Clan:"), SS_RIGHT | SS_CENTERIMAGE, 0);
    clanFilter_ = make(WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kClanId);
    ::SendMessageW(clanFilter_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(roster("all clans").c_str()));
    // Entry 0 stands for all clans, so a clan's number is its entry less one. The filter's handler
    // counts on this, and the box must stay unsorted.
    for (int clan = 0; clan < kClanCount; ++clan) {
        ::SendMessageW(clanFilter_, CB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(shownText(clanName(static_cast<Clan>(clan))).c_str()));
    }
    ::SendMessageW(clanFilter_, CB_SETCURSEL, 0, 0);
    nameLabel_ = make(WC_STATICW, roster("&Name:"), SS_RIGHT | SS_CENTERIMAGE, 0);
    nameFilter_ = make(WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, kNameId, WS_EX_CLIENTEDGE);
    ::SendMessageW(nameFilter_, EM_SETCUEBANNER, TRUE,
                   reinterpret_cast<LPARAM>(roster("part of a name").c_str()));
    hint_ = make(WC_STATICW,
                 roster("Type V or =V to set the selected cells of a column, +N or -N to change each by N."),
                 SS_LEFT | SS_NOPREFIX, 0);
    // With LVS_OWNERDATA the list stores only a count and the items' states. Text is asked for
    // through LVN_GETDISPINFOW, and refilter must set the count whenever shown_ changes.
    list_ = make(WC_LISTVIEWW, L"", WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, kListId,
                 WS_EX_CLIENTEDGE);
    ::SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    // The header speaks the window's language in the window's face.
    ::SendMessageW(reinterpret_cast<HWND>(::SendMessageW(list_, LVM_GETHEADER, 0, 0)), WM_SETFONT,
                   reinterpret_cast<WPARAM>(font_), FALSE);
    ::SetWindowTextW(list_, roster("generals").c_str());
    // Columns go in by their index in rosterColumns(), so the list's iSubItem can be used as a
    // table column everywhere else.
    for (std::size_t c = 0; c < rosterColumns().size(); ++c) {
        std::wstring heading = shown(rosterColumns()[c].heading());
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = c <= kNameColumn ? LVCFMT_LEFT : LVCFMT_RIGHT;
        // A width to start with; fitColumns measures the real one.
        column.cx = 60;
        column.pszText = heading.data();
        ::SendMessageW(list_, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    // The whole list is one tool whose text is asked for each time a tip is due. Which cell it
    // belongs to comes from tipCell_, kept by listWatcher.
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(list_);
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, ::MulDiv(420, dpi_, 96));
    ::SendMessageW(tips_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    ::SetWindowSubclass(list_, listWatcher, 1, reinterpret_cast<DWORD_PTR>(this));
    readButton_ = make(WC_BUTTONW, roster("Read &again"), WS_TABSTOP | BS_PUSHBUTTON, kReadId);
    reviewButton_ = make(WC_BUTTONW, roster("&Review and apply…"), WS_TABSTOP | BS_PUSHBUTTON, kReviewId);
    status_ = make(WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, 0);
    progress_ = make(PROGRESS_CLASSW, L"", 0, 0);
    ::ShowWindow(progress_, SW_HIDE);
    layout();

    // The callback holds a bare this, so the destructor has to clear it.
    model_.rosterTable.onChanged = [this] { showTable(); };
    showTable();
}

// The callback goes first, so the table cannot reach a view that is being taken down. The tips
// window is owned by window_ and would be destroyed along with it, so it has to go before. The
// fonts are deleted last, once no control uses them.
RosterView::~RosterView() {
    model_.rosterTable.onChanged = nullptr;
    ::RemoveWindowSubclass(list_, listWatcher, 1);
    if (tips_ != nullptr) {
        ::DestroyWindow(tips_);
    }
    if (window_ != nullptr) {
        ::DestroyWindow(window_);
    }
    ::DeleteObject(font_);
    ::DeleteObject(bold_);
}

// Reads only when the table holds another path than the open save. Showing the window again for
// the same save therefore leaves the table and its edits as they are.
void RosterView::showAndRead() {
    ::ShowWindow(window_, ::IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    ::SetForegroundWindow(window_);
    ::SetFocus(list_);
    if (table().path() != model_.session.path()) {
        readNow();
    }
}

// Does not read the newly opened save; it only renews what is shown from the table's present
// state.
void RosterView::saveOpened() {
    showTable();
}

// Places the controls from the client area's size, the filters from the left and the bottom row
// from the right. It must run again whenever a caption changes, because labels and buttons are
// measured by their text.
void RosterView::layout() {
    RECT client;
    ::GetClientRect(window_, &client);
    const auto px = [this](int dips) { return ::MulDiv(dips, dpi_, 96); };
    const int margin = px(8);
    const int line = px(24);
    // Despite the name this is the right edge, the client width less one margin.
    const int width = client.right - margin;
    int x = margin;
    // Puts a control at x and moves x past it and a gap, so the calls must follow the order from
    // left to right.
    const auto place = [&](HWND control, int w, int y, int h) {
        ::MoveWindow(control, x, y, w, h, TRUE);
        x += w + px(6);
    };
    // Labels and buttons as wide as their words in the window's language.
    HDC dc = ::GetDC(window_);
    HGDIOBJ before = ::SelectObject(dc, font_);
    // DrawTextW leaves the & of a shortcut letter out of the width. The 16 added pixels are the
    // room around the words.
    const auto fit = [&](HWND control, int least) {
        const std::wstring text = controlText(control);
        RECT box{};
        ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, DT_CALCRECT | DT_SINGLELINE);
        return std::max(least, static_cast<int>(box.right) + px(16));
    };
    const int clanWidth = fit(clanLabel_, px(40));
    const int nameWidth = fit(nameLabel_, px(40));
    const int reviewWidth = fit(reviewButton_, px(150));
    const int readWidth = fit(readButton_, px(150));
    ::SelectObject(dc, before);
    ::ReleaseDC(window_, dc);
    place(clanLabel_, clanWidth, margin, line);
    // A combo box's height includes its dropped list, hence 300 for a box that is one line high
    // when closed.
    place(clanFilter_, px(150), margin, px(300));
    place(nameLabel_, nameWidth, margin, line);
    place(nameFilter_, px(160), margin, line);
    place(hint_, std::max(px(60), width - x), margin, line + px(6));
    // The top of the bottom row. At 96 dpi and a client height of 620 it is 620 - 8 - 24 = 588;
    // the list starts at 42 and gets 588 - 8 - 24 - 10 - 8 + 2 = 540, so it ends at 582, six
    // pixels above the buttons.
    const int bottom = client.bottom - margin - line;
    ::MoveWindow(list_, margin, margin + line + px(10), client.right - 2 * margin,
                 std::max(px(40), bottom - margin - line - px(10) - margin + px(2)), TRUE);
    const int barWidth = px(160);
    ::MoveWindow(reviewButton_, width - reviewWidth, bottom, reviewWidth, line, TRUE);
    ::MoveWindow(readButton_, width - reviewWidth - px(6) - readWidth, bottom, readWidth, line, TRUE);
    // Counted back from the right edge: with 992 there, two buttons of 150 and a bar of 160 it is
    // 992 - 150 - 150 - 12 - 160 = 520. The bar then ends at 680, six pixels before the read
    // button at 686.
    const int barLeft = width - reviewWidth - readWidth - 2 * px(6) - barWidth;
    ::MoveWindow(progress_, barLeft, bottom + px(4), barWidth, line - px(8), TRUE);
    // Two lines for the status: a backup's path is long.
    ::MoveWindow(status_, margin, bottom + px(4), std::max(px(40), barLeft - margin - px(6)), line + px(12),
                 TRUE);
}

void RosterView::readNow() {
    // The observer lives only inside this lambda, so the bar is hidden again before a message box
    // can open.
    const RosterTable::ReadReport report = [&] {
        BarObserver observer(progress_, platform_);
        return table().readOpenSave(observer);
    }();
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
    fitColumns();
    // Written last, because showTable may have put its own text there during the read.
    showStatus(shown(report.message));
}

// Brings the window in line with the table after any change to it. It writes the status each time,
// so an action with something more to report has to do so after the change.
void RosterView::showTable() {
    // An open editor is dropped without keeping its text, since its item number may point to
    // another general once the rows are rebuilt.
    if (editor_ != nullptr) {
        finishEditing(false);
    }
    // Columns are fitted again only when the number of rows changes, so widths set by hand survive
    // an edit.
    const bool newRows = table().rowCount() != shownRows_;
    shownRows_ = table().rowCount();
    refilter();
    if (newRows) {
        fitColumns();
    }
    ::SetWindowTextW(window_, shown(table().title(WindowModel::kTitle)).c_str());
    const std::wstring read =
        table().stale() ? roster("Read &again (the save changed on disk)") : roster("Read &again");
    // The longer caption needs a wider button, and the other controls of the bottom row move with
    // it.
    if (controlText(readButton_) != read) {
        ::SetWindowTextW(readButton_, read.c_str());
        layout();
    }
    // What the table now holds; an action that changed it may say more after.
    const std::size_t edits = table().changes().size();
    // The status goes by rank: a save changed on disk first, then the count of edits, then the
    // table's summary. While the table shows the old save, neither of the first two applies.
    if (table().stale() && !table().showsOldSave()) {
        showStatus(
            roster("The save changed on disk; the table shows it as it was. Read it again: your edits "
                   "stay, and those the new save changed under them are marked."));
    } else if (edits != 0 && !table().showsOldSave()) {
        showStatus(rosterPlural("%n value(s) edited, not yet written.", edits));
    } else {
        showStatus(shown(table().summary()));
    }
}

// Rebuilds shown_ in three steps: remember the selected and focused rows, filter and sort, then
// set the states again at the new places. Generals who are filtered out lose their selection.
void RosterView::refilter() {
    // The selection and the focus belong to generals, wherever the sort puts them.
    std::set<int> selected;
    // LVM_GETNEXTITEM searches after the item given and returns -1 at the end, so starting from -1
    // covers the whole list.
    for (int item = -1;
         (item = static_cast<int>(::SendMessageW(list_, LVM_GETNEXTITEM, item, LVNI_SELECTED))) >= 0;) {
        if (static_cast<std::size_t>(item) < shown_.size()) {
            selected.insert(shown_[static_cast<std::size_t>(item)]);
        }
    }
    const int focused = focusedItem();
    // Kept as a table row, because item numbers change with the filter and the sort. -1 matches no
    // row.
    const int focusedRow = focused >= 0 && static_cast<std::size_t>(focused) < shown_.size()
                               ? shown_[static_cast<std::size_t>(focused)]
                               : -1;

    shown_.clear();
    const std::wstring name = lowered(name_);
    for (int row = 0; row < table().rowCount(); ++row) {
        // A negative clan_ means all clans.
        if (clan_ >= 0 && static_cast<int>(table().general(row).clan) != clan_) {
            continue;
        }
        // Finds the text anywhere in the name and ignores case, as both sides are lowered.
        if (!name.empty() &&
            lowered(widen(table().text(row, kNameColumn))).find(name) == std::wstring::npos) {
            continue;
        }
        shown_.push_back(row);
    }
    // By what the column holds: the roster's own order for the clan, names by their letters, values by
    // their numbers; equal ones keep the roster's order.
    const auto key = [this](int row) -> long long {
        if (sortColumn_ == kClanColumn) {
            // Clan first, position second: clan 2 at position 15 gives 2015. This keeps the clans
            // apart as long as positions stay below 1000.
            return static_cast<long long>(table().general(row).clan) * 1000 + table().general(row).position;
        }
        // A cell without a value counts as very small, so it comes first when ascending and last
        // when descending.
        return table().value(row, sortColumn_).value_or(-2147483647);
    };
    // Descending swaps the operands instead of reversing the result. Equal rows therefore keep the
    // roster's order in both directions, which a stable sort guarantees only for a strict
    // comparison.
    std::stable_sort(shown_.begin(), shown_.end(), [&](int a, int b) {
        if (sortColumn_ == kNameColumn) {
            const std::wstring left = widen(table().text(a, kNameColumn));
            const std::wstring right = widen(table().text(b, kNameColumn));
            return sortAscending_ ? left < right : right < left;
        }
        return sortAscending_ ? key(a) < key(b) : key(b) < key(a);
    });

    ::SendMessageW(list_, LVM_SETITEMCOUNT, shown_.size(), LVSICF_NOSCROLL);
    // The list keeps its states by item number, and those numbers now mean other generals. Item -1
    // addresses all items, so everything is cleared before the remembered rows are marked.
    LVITEMW none = itemState(0);
    ::SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
    for (std::size_t item = 0; item < shown_.size(); ++item) {
        const bool isSelected = selected.contains(shown_[item]);
        const bool isFocused = shown_[item] == focusedRow;
        if (isSelected || isFocused) {
            LVITEMW state = itemState((isSelected ? LVIS_SELECTED : 0u) | (isFocused ? LVIS_FOCUSED : 0u));
            ::SendMessageW(list_, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
        }
    }
    ::InvalidateRect(list_, nullptr, FALSE);
}

// Each column as wide as its heading and its widest cell.
void RosterView::fitColumns() {
    HDC dc = ::GetDC(list_);
    // Edited cells are drawn in bold, so widths are measured in the bold font; otherwise a value
    // could be cut off once it is edited.
    HGDIOBJ before = ::SelectObject(dc, bold_);
    const int padding = ::MulDiv(16, dpi_, 96);
    for (int c = 0; c < static_cast<int>(rosterColumns().size()); ++c) {
        const auto widthOf = [&](const std::wstring& text) {
            SIZE size{};
            ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            return static_cast<int>(size.cx);
        };
        // The heading keeps room for the sort's arrow.
        int width = widthOf(shown(rosterColumns()[static_cast<std::size_t>(c)].heading())) + 2 * padding;
        // Goes over all the table's rows, not just those shown, so the filter has no effect on the
        // widths.
        for (int row = 0; row < table().rowCount(); ++row) {
            const std::string text = table().text(row, c);
            width = std::max(width, widthOf(c == kNameColumn ? widen(text) : shownText(text)) + padding);
        }
        ::SendMessageW(list_, LVM_SETCOLUMNWIDTH, c, width);
    }
    ::SelectObject(dc, before);
    ::ReleaseDC(list_, dc);
}

// Gives -1 when no item has the focus.
int RosterView::focusedItem() const {
    return static_cast<int>(::SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

// Moves the keyboard's cell. An item of -1 keeps the row and its selection and changes only the
// column; an item past the end becomes the last. The column is held within the table, so Left in
// the first column stays there. With an empty list only column_ changes.
void RosterView::moveTo(int item, int column) {
    const int columns = static_cast<int>(rosterColumns().size());
    column_ = std::clamp(column, 0, columns - 1);
    if (!shown_.empty() && item >= 0) {
        item = std::min(item, static_cast<int>(shown_.size()) - 1);
        LVITEMW none = itemState(0);
        ::SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&none));
        LVITEMW one = itemState(LVIS_SELECTED | LVIS_FOCUSED);
        ::SendMessageW(list_, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&one));
        ::SendMessageW(list_, LVM_SETSELECTIONMARK, 0, item);
        ::SendMessageW(list_, LVM_ENSUREVISIBLE, item, FALSE);
    }
    // The column in view too.
    if (const int at = std::max(focusedItem(), 0); !shown_.empty()) {
        RECT cell = cellQuery(column_);
        RECT view;
        ::GetClientRect(list_, &view);
        if (::SendMessageW(list_, LVM_GETSUBITEMRECT, at, reinterpret_cast<LPARAM>(&cell)) != 0) {
            if (column_ == 0) {
                cell.right = cell.left + static_cast<int>(::SendMessageW(list_, LVM_GETCOLUMNWIDTH, 0, 0));
            }
            if (cell.right > view.right) {
                ::SendMessageW(list_, LVM_SCROLL, static_cast<WPARAM>(cell.right - view.right), 0);
            } else if (cell.left < 0) {
                ::SendMessageW(list_, LVM_SCROLL, static_cast<WPARAM>(cell.left), 0);
            }
        }
    }
    ::InvalidateRect(list_, nullptr, FALSE);
}

// Opens an edit box over the focused item's cell in column_, and does nothing if there is no such
// item or the cell is not editable. With selectAll the next key replaces the text. Without it the
// caret stands behind the text, so a first typed letter stays and the rest follows it.
void RosterView::startEditing(const std::wstring& initial, bool selectAll) {
    const int item = focusedItem();
    if (item < 0 || static_cast<std::size_t>(item) >= shown_.size() ||
        !table().editable(shown_[static_cast<std::size_t>(item)], column_)) {
        return;
    }
    // The column must be in view before the cell is measured and before the editor exists:
    // scrolling moves the cell, and LVN_BEGINSCROLL ends any editing.
    moveTo(-1, column_);
    RECT cell = cellQuery(column_);
    ::SendMessageW(list_, LVM_GETSUBITEMRECT, item, reinterpret_cast<LPARAM>(&cell));
    if (column_ == 0) {
        cell.right = cell.left + static_cast<int>(::SendMessageW(list_, LVM_GETCOLUMNWIDTH, 0, 0));
    }
    ::MapWindowPoints(list_, window_, reinterpret_cast<POINT*>(&cell), 2);
    // Remembered here because the focus and column_ may have moved on by the time the editing
    // ends.
    editedItem_ = item;
    editedColumn_ = column_;
    // The editor is a child of window_, not of the list, so the cell's rectangle was converted
    // first and its notifications reach handle. It is made hidden and shown once it is on top of
    // the list.
    editor_ = ::CreateWindowExW(
        0, WC_EDITW, initial.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, cell.left, cell.top,
        std::max<LONG>(cell.right - cell.left, ::MulDiv(60, dpi_, 96)), cell.bottom - cell.top + 2, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorId)),
        reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
    ::SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    ::SetWindowPos(editor_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetFocus(editor_);
    const auto end = static_cast<LPARAM>(initial.size());
    ::SendMessageW(editor_, EM_SETSEL, selectAll ? 0 : static_cast<WPARAM>(end), end);
}

// Closes the editor and, with keep, passes its text to typeInto. Without an open editor it does
// nothing, so handlers call it freely before they move, sort or read.
void RosterView::finishEditing(bool keep) {
    if (editor_ == nullptr) {
        return;
    }
    HWND editor = editor_;
    editor_ = nullptr;  // the focus leaving it while it goes ends nothing twice
    // The text and the place are taken before the window is destroyed, and used only after it is
    // gone, as typeInto may show a message box or cause the table to be rebuilt.
    const std::wstring text = controlText(editor);
    const int item = editedItem_;
    const int column = editedColumn_;
    // The focus returns to the list only if the editor still had it. When a click elsewhere ended
    // the editing, the clicked control keeps it.
    if (::GetFocus() == editor) {
        ::SetFocus(list_);
    }
    ::DestroyWindow(editor);
    if (keep) {
        typeInto(item, column, text);
    }
}

// Passes one typed text to the table for a cell, and for the same column of all selected rows if
// the item is among them. Returns false when the item is not shown or the table refused the text
// with CellRefused.
bool RosterView::typeInto(int item, int column, std::wstring text) {
    if (item < 0 || static_cast<std::size_t>(item) >= shown_.size()) {
        return false;
    }
    const int row = shown_[static_cast<std::size_t>(item)];
    // Blanks around are no part of the value.
    text.erase(0, text.find_first_not_of(L" \t"));
    // For text of blanks only, the first erase has emptied it already; here npos + 1 is 0, which
    // erases nothing more.
    text.erase(text.find_last_not_of(L" \t") + 1);
    std::string typed = narrow(text);
    // A value's name as the window shows it, in its language, stands for the same value in English.
    if (const std::optional<FieldId> field = rosterColumns().at(static_cast<std::size_t>(column)).field) {
        for (const std::string_view choice : fieldEntry(*field).choices) {
            // The comparison ignores case on both sides. Text that matches no choice goes to the
            // table as typed.
            if (lowered(text) == lowered(shownText(choice))) {
                typed = std::string(choice);
            }
        }
    }
    std::vector<int> rows{row};
    // An item outside the selection is changed alone.
    const bool selected = (::SendMessageW(list_, LVM_GETITEMSTATE, item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
    if (selected) {
        for (int other = -1;
             (other = static_cast<int>(::SendMessageW(list_, LVM_GETNEXTITEM, other, LVNI_SELECTED))) >= 0;) {
            if (other != item && static_cast<std::size_t>(other) < shown_.size()) {
                rows.push_back(shown_[static_cast<std::size_t>(other)]);
            }
        }
        // Puts the rows in the roster's order, however the list is sorted at the moment.
        std::sort(rows.begin(), rows.end());
    }
    // The item's number may be out of date after the refusal, so the row is what is looked up
    // again; it may also have been filtered out.
    const int shownRow = row;
    try {
        table().type(rows, column, typed);
    } catch (const CellRefused& refusal) {
        refuse(refusal.message());
        // The player goes on where he typed.
        ::SetForegroundWindow(window_);
        const auto at = std::find(shown_.begin(), shown_.end(), shownRow);
        if (at != shown_.end()) {
            moveTo(static_cast<int>(at - shown_.begin()), column);
        }
        ::SetFocus(list_);
        return false;
    }
    return true;
}

namespace {

// The review's own window: the changes in a list that scrolls, Apply and Cancel.
struct Review {
    bool done = false;
    // False from the start, so closing the window by its frame counts as Cancel.
    bool accepted = false;
};

// Only records the answer; showReview's loop sees done and destroys the window. WM_CLOSE is kept
// from DefWindowProcW for that reason, as it would destroy the window at once.
LRESULT CALLBACK reviewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* review = reinterpret_cast<Review*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    if (review != nullptr && message == WM_COMMAND &&
        (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        review->accepted = LOWORD(wParam) == IDOK;
        review->done = true;
        return 0;
    }
    if (review != nullptr && message == WM_CLOSE) {
        review->done = true;
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The Cancel button's word: the Qt window's dialog takes it from Qt's own translations, this one from ours.
constexpr const char* kCancelButton = TV_TEXT("Roster", "Cancel");

}  // namespace

// Runs its own message loop until the window is answered, and returns true only for Apply. The
// table's window is disabled meanwhile, so nothing can be typed into it under the list of changes.
// It is enabled again before the dialog is destroyed; otherwise Windows could activate another
// program's window, since a disabled one cannot take over.
bool RosterView::showReview(const std::wstring& title, const std::wstring& heading,
                            const std::vector<std::wstring>& lines) {
    const auto instance = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    // The class is registered at each call. After the first time that fails because the name is
    // taken, and the earlier registration is used.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = reviewProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = ::GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TavrinVelmorReview";
    ::RegisterClassExW(&windowClass);

    const auto px = [this](int dips) { return ::MulDiv(dips, dpi_, 96); };
    RECT owner;
    ::GetWindowRect(window_, &owner);
    const int width = px(520);
    const int height = px(360);
    // Centred on the owner: with the owner from 100 to 1200 and a width of 520, the left edge is
    // (100 + 1200 - 520) / 2 = 390.
    HWND dialog = ::CreateWindowExW(
        WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, windowClass.lpszClassName, title.c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, (owner.left + owner.right - width) / 2,
        (owner.top + owner.bottom - height) / 2, width, height, window_, nullptr, instance, nullptr);
    Review review;
    ::SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&review));
    RECT client;
    ::GetClientRect(dialog, &client);
    const auto make = [&](const wchar_t* className, const std::wstring& text, DWORD style, int id, RECT at,
                          DWORD extended = 0) {
        HWND made = ::CreateWindowExW(extended, className, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                      at.left, at.top, at.right - at.left, at.bottom - at.top, dialog,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        ::SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
        return made;
    };
    const int margin = px(10);
    const int line = px(24);
    const int buttonWidth = px(100);
    make(WC_STATICW, heading, SS_LEFT | SS_NOPREFIX, 0,
         {margin, margin, client.right - margin, margin + line});
    HWND list = make(
        WC_LISTBOXW, L"", WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL, 0,
        {margin, margin + line, client.right - margin, client.bottom - 2 * margin - line}, WS_EX_CLIENTEDGE);
    ::SetWindowTextW(list, roster("changes").c_str());
    HDC dc = ::GetDC(list);
    HGDIOBJ before = ::SelectObject(dc, font_);
    // A list box does not work out its own horizontal range, so the widest line is measured to let
    // long changes be scrolled.
    int widest = 0;
    for (const std::wstring& text : lines) {
        ::SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        SIZE size{};
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    ::SelectObject(dc, before);
    ::ReleaseDC(list, dc);
    ::SendMessageW(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + px(8)), 0);
    const int buttonsTop = client.bottom - margin - line;
    HWND applyButton = make(WC_BUTTONW, roster("&Apply"), WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK,
                            {client.right - margin - 2 * buttonWidth - px(6), buttonsTop,
                             client.right - margin - buttonWidth - px(6), buttonsTop + line});
    make(WC_BUTTONW, widen(translate("Roster", kCancelButton)), WS_TABSTOP | BS_PUSHBUTTON, IDCANCEL,
         {client.right - margin - buttonWidth, buttonsTop, client.right - margin, buttonsTop + line});

    // Modal to the table's window, as the Qt window's dialog is.
    ::EnableWindow(window_, FALSE);
    ::ShowWindow(dialog, SW_SHOW);
    ::SetFocus(applyButton);
    MSG message;
    while (!review.done) {
        // WM_QUIT ends this loop, but the program's outer loop has to see it too, so it is posted
        // again with its exit code.
        if (::GetMessageW(&message, nullptr, 0, 0) <= 0) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // Messages for other windows skip the dialog's keys and are dispatched as usual, so the
        // rest of the program keeps painting.
        if (message.hwnd == dialog || ::IsChild(dialog, message.hwnd)) {
            // Return applies, Escape cancels, Alt+A is the Apply button's letter.
            if (message.message == WM_KEYDOWN &&
                (message.wParam == VK_RETURN || message.wParam == VK_ESCAPE)) {
                // Return on the focused Cancel button cancels; anywhere else in the dialog it
                // applies.
                review.accepted =
                    message.wParam == VK_RETURN && ::GetFocus() != ::GetDlgItem(dialog, IDCANCEL);
                review.done = true;
                continue;
            }
            if (message.message == WM_SYSKEYDOWN && message.wParam == 'A') {
                review.accepted = true;
                review.done = true;
                continue;
            }
            if (::IsDialogMessageW(dialog, &message)) {
                continue;
            }
        }
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
    ::EnableWindow(window_, TRUE);
    ::SetForegroundWindow(window_);
    ::DestroyWindow(dialog);
    return review.accepted;
}

void RosterView::undoTyping() {
    // A message from the table, if it has one, goes to the status; an empty one leaves the status
    // alone.
    if (const Message nothing = table().undoTyping(); !nothing.empty()) {
        showStatus(shown(nothing));
    }
}

void RosterView::redoTyping() {
    if (const Message nothing = table().redoTyping(); !nothing.empty()) {
        showStatus(shown(nothing));
    }
}

// Text still in the editor is taken first, so it is part of the list. Nothing is written unless
// the review is accepted.
void RosterView::review() {
    finishEditing(true);
    const std::vector<RosterTable::Change> changes = table().changes();
    if (changes.empty()) {
        showStatus(roster("Nothing is edited."));
        return;
    }
    std::vector<std::wstring> lines;
    for (const RosterTable::Change& change : changes) {
        std::wstring line = shown(table().describe(change));
        // Marks edits whose cell the save has changed in the meantime, so the player sees what
        // would be overwritten.
        if (table().conflicts(change.row, change.column)) {
            line = replaced(roster("%1  (the save changed here since you typed it)"), line);
        }
        lines.push_back(line);
    }
    const std::wstring title = replaced(roster("%1 — review"), widen(WindowModel::kTitle));
    const std::wstring heading = rosterPlural("%n value(s) will be written as one change:", changes.size());
    if (showReview(title, heading, lines)) {
        apply();
    }
}

// Writes the edits and returns true only when they were written. The window is disabled during the
// write, because the observer lets events through and a key or click could otherwise change the
// table halfway.
bool RosterView::apply() {
    ::EnableWindow(window_, FALSE);
    const RosterTable::ApplyReport report = [&] {
        BarObserver observer(progress_, platform_);
        return table().applyEdits(model_.backups, observer);
    }();
    ::EnableWindow(window_, TRUE);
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
    // With a backup the text has two places to fill: the count goes in with the plural, the path
    // afterwards through replaced.
    showStatus(
        report.backup
            ? replaced(rosterPlural("%n value(s) written as one change; Ctrl+Z in the main window takes it "
                                    "back. The save was first copied to %1.",
                                    report.values),
                       widen(*report.backup))
            : rosterPlural("%n value(s) written as one change; Ctrl+Z in the main window takes it back.",
                           report.values));
    return true;
}

void RosterView::showStatus(const std::wstring& text) {
    ::SetWindowTextW(status_, text.c_str());
}

// The status keeps the reason readable after the message box is closed.
void RosterView::refuse(const Message& message) {
    showStatus(shown(message));
    platform_.showMessage(message, Platform::MessageIcon::Exclamation);
}

// Sees the window's messages before they are dispatched, and true means the message is dealt with.
// The order decides who gets a key: the open editor first, then undo and redo, the list's own
// keys, the Alt letters, and last the dialog keys of IsDialogMessageW.
bool RosterView::preTranslate(MSG& message) {
    if (message.hwnd != window_ && !::IsChild(window_, message.hwnd)) {
        return false;
    }
    const bool control = pressed(VK_CONTROL);
    const bool shift = pressed(VK_SHIFT);
    if (message.hwnd == editor_ && message.message == WM_KEYDOWN) {
        // Return and Tab both keep the text, Escape drops it. Other keys are returned untouched,
        // so arrows, Home and Ctrl+Z work inside the edit box.
        if (message.wParam == VK_RETURN || message.wParam == VK_TAB) {
            finishEditing(true);
            return true;
        }
        if (message.wParam == VK_ESCAPE) {
            finishEditing(false);
            return true;
        }
        return false;
    }
    const bool typingBox = message.hwnd == editor_ || message.hwnd == nameFilter_;
    if (message.message == WM_KEYDOWN && message.wParam == 'Z' && control && !typingBox) {
        // A cell's editor and the name box keep the keys for their own typing.
        shift ? redoTyping() : undoTyping();
        return true;
    }
    if (message.hwnd == list_ && message.message == WM_KEYDOWN) {
        const int columns = static_cast<int>(rosterColumns().size());
        const int item = focusedItem();
        switch (message.wParam) {
            case VK_LEFT:
            case VK_RIGHT:
                moveTo(-1, column_ + (message.wParam == VK_LEFT ? -1 : 1));
                return true;
            case VK_HOME:
            case VK_END: {
                const bool home = message.wParam == VK_HOME;
                const int last = static_cast<int>(shown_.size()) - 1;
                // Home and End go to the first or last column, with Ctrl also to the first or last
                // row. In an empty list last is -1, which moveTo takes as keeping the row.
                moveTo(control ? (home ? 0 : last) : -1, home ? 0 : columns - 1);
                return true;
            }
            case VK_F2:
            case VK_RETURN:
                if (item >= 0) {
                    // Names are shown as stored and other values in the window's language, so the
                    // editor starts with the words the cell shows. typeInto turns those words
                    // back.
                    const std::string text = table().text(shown_[static_cast<std::size_t>(item)], column_);
                    startEditing(column_ == kNameColumn ? widen(text) : shownText(text), true);
                }
                return true;
            case VK_SPACE:
                if (item >= 0) {
                    // A check is ticked or cleared by the space bar, as the value 1 or 0.
                    const std::optional<bool> checked =
                        table().checked(shown_[static_cast<std::size_t>(item)], column_);
                    if (checked) {
                        if (table().editable(shown_[static_cast<std::size_t>(item)], column_)) {
                            // The new value follows this cell alone and goes to all selected rows:
                            // if it was ticked, all of them are cleared, whatever each held.
                            typeInto(item, column_, *checked ? L"0" : L"1");
                        }
                        return true;
                    }
                }
                // On a cell that is no check the key goes on, and its WM_CHAR begins the editing
                // with a blank.
                break;
            default:
                break;
        }
    }
    // The limit at the blank keeps out Tab, Return, Escape and Backspace, which also arrive as
    // characters.
    if (message.hwnd == list_ && message.message == WM_CHAR && !control && message.wParam >= L' ') {
        // Any letter typed on a cell begins its editing with that letter.
        startEditing(std::wstring(1, static_cast<wchar_t>(message.wParam)), false);
        return true;
    }
    if (message.message == WM_SYSKEYDOWN && !control) {
        // The labels' and buttons' letters, as the captions underline them.
        switch (message.wParam) {
            case 'C':
                ::SetFocus(clanFilter_);
                return true;
            case 'N':
                ::SetFocus(nameFilter_);
                return true;
            case 'A':
                // The text in the editor reaches the table before the save is read again.
                finishEditing(true);
                readNow();
                return true;
            case 'R':
                review();
                return true;
            default:
                break;
        }
    }
    // IsDialogMessageW would turn Return into a command for the default button, so outside the
    // list the key is left to normal dispatch.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN && message.hwnd != list_) {
        return false;
    }
    // Tab, Shift+Tab and the labels' letters move as in a dialog.
    return ::IsDialogMessageW(window_, &message) != 0;
}

LRESULT RosterView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            // The editor lies over a cell that layout is about to move, so its text is taken
            // first.
            finishEditing(true);
            layout();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {::MulDiv(560, dpi_, 96), ::MulDiv(260, dpi_, 96)};
            return 0;
        }
        case WM_CLOSE:
            // Closing only hides the window. The view, the table with its edits, and the filter
            // and sort stay for the next showAndRead.
            finishEditing(true);
            ::ShowWindow(window_, SW_HIDE);
            return 0;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case kClanId:
                    if (HIWORD(wParam) == CBN_SELCHANGE) {
                        // Turns the box's entry into a clan: 0 becomes -1 for all clans, 1 becomes
                        // clan 0.
                        clan_ = static_cast<int>(::SendMessageW(clanFilter_, CB_GETCURSEL, 0, 0)) - 1;
                        refilter();
                    }
                    return 0;
                case kNameId:
                    if (HIWORD(wParam) == EN_CHANGE) {
                        std::wstring text = controlText(nameFilter_);
                        text.erase(0, text.find_first_not_of(L' '));
                        text.erase(text.find_last_not_of(L' ') + 1);
                        name_ = text;
                        refilter();
                    }
                    return 0;
                case kReadId:
                    finishEditing(true);
                    readNow();
                    return 0;
                case kReviewId:
                    review();
                    return 0;
                case kEditorId:
                    // Leaving the editor by a click elsewhere keeps its text. finishEditing clears
                    // editor_ before it moves the focus, so this message finds nothing to do when
                    // it comes from there.
                    if (HIWORD(wParam) == EN_KILLFOCUS) {
                        finishEditing(true);
                    }
                    return 0;
                // Also takes the IDCANCEL that IsDialogMessageW sends for Escape, which has no
                // effect here.
                default:
                    return 0;
            }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->hwndFrom == tips_ && header->code == TTN_GETDISPINFOW) {
                // Kept in a member, because the tips window goes on using the pointer after this
                // returns. An empty text shows no tip.
                tip_ = tipOf(tipCell_.first, tipCell_.second);
                reinterpret_cast<NMTTDISPINFOW*>(lParam)->lpszText = tip_.data();
                return 0;
            }
            if (header->hwndFrom != list_) {
                break;
            }
            switch (header->code) {
                case NM_CUSTOMDRAW:
                    return customDraw(*reinterpret_cast<NMLVCUSTOMDRAW*>(lParam));
                case LVN_GETDISPINFOW: {
                    // Text for assistive tools and the list's own search; the cells are drawn below.
                    auto& info = reinterpret_cast<NMLVDISPINFOW*>(lParam)->item;
                    if ((info.mask & LVIF_TEXT) != 0 && info.pszText != nullptr && info.cchTextMax > 0 &&
                        static_cast<std::size_t>(info.iItem) < shown_.size()) {
                        const std::string text =
                            table().text(shown_[static_cast<std::size_t>(info.iItem)], info.iSubItem);
                        const std::wstring wide =
                            info.iSubItem == kNameColumn ? widen(text) : shownText(text);
                        // cchTextMax counts the terminator, so a buffer of 260 takes at most 259
                        // characters.
                        const std::size_t length =
                            std::min<std::size_t>(wide.size(), static_cast<std::size_t>(info.cchTextMax - 1));
                        wide.copy(info.pszText, length);
                        info.pszText[length] = L'\0';
                    }
                    return 0;
                }
                case LVN_COLUMNCLICK: {
                    finishEditing(true);
                    const int column = reinterpret_cast<NMLISTVIEW*>(lParam)->iSubItem;
                    // A click on the sorted column turns the direction round; another column
                    // starts ascending.
                    sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
                    sortColumn_ = column;
                    HWND headerControl = reinterpret_cast<HWND>(::SendMessageW(list_, LVM_GETHEADER, 0, 0));
                    for (int c = 0; c < static_cast<int>(rosterColumns().size()); ++c) {
                        HDITEMW item{};
                        item.mask = HDI_FORMAT;
                        ::SendMessageW(headerControl, HDM_GETITEMW, c, reinterpret_cast<LPARAM>(&item));
                        // Both arrows are removed first, so only the sorted column carries one.
                        // Reading the format before writing it keeps the heading's alignment.
                        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
                        if (c == sortColumn_) {
                            item.fmt |= sortAscending_ ? HDF_SORTUP : HDF_SORTDOWN;
                        }
                        ::SendMessageW(headerControl, HDM_SETITEMW, c, reinterpret_cast<LPARAM>(&item));
                    }
                    refilter();
                    return 0;
                }
                case NM_CLICK:
                case NM_DBLCLK: {
                    // Ending the editing may sort the rows anew, so the cell under the mouse is
                    // looked up afterwards and not taken from the notification's item.
                    finishEditing(true);
                    auto* activate = reinterpret_cast<NMITEMACTIVATE*>(lParam);
                    LVHITTESTINFO hit{};
                    hit.pt = activate->ptAction;
                    if (::SendMessageW(list_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0) {
                        column_ = hit.iSubItem;
                        ::InvalidateRect(list_, nullptr, FALSE);
                        if (static_cast<std::size_t>(hit.iItem) < shown_.size()) {
                            const int row = shown_[static_cast<std::size_t>(hit.iItem)];
                            // A single click ticks or clears an editable check through typeInto; a
                            // double click on a cell opens the editor.
                            if (table().checked(row, column_) && header->code == NM_CLICK &&
                                table().editable(row, column_)) {
                                typeInto(hit.iItem, column_, *table().checked(row, column_) ? L"0" : L"1");
                            } else if (header->code == NM_DBLCLK) {
                                const std::string text = table().text(row, column_);
                                startEditing(column_ == kNameColumn ? widen(text) : shownText(text), true);
                            }
                        }
                    }
                    return 0;
                }
                case LVN_BEGINSCROLL:
                    // The editor would stay in place while the cells beneath it move away.
                    finishEditing(true);
                    return 0;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT RosterView::customDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT:
            // Asks the list to notify for each item, without which the next stage would not come.
            return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: {
            // The whole row drawn here: the cells of the keyboard's column in the selected rows stand
            // out as the cells a typing goes into.
            const int item = static_cast<int>(draw.nmcd.dwItemSpec);
            const bool selected =
                (::SendMessageW(list_, LVM_GETITEMSTATE, item, LVIS_SELECTED) & LVIS_SELECTED) != 0;
            const bool focused = item == focusedItem() && ::GetFocus() == list_;
            RECT row{};
            row.left = LVIR_BOUNDS;
            ::SendMessageW(list_, LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&row));
            // Starts at the row's left edge, which is negative once the list is scrolled sideways.
            // From -20, widths of 60 and 90 give cells from -20 to 40 and from 40 to 130. The
            // cells are laid out by column index, so the columns must stay in that order.
            int left = row.left;
            for (int c = 0; c < static_cast<int>(rosterColumns().size()); ++c) {
                const int width = static_cast<int>(::SendMessageW(list_, LVM_GETCOLUMNWIDTH, c, 0));
                drawCell(draw.nmcd.hdc, item, c, {left, row.top, left + width, row.bottom}, selected,
                         focused);
                left += width;
            }
            // Keeps the list from drawing its own text and selection over the finished row.
            return CDRF_SKIPDEFAULT;
        }
        default:
            return CDRF_DODEFAULT;
    }
}

void RosterView::drawCell(HDC dc, int item, int column, RECT cell, bool selected, bool focused) {
    // The list may ask for an item that shown_ no longer has; nothing is drawn for it.
    if (static_cast<std::size_t>(item) >= shown_.size()) {
        return;
    }
    const int row = shown_[static_cast<std::size_t>(item)];
    const bool edited = table().edited(row, column);
    const bool current = selected && column == column_;
    COLORREF back = ::GetSysColor(COLOR_WINDOW);
    COLORREF fore = table().found(row) ? ::GetSysColor(COLOR_WINDOWTEXT) : RGB(128, 128, 128);
    // A clash outranks an edit, and an edit outranks the selection. The keyboard's column in a
    // selected row overrides all three backgrounds, and there only the bold text still tells an
    // edited value.
    if (table().conflicts(row, column)) {
        back = kClashBack;
    } else if (edited) {
        back = kEditedBack;
    } else if (selected) {
        back = kRowSelectedBack;
    }
    if (current) {
        back = ::GetSysColor(COLOR_HIGHLIGHT);
        fore = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    }
    // One brush and one pen are made per cell, so each must be deleted here or painting would soon
    // use up the process's GDI objects.
    HBRUSH fill = ::CreateSolidBrush(back);
    ::FillRect(dc, &cell, fill);
    ::DeleteObject(fill);
    // A light grid between the cells.
    HPEN grid = ::CreatePen(PS_SOLID, 1, RGB(224, 224, 224));
    HGDIOBJ oldPen = ::SelectObject(dc, grid);
    ::MoveToEx(dc, cell.right - 1, cell.top, nullptr);
    ::LineTo(dc, cell.right - 1, cell.bottom - 1);
    ::LineTo(dc, cell.left - 1, cell.bottom - 1);
    ::SelectObject(dc, oldPen);
    ::DeleteObject(grid);
    if (focused && column == column_) {
        RECT inner = cell;
        ::InflateRect(&inner, -1, -1);
        ::DrawFocusRect(dc, &inner);
    }
    if (const std::optional<bool> checked = table().checked(row, column)) {
        // In a cell 18 high at 96 dpi the box is min(14, 13) = 13 wide; between 100 and 160 it
        // starts at (260 - 13) / 2 = 123.
        const int side = std::min<LONG>(cell.bottom - cell.top - 4, ::MulDiv(13, dpi_, 96));
        const int x = (cell.left + cell.right - side) / 2;
        const int y = (cell.top + cell.bottom - side) / 2;
        RECT box{x, y, x + side, y + side};
        ::DrawFrameControl(dc, &box, DFC_BUTTON,
                           DFCS_BUTTONCHECK | (*checked ? DFCS_CHECKED : 0u) |
                               (table().editable(row, column) ? 0u : DFCS_INACTIVE));
        return;
    }
    const std::string text = table().text(row, column);
    const std::wstring wide = column == kNameColumn ? widen(text) : shownText(text);
    HGDIOBJ oldFont = ::SelectObject(dc, edited ? bold_ : font_);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, fore);
    // Inset by 5 pixels at 96 dpi on each side, which fits in the 16 that fitColumns adds to the
    // text.
    RECT inside = cell;
    ::InflateRect(&inside, -::MulDiv(5, dpi_, 96), 0);
    ::DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &inside,
                DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS |
                    (column <= kNameColumn ? DT_LEFT : DT_RIGHT));
    ::SelectObject(dc, oldFont);
}

// The tips window sees the list as a single tool and does not notice a move from one cell to the
// next, so that is tracked here. Off the cells the pair is -1, -1, for which tipOf gives no text.
void RosterView::mouseMovedOverList(POINT at) {
    LVHITTESTINFO hit{};
    hit.pt = at;
    std::pair<int, int> cell{-1, -1};
    if (::SendMessageW(list_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)) >= 0) {
        cell = {hit.iItem, hit.iSubItem};
    }
    if (cell != tipCell_) {
        // Another cell: its own tip, after the usual pause.
        tipCell_ = cell;
        ::SendMessageW(tips_, TTM_POP, 0, 0);
    }
}

// The first reason that applies wins: the general is not in the save, the save changed under an
// edit, or the cell is edited. A cell stored as 70 and typed over gives "was 70"; an untouched one
// gives an empty text.
std::wstring RosterView::tipOf(int item, int column) const {
    if (item < 0 || static_cast<std::size_t>(item) >= shown_.size() || column < 0) {
        return {};
    }
    const int row = shown_[static_cast<std::size_t>(item)];
    if (!table().found(row)) {
        return replaced(roster("Not in the save: %1"), shown(table().missingReason(row).value_or(Message())));
    }
    const std::optional<int> stored = table().stored(row, column);
    const std::wstring was = stored ? shownText(rosterValueText(column, *stored)) : std::wstring();
    if (table().conflicts(row, column)) {
        return replaced(roster("The save now holds %1; your edit stays until you apply or read again."), was);
    }
    return table().edited(row, column) ? replaced(roster("was %1"), was) : std::wstring();
}

}  // namespace tv::ui::win32
