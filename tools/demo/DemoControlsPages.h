#pragma once
// The controls page and its four groups' pages (common, infantry, land and sea, air). A group's page lists every
// control of the group by what it does, with its primary and alternate key; a click on a key makes the page wait
// for the key that binds it there. Beside the list lie the group's mouse sensitivity, and where the group has them
// its mouse inversion and keyboard sensitivity. SAVE and DEFAULTS act on all groups.
#include "tools/demo/DemoOptionsPage.h"

#include <vector>

namespace quor::tal2::tool {

// The group's settings beside its list (group 1 common to 4 air), as its page shows them.
std::vector<optionsMenus::Setting> demoControlsSettings(int group);

// The controls page's nodes after its name node; false when one cannot be registered.
bool buildDemoControlsPage(vyne::System& system, vyne::NameNode* page, vyne::PathNode* path, const Press& leave,
    vyne::Function* sound);

}  // namespace quor::tal2::tool
