#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backup.h"
#include "engine/record_layout.h"
#include "engine/roster.h"
#include "engine/scan.h"
#include "engine/types.h"
#include "ui/controls.h"
#include "ui/edit_session.h"
#include "ui/platform.h"

namespace tv::ui {

// What the window remembers between user actions besides the open save (which the session holds).
struct WindowState {
    std::int16_t selectedClan = 0;
    std::int16_t guideShown = 0;  // 16-bit Booleans: 0 false, -1 true
    std::int16_t bioShown = 0;
};

// Raises a window flag for one operation and restores its previous state on every exit.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

// A live/dead byte other than 0 (dead) or 1 (alive): neither option button can show it.
class UnshowableAliveByte : public EngineError {
public:
    explicit UnshowableAliveByte(int value);
};

// The window itself (outer width, visibility, unload) for the view to mirror.
class WindowObserver {
public:
    virtual ~WindowObserver() = default;
    virtual void windowChanged() = 0;
};

// The main window `Tavrin` as a model: every control under its window name, the window state, and
// the handlers. No toolkit: the Qt view mirrors it, tests drive it directly.
class MainWindow {
public:
    explicit MainWindow(Platform& platform);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Platform& platform() { return platform_; }
    ScanObserver& scanObserver();

    // Every control, bottom of the z-order first (the background pictures lie beneath all others).
    const std::vector<Control*>& controls() const { return controls_; }
    // A control of controls() or a menu item by its objectName(); nullptr when there is none.
    Control* findControl(const std::string& objectName) const;

    // --- the window -------------------------------------------------------------------------
    static constexpr const char* kTitle = "tavrin velmor V2.0";
    static constexpr int kClientWidth = 9120;
    static constexpr int kClientHeight = 6225;
    static constexpr int kFullOuterWidth = 9210;
    static constexpr int kHalfOuterWidth = 4605;
    static constexpr int kRightHalfLeft = 4560;  // where the right half's controls begin
    // The guide's place in the right half, and biotext's: small at design, over the lower left half
    // (the leadership, birth-year, live/dead and campaign fields) while the bio panel shows.
    static constexpr Rect kGuidePanel{4680, 4560, 4335, 1455};
    static constexpr Rect kBiotextAtDesign{3720, 3960, 735, 735};
    static constexpr Rect kBioPanel{120, 3130, 4335, 2165};
    int outerWidth() const { return outerWidth_; }
    void setOuterWidth(int twips);
    bool unloaded() const { return unloaded_; }
    void unload();
    // The window's unload event, run as it unloads (the tray stops taking the desktop's events here).
    std::function<void()> onUnload;
    void setWindowObserver(WindowObserver* observer) { windowObserver_ = observer; }

    // --- controls ---------------------------------------------------------------------------
    ImageBox Image1{"Image1"};
    ImageBox Image2{"Image2"};
    CommandButton Command1{"Command1"};
    Label Label1{"Label1"};
    CommandButton about{"about"};
    ComboBox selectone{"selectone"};
    ComboBox selecttwo{"selecttwo"};
    CheckBox other{"other", "Other"};
    Frame Frame2{"Frame2", "Clans"};
    ImageBox Image3{"Image3"};
    CheckBox join{"join", "Join in me"};
    ComboBox Combo2{"Combo2"};
    Frame Frame1{"Frame1", "Time(years)  campaign stage"};
    TextBox Text3{"Text3"};
    ComboBox Combo1{"Combo1"};
    ProgressBar ProgressBar1{"ProgressBar1"};
    CommandButton bio{"bio"};
    CommandButton Command2{"Command2"};
    CommandButton Command3{"Command3"};
    TextBox morale{"morale"};
    TextBox Text4{"Text4"};
    Label capnum{"capnum"};
    ComboBox castle{"castle"};
    ComboBox clan{"clan"};
    TextBox guide{"guide", -1, true};
    TextBox biotext{"biotext", -1, true};

