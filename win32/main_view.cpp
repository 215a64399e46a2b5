// SPDX-License-Identifier: GPL-3.0-or-later
#include "win32/main_view.h"

#include <commctrl.h>
#include <oleacc.h>
#include <shellapi.h>
#include <uxtheme.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "win32/language.h"
#include "win32/look.h"
#include "win32/pictures.h"
#include "win32/text.h"

namespace tv::ui::win32 {

namespace {

constexpr const wchar_t* kMainClass = L"TavrinVelmor";
constexpr const wchar_t* kPaintedClass = L"TavrinVelmorPainted";
// The drop-down part of a list, below its field: 16 entries at the lists' usual height.
constexpr int kDropDownPixels = 16 * 16;
// The progress bar's native range: finer steps than the eye sees.
constexpr int kProgressSteps = 10000;
// Where the baseline lies in a caption line's em box, as in the CJK faces' ideographic em box.
constexpr double kBaselineInEm = 0.88;

// The kind is tested first because the cast is valid for command buttons only.
bool isPictureButton(const Control& control) {
    return control.kind() == ControlKind::CommandButton &&
           !static_cast<const CommandButton&>(control).picture.empty();
}

// Labels, frames and picture boxes are drawn by the view itself: colours, transparency over the
// background pictures and stretched pictures as the layout wants them.
bool isPainted(const Control& control) {
    return control.kind() == ControlKind::Label || control.kind() == ControlKind::Frame ||
           control.kind() == ControlKind::ImageBox;
}

// Decides both the WS_TABSTOP style and the candidates of moveFocus. The kinds listed refuse the
// focus whatever their tab index; for the rest a negative index opts out.
bool takesFocus(const Control& control) {
    switch (control.kind()) {
        case ControlKind::Label:
        case ControlKind::Frame:
        case ControlKind::ImageBox:
        case ControlKind::ProgressBar:
            return false;
        default:
            return control.look.tabIndex >= 0;
    }
}

// A picture with a word on it has one of its own in each language the window speaks.
std::string languagePicture(const std::string& name) {
    // In Japanese, "open.jpg" is looked up as "ja/open.jpg" among the program's resources; where
    // that does not exist the common picture is used.
    const std::string& language = currentLanguage();
    if (language != "en") {
        const std::string own = language + "/" + name;
        if (::FindResourceW(nullptr, pictureResourceName(own).c_str(), MAKEINTRESOURCEW(10)) != nullptr) {
            return own;
        }
    }
    return name;
}

// A portrait file with words on it may have one of its own in the language's folder beside it.
std::string languageFile(const std::string& path) {
    const std::string& language = currentLanguage();
    if (language == "en") {
        return path;
    }
    // In Japanese, "faces\5.jpg" is tried as "faces\ja/5.jpg"; Windows takes both slashes. The
    // file must exist and not be a folder, else the given path stays.
    const std::size_t slash = path.find_last_of("\\/");
    const std::string own = slash == std::string::npos
                                ? language + "/" + path
                                : path.substr(0, slash + 1) + language + "/" + path.substr(slash + 1);
    const DWORD attributes = ::GetFileAttributesW(widen(own).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ? own : path;
}

// One character more than the length makes room for the final null. The second call returns how
// many were really copied, which may be fewer than the length announced, and resize cuts the rest.
std::wstring windowText(HWND window) {
    const int length = ::GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

// Declared ahead because paintControl calls it before its body appears further down.
void drawCaption(HDC dc, const std::wstring& caption, const RECT& area);

}  // namespace

// Ties one control of the model to its native window and remembers what that window was last
// given. The model reports a change through controlChanged, and sync then passes on the
// differences. The bindings live on the heap, so raw pointers to them, in the maps, in the painted
// windows and in the model, stay valid as bindings_ grows.
struct MainView::Binding final : ControlObserver {
    Binding(MainView& view, Control& control, int stackIndex)
        : view(view), control(control), stack(stackIndex) {}
    void controlChanged(Control&) override { view.sync(*this); }

    MainView& view;
    Control& control;
    int stack;  // the place in the model's stacking order, bottom first
    HWND window = nullptr;
    // Set while sync writes to the native window. Setting an edit field's text sends EN_CHANGE at
    // once, and command ignores it while this is set; otherwise the model's own change would come
    // back as typing.
    bool syncing = false;
    // What the control was last given, so that unchanged state costs no call into Windows.
    std::optional<RECT> place;
    // An empty optional differs from both true and false, so the first sync passes the state on in
    // either case.
    std::optional<bool> enabled;
    std::optional<bool> visible;
    std::optional<bool> marked;
    // Set when the control is disabled while it holds the focus, so that sync can give the focus
    // back on enabling.
    bool focusToReturn = false;
    // The caption that the paint code draws; for labels, frames and check boxes this, not the
    // window's own text, is what appears.
    std::wstring text;
    // The tooltip is handed a pointer into this string, so it has to live as long as the binding.
    std::wstring tip;
    Message note;
    bool tipShown = false;
    std::vector<std::string> items;  // the model's entries shown, in the model's English
    std::string placeholder;
    std::optional<int> listIndex;
    std::optional<bool> checked;
    // "file:" and a path, or a resource name; empty for no picture.
    std::string pictureSource;
    std::shared_ptr<Picture> picture;
    double barMinimum = 0;
    // A maximum below the minimum fits no real range, and -1 no position, so the first sync of a
    // bar with an ordinary range sends both.
    double barMaximum = -1;
    int barValue = -1;
};

// The view's pointer arrives with WM_NCCREATE and is kept in the window's user data for the later
// messages. window_ is set here too, because handle uses it while CreateWindowExW has not returned
// yet. Messages before that, and after the destructor has cleared the pointer, go to the default
// procedure.
LRESULT CALLBACK mainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<MainView*>(create->lpCreateParams)->window_ = window;
    }
    auto* view = reinterpret_cast<MainView*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return view != nullptr ? view->handle(message, wParam, lParam)
                           : ::DefWindowProcW(window, message, wParam, lParam);
}

// The procedure of labels, frames and picture boxes. Its user data holds the control's binding,
// passed at creation, and the drawing itself is left to paintControl.
LRESULT CALLBACK paintedProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* binding = reinterpret_cast<MainView::Binding*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            // Claims the background as erased: WM_PAINT covers the whole area, and erasing first
            // would flicker.
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(window, &paint);
            RECT client;
            ::GetClientRect(window, &client);
            // Drawn off screen first: a label over a picture never flickers as its caption changes.
            HDC buffer = ::CreateCompatibleDC(dc);
            // At least one pixel each way, as the controls are created without a size and placed
            // later by sync.
            HBITMAP bitmap =
                ::CreateCompatibleBitmap(dc, std::max(1L, client.right), std::max(1L, client.bottom));
            // The old bitmap is kept to be selected back before the deletion, since GDI does not
            // delete a bitmap that is still selected.
            HGDIOBJ old = ::SelectObject(buffer, bitmap);
            if (binding != nullptr) {
                binding->view.paintControl(*binding, buffer, client);
            }
            ::BitBlt(dc, 0, 0, client.right, client.bottom, buffer, 0, 0, SRCCOPY);
            ::SelectObject(buffer, old);
            ::DeleteObject(bitmap);
            ::DeleteDC(buffer);
            ::EndPaint(window, &paint);
            return 0;
        }
        case WM_NCHITTEST:
            // Frames let the clicks through to the controls stacked above them.
            if (binding != nullptr && binding->control.kind() == ControlKind::Frame) {
                return HTTRANSPARENT;
            }
            break;
        default:
            break;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

