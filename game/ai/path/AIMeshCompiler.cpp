// The AI-mesh compiler: every "AIMeshes/*.sm" of the working directory becomes "AIMeshes/<name>.aim", its
// triangles as a 16-bit count and three x, y, z float vertices each, little-endian, for the cover templates.
#include "game/ai/path/AIMeshLoader.h"

#include "core/Debug.h"
#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "io/file/File.h"
#include "platform/mac/Files.h"

#include <bit>
#include <cstdio>
#include <string>
#include <vector>

namespace quor::gw::ai {

namespace {

void putFloat(std::string& bytes, float value) {
    const std::uint32_t word = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>((word >> (8 * i)) & 0xFFu));
}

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
        const quor::tal2::geom::CollisionFace* face = mesh->getFaces();
        const quor::tal2::geom::CollisionVertex* vertices = mesh->getVertices();
        // The count is 16 bits: a larger mesh would be written cut short under a wrong count.
        if (faces > 65535) {
            quor::tal2::debugError() << "compileAIMeshes: " << name << " has " << faces
                                     << " faces, more than an .aim file holds; not written";
            continue;
        }
        std::string bytes;
        bytes.reserve(2 + std::size_t(faces) * 36);
        bytes.push_back(static_cast<char>(faces & 0xFFu));
        bytes.push_back(static_cast<char>((faces >> 8) & 0xFFu));
        for (unsigned int f = 0; f < faces && face && vertices; ++f)
            for (unsigned short index : face[f].mVertex) {
                const quor::tal2::Vec3& p = vertices[index].mPosition;
                putFloat(bytes, p.x);
                putFloat(bytes, p.y);
                putFloat(bytes, p.z);
            }
        const std::optional<quor::tal2::io::GamePath> path =
            quor::tal2::io::GamePath::confine("AIMeshes/" + name + ".aim");
        quor::tal2::io::File out;
        if (path && out.open(*path, quor::tal2::io::FM_CREATE, quor::tal2::io::FA_WRITE))
            out.write(bytes);
    }
}

}  // namespace quor::gw::ai
