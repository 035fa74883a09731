/*
 * Creates the name tags and passes distances on to them, capped by the current game if there is
 * one; until create has run, the distance calls do nothing.
 */
#include "game/app/SetupNametags.h"

#include "game/api/IGame.h"
#include "game/menu/Nametags.h"

namespace quor::gw {

void SetupNametags::create(const NametagsFactory& factory, float distance, float scope) {
    mNametags = factory ? factory(distance, scope) : std::make_unique<Nametags>(distance, scope);
}

void SetupNametags::setDistance(float distance, float scope) {
    if (!mNametags)
        return;
    // Without a game there is no maximum: the distances are taken as given.
    if (game) {
        if (distance > game->getMaxNameTagDistance())
            distance = game->getMaxNameTagDistance();
        if (scope > game->getMaxNameTagDistanceScoop())
            scope = game->getMaxNameTagDistanceScoop();
    }
    mNametags->setNameTagDistance(distance, scope);
}

// Sends the distances the tags report through setDistance again. A lowered maximum cuts them, 80
// against 50 becoming 50; raising it later does not bring the 80 back.
void SetupNametags::reapplyDistance() {
    if (mNametags)
        setDistance(mNametags->getNameTagDistance(), mNametags->getScopeDistance());
}

}  // namespace quor::gw
