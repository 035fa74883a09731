/*
 * Lets code that needs an administrator run with only the world's managers present. Creation,
 * activation and the choice of template are carried out in the source file and keep no state here:
 * the active object and template live in the managers, so code that asks those directly sees the
 * same choice. The other calls answer on the spot with fixed values or their own argument, and
 * touch neither objects nor disk.
 */
#pragma once
// An object administrator for tests below the tools: it creates objects from templates and chooses the
// active object and template over the world's managers, as the administrator does for world scripts (an
// object made without a position stays at the origin), and does nothing else.
#include "tools/api/IObjectTemplateAdm.h"

#include <string>

namespace tarvos::test {

class FakeObjectTemplateAdm : public quor::tal2::tool::IObjectTemplateAdm {
public:
    using IObject = quor::tal2::world::IObject;
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;
    using Vec3 = quor::tal2::Vec3;
    using GamePath = quor::tal2::io::GamePath;
    virtual ~FakeObjectTemplateAdm();

    // Same as the longer form with position and rotation all zero, so the object is also
    // activated.
    IObject* createObject(const IObjectTemplate* objectTemplate) override;
    // Returns null when the template is null or creates nothing, but the active template and
    // object have changed even then.
    IObject* createObject(const IObjectTemplate* objectTemplate, const quor::tal2::Pos3& position,
        const Vec3& rotation) override;
    // False means the object has no template, and then nothing was changed. Null is accepted and
    // clears the active object.
    bool activateObject(IObject* object, bool toggle) override;
    // Returns what the manager reports as active after the change, not simply the argument.
    const IObjectTemplate* setActiveObjectTemplate(const IObjectTemplate* objectTemplate) override;

    // The object stays alive, and stays active if it was, so a test cannot rely on this call to
    // clean up.
    void deleteObject(IObject*) override {}
    void deleteAllObjects() override {}
    void start(IObject*) override {}
    void stop(IObject*) override {}
    // The object is not moved; the result is the origin wherever it stands.
    Vec3 setObjectToGround(IObject*) override { return Vec3(0, 0, 0); }
    // Treats every position as already on the ground: (5, 20, 7) comes back as (5, 20, 7).
    Vec3 getGroundPos(const Vec3& position) override { return position; }
    void moveActiveObjectToCamera() override {}
    void moveCameraToActiveObject() override {}
    void deleteTemplate(const IObjectTemplate*) override {}
    void deleteAllTemplates() override {}
    void updateTemplate(const IObjectTemplate*) override {}
    void updateAllTemplates() override {}
    void quickReloadTemplate(const IObjectTemplate*) override {}
    // The text queries from here on return an empty string, even when the world holds objects and
    // templates.
    std::string getObjectInfo(IObject*) override { return {}; }
    std::string getObjectTemplateInfo(const IObjectTemplate*) override { return {}; }
    std::string getTemplateType(const IObjectTemplate*) override { return {}; }
    std::string listObjects() override { return {}; }
    std::string listObjectsOfTemplate(const IObjectTemplate*) override { return {}; }
    std::string listTemplates(const std::string&) override { return {}; }
    std::string listAllVehicles() override { return {}; }
    std::string listMeshes() override { return {}; }
    std::string listTextures() override { return {}; }
    std::string printObjectCreationScript(IObject*) override { return {}; }
    std::string printTemplateCreationScript(const IObjectTemplate*) override { return {}; }
    // Nothing is written, and the false result tells the caller so.
    bool saveTemplate(const IObjectTemplate*) override { return false; }
    bool saveTemplateToFile(const std::string&) override { return false; }
    bool saveTemporaryVehicleTemplate(const IObjectTemplate*) override { return false; }
    bool saveAllTemplates(const GamePath&) override { return false; }
    bool saveAllSpawnTemplates(const GamePath&, bool, bool, bool) override { return false; }
    bool saveAllObjects(const GamePath&, bool, bool, bool) override { return false; }
    // Reports success although nothing is written, unlike the other saves that return a bool.
    bool saveAllSpawners() override { return true; }
    bool saveLevel() override { return false; }
    void saveSpawners(bool, bool, bool) override {}
    bool saveAllTemplatesAndObjects(const GamePath&, const GamePath&) override { return false; }
    bool loadAllObjects(const GamePath&, const std::string&) override { return false; }
    bool loadAllTemplates(const GamePath&, const std::string&) override { return false; }
    // Loading reads no file and creates nothing, so a caller has to cope with the false result.
    bool loadAllTemplatesAndObjects(const GamePath&, const std::string&, const GamePath&, const std::string&) override {
        return false;
    }
    bool saveAllUsedTemplates(const GamePath&) override { return false; }
    void saveAllEffects() override {}
    int saveTemplateTreeStructure(const std::string&, const GamePath&) override { return 0; }
    // Echoes the argument without remembering it: after a call with true, getShowEntryPoints still
    // answers false.
    bool setShowEntryPoints(bool on) override { return on; }
    bool getShowEntryPoints() override { return false; }
    void setSaveVehicles(bool) override {}
    bool getSaveVehicles() override { return false; }
    // Both default file getters return the same path, which the setters leave unchanged.
    const GamePath& getDefaultSaveObjectFile() override { return mPath; }
    void setDefaultSaveObjectFile(const GamePath&) override {}
    const GamePath& getDefaultSaveObjectTemplateFile() override { return mPath; }
    void setDefaultSaveObjectTemplateFile(const GamePath&) override {}
    // The answer is -1 for every name and also for the active layer, and creating a layer does not
    // change that.
    int getLayerId(const std::string&) override { return -1; }
    void setActiveLayer(const std::string&) override {}
    void setActiveLayerId(int) override {}
    const std::string& getActiveLayer() override { return mLayer; }
    int getActiveLayerId() override { return -1; }
    void createNewLayer(const std::string&) override {}
    void removeLayer(const std::string&) override {}
    void renameLayer(const std::string&, const std::string&) override {}
    void hideLayer(const std::string&) override {}
    void showLayer(const std::string&) override {}
    void deleteAllLayers() override {}
    std::string listLayers() override { return {}; }
    int saveFolderToArchive(const GamePath&, bool, bool) override { return 0; }
    int restoreFolderFromArchive(const GamePath&) override { return 0; }

private:
    // The getters return references, so the path and the layer name need members that live as long
    // as this object.
    GamePath mPath;
    std::string mLayer;
};

}  // namespace tarvos::test
