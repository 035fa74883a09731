#pragma once
namespace quor::vyne {
// Registers the game's widget classes, after the framework's (registerMenuClasses) and before any menu file is
// read. Static libraries drop sources nothing references, so the game calls this rather than leaving it to
// static initialisers.
void registerWidgetClasses();
}  // namespace quor::vyne
