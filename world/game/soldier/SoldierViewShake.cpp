// The soldier's camera shake and recoil. The shake layer's states are started by explosions, fire and hits;
// the first-person camera's shake transformation is the product of the walking bob and the shake and
// upper-body layers' shakes. A shot draws its recoil kicks from the action number every machine shares,
// and the input handling takes one step of them per tick while the recoil state counts down.
#include "world/game/soldier/SoldierViewShake.h"

#include "core/Random.h"
#include "game/api/IGame.h"
#include "world/api/IFireArms.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/game/GameObjectTypes.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierInventory.h"
#include "world/template/Bundle.h"

#include <array>

namespace quor::tal2::world {

namespace {

constexpr int kShakeLayer = 2;

// The aim kicks away (negative, from the top) and comes back (positive); state 20 or 8 counts down to 1.
constexpr std::array<float, 21> kRecoilGoingBack{0.0f, 0.02f, 0.03f, 0.05f, 0.07f, 0.09f, 0.12f, 0.12f, 0.09f, 0.07f,
    0.05f, 0.03f, 0.01f, -0.01f, -0.03f, -0.05f, -0.07f, -0.1f, -0.13f, -0.16f, -0.2f};
constexpr std::array<float, 9> kRecoilKickOnly{0.0f, -0.01f, -0.03f, -0.05f, -0.07f, -0.1f, -0.13f, -0.16f, -0.2f};

// The table entry of the state; a state the table does not reach (after a weapon change, or one sent over
// the network) moves the aim by nothing while it counts down.
template <std::size_t N>
float recoilEntry(const std::array<float, N>& table, int state) {
    return state >= 0 && state < static_cast<int>(N) ? table[state] : 0.0f;
}

// m = m x the layer's shake, when the layer has one.
void multiplyShake(anim::AnimationStateMachineInstance& layer, Mat4& m, float timeStep) {
    Mat4 shake;
    if (layer.getCameraShakeTransform(shake, timeStep, 1.0f))
        m.mult(m, shake);
}

}  // namespace

SoldierViewShake::SoldierViewShake(Bundle& soldier, SoldierBody& body, const GWSoldierTemplate& t,
    const SoldierInventory& inventory)
    : mSoldier(soldier), mBody(body), mTemplate(t), mInventory(inventory) {
    mCameraShakeTransform.setIdentity();
}

void SoldierViewShake::triggerCameraShake(int trigger, float, float) {
    if (trigger == CstNoShake) {
        mBody.layer(kShakeLayer).reset(0);
        return;
    }
    const std::array<int, 4>& states = mTemplate.shakeStates;
    if (trigger >= 0 && trigger < static_cast<int>(states.size()))
        mBody.layer(kShakeLayer).setCurrentState(states[trigger]);
}

void SoldierViewShake::triggerCameraShake(int state) { mBody.layer(kShakeLayer).setCurrentState(state); }

void SoldierViewShake::updateCameraShake(float timeStep) {
    anim::AnimationStateMachineInstance& shakeLayer = mBody.layer(kShakeLayer);
    if (mSoldier.getParent()) {
        // No walking bob in a vehicle.
        shakeLayer.getCameraShakeTransform(mCameraShakeTransform, timeStep, 1.0f);
        return;
    }
    if (mBody.layer(0).getCameraShakeTransform(mCameraShakeTransform, timeStep,
            GWSoldierTemplate::getCameraShakeFactor()))
        multiplyShake(shakeLayer, mCameraShakeTransform, timeStep);
    else
        shakeLayer.getCameraShakeTransform(mCameraShakeTransform, timeStep, 1.0f);
    multiplyShake(mBody.layer(1), mCameraShakeTransform, timeStep);
}

IFireArmsTemplate* SoldierViewShake::fireArmsTemplate(IObject* item) {
    const IObjectTemplate* itemTemplate = item ? item->getTemplate() : nullptr;
    return itemTemplate ? static_cast<IFireArmsTemplate*>(
                              const_cast<IObjectTemplate*>(itemTemplate)->queryInterface(IID_IFireArmsTemplate))
                        : nullptr;
}

void SoldierViewShake::calcRecoil() {
    IFireArmsTemplate* t = fireArmsTemplate(mInventory.itemInHand());
    if (!t || !t->getHasRecoilForce())
        return;
    // Seeded with the shot's action number, so the server and every predicting client draw alike.
    Random generator;
    generator.setSeed(static_cast<unsigned int>(gw::game ? gw::game->getCurrentInputIndex() : 0));
    generator.getUniform();
    generator.setSeed(static_cast<unsigned int>(generator.getState()));
    mRecoilPitch = t->getRecoilForceUp().draw(generator);
    mRecoilYaw = t->getRecoilForceLeftRight().draw(generator);
    mRecoilState = t->getGoBackOnRecoil() ? 20 : 8;
}

float SoldierViewShake::recoilStep(float amplitude) {
    IObject* item = mInventory.itemInHand();
    if (!item)
        return 0.0f;
    IFireArmsTemplate* t = fireArmsTemplate(item);
    if (!t || !t->getHasRecoilForce()) {
        mRecoilState = 0;
        return 0.0f;
    }
    const float entry = t->getGoBackOnRecoil() ? recoilEntry(kRecoilGoingBack, mRecoilState)
                                               : recoilEntry(kRecoilKickOnly, mRecoilState);
    IFireArms* weapon = getFireArms(item);
    return amplitude * entry * (weapon ? weapon->getDevMod() : 1.0f);
}

float SoldierViewShake::yawRecoil() { return recoilStep(mRecoilYaw); }

float SoldierViewShake::pitchRecoil() { return recoilStep(mRecoilPitch); }

void SoldierViewShake::applyRecoil(float& lookX, float& lookY) {
    if (mRecoilState == 0)
        return;
    lookX += yawRecoil();
    lookY += pitchRecoil();
    // A weapon without recoil force has ended the recoil already.
    if (mRecoilState != 0)
        --mRecoilState;
}

void SoldierViewShake::getRecoilState() {
    IObject* item = mInventory.itemInHand();
    if (!item)
        return;
    IFireArmsTemplate* t = fireArmsTemplate(item);
    mBody.setStateBit(SsbRecoil, false);
    if (t && t->getHasRecoilForce())
        mBody.setStateBits(static_cast<unsigned short>(mBody.getStateBits() | ((mRecoilState & 0x1F) << 8)));
}

bool SoldierViewShake::isNotFireingOrHaveRecoil() const {
    if (mRecoilState != 0)
        return false;
    IObject* item = mInventory.itemInHand();
    const IObjectTemplate* itemTemplate = item ? item->getTemplate() : nullptr;
    if (!itemTemplate || itemTemplate->getClassID() != CID_HandFireArmsTemplate)
        return true;
    IFireArms* weapon = getFireArms(item);
    if (!weapon)
        return true;
    const float t = weapon->getTimeToFireFinished();
    const float n = weapon->getTimeToNotAllowChange();
    return n != -1.0f ? !(t > n) : !(t > 0.0f);
}

}  // namespace quor::tal2::world
