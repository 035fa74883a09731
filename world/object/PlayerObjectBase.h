#pragma once
// BPlayerObject<I>: the player layer on top of the tree, for I = IPlayerObject or a wider interface.
#include "world/object/CompositeObjectBase.h"
#include "world/api/IPlayerObject.h"

namespace quor::tal2::world {

template <class I>
class BPlayerObject : public BCompositeObject<I> {
public:
    explicit BPlayerObject(const IObjectTemplate* objectTemplate) : BCompositeObject<I>(objectTemplate) {}

    void init() override {
        BCompositeObject<I>::init();
        if (this->mTemplate)
            initNetworkableComp();
    }
    signed char getInputId() override { return mInputId; }
    void setInputId(signed char id) override { mInputId = id; }
    signed char getChildId() override { return mChildId; }
    void setChildId(signed char id) override { mChildId = id; }
    signed char getLayerId() override { return mLayerId; }
    void setLayerId(signed char id) override { mLayerId = id; }
    bool initNetworkableComp() override { return false; }
    void analyseNetworkableObject() override {}

protected:
    signed char mInputId = -1;  // the controlling player's input channel that drives the object
    signed char mChildId = -1;  // index among the members of the bundle template that made it
    signed char mLayerId = -1;
};

}  // namespace quor::tal2::world
