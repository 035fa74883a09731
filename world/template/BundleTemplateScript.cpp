// The script lines of a bundle template: its simple-object lines, its own setting, then each member
// as the commands that rebuild it (addTemplate makes the new member the one the following lines set).
#include "world/template/BundleTemplate.h"
#include "world/object/ScriptText.h"

namespace quor::tal2::world {

namespace {

constexpr const char* kMembersRule = "rem -------------------------------------\n";

}  // namespace

bool BundleTemplate::makeScript(io::IStream* stream) {
    if (!SimpleObjectTemplate::makeScript(stream))
        return false;
    std::string head;
    if (mExplodePartAtDestroy)
        head += "ObjectTemplate.setExplodePartAtDestroy 1\n";
    addHeadLines(head);
    if (!mTemplates.empty())
        head += kMembersRule;
    if (!head.empty() && !writeScriptText(stream, head))
        return false;
    for (const TemplateInfo& info : mTemplates) {
        if (!makeMemberScript(&info, stream))
            return false;
    }
    return mTemplates.empty() || writeScriptText(stream, kMembersRule);
}

bool BundleTemplate::makeMemberScript(const TemplateInfo* member, io::IStream* stream) {
    const TemplateInfo none(member->templateName);
    ScriptLines lines;
    lines.add("addTemplate", member->templateName);
    lines.addIf(member->inputId != none.inputId, "setInputId", member->inputId);
    const Vec3& position = member->transformation.at(3);
    lines.addIf(position.x != 0.0f || position.y != 0.0f || position.z != 0.0f, "setPosition", position);
    const Vec3 angles = scriptRotation(member->transformation);
    lines.addIf(angles.x != 0.0f || angles.y != 0.0f || angles.z != 0.0f, "setRotation", angles);
    lines.addIf(member->randomGeometries != none.randomGeometries, "setRandomGeometries", member->randomGeometries);
    return lines.writeTo(stream);
}

}  // namespace quor::tal2::world
