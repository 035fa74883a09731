#pragma once
// The demo menus' shared parts: pages of rows under a tabstop manager, and grey buttons that the focus colours
// orange and that run a function (and a page move) on Select and on Enter.
#include <initializer_list>
#include <utility>
#include <vector>

namespace quor::vyne {
class CullEventActionNode;
class Data;
class Function;
class NameNode;
class Node;
class PathNode;
class StackPathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

// The rows of a page, top down: each its content, whether the content is a tabstop, and, for a row that does not
// follow the one before, its own top left corner.
struct RowPlace {
    float left, top;
};
struct Row {
    vyne::Node* content;
    bool tabstop;
    const RowPlace* place = nullptr;
};

// A row at a place of its own (left, top, width, height in the 800 x 600 menu space).
struct PlacedRow {
    vyne::Node* content;
    bool tabstop;
    float x, y, width, height;
};

// What a button does: its function, then the move between pages (a push of the page, or a pop without one; with
// an interface path, that path node is set to the page instead), then the page's own function when it has one,
// then the variables set to their whole numbers (a controls slot's wait for its key), then a function that reads
// them (a video preset's change).
struct Press {
    vyne::Function* sound;
    vyne::StackPathNode* path = nullptr;
    vyne::NameNode* push = nullptr;
    vyne::PathNode* interfacePath = nullptr;
    vyne::Function* opening = nullptr;
    std::vector<std::pair<vyne::Data*, int>> sets = {};
    vyne::Function* after = nullptr;
};

// The rows from the top left (left, top), step units apart (80 by default), each 300 x 50.
vyne::Node* rows(const std::vector<Row>& content, float left, float top, float step = 80);
// The rows each at its own place, under one tabstop manager in the order given.
vyne::Node* placedRows(const std::vector<PlacedRow>& content);
// An action node that runs the press's actions on a press of that button.
vyne::CullEventActionNode* onButton(vyne::System& system, int button, const Press& press);
vyne::Node* button(vyne::System& system, const Press& press);
// A button of the same look that steps the game's number on Select and on Enter, from first up to last and then
// back to first; atLast[i] (one for each of the two events, as the file holds each inline in one place) reads 1
// while the number is at last.
vyne::Node* cycleButton(vyne::System& system, vyne::Function* sound, vyne::Data* number, vyne::Data* const (&atLast)[2],
    int first, int last);
// A page of the interface path: its nodes chained in order, and Back anywhere on it doing what its leaving
// button does.
void linkPage(vyne::System& system, vyne::NameNode& page, const Press& leave, const std::vector<vyne::Node*>& chain);

}  // namespace quor::tal2::tool
