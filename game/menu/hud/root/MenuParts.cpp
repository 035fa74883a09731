// The root menu's parts wired to each other.
#include "game/menu/hud/root/MenuParts.h"

#include "game/menu/LevelManager.h"

namespace quor::gw {

// Members are made in the order the header declares them, not in the order of this list. The reach
// gets the address of hud before hud is made, so the parts made in between may store that address
// but not use the object.
MenuParts::MenuParts(vyne::System& system, GwMenu& root, menu::FrontEndHost* host,
    std::function<void(const std::string&)> openUrl, std::function<void(unsigned int)> sleepMs,
    std::string splashscreenUrl)
    : host(host), reach{&root, host, nullptr, nullptr, &hud}, sound(root, reach),
      lines(system, root, reach, sound, ignore), chat(system, root, reach, lines, ignore), hud(reach),
      frame(system, root, reach, hud, lines, sound), frontEnd(system, root, reach, frame, sound, ignore),
      cameraChoice(root, frame), cameraKeys(root, cameraChoice, hud),
      exits(host, std::move(openUrl), std::move(sleepMs), std::move(splashscreenUrl)),
      data(system, {frame, lines, chat, sound, frontEnd, cameraKeys, exits}), settings(host) {}

// Defined here, where LevelManager is a complete type; the header only declares its name.
MenuParts::~MenuParts() = default;

}  // namespace quor::gw
