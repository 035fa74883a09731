#pragma once
// What one side knows of a world object, addressed by an information handle: the ground truth of the owning
// side (InformationReal), another side's perception (InformationKnown), or a bare position with no object
// behind it (InformationDummy). A record owns its views.
#include "core/Matrix4.h"
#include "core/Vector.h"
#include "game/ai/api/AISingletons.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

#include <string>

namespace quor::gw::ai {

class AIObject;
class IPIPhysical;
class IPIUnit;
using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// The handle an AI object holds for a side that has no record yet.
inline constexpr unsigned int kNoInformation = 0xFFFFFFFFu;

// The kinds getInformationSort answers.
enum InformationSort : int { ISReal = 0, ISKnown = 1, ISDummy = 2 };

class Information : public IInformation {
public:
    Information(AIObject* object, unsigned int types, float allowedTimeDiff, float basicTemp, float lastRefresh);
    virtual ~Information();
    Information(const Information&) = delete;
    Information& operator=(const Information&) = delete;

    virtual int getInformationSort() const = 0;
    virtual void setTime(float t) = 0;
    virtual void setTime(float t, float quality) = 0;
    virtual float getSecurity(float) { return 1.0f; }
    virtual float getSecurity() { return getSecurity(aiGameTime()); }
    virtual const Pos3& getPosition() = 0;
    // The lower of ground and water clearance at the position, and the lowest along v from it.
    virtual float getAltitude();
    virtual float getAltitude(const Vec3& v) { return lowestClearance(v, 10); }
    virtual const Mat4& getTransformation() = 0;
    virtual Vec3 getFaceing() { return Vec3(getTransformation().at(2)); }
    virtual int getSide() = 0;

    // Attaches a view; false for a type of 6 or more and for a type already attached.
    bool addPlugIn(InformationPlugIn* view);
    // Deletes the view of the type, if any.
    void removePlugIn(int type);
    InformationPlugIn* getPlugIn(int type) const { return type >= 0 && type < IPTCount ? mViews[type] : nullptr; }
    bool hasPlugIn(int type) const { return getPlugIn(type) != nullptr; }
    unsigned int getViewMask() const { return mViewMask; }
    unsigned int getTypes() const { return mTypes; }
    float getAllowedTimeDiff() const { return mAllowedTimeDiff; }
    float getTemperature() const { return mTemperature; }
    void setTemperature(float temperature) { mTemperature = temperature; }
    float getBasicTemperature() const { return mBasicTemperature; }
    float getLastRefreshTime() const { return mLastRefreshTime; }
    AIObject* getObject() const { return mObject; }
    // What the record last added to its square's temperature on its side's strategic map.
    float getMapTemperature() const { return mMapTemperature; }
    void setMapTemperature(float temperature) { mMapTemperature = temperature; }
    // How strongly bots count as sitting in the object; they scale it as they enter and leave.
    float getOccupancyWeight() const { return mOccupancyWeight; }
    void setOccupancyWeight(float weight) { mOccupancyWeight = weight; }

    IAIObject* getAIObject() override;
    bool hasUnitView() override { return hasPlugIn(IPTUnit); }
    bool isOfType(InformationType type) override { return type >= 0 && type < 32 && (mTypes >> type & 1u); }

protected:
    // The unit view's strength factor from the physical view's health, then every view, in type order.
    void refreshViews(float t);
    float lowestClearance(const Vec3& v, int steps);

    unsigned int mTypes;
    float mAllowedTimeDiff;
    unsigned int mViewMask = 0;
    float mTemperature;
    float mBasicTemperature;
    float mLastRefreshTime;
    AIObject* mObject;
    InformationPlugIn* mViews[IPTCount] = {};
    float mMapTemperature = 0.0f;
    float mOccupancyWeight = 0.0f;
};

// The ground truth, read live from the object.
class InformationReal final : public Information {
public:
    InformationReal(AIObject* object, unsigned int types, float basicTemp, float time, float allowedTimeDiff);

    int getInformationSort() const override { return ISReal; }
    void setTime(float t) override;
    void setTime(float t, float) override { setTime(t); }
    const Pos3& getPosition() override;
    const Mat4& getTransformation() override;
    int getSide() override;

    TARVOS_AI_POOLED;
};

// Another side's perception: copies taken at the last refresh, and a security that decays with time.
class InformationKnown final : public Information {
public:
    InformationKnown(AIObject* object, unsigned int types, float time, float degeneration, float basicTemp,
        float allowedTimeDiff, int knowingSide);

    int getInformationSort() const override { return ISKnown; }
    void setTime(float t) override;
    void setTime(float t, float quality) override;
    float getSecurity(float now) override;
    float getSecurity() override { return getSecurity(aiGameTime()); }
    const Pos3& getPosition() override { return mPosition; }
    const Mat4& getTransformation() override { return mTransformation; }
    int getSide() override { return mObjectSide; }

    float getLastPerceivedTime() const { return mLastPerceivedTime; }
    float getDegeneration() const { return mDegeneration; }
    int getKnowingSide() const { return mKnowingSide; }

    TARVOS_AI_POOLED;

private:
    float mLastPerceivedTime;
    float mDegeneration;
    Pos3 mPosition;
    Mat4 mTransformation;
    int mObjectSide;
    int mKnowingSide;
    bool mRefreshDue = true;
};

// A position with a side, for a target that is no world object.
class InformationDummy final : public Information {
public:
    InformationDummy(const Pos3& position, int side, unsigned int types);

    int getInformationSort() const override { return ISDummy; }
    void setTime(float) override {}
    void setTime(float, float) override {}
    const Pos3& getPosition() override { return mPosition; }
    using Information::getAltitude;
    float getAltitude(const Vec3& v) override { return lowestClearance(v, 6); }
    const Mat4& getTransformation() override { return mTransformation; }
    Vec3 getFaceing() override { return Vec3(1.0f, 0.0f, 0.0f); }
    int getSide() override { return mSide; }
    // Moves the record: its position and the translation of its transformation.
    void setPosition(const Pos3& position) {
        mPosition = position;
        mTransformation.at(3) = position;
    }

    // The answers of an AI object without a world object.
    const std::string& getName() const { return mName; }
    const std::string& getAIName() const { return mName; }
    const std::string& getObjectTypeName() const { return mName; }
    unsigned int getHandle() const { return kNoInformation; }
    bool isPrimary() const { return true; }

private:
    Pos3 mPosition;
    Mat4 mTransformation;
    int mSide;
    std::string mName;
};

}  // namespace quor::gw::ai
