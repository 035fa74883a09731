#pragma once
// The object administrator's table of 128 named layers (place 0 is "main" at first), one of which may be
// active. Names compare exactly; an empty name marks a free place. Nothing here puts objects on layers.
#include <array>
#include <string>

namespace quor::tal2::tool {

class LayerTable {
public:
    static constexpr int kLayerCount = 128;

    LayerTable();

    // The lowest index of a layer of that name; -1 when there is none (also for the empty name).
    int getLayerId(const std::string& name) const;
    void setActiveLayer(const std::string& name);
    void setActiveLayerId(int index);
    const std::string& getActiveLayer() const { return mActiveLayer; }
    int getActiveLayerId() const { return mActiveLayerId; }
    void createNewLayer(const std::string& name);
    // Layer 0 is never removed nor renamed. Renaming the active layer leaves the active name as it was.
    void removeLayer(const std::string& name);
    void renameLayer(const std::string& newName, const std::string& oldName);
    void hideLayer(const std::string& name) { setHidden(name, true); }
    void showLayer(const std::string& name) { setHidden(name, false); }
    void deleteAllLayers();
    std::string listLayers() const;

private:
    struct Layer {
        std::string name;
        bool hidden = false;
    };

    void setHidden(const std::string& name, bool hidden);

    std::array<Layer, kLayerCount> mLayers;
    std::string mActiveLayer = "None";
    int mActiveLayerId = -1;
};

}  // namespace quor::tal2::tool