// The steps depend on each other: the classes before the main window, that window before its child
// controls, the controls before the tips attached to them and before the names, which read texts
// the first sync has set. The last call gives the window its real size and title.
MainView::MainView(MainWindow& model, Win32Platform& platform, HINSTANCE instance)
    : model_(model), platform_(platform), instance_(instance) {
    // Read once from the screen; the layout's twips and the font heights are all scaled with this
    // value.
    HDC screen = ::GetDC(nullptr);
    dpi_ = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);

    WNDCLASSEXW main{};
    main.cbSize = sizeof main;
    main.lpfnWndProc = mainProcedure;
    main.hInstance = instance_;
    main.hIcon = ::LoadIconW(instance_, MAKEINTRESOURCEW(1));
    main.hIconSm =
        static_cast<HICON>(::LoadImageW(instance_, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                        ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
    main.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    // A system colour stands in for a brush here as its number plus one, since 0 would mean no
    // brush.
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    main.lpszClassName = kMainClass;
    ::RegisterClassExW(&main);
    WNDCLASSEXW painted{};
    // No background brush in this class, because its procedure draws the background itself.
    painted.cbSize = sizeof painted;
    painted.lpfnWndProc = paintedProcedure;
    painted.hInstance = instance_;
    painted.hCursor = main.hCursor;
    painted.lpszClassName = kPaintedClass;
    ::RegisterClassExW(&painted);

    // Without a sizing border or a maximize box the user cannot resize the window; windowChanged
    // sets its size. WS_CLIPCHILDREN keeps the window's own background off the controls. It is
    // created hidden until show.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
    ::CreateWindowExW(WS_EX_ACCEPTFILES, kMainClass, widen(MainWindow::kTitle).c_str(), style, CW_USEDEFAULT,
                      CW_USEDEFAULT, 100, 100, nullptr, nullptr, instance_, this);
    // window_ was already set during WM_NCCREATE, so the handle returned by the creation is not
    // needed.
    platform_.setWindow(window_);
    createControls();
    createTips();
    nameForAssistiveTools();
    model_.setWindowObserver(this);
    windowChanged();
}

// Takes things apart in order: first the model's pointers to this view and its bindings, so that
// no change is reported to a dead object, then the window, then what its drawing used.
MainView::~MainView() {
    model_.setWindowObserver(nullptr);
    for (const auto& binding : bindings_) {
        binding->control.setObserver(nullptr);
    }
    // The user data is cleared first, so messages sent during the destruction go to the default
    // procedure and not into a half-destroyed view.
    if (window_ != nullptr) {
        ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        ::DestroyWindow(window_);
    }
    if (accessibility_ != nullptr) {
        accessibility_->Release();
    }
    // Fonts and brushes go after the windows, which were still using them.
    for (const auto& [key, font] : fonts_) {
        ::DeleteObject(font);
    }
    for (const auto& [colour, brush] : brushes_) {
        ::DeleteObject(brush);
    }
}

// Creates one native window per control, without a size and hidden, then stacks them in the
// model's order and lets the first sync place, enable and show them. Captions of command and
// option buttons are set here and nowhere else, since syncState does not touch them.
void MainView::createControls() {
    int stack = 0;
    for (Control* control : model_.controls()) {
        auto binding = std::make_unique<Binding>(*this, *control, stack++);
        const wchar_t* windowClass = L"BUTTON";
        // The controls overlap as siblings; WS_CLIPSIBLINGS keeps one from drawing over those
        // stacked above it.
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
        DWORD extended = 0;
        std::wstring caption;
        switch (control->kind()) {
            case ControlKind::TextBox: {
                windowClass = L"EDIT";
                extended = WS_EX_CLIENTEDGE;
                // In a field of several lines Enter starts a new line and the text scrolls down; a
                // single line scrolls sideways.
                style |= static_cast<const TextBox&>(*control).multiLine()
                             ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | ES_WANTRETURN
                             : ES_AUTOHSCROLL;
                break;
            }
            case ControlKind::ComboBox:
                windowClass = L"COMBOBOX";
                // This style has no typing in the field: the choice can only be one of the
                // entries.
                style |= CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL;
                break;
            case ControlKind::CheckBox:
                // A check box drawn as a button that stays down, with a check mark, while checked: drawn
                // by the view, in the layout's colours.
                style |= BS_OWNERDRAW;
                caption = shownText(static_cast<const CheckBox&>(*control).caption());
                break;
            case ControlKind::OptionButton:
                // Not the automatic radio style: Windows leaves the mark alone after a click, the
                // model decides, and sync sets the mark.
                style |= BS_RADIOBUTTON | BS_MULTILINE;
                caption = shownText(static_cast<const OptionButton&>(*control).caption());
                break;
            case ControlKind::CommandButton:
                // A button with a picture is drawn in drawButton; the others are drawn by Windows.
                style |= isPictureButton(*control) ? BS_OWNERDRAW : BS_PUSHBUTTON | BS_MULTILINE;
                caption = shownText(static_cast<const CommandButton&>(*control).caption());
                break;
            case ControlKind::ProgressBar:
                windowClass = PROGRESS_CLASSW;
                style |= PBS_SMOOTH;
                break;
            case ControlKind::Label:
            case ControlKind::Frame:
            case ControlKind::ImageBox:
                windowClass = kPaintedClass;
                break;
        }
        if (takesFocus(*control)) {
            style |= WS_TABSTOP;
        }
        // The binding is passed only to the painted class, whose procedure reads it at
        // WM_NCCREATE. All windows are direct children of the main window, also those the model
        // places inside a frame.
        HWND made = ::CreateWindowExW(extended, windowClass, caption.c_str(), style, 0, 0, 0, 0, window_,
                                      nullptr, instance_, isPainted(*control) ? binding.get() : nullptr);
        binding->window = made;
        if (control->kind() == ControlKind::OptionButton) {
            // Drawn without the visual style, which would ignore the layout's colours.
            if (control->look.back || control->look.fore) {
                ::SetWindowTheme(made, L"", L"");
            }
        }
        // Two ways back to the binding: from a window in messages, from a control in shortcuts.
        byWindow_[made] = binding.get();
        byControl_[control] = binding.get();
        control->setObserver(binding.get());
        bindings_.push_back(std::move(binding));
    }
    // The model's order is the stacking order: the background pictures at the bottom, each frame
    // beneath what it holds.
    for (const auto& binding : bindings_) {
        ::SetWindowPos(binding->window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Synced only when all windows exist, because syncing a frame or a picture also reaches other
    // bindings.
    for (const auto& binding : bindings_) {
        sync(*binding);
    }
}

// One tooltip window serves all controls. It watches their mouse messages itself (TTF_SUBCLASS)
// and finds them by window handle (TTF_IDISHWND). The width limit, 400 pixels at 96 dpi, also lets
// longer tips wrap.
void MainView::createTips() {
    tips_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    ::SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, twipsToPixels(6000, dpi_));
    for (const auto& binding : bindings_) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(binding->window);
        // The text is asked for through WM_NOTIFY whenever a tip is shown, so a changed note needs
        // no message to the tooltip.
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        ::SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void MainView::nameForAssistiveTools() {
    // As the Qt window names them: the model's name from the captions around a control, else its own
    // caption, else its tip; the tip describes it where it says more than the name.
    if (FAILED(::CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                  reinterpret_cast<void**>(&accessibility_)))) {
        // Without the service the window texts below are still set; only the accessible names and
        // descriptions are left out.
        accessibility_ = nullptr;
    }
    for (const auto& binding : bindings_) {
        const Control& control = binding->control;
        const std::wstring tip = shown(control.look.toolTip);
        std::wstring name = shown(control.look.accessibleName);
        if (name.empty()) {
            name = windowText(binding->window);
        }
        // A label's window has no text of its own at this point, so its caption is taken from the
        // binding, which the first sync has filled.
        if (name.empty()) {
            name = control.kind() == ControlKind::Label ? binding->text : tip;
        }
        // A picture button draws no text: its window text is its name for the tools that read that.
        if (isPictureButton(control) || isPainted(control)) {
            ::SetWindowTextW(binding->window, name.c_str());
        }
        if (accessibility_ != nullptr && !name.empty()) {
            accessibility_->SetHwndPropStr(binding->window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                           PROPID_ACC_NAME, name.c_str());
            // A tip equal to the name would be read out twice.
            if (!tip.empty() && tip != name) {
                accessibility_->SetHwndPropStr(binding->window, static_cast<DWORD>(OBJID_CLIENT),
                                               CHILDID_SELF, PROPID_ACC_DESCRIPTION, tip.c_str());
            }
        }
    }
}

void MainView::show(int showCommand) {
    ::ShowWindow(window_, showCommand);
    ::UpdateWindow(window_);
    // The keyboard starts where the tab order does (the open button).
    moveFocus(false);
}

// Null for a control that has no binding.
HWND MainView::controlWindow(const Control& control) const {
    const auto it = byControl_.find(&control);
    return it != byControl_.end() ? it->second->window : nullptr;
}

// Walks up through the parents, so a window inside a control, such as a part of a list, leads to
// that control. The main window, a null handle and foreign windows give null.
MainView::Binding* MainView::bindingOf(HWND control) const {
    for (HWND at = control; at != nullptr && at != window_; at = ::GetParent(at)) {
        if (const auto it = byWindow_.find(at); it != byWindow_.end()) {
            return it->second;
        }
    }
    return nullptr;
}

// A control's place is relative to its container, while its window lies directly in the main
// window, so the offsets of all containers are added. The sum is made in twips and rounded once: a
// control at 300 in a frame at 1200 stands at 1500 twips, 100 pixels at 96 dpi.
RECT MainView::placeOf(const Control& control) const {
    Rect twips = control.look.geometry;
    for (const Control* container = control.container; container != nullptr;
         container = container->container) {
        twips.left += container->look.geometry.left;
        twips.top += container->look.geometry.top;
    }
    return toPixels(twips, dpi_);
}

// The windows of a frame and its members are siblings, so Windows does not hide the members along
// with the frame; the whole chain of containers is asked here.
bool MainView::effectivelyVisible(const Control& control) const {
    for (const Control* at = &control; at != nullptr; at = at->container) {
        if (!at->visible()) {
            return false;
        }
    }
    return true;
}

// The same rule for enabling: one disabled container disables what it holds.
bool MainView::effectivelyEnabled(const Control& control) const {
    for (const Control* at = &control; at != nullptr; at = at->container) {
        if (!at->enabled()) {
            return false;
        }
    }
    return true;
}

// Returns a font owned by the view and shared by all controls with the same look, so the caller
// must not delete it. A control without a font, or with a size of 0 or less, gets 8 points.
HFONT MainView::fontFor(const Control& control, bool marked) {
    Font font;
    font.points = 8;
    if (control.look.font) {
        font = *control.look.font;
        if (font.points <= 0) {
            font.points = 8;
        }
    }
    const std::string& language = currentLanguage();
    const std::wstring face = faceFor(font, language);
    // An unapplied edit shows in bold (and underlined where the design font is bold already).
    const bool designBold = font.weight >= 600;
    // A marked font of weight 400 turns bold; one of 700 keeps its weight and is underlined, since
    // more weight would not show.
    const int weight = marked && !designBold ? FW_BOLD : font.weight;
    const bool underline = marked && designBold;
    // The CJK faces have no italic: a slanted Han caption looks broken, so it stands upright.
    const bool italic = font.italic && language == "en";
    // A negative height asks for the size of the characters without the line's extra space. 8
    // points at 96 dpi are 10.67 pixels, so -11.
    const int height = -static_cast<int>(std::lround(font.points * dpi_ / 72.0));
    const auto key = std::make_tuple(face, height, weight, italic, underline);
    if (const auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    LOGFONTW logical{};
    logical.lfHeight = height;
    logical.lfWeight = weight;
    logical.lfItalic = italic ? TRUE : FALSE;
    logical.lfUnderline = underline ? TRUE : FALSE;
    logical.lfCharSet = DEFAULT_CHARSET;
    logical.lfQuality = CLEARTYPE_QUALITY;
    // At most 31 characters are copied; the zeroed structure supplies the final null.
    face.copy(logical.lfFaceName, LF_FACESIZE - 1);
    HFONT made = ::CreateFontIndirectW(&logical);
    fonts_[key] = made;
    return made;
}

// Cached because colours returns these brushes to Windows, which uses them after the call and does
// not delete them. The destructor does.
HBRUSH MainView::brush(COLORREF colour) {
    if (const auto it = brushes_.find(colour); it != brushes_.end()) {
        return it->second;
    }
    HBRUSH made = ::CreateSolidBrush(colour);
    brushes_[colour] = made;
    return made;
}

// The lookup by language happens here, so callers pass the plain name.
std::shared_ptr<Picture> MainView::pictureFor(const std::string& resource) const {
    return loadPictureResource(languagePicture(resource));
}

// A note on the control takes the place of its fixed tip for as long as it is set.
std::wstring MainView::tipOf(const Binding& binding) const {
    const Message& note = binding.control.note();
    return shown(note.empty() ? binding.control.look.toolTip : note);
}

// The way from the model to the native window. Each part is compared with what the binding
// remembers and sent only if it differs, which keeps frequent calls cheap and avoids flicker.
void MainView::sync(Binding& binding) {
    if (binding.window == nullptr) {
        return;
    }
    binding.syncing = true;
    Control& control = binding.control;
    const RECT place = placeOf(control);
    if (!binding.place || !::EqualRect(&*binding.place, &place)) {
        binding.place = place;
        int height = place.bottom - place.top;
        // The height given to a drop-down list covers its opened part as well: a field of 21
        // pixels becomes a window of 277.
        if (control.kind() == ControlKind::ComboBox) {
            height += kDropDownPixels;
        }
        ::MoveWindow(binding.window, place.left, place.top, place.right - place.left, height, TRUE);
    }
    const bool enabled = effectivelyEnabled(control);
    if (binding.enabled != enabled) {
        binding.enabled = enabled;
        // A read locks the list it was chosen in; the keyboard user's focus comes back with it.
        if (!enabled && ::GetFocus() == binding.window) {
            // The focus is asked for before EnableWindow, while the control still holds it.
            binding.focusToReturn = true;
        }
        ::EnableWindow(binding.window, enabled ? TRUE : FALSE);
        if (enabled && binding.focusToReturn) {
            binding.focusToReturn = false;
            // The focus returns only if no other control has taken it in the meantime.
            if (::GetFocus() == nullptr || ::GetFocus() == window_) {
                ::SetFocus(binding.window);
            }
        }
        // These windows draw their own grey text, so a change of state needs a repaint.
        if (isPainted(control)) {
            ::InvalidateRect(binding.window, nullptr, FALSE);
        }
    }
    // Empty at first, so the first sync also sends the initial font.
    if (binding.marked != control.marked()) {
        binding.marked = control.marked();
        ::SendMessageW(binding.window, WM_SETFONT,
                       reinterpret_cast<WPARAM>(fontFor(control, *binding.marked)), TRUE);
    }
    syncState(binding);
    // The progress bar syncs once per scanned byte: the tip is rendered again only when it changed.
    if (!binding.tipShown || binding.note != control.note()) {
        // The flag covers the first call, when an empty note equals the remembered one although no
        // tip has been rendered.
        binding.tipShown = true;
        binding.note = control.note();
        binding.tip = tipOf(binding);
    }
    const bool visible = effectivelyVisible(control);
    if (binding.visible != visible) {
        binding.visible = visible;
        ::ShowWindow(binding.window, visible ? SW_SHOWNA : SW_HIDE);
        // What a frame holds shows and hides with it.
        if (control.kind() == ControlKind::Frame) {
            // The members decide for themselves through effectivelyVisible, so one that is hidden
            // on its own stays hidden. A frame inside this one passes the change on to its own
            // members in turn.
            for (const auto& member : bindings_) {
                if (member->control.container == &control) {
                    sync(*member);
                }
            }
        }
    }
    binding.syncing = false;
}

// The part of sync that depends on the kind of control. The casts rely on kind() naming the real
// type.
void MainView::syncState(Binding& binding) {
    Control& control = binding.control;
    HWND window = binding.window;
    switch (control.kind()) {
        case ControlKind::TextBox: {
            const auto& box = static_cast<const TextBox&>(control);
            // The window's own words (the guide) show in its language; what the player typed stays.
            const std::wstring text = &control == &model_.guideBox
                                          ? toControlText(narrow(shownText(box.text())))
                                          : toControlText(box.text());
            // Compared with the window itself, because typing changes it without the binding
            // knowing. Equal text is not set again: that would throw the caret back to the start
            // at each keystroke.
            if (windowText(window) != text) {
                ::SetWindowTextW(window, text.c_str());
            }
            break;
        }
        case ControlKind::Label: {
            const auto& label = static_cast<const Label&>(control);
            // A message set on the label goes before its plain caption.
            const std::wstring text =
                label.message().empty() ? shownText(label.caption()) : shown(label.message());
            if (binding.text != text) {
                binding.text = text;
                ::InvalidateRect(window, nullptr, FALSE);
                // A label without a name of its own is read by its caption.
                if (label.look.accessibleName.empty() && label.look.toolTip.empty()) {
                    ::SetWindowTextW(window, text.c_str());
                }
            }
            break;
        }
        case ControlKind::Frame: {
            const std::wstring text = shownText(static_cast<const Frame&>(control).caption());
            if (binding.text != text) {
                binding.text = text;
                ::InvalidateRect(window, nullptr, FALSE);
            }
            break;
        }
        case ControlKind::ComboBox: {
            const auto& combo = static_cast<const ComboBox&>(control);
            const auto& items = combo.items();
            // True when the entries already shown are the beginning of the model's. With A, B
            // shown and A, B, C wanted, only C is added; with B wanted the list is emptied and
            // refilled. The size is tested first, since the comparison would otherwise read past
            // the shorter list.
            const bool lead = binding.items.size() <= items.size() &&
                              std::equal(binding.items.begin(), binding.items.end(), items.begin());
            if (!lead || binding.items.size() != items.size()) {
                // The lists are filled one entry at a time: entries already shown stay.
                if (!lead) {
                    ::SendMessageW(window, CB_RESETCONTENT, 0, 0);
                    binding.items.clear();
                }
                for (std::size_t i = binding.items.size(); i < items.size(); ++i) {
                    const std::wstring entry = shownText(items[i]);
                    ::SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
                    // Kept in the model's English, not as translated, so the next comparison with
                    // the model works in any language.
                    binding.items.push_back(items[i]);
                }
                // Emptying the list drops its selection, so the selection is sent again below.
                binding.listIndex.reset();
            }
            // The native selection is asked too, because the user may have moved it while the
            // model stayed where it was. An index of -1 clears the selection.
            if (binding.listIndex != combo.listIndex() ||
                ::SendMessageW(window, CB_GETCURSEL, 0, 0) != combo.listIndex()) {
                binding.listIndex = combo.listIndex();
                ::SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(combo.listIndex()), 0);
            }
            if (binding.placeholder != combo.placeholder()) {
                binding.placeholder = combo.placeholder();
                const std::wstring cue = widen(combo.placeholder());
                ::SendMessageW(window, CB_SETCUEBANNER, 0, reinterpret_cast<LPARAM>(cue.c_str()));
            }
            break;
        }
        case ControlKind::CheckBox: {
            const auto& box = static_cast<const CheckBox&>(control);
            // A value of 1 counts as checked, any other as unchecked.
            const bool checked = box.value() == 1;
            const std::wstring text = shownText(box.caption());
            if (binding.checked != checked || binding.text != text) {
                binding.checked = checked;
                binding.text = text;
                ::InvalidateRect(window, nullptr, FALSE);
            }
            break;
        }
        case ControlKind::OptionButton: {
            const bool checked = static_cast<const OptionButton&>(control).value();
            if (binding.checked != checked) {
                binding.checked = checked;
                ::SendMessageW(window, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
            }
            break;
        }
        case ControlKind::ImageBox: {
            const auto& image = static_cast<const ImageBox&>(control);
            std::string source;
            // A file goes first, then a numbered list picture, then the fixed resource: number 3
            // becomes "ImageList1/3.jpg". The prefix "file:" keeps paths apart from resource
            // names.
            if (!image.filePath().empty()) {
                source = "file:" + languageFile(image.filePath());
            } else if (image.listPicture() > 0) {
                source = "ImageList1/" + std::to_string(image.listPicture()) + ".jpg";
            } else if (!image.resource.empty()) {
                source = image.resource;
            }
            if (binding.pictureSource != source) {
                // Remembered before loading, so a file that fails is not tried again at each sync.
                // A file whose content changes under the same path is not reloaded either.
                binding.pictureSource = source;
                binding.picture = nullptr;
                if (source.starts_with("file:")) {
                    try {
                        binding.picture = loadPictureFile(source.substr(5));
                    } catch (const std::exception&) {
                        binding.picture = nullptr;  // checked before it was shown; gone since
                    }
                } else if (!source.empty()) {
                    binding.picture = pictureFor(source);
                }
                ::InvalidateRect(window, nullptr, FALSE);
                // The labels drawn over it show it through.
                for (const auto& other : bindings_) {
                    // They hold a copy of this picture in their own background, which paintBeneath
                    // must draw anew.
                    if (other->stack > binding.stack && other->control.look.transparent) {
                        ::InvalidateRect(other->window, nullptr, FALSE);
                    }
                }
            }
            break;
        }
        case ControlKind::ProgressBar: {
            // Called once per scanned byte: only doubles and ints until the shown value really moves.
            const auto& bar = static_cast<const ProgressBar&>(control);
            // The native bar always runs from 0 to 10000 and the model's range is mapped onto it.
            // A new range resets the remembered position, so that the position is sent again.
            if (binding.barMinimum != bar.minimum() || binding.barMaximum != bar.maximum()) {
                binding.barMinimum = bar.minimum();
                binding.barMaximum = bar.maximum();
                ::SendMessageW(window, PBM_SETRANGE32, 0, kProgressSteps);
                binding.barValue = -1;
            }
            const double span = bar.maximum() - bar.minimum();
            // From 0 to 200, a value of 50 gives a share of 0.25 and position 2500. An empty or
            // reversed range gives 0.
            double share = span > 0 ? (bar.value() - bar.minimum()) / span : 0;
            // clamp lets a value that is no number pass, and rounding that has no defined result.
            if (std::isnan(share)) {
                share = 0;
            }
            const int value = static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kProgressSteps));
            if (binding.barValue != value) {
                binding.barValue = value;
                ::SendMessageW(window, PBM_SETPOS, static_cast<WPARAM>(value), 0);
            }
            break;
        }
        case ControlKind::CommandButton:
            // Nothing to update: the caption is set at creation, and the pictures are chosen while
            // drawing.
            break;
    }
}

template <class Action>
void MainView::forward(Binding& binding, Action&& action) {
    // The user's actions on controls reach the model through here. An exception must not leave
    // through the window procedure into Windows, so it ends as a message box.
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        platform_.showMessage(messageOf(error), Platform::MessageIcon::Exclamation);
    }
    // The handler may have left the control as it was while the native control already moved on.
    binding.checked.reset();
    // With the remembered state cleared, sync sends the model's state even where it has not
    // changed. If the user picks entry 3 and the handler stays at 1, the list goes back to 1.
    binding.listIndex.reset();
    sync(binding);
}

