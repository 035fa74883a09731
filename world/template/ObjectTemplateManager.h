#pragma once
// The template manager: the registry of template classes and of every template, which it owns.
#include "core/RefCounted.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/NameIndex.h"

#include <map>

namespace quor::tal2::world {

class ObjectTemplateManager : public RefCounted<IObjectTemplateManager> {
public:
    ObjectTemplateManager() = default;

    static IBase* create(unsigned int iid, IBase* outer);

    void registerTemplateClass(unsigned int templateClassId, const std::string& className) override;
    void getTemplateClasses(TemplateClassList& classes) override;
    const std::string& getClassNameFromTemplateClassID(unsigned int templateClassId) override;
    unsigned int getClassIDFromTemplateClassName(const std::string& className) override;
    IObjectTemplate* getTemplate(const std::string& name) override;
    IObjectTemplate* getTemplate(const std::string& name, unsigned int templateClassId) override;
    const IObjectTemplate* getTemplate(IObject* object, unsigned int templateClassId) override;
    const IObjectTemplate* getTemplate(const IObjectTemplate* objectTemplate, unsigned int templateClassId) override;
    void deleteAll() override;
    void deleteTemplate(const std::string& name) override;
    void deleteTemplate(const IObjectTemplate* objectTemplate) override;
    IObject* getObjectOfCIDAndInputId(IObject* object, unsigned int templateClassId, int inputId) override;
    IObject* getObjectOfIIDAndInputId(IObject* object, unsigned int iid, int inputId) override;
    IObjectTemplate* getActiveObjectTemplate() override { return mActiveObjectTemplate; }
    // A template that becomes the active one is told so.
    void setActiveObjectTemplate(IObjectTemplate* objectTemplate) override;
    IObjectTemplate* createTemplate(unsigned int templateClassId, const std::string& name) override;
    IObjectTemplate* createTemplate(const std::string& className, const std::string& name) override;
    IObjectTemplate* getTemplate(unsigned int id) override;
    const std::string& getWorkingFolderAndFile(const std::string& name) override;
    void getAllUsedTemplates(std::vector<const IObjectTemplate*>& templates) override;
    void preCacheObjects() const override;
    TemplateList& getTemplateList() override { return mTemplateList; }
    unsigned int getClassID() override { return CID_ObjectTemplateManager; }

protected:
    // Releases the templates that are left.
    ~ObjectTemplateManager() override;

private:
    // The entry the manager keeps the template under: the id it gave, which a script may have changed since.
    std::map<unsigned int, IObjectTemplate*>::iterator findFiled(const IObjectTemplate* objectTemplate);

    std::map<unsigned int, IObjectTemplate*> mTemplatesById;
    std::map<unsigned int, std::string> mTemplateFiles;  // script each template was created from, by given id
    unsigned int mNextTemplateId = 0;
    TemplateList mTemplateList;  // creation order
    std::map<unsigned int, std::string> mTemplateClassNames;
    NameIndex<IObjectTemplate> mTemplatesByName;
    IObjectTemplate* mActiveObjectTemplate = nullptr;  // no reference
};

}  // namespace quor::tal2::world
