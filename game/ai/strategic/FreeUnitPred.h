#pragma once
// The strategic AI's filters over information records: a usable vehicle with a free seat for a side (the
// empty vehicles near an area that a spawning bot may take), and any unit.
#include "game/ai/api/IInformationGrid.h"

namespace quor::gw::ai::strategic {

// A unit with a mobile view that is neither a ship nor a soldier, where the record itself or one of the
// side's records of its secondary objects (seats) is a unit nobody occupies. A seat without a unit view
// counts as taken; the walk ends at the first seat without a record.
class FreeUnitPred final : public IAIInformationGridPredicate {
public:
    explicit FreeUnitPred(int side) : side(side) {}
    bool includeInformation(Information* record) const;
    bool predicate(Information* record) override { return includeInformation(record); }

private:
    int side;
};

class UnitPredicate final : public IAIInformationGridPredicate {
public:
    bool includeInformation(Information* record) const;
    bool predicate(Information* record) override { return includeInformation(record); }
};

}  // namespace quor::gw::ai::strategic
