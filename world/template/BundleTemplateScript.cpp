// The script lines of a bundle template: its simple-object lines, its own setting, then each member
// as the commands that rebuild it (addTemplate makes the new member the one the following lines set).
#include "tools/api/EditorMath.h"
#include "world/template/BundleTemplate.h"
#include "world/template/ScriptText.h"

#include <sstream>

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
    std::ostringstream text;
    text << "ObjectTemplate.addTemplate " << member->templateName << "\n";
    if (member->inputId != -1)
        text << "ObjectTemplate.setInputId " << member->inputId << "\n";
    const Vec3& position = member->transformation.at(3);
    if (isNoticeable(position))
        text << "ObjectTemplate.setPosition " << tool::roundVec3(position, 0.01f) << "\n";
    const Vec3 angles = quor::tal2::getRotation(member->transformation);
    if (isNoticeable(angles))
        text << "ObjectTemplate.setRotation " << tool::roundVec3(angles, 0.01f) << "\n";
    if (member->randomGeometries != -1)
        text << "ObjectTemplate.setRandomGeometries " << member->randomGeometries << "\n";
    return writeScriptText(stream, text.str());
}

}  // namespace quor::tal2::world
