/*
 * Collisions only record the ground's material; the next update turns that record into start and
 * stop messages for the effect bundles among the spring's children. handleCollision sets mCollided
 * and mContactMaterial, and handleUpdate compares the latter with mEffectMaterial, the material
 * the effects were last switched to. The update then clears mCollided, so a contact has to be
 * reported again before the next update to count. In both material fields -1 stands for none.
 * Messages from outside set the occupied flag or, on destruction, weaken the physics node.
 */
#include "world/physics/SpringTemplate.h"

#include "game/api/IArmor.h"
#include "world/api/IEffectBundleTemplate.h"
#include "world/replication/ReplicationIds.h"
#include "world/template/NetworkableComp.h"
#include "world/template/SettingRows.h"

namespace quor::tal2::world {

namespace {

enum : int {
    kMessageStart = 0,
    kMessageStop = 1,
    kMessageEntered = 2,
    kMessageLeft = 3,
};

// An effect without materials matches nothing, so a change of material neither starts nor stops
// it; only the unfiltered messages reach it.
bool listsMaterial(const IEffectBundleMaterials& effect, int material) {
    for (int i = 0; i < effect.getWorkOnMaterialCount(); ++i)
        if (effect.getWorkOnMaterial(i) == material)
            return true;
    return false;
}

}  // namespace

// Saving and the console commands share these rows, so a changed name here affects both.
const SettingRows<SpringSettings>& springSettingRows() {
    using S = SpringSettings;
    static const SettingRows<S> rows{
        savedRow<&S::mPositionalFixation>("setPositionalFixation"),
        savedRow<&S::mAxisFixation>("setAxisFixation"),
        savedRow<&S::mStrength>("strength").savedAs("setStrength"),
        savedRow<&S::mDamping>("damping").savedAs("setDamping"),
    };
    return rows;
}

bool SpringTemplate::makeScript(io::IStream* stream) {
    if (!BundleTemplate::makeScript(stream))
        return false;
    ScriptLines lines;
    springSettingRows().write(lines, springSettings());
    return lines.writeTo(stream);
}

Spring::Spring(const SpringTemplate* objectTemplate) : Bundle(objectTemplate) { updateFlags(OFHasUpdate, 0); }

void Spring::init() {
    SimpleObject::init();
    if (auto* node = dynamic_cast<PhysicsSpring*>(getPhysicsNode()))
        node->setRelationToParentPosition(getRelativePosition());
    // No wheel effect runs before the wheel touches the ground.
    messageEffects(kMessageStop, -1, -1, false);
}

// With filtered, an effect starts (message 0) when it lists material and not otherMaterial, and stops
// (message 1) when it lists otherMaterial and not material; without, every effect gets the message.
void Spring::messageEffects(int message, int material, int otherMaterial, bool filtered) {
    for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
        const IObjectTemplate* t = child->getTemplate();
        // The class id singles out the effect bundles; other children get no message from here.
        if (!t || t->getClassID() != CID_EffectBundleTemplate)
            continue;
        if (!filtered) {
            child->handleMessage(TemplateMessage(message), nullptr);
            continue;
        }
        const auto* effect = dynamic_cast<const IEffectBundleMaterials*>(t);
        if (!effect)
            continue;
        // Going from material 3 to 5, an effect that lists only 5 starts and one that lists only 3
        // stops. One that lists both runs on without a message, so it does not restart.
        const bool lists = listsMaterial(*effect, material);
        const bool listsOther = listsMaterial(*effect, otherMaterial);
        if (lists && !listsOther)
            child->handleMessage(TemplateMessage(kMessageStart), nullptr);
        else if (listsOther && !lists)
            child->handleMessage(TemplateMessage(kMessageStop), nullptr);
    }
}

bool Spring::handleCollision(IObject* other, const Vec3& speed, const Vec3& normal, const Vec3& point, int material,
    int otherMaterial) {
    mCollided = true;
    // Several contacts between two updates leave only the last one's material.
    mContactMaterial = otherMaterial;
    return SimpleObject::handleCollision(other, speed, normal, point, material, otherMaterial);
}

void Spring::handleUpdate(float, unsigned int) {
    if (!mChild)
        return;
    // No contact since the last update: everything stops, and the reset to -1 lets the same
    // material start its effects again on the next landing.
    if (!mCollided && mEffectMaterial != -1) {
        messageEffects(kMessageStop, -1, -1, false);
        mEffectMaterial = -1;
    }
    if (mCollided) {
        // Staying on the same material sends nothing, so running effects are not started anew on
        // each update.
        if (mContactMaterial != -1 && mContactMaterial != mEffectMaterial) {
            messageEffects(0, mContactMaterial, mEffectMaterial, true);
            mEffectMaterial = mContactMaterial;
        }
        mCollided = false;
    }
}

void Spring::handleMessage(TemplateMessage message, IPlayer* player) {
    switch (static_cast<int>(message)) {
    case kMessageEntered:
    case kMessageLeft:
        mOccupied = static_cast<int>(message) == kMessageEntered;
        break;
    case kArmorMessageDestroyed: {
        IArmor* armour = findArmor();
        if (armour && armour->isSendingMessage()) {
            mIsDestroyed = true;
            if (auto* node = dynamic_cast<PhysicsSpring*>(getPhysicsNode())) {
                // Scales the node's own values, not the template's: a strength of 1 becomes 0.25.
                node->mStrength *= 0.25f;
                node->mDamping *= 0.25f;
            }
        }
        // Unlike the other messages, this one is not passed on to the bundle.
        return;
    }
    default:
        break;
    }
    Bundle::handleMessage(message, player);
}

bool Spring::initNetworkableComp() {
    if (!mTemplate || mTemplate->getNetworkableInfo().empty())
        return false;
    return setNetworkableComp(this, CID_SpringNetworkable);
}

}  // namespace quor::tal2::world
