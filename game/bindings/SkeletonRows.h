#pragma once
// The eleven skeleton commands of the animated bundle template, bound for the active template of class C (the
// animated bundle's own id, or a kind that derives from it and binds them again).
#include "game/bindings/BindingRules.h"
#include "io/api/GamePathConsole.h"
#include "world/game/bundle/AnimatedBundle.h"
#include "world/template/SettingConsole.h"

#include <string>
#include <vector>

namespace quor::gw::bindings {

template <unsigned int C>
std::vector<ConsoleRow> skeletonRows() {
    using T = tal2::world::AnimatedBundleTemplate;
    using tal2::Vec3;
    using tal2::io::GamePath;
    using S = tal2::world::AnimatedBundleSettings;
    using Rows = tal2::world::SettingConsole<T, C, tal2::world::animatedBundleSettingRows, &T::animatedBundleSettings>;
    constexpr auto active = activeTemplateOf<T, C>;
    const auto row = [](const ConsoleRow& r) { return onActive<T, C>(r); };
    return {
        SetConsoleClassDefaults("ObjectTemplate", 2),
        row(method("createSkeleton", [](const GamePath& path) { active()->createSkeleton(path); })
                .argType(0, "std::string")),
        row(method("bindToSkeletonPart", [](const std::string& bone) { active()->bindToSkeletonPart(bone); })),
        row(method("useSkeletonPartAsMain",
            [](const std::string& unused) { active()->useSkeletonPartAsMain(unused); })),
        // Paths are confined as the line is read.
        row(method("buildSkin",
            [](const std::string& mesh, const GamePath& path) {
                active()->buildSkin(mesh, path);
            }).argType(1, "std::string")),
        row(method("buildSkeleton",
            [](const GamePath& path) {
                active()->buildSkeleton(path);
            }).argType(0, "std::string")),
        row(method("useAsBone", [](const Vec3& offset) { active()->useAsBone(offset); })),
        Rows::template row<&S::checkBoneDistance>(),
        row(method("setBoneOriginOffset", [](const Vec3& offset) { active()->setBoneOriginOffset(offset); })),
        Rows::template row<&S::animatedTextureSpeed>(),
        row(method("addSkeletonIK", [](const std::string& bone, const Vec3& position,
                                        const Vec3& angles) { active()->addSkeletonIK(bone, position, angles); })),
        Rows::template row<&S::animationState>(),
    };
}

}  // namespace quor::gw::bindings