// Turns a control's notification into the matching call on the model. Anything sent while the
// binding is syncing comes from the view's own writing and is dropped.
void MainView::command(Binding& binding, int code) {
    if (binding.syncing) {
        return;
    }
    Control& control = binding.control;
    switch (control.kind()) {
        case ControlKind::CheckBox:
            if (code == BN_CLICKED) {
                forward(binding, [&] { static_cast<CheckBox&>(control).click(); });
            }
            break;
        case ControlKind::OptionButton:
            if (code == BN_CLICKED) {
                forward(binding, [&] { static_cast<OptionButton&>(control).click(); });
            }
            break;
        case ControlKind::CommandButton:
            if (code == BN_CLICKED) {
                forward(binding, [&] { static_cast<CommandButton&>(control).click(); });
            }
            break;
        case ControlKind::TextBox:
            // Sent at each change, so the model gets the whole text with every keystroke.
            if (code == EN_CHANGE) {
                const std::string text = narrow(windowText(binding.window));
                forward(binding, [&] { static_cast<TextBox&>(control).setText(text); });
            }
            break;
        case ControlKind::ComboBox: {
            auto& combo = static_cast<ComboBox&>(control);
            const int chosen = static_cast<int>(::SendMessageW(binding.window, CB_GETCURSEL, 0, 0));
            // While the list is open, moving through the entries changes only the highlight. The
            // model hears of it once, at the closing, and only if the entry differs from its own.
            const bool dropped = ::SendMessageW(binding.window, CB_GETDROPPEDSTATE, 0, 0) != 0;
            // The arrow keys on a closed list choose at once; an open list chooses as it closes.
            if ((code == CBN_SELCHANGE && !dropped) || (code == CBN_CLOSEUP && chosen != combo.listIndex())) {
                forward(binding, [&] { combo.pick(chosen); });
            } else if (code == CBN_SELENDCANCEL) {
                // The list was left without a choice: the highlight returns to the model's entry.
                binding.listIndex.reset();
                sync(binding);
            }
            break;
        }
        default:
            break;
    }
}

