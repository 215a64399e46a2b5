// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/message.h"

namespace tv::ui {

// The few services the handlers need from outside the window model. The Qt view implements them;
// tests use a scripted fake that records what was asked.
class Platform {
public:
    enum class MessageIcon { None, Information, Exclamation };
    // What the player wants done with edits that would be dropped.
    enum class EditsChoice { Apply, Discard, Cancel };

    virtual ~Platform() = default;
    // A modal box with one OK button, titled with the window's own title (without a save's name).
    virtual void showMessage(const Message& message, MessageIcon icon) = 0;
    // The same box with details the player may unfold, a line each; without details, the box above.
    virtual void showMessageWithDetails(const Message& message, MessageIcon icon,
                                        const std::vector<Message>& details) {
        (void)details;
        showMessage(message, icon);
    }
    // Asks, with the desktop's standard buttons, whether to apply, discard or keep (cancel) edits not
    // yet written to the save.
    virtual EditsChoice askAboutUnappliedEdits() = 0;
    // Shows the file-open dialog with the filter; returns the dialog's file name, which keeps its
    // previous value when the user cancels (empty before any file was chosen).
    virtual std::string showOpenDialog(const std::string& filter) = 0;
    // A save was opened: the dialog starts at it next time (and answers it when cancelled), and the
    // platform may keep it among the saves opened last.
    virtual void saveOpened(const std::string& path) = 0;
    // Throws std::runtime_error with a description when the picture file is missing or unreadable.
    virtual void checkPicture(const std::string& path) = 0;
    // The folder that holds the program, as the platform gives it (it may end with a separator).
    virtual std::string programFolder() = 0;
    // Lets the window process pending events (paint, clicks) during a scan. Cheap to call often.
    virtual void yieldToEvents() = 0;
};

}  // namespace tv::ui
