#pragma once
// The registry of geometry templates (the "GeometryTemplateManager" singleton): templates by name in
// case-insensitive alphabetical order, the active template, which templates were looked up (used), the
// script each was created from, and all of them written back as one console script.
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "geom/api/IGeometry.h"
#include "world/api/IConsoleSaveable.h"

#include <map>
#include <string>
#include <vector>

namespace quor::tal2::geom {

class GeometryTemplateManager : public RefCounted<IGeometryTemplateManager, world::IConsoleSaveable> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void addTemplate(IGeometryTemplate* geometryTemplate, const std::string& name) override;
    IGeometryTemplate* createTemplate(unsigned int classId, const std::string& name) override;
    // The same by type name ("StandardMesh" for "quor.tal2.geom.GeometryTemplate.StandardMesh", case
    // ignored); null and no change for a type that is not registered.
    IGeometryTemplate* createTemplate(const std::string& typeName, const std::string& name);
    IGeometryTemplate* getTemplate(const std::string& name) override;
    void setActive(IGeometryTemplate* geometryTemplate) override { mActive = addRefed(geometryTemplate); }
    IGeometryTemplate* getActive() override { return mActive.get(); }
    // The script records go with the templates, so a later template never inherits one.
    void deleteAll() override;
    const std::vector<IGeometryTemplate*>& getAllUsedTemplates() override;
    std::string getWorkingFolderAndFile(IGeometryTemplate* geometryTemplate) override;
    void preCreateInstances() override;
    // Releases the kept geometries and forgets them, so a second call releases nothing.
    void releasePreCreateInstances() override;
    // Every template in name order: a "rem" banner with its name, then its own lines. Always true (false
    // only without a stream).
    bool makeScript(io::IStream* stream) override;

    // Sets the template's used mark; null is ignored.
    static void markUsed(IGeometryTemplate* geometryTemplate);

private:
    std::map<std::string, SmartPtr<IGeometryTemplate>, NoCaseStringCompare> mTemplates;
    std::map<const IGeometryTemplate*, std::string> mWorkingFiles;  // no reference held
    SmartPtr<IGeometryTemplate> mActive;
    std::vector<SmartPtr<IGeometry>> mPreCreated;
    std::vector<IGeometryTemplate*> mUsed;  // what getAllUsedTemplates answered last
};

}  // namespace quor::tal2::geom