// Answers Windows' question for a control's colours: text and background are set on dc, and the
// returned brush fills the rest. Where the layout names no background the default procedure
// answers.
LRESULT MainView::colours(HDC dc, HWND control, UINT message) {
    Binding* binding = bindingOf(control);
    if (binding == nullptr) {
        return ::DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc),
                                reinterpret_cast<LPARAM>(control));
    }
    const Look& look = binding->control.look;
    // A disabled control is left out, so that it keeps the grey of the system.
    if (look.fore && ::IsWindowEnabled(binding->window)) {
        ::SetTextColor(dc, toColorRef(*look.fore));
    }
    std::optional<Colour> back = look.back;
    // A control inside a frame takes the frame's colour where it names none.
    if (!back && binding->control.container != nullptr) {
        back = binding->control.container->look.back;
        // Fields and lists keep the system's background inside a coloured frame, unless they name
        // a colour themselves.
        if (binding->control.kind() == ControlKind::TextBox ||
            binding->control.kind() == ControlKind::ComboBox) {
            back.reset();
        }
    }
    if (back) {
        ::SetBkColor(dc, toColorRef(*back));
        return reinterpret_cast<LRESULT>(brush(toColorRef(*back)));
    }
    return ::DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc),
                            reinterpret_cast<LPARAM>(control));
}

