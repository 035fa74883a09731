// The game's shadow, HUD map, overlay and sound commands: the shadow manager's colour and cull distance and
// the video options' shadow switch; the HUD's thumbnail and full-screen maps; the frame-rate display, the
// statistics and the network graph for end users; and the sound setup's rates, reservations and limits.
#include "core/VectorConsole.h"
#include "fx/api/IShadowManager.h"
#include "game/api/IRenderSetup.h"
#include "game/app/Setup.h"
#include "game/app/SetupRenderSettings.h"
#include "game/commands/CommandRules.h"
#include "game/commands/GameModuleCommands.h"
#include "menu/api/IMenuManager.h"

namespace quor::gw::commands {

namespace {

using tal2::Vec3;
using tal2::Vec4;
using tal2::fx::IShadowManager;

// Looks the render setup up afresh at each call and keeps no pointer, so a setup that appears or
// goes away later is noticed. Null means either that there is no application object or that it has
// no render setup, and callers cannot tell which.
IRenderSetup* shadowRenderSetup() {
    Setup* s = application();
    return s ? s->parts().renderSetup() : nullptr;
}

// Goes one step further than shadowRenderSetup and passes its null on, so a missing application
// object, render setup or shadow manager all give the same null result.
IShadowManager* shadowManager() {
    IRenderSetup* render = shadowRenderSetup();
    return render ? render->getShadowManager() : nullptr;
}

// The condition for the setShadows row, which depends on the menu manager and not on the render
// setup like its neighbours.
bool videoOptionsExist() { return tal2::menu::menuManager != nullptr; }
// Dereferences the menu manager without a test, so it relies on videoOptionsExist being attached
// to its row. It changes the field in the video options and calls nothing else.
void setShadows(bool on) { tal2::menu::menuManager->getVideoOptions().shadows = on; }

// An overlay switch of the render setup, active with the application object: without a render setup there is
// nothing to show, and it reads off.
template <bool (IRenderSetup::*Get)(), void (IRenderSetup::*Set)(bool)>
ConsoleRow overlaySwitch(const char* name) {
    // Get and Set are template arguments, not function parameters, so the two lambdas need no
    // captures and each switch gets its own pair of functions.
    return onApplication(property(
        name,
        [] {
            // The application object is used untested here and in the setter; the onApplication
            // wrapper around the row covers that, and the render setup is the part still checked.
            IRenderSetup* render = application()->parts().renderSetup();
            return render && (render->*Get)();
        },
        [](bool on) {
            // Without a render setup the new value is dropped, not remembered: turning showFPS on
            // and reading it back then still gives false.
            if (IRenderSetup* render = application()->parts().renderSetup())
                (render->*Set)(on);
        }));
}

// Takes the address of a part of the application object, so there is no null result to test for.
// The application object must exist before the call, which is why the rows built on this function
// go through onApplication.
SoundSetup* sound() { return &application()->sound(); }

template <class G, class S>
ConsoleRow soundProperty(const char* name, G getter, S setter) {
    return onApplication(property(name, on(sound, getter), on(sound, setter)));
}

// These plain functions give the property rows a Vec3 by value. Its three numbers travel as one
// value, so a script reads or sets all three together.
Vec3 getReserve2dMonoChans() { return sound()->getReserve2dMonoChans(); }
Vec3 getReserve2dStereoChans() { return sound()->getReserve2dStereoChans(); }
Vec3 getRelaxHwReservations() { return sound()->getRelaxHwReservations(); }
// The console name is "updateFrequency" but the value is the sound setup's SoundUpdateFrequency;
// the streaming rate is a separate row with its own getter and setter.
float getUpdateFrequency() { return sound()->getSoundUpdateFrequency(); }
void setUpdateFrequency(float frequency) { sound()->setSoundUpdateFrequency(frequency); }

}  // namespace

const ConsoleTable& shadowCommands() {
    // These rows are not tied to the application object through onApplication. Most name an
    // accessor that can return null, while setShadows reaches a global directly and so carries its
    // own condition.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Shadow", 2),
        property("shadowColor", on(shadowManager, &IShadowManager::getShadowColor),
            on(shadowManager, &IShadowManager::setShadowColor))
            .dynamic(),
        method("setShadows", setShadows).dynamic().activeWhen(videoOptionsExist),
        property("numberOfActiveShadows", on(shadowRenderSetup, &IRenderSetup::getNumberOfActiveShadows),
            on(shadowRenderSetup, &IRenderSetup::setNumberOfActiveShadows))
            .dynamic(),
        property("cullEpsilon", on(shadowManager, &IShadowManager::getCullEpsilon),
            on(shadowManager, &IShadowManager::setCullEpsilon))
            .dynamic(),
        property("useFFPShadowGen", on(shadowManager, &IShadowManager::getUseFFPShadowGen),
            on(shadowManager, &IShadowManager::setUseFFPShadowGen))
            .dynamic(),
    };
    return table;
}

