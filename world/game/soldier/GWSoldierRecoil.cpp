// The soldier's recoil: a shot draws its kicks from the action number every machine shares, and the
// input handling takes one step of them per tick while the recoil state counts down. Also the fire
// animation and whether a weapon change may happen now.
#include "core/Random.h"
#include "game/api/IGame.h"
#include "world/api/IFireArms.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/game/soldier/GWSoldier.h"

#include <array>

namespace quor::tal2::world {

namespace {

// The aim kicks away (negative, from the top) and comes back (positive); state 20 or 8 counts down to 1.
constexpr std::array<float, 21> kRecoilGoingBack{0.0f, 0.02f, 0.03f, 0.05f, 0.07f, 0.09f, 0.12f, 0.12f, 0.09f,
    0.07f, 0.05f, 0.03f, 0.01f, -0.01f, -0.03f, -0.05f, -0.07f, -0.1f, -0.13f, -0.16f, -0.2f};
constexpr std::array<float, 9> kRecoilKickOnly{0.0f, -0.01f, -0.03f, -0.05f, -0.07f, -0.1f, -0.13f, -0.16f, -0.2f};

// The table entry of the state; a state the table does not reach (after a weapon change, or one sent over
// the network) moves the aim by nothing while it counts down.
template <std::size_t N>
float recoilEntry(const std::array<float, N>& table, int state) {
    return state >= 0 && state < static_cast<int>(N) ? table[state] : 0.0f;
}

}  // namespace

IFireArmsTemplate* GWSoldier::fireArmsTemplate(IObject* item) {
    const IObjectTemplate* itemTemplate = item ? item->getTemplate() : nullptr;
    return itemTemplate ? static_cast<IFireArmsTemplate*>(
                              const_cast<IObjectTemplate*>(itemTemplate)->queryInterface(IID_IFireArmsTemplate))
                        : nullptr;
}

IFireArms* GWSoldier::weaponInHand() { return getFireArms(itemInHand()); }

void GWSoldier::calcRecoil() {
    IFireArmsTemplate* t = fireArmsTemplate(itemInHand());
    if (!t || !t->getHasRecoilForce())
        return;
    // Seeded with the shot's action number, so the server and every predicting client draw alike.
    Random generator;
    generator.setSeed(static_cast<unsigned int>(gw::game ? gw::game->getCurrentInputIndex() : 0));
    generator.getUniform();
    generator.setSeed(static_cast<unsigned int>(generator.getState()));
    mView.mRecoilPitch = t->getRecoilForceUp().draw(generator);
    mView.mRecoilYaw = t->getRecoilForceLeftRight().draw(generator);
    mView.mRecoilState = t->getGoBackOnRecoil() ? 20 : 8;
}

float GWSoldier::recoilStep(float amplitude) {
    IObject* item = itemInHand();
    if (!item)
        return 0.0f;
    IFireArmsTemplate* t = fireArmsTemplate(item);
    if (!t || !t->getHasRecoilForce()) {
        mView.mRecoilState = 0;
        return 0.0f;
    }
    const float entry = t->getGoBackOnRecoil() ? recoilEntry(kRecoilGoingBack, mView.mRecoilState)
                                               : recoilEntry(kRecoilKickOnly, mView.mRecoilState);
    IFireArms* weapon = getFireArms(item);
    return amplitude * entry * (weapon ? weapon->getDevMod() : 1.0f);
}

float GWSoldier::yawRecoil() { return recoilStep(mView.mRecoilYaw); }

float GWSoldier::pitchRecoil() { return recoilStep(mView.mRecoilPitch); }

void GWSoldier::getRecoilState() {
    IObject* item = itemInHand();
    if (!item)
        return;
    IFireArmsTemplate* t = fireArmsTemplate(item);
    mBody.mStateBits &= static_cast<unsigned short>(~SsbRecoil);
    if (t && t->getHasRecoilForce())
        mBody.mStateBits |= static_cast<unsigned short>((mView.mRecoilState & 0x1F) << 8);
}

bool GWSoldier::isNotFireingOrHaveRecoil() {
    if (mView.mRecoilState != 0)
        return false;
    IObject* item = itemInHand();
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

void GWSoldier::triggerFireAnimation() {
    setAnimationState(1, (getLowerBodyFlags() & GWSoldierTemplate::IsLying) ? "Ub_LieFire" : "Ub_Fire", false);
}

}  // namespace quor::tal2::world
