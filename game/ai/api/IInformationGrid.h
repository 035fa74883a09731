#pragma once
// One side's spatial grid of information handles (its objects, or its units), as the AI objects keep their
// handles in it; the environment owns the grids.
namespace quor::gw::ai {

class IInformationGrid {
public:
    virtual void addInfo(unsigned int handle) = 0;
    virtual void removeInfo(unsigned int handle) = 0;
    // Removes the handle wherever it is, without knowing its last position.
    virtual void safeRemoveInfo(unsigned int handle) = 0;
    virtual void updatePosition(unsigned int handle) = 0;
    // Adds the handle when it is absent, else moves it to its record's position.
    virtual void addAndUpdatePosition(unsigned int handle) = 0;

protected:
    ~IInformationGrid() = default;
};

}  // namespace quor::gw::ai
