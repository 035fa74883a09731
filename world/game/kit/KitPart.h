#pragma once
// KitPart: a bundle that a kit carries until a soldier takes it and hangs it on one of its bones. It shows
// the geometry its template gives its team.
#include "world/game/kit/KitPartTemplate.h"
#include "world/template/Bundle.h"

namespace quor::tal2::world {

class KitPart : public Bundle {
public:
    explicit KitPart(const KitPartTemplate* objectTemplate);

    // True for the parts of active kit part templates.
    bool isActiveKitPart() const;
    // Shows the team's geometry, else team 0's; without either the geometry stays.
    void setTeam(int team);
    int getTeam() const { return mTeam; }

    const KitPartTemplate* getKitPartTemplate() const;

private:
    int mTeam = 0;
};

}  // namespace quor::tal2::world
