#pragma once
// Level-of-detail objects and their selectors: a LOD object shows the one of its level children that its
// selector picks (level 0, its first child, the highest detail). Selectors are made from named selector
// templates, which scripts build and the selector template manager keeps.
#include "core/IBase.h"
#include "core/IPersist.h"

#include <string>
#include <vector>

namespace quor::tal2::world {

class ICompositeObject;
class IObject;

inline constexpr unsigned int IID_ILodObject = 50400;
inline constexpr unsigned int IID_ILodObjectTemplate = 50401;
inline constexpr unsigned int IID_ILodSelector = 50402;
inline constexpr unsigned int IID_ILodSelectorTemplate = 50403;
inline constexpr unsigned int IID_ILodSelectorTemplateManager = 50404;
inline constexpr unsigned int IID_IDistLodSelectorTemplate = 50405;
inline constexpr unsigned int IID_IPathLodSelector = 50406;
inline constexpr unsigned int IID_IPathLodSelectorTemplate = 50407;
inline constexpr unsigned int IID_ICompareLodSelectorTemplate = 50408;
inline constexpr unsigned int IID_IDistCompareLodSelectorTemplate = 50409;
inline constexpr unsigned int IID_IDistCompareLodSelectorTemplate2 = 50410;

inline constexpr unsigned int CID_LodObject = 38054;
inline constexpr unsigned int CID_LodObjectTemplate = 38055;
inline constexpr unsigned int CID_LodSelectorTemplateManager = 38056;
// Other subsystems tell a selector's kind by its class id.
inline constexpr unsigned int CID_DistLodSelector = 38057;
inline constexpr unsigned int CID_DistLodSelectorTemplate = 38058;
inline constexpr unsigned int CID_CompareLodSelector = 38059;
inline constexpr unsigned int CID_CompareLodSelectorTemplate = 38060;
inline constexpr unsigned int CID_DistCompareLodSelectorTemplate = 38061;
inline constexpr unsigned int CID_DistCompareLodSelectorTemplate2 = 38064;
inline constexpr unsigned int CID_DistCompareLodSelector = 38065;
inline constexpr unsigned int CID_DistCompareLodSelector2 = 38066;

class ILodSelector : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodSelector;

    // The level the LOD object (its object) is to show now. Nothing is cached: each call reads the camera
    // and the object tree again.
    virtual int getLodLevel(IObject* lodObject) = 0;
    // The value the compare and distance-compare kinds compare; the other kinds ignore it and answer 0.
    // Vehicle code sets 1 on a vehicle's distance-compare selector while its interior is to show.
    virtual void setLodSelectorCompareValue(float value) = 0;
    virtual float getLodSelectorCompareValue() = 0;
    virtual unsigned int getClassID() = 0;

protected:
    ~ILodSelector() = default;
};

// A selector that walks a path from the LOD object to the object it measures (all four kinds).
class IPathLodSelector : public ILodSelector {
public:
    static constexpr unsigned int IID = IID_IPathLodSelector;
    using BaseInterface = ILodSelector;

protected:
    ~IPathLodSelector() = default;
};

class ILodObject : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodObject;

    // No reference is added; null while the object has none.
    virtual ILodSelector* getLodSelector() = 0;
    // The objects of the levels, most detailed first. They are not on the object's ordinary child list.
    virtual std::vector<ICompositeObject*>& getLodChilds() = 0;

protected:
    ~ILodObject() = default;
};

// The template of LOD objects (class 38055): a bundle template whose members are the levels, and the name
// of the selector template its objects take their selector from.
class ILodObjectTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodObjectTemplate;

    virtual void setLodSelector(const std::string& name) = 0;
    // The name of the selector template; empty when none is set.
    virtual std::string getLodSelector() = 0;
    // The number of members (levels).
    virtual int getChildTemplateCount() = 0;
    // The name of the level's template; empty for an index out of range.
    virtual std::string getTemplate(int index) = 0;
    // The member's input id; negative for none (and for an index out of range).
    virtual int getChildTemplateInputId(unsigned int index) = 0;

protected:
    ~ILodObjectTemplate() = default;
};

// The process-wide switches of the LOD objects (main thread only; defined with the LOD objects).
class LodObject {
public:
    // While set, every LOD object answers getChild with its highest level. Callers set it, ask and clear it.
    static bool m_forceHighestLod;
    // Multiplies every squared camera distance the selectors measure (Renderer.lodObjectDistanceLodFactor).
    static float m_distanceLodFactor;
};

class DistCompareLodSelector2 {
public:
    // The distance-compare-2 selectors choose by distance only while it is 1 (the world is being drawn, or an
    // object looks for the level it fades); else they answer level 0.
    static int m_comparisonLodSelectorValue;
};

// A named description from which selectors are made; its class id is its kind.
class ILodSelectorTemplate : public IPersist {
public:
    static constexpr unsigned int IID = IID_ILodSelectorTemplate;
    using BaseInterface = IPersist;

    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() = 0;
    // A new selector of the template's kind with one reference for the caller; null when the selectors'
    // pool is missing.
    virtual ILodSelector* createLodSelector() = 0;

protected:
    ~ILodSelectorTemplate() = default;
};

