#pragma once
// Level-of-detail objects and their selectors, as far as the object tree's geometry lookups and the
// object administration's template scripts use them.
#include "core/IBase.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_ILodObject = 50400;
inline constexpr unsigned int IID_ILodObjectTemplate = 50401;
inline constexpr unsigned int IID_ILodSelectorTemplate = 50403;
inline constexpr unsigned int IID_ILodSelectorTemplateManager = 50404;
inline constexpr unsigned int CID_LodObjectTemplate = 38055;
inline constexpr unsigned int CID_DistCompareLodSelector = 38065;

class ILodSelector : public IBase {
public:
    virtual unsigned int getClassID() = 0;

protected:
    ~ILodSelector() = default;
};

// The distance-compare selector (class 38065), reached from its ILodSelector by a cast: cameras set the
// value it compares, so a vehicle's interior shows only in the inside view.
class IDistCompareLodSelector : public ILodSelector {
public:
    using BaseInterface = ILodSelector;

    virtual void setLodSelectorCompareValue(float value) = 0;

protected:
    ~IDistCompareLodSelector() = default;
};

class ILodObject : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodObject;

    // No reference is added.
    virtual ILodSelector* getLodSelector() = 0;
    // The objects of the levels, most detailed first.
    virtual std::vector<IObject*>& getLodChilds() = 0;

protected:
    ~ILodObject() = default;
};

// The template of level-of-detail objects (class 38055): the templates of its levels and its selector's.
class ILodObjectTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodObjectTemplate;

    virtual int getChildTemplateCount() = 0;
    // The name of the level's template; empty for an index out of range.
    virtual std::string getTemplate(int index) = 0;
    // The name of the selector template; empty when none is set.
    virtual std::string getLodSelector() = 0;

protected:
    ~ILodObjectTemplate() = default;
};

class LodObject {
public:
    // While set, level-of-detail objects answer getChild with their highest level.
    static bool m_forceHighestLod;
};

class DistCompareLodSelector2 {
public:
    // Consulted by the distance-compare selectors while they choose a level; fading objects set it to
    // 1 around their fade.
    static int m_comparisonLodSelectorValue;
};

class ILodSelectorTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodSelectorTemplate;

protected:
    ~ILodSelectorTemplate() = default;
};

class ILodSelectorTemplateManager : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodSelectorTemplateManager;

    // The active selector template, or null.
    virtual ILodSelectorTemplate* getActive() = 0;
    // The selector template of that name, or null; no reference is added. Selector templates write
    // themselves back through IConsoleSaveable.
    virtual ILodSelectorTemplate* getTemplate(const std::string& name) = 0;

protected:
    ~ILodSelectorTemplateManager() = default;
};

// The world's selector template singleton; null while there is none.
extern ILodSelectorTemplateManager* lodSelectorTemplateManager;

// The active selector template seen as interface iid; null without a manager, an active template or
// that interface. No reference is added.
IBase* queryActiveLodSelectorTemplate(unsigned int iid);

template <class I, unsigned int IID>
I* queryActiveLodSelectorTemplate() {
    return static_cast<I*>(queryActiveLodSelectorTemplate(IID));
}

}  // namespace quor::tal2::world
