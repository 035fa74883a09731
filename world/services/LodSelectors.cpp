/*
 * Turns selector templates into working selectors and picks the LOD level of an object. Each init
 * parses the template's path into steps and copies its thresholds. For a query, getLodLevel
 * follows those steps to a reference object and passes it to the kind's getLodLevelRelative, which
 * works out a value and looks it up among the thresholds. Camera distances stay squared
 * throughout, which saves a square root. The memory pool must exist before the first selector is
 * made and outlive the last one.
 */
#include "world/services/LodSelectors.h"

#include "core/Debug.h"
#include "core/MemoryPool.h"
#include "core/StringHelpers.h"
#include "rend/api/IRenderView.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"

#include <algorithm>

namespace quor::tal2::world {

// operator new refuses anything larger than a block at run time; this check makes a selector that
// has outgrown it fail the build instead.
static_assert(sizeof(DistLodSelector) <= kLodSelectorBlockSize && sizeof(CompareLodSelector) <= kLodSelectorBlockSize &&
                  sizeof(DistCompareLodSelector) <= kLodSelectorBlockSize &&
                  sizeof(DistCompareLodSelector2Impl) <= kLodSelectorBlockSize,
    "every selector kind fits one block of the selectors' pool");

IMemoryPool* PathLodSelector::mMemoryPool = nullptr;

namespace {

// The level of a value: the number of thresholds strictly below it (ties go to the lower level).
int lodLevelOf(const std::vector<float>& thresholds, float value) {
    // The binary search needs ascending thresholds. With {100, 400}, a value of 100 gives level 0,
    // 101 gives 1 and 500 gives 2; an empty list gives 0.
    return static_cast<int>(std::lower_bound(thresholds.begin(), thresholds.end(), value) - thresholds.begin());
}

// The squared distance from the camera to the reference, scaled by the distance factor and, while there
// is a render view, by its field of view squared; with the radius term, less the reference's bounding
// radius squared while that radius is up to date. False without a camera.
bool scaledCameraDistance(IObject* reference, bool radiusTerm, float& distance) {
    IObject* camera = objectManager ? objectManager->getCamera() : nullptr;
    if (!camera)
        return false;
    const Pos3 c = camera->getAbsolutePosition();
    const Pos3 o = reference->getAbsolutePosition();
    // Summed in this order, so every machine gets the same float.
    distance = (c.y - o.y) * (c.y - o.y) + (c.x - o.x) * (c.x - o.x) + (c.z - o.z) * (c.z - o.z);
    // A radius marked dirty is left out rather than recomputed, so the object counts as slightly
    // farther away until it is updated.
    if (radiusTerm && !(reference->getFlags() & OFBoundingRadiusDirty)) {
        const float radius = reference->getBoundingRadius();
        distance -= radius * radius;
    }
    // The factor multiplies a squared distance, so a factor of 4 acts like doubling the distance.
    // The field of view is squared below to match.
    distance *= LodObject::m_distanceLodFactor;
    if (rend::renderView) {
        const float fov = rend::renderView->getFieldOfView();
        distance *= fov * fov;
    }
    return true;
}

// The first object from first along the sibling links whose template has the name (any case).
IObject* siblingOfTemplateName(ICompositeObject* first, const std::string& name) {
    for (ICompositeObject* object = first; object; object = object->getSibling()) {
        const IObjectTemplate* objectTemplate = object->getTemplate();
        if (objectTemplate && equalsIgnoreCase(objectTemplate->getName(), name))
            return object;
    }
    return nullptr;
}

}  // namespace

// Being noexcept, a null result makes the new expression yield null without running the
// constructor, so whoever creates a selector must check for it.
void* PathLodSelector::operator new(std::size_t size) noexcept {
    if (!mMemoryPool || size > kLodSelectorBlockSize) {
        debugError() << "mem err: no LOD selector of " << size << " bytes without the selectors' memory pool";
        return nullptr;
    }
    return mMemoryPool->alloc(size);
}

void PathLodSelector::operator delete(void* p) noexcept {
    if (p && mMemoryPool)
        mMemoryPool->free(p);
    else if (p)
        debugError() << "mem err: the selectors' memory pool is gone before a selector";
}

// An earlier pool is released first, so no selector may be alive at this call: operator delete
// hands a block to whichever pool is current. The second size is 128 * 1024 = 131072 bytes.
bool PathLodSelector::createMemoryPool() {
    releaseMemoryPool();
    mMemoryPool = quor::tal2::createMemoryPool(int(kLodSelectorBlockSize),
        int(kLodSelectorBlockSize) * kLodSelectorBlocksPerChunk, false, 0);
    return mMemoryPool != nullptr;
}

void PathLodSelector::releaseMemoryPool() { safeRelease(mMemoryPool); }

// Steps are appended to what is already there, so init is to run once per selector.
void PathLodSelector::init(IPathLodSelectorTemplate* selectorTemplate) {
    std::string path = selectorTemplate->getPath();
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        // Drops the separator left in front by the previous token, so a leading "/" makes no
        // difference. "../child/turret" becomes the parent step, the child step and a named-child
        // step for "turret".
        if (slash == 0) {
            path.erase(0, 1);
            slash = path.find('/');
        }
        const std::string token = path.substr(0, slash);
        if (token == "..") {
            mPathSteps.push_back(PTParent);
        } else if (token == "sibling") {
            mPathSteps.push_back(PTSibling);
        } else if (token == "child") {
            mPathSteps.push_back(PTChild);
        } else {
            // Any other word, the empty one of a doubled or trailing "/" too, names a child.
            mPathSteps.push_back(PTNamedChild);
            mChildNames.push_back(token);
        }
        path.erase(0, token.size());
    }
}

