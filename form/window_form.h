// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/message.h"
#include "engine/record_layout.h"
#include "form/controls.h"

namespace tv::ui {

// How the window shows one field of a general's record.
struct FieldControls {
    FieldId field;
    // The controls that show the value; none for a field the window never shows.
    std::vector<Control*> shownIn{};
    TextBox* box = nullptr;    // the value is typed into it
    ComboBox* list = nullptr;  // the value is picked from its entries, the field's choices
    // The caption beside it, naming it for assistive tools (its buddy is the first control of shownIn).
    Label* label = nullptr;
    // What assistive tools call the controls; empty: each control's own caption.
    Message accessibleName{};
    bool editable = false;  // a change of it is an edit of the general's record
    // Another save or the other roster empties it, with the general's other fields of the left half.
    bool emptiedWithRoster = false;
};

// The window's form: every control named by what it is for (its old window name is its objectName),
// built as the design has it: its pictures, captions and fixed entries, where it sits and how it
// looks (the layout table), its tip, and what names it for assistive tools. The window model keeps
// what the form shows.
class WindowForm {
public:
    WindowForm();
    ~WindowForm();
    WindowForm(const WindowForm&) = delete;
    WindowForm& operator=(const WindowForm&) = delete;

    // Every control, bottom of the z-order first (the background pictures lie beneath all others).
    const std::vector<Control*>& controls() const { return controls_; }
    // A control of controls() or a menu item by its objectName(); nullptr when there is none.
    Control* findControl(const std::string& objectName) const;

    static constexpr int kClientWidth = 9120;
    static constexpr int kClientHeight = 6225;
    static constexpr int kRightHalfLeft = 4560;  // where the right half's controls begin

    // --- the left half ------------------------------------------------------------------------
    ImageBox leftPicture{"Image1"};
    ImageBox rightPicture{"Image2"};
    CommandButton openButton{"Command1"};
    Label savePathLabel{"Label1"};
    CommandButton aboutButton{"about"};
    ComboBox generalList{"selectone"};  // the Tavrin clan's generals
    ComboBox rivalList{"selecttwo"};    // the generals of the clan chosen by clanButtons
    CheckBox otherClansCheck{"other", TV_TEXT("Window", "Other")};
    Frame clanFrame{"Frame2", TV_TEXT("Window", "Clans")};
    ControlArray<OptionButton> clanButtons{"Option2"};  // 0 Uesugi .. 6 Murakami
    ImageBox portrait{"Image3"};
    CheckBox joinCheck{"join", TV_TEXT("Window", "Join in me")};
    ComboBox armyTypeList{"Combo2"};
    Frame campaignFrame{"Frame1", TV_TEXT("Window", "Time(years)  campaign stage")};
    TextBox timeBox{"Text3"};
    ComboBox stageList{"Combo1"};
    ProgressBar progressBar{"ProgressBar1"};
    // Says what the window waits for (the save changed on disk), over the progress bar, which it hides.
    Label noticeLabel{"notice"};
    CommandButton bioButton{"bio"};
    CommandButton applyButton{"Command2"};
    CommandButton exitButton{"Command3"};
    TextBox menBox{"Text2", 0};
    TextBox horsesBox{"Text2", 1};
    TextBox musketsBox{"Text2", 2};
    TextBox leadershipBox{"Text1", 1};
    TextBox birthYearBox{"Text1", 2};
    // soldiers .. birth year, then "General name:".
    ControlArray<Label> fieldLabels{"Label2"};
    ControlArray<OptionButton> lifeButtons{"Option1"};  // indexed by the stored byte: 0 Dead, 1 Live

    // --- the right half -----------------------------------------------------------------------
    // The ability grid's row names, its two column headings, then the captions of the other boxes.
    ControlArray<Label> gridLabels{"Label3"};
    ControlArray<TextBox> outlookBoxes{"ability1"};   // one per ability row
    ControlArray<TextBox> realholdBoxes{"ability2"};  // one per ability row
    TextBox fb01Box{"ability3", 0};
    TextBox fb02Box{"ability3", 1};
    TextBox moraleBox{"morale"};
    // "top" for the troop rows of the grid, bow to spear: button k fills row kFirstTroopRow + k.
    ControlArray<CommandButton> topButtons{"CB"};
    static constexpr int kFirstTroopRow = 3;
    CommandButton searchButton{"Command4", 0, TV_TEXT("Window", "search")};
    CommandButton topBuildButton{"Command4", 1, TV_TEXT("Window", "top build")};
    CommandButton topBaseButton{"Command4", 2, TV_TEXT("Window", "top base")};
    ControlArray<CommandButton> captainButtons{"captain"};  // captains 1..3 at indexes 0..2
    TextBox searchBox{"Text4"};
    CheckBox exactCaseCheck{"exactCase",
                            TV_TEXT("Window", "Aa")};  // the search's letters match only in the case typed
    Label captainCountLabel{"capnum"};
    ComboBox castleList{"castle"};
    ComboBox ownerList{"clan"};  // the castle's owner: "1 Tavrin" .. "8 Murakami", "other"
    // Opens the roster table, a window of its own over every general.
    CommandButton rosterButton{"roster", -1, TV_TEXT("Window", "roster")};
    TextBox guideBox{"guide", -1, true};
    TextBox biographyBox{"biotext", -1, true};

    // The notification icon's menu; its items are not controls of the window.
    struct TrayMenu {
        std::string name = "menu";
        std::string caption = TV_TEXT("Window", "Menu");
        CommandButton callUp{"callup", -1, TV_TEXT("Window", "call up")};
        CommandButton rosterTable{"rostertable", -1, TV_TEXT("Window", "roster table")};
        CommandButton history{"history", -1, TV_TEXT("Window", "history")};
        CommandButton goodLuck{"goodluck", -1, TV_TEXT("Window", "good luck")};
    };
    TrayMenu menu;

    // --- the fields of a general's record -----------------------------------------------------
    // One row for each field, in the field table's order.
    std::span<const FieldControls> fieldControls() const { return fields_; }
    const FieldControls& controlsOf(FieldId id) const;
    // The box that shows a general's field, or nullptr for a field shown otherwise (army type,
    // live/dead, the captain count) or never shown.
    TextBox* boxFor(FieldId id) const { return controlsOf(id).box; }

private:
    void setDesignStates();
    void addArrayMembers();
    Label& addCaption(ControlArray<Label>& labels, int index, std::string caption, Control* names = nullptr);
    void tableTheFields();
    void layOutControls();
    void tellRanges();
    void nameForAssistiveTools();

    std::vector<std::unique_ptr<Control>> arrayMembers_;
    std::vector<Control*> controls_;
    std::vector<FieldControls> fields_;
};

}  // namespace tv::ui
