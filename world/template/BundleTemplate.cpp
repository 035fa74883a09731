/*
 * Keeps the ordered member list of a bundle template and builds child objects from it. Edits and
 * reads by index go through one range check: a bad index changes nothing, and reads yield an empty
 * name, the identity or zero. The index also becomes the child id of the member's object, which is
 * how a Bundle finds its member again.
 */
#include "world/template/BundleTemplate.h"

#include "core/Debug.h"
#include "world/template/Bundle.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/IPlayerObject.h"
#include "world/object/ObjectBase.h"

#include <sstream>

namespace quor::tal2::world {

int BundleTemplate::m_randomGeometriesCounter = 1;

IBase* BundleTemplate::create(unsigned int iid, IBase* outer) { return standardFactory<BundleTemplate>(iid, outer); }

// Ids other than the bundle's go up to the base class, so commands for simple-object templates
// also work on a bundle.
IObjectTemplate* BundleTemplate::queryImplementation(unsigned int templateClassId) {
    return templateClassId == CID_BundleTemplate ? this : SimpleObjectTemplate::queryImplementation(templateClassId);
}

// The Bundle constructor calls addBundleChilds, so the children are already initialised when the
// bundle itself is not yet.
IObject* BundleTemplate::createObject() { return new Bundle(this); }

// The pointer leads into the vector, so it must not be kept across addTemplate, removeTemplate or
// clearTemplateList.
const BundleTemplate::TemplateInfo* BundleTemplate::member(int index) const {
    if (index < 0 || index >= static_cast<int>(mTemplates.size()))
        return nullptr;
    return &mTemplates[static_cast<std::size_t>(index)];
}

BundleTemplate::TemplateInfo* BundleTemplate::editMember(int index) {
    return const_cast<TemplateInfo*>(static_cast<const BundleTemplate*>(this)->member(index));
}

void BundleTemplate::addBundleChilds(IPlayerObject* bundle) const {
    for (std::size_t i = 0; i < mTemplates.size(); ++i) {
        const TemplateInfo& info = mTemplates[i];
        std::string name = info.templateName;
        if (info.randomGeometries > 0) {
            // The counter moves before it is used: from its initial 1, a member with 3 variants
            // takes name2, name3, name1. As all bundles share it, a member with 5 variants may
            // leave it at 5, and one with 3 then wraps to name1.
            if (++m_randomGeometriesCounter > info.randomGeometries)
                m_randomGeometriesCounter = 1;
            name += std::to_string(m_randomGeometriesCounter);
        }
        IObjectTemplate* childTemplate = objectTemplateManager ? objectTemplateManager->getTemplate(name) : nullptr;
        if (!childTemplate) {
            debugError() << mName << " addBundleChilds() template not found:" << info.templateName;
            // A failed member is skipped without shifting the others: if member 1 of three fails,
            // the children have ids 0 and 2.
            continue;
        }
        IObject* created = childTemplate->createObject();
        auto* child = created ? getCompositeObject(created->queryInterface(IID_IObject)) : nullptr;
        if (!child) {
            if (created) {
                debugError() << mName << " addBundleChilds() " << name << " makes objects that cannot be children";
                // Nothing else would own the rejected object, so it is destroyed here.
                created->immediateDestroy();
            }
            continue;
        }
        // Id, parent and placement are set before init, so that init runs on a child already in
        // its place in the tree.
        child->setChildId(static_cast<signed char>(i));
        bundle->addChild(child);
        child->setRelativeTransformation(info.transformation);
        child->init();
    }
}

int BundleTemplate::addTemplate(const std::string& templateName) {
    mTemplates.emplace_back(templateName);
    // The active member is an index but the result is a count: adding the third member makes 2
    // active and returns 3.
    mActiveMemberId = static_cast<int>(mTemplates.size()) - 1;
    return static_cast<int>(mTemplates.size());
}

void BundleTemplate::removeTemplate(int index) {
    if (!member(index))
        return;
    // Later members move down one index, while objects built earlier keep their child ids.
    mTemplates.erase(mTemplates.begin() + index);
    // The member being edited stays the same one; when it was removed, its successor takes its place.
    if (index < mActiveMemberId)
        --mActiveMemberId;
    // True when the last member was both edited and removed: with three members and 2 active,
    // removing 2 makes 1 active. An emptied list goes back to 0.
    if (mActiveMemberId >= static_cast<int>(mTemplates.size()))
        mActiveMemberId = mTemplates.empty() ? 0 : static_cast<int>(mTemplates.size()) - 1;
}

void BundleTemplate::clearTemplateList() {
    mTemplates.clear();
    mActiveMemberId = 0;
}

void BundleTemplate::setTransformation(const Mat4& transformation, int index) {
    if (TemplateInfo* info = editMember(index))
        info->transformation = transformation;
}

std::string BundleTemplate::getTemplate(int index) {
    const TemplateInfo* info = member(index);
    return info ? info->templateName : std::string();
}

const Mat4& BundleTemplate::getTransformation(int index) {
    const TemplateInfo* info = member(index);
    return info ? info->transformation : identityTrans;
}

void BundleTemplate::setPosition(const Vec3& position, int index) {
    if (TemplateInfo* info = editMember(index))
        info->transformation.at(3) = position;
}

void BundleTemplate::setRotation(const Vec3& angles, int index) {
    if (TemplateInfo* info = editMember(index))
        quor::tal2::setRotation(info->transformation, angles);
}

void BundleTemplate::setRandomGeometries(int count, int index) {
    // A count of 0 or less turns variants off, and the plain template name is used.
    if (TemplateInfo* info = editMember(index))
        info->randomGeometries = count;
}

void BundleTemplate::setInputId(int inputId, int index) {
    // Bundle treats a negative value as its own input id.
    if (TemplateInfo* info = editMember(index))
        info->inputId = inputId;
}

void BundleTemplate::setActiveTemplate(int index) {
    // A bad index leaves the earlier choice in place.
    if (member(index))
        mActiveMemberId = index;
}

Vec3 BundleTemplate::getPosition(int index) {
    const TemplateInfo* info = member(index);
    return info ? info->transformation.at(3) : Vec3(0, 0, 0);
}

Vec3 BundleTemplate::getRotation(int index) {
    const TemplateInfo* info = member(index);
    if (!info)
        return Vec3(0, 0, 0);
    // Adding +0 turns the negative zero pitch of a level member into 0.
    return quor::tal2::getRotation(info->transformation) + Vec3(0, 0, 0);
}

std::string BundleTemplate::listTemplates() const {
    std::ostringstream text;
    for (std::size_t i = 0; i < mTemplates.size(); ++i)
        text << i << " " << mTemplates[i].templateName << "\n";
    return text.str();
}

}  // namespace quor::tal2::world
