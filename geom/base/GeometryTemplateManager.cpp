/*
 * Keeps geometry templates under their names, one counted reference per name, and tracks which one
 * is active. Templates enter through addTemplate, which replaces what the name held, or through
 * createTemplate, which refuses a name already taken; getTemplate can also create one on demand
 * from a "type:text" name. A template that enters either way becomes the active one, and a
 * successful lookup sets the mark by which getAllUsedTemplates picks its answer. The script
 * records and the used list hold plain pointers, so they must be cleared when the templates go.
 */
#include "geom/base/GeometryTemplateManager.h"

#include "core/ClassManager.h"
#include "core/IStringInit.h"
#include "core/SmartItf.h"
#include "io/api/IStream.h"
#include "io/api/Console.h"

#include <algorithm>
#include <utility>

namespace quor::tal2::geom {

IBase* GeometryTemplateManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<GeometryTemplateManager>(iid, outer);
}

void GeometryTemplateManager::addTemplate(IGeometryTemplate* geometryTemplate, const std::string& name) {
    if (!geometryTemplate)
        return;
    // Taking the new reference before the old one goes keeps a template registered again alive.
    SmartPtr<IGeometryTemplate> replaced = std::exchange(mTemplates[name], addRefed(geometryTemplate));
    // A template no name holds any more is gone: its record goes, or a later template at its address
    // would take it over.
    if (replaced && replaced.get() != geometryTemplate &&
        std::none_of(mTemplates.begin(), mTemplates.end(),
            [&](const auto& entry) { return entry.second.get() == replaced.get(); }))
        mWorkingFiles.erase(replaced.get());
    geometryTemplate->setName(name);
    setActive(geometryTemplate);
}

// Names are compared without case, so a registered "Tree" blocks "tree". A failure here also
// clears the active template: getActive then answers null, not the template that was active
// before.
IGeometryTemplate* GeometryTemplateManager::createTemplate(unsigned int classId, const std::string& name) {
    SmartItf<IGeometryTemplate, IID_IGeometryTemplate> made;
    if (mTemplates.count(name) || !classManager || !made.create(classId)) {
        setActive(nullptr);
        return nullptr;
    }
    // Read before the move empties the smart pointer. From then on the map owns the reference, and
    // the caller gets a borrowed pointer.
    IGeometryTemplate* geometryTemplate = made.get();
    mTemplates[name] = std::move(made);
    geometryTemplate->mUsed = false;
    geometryTemplate->setName(name);
    setActive(geometryTemplate);
    // Without a working file there is no record, and getWorkingFolderAndFile answers an empty
    // string for the template.
    if (io::mainConsole && !io::mainConsole->getWorkingFile().empty())
        mWorkingFiles[geometryTemplate] = io::mainConsole->getWorkingFile();
    return geometryTemplate;
}

IGeometryTemplate* GeometryTemplateManager::createTemplate(const std::string& typeName, const std::string& name) {
    unsigned int classId = 0;
    if (!classManager || !classManager->getClassID("quor.tal2.geom.GeometryTemplate." + typeName, classId))
        return nullptr;
    return createTemplate(classId, name);
}

IGeometryTemplate* GeometryTemplateManager::getTemplate(const std::string& name) {
    auto found = mTemplates.find(name);
    if (found != mTemplates.end()) {
        markUsed(found->second.get());
        return found->second.get();
    }
    // "type:text": a template of that type under the whole name, set up from the text.
    const std::size_t colon = name.find(':');
    if (colon == std::string::npos)
        return nullptr;
    // "StandardMesh:box" gives the type "StandardMesh" and the text "box"; only the first colon
    // splits, so later ones stay in the text. As the whole name is the key, the same lookup later
    // finds this template in the map.
    IGeometryTemplate* geometryTemplate = createTemplate(name.substr(0, colon), name);
    if (!geometryTemplate)
        return nullptr;
    auto* init = static_cast<IStringInit*>(geometryTemplate->queryInterface(IID_IStringInit));
    if (!init || !init->init(name.substr(colon + 1)))
        return nullptr;  // it stays registered and active
    markUsed(geometryTemplate);
    return geometryTemplate;
}

void GeometryTemplateManager::markUsed(IGeometryTemplate* geometryTemplate) {
    if (geometryTemplate)
        geometryTemplate->mUsed = true;
}

void GeometryTemplateManager::deleteAll() {
    mActive.reset();
    // Emptied before the references go, so nothing reached from a template's destruction sees it.
    auto templates = std::move(mTemplates);
    mTemplates.clear();
    // Both tables hold plain pointers to the templates, so they are cleared while the local map
    // still keeps those templates alive; it lets them go when the function returns.
    mWorkingFiles.clear();
    mUsed.clear();
}

// Refills one member vector, so an earlier returned reference shows the new answer too. A used
// template registered under two names is listed twice.
const std::vector<IGeometryTemplate*>& GeometryTemplateManager::getAllUsedTemplates() {
    mUsed.clear();
    for (const auto& [name, geometryTemplate] : mTemplates)
        if (geometryTemplate->mUsed)
            mUsed.push_back(geometryTemplate.get());
    return mUsed;
}

std::string GeometryTemplateManager::getWorkingFolderAndFile(IGeometryTemplate* geometryTemplate) {
    auto found = mWorkingFiles.find(geometryTemplate);
    return found == mWorkingFiles.end() ? std::string() : found->second;
}

void GeometryTemplateManager::preCreateInstances() {
    for (const auto& [name, geometryTemplate] : mTemplates)
        if (IGeometry* geometry = geometryTemplate->createGeometry())
            mPreCreated.emplace_back(geometry);  // takes over the creation reference
}

void GeometryTemplateManager::releasePreCreateInstances() {
    // The member is already empty while the geometries are released, as in deleteAll.
    auto geometries = std::move(mPreCreated);
    mPreCreated.clear();
}

bool GeometryTemplateManager::makeScript(io::IStream* stream) {
    if (!stream)
        return false;
    for (const auto& [name, geometryTemplate] : mTemplates) {
        // A template without this interface still gets its banner, followed by a remark in place
        // of its lines.
        auto* saveable =
            static_cast<world::IConsoleSaveable*>(geometryTemplate->queryInterface(world::IID_IConsoleSaveable));
        std::string text = "rem\nrem *** " + geometryTemplate->getName() + " ***\nrem\n";
        if (!saveable)
            text += "rem Geometry template doesn't support saving to console!\n";
        stream->write(text.data(), static_cast<unsigned int>(text.size()));
        if (saveable)
            saveable->makeScript(stream);
    }
    return true;
}

}  // namespace quor::tal2::geom
