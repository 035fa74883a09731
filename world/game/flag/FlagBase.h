#pragma once
// FlagBase: the object of a flag base template. On the server it spawns its team's flag once; while that
// flag rests at the base, an own carrier of the enemy's flag who reaches the base captures it and the
// nearest enemy soldier takes the flag.
#include "world/game/flag/FlagTemplate.h"
#include "world/template/SimpleObject.h"

namespace quor::tal2::world {

class Flag;

class FlagBase : public SimpleObject {
public:
    explicit FlagBase(const FlagBaseTemplate* objectTemplate);

    void handleUpdate(float timeStep, unsigned int flags) override;
    // A flag resting at the base moves with it.
    void setAbsolutePosition(const Pos3& position) override;
    // The flag rests at the base again, at its place there.
    void reSpawnFlag();

    bool isFlagAtBase() const { return mFlagAtBase; }
    void setFlagAtBase(bool atBase) { mFlagAtBase = atBase; }
    Flag* getFlag() const { return mFlag; }
    const FlagBaseTemplate* getFlagBaseTemplate() const;

private:
    void spawnFlag();
    void placeFlag();
    void captureWithCarriers();
    void stealFlag();

    bool mFlagAtBase = true;
    bool mSpawnTried = false;
    Flag* mFlag = nullptr;
};

}  // namespace quor::tal2::world
