// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <set>

#include "engine/record_layout.h"

namespace tv::ui {

class Control;

// Which of the window's values the player changed since the save showed them, kept by the window
// model each time it works out its edits. An apply holds a changed value to the range a player may
// type, and one left alone only to what the save can hold (a negative count the game wrote).
class ChangedFields {
public:
    // The controls that show the values: each field's box (nullptr for a field shown otherwise), the
    // time box and the stage list.
    ChangedFields(std::function<const Control*(FieldId)> boxFor, const Control& timeBox,
                  const Control& stageList)
        : boxFor_(std::move(boxFor)), timeBox_(timeBox), stageList_(stageList) {}

    // Whether the value `control` shows now differs from the one the save showed; a control that
    // shows none of these values is no field's.
    void note(const Control& control, bool changed);

    bool changed(FieldId id) const { return fields_.count(id) != 0; }
    bool timeChanged() const { return time_; }
    bool stageChanged() const { return stage_; }

private:
    std::function<const Control*(FieldId)> boxFor_;
    const Control& timeBox_;
    const Control& stageList_;
    std::set<FieldId> fields_;
    bool time_ = false;
    bool stage_ = false;
};

}  // namespace tv::ui
