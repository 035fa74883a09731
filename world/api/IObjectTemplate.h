#pragma once
// An object template: a named, numbered description from which objects are created. Templates are
// built by console lines and write themselves back in the same form.
#include "core/IBase.h"
#include "world/api/IConsoleSaveable.h"

#include <string>

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_IObjectTemplate = 50020;
// The base template class; in queryImplementation it stands for any template.
inline constexpr unsigned int CID_ObjectTemplate = 37999;

// Template flags, each set and cleared by the console command of the same name.
enum TemplateFlags : unsigned int {
    TFSaveInSeparateFile = 0x01,
    TFCreateNotInGrid = 0x02,
    TFCreateInvisible = 0x04,
    TFCreateVisibleInEditor = 0x08,
    TFIsNotSaveable = 0x10,
    TFTemplateHasBeenUsed = 0x20,
    TFPreCacheObject = 0x40,
    TFRemoveAtRestart = 0x80,
};

class IObjectTemplate : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectTemplate;

    virtual unsigned int getClassID() const = 0;
    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() const = 0;
    virtual void setId(unsigned int id) = 0;
    virtual unsigned int getId() const = 0;
    virtual unsigned int getFlags() const = 0;
    // Bits to set are added first, then the bits to clear removed.
    virtual void updateFlags(unsigned int set, unsigned int clear) = 0;
    // The template when it is of the template class (or derives from it), else null.
    virtual IObjectTemplate* queryImplementation(unsigned int templateClassId) = 0;
    // A new object made from this template, or null.
    virtual IObject* createObject() = 0;
    virtual void setComponent(unsigned int id, IBase* component) = 0;
    virtual IBase* queryComponent(unsigned int id, unsigned int iid) const = 0;
    virtual void preCache() const = 0;
    virtual void setCullRadiusScale(float scale) = 0;
    virtual float getCullRadiusScale() const = 0;
    virtual bool makeScript(io::IStream* stream) = 0;
    virtual void setNetworkableInfo(const std::string& name) = 0;
    virtual const std::string& getNetworkableInfo() const = 0;
    // Told by the template manager each time it makes this template the active one.
    virtual void activated() = 0;

protected:
    virtual ~IObjectTemplate() = default;
};

}  // namespace quor::tal2::world