int PathLodSelector::getLodLevel(IObject* lodObject) {
    IObject* object = lodObject;
    // Counts only the named-child steps, since mChildNames has no entry for the other kinds of
    // step.
    std::size_t named = 0;
    for (PathType step : mPathSteps) {
        if (!object)
            break;
        switch (step) {
        case PTParent:
            object = object->getParent();
            break;
        case PTSibling:
            object = object->getSibling();
            break;
        case PTChild:
            object = object->getChild();
            break;
        case PTNamedChild:
            object = siblingOfTemplateName(object->getChild(), mChildNames[named++]);
            break;
        }
    }
    return object ? getLodLevelRelative(object) : 0;
}

void DistLodSelector::init(IDistLodSelectorTemplate* selectorTemplate) {
    PathLodSelector::init(selectorTemplate);
    // The count includes level 0, so a count of 3 reads thresholds 0 and 1, and a count of 1 reads
    // none.
    for (unsigned int i = 0; i + 1 < static_cast<unsigned int>(selectorTemplate->getLodLevelCount()); ++i) {
        const float distance = selectorTemplate->getLodDistance(i);
        // Squared to match scaledCameraDistance: distances 10 and 20 become 100 and 400, so a
        // camera 15 units away (225, with factor 1, no render view and no radius) selects level 1.
        mLodDistances.push_back(distance * distance);
    }
}

int DistLodSelector::getLodLevelRelative(IObject* reference) {
    float distance = 0.0f;
    return scaledCameraDistance(reference, true, distance) ? lodLevelOf(mLodDistances, distance) : 0;
}

void CompareLodSelector::init(ICompareLodSelectorTemplate* selectorTemplate) {
    mCompareValue = 0.0f;
    PathLodSelector::init(selectorTemplate);
    for (unsigned int i = 0; i + 1 < static_cast<unsigned int>(selectorTemplate->getLodLevelCount()); ++i) {
        const float comparison = selectorTemplate->getLodComparison(i);
        mLodComparisons.push_back(comparison * comparison);
    }
}

// Needs no camera and ignores the reference, yet the path must still lead to an object, or
// getLodLevel answers 0 before it gets here.
int CompareLodSelector::getLodLevelRelative(IObject*) { return lodLevelOf(mLodComparisons, mCompareValue); }

// The distance is passed in beside the template. Neither it nor the comparisons are squared here,
// unlike in the other kinds.
void DistCompareLodSelector::init(IDistCompareLodSelectorTemplate* selectorTemplate, float lodDistance) {
    mCompareValue = 0.0f;
    mLodDistance = lodDistance;
    PathLodSelector::init(selectorTemplate);
    for (unsigned int i = 0; i + 1 < static_cast<unsigned int>(selectorTemplate->getLodLevelCount()); ++i)
        mLodComparisons.push_back(selectorTemplate->getLodComparison(i));
}

int DistCompareLodSelector::getLodLevelRelative(IObject* reference) {
    // Handled apart because lodLevelOf sends ties to the lower level: a compare value of exactly
    // 0.5 must give 1 here, not 0.
    if (mLodComparisons.size() == 1 && mLodComparisons[0] == 0.5f)
        return mCompareValue < 0.5f ? 0 : 1;
    // With a limit of zero or less the camera is not consulted at all. A limit of 2500 reaches 50
    // units at factor 1 without a render view, and a camera exactly at the limit is still within
    // it.
    if (mLodDistance > 0.0f) {
        float distance = 0.0f;
        if (!scaledCameraDistance(reference, false, distance) || distance > mLodDistance)
            return 0;
    }
    return lodLevelOf(mLodComparisons, mCompareValue);
}

void DistCompareLodSelector2Impl::init(IDistCompareLodSelectorTemplate2* selectorTemplate) {
    PathLodSelector::init(selectorTemplate);
    mUseDestroyedLod = false;
    mHasDestroyedLod = selectorTemplate->getHasDestroyedLod();
    // A new selector therefore answers level 0 until this value is set to something other than
    // zero.
    m_comparisonLodSelectorValue = 0;
    for (unsigned int i = 0; i + 1 < static_cast<unsigned int>(selectorTemplate->getLodLevelCount()); ++i) {
        const float distance = selectorTemplate->getLodDistance(i);
        mLodDistances.push_back(distance * distance);
    }
}

int DistCompareLodSelector2Impl::getLodLevelRelative(IObject* reference) {
    float distance = 0.0f;
    if (!scaledCameraDistance(reference, false, distance) || m_comparisonLodSelectorValue == 0)
        return 0;
    // The destroyed level ignores how far the camera is, but it still needs a camera and a
    // non-zero comparison value. With two distances it is level 3, one past the ordinary levels 0
    // to 2.
    if (mUseDestroyedLod && mHasDestroyedLod)
        return static_cast<int>(mLodDistances.size()) + 1;
    return lodLevelOf(mLodDistances, distance);
}

}  // namespace quor::tal2::world
