/*
 * Builds the main window as a plain model: it gives controls their looks and start states, lists
 * them in z-order, names them for assistive tools and hooks up their handlers. The constructor
 * runs these steps in that order, because naming reads captions and array members that building
 * creates. Afterwards a player's command such as Command1 passes a busy check and runs inside
 * runCommand, which turns an exception into one message followed by the caller's recovery. A scan
 * reports to ProgressBar1 through the observer owned here and yields to events as it goes, so
 * commands can arrive in mid-scan and session.busy() has to hold them off.
 */
#include "ui/main_window.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/messages.h"
#include "ui/bonus.h"
#include "ui/captains.h"
#include "ui/castle_commands.h"
#include "ui/open_file.h"
#include "ui/panels.h"
#include "ui/presets.h"
#include "ui/record_commands.h"
#include "ui/search.h"
#include "ui/selection.h"

namespace tv::ui {

namespace {

// The low byte is red and the third byte is blue: kYellow is 0x0000FFFF, full red and full green
// without blue. Read as web-style RGB it would be cyan.
constexpr Colour kPanelGreen = 0x0080FF80;
constexpr Colour kPaleGreen = 0x00C0FFC0;
constexpr Colour kLightYellow = 0x0080FFFF;
constexpr Colour kYellow = 0x0000FFFF;
constexpr Colour kBlack = 0x00000000;
constexpr Colour kMenuText = 0x80000007;  // system colours, mapped by the view
constexpr Colour kWindowText = 0x80000008;
constexpr Colour kButtonText = 0x80000012;

constexpr int kGb2312 = 134;

// Weight is the one thing that varies between uses: 400 is normal and 700 is bold. The character
// set goes with the Chinese face name.
Font song(int weight) {
    return Font{"宋体", 10.5, weight, false, kGb2312};
}

// Coordinates are left, top, width, height in twips. Calling this again replaces the tab index and
// the tool tip too, so leaving out the last argument clears an earlier tip. Pictures and the label
// arrays pass -1 as their tab index.
void place(Control& c, Rect geometry, int tabIndex, std::string toolTip = {}) {
    c.look.geometry = geometry;
    c.look.tabIndex = tabIndex;
    c.look.toolTip = std::move(toolTip);
}

// Writes both colours, so an empty optional would wipe a colour set earlier. Where just one colour
// is wanted, the code assigns look.back or look.fore directly and leaves the other as it was.
void paint(Control& c, std::optional<Colour> back, std::optional<Colour> fore) {
    c.look.back = back;
    c.look.fore = fore;
}

// Drives ProgressBar1 from a scan; called once per byte, so it does no allocation and no string work.
class ProgressObserver final : public ScanObserver {
public:
    // Keeps references, so both targets must outlive the observer. The bar is a window member
    // declared ahead of scanObserver_, hence built before it and destroyed after it; the platform
    // belongs to the caller of the window's constructor.
    ProgressObserver(ProgressBar& bar, Platform& platform) : bar_(bar), platform_(platform) {}
    void setProgressRange(double minimum, double maximum) override {
        bar_.setMinimum(minimum);
        bar_.setMaximum(maximum);
    }
    void setProgress(double value) override { bar_.setValue(value); }
    // Only the end of a run can be seen: nothing repaints between its values.
    void setProgressRun(double, double last) override { bar_.setValue(last); }
    // Handlers can run inside this call, while the scan is still under way. The idle gate in
    // wireHandlers and the first test in runCommand exist for that moment.
    void yieldToEvents() override { platform_.yieldToEvents(); }

private:
    ProgressBar& bar_;
    Platform& platform_;
};

}  // namespace

MainWindow::MainWindow(Platform& platform)
    : platform_(platform), scanObserver_(std::make_unique<ProgressObserver>(ProgressBar1, platform)) {
    // Handlers are wired last, so the start values set while building meet controls that have no
    // handlers yet.
    buildControls();
    nameForAssistiveTools();
    wireHandlers();
}

MainWindow::~MainWindow() = default;

ScanObserver& MainWindow::scanObserver() {
    return *scanObserver_;
}

// A linear search by exact name that returns the first match. Menu items are looked up separately
// because they are not in controls_.
Control* MainWindow::findControl(const std::string& objectName) const {
    for (Control* c : controls_) {
        if (c->objectName() == objectName) {
            return c;
        }
    }
    for (const CommandButton* item : {&menu.callup, &menu.goodluck}) {
        if (item->objectName() == objectName) {
            // Inside this const method the menu member is const, while controls_ stores pointers
            // to non-const controls, so the cast is needed in this branch alone.
            return const_cast<CommandButton*>(item);  // NOLINT: the menu is owned by this window
        }
    }
    return nullptr;
}

// The new width is stored before the observer is told, so an observer that reads outerWidth() gets
// the new value. Setting the current width again, such as 9210 at the start, causes no
// notification.
void MainWindow::setOuterWidth(int twips) {
    if (outerWidth_ != twips) {
        outerWidth_ = twips;
        if (windowObserver_ != nullptr) {
            windowObserver_->windowChanged();
        }
    }
}

void MainWindow::unload() {
    if (!unloaded_) {
        // Raised before the callbacks run, so a call to unload() from within onUnload or the
        // observer returns at once instead of running them twice.
        unloaded_ = true;
        if (onUnload) {
            onUnload();
        }
        if (windowObserver_ != nullptr) {
            windowObserver_->windowChanged();
        }
    }
}

// Creates a control, keeps ownership in arrayMembers_ and gives the array a plain pointer. Growth
// of arrayMembers_ moves the unique_ptrs but not the controls, so the references handed out here
// stay valid as long as the window keeps the member.
template <class T, class... Args>
T& MainWindow::addMember(ControlArray<T>& array, int index, Args&&... args) {
    auto member = std::make_unique<T>(array.name(), index, std::forward<Args>(args)...);
    // Taken before the move, which leaves member empty.
    T* raw = member.get();
    arrayMembers_.push_back(std::move(member));
    return array.add(index, raw);
}

// Works in three stages: place and paint the controls, join the option buttons into groups, then
// fill controls_. The order of controls_ is what the window reports as z-order, so a new control
// must be entered there as well, or the view and findControl will not see it.
void MainWindow::buildControls() {
    // Background pictures: beneath everything else, so first.
    place(Image1, {0, 0, 4545, 6255}, -1);
    Image1.resource = "Image1.bmp";
    place(Image2, {4560, 0, 4620, 6255}, -1);
    Image2.resource = "Image2.jpg";

    // --- left half --------------------------------------------------------------------------
    place(Command1, {120, 120, 735, 615}, 0, "open a *.sav file for tavrin");
    Command1.picture = "Command1.jpg";
    Command1.pressedPicture = "Command1_down.jpg";

    place(Label1, {840, 120, 2775, 615}, 1);
    Label1.look.font = song(400);
    Label1.look.fore = kYellow;
    Label1.look.transparent = true;

    place(about, {3600, 120, 855, 615}, 23, "what's about the tool");
    about.picture = "about.jpg";

    place(selectone, {1440, 840, 2055, 300}, 20);
    paint(selectone, kWindowText, kLightYellow);
    // Disabled until there is a save to choose from; the open command enables the list that
    // `other` selects once the session has a path.
    selectone.setEnabled(false);

    // Takes the same rectangle as selectone, so just one of the two lists should be visible at a
    // time. It starts hidden, which matches `other` being unticked.
    place(selecttwo, {1440, 840, 2055, 300}, 27, "select a bonus general");
    paint(selecttwo, kMenuText, kLightYellow);
    selecttwo.setVisible(false);

    place(other, {3600, 840, 855, 495}, 25, "select bonus generals from other clans");
    other.look.font = song(700);
    paint(other, kWindowText, kLightYellow);
    other.setEnabled(false);

    place(Frame2, {2640, 1200, 975, 1935}, 76);
    paint(Frame2, kPanelGreen, kBlack);
    Frame2.setVisible(false);

    static constexpr const char* kClanCaptions[] = {"Uesugi", "Imagaw", "Hojo",  "Oda",
                                                    "Tokuga", "Mouri",  "Muraka"};
    std::vector<OptionButton*> clanGroup;
    for (int i = 0; i < 7; ++i) {
        OptionButton& o = addMember(Option2, i, kClanCaptions[i]);
        // The position counts from the corner of Frame2, not of the window. The last button, i =
        // 6, has its top at 240 + 1440 = 1680 and ends at 1860, inside the frame's height of 1935.
        place(o, {50, 240 + 240 * i, 855, 180}, 77 + i);
        o.look.back = kPanelGreen;
        o.container = &Frame2;
        clanGroup.push_back(&o);
    }

    place(Image3, {3600, 1440, 855, 735}, -1, "portrait of the general");

    place(join, {3600, 2280, 855, 735}, 26, "serve as one of tavrin clan");
    join.look.font = song(700);
    paint(join, kMenuText, kLightYellow);
    join.setVisible(false);

    place(Combo2, {1440, 3000, 1215, 300}, 24, "his default army type");
    paint(Combo2, kMenuText, kLightYellow);
    for (const char* entry : {"0", "1", "2", "3", "4"}) {
        Combo2.addItem(entry);
    }

    place(Frame1, {480, 4440, 3495, 735}, 17);
    Frame1.look.font = song(700);
    paint(Frame1, kButtonText, kLightYellow);

    place(Text3, {480, 240, 1095, 375}, 18, "current time in game");
    paint(Text3, kMenuText, kLightYellow);
    Text3.container = &Frame1;

    place(Combo1, {2160, 240, 855, 300}, 19, "select a campaign number");
    paint(Combo1, kWindowText, kLightYellow);
    Combo1.container = &Frame1;
    for (const char* entry : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
        Combo1.addItem(entry);
    }

    place(ProgressBar1, {240, 5280, 4095, 255}, -1, "the progress of searching the key data");

    place(bio, {1920, 5640, 735, 495}, 28, "what's the describe about the general");
    bio.picture = "bio.jpg";
    bio.pressedPicture = "bio_down.jpg";
    bio.disabledPicture = "bio_disabled.jpg";
    bio.setEnabled(false);

    place(Command2, {480, 5760, 1335, 375}, 2, "begin to have a modification");
    Command2.picture = "Command2.jpg";
    Command2.pressedPicture = "Command2_down.jpg";
    Command2.disabledPicture = "Command2_disabled.jpg";
    Command2.setEnabled(false);

    place(Command3, {2760, 5760, 1335, 375}, 16, "exit");
    Command3.picture = "Command3.jpg";

    static constexpr const char* kTroopTips[] = {"assign his man quantity", "assign his horse quantity",
                                                 "assign his musket quantity"};
    // The 480 step gives tops of 1320, 1800 and 2280, the same as the first three rows of
    // kFieldLabels. Moving one set means moving the other.
    for (int i = 0; i < 3; ++i) {
        TextBox& t = addMember(Text2, i);
        place(t, {1440, 1320 + 480 * i, 1215, 375}, 3 + i, kTroopTips[i]);
        paint(t, kMenuText, kLightYellow);
    }
    static constexpr const char* kFieldTips[] = {"assign the ability of leadership for the general",
                                                 "assign the birth year for the general"};
    // This array begins at index 1, so there is no Text1(0) and loops from zero do not fit it.
    // Index 1 is leadership at top 3360 and index 2 is birth year at top 3840; the tips count from
    // zero, hence i - 1.
    for (int i = 1; i <= 2; ++i) {
        TextBox& t = addMember(Text1, i);
        place(t, {1440, 3360 + 480 * (i - 1), 1215, 375}, 8 + i, kFieldTips[i - 1]);
        paint(t, kMenuText, kLightYellow);
    }

    struct LabelRow {
        const char* caption;
        Rect geometry;
    };
    static constexpr LabelRow kFieldLabels[] = {
        {"soldiers:", {120, 1320, 1215, 375}},    {"horses:", {120, 1800, 855, 375}},
        {"muskets:", {120, 2280, 855, 375}},      {"default army type:", {120, 2880, 1335, 495}},
        {"leadership:", {120, 3360, 1335, 375}},  {"birth year:", {120, 3840, 1335, 375}},
        {"General name:", {120, 840, 1320, 450}},
    };
    for (int i = 0; i < 7; ++i) {
        Label& l = addMember(Label2, i);
        place(l, kFieldLabels[i].geometry, -1);
        l.setCaption(kFieldLabels[i].caption);
        l.look.font = song(700);
        l.look.fore = kLightYellow;
        if (i == 0 || i == 6) {
            l.look.transparent = true;
        } else {
            l.look.back = kButtonText;
        }
    }

    std::vector<OptionButton*> lifeGroup;
    static constexpr const char* kLifeCaptions[] = {"Dead", "Live"};
    static constexpr const char* kLifeTips[] = {"give your general a forever release", "to die another day"};
    // The index equals the stored live/dead value, 0 for dead and 1 for alive, so the order of the
    // captions matters.
    for (int i = 0; i < 2; ++i) {
        OptionButton& o = addMember(Option1, i, kLifeCaptions[i]);
        place(o, {3000, 3120 + 480 * i, 975, 375}, 11 + i, kLifeTips[i]);
        o.look.font = song(700);
        paint(o, kButtonText, kLightYellow);
        lifeGroup.push_back(&o);
    }

    // --- right half -------------------------------------------------------------------------
    static constexpr LabelRow kHeadings[] = {
        {"FB1", {4680, 600, 615, 255}},
        {"FB2", {4680, 840, 615, 255}},
        {"FE", {4680, 1080, 615, 255}},
        {"bow", {4680, 1440, 615, 255}},
        {"cav", {4680, 1680, 615, 255}},
        {"sword", {4680, 1920, 615, 255}},
        {"fire", {4680, 2160, 615, 255}},
        {"spear", {4680, 2400, 615, 255}},
        {"outlook", {5160, 360, 615, 255}},
        {"realhold", {5880, 360, 735, 255}},
        {"Morale:", {7320, 1320, 975, 255}},
        {"The castle   -->  The clan", {5520, 3840, 2415, 255}},
        {"FB01", {6720, 600, 615, 255}},
        {"FB02", {6720, 840, 615, 255}},
        {"common general name:", {5160, 2760, 1935, 255}},
        {"Captains:", {5160, 3480, 855, 255}},
    };
    // The order of kHeadings is relied on later: 0 to 7 are the grid rows, 8 and 9 the column
    // heads, and 10 to 14 label single boxes. nameForAssistiveTools picks them by these numbers,
    // so inserting a row in the middle would give boxes the wrong names.
    for (int i = 0; i < 16; ++i) {
        Label& l = addMember(Label3, i);
        place(l, kHeadings[i].geometry, -1);
        l.setCaption(kHeadings[i].caption);
        l.look.fore = kPanelGreen;
        l.look.transparent = true;
    }

    // These are the tops of heading rows 0 to 7, repeated so that each box lines up with its
    // label. The wider step from 1080 to 1440 sets the three upper rows apart from the five lower
    // ones.
    static constexpr int kGridTops[] = {600, 840, 1080, 1440, 1680, 1920, 2160, 2400};
    for (int i = 0; i < 8; ++i) {
        place(addMember(ability1, i), {5160, kGridTops[i], 615, 270}, 31 + i);
    }
    for (int i = 0; i < 8; ++i) {
        place(addMember(ability2, i), {5880, kGridTops[i], 615, 270}, 39 + i);
    }
    for (int i = 0; i < 2; ++i) {
        place(addMember(ability3, i), {7320, kGridTops[i], 615, 270}, 48 + i);
    }

    place(morale, {7320, 1560, 975, 270}, 47);

    for (int k = 0; k < 5; ++k) {
        CommandButton& b = addMember(CB, k, "top");
        // These buttons belong to the five lower rows, so k is shifted by 3: k = 0 lands at 1440
        // beside "bow" and k = 4 at 2400 beside "spear".
        place(b, {6600, kGridTops[k + 3], 495, 255}, 50 + k);
        b.look.back = kPaleGreen;
        b.look.font = Font{"Bookman Old Style", 9, 600, true, 0};
    }

    // Member 0 is the search button, and status and reset switch it by that index. They leave the
    // two preset buttons, 1 and 2, alone.
    place(addMember(Command4, 0, "search"), {7440, 3000, 855, 375}, 67);
    place(addMember(Command4, 1, "top build"), {7320, 2400, 1095, 375}, 55);
    place(addMember(Command4, 2, "top base"), {7320, 1920, 1095, 375}, 56);

    static constexpr const char* kCaptainCaptions[] = {"1", "2", "3"};
    for (int i = 0; i < 3; ++i) {
        place(addMember(captain, i, kCaptainCaptions[i]), {6720 + 600 * i, 3480, 495, 255}, 61 + i);
    }

    place(Text4, {5160, 3000, 1935, 375}, 66);
    Text4.look.back = kPanelGreen;

    place(capnum, {6120, 3480, 375, 255}, 72);
    capnum.setCaption("num");
    capnum.look.fore = kPanelGreen;
    capnum.look.transparent = true;

    place(castle, {5160, 4080, 1815, 330}, 59);
    castle.look.font = song(400);
    castle.look.back = kPanelGreen;

    place(clan, {6960, 4080, 1335, 330}, 60);
    clan.look.font = song(400);
    clan.look.back = kPanelGreen;

    place(guide, kGuidePanel, 30);
    guide.look.back = kPanelGreen;
    guide.setText("guide\r\n");

    // biotext is laid over the lower left half when shown, so it comes last (topmost).
    place(biotext, kBiotextAtDesign, 29);
    biotext.look.back = kPanelGreen;
    biotext.setVisible(false);

    // Groups are assigned after the loops because each button needs the complete list, including
    // buttons created after it. The first choices are then made with the groups already in place.
    for (OptionButton* o : clanGroup) {
        o->group = clanGroup;
    }
    for (OptionButton* o : lifeGroup) {
        o->group = lifeGroup;
    }
    Option2(0).setValue(true);
    Option1(0).setValue(true);

    // Bottom of the z-order first; a frame comes before the controls it holds.
    controls_ = {&Image1, &Image2, &Command1, &Label1, &about, &selectone, &selecttwo, &other, &Frame2};
    for (const auto& [i, o] : Option2.members()) {
        controls_.push_back(o);
    }
    // The element type is spelled out because the pointers have different control types, from
    // which a braced list cannot deduce a common one.
    for (Control* c : std::initializer_list<Control*>{&Image3, &join, &Combo2, &Frame1, &Text3, &Combo1,
                                                      &ProgressBar1, &bio, &Command2, &Command3}) {
        controls_.push_back(c);
    }
    // Generic because each ControlArray<T> is a separate type. Members are appended as plain
    // pointers; ownership stays in arrayMembers_.
    auto addAll = [this](const auto& array) {
        for (const auto& [i, member] : array.members()) {
            controls_.push_back(member);
        }
    };
    addAll(Text2);
    addAll(Text1);
    addAll(Label2);
    addAll(Option1);
    addAll(Label3);
    addAll(ability1);
    addAll(ability2);
    addAll(ability3);
    controls_.push_back(&morale);
    addAll(CB);
    addAll(Command4);
    addAll(captain);
    for (Control* c : std::initializer_list<Control*>{&Text4, &capnum, &castle, &clan, &guide, &biotext}) {
        controls_.push_back(c);
    }
}

// Gives a spoken name to pictures and boxes, which have no caption of their own, and to buttons
// whose caption is too short or repeated, such as the five marked "top". Some names are put
// together from captions, so changing a heading changes them as well.
void MainWindow::nameForAssistiveTools() {
    auto name = [](Control& c, std::string text) { c.look.accessibleName = std::move(text); };
    name(Command1, "open");
    name(Label1, "save file");
    name(about, "about");
    name(selectone, "General name");
    name(selecttwo, "General name");
    name(Image3, "portrait");
    name(Combo2, "default army type");
    name(Text3, "Time(years)");
    name(Combo1, "campaign stage");
    name(ProgressBar1, "progress");
    name(bio, "biography");
    name(Command2, "apply");
    name(Command3, "exit");
    name(morale, "Morale");
    name(Text4, "common general name");
    name(castle, "The castle");
    name(clan, "The clan");
    name(guide, "guide");
    name(biotext, "biography");
    for (const auto& [i, option] : Option2.members()) {
        // Option indexes start at 0 while the clan values used here start at 1, so button 0 asks
        // for clan 1 and button 6 for clan 7.
        name(*option, std::string(clanName(static_cast<Clan>(i + 1))));
    }

    // Each field is told by the label beside it; a grid box by its row and its column.
    static constexpr const char* kFieldNames[] = {"soldiers", "horses", "muskets"};
    for (int i = 0; i < 3; ++i) {
        name(Text2(i), kFieldNames[i]);
        Label2(i).buddy = &Text2(i);
    }
    name(Text1(1), "leadership");
    name(Text1(2), "birth year");
    // From here on the labels no longer run parallel to one array, so each pair is written out
    // following the order of kFieldLabels.
    Label2(3).buddy = &Combo2;
    Label2(4).buddy = &Text1(1);
    Label2(5).buddy = &Text1(2);
    // A label has one buddy, though two lists share this place. selecttwo depends on the
    // accessible name given to it above.
    Label2(6).buddy = &selectone;
    for (int row = 0; row < 8; ++row) {
        const std::string& heading = Label3(row).caption();
        // Row 3, for example, gives "bow, outlook" here and "bow, realhold" for the second column.
        // The label's single buddy goes to the first column, so the second is told apart by its
        // name.
        name(ability1(row), heading + ", " + Label3(8).caption());
        name(ability2(row), heading + ", " + Label3(9).caption());
        Label3(row).buddy = &ability1(row);
    }
    for (const auto& [k, button] : CB.members()) {
        // The same shift by 3 as in the layout: button 0 becomes "top, bow".
        name(*button, "top, " + Label3(k + 3).caption());
    }
    name(ability3(0), Label3(12).caption());
    name(ability3(1), Label3(13).caption());
    Label3(12).buddy = &ability3(0);
    Label3(13).buddy = &ability3(1);
    Label3(10).buddy = &morale;
    Label3(11).buddy = &castle;
    Label3(14).buddy = &Text4;
    for (const auto& [i, button] : captain.members()) {
        name(*button, "captain " + button->caption());
    }
}

void MainWindow::wireHandlers() {
    // A command that arrives during a scan's event yields is dropped before it changes anything, so
    // no control shows another general or castle than the one the session holds.
    const auto idle = [this] { return !session.busy(); };
    // This gate acts on the control itself, before a list or option button takes a new value; the
    // busy test in runCommand would come too late for that. about and bio are not listed, since
    // their handlers just show or hide a panel.
    for (Control* control :
         std::initializer_list<Control*>{&Command1, &selectone, &selecttwo, &castle, &other, &Command2}) {
        control->acceptsInput = idle;
    }
    const auto gateAll = [&idle](const auto& members) {
        for (const auto& [index, member] : members) {
            member->acceptsInput = idle;
        }
    };
    gateAll(Option2.members());
    gateAll(captain.members());
    gateAll(Command4.members());  // search and the two presets
    gateAll(CB.members());
    // Handlers keep a reference to this window, which holds because MainWindow can be neither
    // copied nor moved.
    wireOpenFile(*this);
    wireSelection(*this);
    wireBonus(*this);
    wireCaptains(*this);
    wireCastleCommands(*this);
    wireRecordCommands(*this);
    wirePresets(*this);
    wireSearch(*this);
    wirePanels(*this);
}

// --- public operations ----------------------------------------------------------------------------

void MainWindow::status(int index, int selectid) {
    // Without this test a value such as 2 would count as "not 1" below and lock the controls.
    if (index != 0 && index != 1) {
        return;
    }
    const bool enable = index == 1;
    // Switches the one list named by selectid and leaves the other as it is. Clan choice goes with
    // list 2, so Frame2 follows it.
    if (selectid == 1) {
        selectone.setEnabled(enable);
    } else if (selectid == 2) {
        selecttwo.setEnabled(enable);
        Frame2.setEnabled(enable);
    }
    // These controls serve both lists and are switched for any selectid, even one that names no
    // list.
    other.setEnabled(enable);
    Command4(0).setEnabled(enable);
    captain(0).setEnabled(enable);
    captain(1).setEnabled(enable);
    captain(2).setEnabled(enable);
    // Unlocking leaves Command2 as the reader left it.
    if (!enable) {
        Command2.setEnabled(false);
    }
}

// Differs from clearGeneralFields in what it covers: this also empties the ability grid and morale
// and restores the default portrait, but does not itself touch the time, campaign or live/dead
// fields.
void MainWindow::reset(int selectid) {
    if (selectid == 1) {
        // Enabled again here because the failure may have struck while status had the list locked.
        selectone.setEnabled(true);
        selectone.selectLast();
    } else if (selectid == 2) {
        selecttwo.setEnabled(true);
        selecttwo.selectLast();
        Frame2.setEnabled(true);
    }
    Image3.showListPicture(kDefaultPortrait);
    for (int i = 0; i < 3; ++i) {
        Text2(i).setText({});
    }
    Combo2.selectLast();
    Text1(1).setText({});
    Text1(2).setText({});
    for (int i = 0; i < 8; ++i) {
        ability1(i).setText({});
        ability2(i).setText({});
    }
    ability3(0).setText({});
    ability3(1).setText({});
    morale.setText({});
    other.setEnabled(true);
    Command4(0).setEnabled(true);
    // Captains belong to the general read last, and after a failure there is none. This is where
    // reset departs from unlocking through status, which enables these three.
    captain(0).setEnabled(false);
    captain(1).setEnabled(false);
    captain(2).setEnabled(false);
    // With no general shown there is nothing to apply and no biography to open.
    Command2.setEnabled(false);
    bio.setEnabled(false);
}

void MainWindow::clearGeneralFields() {
    for (int i = 0; i < 3; ++i) {
        Text2(i).setText({});
    }
    Text1(1).setText({});
    Text1(2).setText({});
    Combo2.selectLast();
    Text3.setText({});
    // Both buttons are turned off so that neither state is claimed for a general not yet read,
    // unlike the start, where "Dead" is selected.
    Option1(0).setValue(false);
    Option1(1).setValue(false);
    Combo1.selectLast();
}

// Success returns straight from the try block; a failure shows one message and then goes on to
// recover. A command dropped because of a running scan gets neither a message nor a recovery.
void MainWindow::runCommand(const std::function<void()>& command, const std::function<void()>& recover,
                            AliveFailure alive) {
    if (session.busy()) {
        return;
    }
    if (reportingFailure_) {
        // The recovery of a failure runs a list's handling again (its empty entry); should that
        // fail too (a missing "Default.jpg"), the one message already shown is enough.
        try {
            command();
        } catch (const std::exception&) {
        }
        // Leaves without calling recover, so a failure during recovery cannot start another
        // recovery and loop.
        return;
    }
    try {
        command();
        return;
    } catch (const UnshowableAliveByte& e) {
        if (alive == AliveFailure::AskToChangeInGame) {
            platform_.showMessage(std::string(messages::kLocatingException),
                                  Platform::MessageIcon::Information);
        } else {
            platform_.showMessage(e.what(), Platform::MessageIcon::Exclamation);
        }
    } catch (const std::exception& e) {
        platform_.showMessage(e.what(), Platform::MessageIcon::Exclamation);
    }
    // An empty function is the default and means there is nothing to undo.
    if (recover) {
        // Raised after the message, and lowered by the scope's destructor even if recover throws,
        // so the next command reports its failures normally again.
        const FlagScope recovering(reportingFailure_);
        recover();
    }
}

// The base class receives the finished sentence, which runCommand shows through what() in Describe
// mode. A value of 7 reads "holds 7, which the editor cannot show."
UnshowableAliveByte::UnshowableAliveByte(int value)
    : EngineError("The live/dead byte of this general holds " + std::to_string(value) +
                  ", which the editor cannot show.") {}

}  // namespace tv::ui
