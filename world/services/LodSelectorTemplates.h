/*
 * Holds the authored settings that LOD selectors are built from. Setters and adders fill a
 * template with a name, a path and thresholds. A selector's init then reads them back through
 * getLodLevelCount and the indexed getters and keeps its own copy, so a template changed
 * afterwards affects only selectors made later. The level count is one more than the number of
 * thresholds in all four kinds, and those init loops rely on it to know where to stop.
 */
#pragma once
// The four selector template kinds: named, with a path, thresholds kept ascending, and written back as the
// LodSelectorTemplate lines that rebuild them. Each makes selectors of its kind.
#include "core/RefCounted.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/ILodObject.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

// The name and path every kind has, on the kind's interface I.
template <class I>
class PathLodSelectorTemplateBase : public I, public IConsoleSaveable {
public:
    void setName(const std::string& name) override { mName = name; }
    const std::string& getName() override { return mName; }
    void setPath(const std::string& path) override { mPath = path; }
    const std::string& getPath() override { return mPath; }

protected:
    // Protected, so outside code cannot delete a template through this base; its lifetime belongs
    // to the reference count.
    ~PathLodSelectorTemplateBase() = default;

    std::string mName;
    std::string mPath;
};

// A kind's class: counted, answering IBase, IPersist, the template interfaces up to I and IConsoleSaveable.
// The class registry makes the kinds with standardFactory.
template <class I>
using CountedLodSelectorTemplate = RefCountedOn<PathLodSelectorTemplateBase<I>, I, IConsoleSaveable>;

class DistLodSelectorTemplate final : public CountedLodSelectorTemplate<IDistLodSelectorTemplate> {
public:
    unsigned int getClassID() override { return CID_DistLodSelectorTemplate; }
    ILodSelector* createLodSelector() override;
    void addLodDistance(float distance) override;
    float getLodDistance(unsigned int index) override;
    // Distances 10 and 20 separate three levels, 0 to 2; without a distance there is still level
    // 0, so the count never falls below 1.
    int getLodLevelCount() override { return static_cast<int>(mLodDistances.size()) + 1; }
    bool makeScript(io::IStream* stream) override;

private:
    std::vector<float> mLodDistances;
};

class CompareLodSelectorTemplate final : public CountedLodSelectorTemplate<ICompareLodSelectorTemplate> {
public:
    unsigned int getClassID() override { return CID_CompareLodSelectorTemplate; }
    ILodSelector* createLodSelector() override;
    void addLodComparison(float value) override;
    float getLodComparison(unsigned int index) override;
    int getLodLevelCount() override { return static_cast<int>(mLodComparisons.size()) + 1; }
    bool makeScript(io::IStream* stream) override;

private:
    std::vector<float> mLodComparisons;
};

class DistCompareLodSelectorTemplate final : public CountedLodSelectorTemplate<IDistCompareLodSelectorTemplate> {
public:
    unsigned int getClassID() override { return CID_DistCompareLodSelectorTemplate; }
    ILodSelector* createLodSelector() override;
    void addLodComparison(float value) override;
    // This kind has many comparisons but a single distance, so a second call replaces the first.
    void addLodDistance(float distance) override { mLodDistance = distance; }
    float getLodComparison(unsigned int index) override;
    int getLodLevelCount() override { return static_cast<int>(mLodComparisons.size()) + 1; }
    bool makeScript(io::IStream* stream) override;

private:
    std::vector<float> mLodComparisons;
    // The selector applies its distance limit only above zero, so the default 0 means no limit.
    float mLodDistance = 0.0f;
};

class DistCompareLodSelectorTemplate2 final : public CountedLodSelectorTemplate<IDistCompareLodSelectorTemplate2> {
public:
    unsigned int getClassID() override { return CID_DistCompareLodSelectorTemplate2; }
    ILodSelector* createLodSelector() override;
    void addLodComparison(float value) override { mLodComparison = value; }
    void addLodDistance(float distance) override;
    float getLodDistance(unsigned int index) override;
    // The destroyed level is not counted here: with two distances this returns 3 (levels 0 to 2),
    // while the selector answers level 3 for a destroyed object.
    int getLodLevelCount() override { return static_cast<int>(mLodDistances.size()) + 1; }
    void setHasDestroyedLod(bool has) override { mHasDestroyedLod = has; }
    bool getHasDestroyedLod() override { return mHasDestroyedLod; }
    bool makeScript(io::IStream* stream) override;

private:
    std::vector<float> mLodDistances;
    float mLodComparison = 0.0f;
    bool mHasDestroyedLod = false;
};

}  // namespace quor::tal2::world