    ControlArray<TextBox> Text2{"Text2"};
    ControlArray<TextBox> Text1{"Text1"};
    ControlArray<Label> Label2{"Label2"};
    ControlArray<OptionButton> Option1{"Option1"};
    ControlArray<OptionButton> Option2{"Option2"};
    ControlArray<Label> Label3{"Label3"};
    ControlArray<TextBox> ability1{"ability1"};
    ControlArray<TextBox> ability2{"ability2"};
    ControlArray<TextBox> ability3{"ability3"};
    ControlArray<CommandButton> CB{"CB"};
    ControlArray<CommandButton> Command4{"Command4"};
    ControlArray<CommandButton> captain{"captain"};

    // The pop-up menu of the notification-area icon; its items are not controls of the window.
    struct PopupMenu {
        std::string name = "menu";
        std::string caption = "Menu";
        CommandButton callup{"callup", -1, "call up"};
        CommandButton goodluck{"goodluck", -1, "good luck"};
    };
    PopupMenu menu;

    static constexpr int kImageListCount = ImageBox::kListPictureCount;
    static constexpr int kDefaultPortrait = 31;  // the ImageList1 picture for "no portrait"

    WindowState state;
    // The open save and what was learned from it.
    EditSession session;
    // The saves this run has copied before its first write into them, and where the copies go.
    BackupKeeper backups;

    // --- public operations --------------------------------------------------------------------
    // Lock (index 0) or unlock (index 1) the selection controls of list selectid (1, 2; others: none).
    void status(int index, int selectid);
    // Clear the shown record after a failure.
    void reset(int selectid);

    // Empties the troop, army-type, leadership, birth-year, time-in-game, live/dead and
    // campaign-number fields, as a new file, a switch of roster or a stage write leaves them.
    void clearGeneralFields();

    // How a failed command names a live/dead byte the window cannot show: the list picks ask the
    // player to change the general in the game, the other commands give the failure's description.
    enum class AliveFailure { Describe, AskToChangeInGame };
    // Runs one command of the player. While a scan runs it is dropped before it changes anything. A
    // failure is shown once (its description, with the exclamation icon), then recover runs: the way
    // the window lets go of what failed (a reset, an emptied box).
    void runCommand(const std::function<void()>& command, const std::function<void()>& recover = {},
                    AliveFailure alive = AliveFailure::Describe);

    // --- operations the handlers share --------------------------------------------------------
    void load();  // startup.cpp
    // The last step of load: the tray starts taking the desktop's events here; unset, nothing happens.
    std::function<void()> onLoaded;
    // Starts on the save at path (empty: none): the session forgets the last save, Label1 shows the
    // path, and the castle hand-over is emptied.
    void openSave(const std::string& path);  // open_file.cpp
    // Puts the stored time and stage into Text3 / Combo1 (throws when Combo1 cannot show it).
    void showStage(std::int16_t time, std::uint8_t number);  // castle_commands.cpp
    // Read a general into the controls: the one chosen in the list that `other` shows, the one the
    // search text of Text4 names, or captain 1..3 of the general read last.
    void readListedGeneral();       // record_commands.cpp
    void readSearchedGeneral();     // record_commands.cpp
    void readCaptain(int captain);  // record_commands.cpp

private:
    template <class T, class... Args>
    T& addMember(ControlArray<T>& array, int index, Args&&... args);
    void buildControls();  // main_window.cpp: names, looks, start states
    void nameForAssistiveTools();
    void wireHandlers();  // each concern wires its own events (docs/handlers.md)

    Platform& platform_;
    std::vector<std::unique_ptr<Control>> arrayMembers_;
    std::vector<Control*> controls_;
    std::unique_ptr<ScanObserver> scanObserver_;
    WindowObserver* windowObserver_ = nullptr;
    bool reportingFailure_ = false;  // the recovery of a failed command is running
    int outerWidth_ = kFullOuterWidth;
    bool unloaded_ = false;
};

}  // namespace tv::ui
