/*
 * Carries a bundle object from construction to destruction. The template builds the children, and
 * each child's id is its member's index, the link by which the bundle later finds that member's
 * input id and placement. A message goes to the children first, may then throw the part off, and
 * reaches the base class last.
 */
#include "world/template/Bundle.h"

#include "core/Debug.h"
#include "game/api/IArmor.h"
#include "world/template/BundleTemplate.h"
#include "world/api/IPhysicsNode.h"
#include "world/object/ObjectPools.h"
#include "world/object/ObjectTree.h"

namespace quor::tal2::world {

static_assert(sizeof(Bundle) <= kObjectBlockSize, "a bundle must fit a block of the object pool");

Bundle::Bundle(const BundleTemplate* objectTemplate) : SimpleObject(objectTemplate) {
    declarePlacedByCore<Bundle>();
    // Runs inside the constructor, so virtual calls on this object resolve to Bundle's versions,
    // not to those of a derived class.
    objectTemplate->addBundleChilds(this);
}

const BundleTemplate* Bundle::getBundleTemplate() const { return static_cast<const BundleTemplate*>(mTemplate.get()); }

void Bundle::setInputId(signed char id) {
    SimpleObject::setInputId(id);
    const BundleTemplate* objectTemplate = getBundleTemplate();
    for (ICompositeObject* child = mChild; child; child = child->getSibling()) {
        const signed char member = child->getChildId();
        const BundleTemplate::TemplateInfo* info = objectTemplate ? objectTemplate->member(member) : nullptr;
        // A child whose id matches no member keeps the input id it had.
        if (!info)
            continue;
        // With id 3, members holding -1 and 5 give their children 3 and 5.
        child->setInputId(info->inputId >= 0 ? static_cast<signed char>(info->inputId) : id);
    }
}

const Mat4& Bundle::getBundleTransformation() const {
    const IObjectTemplate* parentTemplate = mParent ? mParent->getTemplate() : nullptr;
    auto* parentBundle = parentTemplate ? static_cast<IBundleTemplate*>(
                                              const_cast<IObjectTemplate*>(parentTemplate)->queryInterface(IID_IBundleTemplate))
                                        : nullptr;
    if (!parentBundle)
        return identityTrans;
    return parentBundle->getTransformation(mChildId);
}

void Bundle::handleMessage(TemplateMessage message, IPlayer* player) {
    for (ICompositeObject* child = mChild; child; child = child->getSibling())
        child->handleMessage(message, player);
    const BundleTemplate* objectTemplate = getBundleTemplate();
    if (objectTemplate && objectTemplate->getExplodePartAtDestroy() && message == kArmorMessageDestroyed) {
        IArmor* armor = findArmor();
        // The message alone is not enough: the part stays attached unless its armor reports that
        // it is sending at this moment.
        if (armor && armor->isSendingMessage())
            explodePart();
    }
    SimpleObject::handleMessage(message, player);
}

// The destroyed part leaves its tree and flies off upwards and outwards at 10 units per second.
void Bundle::explodePart() {
    updateFlags(OFHasUpdate, 0);
    // Kept in a local because the root is looked up from it after the part has been detached.
    ICompositeObject* parent = mParent;
    if (!parent)
        return;
    parent->removeChild(this);
    ICompositeObject* root = getRootParent(parent);
    const float radius = root->getBoundingRadius();
    const Pos3 from = root->getAbsolutePosition();
    const Pos3 at = getAbsolutePosition();
    // The target height is raised by twice the root's bounding radius, so the flight is mostly
    // upward for parts near the root. With radius 5 and a part 3 to the side at equal height, (3,
    // 10, 0) becomes a speed of about (2.9, 9.6, 0).
    Vec3 away(at.x - from.x, at.y + 2.0f * radius - from.y, at.z - from.z);
    away.normalize();
    away *= 10.0f;
    IPhysicsNode* node = getPhysicsNode();
    // Without a physics node the part is already detached, but gets no speed.
    if (!node) {
        reportNoPhysicsNode(*this);
        return;
    }
    node->setPositionalSpeed(away);
    node->setRotationalSpeed(Vec3(0, 0, 0));
}

}  // namespace quor::tal2::world
