// The demo level's sky: the sky box (a box 2,000 m wide around the camera, drawn from inside), the cloud layers'
// mesh (a square of 200 m centred on the camera's vertical, which each layer spreads 20 times) and the sky box's
// six face textures, light blue above and fading to a hazy white toward the ground.
#include "tools/content/StandardMeshWriter.h"
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoParts.h"

namespace quor::tal2::tool {

namespace {

constexpr float kCloudSize = 200.0f;

std::string cloudMesh() {
    MeshFileBlock block = gridMeshBlock("demo_cloud", 1, 1, kCloudSize);
    // Position x and z of each vertex (eight words: position, normal, texture corner) about the centre.
    for (std::size_t v = 0; v + 8 <= block.vertices.size(); v += 8) {
        block.vertices[v] -= kCloudSize / 2;
        block.vertices[v + 2] -= kCloudSize / 2;
    }
    MeshFileDescription mesh;
    mesh.boxMin = Vec3(-kCloudSize / 2, 0, -kCloudSize / 2);
    mesh.boxMax = Vec3(kCloudSize / 2, 0, kCloudSize / 2);
    mesh.lods.push_back({{block}});
    return standardMeshFileBytes(mesh);
}

// A 4 x 4 face of one colour, its texels blue, green, red.
std::string faceTexture(const char* bgr) {
    content::TgaImage image;
    image.width = 4;
    image.height = 4;
    for (int i = 0; i < 16; ++i)
        image.texels += bgr;
    return content::writeTga(image);
}

}  // namespace

bool DemoParts::addSky() {
    const std::pair<const char*, const char*> faces[] = {{"up", "\xF0\xC0\x60"}, {"down", "\xE8\xE8\xE8"},
        {"front", "\xF0\xD8\xA8"}, {"back", "\xF0\xD8\xA8"}, {"left", "\xF0\xD8\xA8"}, {"right", "\xF0\xD8\xA8"}};
    bool added = add(kMeshArchive, "standardMesh/demo_skybox.sm",
                     demoBoxMeshBytes("demo_skybox", Vec3(1000, 1000, 1000), Vec3(0, 0, 0), 0, true)) &&
                 add(kMeshArchive, "standardMesh/demo_cloud.sm", cloudMesh());
    for (const auto& [face, colour] : faces)
        added = added && addFile(std::string("Mods/TARVOS/texture/sky/demo_sky_") + face + ".tga", faceTexture(colour));
    return added;
}

}  // namespace quor::tal2::tool
