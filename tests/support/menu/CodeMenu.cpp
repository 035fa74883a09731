/*
 * Nodes are linked one after another behind the page's name node, and mPlaced gains one flag per
 * link. That lets loadedNode walk the same chain in another System and tell which links are
 * wrapper transforms. Saving collects the writer's files as bytes, and loading copies them into
 * the target System before it asks for the page by name.
 */
#include "tests/support/menu/CodeMenu.h"

#include <gtest/gtest.h>

#include "menu/TransformNode.h"

namespace quor::vyne::test {

CodeMenu::CodeMenu(const char* page) : mPage(new NameNode(page)), mLast(mPage) {
    EXPECT_TRUE(mWriter.registerObject(mPage, nullptr)) << page;
}

void CodeMenu::appendNode(Node* node) {
    mLast->setNextNode(0, node);
    mLast = node;
    mPlaced.push_back(false);
}

void CodeMenu::appendTransform(Node* node, float x, float y, float width, float height) {
    auto* placed = new TransformNode();
    placed->position() = {x, y};
    placed->size() = {width, height};
    placed->transformedNode = node;
    appendNode(placed);
    // appendNode has just pushed false for the transform; setting it to true makes loadedNode
    // return the node inside.
    mPlaced.back() = true;
}

Node* CodeMenu::loadedNode(System& system, int index) const {
    Node* node = classCast<Node>(system.findNamedObject(page()));
    // The page itself comes before index 0, so index 0 takes one step and index 2 takes three; a
    // chain that ends early gives null.
    for (int i = 0; node && i <= index; ++i)
        node = node->next();
    if (!node || index < 0 || index >= static_cast<int>(mPlaced.size()) || !mPlaced[std::size_t(index)])
        return node;
    auto* placed = classCast<TransformNode>(node);
    return placed ? placed->transformedNode : nullptr;
}

void CodeMenu::nameObject(const char* path, Object* object) {
    const std::string whole(path);
    const std::size_t slash = whole.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : whole.substr(0, slash);
    object->setName(whole.substr(slash == std::string::npos ? 0 : slash + 1).c_str());
    EXPECT_TRUE(mWriter.registerObject(object, folder.empty() ? nullptr : folder.c_str())) << path;
}

std::map<std::string, Bytes> CodeMenu::save() {
    mWriter.files.clear();
    EXPECT_TRUE(mWriter.saveNamedObjects());
    return mWriter.files;
}

bool CodeMenu::loadInto(RecordingSystem& system) {
    for (auto& [name, bytes] : save())
        system.files[name] = bytes;
    return system.load(page(), nullptr);
}

const std::vector<PaintedQuad>& paintFrame(RecordingSystem& system) {
    system.painted.clear();
    EXPECT_TRUE(system.paint());
    return system.painted;
}

}  // namespace quor::vyne::test
