#pragma once
// The four level-of-detail selectors. Each walks its path from the LOD object to the object it measures
// (the LOD object itself for an empty path) and maps a value onto its ascending thresholds: the level is
// the number of thresholds below the value. Thresholds are fixed when the selector is made from its
// template; selectors come from a pool of their own, which the LOD module creates.
#include "core/RefCounted.h"
#include "world/api/ILodObject.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

// Every selector kind fits one block of the selectors' pool (a multiple of 16, so blocks stay aligned).
inline constexpr std::size_t kLodSelectorBlockSize = 128;
inline constexpr int kLodSelectorBlocksPerChunk = 1024;

class PathLodSelector : public IPathLodSelector {
public:
    // From mMemoryPool; null ("mem err" reported) without it.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;

    // Walks the path; level 0 when a step finds no object.
    int getLodLevel(IObject* lodObject) override;
    // The level for the object the path led to.
    virtual int getLodLevelRelative(IObject* reference) = 0;
    void setLodSelectorCompareValue(float) override {}
    float getLodSelectorCompareValue() override { return 0.0f; }

    static bool createMemoryPool();
    static void releaseMemoryPool();
    static IMemoryPool* mMemoryPool;

    // A step of the path.
    enum PathType : int { PTParent = 0, PTChild = 1, PTSibling = 2, PTNamedChild = 3 };
    const std::vector<PathType>& getPathSteps() const { return mPathSteps; }
    const std::vector<std::string>& getChildNames() const { return mChildNames; }

protected:
    virtual ~PathLodSelector() = default;

    // Parses the template's path into the steps.
    void init(IPathLodSelectorTemplate* selectorTemplate);

    std::vector<PathType> mPathSteps;
    std::vector<std::string> mChildNames;  // one per named-child step, in path order
};

// A selector class: counted, answering IBase, ILodSelector and IPathLodSelector.
using CountedLodSelector = RefCountedOn<PathLodSelector, IPathLodSelector>;

// By the camera's distance, less the reference's bounding radius while that is up to date.
class DistLodSelector final : public CountedLodSelector {
public:
    void init(IDistLodSelectorTemplate* selectorTemplate);
    unsigned int getClassID() override { return CID_DistLodSelector; }
    int getLodLevelRelative(IObject* reference) override;

private:
    std::vector<float> mLodDistances;  // squared
};

// By the compare value game code sets.
class CompareLodSelector final : public CountedLodSelector {
public:
    void init(ICompareLodSelectorTemplate* selectorTemplate);
    unsigned int getClassID() override { return CID_CompareLodSelector; }
    int getLodLevelRelative(IObject* reference) override;
    void setLodSelectorCompareValue(float value) override { mCompareValue = value; }
    float getLodSelectorCompareValue() override { return mCompareValue; }

private:
    std::vector<float> mLodComparisons;  // squared; the compare value is not
    float mCompareValue = 0.0f;
};

// By the compare value while the camera is within the distance, level 0 beyond. The one comparison 0.5 is
// a switch: level 1 from a compare value of 0.5 on, at any distance.
class DistCompareLodSelector final : public CountedLodSelector {
public:
    void init(IDistCompareLodSelectorTemplate* selectorTemplate, float lodDistance);
    unsigned int getClassID() override { return CID_DistCompareLodSelector; }
    int getLodLevelRelative(IObject* reference) override;
    void setLodSelectorCompareValue(float value) override { mCompareValue = value; }
    float getLodSelectorCompareValue() override { return mCompareValue; }

private:
    std::vector<float> mLodComparisons;  // as given
    float mCompareValue = 0.0f;
    // Compared with the squared distance as it stands: content gives the squared distance.
    float mLodDistance = 0.0f;
};

// By the camera's distance, with one more level for the destroyed object; only while
// m_comparisonLodSelectorValue is 1 (else level 0).
class DistCompareLodSelector2Impl final : public CountedLodSelector, public DistCompareLodSelector2 {
public:
    void init(IDistCompareLodSelectorTemplate2* selectorTemplate);
    unsigned int getClassID() override { return CID_DistCompareLodSelector2; }
    int getLodLevelRelative(IObject* reference) override;
    // The game's damage handling sets it while the object is destroyed.
    void setUseDestroyedLod(bool use) { mUseDestroyedLod = use; }
    bool getUseDestroyedLod() const { return mUseDestroyedLod; }

private:
    bool mUseDestroyedLod = false;
    bool mHasDestroyedLod = false;
    std::vector<float> mLodDistances;  // squared
};

}  // namespace quor::tal2::world
