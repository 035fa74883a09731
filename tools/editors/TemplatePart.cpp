/*
 * Finds a part's place in its parent's template and sends the console lines that record a change
 * to it. templatePartOf comes first: it makes the parent's template active and supplies the parent
 * and index that the other two functions use.
 */
#include "tools/editors/TemplatePart.h"

#include "core/ScriptArg.h"
#include "io/api/Console.h"
#include "tools/api/EditorMath.h"
#include "tools/api/IObjectTemplateAdm.h"
#include "tools/editors/EditorUtils.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/api/WritableTemplate.h"

#include <sstream>

namespace quor::tal2::tool {

// Empty for a null object, for one that is not composite, and for one whose parent is absent or
// not composite. On success it also changes the active template, even for a caller that only wants
// to read.
std::optional<TemplatePart> templatePartOf(world::IObject* object) {
    TemplatePart found;
    found.part = object ? world::getCompositeObject(object) : nullptr;
    world::IObject* parent = found.part ? found.part->getParent() : nullptr;
    found.parent = parent ? world::getCompositeObject(parent) : nullptr;
    if (!found.parent)
        return std::nullopt;
    const world::IObjectTemplate* parentTemplate = found.parent->getTemplate();
    if (objectTemplateAdm)
        objectTemplateAdm->setActiveObjectTemplate(parentTemplate);
    else if (world::objectTemplateManager)
        world::objectTemplateManager->setActiveObjectTemplate(world::writableTemplate(parentTemplate));
    // By the part's object id, which is what the walk over the siblings compares.
    getChildPos(found.parent, found.part->mId, found.index);
    return found;
}

void runPartLine(const std::string& command, const Vec3& values, unsigned int index) {
    // Rounds to thousandths, so 12.34567 is written as 12.346.
    const Vec3 rounded = roundVec3(values, 0.001f);
    std::ostringstream line;
    line << command << ' ' << floatText(rounded.x) << '/' << floatText(rounded.y) << '/' << floatText(rounded.z) << ' '
         << index;
    runEditorLine(line.str());
}

// Needs a part from templatePartOf, which guarantees a parent. If the parent has no template, the
// line is still sent, with an empty name.
void runModifiedTemplate(const TemplatePart& part) {
    const world::IObjectTemplate* parentTemplate = part.parent->getTemplate();
    runEditorLine("objectAssembler.addModifiedTemplate " + (parentTemplate ? parentTemplate->getName() : std::string()));
}

}  // namespace quor::tal2::tool
