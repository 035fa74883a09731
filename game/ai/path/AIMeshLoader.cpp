/*
 * Finds the AI mesh that belongs to a world object and keeps it for later calls. A geometry leads
 * to its template's file name, aiMeshName turns that into the AI-mesh name, and the lookup by name
 * loads the mesh on first use. The map holds the references, so a pointer handed out should not be
 * relied on after reset or the loader's end.
 */
#include "game/ai/path/AIMeshLoader.h"

#include "core/Debug.h"
#include "geom/mesh/StandardMesh.h"
#include "io/api/GamePath.h"

namespace quor::gw::ai {

using quor::tal2::geom::ICollisionMesh;
using quor::tal2::geom::IStandardMesh;
using quor::tal2::geom::IStandardMeshTemplate;
using quor::tal2::geom::StandardMeshTemplate;

// The newest loader takes over the global even when another is set, which is why the destructor
// clears it only if it is still its own.
AIMeshLoader::AIMeshLoader() { aiMeshLoader = this; }

AIMeshLoader::~AIMeshLoader() {
    reset();
    if (aiMeshLoader == this)
        aiMeshLoader = nullptr;
}

std::string AIMeshLoader::aiMeshName(const std::string& meshFile) {
    // Only the file's own name carries the level-of-detail suffix; a folder may hold "_" too.
    const std::size_t folder = meshFile.find_last_of("/\\");
    // "tank_l0.sm" becomes "tank_a1". In "maps_old/tank.sm" the "_" at 4 lies before the name's
    // start at 9, so nothing is cut and "_a1" goes on the end.
    const std::size_t nameStart = folder == std::string::npos ? 0 : folder + 1;
    const std::size_t cut = meshFile.rfind('_');
    return (cut == std::string::npos || cut < nameStart ? meshFile : meshFile.substr(0, cut)) + "_a1";
}

ICollisionMesh* AIMeshLoader::getAIMesh(quor::tal2::geom::IGeometry* geometry) {
    // A null geometry, one without a template and one whose template is no standard mesh all end
    // in null.
    quor::tal2::IBase* base = geometry ? geometry->getTemplate() : nullptr;
    auto* meshTemplate =
        base ? static_cast<IStandardMeshTemplate*>(base->queryInterface(quor::tal2::geom::IID_IStandardMeshTemplate))
             : nullptr;
    if (!meshTemplate)
        return nullptr;
    // The file is a confined path; its last element is the mesh's name.
    std::string file = meshTemplate->getFile().str();
    const std::size_t slash = file.rfind('/');
    if (slash != std::string::npos)
        file.erase(0, slash + 1);
    return getAIMesh(aiMeshName(file));
}

ICollisionMesh* AIMeshLoader::getAIMesh(const std::string& name) {
    // The entry exists before loading starts, so each early return below leaves it with a null
    // mesh. A mesh file added later is therefore noticed only after reset.
    const auto [entry, added] = mMeshes.try_emplace(name);
    Loaded& loaded = entry->second;
    if (added) {
        // A name that fails stays mapped to nothing and is not read again.
        const std::optional<quor::tal2::io::GamePath> file =
            name.empty() ? std::nullopt : quor::tal2::io::GamePath::confine(name);
        if (!file || !file->within("AIMeshes/"))
            return nullptr;
        quor::tal2::SmartPtr<StandardMeshTemplate> meshTemplate(new StandardMeshTemplate());
        meshTemplate->setFile(*file);
        meshTemplate->setPath("AIMeshes/");
        if (!meshTemplate->build(true))
            return nullptr;
        IStandardMesh* mesh = meshTemplate->createInstance();
        if (!mesh)
            return nullptr;
        // Filled only once every step has succeeded, so an entry has both mesh and template or
        // neither.
        loaded.mesh.reset(mesh);
        loaded.meshTemplate = meshTemplate;
    }
    return loaded.mesh ? static_cast<ICollisionMesh*>(loaded.mesh->queryInterface(ICollisionMesh::IID)) : nullptr;
}

// Releases each mesh before the template it was created from. Failed names are forgotten too and
// will be tried again.
void AIMeshLoader::reset() {
    for (auto& [name, loaded] : mMeshes) {
        loaded.mesh.reset();
        loaded.meshTemplate.reset();
    }
    mMeshes.clear();
}

}  // namespace quor::gw::ai
