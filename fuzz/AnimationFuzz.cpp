// Animation files from any bytes, read as the game reads them: the first byte chooses the kind (a clip, a
// skeleton, a skin, the animation cache), the rest is the file. What a reader takes is used as the game
// uses it (tests/support/AnimationUse.h) on a small skeleton: posed clips keep every bone finite, and
// blended skins give a vertex for each one asked for. The cache serves the clips it holds (their own files
// are empty). The sanitizers watch every buffer.
#include "anim/clip/AnimationManager.h"
#include "anim/clip/BoneAnimation.h"
#include "anim/skeleton/Skeleton.h"
#include "anim/skin/Skin.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/MemoryFiles.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/AnimationFileWriter.h"
#include "tests/support/AnimationUse.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace quor::anim;
using namespace quor::tal2;
using tarvos::fuzz::require;

namespace {

const char* const kClipPath = "Animations/fuzz.baf";
const char* const kSkinPath = "Meshes/fuzz.skin";

io::GamePath path(const char* text) { return *io::GamePath::confine(text); }

Mat4 placed(float x, float y, float z) {
    Mat4 m;
    m.setIdentity();
    m[3] = Vec4(x, y, z, 1);
    return m;
}

// A skeleton from its bytes; null when they are refused.
std::unique_ptr<Skeleton> skeletonFrom(const std::string& bytes) {
    bool ok = false;
    tarvos::test::ByteStream stream(bytes);
    auto skeleton = std::make_unique<Skeleton>("fuzz", &ok, *static_cast<io::IStream*>(stream));
    return ok ? std::move(skeleton) : nullptr;
}

// The skeleton the clips and skins are tried on: a root, an arm, a hand and a finger.
std::unique_ptr<Skeleton> smallSkeleton() {
    std::unique_ptr<Skeleton> skeleton = skeletonFrom(quor::tal2::tool::skeletonBytes({{"FuzzRoot", -1, placed(0, 1, 0)},
        {"FuzzArm", 0, placed(0, 0, 1)}, {"FuzzHand", 1, placed(1, 0, 0)}, {"FuzzFinger", 2, placed(0.5f, 0, 0)}}));
    require(skeleton != nullptr, "the small skeleton loads");
    return skeleton;
}

void pose(BoneAnimation& clip) {
    require(tarvos::test::poseWithClip(clip, *smallSkeleton()), "posed bones stay finite");
}

// The file read by the reader constructed from its path; used when the reader took it.
template <class Reader, class Use>
void readFile(tarvos::fuzz::MemoryFiles<>& files, const char* name, const std::string& bytes, Use use) {
    files.add(name, bytes);
    bool ok = false;
    Reader reader(path(name), &ok);
    if (ok)
        use(reader);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<tarvos::fuzz::ModedInput> input = tarvos::fuzz::splitMode(data, size);
    if (!input)
        return 0;
    tarvos::fuzz::MemoryFiles<> files;
    switch (input->mode % 4) {
    case 0:
        readFile<BoneAnimation>(files, kClipPath, input->bytes, pose);
        break;
    case 1:
        if (std::unique_ptr<Skeleton> skeleton = skeletonFrom(input->bytes))
            tarvos::test::moveSkeleton(*skeleton, placed(3, 0, 0));
        break;
    case 2:
        readFile<Skin>(files, kSkinPath, input->bytes, [](Skin& skin) {
            require(tarvos::test::blendSkin(skin, *smallSkeleton()), "a blended vertex for each one asked for");
        });
        break;
    default: {
        files.add(cacheFileName, input->bytes);
        files.add(kClipPath, "");
        AnimationManager manager;
        for (const char* name : {kClipPath, "Animations/other.baf", "Animations/missing.baf"})
            if (AnimationManager::Entry* entry = manager.getAnimation(path(name)))
                pose(*entry->mAnimation);
        break;
    }
    }
    return 0;
}
