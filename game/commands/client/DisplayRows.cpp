// The game's display rows: the chat window's blend factors, colours and outline, the soldier and name-tag
// debugging views, the map's marker blinking and sonar, the radio and hit times, the text offsets of three
// languages, two sound tests, and the six menu music tracks. The text offsets act at the root menu's first
// initialisation and the music names at the pre-start-up step: set later, they wait for the next run.
#include "core/StringHelpers.h"
#include "core/VectorConsole.h"
#include "game/api/IGwListBoxData.h"
#include "game/api/IMenuConsole.h"
#include "game/api/IMenuMapNode.h"
#include "game/app/SetupContent.h"
#include "game/app/WorldLoading.h"
#include "game/commands/CommandForms.h"

#include <iterator>

namespace quor::gw::commands {

namespace {

using vyne::IGwListBoxData;

// The blend factors' names, by factor; factor 0 (a name that is none of these) reads as the empty text.
constexpr const char* kBlendNames[] = {"", "ZERO", "ONE", "SRC_COLOR", "ONE_MINUS_SRC_COLOR", "DST_COLOR",
    "ONE_MINUS_DST_COLOR", "SRC_ALPHA", "ONE_MINUS_SRC_ALPHA", "DST_ALPHA", "ONE_MINUS_DST_ALPHA",
    "SRC_ALPHA_SATURATE"};
constexpr int kDstAlpha = 9;

// Names compare without regard to case; factor 9 reads both as "DSTALPHA" and as the name it is written back
// with, so a value read back sets itself again.
int convertToBlendFunc(const std::string& name) {
    if (tal2::sameIgnoringCase(name, "DSTALPHA"))
        return kDstAlpha;
    for (int factor = 1; factor < static_cast<int>(std::size(kBlendNames)); ++factor)
        if (tal2::sameIgnoringCase(name, kBlendNames[factor]))
            return factor;
    return 0;
}

std::string convertFromBlendFunc(int factor) {
    return factor >= 0 && factor < static_cast<int>(std::size(kBlendNames)) ? kBlendNames[factor] : "";
}

IGwListBoxData* chatList() {
    IMenuConsole* menu = menuConsole();
    return menu ? menu->getChatMessages() : nullptr;
}

// A blend factor of the chat lines: without their list data it reads empty and takes nothing.
template <int (IGwListBoxData::*Get)(), void (IGwListBoxData::*Set)(int)>
ConsoleRow chatBlendFunc(const char* name) {
    return onRootMenu(property(
        name, [] { return chatList() ? convertFromBlendFunc((chatList()->*Get)()) : std::string(); },
        [](const std::string& text) {
            if (IGwListBoxData* list = chatList())
                (list->*Set)(convertToBlendFunc(text));
        }));
}

template <class G, class S>
ConsoleRow menuColour(const char* name, G getter, S setter) {
    return onRootMenu(property(name, on(rootMenu, getter), on(rootMenu, setter)));
}

ConsoleRow menuTime(const char* name, void (IMenuConsole::*setter)(float)) {
    return onRootMenu(method(name, on(rootMenu, setter)));
}

// The map node's marker blink times; nothing without a map node.
template <void (IMenuMapNode::*Set)(float, float)>
ConsoleRow blink(const char* name) {
    return onRootMenu(method(name, [](float first, float second) {
        if (IMenuMapNode* node = mapNode())
            (node->*Set)(first, second);
    }));
}

// Stored in the application object, which hands the names to the root menu at the pre-start-up step.
template <WorldLoading::Music Track>
ConsoleRow music(const char* name) {
    return onApplication(method(name, [](const std::string& file) { worldLoading()->setMusicFilename(Track, file); }));
}

}  // namespace

std::vector<ConsoleRow> displayFormRowsBefore() {
    return {
        chatBlendFunc<&IGwListBoxData::getSourceFunc, &IGwListBoxData::setSourceFunc>("chatSrcBlendFunc"),
        chatBlendFunc<&IGwListBoxData::getDestFunc, &IGwListBoxData::setDestFunc>("chatDstBlendFunc"),
        menuColour("axisChatColor", &IMenuConsole::getAxisChatColor, &IMenuConsole::setAxisChatColor),
        menuColour("alliedChatColor", &IMenuConsole::getAlliedChatColor, &IMenuConsole::setAlliedChatColor),
        menuColour("axisRadioColor", &IMenuConsole::getAxisRadioColor, &IMenuConsole::setAxisRadioColor),
        menuColour("alliedRadioColor", &IMenuConsole::getAlliedRadioColor, &IMenuConsole::setAlliedRadioColor),
        menuColour("normalChatColor", &IMenuConsole::getNormalChatColor, &IMenuConsole::setNormalChatColor),
        property("chatOutline", on(chatList, &IGwListBoxData::getChatOutline),
            on(chatList, &IGwListBoxData::setChatOutline))
            .dynamic(),
        onApplication(method("debugShowFullSoldier", on(setupContent, &SetupContent::debugShowFullSoldier))),
        onApplication(method("debugAddWeaponToSoldier", on(setupContent, &SetupContent::debugAddWeaponToSoldier))),
        onApplication(
            method("debugShowAllVehicleNameTags", on(setupContent, &SetupContent::debugShowAllVehicleNameTags))),
    };
}

std::vector<ConsoleRow> displayFormRowsAfter() {
    return {
        blink<&IMenuMapNode::setCameraBlink>("setCameraBlink"),
        blink<&IMenuMapNode::setPlayerBlink>("setPlayerBlink"),
        menuTime("setSonarRotationSpeed", &IMenuConsole::setSonarRotationSpeed),
        menuTime("setRadioTimeoutTime", &IMenuConsole::setRadioTimeoutTime),
        menuTime("setRadioFlashTime", &IMenuConsole::setRadioFlashTime),
        menuTime("setPlayerHitFlashTime", &IMenuConsole::setPlayerHitFlashTime),
        menuTime("setChineseYTextOffset", &IMenuConsole::setChineseYTextOffset),
        menuTime("setJapaneseYTextOffset", &IMenuConsole::setJapaneseYTextOffset),
        menuTime("setKoreanYTextOffset", &IMenuConsole::setKoreanYTextOffset),
        onRootMenu(method("playGamePlaySoundDebug", on(rootMenu, &IMenuConsole::playGamePlaySoundDebug))),
        onRootMenu(method("playCTFSoundDebug", on(rootMenu, &IMenuConsole::playCTFSoundDebug))),
        music<WorldLoading::MenuMusic>("setMenuMusicFilename"),
        music<WorldLoading::LoadMusic>("setLoadMusicFilename"),
        music<WorldLoading::WinMusic>("setWinMusicFilename"),
        music<WorldLoading::LoseMusic>("setLoseMusicFilename"),
        music<WorldLoading::CampaignLoseMusic>("setCampaignLoseMusicFilename"),
        music<WorldLoading::DebriefingMusic>("setDebriefingMusicFilename"),
    };
}

}  // namespace quor::gw::commands
