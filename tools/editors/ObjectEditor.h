#pragma once
// The classic object editor: the settings the Editor console object reads and writes, random placement of the
// objects of a template, moving every placed object, showing a mesh, and ground height queries against the
// level's "track" and "world" objects. One instance, the game's only; it fills the tool::objectEditor slot.
#include "tools/api/IObjectEditor.h"
#include "tools/editors/ObjectEdit.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2::tool {

class ObjectEditor final : public IObjectEditor {
public:
    void deactivateAllObjects() override;
    void deactivateTabObject() override { mTabObject = nullptr; }
    void setActiveObjectTemplate(const world::IObjectTemplate* objectTemplate) override {
        mActiveTemplate = objectTemplate;
    }
    void quickReload(const world::IObjectTemplate* objectTemplate, bool keepPositions) override;
    bool isTemplateDeletable(const world::IObjectTemplate* objectTemplate) override;

    void enable() override;
    void disable() override;
    bool isActive() override { return mActive; }

    bool getFixToGround() override { return mFixToGround; }
    void setFixToGround(bool on) override { mFixToGround = on; }
    float getFixToGroundHeight() override;
    void setFixToGroundHeight(float height) override { mFixToGroundHeight = height; }
    ObjectEditorState getState() override { return mState; }
    void setState(ObjectEditorState state) override;
    void moveAllObjects(const Vec3& offset) override;
    void randAllObjectsOfTemplate(const world::IObjectTemplate* objectTemplate) override;
    RandomPlacement& getRandomPlacement() override { return mRand; }
    void viewMesh(const std::string& geometryType, const std::string& meshName) override;

    bool isStrafing() override { return mStrafing; }
    void setStrafing(bool on) override { mStrafing = on; }
    void setForceCameraToGround(bool on) override { mForceCameraToGround = on; }
    void setCameraHeight(float height) override { mCameraHeight = height; }
    void setCameraPosition(const Vec3& position) override;
    void setRotatingAxisYPR(bool yaw, bool pitch, bool roll) override;
    void getRotatingAxisYPR(bool& yaw, bool& pitch, bool& roll) override;
    void setPositionAxisDUR(bool direction, bool up, bool right) override;
    void getPositionAxisDUR(bool& direction, bool& up, bool& right) override;
    void enableChildEditing() override { mChildEditing = true; }
    void disableChildEditing() override { mChildEditing = false; }
    void showObjectEditorObjects(bool on) override { mShowObjectEditorObjects = on; }

    // The object manager's active object; null when there is none.
    world::IObject* getActiveObject();
    // Scatters one object by the random placement settings (scale, zero angles, tilt, yaw, position, offset,
    // tree colour, ground).
    void randObject(world::IObject* object);
    // The ground height under the point: the last hit's height when this query misses (0 before any hit).
    float getTerrainHeight(const Vec3& position);
    // The first hit of the line on the "track" object, else the "world" object.
    bool getTerrainCollision(const Vec3& start, const Vec3& direction, Vec3& hit);

    bool isChildEditing() const { return mChildEditing; }
    bool isShowingObjects() const { return mShowObjectEditorObjects; }
    bool isForcingCameraToGround() const { return mForceCameraToGround; }
    float getCameraHeight() const { return mCameraHeight; }
    bool isCameraPositionPending() const { return mCameraPositionPending; }
    const Vec3& getCameraPosition() const { return mCameraPosition; }
    const world::IObjectTemplate* getActiveObjectTemplate() const { return mActiveTemplate; }

private:
    bool hitOn(const char* name, unsigned int& id, const Vec3& start, const Vec3& direction, Vec3& hit);

    bool mActive = false;
    ObjectEditorState mState = ObjectEditorState::SELECT;
    bool mStrafing = true;
    bool mForceCameraToGround = false;
    float mCameraHeight = 2.0f;
    bool mRotatingAxis[3] = {true, true, true};
    bool mPositionAxis[3] = {true, true, true};
    bool mFixToGround = false;
    float mFixToGroundHeight = 0.0f;
    bool mChildEditing = false;
    bool mShowObjectEditorObjects = false;
    world::IObject* mTabObject = nullptr;
    const world::IObjectTemplate* mActiveTemplate = nullptr;
    Vec3 mCameraPosition = Vec3(0, 0, 0);
    bool mCameraPositionPending = false;
    RandomPlacement mRand;
    // The level's ground objects by id: a level change destroys them, and a stale pointer would be called.
    unsigned int mTrackId = 0;
    unsigned int mWorldId = 0;
    Vec3 mLastGroundHit = Vec3(0, 0, 0);
    // Every move, turn and scale the editor makes; each set is an edit of its own.
    ObjectEdit mEdit;
};

// The single instance.
ObjectEditor* getObjectEditor();

}  // namespace quor::tal2::tool
