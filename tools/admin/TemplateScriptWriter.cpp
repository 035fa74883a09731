/*
 * Walks from a template to the templates it is built from and writes each one's console lines to a
 * stream. The writing walks share one pattern: own lines first, then the names from partsOf, each
 * passed through takePart, which admits a name once per writer and so also ends cycles. They
 * differ in header, in target stream and in which parts they follow. The tree listing stands
 * apart: it keeps no names done, only the path from the root to the current template, and it does
 * not depend on whether the program writes scripts.
 */
#include "tools/admin/TemplateScriptWriter.h"

#include "tools/admin/ConsoleScript.h"
#include "tools/admin/ObjectKinds.h"
#include "tools/admin/ProgramForm.h"
#include "tools/admin/ScriptFiles.h"
#include "tools/api/IObjectEditor.h"
#include "world/api/IBundleTemplate.h"
#include "world/api/IEmitterTemplate.h"
#include "world/api/IFireArmsTemplate.h"
#include "world/api/ILodObject.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <algorithm>
#include <vector>

namespace quor::tal2::tool {

using world::IObjectTemplate;

namespace {

template <class I>
I* queryTemplateAs(const IObjectTemplate* objectTemplate) {
    // The result is null when the template does not offer the interface, so callers test it before
    // use.
    return static_cast<I*>(const_cast<IObjectTemplate*>(objectTemplate)->queryInterface(I::IID));
}

// The member names of a bundle, up to the first empty one.
std::vector<std::string> bundleMembers(world::IBundleTemplate& bundle) {
    std::vector<std::string> names;
    const int count = bundle.getNoTemplates();
    for (int i = 0; i < count; ++i) {
        // An empty name ends the list, so "a", "", "b" yields only "a"; lodLevels would keep both
        // "a" and "b".
        std::string name = bundle.getTemplate(i);
        if (name.empty())
            break;
        names.push_back(std::move(name));
    }
    return names;
}

// The level template names of a level-of-detail object, empty ones left out.
std::vector<std::string> lodLevels(world::ILodObjectTemplate& lod) {
    std::vector<std::string> names;
    const int count = lod.getChildTemplateCount();
    for (int i = 0; i < count; ++i)
        if (std::string name = lod.getTemplate(i); !name.empty())
            names.push_back(std::move(name));
    return names;
}

struct Parts {
    std::vector<std::string> names;
    // Lets writeVehicleHierarchy ask the object editor about bundle members only, not about an
    // emitted template.
    bool members = false;  // a bundle's
};

// A bundle's members, else an emitter's emitted template, else (when asked) a level-of-detail object's levels.
Parts partsOf(const IObjectTemplate* objectTemplate, bool withLevels) {
    Parts parts;
    // The order decides: a template that offers the bundle interface is treated as a bundle alone,
    // even if it has no members.
    if (auto* bundle = queryTemplateAs<world::IBundleTemplate>(objectTemplate)) {
        parts.names = bundleMembers(*bundle);
        parts.members = true;
    } else if (isEmitterTemplate(objectTemplate)) {
        auto* emitter = queryTemplateAs<world::IEmitterTemplate>(objectTemplate);
        if (emitter && !emitter->getTemplate().empty())
            parts.names.push_back(emitter->getTemplate());
    } else if (withLevels && isLodObjectTemplate(objectTemplate)) {
        if (auto* lod = queryTemplateAs<world::ILodObjectTemplate>(objectTemplate))
            parts.names = lodLevels(*lod);
    }
    return parts;
}

// The header and the template's own lines; nothing for a template that is not saveable.
void writeOwnLines(io::IStream* stream, std::string (*header)(const std::string&), const IObjectTemplate* objectTemplate) {
    // Only the template's own lines are skipped; callers go on to its parts regardless.
    if (objectTemplate->getFlags() & world::TFIsNotSaveable)
        return;
    writeText(stream, header(objectTemplate->getName()));
    makeConsoleScript(const_cast<IObjectTemplate*>(objectTemplate), stream);
}

const IObjectTemplate* findPartTemplate(const std::string& name) {
    return world::objectTemplateManager && !name.empty() ? world::objectTemplateManager->getTemplate(name) : nullptr;
}

void writeTreeAt(io::IStream* stream, const IObjectTemplate* objectTemplate, int depth,
    std::vector<const IObjectTemplate*>& way) {
    // Depth 2 gives eight blanks. The manager is used unchecked because writeTree has tested it
    // before the first call.
    writeText(stream, std::string(4 * static_cast<std::size_t>(depth), ' ') +
                          world::objectTemplateManager->getClassNameFromTemplateClassID(objectTemplate->getClassID()) +
                          " : " + objectTemplate->getName() + "\n");
    // A bundle that holds itself, directly or further down, is shown once on the way.
    if (std::find(way.begin(), way.end(), objectTemplate) != way.end())
        return;
    // The path holds only the templates above the current one, so a template used in two branches
    // is expanded in both. If A holds B and B holds A, the lines are A, B, A, and the walk stops
    // there.
    way.push_back(objectTemplate);
    std::vector<std::string> children;
    if (auto* bundle = queryTemplateAs<world::IBundleTemplate>(objectTemplate))
        children = bundleMembers(*bundle);
    // Unlike partsOf, this adds levels to any bundle members instead of choosing between them, and
    // it does not follow emitters.
    if (isLodObjectTemplate(objectTemplate))
        if (auto* lod = queryTemplateAs<world::ILodObjectTemplate>(objectTemplate))
            for (std::string& level : lodLevels(*lod))
                children.push_back(std::move(level));
    for (const std::string& name : children)
        if (const IObjectTemplate* child = findPartTemplate(name))
            writeTreeAt(stream, child, depth + 1, way);
    way.pop_back();
}

}  // namespace

const IObjectTemplate* TemplateScriptWriter::takePart(const std::string& name) {
    const IObjectTemplate* part = findPartTemplate(name);
    // Inserting comes last on purpose: an unknown name or a part with its own file is turned away
    // without being marked done.
    if (!part || (part->getFlags() & world::TFSaveInSeparateFile) || !insert(name))
        return nullptr;
    return part;
}

// Only parts are marked done here; the name of the template passed in is left to the caller to
// insert. The recursion ends because each step down needs a name not yet done.
void TemplateScriptWriter::writeHierarchy(io::IStream* stream, const IObjectTemplate* objectTemplate) {
    if (!programWritesScripts() || !objectTemplate)
        return;
    writeOwnLines(stream, shortHeader, objectTemplate);
    for (const std::string& name : partsOf(objectTemplate, true).names)
        if (const IObjectTemplate* part = takePart(name))
            writeHierarchy(stream, part);
}

void TemplateScriptWriter::writeHierarchyByKind(io::IStream* const streams[3], const IObjectTemplate* objectTemplate) {
    if (!programWritesScripts() || !objectTemplate)
        return;
    // The category is the index into the three streams, so it has to lie between 0 and 2.
    writeOwnLines(streams[getTemplateCategory(objectTemplate)], shortHeader, objectTemplate);
    auto* lod = isLodObjectTemplate(objectTemplate) ? queryTemplateAs<world::ILodObjectTemplate>(objectTemplate) : nullptr;
    if (lod && world::lodSelectorTemplateManager) {
        const std::string selectorName = lod->getLodSelector();
        world::ILodSelectorTemplate* selector =
            selectorName.empty() ? nullptr : world::lodSelectorTemplateManager->findTemplate(selectorName);
        // Selector names go into the same set as template names, so a selector shared by several
        // objects is written once. A selector that is not found is not marked.
        if (selector && insert(selectorName))
            makeConsoleScript(selector, streams[TCObjects]);
    }
    for (const std::string& name : partsOf(objectTemplate, true).names)
        if (const IObjectTemplate* part = takePart(name))
            writeHierarchyByKind(streams, part);
    auto* weapon = isFireArmsTemplate(objectTemplate) ? queryTemplateAs<world::IFireArmsTemplate>(objectTemplate) : nullptr;
    // A weapon without a projectile needs no check of its own, since takePart returns null for an
    // empty name.
    if (weapon)
        if (const IObjectTemplate* projectile = takePart(weapon->getProjectileTemplate()))
            writeHierarchyByKind(streams, projectile);
}

void TemplateScriptWriter::writeVehicleHierarchy(io::IStream* stream, const IObjectTemplate* objectTemplate) {
    if (!programWritesScripts() || !objectTemplate)
        return;
    writeOwnLines(stream, blockHeader, objectTemplate);
    const Parts parts = partsOf(objectTemplate, false);
    for (const std::string& name : parts.names) {
        // The part is marked done before the editor is asked, so a refused member is not written
        // when another path reaches it. Without an object editor, no member is refused.
        const IObjectTemplate* part = takePart(name);
        // A member the assembly may not take apart stays done, unwritten.
        if (part && (!parts.members || !objectEditor || objectEditor->isTemplateDeletable(part)))
            writeVehicleHierarchy(stream, part);
    }
}

void TemplateScriptWriter::writeTree(io::IStream* stream, const IObjectTemplate* objectTemplate) {
    if (!objectTemplate || !world::objectTemplateManager)
        return;
    // Starts empty for each listing, so one tree does not affect the next.
    std::vector<const IObjectTemplate*> way;
    writeTreeAt(stream, objectTemplate, 0, way);
}

}  // namespace quor::tal2::tool
