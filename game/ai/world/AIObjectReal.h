#pragma once
// An AI object that every side knows on its own: the ground truth for its own side, a perception for each
// other side that asks, one handle per side (0xFFFFFFFF until that side's record exists).
#include "game/ai/world/AIObject.h"

namespace quor::gw::ai {

class AIObjectReal : public AIObject {
public:
    using AIObject::createInformation;
    unsigned int createInformation(double time, int side) override;
    void deleteInformation(int side) override;
    void deleteAllInformation() override;
    unsigned int getHandle(const Information* record) const override;
    void setSide(int side) override;
    void positionChanged() override;

    unsigned int getHandleOfSide(int side) const { return isAISide(side) ? mHandles[side] : kNoHandle; }

protected:
    static constexpr unsigned int kNoHandle = 0xFFFFFFFFu;

    AIObjectReal(AITemplate* aiTemplate, int side, IObject* object) : AIObject(aiTemplate, side, object) {}

    void createOwnInformation() override {
        if (mSide != 0)
            createInformation(mSide);
    }
    unsigned int gridHandle() const override { return getHandleOfSide(mSide); }
    int gridSide() const override { return mSide; }
    // The grid work of a primary's end; its records go in every case.
    void releaseRecords(bool primary);
    void dropLinkedViewsOfRecords() {
        for (unsigned int handle : mHandles)
            dropLinkedViews(handle);
    }

    unsigned int mHandles[kAISides] = {kNoHandle, kNoHandle, kNoHandle};
};

// An AI object all sides share one ground-truth record of, kept in side 0's grid.
class AIObjectShared : public AIObject {
public:
    using AIObject::createInformation;
    unsigned int createInformation(double time, int side) override;
    void deleteInformation(int side) override;
    void deleteAllInformation() override { deleteInformation(0); }
    unsigned int getHandle(const Information* record) const override;
    void setSide(int side) override;
    void positionChanged() override;

protected:
    static constexpr unsigned int kNoHandle = 0xFFFFFFFFu;

    AIObjectShared(AITemplate* aiTemplate, int side, IObject* object) : AIObject(aiTemplate, side, object) {}

    void createOwnInformation() override { createInformation(0); }
    unsigned int gridHandle() const override { return mHandle; }
    int gridSide() const override { return 0; }
    void releaseRecords(bool primary);
    void dropLinkedViewsOfRecords() { dropLinkedViews(mHandle); }

    unsigned int mHandle = kNoHandle;
};

}  // namespace quor::gw::ai
