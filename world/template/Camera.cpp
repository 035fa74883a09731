/*
 * Keeps what a camera remembers between views: the mode shown, the temporary outside view, the
 * field of view borrowed for a vehicle and whether the trace may be used. Mode changes go through
 * setViewMode, which asks the template, switches the interior model and prepares the look target
 * of the tracing modes. A temporary view starts in setTemporaryTransformation and runs down in
 * handleUpdate; time, the use or action input, or a player getting in or out ends it through
 * resetTempCamera, which puts the saved outside place back.
 */
#include "world/template/Camera.h"

#include "rend/api/IRenderView.h"
#include "world/template/CameraTemplate.h"
#include "world/api/ILodObject.h"
#include "world/api/IPlayer.h"
#include "world/api/IPlayerControlObject.h"
#include "world/api/ISoldierView.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectSearch.h"

#include <algorithm>

namespace quor::tal2::world {

static_assert(sizeof(Camera) <= kObjectBlockSize, "a camera must fit a block of the object pool");

namespace {

constexpr int kMessageEntered = 2;
constexpr int kMessageLeft = 3;

void clear(Mat4& m) {
    for (int i = 0; i < 16; ++i)
        m(i) = 0.0f;
}

}  // namespace

float Camera::m_traceClock = 0.0f;
int Camera::m_lastViewMode = 18;  // no mode yet
bool Camera::m_vehicleFovApplied = false;

Camera::Camera(const CameraTemplate* objectTemplate)
    : RefCountedExtends(objectTemplate), mPcoId(objectTemplate ? objectTemplate->mPcoId : -1) {
    mSavedExternTransformation.setIdentity();
    // A difference of two transformations: nothing yet, so a view of step 0 is the camera's own.
    clear(mViewOffset);
    mExternTransformation.setIdentity();
    setViewMode(CVMInside, nullptr, false);
}

const CameraTemplate* Camera::getCameraTemplate() const { return static_cast<const CameraTemplate*>(mTemplate.get()); }

IPlayerControlObject* Camera::controlObject(IObject** object) {
    IObject* found = getPlayerControlObject(this);
    if (object)
        *object = found;
    return found ? static_cast<IPlayerControlObject*>(found->queryInterface(IID_IPlayerControlObject)) : nullptr;
}

const Mat4& Camera::parentTransformation() {
    return mParent ? mParent->getAbsoluteTransformation() : getAbsoluteTransformation();
}

int Camera::getCameraId() {
    const CameraTemplate* t = getCameraTemplate();
    return t ? t->mCameraId : 0;
}

bool Camera::getToggleMouseLook() {
    const CameraTemplate* t = getCameraTemplate();
    return t && t->mToggleMouseLook;
}

// The seat found above the camera is stored in mPcoId, so later calls skip the search; the 0 of a
// camera without a player control object is kept in the same way.
int Camera::getPcoId() {
    if (mPcoId == -1) {
        IPlayerControlObject* pco = controlObject();
        mPcoId = pco ? pco->getPcoId() : 0;
    }
    return mPcoId;
}

void Camera::applyShakeAnimation(int state) {
    IPlayerControlObject* pco = controlObject();
    if (ISoldierView* soldier = pco ? getSoldierView(pco->getOccupingObject()) : nullptr)
        soldier->triggerCameraShake(state);
}

// setViewMode records the mode it replaces, so two successful calls in a row lead back to the
// starting mode.
bool Camera::prevViewMode() { return setViewMode(mPrevViewMode, nullptr, false); }

void Camera::showInterior(float compareValue) {
    IObject* object = nullptr;
    IPlayerControlObject* pco = controlObject(&object);
    if (!pco)
        return;
    IPlayer* occupant = pco->getOccupingPlayer();
    if (occupant && (occupant->getIsRemote() || occupant->getIsAIPlayer()))
        return;
    ILodObject* lod = findChildOfLodSelectorCID(getCompositeObject(object), CID_LodObjectTemplate,
        CID_DistCompareLodSelector, CID_PlayerControlObjectTemplate);
    ILodSelector* selector = lod ? lod->getLodSelector() : nullptr;
    if (selector)
        selector->setLodSelectorCompareValue(compareValue);
}

bool Camera::setViewMode(CameraViewMode mode, IObject*, bool useOutsideHudOffset) {
    const CameraTemplate* t = getCameraTemplate();
    if (mode == 0)
        mode = CVMInside;
    if (!t || !t->allowsViewMode(mode))
        return false;
    showInterior(mode == CVMInside ? 1.0f : 0.0f);
    const Pos3 position = getAbsolutePosition();
    switch (mode) {
    case CVMInside:
        mUseOutsideHudOffset = useOutsideHudOffset;
        break;
    case CVMTrace:
        mLookTarget = position + parentTransformation().at(2) * 20.0f;
        // traceView shifts the target by the camera's movement since this position; with an old
        // value the first traced view would add the whole way travelled since the last one.
        mPreviousPosition = position;
        break;
    case CVMExternTrace: {
        // A place exactly at the origin counts as not set, as after setIdentity, and the mode is
        // refused before mViewMode or mPrevViewMode changes.
        const Vec3& at = mExternTransformation.at(3);
        if (at.x == 0.0f && at.y == 0.0f && at.z == 0.0f)
            return false;
        mLookTarget = at + mExternTransformation.at(2) * 20.0f;
        break;
    }
    default:
        break;
    }
    mPrevViewMode = mViewMode;
    mViewMode = mode;
    if (mViewMode != mPrevViewMode) {
        const bool firstPerson = mViewMode == CVMInside;
        IPlayerControlObject* pco = controlObject();
        if (ISoldierView* soldier = pco ? getSoldierView(pco->getOccupingObject()) : nullptr)
            soldier->setFirstPerson(firstPerson);
        if (ISoldierView* soldier = getSoldierView(mParent))
            soldier->setFirstPerson(firstPerson);
    }
    return true;
}

void Camera::handleUpdate(float timeStep, unsigned int pass) {
    if (pass & 0x4)
        return;
    if (hasTemporaryTransformation()) {
        // A step can carry the time below zero: 0.05 left and a step of 0.1 give -0.05.
        // resetTempCamera then puts back the exact -1 that hasTemporaryTransformation compares
        // with.
        mTemporaryTime -= timeStep;
        if (mTemporaryTime <= 0.0f)
            resetTempCamera();
    }
    RotationalBundle::handleUpdate(timeStep, pass);
}

void Camera::handlePlayerInput(IPlayer* player, const io::PlayerInput& input, float timeStep) {
    if (hasTemporaryTransformation()) {
        if (input.testInput(io::PIUse) || input.testInput(io::PIAction))
            resetTempCamera();
        return;
    }
    if (!getToggleMouseLook() || input.testInput(io::PIMouseLook)) {
        RotationalBundle::handlePlayerInput(player, input, timeStep);
        return;
    }
    // The mouse-look key is up: the view swings back towards straight ahead.
    mRotationSpeed.set(0, 0, 0);
    const Vec3 before = mRotation;
    // Each call keeps three quarters of the turn, whatever the time step: 40 becomes 30, then
    // 22.5. Once the rotation no longer changes, setState is not called.
    mRotation *= 0.75f;
    if (!(mRotation == before))
        setState();
}

void Camera::handleMessage(TemplateMessage message, IPlayer* player) {
    if (message == kMessageEntered) {
        // Without a valid trace the chase and fly-by modes fall back to the trace view, so getting
        // in opens them for a local human player only.
        if (player && !player->getIsRemote() && !player->getIsAIPlayer())
            setTraceValid(true);
        resetTempCamera();
    } else if (message == kMessageLeft) {
        setTraceValid(false);
        resetCameraView();
    }
    // The rotational bundle also forgets the input of a player who left.
    RotationalBundle::handleMessage(message, player);
}

void Camera::setTraceValid(bool valid) {
    mTraceValid = valid;
    if (valid)
        mTraceBuffer.clear();
}

void Camera::setTemporaryTransformation(const Mat4& transformation, float time) {
    // A second call while a temporary view is showing must not save the first temporary place, or
    // the outside place set before it would be lost.
    if (!hasTemporaryTransformation())
        mSavedExternTransformation = mExternTransformation;
    mExternTransformation = transformation;
    setViewMode(CVMExternTrace, nullptr, false);
    // A new call can lengthen the view but not shorten it: with 1.5 left, a time of 1 leaves 1.5
    // and a time of 3 gives 3.
    mTemporaryTime = std::max(time, mTemporaryTime);
}

void Camera::resetTempCamera() {
    mExternTransformation = mSavedExternTransformation;
    setViewMode(CVMInside, nullptr, false);
    mTemporaryTime = -1.0f;
}

void Camera::resetCameraView() {
    if (hasTemporaryTransformation())
        resetTempCamera();
    mTraceBuffer.clear();
    // Written directly so that the inside mode holds even where the template refuses it;
    // setViewMode alone would then leave the old mode in place.
    mViewMode = CVMInside;
    setViewMode(CVMInside, nullptr, false);
    mPrevViewMode = CVMInside;
    clear(mViewOffset);
    mExternTransformation.setIdentity();
    // Has to follow setViewMode, which sets the interior's compare value to 1 when it accepts the
    // inside mode.
    showInterior(0.0f);
}

void Camera::setVehicleFOV(rend::IRenderView* view) {
    if (!view)
        return;
    IPlayerControlObject* pco = controlObject();
    if (pco && (!m_vehicleFovApplied || view->getFieldOfView() != 0.0f)) {
        const float vehicleFov = pco->getVehicleFov();
        // The second comparison keeps the next call from saving the vehicle's own value as the one
        // to go back to.
        if (vehicleFov != 0.0f && vehicleFov != view->getFieldOfView()) {
            mSavedFieldOfView = view->getFieldOfView();
            view->setFieldOfView(vehicleFov);
            view->setPlayerDefinedFOVEnabled(true);
            m_vehicleFovApplied = true;
        }
    }
    if (!m_vehicleFovApplied)
        return;
    const float current = view->getFieldOfView();
    const bool restore =
        pco ? current != pco->getVehicleFov() && current != mSavedFieldOfView : current != mSavedFieldOfView;
    if (restore) {
        view->setFieldOfView(mSavedFieldOfView);
        view->setPlayerDefinedFOVEnabled(false);
        m_vehicleFovApplied = false;
    }
}

}  // namespace quor::tal2::world
