#pragma once
// One side's spatial grid of information handles (its objects, or its units), as the AI objects keep their
// handles in it and the environment's queries search it; the environment owns the grids.
#include "core/Vector.h"

#include <vector>

namespace quor::tal2 {
class Frustum;
}

namespace quor::gw::ai {

class Information;

// A filter over the records a grid query meets; a null filter accepts every record.
class IAIInformationGridPredicate {
public:
    virtual bool predicate(Information* record) = 0;

protected:
    ~IAIInformationGridPredicate() = default;
};

class IInformationGrid {
public:
    using Vec2 = quor::tal2::Vec2;
    using Handles = std::vector<unsigned int>;

    virtual void addInfo(unsigned int handle) = 0;
    virtual void removeInfo(unsigned int handle) = 0;
    // Removes the handle wherever it is, without knowing its last position.
    virtual void safeRemoveInfo(unsigned int handle) = 0;
    virtual void updatePosition(unsigned int handle) = 0;
    // Adds the handle when it is absent, else moves it to its record's position.
    virtual void addAndUpdatePosition(unsigned int handle) = 0;

    // The queries append the handles they find (each once) to the caller's list.
    virtual void getInformationWithinCircle(const Vec2&, float, Handles&, IAIInformationGridPredicate*) {}
    virtual void getInformationWithinFrustum(const quor::tal2::Frustum&, Handles&, IAIInformationGridPredicate*) {}
    virtual void getInformationWithinRectangle(const Vec2&, const Vec2&, Handles&, IAIInformationGridPredicate*) {}
    // Every handle in handle order; with a filter, stale handles and those the remove filter accepts leave
    // the grid, and those the keep filter rejects are skipped.
    virtual void getAllInformation(Handles&, IAIInformationGridPredicate*, IAIInformationGridPredicate*) {}

protected:
    ~IInformationGrid() = default;
};

}  // namespace quor::gw::ai