// A window cannot be seen through, so a transparent label redraws what lies under it: the window's
// background, then the visible pictures and coloured frames stacked lower, from the bottom up.
void MainView::paintBeneath(const Binding& binding, HDC dc) {
    RECT own;
    ::GetWindowRect(binding.window, &own);
    ::MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&own), 2);
    RECT client{0, 0, own.right - own.left, own.bottom - own.top};
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    for (const auto& other : bindings_) {
        // bindings_ is in stacking order, so nothing after this one lies beneath.
        if (other->stack >= binding.stack) {
            break;
        }
        if (!other->visible.value_or(false)) {
            continue;
        }
        // Visible means synced, and sync sets the place before the visibility, so the place is
        // known here. It is in the main window's coordinates, as own is.
        RECT beneath = *other->place;
        RECT overlap;
        if (!::IntersectRect(&overlap, &beneath, &own)) {
            continue;
        }
        ::OffsetRect(&beneath, -own.left, -own.top);
        // The picture is drawn at its full size, shifted by the label's position. With the picture
        // at 100 and the label at 130 it starts at -30, so the part shown lines up with its
        // surroundings.
        if (other->control.kind() == ControlKind::ImageBox && other->picture) {
            other->picture->draw(dc, beneath);
        } else if (other->control.kind() == ControlKind::Frame && other->control.look.back) {
            ::FillRect(dc, &beneath, brush(toColorRef(*other->control.look.back)));
        }
    }
}

