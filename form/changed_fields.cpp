// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/changed_fields.h"

namespace tv::ui {

// Files a control's changed flag under the time, the stage or the field whose box it is, matching
// by address; a control that matches none alters nothing.
void ChangedFields::note(const Control& control, bool changed) {
    if (&control == &timeBox_) {
        time_ = changed;
        return;
    }
    if (&control == &stageList_) {
        stage_ = changed;
        return;
    }
    for (const FieldEntry& field : fieldTable()) {
        // nullptr, for a field without a box, matches no control.
        if (boxFor_(field.id) == &control) {
            if (changed) {
                fields_.insert(field.id);
            } else {
                fields_.erase(field.id);
            }
            return;
        }
    }
}

}  // namespace tv::ui
