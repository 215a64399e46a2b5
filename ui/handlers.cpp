#include "ui/handlers.h"

#include <initializer_list>

#include "ui/window_model.h"

namespace tv::ui {

void wireHandlers(WindowModel& w) {
    // A command that arrives during a scan's event yields is dropped before it changes anything, so
    // no control shows another general or castle than the one the session holds.
    const auto idle = [&w] { return !w.session.busy(); };
    for (Control* control : std::initializer_list<Control*>{
             &w.openButton, &w.generalList, &w.rivalList, &w.castleList, &w.otherClansCheck, &w.applyButton,
             &w.searchButton, &w.topBuildButton, &w.topBaseButton}) {
        control->acceptsInput = idle;
    }
    const auto gateAll = [&idle](const auto& array) {
        for (const auto& [index, member] : array.members()) {
            member->acceptsInput = idle;
        }
    };
    gateAll(w.clanButtons);
    gateAll(w.captainButtons);
    gateAll(w.topButtons);
    wireOpenFile(w);
    wireSelection(w);
    wireOtherClans(w);
    wireCaptains(w);
    wireCastle(w);
    wireApply(w);
    wirePresets(w);
    wireSearch(w);
    wirePanels(w);
}

}  // namespace tv::ui