// Draws a label, frame or picture box into the buffer of paintedProcedure. A control that names no
// background takes its container's, else the system's button colour.
void MainView::paintControl(Binding& binding, HDC dc, const RECT& client) {
    const Control& control = binding.control;
    const Look& look = control.look;
    std::optional<Colour> back = look.back;
    if (!back && control.container != nullptr) {
        back = control.container->look.back;
    }
    if (control.kind() == ControlKind::ImageBox) {
        // Without a picture, or with one that failed to load, the box is just its background.
        if (binding.picture) {
            binding.picture->draw(dc, client);
        } else {
            ::FillRect(dc, &client, back ? brush(toColorRef(*back)) : ::GetSysColorBrush(COLOR_BTNFACE));
        }
        return;
    }
    if (look.transparent) {
        paintBeneath(binding, dc);
    } else {
        ::FillRect(dc, &client, back ? brush(toColorRef(*back)) : ::GetSysColorBrush(COLOR_BTNFACE));
    }
    HGDIOBJ oldFont = ::SelectObject(dc, fontFor(control, binding.marked.value_or(false)));
    ::SetBkMode(dc, TRANSPARENT);
    COLORREF fore = look.fore ? toColorRef(*look.fore) : ::GetSysColor(COLOR_BTNTEXT);
    // A control not synced yet counts as enabled.
    if (!binding.enabled.value_or(true)) {
        fore = ::GetSysColor(COLOR_GRAYTEXT);
    }
    ::SetTextColor(dc, fore);
    if (control.kind() == ControlKind::Frame) {
        TEXTMETRICW metrics;
        ::GetTextMetricsW(dc, &metrics);
        RECT edge = client;
        // The border starts at half the text's height, so that the caption sits on its upper line.
        edge.top = metrics.tmHeight / 2;
        ::DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
        if (!binding.text.empty()) {
            RECT text{8, 0, client.right - 8, metrics.tmHeight};
            ::DrawTextW(dc, binding.text.c_str(), static_cast<int>(binding.text.size()), &text,
                        DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
            // Fills a strip behind the caption to break the border there, two pixels wider on both
            // sides and ending at least four pixels before the right edge.
            RECT behind{text.left - 2, 0, std::min(text.right + 2, client.right - 4), metrics.tmHeight};
            ::FillRect(dc, &behind, back ? brush(toColorRef(*back)) : ::GetSysColorBrush(COLOR_BTNFACE));
            // The text ends with the strip; a caption too long for it is cut with an ellipsis.
            text.right = behind.right;
            ::DrawTextW(dc, binding.text.c_str(), static_cast<int>(binding.text.size()), &text,
                        DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
    } else {
        drawCaption(dc, binding.text, client);
    }
    ::SelectObject(dc, oldFont);
}

namespace {

void drawCaption(HDC dc, const std::wstring& caption, const RECT& area) {
    // Lines one em apart, as the Qt window sets its captions: the CJK faces' taller line spacing would
    // push a second line out of the layout's two-line labels.
    TEXTMETRICW metrics;
    ::GetTextMetricsW(dc, &metrics);
    // The height without its internal leading is one em. With a height of 16 and a leading of 3
    // the pitch is 13 and the baseline lies 11 pixels down.
    const int pitch = std::max(1, static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading));
    const int baseline = static_cast<int>(std::lround(pitch * kBaselineInEm));
    const int width = area.right - area.left;
    const auto fits = [&](const std::wstring& text) {
        SIZE size;
        ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx <= width;
    };
    // A line may end after a space, hyphen or slash, and before or after any character from 0x2E80
    // on, where the East Asian scripts begin, since they are written without spaces.
    const auto breaksAfter = [](wchar_t c, wchar_t next) {
        return c == L' ' || c == L'-' || c == L'\\' || c == L'/' || c >= 0x2E80 || next >= 0x2E80;
    };
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start <= caption.size()) {
        std::size_t end = caption.find(L'\n', start);
        // One paragraph up to the next line feed, or the rest of the caption. An empty paragraph
        // adds no line, so blank lines are not kept.
        std::wstring paragraph = caption.substr(start, end == std::wstring::npos ? end : end - start);
        if (!paragraph.empty() && paragraph.back() == L'\r') {
            paragraph.pop_back();
        }
        // Each line takes the most words that fit; a word wider than the label is cut where it must.
        while (!paragraph.empty()) {
            std::size_t taken = paragraph.size();
            if (!fits(paragraph)) {
                std::size_t lastBreak = 0;
                // Starts at 1 so that at least one character is taken even when none fits; with 0
                // the loop would not end.
                std::size_t lastFit = 1;
                // Tries ever longer beginnings. For "open the save" with room for "open the s",
                // the last fit is 10 and the last break 9, so the line becomes "open the" and
                // "save" remains.
                for (std::size_t i = 1; i <= paragraph.size(); ++i) {
                    if (!fits(paragraph.substr(0, i))) {
                        break;
                    }
                    lastFit = i;
                    if (i < paragraph.size() && breaksAfter(paragraph[i - 1], paragraph[i])) {
                        lastBreak = i;
                    }
                }
                taken = lastBreak > 0 ? lastBreak : lastFit;
            }
            std::wstring line = paragraph.substr(0, taken);
            while (!line.empty() && line.back() == L' ') {
                line.pop_back();
            }
            lines.push_back(line);
            paragraph.erase(0, taken);
            // The spaces at the break belong to neither line.
            while (!paragraph.empty() && paragraph.front() == L' ') {
                paragraph.erase(0, 1);
            }
        }
        if (end == std::wstring::npos) {
            break;
        }
        start = end + 1;
    }
    // With this alignment the y given below is the text's baseline, not its top. The old setting
    // is put back afterwards.
    const UINT oldAlign = ::SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ::ExtTextOutW(dc, area.left, area.top + static_cast<int>(i) * pitch + baseline, 0, nullptr,
                      lines[i].c_str(), static_cast<UINT>(lines[i].size()), nullptr);
    }
    ::SetTextAlign(dc, oldAlign);
}

}  // namespace

