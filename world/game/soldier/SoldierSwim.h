#pragma once
// SoldierSwim: the locomotion mode of a soldier in deep water: swimming starts and ends with the depth, a
// swimmer (and a dead body) floats a fixed depth below the surface and cannot jump.

namespace quor::tal2::world {

class GWSoldier;

class SoldierSwim {
public:
    bool getIsSwimming() const { return mIsSwimming; }
    void setIsSwimming(bool swimming) { mIsSwimming = swimming; }

private:
    friend class GWSoldier;

    bool mIsSwimming = false;
};

}  // namespace quor::tal2::world
