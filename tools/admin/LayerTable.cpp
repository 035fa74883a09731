/*
 * Keeps named layers in fixed places, the place's index being the layer's id, and remembers the
 * active layer by name and by id. Operations by name find the place through getLayerId and do
 * nothing when it gives -1. Until a layer is chosen the active name is None and the id -1,
 * although main exists.
 */
#include "tools/admin/LayerTable.h"

namespace quor::tal2::tool {

namespace {

const char* const kDefaultLayer = "main";

}  // namespace

LayerTable::LayerTable() { mLayers[0].name = kDefaultLayer; }

int LayerTable::getLayerId(const std::string& name) const {
    // A free place has an empty name, but it is no layer of that name.
    if (name.empty())
        return -1;
    for (int i = 0; i < kLayerCount; ++i)
        if (mLayers[i].name == name)
            return i;
    return -1;
}

void LayerTable::setActiveLayer(const std::string& name) {
    const int index = getLayerId(name);
    if (index >= 0) {
        mActiveLayer = name;
        mActiveLayerId = index;
    }
}

void LayerTable::setActiveLayerId(int index) {
    // The range is tested first because the index comes straight from the caller; a free place
    // cannot become active.
    if (index >= 0 && index < kLayerCount && !mLayers[index].name.empty()) {
        mActiveLayer = mLayers[index].name;
        mActiveLayerId = index;
    }
}

void LayerTable::createNewLayer(const std::string& name) {
    if (name.empty() || getLayerId(name) >= 0)
        return;
    for (int i = 0; i < kLayerCount; ++i) {
        if (mLayers[i].name.empty()) {
            // Takes the lowest free place and resets the hidden flag an earlier layer may have
            // left there. When all 128 places are taken the loop ends without a change.
            mLayers[i] = Layer{name, false};
            setActiveLayerId(i);
            return;
        }
    }
}

void LayerTable::removeLayer(const std::string& name) {
    const int index = getLayerId(name);
    // Leaves out both the unknown name, -1, and place 0.
    if (index >= 1)
        mLayers[index].name.clear();  // the hidden flag stays with the place
}

void LayerTable::renameLayer(const std::string& newName, const std::string& oldName) {
    const int index = getLayerId(oldName);
    if (index >= 1)
        mLayers[index].name = newName;
}

void LayerTable::setHidden(const std::string& name, bool hidden) {
    const int index = getLayerId(name);
    if (index >= 0)
        mLayers[index].hidden = hidden;
}

void LayerTable::deleteAllLayers() {
    for (Layer& layer : mLayers)
        layer.name.clear();
}

std::string LayerTable::listLayers() const {
    std::string text;
    for (int i = 0; i < kLayerCount; ++i) {
        const Layer& layer = mLayers[i];
        if (layer.name.empty())
            continue;
        // A hidden active layer in place 1 reads "1 trees is hidden is active".
        text += std::to_string(i) + " " + layer.name + (layer.hidden ? " is hidden " : " ");
        if (i == mActiveLayerId)
            text += "is active";
        text += "\n";
    }
    return text;
}

}  // namespace quor::tal2::tool