// Every kind: the path from the LOD object to the measured object, "/"-separated steps: ".." the parent,
// "sibling" the next sibling, "child" the (selected) child, any other word the child of that template name.
class IPathLodSelectorTemplate : public ILodSelectorTemplate {
public:
    static constexpr unsigned int IID = IID_IPathLodSelectorTemplate;
    using BaseInterface = ILodSelectorTemplate;

    virtual void setPath(const std::string& path) = 0;
    virtual const std::string& getPath() = 0;

protected:
    ~IPathLodSelectorTemplate() = default;
};

// Levels by camera distance: each distance (ascending) starts a further level.
class IDistLodSelectorTemplate : public IPathLodSelectorTemplate {
public:
    static constexpr unsigned int IID = IID_IDistLodSelectorTemplate;
    using BaseInterface = IPathLodSelectorTemplate;

    virtual void addLodDistance(float distance) = 0;
    // 0 (reported) for an index at or past the end.
    virtual float getLodDistance(unsigned int index) = 0;
    virtual int getLodLevelCount() = 0;

protected:
    ~IDistLodSelectorTemplate() = default;
};

// Levels by the compare value game code sets.
class ICompareLodSelectorTemplate : public IPathLodSelectorTemplate {
public:
    static constexpr unsigned int IID = IID_ICompareLodSelectorTemplate;
    using BaseInterface = IPathLodSelectorTemplate;

    virtual void addLodComparison(float value) = 0;
    virtual float getLodComparison(unsigned int index) = 0;
    virtual int getLodLevelCount() = 0;

protected:
    ~ICompareLodSelectorTemplate() = default;
};

// Levels by the compare value while the camera is within the one distance (given squared), level 0 beyond.
class IDistCompareLodSelectorTemplate : public IPathLodSelectorTemplate {
public:
    static constexpr unsigned int IID = IID_IDistCompareLodSelectorTemplate;
    using BaseInterface = IPathLodSelectorTemplate;

    virtual void addLodComparison(float value) = 0;
    // Replaces the one distance.
    virtual void addLodDistance(float distance) = 0;
    virtual float getLodComparison(unsigned int index) = 0;
    virtual int getLodLevelCount() = 0;

protected:
    ~IDistCompareLodSelectorTemplate() = default;
};

// Levels by camera distance, one more level for the destroyed object, chosen only while the world is drawn.
class IDistCompareLodSelectorTemplate2 : public IPathLodSelectorTemplate {
public:
    static constexpr unsigned int IID = IID_IDistCompareLodSelectorTemplate2;
    using BaseInterface = IPathLodSelectorTemplate;

    // Replaces the one comparison, which is kept and written but takes no part in the choice.
    virtual void addLodComparison(float value) = 0;
    virtual void addLodDistance(float distance) = 0;
    virtual float getLodDistance(unsigned int index) = 0;
    virtual int getLodLevelCount() = 0;
    virtual void setHasDestroyedLod(bool has) = 0;
    virtual bool getHasDestroyedLod() = 0;

protected:
    ~IDistCompareLodSelectorTemplate2() = default;
};

// The named selector templates (names compared without regard to case) and the active one the
// lodSelectorTemplate commands act on.
class ILodSelectorTemplateManager : public IBase {
public:
    static constexpr unsigned int IID = IID_ILodSelectorTemplateManager;

    // Stores the template under the name (replacing what was there), names it and makes it active.
    virtual void addTemplate(ILodSelectorTemplate* selectorTemplate, const std::string& name) = 0;
    // A new template of the class under the name, made active; null (and no active template) when the name
    // is in use or the class cannot be made. The manager keeps the reference.
    virtual ILodSelectorTemplate* createTemplate(unsigned int classId, const std::string& name) = 0;
    // The template of that name; for an unknown name that is a kind ("DistanceSelector" ...) a new, empty
    // template of that kind under that name. Null otherwise. No reference is added. Selector templates write
    // themselves back through IConsoleSaveable.
    virtual ILodSelectorTemplate* getTemplate(const std::string& name) = 0;
    // The template of that name, or null: never makes one (for readers such as the template saver).
    virtual ILodSelectorTemplate* findTemplate(const std::string& name) = 0;
    virtual void setActive(ILodSelectorTemplate* selectorTemplate) = 0;
    // The active selector template, or null; no reference is added.
    virtual ILodSelectorTemplate* getActive() = 0;
    virtual void deleteAll() = 0;

protected:
    ~ILodSelectorTemplateManager() = default;
};

// The world's selector template singleton; null while there is none.
extern ILodSelectorTemplateManager* lodSelectorTemplateManager;

// The active selector template seen as interface iid; null without a manager, an active template or
// that interface. No reference is added.
IBase* queryActiveLodSelectorTemplate(unsigned int iid);

template <class I>
I* queryActiveLodSelectorTemplate() {
    return static_cast<I*>(queryActiveLodSelectorTemplate(I::IID));
}

}  // namespace quor::tal2::world
