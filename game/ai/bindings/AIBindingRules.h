#pragma once
// The rules every AI console table follows; each <Subject>Commands.cpp of this folder includes this header.
//
// A table opens with its object's SetConsoleClassDefaults ("aiSettings", 2; "aiCheats", 1) and lists its rows
// in registration order. Rows act on an instance of the AI and are dynamic (stored under "aI",
// "aIBotManager" ...): on(instance, &Class::member) when the member's signature is the command's, or a
// function under whileX(...) when the command converts or drops what the member takes or gives. A command
// whose instance is missing is not found ("Unknown object or method!"). Only AI.reset and AI.kill are
// static and always found.
//
// Arguments and results read and write as game/ai/bindings/AIConsoleTypes.h says; an optional argument
// that picks an overload is an OptionalArgument, so the command knows whether it was given.
#include "core/ConsoleBinding.h"
#include "game/ai/api/AIRegistries.h"
#include "game/ai/api/IAISettings.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/ai/bindings/AIConsoleTypes.h"
#include "game/ai/console/AIConsole.h"

namespace quor::gw::ai::bindings {

using quor::tal2::ConsoleTable;
using quor::tal2::SetConsoleClassDefaults;
using quor::tal2::console::ConsoleRow;
using quor::tal2::console::method;
using quor::tal2::console::on;
using quor::tal2::console::property;
using quor::tal2::console::readProperty;
using quor::tal2::tool::OptionalArgument;

// The instances the rows act on.
inline AIConsole* facade() { return dynamic_cast<AIConsole*>(aiConsole); }
inline bool hasFacade() { return facade() != nullptr; }
inline bool hasSettings() { return aiSettings != nullptr; }
inline bool hasSettingsModifier() { return aiSettingsModifier != nullptr; }
inline bool hasLODManager() { return aiLODManager != nullptr; }

// A dynamic row found only while its instance exists.
inline ConsoleRow whileExists(const ConsoleRow& row, bool (*exists)()) { return row.dynamic().activeWhen(exists); }
inline ConsoleRow whileFacade(const ConsoleRow& row) { return whileExists(row, hasFacade); }
inline ConsoleRow whileSettings(const ConsoleRow& row) { return whileExists(row, hasSettings); }
inline ConsoleRow whileSettingsModifier(const ConsoleRow& row) { return whileExists(row, hasSettingsModifier); }
inline ConsoleRow whileLODManager(const ConsoleRow& row) { return whileExists(row, hasLODManager); }

}  // namespace quor::gw::ai::bindings
