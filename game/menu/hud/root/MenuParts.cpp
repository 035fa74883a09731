// The root menu's parts wired to each other.
#include "game/menu/hud/root/MenuParts.h"

#include "game/menu/LevelManager.h"

namespace quor::gw {

MenuParts::MenuParts(vyne::System& system, GwMenu& root, menu::FrontEndHost* host,
    std::function<void(const std::string&)> openUrl, std::function<void(unsigned int)> sleepMs,
    std::string splashscreenUrl)
    : host(host), sound(root), lines(system, root, sound, ignore),
      chat(system, root, lines, ignore), reach{&root, host}, hud(reach), frame(system, root, hud, lines, sound),
      frontEnd(system, root, frame, sound, ignore), cameraChoice(root, frame), cameraKeys(root, cameraChoice, hud),
      exits(std::move(openUrl), std::move(sleepMs), std::move(splashscreenUrl)),
      data(system, {frame, lines, chat, sound, frontEnd, cameraKeys, exits}) {}

MenuParts::~MenuParts() = default;

}  // namespace quor::gw
