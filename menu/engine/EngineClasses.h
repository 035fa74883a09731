#pragma once
namespace quor::tal2::menu {
// Registers the engine side's menu classes: its nodes, the engine System, its effects and its data. After the
// framework's (vyne::registerMenuClasses), which they build on.
void registerEngineMenuClasses();
}  // namespace quor::tal2::menu