// Draws the buttons created as owner-drawn: check boxes, and command buttons with a picture.
void MainView::drawButton(const DRAWITEMSTRUCT& item) {
    Binding* binding = bindingOf(item.hwndItem);
    if (binding == nullptr) {
        return;
    }
    if (binding->control.kind() == ControlKind::CheckBox) {
        drawCheckButton(*binding, item);
        return;
    }
    const auto& button = static_cast<const CommandButton&>(binding->control);
    std::string name = button.picture;
    // Disabled goes before pressed, and a state without a picture of its own shows the normal one.
    if ((item.itemState & ODS_DISABLED) != 0 && !button.disabledPicture.empty()) {
        name = button.disabledPicture;
    } else if ((item.itemState & ODS_SELECTED) != 0 && !button.pressedPicture.empty()) {
        name = button.pressedPicture;
    }
    const std::shared_ptr<Picture> picture = pictureFor(name);
    // A picture that cannot be had leaves a plain push button, so the control stays visible.
    if (picture) {
        picture->draw(item.hDC, item.rcItem);
    } else {
        ::DrawFrameControl(item.hDC, const_cast<RECT*>(&item.rcItem), DFC_BUTTON,
                           DFCS_BUTTONPUSH | ((item.itemState & ODS_SELECTED) != 0 ? DFCS_PUSHED : 0));
    }
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = item.rcItem;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(item.hDC, &focus);
    }
}

