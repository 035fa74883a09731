#pragma once
// A two-page menu made in code: a stack path node "Menu" over the pages "PageA" and "PageB", each a
// tabstop manager over three tabstops laid out in a column. On page A the first tabstop pushes page B on
// Select, the second holds a slider over "Settings/Volume" (0 to 10, at 5) and the third an edit node over
// "Settings/Player" (empty); on page B, Back pops to page A. A recording node ends each page's chain.
#include "menu/PaintData.h"

namespace quor::vyne {
class EditNode;
class FloatData;
class NameNode;
class SliderNode;
class StackPathNode;
class StringData;
class System;
}  // namespace quor::vyne

namespace quor::vyne::test {

class RecordingNode;

struct TwoPageMenu {
    static constexpr float kPageTime = 0.5f;  // each hide and show phase of a push or a pop

    // Registers every named part in the System and makes the path node its first node.
    static TwoPageMenu build(System& system);
    // The centre of a tabstop of a page (0 to 2), in the System's coordinates.
    static Coordinate2 centre(System& system, int tabstop);

    StackPathNode* path = nullptr;
    NameNode* pageA = nullptr;
    NameNode* pageB = nullptr;
    SliderNode* slider = nullptr;
    EditNode* edit = nullptr;
    FloatData* volume = nullptr;
    StringData* player = nullptr;
    RecordingNode* probeA = nullptr;
    RecordingNode* probeB = nullptr;
};

}  // namespace quor::vyne::test
