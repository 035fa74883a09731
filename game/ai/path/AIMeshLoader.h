#pragma once
// The AI meshes: simplified standard meshes of world objects in "AIMeshes/", named after the object's mesh
// file with "_a1" for its last "_" part, loaded once each and kept until reset (a name that failed is not
// tried again). While a loader lives it is the aiMeshLoader.
#include "core/SmartPtr.h"
#include "game/ai/api/IAIMeshLoader.h"

#include <map>
#include <string>

namespace quor::tal2::geom {
class IStandardMesh;
class StandardMeshTemplate;
}  // namespace quor::tal2::geom

namespace quor::gw::ai {

class AIMeshLoader : public IAIMeshLoader {
public:
    AIMeshLoader();
    ~AIMeshLoader() override;
    // A loader for its caller to own.
    static IAIMeshLoader* create() { return new AIMeshLoader(); }
    AIMeshLoader(const AIMeshLoader&) = delete;
    AIMeshLoader& operator=(const AIMeshLoader&) = delete;

    quor::tal2::geom::ICollisionMesh* getAIMesh(quor::tal2::geom::IGeometry* geometry) override;
    quor::tal2::geom::ICollisionMesh* getAIMesh(const std::string& name) override;
    void reset() override;

    // The AI-mesh name of a mesh file name: cut before the last "_" of its own name, then "_a1".
    static std::string aiMeshName(const std::string& meshFile);

private:
    struct Loaded {
        quor::tal2::SmartPtr<quor::tal2::geom::StandardMeshTemplate> meshTemplate;
        quor::tal2::SmartPtr<quor::tal2::geom::IStandardMesh> mesh;
    };
    std::map<std::string, Loaded> mMeshes;
};

// Writes "AIMeshes/<name>.aim" for every "AIMeshes/*.sm" of the working directory; see the service's
// compileAIMeshes. Makes a loader when there is none (it stays the loader afterwards).
void compileAIMeshFiles();

}  // namespace quor::gw::ai