// Checked and held down look alike in the sunken edge; only the check mark tells them apart.
void MainView::drawCheckButton(Binding& binding, const DRAWITEMSTRUCT& item) {
    const Look& look = binding.control.look;
    const bool checked = binding.checked.value_or(false);
    const bool down = checked || (item.itemState & ODS_SELECTED) != 0;
    HDC dc = item.hDC;
    RECT area = item.rcItem;
    ::FillRect(dc, &area, look.back ? brush(toColorRef(*look.back)) : ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawEdge(dc, &area, down ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    COLORREF fore = look.fore ? toColorRef(*look.fore) : ::GetSysColor(COLOR_BTNTEXT);
    if ((item.itemState & ODS_DISABLED) != 0) {
        fore = ::GetSysColor(COLOR_GRAYTEXT);
    }
    HGDIOBJ oldFont = ::SelectObject(dc, fontFor(binding.control, binding.marked.value_or(false)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, fore);
    RECT text = area;
    ::InflateRect(&text, -3, -2);
    if (checked) {
        // The check mark, left of the caption, a stroke as thick as the caption's.
        const int size = std::max(6, static_cast<int>(text.bottom - text.top) / 3);
        const int x = text.left + 1;
        const int y = (text.top + text.bottom) / 2;
        // In a text area 36 pixels high the mark is 12 wide with a stroke of 3: from x, y down to
        // x + 4, y + 4 and up to x + 12, y - 6.
        HPEN pen = ::CreatePen(PS_SOLID, std::max(2, size / 4), fore);
        HGDIOBJ oldPen = ::SelectObject(dc, pen);
        const POINT mark[] = {{x, y}, {x + size / 3, y + size / 3}, {x + size, y - size / 2}};
        ::Polyline(dc, mark, 3);
        ::SelectObject(dc, oldPen);
        ::DeleteObject(pen);
        // The caption is centred in what the mark leaves free.
        text.left += size + 2;
    }
    // One pixel right and down, as the text of a pressed button moves.
    if (down) {
        ::OffsetRect(&text, 1, 1);
    }
    // A copy, because measuring rewrites the rectangle it is given.
    RECT measured = text;
    ::DrawTextW(dc, binding.text.c_str(), static_cast<int>(binding.text.size()), &measured,
                DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    const int height = measured.bottom - measured.top;
    // DrawText centres vertically only single lines, so the measured block is centred by hand.
    // Text higher than the button starts at the top.
    text.top += std::max(0, static_cast<int>(text.bottom - text.top - height) / 2);
    ::DrawTextW(dc, binding.text.c_str(), static_cast<int>(binding.text.size()), &text,
                DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
    ::SelectObject(dc, oldFont);
    if ((item.itemState & ODS_FOCUS) != 0) {
        RECT focus = area;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(dc, &focus);
    }
}

// Finds the next control in tab order and focuses it. The order is built anew at each call, since
// controls are enabled, hidden and uncovered all the time.
void MainView::moveFocus(bool backwards) {
    RECT client;
    ::GetClientRect(window_, &client);
    std::vector<const Binding*> order;
    for (const auto& binding : bindings_) {
        // While the window is half wide, the right half lies outside it: Tab must not go where
        // nobody can see.
        if (takesFocus(binding->control) && ::IsWindowEnabled(binding->window) &&
            ::IsWindowVisible(binding->window) && binding->place && binding->place->left < client.right) {
            order.push_back(binding.get());
        }
    }
    if (order.empty()) {
        return;
    }
    // Controls with the same tab index keep their stacking order.
    std::stable_sort(order.begin(), order.end(), [](const Binding* a, const Binding* b) {
        return a->control.look.tabIndex < b->control.look.tabIndex;
    });
    const Binding* current = bindingOf(::GetFocus());
    auto at = std::find(order.begin(), order.end(), current);
    // When the focus is on none of the candidates, forwards starts at the first and backwards at
    // the last.
    std::size_t next = 0;
    if (at != order.end()) {
        const auto index = static_cast<std::size_t>(at - order.begin());
        // Wraps at both ends. Adding the size before taking 1 off keeps the unsigned number from
        // running below 0: back from index 0 of 5 gives 4.
        next = backwards ? (index + order.size() - 1) % order.size() : (index + 1) % order.size();
    } else if (backwards) {
        next = order.size() - 1;
    }
    HWND target = order[next]->window;
    ::SetFocus(target);
    // Selects the whole text, so that typing replaces it.
    if (order[next]->control.kind() == ControlKind::TextBox) {
        ::SendMessageW(target, EM_SETSEL, 0, -1);
    }
}

// Handles the keys of the window before they reach a control; true means the message is used up.
// Messages for other windows, such as the roster's, pass through.
bool MainView::preTranslate(MSG& message) {
    if (message.message != WM_KEYDOWN || (message.hwnd != window_ && !::IsChild(window_, message.hwnd))) {
        return false;
    }
    // The high bit says that the key is down.
    const bool control = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
    if (message.wParam == VK_TAB && !control && (::GetKeyState(VK_MENU) & 0x8000) == 0) {
        // An open list closes first, keeping what was chosen in it.
        if (Binding* binding = bindingOf(message.hwnd);
            binding != nullptr && binding->control.kind() == ControlKind::ComboBox &&
            ::SendMessageW(binding->window, CB_GETDROPPEDSTATE, 0, 0) != 0) {
            ::SendMessageW(binding->window, CB_SHOWDROPDOWN, FALSE, 0);
        }
        // Comes after the open list has closed, so that its choice has reached the model before
        // the focus leaves.
        moveFocus((::GetKeyState(VK_SHIFT) & 0x8000) != 0);
        return true;
    }
    if (Binding* option = bindingOf(message.hwnd);
        option != nullptr && option->control.kind() == ControlKind::OptionButton &&
        (message.wParam == VK_UP || message.wParam == VK_DOWN || message.wParam == VK_LEFT ||
         message.wParam == VK_RIGHT)) {
        // The arrow keys move within the group and choose the button they reach, as in Qt's groups.
        const auto& group = static_cast<OptionButton&>(option->control).group;
        const auto at = std::find(group.begin(), group.end(), &option->control);
        if (at != group.end() && group.size() > 1) {
            const bool back = message.wParam == VK_UP || message.wParam == VK_LEFT;
            const auto index = static_cast<std::size_t>(at - group.begin());
            // Steps on until a button can take the focus, passing over disabled and hidden ones
            // and wrapping at the ends: down from index 6 of 7 goes to 0. If no other button
            // qualifies, nothing changes.
            for (std::size_t step = 1; step < group.size(); ++step) {
                const std::size_t next =
                    back ? (index + group.size() - step) % group.size() : (index + step) % group.size();
                Binding* target = byControl_.at(group[next]);
                if (::IsWindowEnabled(target->window) && ::IsWindowVisible(target->window)) {
                    ::SetFocus(target->window);
                    // Forwarded for the button reached, since that is the one whose handler runs.
                    forward(*target, [&] { group[next]->click(); });
                    break;
                }
            }
        }
        // Used up even if nothing moved.
        return true;
    }
    if (message.wParam == 'O' && control) {
        // Ctrl+O the open button; with Shift, the saves opened last under it.
        Binding* open = byControl_.at(&model_.openButton);
        // The key code is that of the letter with or without Shift, so Shift is asked for
        // separately.
        if ((::GetKeyState(VK_SHIFT) & 0x8000) == 0) {
            forward(*open, [this] { model_.openButton.click(); });
        } else if (onRecentMenu) {
            RECT button;
            ::GetWindowRect(open->window, &button);
            onRecentMenu({button.left, button.bottom});
        }
        return true;
    }
    if (message.wParam == 'T' && control) {
        // Ctrl+T the roster table, as the roster button.
        forward(*byControl_.at(&model_.rosterButton), [this] { model_.rosterButton.click(); });
        return true;
    }
    if (message.wParam == VK_RETURN && control) {
        // Apply from the keyboard, wherever the focus is; the button refuses it while it is off.
        if (Binding* apply = byControl_.at(&model_.applyButton)) {
            // Goes through click and forward like a click with the mouse, so errors are shown in
            // the same way.
            forward(*apply, [this] { model_.applyButton.click(); });
        }
        return true;
    }
    return false;
}

// The model calls this when its title, width or unloaded state changes; the constructor calls it
// once for the start.
void MainView::windowChanged() {
    const std::wstring title = widen(model_.title());
    if (windowText(window_) != title) {
        ::SetWindowTextW(window_, title.c_str());
    }
    // The model's outer width contains a border of 90 twips. That is taken off to get the client
    // width, and Windows then adds the border and title bar it really draws.
    RECT frame{0, 0, twipsToPixels(model_.outerWidth() - kBorderTwips, dpi_),
               twipsToPixels(MainWindow::kClientHeight, dpi_)};
    ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                         static_cast<DWORD>(::GetWindowLongPtrW(window_, GWL_EXSTYLE)));
    RECT now;
    ::GetWindowRect(window_, &now);
    // Sized only on a difference, and with the position kept, so a change of title does not
    // disturb the window.
    if (now.right - now.left != frame.right - frame.left ||
        now.bottom - now.top != frame.bottom - frame.top) {
        ::SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (model_.unloaded() && !unloadReported_) {
        // Set before the callback, so that a further change after unloading cannot report it
        // twice.
        unloadReported_ = true;
        ::ShowWindow(window_, SW_HIDE);
        if (onUnloaded) {
            onUnloaded();
        }
    }
}

LRESULT MainView::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // The hook sees a message first and, by returning true, answers it in place of the view.
    if (LRESULT result = 0; messageHook && messageHook(message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
        case WM_COMMAND:
            // Control notifications carry the control's window here; commands from menus carry 0
            // and are dropped.
            if (lParam != 0) {
                if (Binding* binding = bindingOf(reinterpret_cast<HWND>(lParam))) {
                    command(*binding, HIWORD(wParam));
                }
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
            return colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), message);
        case WM_DRAWITEM:
            drawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            if (header->code == TTN_GETDISPINFOW) {
                auto* tip = reinterpret_cast<NMTTDISPINFOW*>(lParam);
                Binding* binding = bindingOf(reinterpret_cast<HWND>(header->idFrom));
                // idFrom is the control's window because the tips were added with TTF_IDISHWND.
                // The pointer leads into the binding, whose text outlives this call.
                tip->lpszText = binding != nullptr ? binding->tip.data() : const_cast<wchar_t*>(L"");
                return 0;
            }
            break;
        }
        case WM_ACTIVATE:
            // Remembers the focused control when the window is left and focuses it again on
            // return. That case must not reach the default procedure, which would give the focus
            // to the main window itself.
            if (LOWORD(wParam) == WA_INACTIVE) {
                focusBeforeDeactivation_ = ::GetFocus();
            } else if (focusBeforeDeactivation_ != nullptr && ::IsWindow(focusBeforeDeactivation_)) {
                ::SetFocus(focusBeforeDeactivation_);
                return 0;
            }
            break;
        case WM_CONTEXTMENU:
            if (reinterpret_cast<HWND>(wParam) == controlWindow(model_.openButton) && onRecentMenu) {
                // The halves are read as signed numbers, since a monitor left of or above the main
                // one has negative coordinates: 0xFFF6 is -10.
                POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
                if (lParam == -1) {  // from the keyboard: under the button
                    RECT button;
                    ::GetWindowRect(reinterpret_cast<HWND>(wParam), &button);
                    at = {button.left, button.bottom};
                }
                onRecentMenu(at);
                return 0;
            }
            break;
        case WM_DROPFILES: {
            auto drop = reinterpret_cast<HDROP>(wParam);
            // One file opens; several, or none, open nothing.
            if (::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
                // The length returned leaves out the final null, hence one more; resize then cuts
                // the string to what was copied.
                std::wstring name(::DragQueryFileW(drop, 0, nullptr, 0) + 1, L'\0');
                name.resize(::DragQueryFileW(drop, 0, name.data(), static_cast<UINT>(name.size())));
                if (onFileDropped) {
                    onFileDropped(narrow(name));
                }
            }
            ::DragFinish(drop);
            return 0;
        }
        // Closing is the model's decision. The message ends here because the default procedure
        // would destroy the window at once; if the model does unload, windowChanged hides the
        // window and reports it.
        case WM_CLOSE:
            if (!model_.unloaded()) {
                try {
                    model_.unload();
                } catch (const std::exception& error) {
                    platform_.showMessage(messageOf(error), Platform::MessageIcon::Exclamation);
                }
            }
            return 0;
        default:
            break;
    }
    return ::DefWindowProcW(window_, message, wParam, lParam);
}

}  // namespace tv::ui::win32
