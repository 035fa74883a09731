// The renderer's console commands: device behaviour, multisampling, back buffers, level of detail, global
// clusters and the draw switch, and for end users the vertical sync.
#include "core/VectorConsole.h"
#include "rend/RendCommands.h"
#include "rend/RendConsoleTypes.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

namespace {

// Binds a getter and setter pair to the address of the global renderer pointer, not to the
// pointer's present value, so building a row neither needs a renderer nor ties the row to one.
template <class G, class S>
console::ConsoleRow rendererProperty(const char* name, G getter, S setter) {
    return console::property(name, console::on(&renderer, getter), console::on(&renderer, setter)).dynamic();
}

// The same binding for a single member function; its type is deduced, so one helper serves
// commands of differing signatures.
template <class M>
console::ConsoleRow rendererMethod(const char* name, M member) {
    return console::method(name, console::on(&renderer, member)).dynamic();
}

}  // namespace

// The table is built on the first call and the same object is returned from then on, so the
// reference stays good for later use.
const ConsoleTable& rendererCommands() {
    using R = IRenderer;
    // The entries are evaluated from top to bottom and stand in two groups, each opened by a
    // SetConsoleClassDefaults entry for "Renderer": 2 for the rows down to drawEnable, 1 for the
    // two vertical sync rows. Where a row stands therefore decides its group, and a new one must
    // go under the right entry.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Renderer", 2),
        rendererProperty("deviceBehaviour", &R::getDeviceBehaviour, &R::setDeviceBehaviour),
        rendererMethod("enableCenteredMultiSampling", &R::enableCenteredMultiSampling),
        rendererMethod("isMultiSamplingCentered", &R::isMultiSamplingCentered),
        rendererProperty("multiSampleMode", &R::getMultiSampleMode, &R::setMultiSampleMode),
        rendererProperty("multiSamplePrefilter", &R::getMultiSamplePrefilter, &R::setMultiSamplePrefilter),
        rendererProperty("numBackbuffers", &R::getNumBackbuffers, &R::setNumBackbuffers),
        rendererProperty("hWProgramableTransformEnabled", &R::getHWProgramableTransformEnabled,
            &R::setHWProgramableTransformEnabled),
        rendererProperty("globalLodPercent", &R::getGlobalLodPercent, &R::setGlobalLodPercent),
        rendererProperty("globalLodRadius", &R::getGlobalLodRadius, &R::setGlobalLodRadius),
        rendererProperty("globalLodRadiusScaleFactor", &R::getGlobalLodRadiusScaleFactor,
            &R::setGlobalLodRadiusScaleFactor),
        rendererMethod("beginGlobalCluster", &R::beginGlobalCluster),
        rendererMethod("endGlobalCluster", &R::endGlobalCluster),
        rendererProperty("drawEnable", &R::getDrawEnable, &R::setDrawEnable),
        SetConsoleClassDefaults("Renderer", 1),
        rendererMethod("setVSyncEnabled", &R::setVSyncEnabled),
        rendererMethod("getVSyncEnabled", &R::getVSyncEnabled),
    };
    return table;
}

}  // namespace quor::tal2::rend
