#pragma once
// The second part of every networkable kind: the world object it replicates, the player whose network
// state owns it, and the client's prediction, which moves the object between received updates.
#include "core/IBase.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_INetworkableObject = 1475851474u;

class INetworkableObject : public IBase {
public:
    static constexpr unsigned int IID = IID_INetworkableObject;

    // The owning player's id; -1 for none.
    virtual int getOwnerID() { return mOwnerId; }
    virtual void setOwnerID(int id) { mOwnerId = id; }
    // Client side, every frame: moves the object for the time now (milliseconds of world time).
    virtual void predict(float now) = 0;

    IObject* getObject() const { return mObject; }

    int mOwnerId = -1;
    IObject* mObject = nullptr;  // not counted: the object owns the networkable
    // Set by the client before predict for objects beyond its physics distance: their physics sleeps.
    bool mDistant = false;
    // What linear prediction showed last: -1 nothing yet, 0 the newest snapshot, 1 extrapolated,
    // 2 interpolated.
    int mPredictionState = -1;

protected:
    ~INetworkableObject() = default;
};

}  // namespace quor::tal2::world
