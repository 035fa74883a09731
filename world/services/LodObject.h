#pragma once
// The level-of-detail object: a bundle whose members are alternative versions of one thing, its LOD
// children (level i is member i; level 0 the highest detail). They are not on the ordinary child list:
// getChild answers the one the selector picks now, or level 0 while LodObject::m_forceHighestLod is set.
// (LodObject in world/api/ILodObject.h holds the process-wide switches this class shares.)
#include "core/SmartPtr.h"
#include "world/api/ILodObject.h"
#include "world/template/Bundle.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class LodObjectTemplate;

class LodObjectImpl final : public RefCountedExtends<Bundle, ILodObject>, public LodObject {
public:
    // The levels come from the template's members afterwards (LodObjectTemplate::createObject).
    explicit LodObjectImpl(const LodObjectTemplate* objectTemplate);

    ILodSelector* getLodSelector() override { return mLodSelector; }
    std::vector<ICompositeObject*>& getLodChilds() override { return mLodChilds; }
    unsigned int getClassID() const override { return CID_LodObject; }

    // Takes the selector the template names, when it names one.
    void initLodObject(const LodObjectTemplate* objectTemplate);
    // Replaces the selector by a new one from the named selector template; false, and the old selector
    // kept, when there is no such template. True when the object has a selector afterwards.
    bool setLodSelector(const std::string& selectorTemplateName);

    // The selected level; null without a selector or levels, for a level past them, and for the nested
    // question a path that comes back to this object asks while it selects.
    ICompositeObject* getChild() override;
    // Appends a level: the child hangs below this object (physics node too) and leaves the grid and the
    // collision response of its own.
    void addChild(ICompositeObject* child) override;
    // Takes a level out again: it keeps its place in the world and collides on its own.
    void removeChild(ICompositeObject* child) override;
    // Leaves the parent, destroys every level, then itself.
    void immediateDestroy() override;
    void resetCachedRootParents() override;
    // The levels (and their siblings) made from members take the member's input id, else this id.
    void setInputId(signed char id) override;
    // The levels stand in for the ordinary child list.
    void updateFlagsRecursive(unsigned int set, unsigned int clear) override;

private:
    ~LodObjectImpl() override = default;

    // Marks the collision data of this object and of the child stale.
    void markLodCollisionStale(ICompositeObject* child);

    std::vector<ICompositeObject*> mLodChilds;
    SmartPtr<ILodSelector> mLodSelector;
    bool mSelecting = false;
};

}  // namespace quor::tal2::world
