// The 24 console commands of the LOD module: the distance factor of the Renderer object, the
// LodSelectorTemplate commands that make, save and print selector templates, the lodSelectorTemplate
// commands on the active template (each kind's only while the active template is of that kind), and
// objectTemplate.lodSelector of LOD object templates.
#include "core/ConsoleBinding.h"
#include "io/api/GamePathConsole.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/services/LodSelectorTemplateManager.h"
#include "world/services/LodCommands.h"

namespace quor::tal2::console {

template <>
struct TypeName<world::ILodSelectorTemplate*> {
    static constexpr const char* value = "ILodSelectorTemplate*";
};

// A selector template is written as its name and read as a name for the manager's getTemplate, which makes
// a template for the name of a kind; a name that gives none reads as no template (never refused).
template <>
struct Text<world::ILodSelectorTemplate*> {
    static bool read(const std::string& text, world::ILodSelectorTemplate*& value) {
        value = world::lodSelectorTemplateManager ? world::lodSelectorTemplateManager->getTemplate(text) : nullptr;
        return true;
    }
    static void write(std::ostream& out, world::ILodSelectorTemplate* const& value) {
        out << (value ? value->getName() : std::string("No lod selector template"));
    }
};

}  // namespace quor::tal2::console

namespace quor::tal2::world {

namespace {

using namespace console;

// The active selector template as the kind I, or null: the instance the kind's commands act on.
template <class I>
I* activeLodTemplateAs() {
    return queryActiveLodSelectorTemplate<I>();
}

ILodSelectorTemplate* activeLodTemplate() {
    return lodSelectorTemplateManager ? lodSelectorTemplateManager->getActive() : nullptr;
}

ILodObjectTemplate* activeLodObjectTemplate() {
    IObjectTemplate* active = objectTemplateManager ? objectTemplateManager->getActiveObjectTemplate() : nullptr;
    return active ? static_cast<ILodObjectTemplate*>(active->queryInterface(IID_ILodObjectTemplate)) : nullptr;
}

// A row of the kind I that reads an index: dynamic, and active only while the active template is of I.
template <class I>
ConsoleRow onLodKind(const ConsoleRow& row) {
    return row.dynamic().activeWhen([] { return activeLodTemplateAs<I>() != nullptr; });
}

// getLodDistance and getLodComparison take an int; a negative one is past the end as well.
template <class I>
float lodDistanceAt(int index) {
    return activeLodTemplateAs<I>()->getLodDistance(static_cast<unsigned int>(index));
}
template <class I>
float lodComparisonAt(int index) {
    return activeLodTemplateAs<I>()->getLodComparison(static_cast<unsigned int>(index));
}

template <class I>
ConsoleRow addLodDistanceRow() {
    return method("addLodDistance", on(activeLodTemplateAs<I>, &I::addLodDistance)).dynamic();
}
template <class I>
ConsoleRow addLodComparisonRow() {
    return method("addLodComparison", on(activeLodTemplateAs<I>, &I::addLodComparison)).dynamic();
}
template <class I>
ConsoleRow getLodLevelCountRow() {
    return method("getLodLevelCount", on(activeLodTemplateAs<I>, &I::getLodLevelCount)).dynamic();
}

}  // namespace

const ConsoleTable& lodCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 2),
        property("lodObjectDistanceLodFactor", &LodObject::m_distanceLodFactor),

        SetConsoleClassDefaults("LodSelectorTemplate", 2),
        method("saveAll", lodSelectorTemplate_saveAll, *io::GamePath::confine("LodSelectorTemplates.con")),
        method("create", lodSelectorTemplate_create),
        method("printScript", lodSelectorTemplate_printScript),
        method("deleteAll", on(&lodSelectorTemplateManager, &ILodSelectorTemplateManager::deleteAll)).dynamic(),
        property("active", on(&lodSelectorTemplateManager, &ILodSelectorTemplateManager::getActive),
            on(&lodSelectorTemplateManager, &ILodSelectorTemplateManager::setActive))
            .dynamic(),
        readProperty("name", on(activeLodTemplate, &ILodSelectorTemplate::getName)).dynamic(),
        property("path", on(activeLodTemplateAs<IPathLodSelectorTemplate>, &IPathLodSelectorTemplate::getPath),
            on(activeLodTemplateAs<IPathLodSelectorTemplate>, &IPathLodSelectorTemplate::setPath))
            .dynamic(),

        addLodDistanceRow<IDistLodSelectorTemplate>(),
        onLodKind<IDistLodSelectorTemplate>(method("getLodDistance", lodDistanceAt<IDistLodSelectorTemplate>)),
        getLodLevelCountRow<IDistLodSelectorTemplate>(),

        addLodComparisonRow<ICompareLodSelectorTemplate>(),
        onLodKind<ICompareLodSelectorTemplate>(
            method("getLodComparison", lodComparisonAt<ICompareLodSelectorTemplate>)),
        getLodLevelCountRow<ICompareLodSelectorTemplate>(),

        addLodComparisonRow<IDistCompareLodSelectorTemplate>(),
        addLodDistanceRow<IDistCompareLodSelectorTemplate>(),
        onLodKind<IDistCompareLodSelectorTemplate>(
            method("getLodComparison", lodComparisonAt<IDistCompareLodSelectorTemplate>)),
        getLodLevelCountRow<IDistCompareLodSelectorTemplate>(),

        addLodComparisonRow<IDistCompareLodSelectorTemplate2>(),
        addLodDistanceRow<IDistCompareLodSelectorTemplate2>(),
        onLodKind<IDistCompareLodSelectorTemplate2>(
            method("getLodDistance", lodDistanceAt<IDistCompareLodSelectorTemplate2>)),
        getLodLevelCountRow<IDistCompareLodSelectorTemplate2>(),
        property("hasDestroyedLod",
            on(activeLodTemplateAs<IDistCompareLodSelectorTemplate2>,
                &IDistCompareLodSelectorTemplate2::getHasDestroyedLod),
            on(activeLodTemplateAs<IDistCompareLodSelectorTemplate2>,
                &IDistCompareLodSelectorTemplate2::setHasDestroyedLod))
            .dynamic(),

        SetConsoleClassDefaults("ObjectTemplate", 2),
        property("lodSelector", on(activeLodObjectTemplate, &ILodObjectTemplate::getLodSelector),
            on(activeLodObjectTemplate, &ILodObjectTemplate::setLodSelector))
            .dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::world
