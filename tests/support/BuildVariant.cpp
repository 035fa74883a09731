/*
 * Takes the lines starting with "ObjectTemplate.loadSoundScript " out of a script text in the
 * server's build, and returns the text as given in the game's.
 */
#include "tests/support/BuildVariant.h"

#include <sstream>

namespace tarvos::test {

std::string asWrittenByThisBuild(const std::string& script) {
    if (!kServerBuild)
        return script;
    std::istringstream lines(script);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("ObjectTemplate.loadSoundScript "))
            continue;
        kept += line + "\n";
    }
    return kept;
}

}  // namespace tarvos::test
