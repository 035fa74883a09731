// The AI-mesh compiler: every "AIMeshes/*.sm" of the working directory becomes "AIMeshes/<name>.aim", its
// triangles as a 16-bit count and three x, y, z float vertices each, little-endian, for the cover templates.
#include "game/ai/path/AIMeshLoader.h"
#include "game/ai/path/AIMeshFile.h"

#include "core/Debug.h"
#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "io/file/File.h"
#include "platform/mac/Files.h"

#include <cstdio>
#include <string>
#include <vector>

namespace quor::gw::ai {

namespace {

std::vector<std::string> meshFiles() {
    std::vector<std::string> names;
    _finddata_t entry{};
    const std::intptr_t search = _findfirst("AIMeshes/*.sm", &entry);
    if (search == -1)
        return names;
    do
        names.emplace_back(entry.name);
    while (_findnext(search, &entry) == 0);
    _findclose(search);
    return names;
}

}  // namespace

void compileAIMeshFiles() {
    if (!aiMeshLoader)
        new AIMeshLoader();  // stays the loader afterwards, as map creation expects one
    const std::vector<std::string> names = meshFiles();
    if (names.empty()) {
        std::fputs("No *.sm files in AIMeshes directory!\n", stdout);
        std::fflush(stdout);
        return;
    }
    for (const std::string& file : names) {
        if (file.size() < 3)
            continue;
        const std::string name = file.substr(0, file.size() - 3);
        quor::tal2::geom::ICollisionMesh* mesh = aiMeshLoader->getAIMesh(name);
        if (!mesh)
            continue;
        const unsigned int faces = mesh->getFaceCount();
        // The count is 16 bits: a larger mesh would be written cut short under a wrong count.
        if (faces > kMaxAIMeshTriangles) {
            quor::tal2::debugError() << "compileAIMeshes: " << name << " has " << faces
                                     << " faces, more than an .aim file holds; not written";
            continue;
        }
        const quor::tal2::geom::CollisionFace* face = mesh->getFaces();
        const quor::tal2::geom::CollisionVertex* vertices = mesh->getVertices();
        std::vector<AIMeshTriangle> triangles(face && vertices ? faces : 0u);
        for (std::size_t f = 0; f < triangles.size(); ++f)
            for (int k = 0; k < 3; ++k)
                triangles[f].corners[k] = vertices[face[f].mVertex[k]].mPosition;
        const std::optional<std::string> bytes = aiMeshFileBytes(triangles);
        const std::optional<quor::tal2::io::GamePath> path =
            quor::tal2::io::GamePath::confine("AIMeshes/" + name + ".aim");
        quor::tal2::io::File out;
        if (bytes && path && out.open(*path, quor::tal2::io::FM_CREATE, quor::tal2::io::FA_WRITE))
            out.write(*bytes);
    }
}

}  // namespace quor::gw::ai