// A toggle needs no earlier read by the script, while the property of the same map sets a definite
// state. The debug map has just the toggle, so its state cannot be read here.
const ConsoleTable& hudCommands() {
    using Settings = SetupRenderSettings;
    static const ConsoleTable table{
        SetConsoleClassDefaults("Hud", 2),
        onApplication(property("useThumbnailMap", on(renderSettings, &Settings::getUseThumbnailMap),
            on(renderSettings, &Settings::setUseThumbnailMap))),
        onApplication(method("toggleUseThumbnailMap", on(renderSettings, &Settings::toggleUseThumbnailMap))),
        onApplication(property("fullscreenMap", on(renderSettings, &Settings::getFullscreenMap),
            on(renderSettings, &Settings::setFullscreenMap))),
        onApplication(method("toggleFullscreenMap", on(renderSettings, &Settings::toggleFullscreenMap))),
        onApplication(method("toggleDebugMap", on(renderSettings, &Settings::toggleDebugMap))),
    };
    return table;
}

const ConsoleTable& consoleUserCommands() {
    // drawFpsGraph uses the accessor that may return null, where the other three switches go
    // through overlaySwitch and its fallback to off.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Console", 1),
        overlaySwitch<&IRenderSetup::getShowFPS, &IRenderSetup::setShowFPS>("showFPS"),
        property("drawFpsGraph", on(shadowRenderSetup, &IRenderSetup::getDrawFpsGraph),
            on(shadowRenderSetup, &IRenderSetup::setDrawFpsGraph))
            .dynamic(),
        overlaySwitch<&IRenderSetup::getShowStats, &IRenderSetup::setShowStats>("showStats"),
        overlaySwitch<&IRenderSetup::getShowNetGraph, &IRenderSetup::setShowNetGraph>("showNetGraph"),
    };
    return table;
}

const ConsoleTable& soundCommands() {
    // The Vec3 rows pair a named getter with a lambda setter, whose parameter type tells the
    // console which kind of argument to read.
    static const ConsoleTable table{
        SetConsoleClassDefaults("Sound", 2),
        soundProperty("showSoundInfo", &SoundSetup::getShowSoundInfo, &SoundSetup::setShowSoundInfo),
        soundProperty("drawSoundObjects", &SoundSetup::getDrawSoundObjects, &SoundSetup::setDrawSoundObjects),
        onApplication(property("updateFrequency", getUpdateFrequency, setUpdateFrequency)),
        soundProperty("soundBufferCacheSize", &SoundSetup::getSoundBufferCacheSize,
            &SoundSetup::setSoundBufferCacheSize),
        onApplication(property("reserve2dMonoChans", getReserve2dMonoChans,
            [](const Vec3& counts) { sound()->setReserve2dMonoChans(counts); })),
        onApplication(property("reserve2dStereoChans", getReserve2dStereoChans,
            [](const Vec3& counts) { sound()->setReserve2dStereoChans(counts); })),
        onApplication(property("relaxHwReservations", getRelaxHwReservations,
            [](const Vec3& factors) { sound()->setRelaxHwReservations(factors); })),
        // Stored as given, 0 or less included: the streaming task keeps its own lower bound.
        soundProperty("soundStreamUpdateFrequency", &SoundSetup::getSoundStreamUpdateFrequency,
            &SoundSetup::setSoundStreamUpdateFrequency),
        soundProperty("hardwareVoiceLimit", &SoundSetup::getHardwareVoiceLimit, &SoundSetup::setHardwareVoiceLimit),
    };
    return table;
}

}  // namespace quor::gw::commands
