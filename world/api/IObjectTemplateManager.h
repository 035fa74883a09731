#pragma once
// The registry of object templates: template classes by id and name, templates by unique name
// (compared without regard to case) and id, in creation order, and the active template that the
// template console commands act on.
#include "core/IBase.h"
#include "core/SmartPtr.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {

class IObject;
class IObjectTemplate;

inline constexpr unsigned int IID_IObjectTemplateManager = 50030;
inline constexpr unsigned int CID_ObjectTemplateManager = 50031;

using TemplateClassList = std::vector<std::pair<unsigned int, std::string>>;
// The manager's templates, each with the manager's reference.
using TemplateList = std::list<SmartPtr<const IObjectTemplate>>;

class IObjectTemplateManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IObjectTemplateManager;

    virtual void registerTemplateClass(unsigned int templateClassId, const std::string& className) = 0;
    virtual void getTemplateClasses(TemplateClassList& classes) = 0;
    // "UnknownTemplateClass" for an id never registered.
    virtual const std::string& getClassNameFromTemplateClassID(unsigned int templateClassId) = 0;
    // 0 when no class matches.
    virtual unsigned int getClassIDFromTemplateClassName(const std::string& className) = 0;
    virtual IObjectTemplate* getTemplate(const std::string& name) = 0;
    virtual IObjectTemplate* getTemplate(const std::string& name, unsigned int templateClassId) = 0;
    virtual const IObjectTemplate* getTemplate(IObject* object, unsigned int templateClassId) = 0;
    virtual const IObjectTemplate* getTemplate(const IObjectTemplate* objectTemplate, unsigned int templateClassId) = 0;
    virtual void deleteAll() = 0;
    virtual void deleteTemplate(const std::string& name) = 0;
    virtual void deleteTemplate(const IObjectTemplate* objectTemplate) = 0;
    virtual IObject* getObjectOfCIDAndInputId(IObject* object, unsigned int templateClassId, int inputId) = 0;
    virtual IObject* getObjectOfIIDAndInputId(IObject* object, unsigned int iid, int inputId) = 0;
    virtual IObjectTemplate* getActiveObjectTemplate() = 0;
    virtual void setActiveObjectTemplate(IObjectTemplate* objectTemplate) = 0;
    // The new template becomes the active one; null (and no active template) when the name is taken
    // or the class cannot be created.
    virtual IObjectTemplate* createTemplate(unsigned int templateClassId, const std::string& name) = 0;
    virtual IObjectTemplate* createTemplate(const std::string& className, const std::string& name) = 0;
    virtual IObjectTemplate* getTemplate(unsigned int id) = 0;
    virtual const std::string& getWorkingFolderAndFile(const std::string& name) = 0;
    virtual void getAllUsedTemplates(std::vector<const IObjectTemplate*>& templates) = 0;
    virtual void preCacheObjects() const = 0;
    virtual TemplateList& getTemplateList() = 0;
    virtual unsigned int getClassID() = 0;

protected:
    virtual ~IObjectTemplateManager() = default;
};

// The world's template manager singleton; null while there is none.
extern IObjectTemplateManager* objectTemplateManager;

}  // namespace quor::tal2::world
