#pragma once
// Sound scripts the tests play and parse, which also seed the script fuzz target.
#include <string>
#include <vector>

namespace tarvos::test::soundScripts {

// A 2D loop of "loop.wav" at full volume by the listener, down to 0 at 100 m, and faded out over 0.1 s after
// its stop; a patch of a missing sample; a 2D one-shot of "one.wav".
inline const char* const kEngine =
    "newPatch\n"
    "load loop.wav\n"
    "loop\n"
    "stereo\n"
    "beginEffect\n"
    "  controlDestination Volume\n"
    "  controlSource Distance\n"
    "  envelope Ramp\n"
    "  param 0\n  param 100\n  param 1\n  param -1\n"
    "endEffect\n"
    "beginEffect\n"
    "  controlDestination Volume\n"
    "  controlSource TimeRelease\n"
    "  envelope Ramp\n"
    "  param 0\n  param 0.1\n  param 1\n  param -1\n"
    "endEffect\n"
    "newPatch\n"
    "load missing.wav\n"
    "newPatch\n"
    "load one.wav\n"
    "stereo\n";

// A map of three keys defined twice, and references to it: good, to unknown maps and keys, and malformed.
inline const char* const kMaps =
    "#beginMap sounds\n"
    "first\n"
    "second\n"
    "third\n"
    "#endMap\n"
    "#beginMap sounds\n"
    "other\n"
    "#endMap\n"
    "newPatch\n"
    "load s#map <sounds::second>.wav\n"
    "load s#map <sounds::first>x.wav\n"
    "load s#map <sounds::other>.wav\n"
    "load s#map <nothing::first>.wav\n"
    "load s#map sounds::first.wav\n"
    "load s#map\n"
    "load d#map <sounds::third> x#map <sounds::second>\n";

// Skipped blocks, template levels, an include of "inc.ssc" and one of itself ("test.ssc").
inline const char* const kPreprocessor =
    "newPatch\n"
    "load a.wav /*\n"
    "load b.wav */\n"
    "#templateLevel HIGH\n"
    "load high.wav\n"
    "#templateLevel\n"
    "beginSkip\nload f.wav\nendSkip\n"
    "#include inc.ssc\n"
    "#include test.ssc\n"
    "stream @RTD/g.wav\n"
    "randomStartPitch -0.1 0.2\n"
    "relativePosition 1 2 3\n"
    "stop FinishSample\n"
    "addGroup Volume Menu\n";

inline std::vector<std::string> all() { return {kEngine, kMaps, kPreprocessor}; }

}  // namespace tarvos::test::soundScripts
