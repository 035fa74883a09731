/*
 * Gives the tracer's calls, its settings and the values of its active light console names in one
 * table. Rows reach their object through two lookup functions, one for the tracer and one for its
 * last light, so the table itself stores no pointer to either. Because light rows act on the last
 * light, a script calls light.create first and then sets that light's values.
 */
#include "tools/editors/RayTracerCommands.h"

#include "core/VectorConsole.h"
#include "tools/editors/RayTracer.h"

namespace quor::tal2::tool {

namespace {

// The singleton as the tracer the module made; null without it.
RayTracer* tracer() { return dynamic_cast<RayTracer*>(rayTracer); }
// The result points into the tracer's vector of lights, so it must not be kept: adding a light can
// move them, and the active light changes with it.
RayTraceLight* light() { return tracer() ? tracer()->getActiveLight() : nullptr; }

}  // namespace

// Built on the first call and shared afterwards; callers get a reference to that one table. The
// cast in the traceObject row picks the overload that takes a name, since the member name alone
// would be ambiguous.
const console::ConsoleTable& rayTracerCommands() {
    using namespace console;
    using T = RayTracer;
    using L = RayTraceLight;
    static const ConsoleTable table{
        SetConsoleClassDefaults("RayTracer", 1),
        method("traceAllObjects", on(tracer, &T::traceAllObjects)),
        method("traceActiveObject", on(tracer, &T::traceActiveObject)),
        method("traceObject", on(tracer, static_cast<bool (T::*)(const std::string&)>(&T::traceObject))),
        method("addIgnoreObject", on(tracer, &T::addIgnoreObject)),
        method("removeIgnoreObject", on(tracer, &T::removeIgnoreObject)),
        method("addIgnoreObjectTemplate", on(tracer, &T::addIgnoreObjectTemplate)),
        method("removeIgnoreObjectTemplate", on(tracer, &T::removeIgnoreObjectTemplate)),
        method("init", on(tracer, &T::init)),
        method("light.create", on(tracer, &T::createLight)),
        property("ambientIntensity", on(tracer, &T::getAmbientIntensity), on(tracer, &T::setAmbientIntensity)),
        property("onlyNearest", on(tracer, &T::getOnlyNearest), on(tracer, &T::setOnlyNearest)),
        property("startLightmap", on(tracer, &T::getStartLightmap), on(tracer, &T::setStartLightmap)),
        property("blockSize", on(tracer, &T::getBlockSize), on(tracer, &T::setBlockSize)),
        property("sampleOffset", on(tracer, &T::getSampleOffset), on(tracer, &T::setSampleOffset)),
        property("shadowsNearCamera", on(tracer, &T::getShadowsNearCamera), on(tracer, &T::setShadowsNearCamera)),
        property("light.direction", on(light, &L::getDirection), on(light, &L::setDirection)),
        property("light.intensity", on(light, &L::getIntensity), on(light, &L::setIntensity)),
        property("light.shadowIntensity", on(light, &L::getShadowIntensity), on(light, &L::setShadowIntensity)),
        property("light.selfShadowing", on(light, &L::getSelfShadowing), on(light, &L::setSelfShadowing)),
        property("light.objectShadows", on(light, &L::getObjectShadows), on(light, &L::setObjectShadows)),
        property("light.fov", on(light, &L::getFov), on(light, &L::setFov)),
        property("light.viewDistance", on(light, &L::getViewDistance), on(light, &L::setViewDistance)),
        property("light.softness", on(light, &L::getSoftness), on(light, &L::setSoftness)),
    };
    return table;
}

}  // namespace quor::tal2::tool
