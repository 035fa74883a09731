/*
 * Gives scripts the means to create, select, name, save and delete geometry templates. Creation
 * goes from a type word through the class manager to a class id, and from there to the geometry
 * template manager. Both script writers rely on IConsoleSaveable: printScript asks the active
 * template for it and writes to memory, saveAll asks the manager and writes to a file.
 */
#include "geom/base/GeometryCommands.h"

#include "core/ClassManager.h"
#include "core/Debug.h"
#include "core/SmartItf.h"
#include "geom/base/GeometryAccessors.h"
#include "geom/base/GeometryConsoleTypes.h"
#include "io/api/GamePathConsole.h"
#include "io/api/Console.h"
#include "io/file/File.h"
#include "io/file/MemStream.h"
#include "world/api/IConsoleSaveable.h"

namespace quor::tal2::geom {

namespace {

IGeometryTemplate* geometryTemplate_create(const std::string& typeWord, const std::string& name) {
    // The type word "StandardMesh" gives "quor.tal2.geom.GeometryTemplate.StandardMesh", which
    // must match a registered class name exactly. A known class without a manager returns null
    // with no message.
    unsigned int classId = 0;
    if (classManager && classManager->getClassID("quor.tal2.geom.GeometryTemplate." + typeWord, classId))
        return geometryTemplateManager ? geometryTemplateManager->createTemplate(classId, name) : nullptr;
    // Reported only while a script runs: the script is what needs mending.
    if (io::mainConsole && !io::mainConsole->getWorkingPath().empty())
        debugError() << "GeometryTemplate type:" << typeWord
                     << " not found. File that fails:" << io::mainConsole->getWorkingPath();
    return nullptr;
}

std::string geometryTemplate_printScript() {
    auto* saveable = queryActiveGeometryTemplate<world::IConsoleSaveable>();
    SmartItf<io::IMemStream, io::IID_IMemStream> buffer;
    if (!saveable || !classManager || !buffer.create(io::CID_MemStream))
        return std::string();
    saveable->makeScript(buffer.get());
    // The size is passed explicitly, so the text needs no terminating zero in the stream.
    return std::string(reinterpret_cast<const char*>(buffer->getPtr()), buffer->getSize());
}

bool geometryTemplate_saveAll(const io::GamePath& path) {
    io::File file;
    if (!file.open(path, io::FM_CREATE, io::FA_WRITE) || !geometryTemplateManager)
        return false;
    // The manager, not the active template, is asked here, so the result does not depend on what
    // is active.
    auto* saveable =
        static_cast<world::IConsoleSaveable*>(geometryTemplateManager->queryInterface(world::IID_IConsoleSaveable));
    return saveable && saveable->makeScript(file.getStream());
}

}  // namespace

const console::ConsoleTable& geometryCommands() {
    using namespace console;
    // The default path is dereferenced at once, so the literal must be one that confine accepts.
    static const ConsoleTable table{
        SetConsoleClassDefaults("GeometryTemplate", 2),
        method("create", geometryTemplate_create),
        method("saveAll", geometryTemplate_saveAll, *io::GamePath::confine("GeometryTemplates.con")),
        method("printScript", geometryTemplate_printScript),
        method("deleteAll", on(&geometryTemplateManager, &IGeometryTemplateManager::deleteAll)).dynamic(),
        property("active", on(&geometryTemplateManager, &IGeometryTemplateManager::getActive),
            on(&geometryTemplateManager, &IGeometryTemplateManager::setActive))
            .dynamic(),
        readProperty("name", on(getGeometryTemplate, &IGeometryTemplate::getName)).dynamic(),
        SetConsoleClassDefaults("Object", 2),
        readProperty("geometry.template", on(getGeometry, &IGeometry::getTemplate)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::geom
