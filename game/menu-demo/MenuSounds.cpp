#include "game/menu-demo/MenuSounds.h"

#include "core/Debug.h"
#include "io/api/IFileManager.h"
#include "sound/engine/GroupVolumeManager.h"
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundManager.h"
#include "sound/engine/SoundPatchManager.h"
#include "sound/engine/SoundScriptParser.h"
#include "sound/engine/VoiceManager.h"

namespace quor::gw::menudemo {

namespace {
// Enough for a few clicks over each other.
constexpr unsigned int kVoices = 8;
}  // namespace

MenuSounds::~MenuSounds() { close(); }

bool MenuSounds::open(const std::string& modPath, const std::string& rate) {
    close();
    // The sound scripts name their samples below the mod, as the game finds them: its folder joins the search path.
    if (const auto folder = tal2::io::GamePath::confine(modPath); folder && tal2::io::fileManager)
        tal2::io::fileManager->addPath(*folder);
    mFiles = std::make_unique<tarn::pc::FileStreamIn>();
    mDriver = std::make_unique<tarn::pc::Driver>();
    if (!mDriver->initialize(nullptr, mFiles.get())) {
        tal2::debugError() << "menu sounds: the sound driver did not open";
        mDriver.reset();
        return false;
    }
    tarn::IDriver::m_driver = mDriver.get();
    mPreviousSetup = soundSetup;
    soundSetup = &mSetup;
    VoiceManager::setVoiceQueueMutex(&mQueue);
    VoiceManager::setMaxVoices(kVoices);
    GroupVolumeManager::registerGroup("Menu");
    mOpen = true;
    SoundScriptParser::addRunTimeDirectory("RTD", rate);
    const std::string script = modPath + "sound/menu/menu.ssc";
    PerformanceTemplate parsed;
    mPerformance = std::make_unique<Performance>();
    if (!SoundScriptParser::parse(script, &parsed) || !mPerformance->load(&parsed)) {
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
    SoundPatchManager::update(seconds);
    SoundManager::update(seconds);
    VoiceManager::updateStreaming();
}

void MenuSounds::close() {
    mPerformance.reset();
    if (!mOpen)
        return;
    SoundManager::deleteAllSounds();
    VoiceManager::setMaxVoices(0);
    VoiceManager::setVoiceQueueMutex(nullptr);
    GroupVolumeManager::unregisterAll();
    SoundScriptParser::addRunTimeDirectory("RTD", "");
    soundSetup = mPreviousSetup;
    if (tarn::IDriver::m_driver == mDriver.get())
        tarn::IDriver::m_driver = nullptr;
    mDriver.reset();
    mOpen = false;
}

}  // namespace quor::gw::menudemo
