#pragma once
// The base of an AI object's parts: one aspect of the world object, read for the bots, and the typed view
// of it that every record of the object gets.
#include "game/ai/api/IAIObject.h"

namespace quor::gw::ai {

class AIObject;
class InformationPlugIn;

class AIObjectPlugIn {
public:
    explicit AIObjectPlugIn(AIObject* owner) : mOwner(owner) {}
    virtual ~AIObjectPlugIn() = default;
    AIObjectPlugIn(const AIObjectPlugIn&) = delete;
    AIObjectPlugIn& operator=(const AIObjectPlugIn&) = delete;

    virtual int getId() const = 0;
    // The view for the record of the handle (a Real view for the ground truth); null when it cannot be made.
    virtual InformationPlugIn* createInformationPlugIn(unsigned int handle, bool real) = 0;
    virtual void init() = 0;
    virtual void update() {}
    virtual void positionChanged() {}

    AIObject* getOwner() const { return mOwner; }

protected:
    AIObject* mOwner;
};

}  // namespace quor::gw::ai
