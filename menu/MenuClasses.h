#pragma once
namespace quor::vyne {
// Registers every class of the framework, in the class table's order (it decides ties of short names).
// Static libraries drop sources nothing references, so registration is called, not left to initialisers.
void registerMenuClasses();
}  // namespace quor::vyne
