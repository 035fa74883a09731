#pragma once
// The bots' environment on records the test places: a fresh information manager in its slot, and records of
// a position, side, information types, radius and views the test gives them, which it may move.
#include "core/SmartPtr.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tarvos::test {

// A record the test moves; without an AI object behind it.
class PlacedRecord final : public quor::gw::ai::Information {
public:
    PlacedRecord(const quor::tal2::Pos3& at, int side, unsigned int types)
        : Information(nullptr, types, 0.0f, 0.0f, 0.0f), mPosition(at), mSide(side) {
        mTransformation = quor::tal2::Mat4::getIdentity();
    }
    int getInformationSort() const override { return quor::gw::ai::ISDummy; }
    void setTime(float) override {}
    void setTime(float, float) override {}
    const quor::tal2::Pos3& getPosition() override { return mPosition; }
    const quor::tal2::Mat4& getTransformation() override { return mTransformation; }
    int getSide() override { return mSide; }
    void moveTo(const quor::tal2::Pos3& at) { mPosition = at; }
    void setTransformation(const quor::tal2::Mat4& transformation) { mTransformation = transformation; }
    // An AI object the record answers for, which the test keeps; none at first.
    quor::gw::ai::IAIObject* getAIObject() override { return mAIObject; }
    void setAIObject(quor::gw::ai::IAIObject* object) { mAIObject = object; }
    // The bots' own AI object behind the record (its soldier's pose, its mobile part), which the test keeps.
    void setObject(quor::gw::ai::AIObject* object) { mObject = object; }

private:
    quor::tal2::Pos3 mPosition;
    quor::tal2::Mat4 mTransformation;
    int mSide;
    quor::gw::ai::IAIObject* mAIObject = nullptr;
};

// A physical view of a fixed radius (and smallest radius).
class RadiusView final : public quor::gw::ai::IPIPhysical {
public:
    RadiusView(quor::gw::ai::Information* record, float radius, float smallest)
        : IPIPhysical(record, nullptr), mRadius(radius), mSmallest(smallest) {}
    float getHealth() override { return 1.0f; }
    float getMod() override { return 0.0f; }
    bool isTouchingLand(quor::tal2::Vec3&) override { return false; }
    float getRadius() override { return mRadius; }
    float getSmallestRadius() override { return mSmallest; }

private:
    float mRadius;
    float mSmallest;
};

// A view that is only there (unit, cover, mobile).
class PresentView final : public quor::gw::ai::InformationPlugIn {
public:
    PresentView(quor::gw::ai::Information* record, int type) : InformationPlugIn(record), mType(type) {}
    int getType() const override { return mType; }

private:
    int mType;
};

class EnvTest : public ::testing::Test {
protected:
    using Pos3 = quor::tal2::Pos3;

    EnvTest() {
        quor::gw::ai::InformationManager::forgetRetiredGenerations();
        mManager.reset(new quor::gw::ai::InformationManager());
        mSlot.set(mManager.get());
    }
    ~EnvTest() override {
        mSlot.restore();
        mManager.reset();
        quor::gw::ai::InformationManager::forgetRetiredGenerations();
    }

    // The handle of a new record; radius below 0: no physical view. Views are IPT types.
    unsigned int place(const Pos3& at, float radius = -1.0f, int side = 1, unsigned int types = 0,
        std::initializer_list<int> views = {}, float smallest = 0.0f) {
        auto* record = new PlacedRecord(at, side, types);
        if (radius >= 0.0f)
            record->addPlugIn(new RadiusView(record, radius, smallest));
        for (int view : views)
            record->addPlugIn(new PresentView(record, view));
        return mManager->insert(record);
    }
    PlacedRecord& record(unsigned int handle) { return *static_cast<PlacedRecord*>(mManager->lookUp(handle)); }
    // The record goes; its handle turns stale.
    void drop(unsigned int handle) {
        quor::gw::ai::Information* gone = mManager->lookUp(handle);
        mManager->remove(handle);
        delete gone;
    }

private:
    quor::tal2::SmartPtr<quor::gw::ai::InformationManager> mManager;
    ScopedSlot<quor::gw::ai::IInformationManager*> mSlot{quor::gw::ai::informationManager, nullptr};
};

}  // namespace tarvos::test
