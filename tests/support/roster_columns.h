// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <iterator>

#include "engine/record_layout.h"
#include "engine/roster.h"
#include "session/roster_table.h"

namespace tv::test {

// The roster table's column that passes the test; -1 when none does.
template <typename Test>
int rosterColumnWhere(Test test) {
    const auto& columns = ui::rosterColumns();
    const auto found = std::find_if(columns.begin(), columns.end(), test);
    return found == columns.end() ? -1 : static_cast<int>(std::distance(columns.begin(), found));
}

// The table's row of a clan's general by his place in the clan's list (from 1); -1 when none is.
inline int rosterRowOf(const ui::RosterTable& table, Clan clan, int position) {
    for (int row = 0; row < table.rowCount(); ++row) {
        if (table.general(row).clan == clan && table.general(row).position == position) {
            return row;
        }
    }
    return -1;
}

// The column that shows the field.
inline int rosterColumnOf(FieldId id) {
    return rosterColumnWhere([id](const ui::RosterColumn& c) { return c.field == id; });
}

// The column of the joined mark.
inline int joinedRosterColumn() {
    return rosterColumnWhere(
        [](const ui::RosterColumn& c) { return c.kind == ui::RosterColumn::Kind::Joined; });
}

}  // namespace tv::test
