// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/platform.h"

namespace tv::test {

// A scripted platform for window-model tests: tell it in advance what the file dialog answers and
// which pictures are missing, then inspect what the handlers asked for.
class FakePlatform : public ui::Platform {
public:
    // What was shown, in English (the details a line each, each ending with a line feed).
    struct Message {
        std::string text;
        MessageIcon icon = MessageIcon::None;
        std::string details;
        tv::Message message;
        std::vector<tv::Message> detailLines;
    };

    // --- script ---------------------------------------------------------------------------------
    // Each showOpenDialog takes the next answer; std::nullopt (or an empty script) is a cancel,
    // which leaves the dialog's file name as it was.
    std::deque<std::optional<std::string>> dialogAnswers;
    // Paths that checkPicture refuses; with allPicturesMissing every path is refused.
    std::set<std::string> missingPictures;
    bool allPicturesMissing = false;
    std::string folder = "/opt/tavrin/";
    // Runs inside showMessage / yieldToEvents, e.g. to click a control while a scan is running.
    std::function<void(const Message&)> onMessage;
    std::function<void()> onYield;
    // Each question about unapplied edits takes the next answer; an empty script discards them.
    std::deque<EditsChoice> editsAnswers;

    // --- record ---------------------------------------------------------------------------------
    std::vector<Message> messages;
    std::vector<std::string> dialogFilters;    // one per showOpenDialog
    std::string dialogFileName;                // the dialog's file name after the last answer
    std::vector<std::string> openedSaves;      // one per save opened
    std::vector<std::string> checkedPictures;  // every checkPicture path, refused ones included
    long long yieldCount = 0;
    // Messages, dialogs and picture checks in the order they happened ("message:<text>",
    // "dialog:<filter>", "picture:<path>"); yields are only counted.
    std::vector<std::string> calls;
    int editsQuestions = 0;

    EditsChoice askAboutUnappliedEdits() override {
        ++editsQuestions;
        calls.push_back("ask:edits");
        if (editsAnswers.empty()) {
            return EditsChoice::Discard;
        }
        const EditsChoice answer = editsAnswers.front();
        editsAnswers.pop_front();
        return answer;
    }

    void showMessageWithDetails(const tv::Message& message, MessageIcon icon,
                                const std::vector<tv::Message>& details) override {
        std::string text;
        for (const tv::Message& line : details) {
            text += english(line) + "\n";
        }
        record(message, icon, text, details);
    }

    void showMessage(const tv::Message& message, MessageIcon icon) override { record(message, icon, {}, {}); }

    std::string showOpenDialog(const std::string& filter) override {
        dialogFilters.push_back(filter);
        calls.push_back("dialog:" + filter);
        if (!dialogAnswers.empty()) {
            std::optional<std::string> answer = dialogAnswers.front();
            dialogAnswers.pop_front();
            if (answer) {
                dialogFileName = *answer;
            }
        }
        return dialogFileName;
    }

    void saveOpened(const std::string& path) override {
        openedSaves.push_back(path);
        dialogFileName = path;
    }

    void checkPicture(const std::string& path) override {
        checkedPictures.push_back(path);
        calls.push_back("picture:" + path);
        if (allPicturesMissing || missingPictures.count(path) != 0) {
            throw std::runtime_error("File not found: " + path);
        }
    }

    std::string programFolder() override { return folder; }

    void record(const tv::Message& message, MessageIcon icon, std::string details,
                std::vector<tv::Message> detailLines) {
        messages.push_back({english(message), icon, std::move(details), message, std::move(detailLines)});
        calls.push_back("message:" + messages.back().text);
        if (onMessage) {
            onMessage(messages.back());
        }
    }

    void yieldToEvents() override {
        ++yieldCount;
        if (onYield) {
            onYield();
        }
    }

    const Message& lastMessage() const {
        if (messages.empty()) {
            throw std::logic_error("no message was shown");
        }
        return messages.back();
    }
};

// Records which controls told the view that their state changed, in order.
class ChangeRecorder : public ui::ControlObserver {
public:
    std::vector<std::string> changes;  // objectName() per notification

    void controlChanged(ui::Control& control) override { changes.push_back(control.objectName()); }

    // Observe every control of the list (e.g. MainWindow::controls()).
    void watch(const std::vector<ui::Control*>& controls) {
        for (ui::Control* control : controls) {
            control->setObserver(this);
        }
    }
    void clear() { changes.clear(); }
};

}  // namespace tv::test
