#pragma once
// The environment's filters over information records: units, a side's units, all but one record, two
// filters at once, occupied enemy units, and cover a side may use.
#include "game/ai/api/IInformationGrid.h"

namespace quor::gw::ai {

class InfoUnitPredicate final : public IAIInformationGridPredicate {
public:
    bool predicate(Information* record) override;
};

class InfoSideUnitPredicate final : public IAIInformationGridPredicate {
public:
    explicit InfoSideUnitPredicate(int side) : mSide(side) {}
    bool predicate(Information* record) override;

private:
    int mSide;
};

class InfoCullSelfPredicate final : public IAIInformationGridPredicate {
public:
    explicit InfoCullSelfPredicate(Information* self) : mSelf(self) {}
    bool predicate(Information* record) override { return record != mSelf; }

private:
    Information* mSelf;
};

// Both must accept; the second is not asked when the first rejects.
class CompositeInfoPredicate final : public IAIInformationGridPredicate {
public:
    CompositeInfoPredicate(IAIInformationGridPredicate* first, IAIInformationGridPredicate* second)
        : mFirst(first), mSecond(second) {}
    bool predicate(Information* record) override { return mFirst->predicate(record) && mSecond->predicate(record); }

private:
    IAIInformationGridPredicate* mFirst;
    IAIInformationGridPredicate* mSecond;
};

// A unit of another side that someone occupies, as the side knows it.
class InfoEnemyPredicate final : public IAIInformationGridPredicate {
public:
    explicit InfoEnemyPredicate(int side) : mSide(side) {}
    bool predicate(Information* record) override;

private:
    int mSide;
};

// Cover with a cover view: any structure, else the side's own or neutral cover that is not an aircraft or ship.
class InfoCoverPredicate final : public IAIInformationGridPredicate {
public:
    explicit InfoCoverPredicate(int side) : mSide(side) {}
    bool predicate(Information* record) override;

private:
    int mSide;
};

}  // namespace quor::gw::ai
