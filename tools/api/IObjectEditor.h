#pragma once
// The object editor (the in-game tool that selects, places and moves objects), as far as the object
// administrator calls it.
namespace quor::tal2::world {
class IObjectTemplate;
}

namespace quor::tal2::tool {

class IObjectEditor {
public:
    // Deselects every object.
    virtual void deactivateAllObjects() = 0;
    // Drops the object selected with the tab key.
    virtual void deactivateTabObject() = 0;
    // The template the editor places.
    virtual void setActiveObjectTemplate(const world::IObjectTemplate* objectTemplate) = 0;
    // Reads the template again from the script it came from and re-creates every object of it, at the
    // place it had when keepPositions is set; nothing for null or a template whose script is missing.
    virtual void quickReload(const world::IObjectTemplate* objectTemplate, bool keepPositions) = 0;

protected:
    ~IObjectEditor() = default;
};

// The object editor; null in programs without editors, and until the editors are set up.
extern IObjectEditor* objectEditor;

}  // namespace quor::tal2::tool
