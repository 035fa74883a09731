/*
 * Opens the sound device for the menu, loads the patches of the mod's menu script into one
 * performance and undoes the setup on close. Opening swaps the global soundSetup for the object's
 * own and puts the mod folder on the file manager's search path; closing takes both back.
 */
#include "game/menu-demo/MenuSounds.h"

#include "core/Debug.h"
#include "io/api/IFileManager.h"
#include "sound/api/IDriver.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/engine/PerformanceTemplate.h"

namespace quor::gw::menudemo {

namespace {
// Enough for a few clicks over each other.
constexpr unsigned int kVoices = 8;
}  // namespace

MenuSounds::~MenuSounds() { close(); }

bool MenuSounds::open(const std::string& modPath, const std::string& rate) {
    // A second open starts from the closed state, so mPreviousSetup does not pick up this object's
    // own mSetup.
    close();
    // The sound scripts name their samples below the mod, as the game finds them: its folder joins the search
    // path while the sounds are open.
    mModFolder = tal2::io::GamePath::confine(modPath);
    if (mModFolder && tal2::io::fileManager)
        tal2::io::fileManager->addPath(*mModFolder);
    mPreviousSetup = soundSetup;
    soundSetup = &mSetup;
    mOpen = mDevice.open(nullptr, mStreamPasses);
    if (!mOpen || !voiceManager || !soundEngine) {
        tal2::debugError() << "menu sounds: the sound device did not open";
        // The device may be open here with only a manager missing; close() handles both cases and
        // also takes back the setup and the search path.
        close();
        return false;
    }
    voiceManager->setMaxVoices(kVoices);
    soundEngine->addRunTimeDirectory("RTD", rate);
    const std::string script = modPath + "sound/menu/menu.ssc";
    PerformanceTemplate parsed;
    mPerformance = std::make_unique<Performance>();
    if (!soundEngine->parseSoundScript(script, &parsed) || !mPerformance->load(&parsed)) {
        tal2::debugError() << "menu sounds: " << script << " did not load";
        return false;
    }
    return true;
}

void MenuSounds::play(unsigned int patch) {
    if (mPerformance)
        mPerformance->play(patch);
}

void MenuSounds::update(float seconds) {
    if (!mOpen)
        return;
    mDevice.update(seconds);
    if (voiceManager)
        voiceManager->updateStreaming();
}

tarn::pc::Driver* MenuSounds::driver() {
    // The cast gives null as well when the current driver is of another class.
    return mOpen ? dynamic_cast<tarn::pc::Driver*>(tarn::IDriver::m_driver) : nullptr;
}

void MenuSounds::close() {
    // The patches go first, while the device is still open.
    mPerformance.reset();
    if (mOpen && soundEngine)
        soundEngine->addRunTimeDirectory("RTD", "");
    mDevice.close(mOpen);
    mOpen = false;
    // Restored only while the slot still holds this setup, so one that other code put there later
    // stays.
    if (soundSetup == &mSetup)
        soundSetup = mPreviousSetup;
    if (mModFolder && tal2::io::fileManager)
        tal2::io::fileManager->removePath(*mModFolder);
    mModFolder.reset();
}

}  // namespace quor::gw::menudemo
