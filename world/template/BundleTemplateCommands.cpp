// The console commands of bundle templates: they edit the member list of the active template when it
// is a bundle template (or derives from one). Without an index, a command addresses the member being
// edited: the one last added or chosen with setActiveTemplate.
#include "core/VectorConsole.h"
#include "world/template/BaseTemplateCommands.h"
#include "world/template/BundleTemplate.h"

#include <limits>

namespace quor::tal2::world {

namespace {

using namespace console;

using T = BundleTemplate;

T* active() { return activeTemplateOf<T, CID_BundleTemplate>(); }

// The default of an omitted index: the member being edited.
constexpr int kEditedMember = std::numeric_limits<int>::min();
int memberIndex(int index) { return index == kEditedMember ? active()->getActiveMemberId() : index; }

}  // namespace

const ConsoleTable& bundleTemplateCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("ObjectTemplate", 2),
        onActive<T, CID_BundleTemplate>(method("listTemplates", [] { return active()->listTemplates(); })),
        onActive<T, CID_BundleTemplate>(method("clearTemplateList", [] { active()->clearTemplateList(); })),
        onActive<T, CID_BundleTemplate>(method(
            "getTemplate", [](int index) { return active()->getTemplate(memberIndex(index)); }, kEditedMember)),
        onActive<T, CID_BundleTemplate>(
            method("addTemplate", [](const std::string& name) { active()->addTemplate(name); })),
        onActive<T, CID_BundleTemplate>(method("removeTemplate", [](int index) { active()->removeTemplate(index); })),
        onActive<T, CID_BundleTemplate>(
            method("setActiveTemplate", [](int index) { active()->setActiveTemplate(index); })),
        onActive<T, CID_BundleTemplate>(method(
            "setRandomGeometries",
            [](int count, int index) { active()->setRandomGeometries(count, memberIndex(index)); }, kEditedMember)),
        onActive<T, CID_BundleTemplate>(method(
            "setPosition", [](const Vec3& position, int index) { active()->setPosition(position, memberIndex(index)); },
            kEditedMember))
            .argType(0, "Math::Vec3"),
        onActive<T, CID_BundleTemplate>(method(
            "setRotation", [](const Vec3& angles, int index) { active()->setRotation(angles, memberIndex(index)); },
            kEditedMember))
            .argType(0, "Math::Vec3"),
        onActive<T, CID_BundleTemplate>(method(
            "getPosition", [](int index) { return active()->getPosition(memberIndex(index)); }, kEditedMember))
            .returnType("Math::Vec3"),
        onActive<T, CID_BundleTemplate>(method(
            "getRotation", [](int index) { return active()->getRotation(memberIndex(index)); }, kEditedMember))
            .returnType("Math::Vec3"),
        onActive<T, CID_BundleTemplate>(
            method("setExplodePartAtDestroy", [](bool explode) { active()->setExplodePartAtDestroy(explode); })),
        // Reads back the member input ids that the script lines carry.
        onActive<T, CID_BundleTemplate>(method(
            "setInputId", [](int inputId, int index) { active()->setInputId(inputId, memberIndex(index)); },
            kEditedMember)),
    };
    return table;
}

}  // namespace quor::tal2::world
