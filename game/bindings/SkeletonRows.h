#pragma once
// The eleven skeleton commands of the animated bundle template, bound for the active template of class C (the
// animated bundle's own id, or a kind that derives from it and binds them again).
#include "game/bindings/BindingRules.h"
#include "io/api/GamePathConsole.h"
#include "world/game/bundle/AnimatedBundle.h"

#include <string>
#include <vector>

namespace quor::gw::bindings {

template <unsigned int C>
std::vector<ConsoleRow> skeletonRows() {
    using T = tal2::world::AnimatedBundleTemplate;
    using tal2::Vec2;
    using tal2::Vec3;
    using tal2::io::GamePath;
    constexpr auto active = activeTemplateOf<T, C>;
    const auto row = [](const ConsoleRow& r) { return onActive<T, C>(r); };
    return {
        SetConsoleClassDefaults("ObjectTemplate", 2),
        row(method("createSkeleton", [](const GamePath& path) { active()->createSkeleton(path); })
                .argType(0, "std::string")),
        row(method("bindToSkeletonPart", [](const std::string& bone) { active()->bindToSkeletonPart(bone); })),
        row(method("useSkeletonPartAsMain", [](const std::string& unused) { active()->useSkeletonPartAsMain(unused); })),
        // Paths are confined as the line is read.
        row(method("buildSkin", [](const std::string& mesh, const GamePath& path) { active()->buildSkin(mesh, path); })
                .argType(1, "std::string")),
        row(method("buildSkeleton", [](const GamePath& path) { active()->buildSkeleton(path); })
                .argType(0, "std::string")),
        row(method("useAsBone", [](const Vec3& offset) { active()->useAsBone(offset); })),
        row(method("setCheckBoneDistance", [](float distance) { active()->setCheckBoneDistance(distance); })),
        row(method("setBoneOriginOffset", [](const Vec3& offset) { active()->setBoneOriginOffset(offset); })),
        row(method("setAnimatedTextureSpeed", [](const Vec2& speed) { active()->setAnimatedTextureSpeed(speed); })),
        row(method("addSkeletonIK", [](const std::string& bone, const Vec3& position, const Vec3& angles) {
            active()->addSkeletonIK(bone, position, angles);
        })),
        row(method("setAnimationState", [](const std::string& name) { active()->setAnimationState(name); })),
    };
}

}  // namespace quor::gw::bindings
