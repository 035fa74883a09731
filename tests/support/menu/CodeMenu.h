#pragma once
// A menu made in code and saved with the framework's writer, for loading into any System as a menu file: a
// page (a name node, stored in a file of its own) whose chain holds the nodes a test places, each in a
// transform at its rectangle. Data, styles and other objects the nodes refer to by path are registered under
// that path in the writer, so the file names them: a System that registered its own object under the path
// before it loads the page uses that one (as the game's published menu variables are used), else the
// loader makes it from the file.
#include <map>
#include <string>
#include <vector>

#include "menu/ByteStreams.h"
#include "menu/NameNode.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne {
class TransformNode;
}  // namespace quor::vyne

namespace quor::vyne::test {

class CodeMenu {
public:
    // Where the menu's top left lies in the space of an 800 x 600 System, whose origin is the centre: a node placed
    // at (x, y) paints from (kLeft + x, kTop + y).
    static constexpr float kLeft = -400.0f;
    static constexpr float kTop = -300.0f;

    explicit CodeMenu(const char* page = "Page");

    // The node in a transform at (x, y) of the size, after the nodes placed before.
    template <class T>
    T* place(T* node, float x, float y, float width, float height) {
        appendTransform(node, x, y, width, height);
        return node;
    }
    // The node straight in the page's chain: its rectangle is the page's, the whole menu.
    template <class T>
    T* append(T* node) {
        appendNode(node);
        return node;
    }
    // The object, named by the path's last part, registered in the writer under the path's folders
    // ("Test/Value": "Value" in "Test").
    template <class T>
    T* named(const char* path, T* object) {
        nameObject(path, object);
        return object;
    }

    // The index-th node placed or appended (from 0) as the System loaded it, when it is a T; null otherwise.
    template <class T = Node>
    T* loaded(System& system, int index) const {
        return classCast<T>(loadedNode(system, index));
    }

    const char* page() const { return mPage->name(); }
    RecordingSystem& writer() { return mWriter; }
    // The page's file and any other stream owner's, as the writer saves them now.
    std::map<std::string, Bytes> save();
    // The files in the System's in-memory folder, the page loaded and shown as its start node.
    bool loadInto(RecordingSystem& system);

private:
    void appendTransform(Node* node, float x, float y, float width, float height);
    void appendNode(Node* node);
    void nameObject(const char* path, Object* object);
    Node* loadedNode(System& system, int index) const;

    RecordingSystem mWriter;
    NameNode* mPage;
    Node* mLast;
    std::vector<bool> mPlaced;  // per node added: in a transform of its own
};

// One painted frame of the System: the quads in the order they reached the end of the pipe.
const std::vector<PaintedQuad>& paintFrame(RecordingSystem& system);

}  // namespace quor::vyne::test
