#pragma once
// ScoutView: the local human player's scout view while he mans an artillery position: his camera looks from
// a scout object in the extern-trace mode and goes back to the view it had before. The host of a server and
// the game client share it; what they show and send around it is their own.
namespace quor::tal2::world {
class ICameraObject;
class IObject;
}  // namespace quor::tal2::world

namespace quor::gw {

class ScoutView {
public:
    // The id of no scout camera.
    static constexpr unsigned int kNone = 0xFFFFFFFFu;
    // The camera view mode of the scout view.
    static constexpr int kViewMode = 17;

    // The camera looks from the scout object in the scout view. The normal view is saved only when the camera
    // is not in the scout view already, so that a second scout camera keeps the first one's saved view. True
    // when the camera took the scout view.
    bool lookThrough(quor::tal2::world::ICameraObject* camera, quor::tal2::world::IObject* scout);
    // The saved view and field of view back, and the camera's outside place cleared.
    void restore(quor::tal2::world::ICameraObject* camera);

    // The scout camera the local player looks through (kNone: none).
    unsigned int cameraId() const { return mCameraId; }
    void setCameraId(unsigned int id) { mCameraId = id; }

private:
    unsigned int mCameraId = kNone;
    // The view the local human player had before his first scout camera.
    int mSavedViewMode = 0;
    float mSavedFieldOfView = 0.0f;
};

}  // namespace quor::gw
