#pragma once
namespace quor::tal2::menu {
// Registers the engine side's menu classes.
void registerEngineMenuClasses();
}  // namespace quor::tal2::menu
