#pragma once
// Lines of a settings file meant for another program of the game: the game's sound setup and profile choice that
// the server program meets in a data folder it shares with the game, the game's mouse settings that menu-demo
// meets in the profile's control scripts. A program takes each such line with a binding that does nothing, so
// that it runs only the lines meant for it and an error line it prints is always a fault.
#include "core/ConsoleBinding.h"

#include <initializer_list>

namespace quor::gw::bindings {

// The bindings, one a member of the object (each taking one argument and leaving it alone), registered for as
// long as this lives.
class OtherProgramsLines {
public:
    OtherProgramsLines(const char* object, int access, std::initializer_list<const char*> members);
    ~OtherProgramsLines();
    OtherProgramsLines(const OtherProgramsLines&) = delete;
    OtherProgramsLines& operator=(const OtherProgramsLines&) = delete;

private:
    tal2::ConsoleTable mTable;
};

}  // namespace quor::gw::bindings
