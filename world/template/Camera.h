#pragma once
// Camera: the rotational bundle in a vehicle's or soldier's tree that a player sees the world from. It
// turns with the player's mouse like a turret and computes the view in one of six modes: inside,
// chasing behind or in front, standing while the vehicle flies by, tracing a target from the vehicle,
// and tracing from an outside place.
#include "core/RefCounted.h"
#include "world/api/ICameraObject.h"
#include "world/template/RotationalBundle.h"

#include <deque>

namespace quor::tal2::world {

class CameraTemplate;
class IPlayerControlObject;

class Camera : public RefCountedExtends<RotationalBundle, ICameraObject> {
public:
    // One point of the fly-by trace.
    struct Frame {
        Pos3 position;
        float time;  // on the trace clock
    };

    explicit Camera(const CameraTemplate* objectTemplate);

    // Nothing at all in a pass with bit 0x4; otherwise the temporary view runs down first.
    void handleUpdate(float timeStep, unsigned int pass) override;
    // While a temporary view is shown only use or action (ending it) count.
    void handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) override;
    // 2 (a player got in) starts the trace for a local human and ends a temporary view; 3 (the player
    // left) resets the view.
    void handleMessage(TemplateMessage message, IPlayer* player) override;

    bool getTransformation(float timeStep, Mat4& transformation) override;
    bool setViewMode(CameraViewMode mode, IObject* object, bool useOutsideHudOffset) override;
    CameraViewMode getViewMode() override { return mViewMode; }
    bool getUseOutsideHudOffset() override { return mUseOutsideHudOffset; }
    void setUseOutsideHudOffset(bool use) override { mUseOutsideHudOffset = use; }
    bool isActive() override { return mIsActive; }
    void setIsActive(bool active) override { mIsActive = active; }
    int getCameraId() override;
    bool prevViewMode() override;
    void setTraceObjectId(unsigned int id) override { mTraceObjectId = id; }
    unsigned int getTraceObjectId() override { return mTraceObjectId; }
    void setExternCameraTrans(Mat4 transformation) override { mExternTransformation = transformation; }
    Mat4* getExternCameraTrans() override { return &mExternTransformation; }
    bool getToggleMouseLook() override;
    void applyShakeAnimation(int state) override;
    void setVehicleFOV(rend::IRenderView* view) override;
    void setTemporaryTransformation(const Mat4& transformation, float time) override;

    // The seat: the template's, else the one of the player control object above (0 without one).
    int getPcoId();
    // True also empties the fly-by trace.
    void setTraceValid(bool valid);
    // Appends a point when the trace is empty or its oldest point is at least interval old.
    void writeFrame(float time, const Pos3& position, float interval);
    // The trace position at the time, dropping the points that are past.
    Pos3 readFrame(float time);
    void viewTrace(float time, Mat4& transformation);
    void resetTempCamera();
    void resetCameraView();

    const CameraTemplate* getCameraTemplate() const;
    bool hasTemporaryTransformation() const { return mTemporaryTime != -1.0f; }
    float getTemporaryTime() const { return mTemporaryTime; }
    bool getTraceValid() const { return mTraceValid; }
    const std::deque<Frame>& getTraceBuffer() const { return mTraceBuffer; }
    const Mat4& getViewOffset() const { return mViewOffset; }
    const Pos3& getLookTarget() const { return mLookTarget; }

    // Shared by every camera: the clock of the fly-by traces, the mode of the last view computed and
    // whether a vehicle's field of view is on the render view.
    static float m_traceClock;
    static int m_lastViewMode;
    static bool m_vehicleFovApplied;

private:
    // The view of each mode; the output is left alone where a mode finds no player control object.
    void insideView(float timeStep, const Mat4& absolute, Mat4& view);
    void chaseView(float timeStep, bool front, ICompositeObject* root, float distance, const Mat4& absolute,
        Mat4& view);
    void flyByView(ICompositeObject* root, float distance, Mat4& view);
    void externTraceView(Mat4& view);
    void traceView(Mat4& view);
    // Shows the vehicle's interior model only in the inside view.
    void showInterior(float compareValue);
    IPlayerControlObject* controlObject(IObject** object = nullptr);
    const Mat4& parentTransformation();

    CameraViewMode mViewMode = CVMInside;
    // -1: no temporary view.
    float mTemporaryTime = -1.0f;
    Mat4 mSavedExternTransformation;
    float mFlyByFactor = 8.0f;
    // The last view minus the camera's own transformation, element by element.
    Mat4 mViewOffset;
    bool mTraceValid = false;
    std::deque<Frame> mTraceBuffer;
    bool mIsActive = false;
    int mPcoId;
    Pos3 mLookTarget{0, 0, 0};
    Pos3 mPreviousPosition{0, 0, 0};
    Mat4 mExternTransformation;
    CameraViewMode mPrevViewMode = CVMInside;
    unsigned int mTraceObjectId = 0;
    float mSavedFieldOfView = 1.0f;
    bool mUseOutsideHudOffset = false;
};

}  // namespace quor::tal2::world
