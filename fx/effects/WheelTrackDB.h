#pragma once
// WheelTrackDB: the settings of the skid marks wheels leave: how many, whether they are on and, per ground
// material, the levels that start a mark; the drawing settings go to the attached drawer. The one store,
// gWheelTrackDB, lives for the whole program; without a drawer and a component it stays inactive.
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "fx/api/ISkidMarkDrawer.h"

#include <array>
#include <string>
#include <vector>

namespace quor::tal2::world {

class WheelTrackDB {
public:
    static constexpr unsigned int kMaterials = 32;
    static inline const Vec4 kDefaultTrigLevels{0.75f, 0.25f, 0.75f, 0.5f};
    static inline unsigned int mNumSkidMarks = 20;

    WheelTrackDB();
    ~WheelTrackDB();
    WheelTrackDB(const WheelTrackDB&) = delete;
    WheelTrackDB& operator=(const WheelTrackDB&) = delete;

    // Both must be attached, and the store enabled, for it to be active.
    void attach(IBase* component, fx::ISkidMarkDrawer* drawer);
    void addTrack(fx::IWheelTrack* track) { mTracks.push_back(track); }

    void setEnable(int enable);
    bool getEnable() const { return mEnabled; }
    bool isActive() const { return mActive; }
    static void setNumSkidMarks(unsigned int count) { mNumSkidMarks = count; }
    static unsigned int getNumSkidMarks() { return mNumSkidMarks; }

    // Without a drawer these change nothing and read 0, 0 and false.
    void setPatchSize(float size);
    float getPatchSize() const;
    void setNumPatches(unsigned int count);
    unsigned int getNumPatches() const;
    void setShowBump(bool show);
    bool getShowBump() const;
    void setTexture(std::string name);
    void setBumpTexture(std::string name);
    void setMaterialSkidMarkExtraWidth(unsigned int material, float width);

    // An index past the table changes nothing and is reported.
    void setMaterialTrigLevels(unsigned int material, float a, float b, float c, float d);
    const Vec4& getMaterialTrigLevels(unsigned int material) const { return mTrigLevels.at(material); }

    // Inactive, the tracks reset, both attachments released.
    void close();
    // Every registered track reset, then none registered.
    void reset();

private:
    void updateActive() { mActive = mEnabled && mComponent && mDrawer; }

    SmartPtr<IBase> mComponent;
    SmartPtr<fx::ISkidMarkDrawer> mDrawer;
    std::vector<fx::IWheelTrack*> mTracks;
    bool mActive = false;
    bool mEnabled = true;
    std::array<Vec4, kMaterials> mTrigLevels;
};

extern WheelTrackDB gWheelTrackDB;

}  // namespace quor::tal2::world
