#pragma once
// The sound engine as templates, simple objects and world sound objects meet it: performance templates
// that remember the script parsed into them and the patches it gave, a parser that parses only the files
// the test names, performances and sound objects that log what they are told.
#include "sound/api/IDriver.h"
#include "sound/api/IGroupVolumeManager.h"
#include "sound/api/IListener3d.h"
#include "sound/api/IPerformance.h"
#include "sound/api/IPerformanceTemplate.h"
#include "sound/api/ISoundEngine.h"
#include "sound/api/ISoundManager.h"
#include "sound/api/ITone.h"
#include "sound/api/SoundHost.h"
#include "sound/tarn/IVoiceBuffer.h"
#include "world/api/ISoundObject.h"
#include "world/services/sound/ISoldierSound.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakePerformanceTemplate : public quor::gw::IPerformanceTemplate {
public:
    FakePerformanceTemplate();
    ~FakePerformanceTemplate() override;

    std::string script;  // the path parsed into it
    // One entry per patch that loads: the world positions of its buffers.
    std::vector<std::vector<quor::tal2::Vec3>> patches;
    static inline int alive = 0;
};

class FakeSoundPatch : public quor::gw::ISoundPatch {
public:
    explicit FakeSoundPatch(std::vector<quor::tal2::Vec3> buffers);
    virtual ~FakeSoundPatch();
    bool getPosition(unsigned int buffer, quor::tal2::Vec3& position) override {
        if (buffer >= buffers.size())
            return false;
        position = buffers[buffer];
        return true;
    }
    // Logs "<script> patch <n> play" once the performance named it.
    void play() override {
        if (log)
            log->push_back(label + " play");
    }
    void stop() override {
        if (log)
            log->push_back(label + " stop");
    }
    std::vector<quor::tal2::Vec3> buffers;
    std::vector<std::string>* log = nullptr;
    std::string label;
};

// Logs "<script> <call>"; a template without patches does not load.
class FakePerformance : public quor::gw::IPerformance {
public:
    explicit FakePerformance(std::vector<std::string>& log);
    ~FakePerformance() override;
    bool load(quor::gw::IPerformanceTemplate* t) override {
        auto* parsed = static_cast<FakePerformanceTemplate*>(t);
        name = parsed->script;
        for (const auto& buffers : parsed->patches) {
            patches.push_back(std::make_unique<FakeSoundPatch>(buffers));
            patches.back()->log = &log;
            patches.back()->label = name + " patch " + std::to_string(patches.size() - 1);
        }
        log.push_back(name + " load");
        return !patches.empty();
    }
    quor::gw::ISoundPatch* getSoundPatch(unsigned int patch) override {
        return patch < patches.size() ? patches[patch].get() : nullptr;
    }
    void play() override { log.push_back(name + " play"); }
    void stop() override { log.push_back(name + " stop"); }
    void setModifier(unsigned int modifier, float value) override {
        std::ostringstream line;
        line << name << " setModifier " << modifier << " " << value;
        log.push_back(line.str());
    }
    void setTransform(const quor::tal2::Mat4* m) override {
        transformation = m;
        log.push_back(name + " setTransform");
    }
    void setObject(quor::tal2::world::IObject* o) override {
        object = o;
        log.push_back(name + " setObject");
    }
    void attachToListener(bool attach) override { log.push_back(name + " attachToListener " + (attach ? "1" : "0")); }

    std::vector<std::string>& log;
    std::string name;
    std::vector<std::unique_ptr<FakeSoundPatch>> patches;
    const quor::tal2::Mat4* transformation = nullptr;
    quor::tal2::world::IObject* object = nullptr;
    static inline int alive = 0;
};

class FakeSound;

class FakeSoundObject : public quor::tal2::world::ISoundObject {
public:
    explicit FakeSoundObject(std::vector<std::string>& log);
    ~FakeSoundObject() override;
    // With an engine, the script is parsed through it into a performance of its own (null when it does not
    // parse), as a world sound object does.
    void add(const std::string& script) override;
    void add(quor::gw::IPerformanceTemplate* t) override {
        log.push_back("sound.add " + (t ? static_cast<FakePerformanceTemplate*>(t)->script : std::string("null")));
    }
    quor::gw::IPerformance* getPerformance(unsigned int index) override {
        return index < performances.size() ? performances[index] : nullptr;
    }
    void play() override { log.push_back("sound.play"); }
    void stop() override { log.push_back("sound.stop"); }
    void setModifier(unsigned int index, float value) override {
        std::ostringstream line;
        line << "sound.setModifier " << index << " " << value;
        log.push_back(line.str());
    }
    void setTransform(const quor::tal2::Mat4*) override { log.push_back("sound.setTransform"); }
    void setObject(quor::tal2::world::IObject* o) override {
        object = o;
        log.push_back("sound.setObject");
    }
    void attachToListener(bool) override { log.push_back("sound.attachToListener"); }

    std::vector<std::string>& log;
    quor::tal2::world::IObject* object = nullptr;
    // What getPerformance answers; the test owns them, except the ones parsed through the engine.
    std::vector<quor::gw::IPerformance*> performances;
    FakeSound* engine = nullptr;
    std::vector<std::unique_ptr<quor::gw::IPerformance>> parsedPerformances;
    static inline int alive = 0;
};

// Logs "tone.load <name> <first> <second>" and "tone.delete".
class FakeTone : public quor::gw::ITone {
public:
    explicit FakeTone(std::vector<std::string>& log);
    ~FakeTone() override;
    bool load(const std::string& name, bool first, bool second) override {
        log.push_back("tone.load " + name + " " + std::to_string(first) + " " + std::to_string(second));
        return true;
    }
    // The rest of a tone does nothing here.
    void setVolume(float) override {}
    void setRandomStartPitch(float, float) override {}
    void setPitchEffect(quor::gw::ISoundEffect*) override {}
    void setFrequency(unsigned int) override {}
    unsigned int getFrequency() override { return 0; }
    bool isPlaying() override { return false; }
    void setStopFlag(quor::gw::StopFlag::Type) override {}
    void setPan(float) override {}
    float getPan() override { return 0.0f; }
    void setPosition(const quor::tal2::Vec3&) override {}
    quor::tal2::Vec3 getPosition() override { return {}; }
    void setVelocity(quor::tal2::Vec3&) override {}
    void setMinDistance(float) override {}
    float getMinDistance() override { return 0.0f; }
    void setMaxDistance(float) override {}
    float getMaxDistance() override { return 0.0f; }
    void setPriority(int) override {}
    int getPriority() override { return 0; }
    void setVoiceManagement(unsigned int) override {}
    void setVoiceAllocation(unsigned int) override {}
    bool play(quor::gw::Voice*) override { return false; }
    bool stop() override { return false; }
    void update(float) override {}
    bool is3D() override { return false; }
    bool hasStereo() override { return false; }
    void setListenerDistance(float) override {}
    float getListenerDistance() override { return 0.0f; }

    std::vector<std::string>& log;
};

// The sound engine and the world's sound object manager in one; makeTones false: no tone can be made.
class FakeSound : public quor::gw::ISoundEngine, public quor::tal2::world::ISoundObjectManager {
public:
    explicit FakeSound(std::vector<std::string>& log);
    FakeSound(const FakeSound&) = delete;
    virtual ~FakeSound();
    FakeSound& operator=(const FakeSound&) = delete;

    quor::gw::IPerformance* createPerformance() override { return new FakePerformance(log); }
    quor::gw::IPerformanceTemplate* createPerformanceTemplate() override { return new FakePerformanceTemplate(); }
    quor::gw::ITone* createTone() override { return makeTones ? new FakeTone(log) : nullptr; }
    bool parseSoundScript(const std::string& path, quor::gw::IPerformanceTemplate* t) override {
        parsed.push_back(path);
        if (!t || !scripts.count(path))
            return false;
        auto* parsedInto = static_cast<FakePerformanceTemplate*>(t);
        parsedInto->script = path;
        auto found = patches.find(path);
        if (found != patches.end())
            parsedInto->patches = found->second;
        return true;
    }
    void addRunTimeDirectory(const std::string& name, const std::string& directory) override {
        log.push_back("parser.addRunTimeDirectory " + name + " " + directory);
    }
    void setTemplateLevel(const std::string& level) override { log.push_back("parser.setTemplateLevel " + level); }
    quor::tal2::world::ISoundObject* createSoundObject() override {
        auto* made = new FakeSoundObject(log);
        if (soundObjectsParse)
            made->engine = this;
        return made;
    }
    // "sound.drawAllSoundSources 0/0/1"
    void drawAllSoundSources(const quor::tal2::Vec3& axis) override {
        std::ostringstream line;
        line << "sound.drawAllSoundSources " << axis;
        log.push_back(line.str());
    }

    std::vector<std::string>& log;
    std::set<std::string> scripts;  // the paths that parse
    // The patches (buffer positions) that a path's script gives; none: its performances do not load.
    std::map<std::string, std::vector<std::vector<quor::tal2::Vec3>>> patches;
    std::vector<std::string> parsed;
    bool makeTones = true;
    // The sound objects made parse their scripts through this engine.
    bool soundObjectsParse = false;
};

// The device listener: logs each call ("listener.setDopplerFactor 2", "listener.setPosition 1/2/3" ...).
class FakeListener3d : public quor::tarn::IListener3d {
public:
    FakeListener3d(std::vector<std::string>& log, bool initializes);
    ~FakeListener3d() override;

    bool initialize() override {
        log.push_back("listener.initialize");
        return initializes;
    }
    void setDopplerFactor(float f) override { record("setDopplerFactor", f); }
    void setDistanceFactor(float f) override { record("setDistanceFactor", f); }
    void setRollOffFactor(float f) override { record("setRollOffFactor", f); }
    void setPosition(const quor::tal2::Vec3& v) override { record("setPosition", v); }
    void setVelocity(const quor::tal2::Vec3& v) override { record("setVelocity", v); }
    void setOrientation(const quor::tal2::Vec3& front, const quor::tal2::Vec3& top) override {
        std::ostringstream line;
        line << "listener.setOrientation " << front << " " << top;
        log.push_back(line.str());
        this->front = front;
        this->top = top;
    }
    float getDopplerFactor() override { return 0.0f; }
    float getDistanceFactor() override { return 1.0f; }
    float getRollOffFactor() override { return 1.0f; }
    void getOrientation(quor::tal2::Vec3& f, quor::tal2::Vec3& t) override { f = front, t = top; }
    quor::tal2::Vec3 getPosition() override { return position; }
    quor::tal2::Vec3 getVelocity() override { return quor::tal2::Vec3(0, 0, 0); }
    void update() override { log.push_back("listener.update"); }

    std::vector<std::string>& log;
    bool initializes;
    quor::tal2::Vec3 front{0, 0, 1}, top{0, 1, 0};
    quor::tal2::Vec3 position{0, 0, 0};

private:
    template <class V>
    void record(const char* call, const V& value) {
        std::ostringstream line;
        line << "listener." << call << " " << value;
        log.push_back(line.str());
    }
};

// The sound engine's manager and voice pool: logs the playback modes and the engine's calls ("sound.update
// 0.1", "voices.flush") and has at most deviceVoices voices. The streaming task's passes are counted, not logged
// (they come from the task's thread), each under the voice queue lock it was given and behind the gate a test
// may hold to keep a pass from ending.
class FakeSoundDevice : public quor::gw::ISoundManager, public quor::gw::IVoiceManager {
public:
    explicit FakeSoundDevice(std::vector<std::string>& log);
    virtual ~FakeSoundDevice();

    void playInHardware() override { log.push_back("sound.playInHardware"); }
    void playInSoftware() override { log.push_back("sound.playInSoftware"); }
    void playInAvailable() override { log.push_back("sound.playInAvailable"); }
    void setMaxVoices(unsigned int voices) override { this->voices = voices < deviceVoices ? voices : deviceVoices; }
    unsigned int getMaxVoices() override { return voices; }
    unsigned int getFreeVoices() override { return voices - playing; }
    void update(float seconds) override { note("sound.update", seconds); }
    void deleteAllSounds() override { log.push_back("sound.deleteAllSounds"); }
    void setGlobalVolume(float volume) override { note("sound.setGlobalVolume", volume); }
    void flush() override { log.push_back("voices.flush"); }
    void reInit() override { log.push_back("voices.reInit"); }
    void setVoiceQueueMutex(std::mutex* mutex) override {
        queueMutex = mutex;
        log.push_back(mutex ? "voices.setVoiceQueueMutex" : "voices.setVoiceQueueMutex none");
    }
    void updateStreaming() override {
        ++entered;
        std::lock_guard<std::mutex> held(gate);
        if (std::mutex* lock = queueMutex.load()) {
            std::lock_guard<std::mutex> queue(*lock);
            ++passes;
        }
    }
    void drawVoiceStats() override { log.push_back("voices.drawVoiceStats"); }

    std::vector<std::string>& log;
    unsigned int playing = 0;
    std::atomic<std::mutex*> queueMutex{nullptr};
    std::atomic<int> passes{0};
    // Passes begun, the gate not yet passed by each.
    std::atomic<int> entered{0};
    std::mutex gate;
    unsigned int deviceVoices = 32;
    unsigned int voices = 16;

private:
    void note(const char* call, float value) {
        std::ostringstream line;
        line << call << " " << value;
        log.push_back(line.str());
    }
};

// The sound patches: "patches.update 0.1".
class FakeSoundPatches : public quor::gw::ISoundPatchManager {
public:
    explicit FakeSoundPatches(std::vector<std::string>& log);
    virtual ~FakeSoundPatches();
    void update(float seconds) override {
        std::ostringstream line;
        line << "patches.update " << seconds;
        log.push_back(line.str());
    }
    unsigned int getObjectCount() override { return count; }
    std::vector<std::string>& log;
    unsigned int count = 0;
};

// The sound device: "driver.initialize stream", "driver.setPrimaryBufferFrequency 2", "driver.createListener3d",
// "driver.delete"; it refuses what the test says, makes recording listeners (that initialise unless told
// otherwise), and its hardware counts are the test's, each held to the sound host's limit.
class FakeSoundDriver : public quor::tarn::IDriver {
public:
    explicit FakeSoundDriver(std::vector<std::string>& log);
    ~FakeSoundDriver() override;
    bool initialize(void* window, quor::tarn::IFileStreamIn* stream) override {
        log.push_back(std::string("driver.initialize") + (stream ? " stream" : " none"));
        this->window = window;
        return !refuseInitialize;
    }
    bool setPrimaryBufferFrequency(quor::tarn::PrimaryBufferFrequency value) override {
        log.push_back("driver.setPrimaryBufferFrequency " + std::to_string(int(value)));
        if (refuseFrequency)
            return false;
        frequency = value == quor::tarn::PBF_11025 ? 11025 : value == quor::tarn::PBF_44100 ? 44100 : 22050;
        return true;
    }
    int getPrimaryBufferFrequency() override { return frequency; }
    quor::tarn::IFileStreamIn* getFileStream() override { return nullptr; }
    void setMasterVolume(float) override {}
    float getMasterVolume() override { return 1.0f; }
    int getMaxSecondarySampleRate() override { return 0; }
    int getMinSecondarySampleRate() override { return 0; }
    int getMaxHw3DBuffers() override { return capped(hardwareVoices); }
    int getFreeHw3DBuffers() override { return capped(freeHardwareVoices); }
    quor::tarn::IListener3d* createListener3d() override {
        log.push_back("driver.createListener3d");
        return hasListener ? new FakeListener3d(log, listenerInitializes) : nullptr;
    }
    // No voice rings: the engine's voices need the recording DirectSound device.
    std::unique_ptr<quor::tarn::IVoiceBuffer> createVoiceBuffer(const quor::tarn::VoiceBufferFormat&) override {
        return nullptr;
    }

    // Hands out the device the test set up (none: no device can be made).
    static std::unique_ptr<quor::tarn::IDriver> makeNext() { return std::move(next); }
    static inline std::unique_ptr<quor::tarn::IDriver> next;

    std::vector<std::string>& log;
    void* window = nullptr;
    bool refuseInitialize = false;
    bool refuseFrequency = false;
    int frequency = 22050;
    int hardwareVoices = 64;
    int freeHardwareVoices = 40;
    bool hasListener = true;
    bool listenerInitializes = true;

private:
    static int capped(int count) {
        const int limit = quor::gw::soundHost ? quor::gw::soundHost->getSoundHardwareVoiceLimit() : count;
        return limit < count ? limit : count;
    }
};

// The game as the sound library asks it: the sound options and the sound setup's sizes the test sets.
class FakeSoundHost : public quor::gw::ISoundHost {
public:
    virtual ~FakeSoundHost();
    int getSoundQuality() override { return quality; }
    bool getSoundHardware() override { return hardware; }
    int getSoundDetail() override { return detail; }
    int getSoundHardwareVoiceLimit() override { return hardwareVoiceLimit; }
    int getSoundBufferCacheSize() override { return bufferCacheSize; }
    quor::tal2::Vec3 getReserve2dMonoChans() override { return reserveMono; }
    quor::tal2::Vec3 getReserve2dStereoChans() override { return reserveStereo; }
    quor::tal2::Vec3 getRelaxHwReservations() override { return relax; }

    int quality = 0;
    bool hardware = false;
    int detail = 1;
    int hardwareVoiceLimit = 32;
    int bufferCacheSize = 0;  // milliseconds
    quor::tal2::Vec3 reserveMono, reserveStereo, relax;
};

// The device's file input; counts the live ones.
class FakeFileStreamIn : public quor::tarn::IFileStreamIn {
public:
    FakeFileStreamIn();
    ~FakeFileStreamIn() override;
    static std::unique_ptr<quor::tarn::IFileStreamIn> make() { return std::make_unique<FakeFileStreamIn>(); }
    bool open(const std::string&) override { return false; }
    unsigned int read(void*, unsigned int) override { return 0; }
    bool close() override { return true; }
    void skip(unsigned int) override {}
    unsigned int length() override { return 0; }
    unsigned int getPosition() override { return 0; }
    void setPosition(unsigned int) override {}
    static inline int alive = 0;
};

// A soldier's movement sounds that log the materials and triggers it is given.
class FakeSoldierSound : public quor::tal2::world::ISoldierSound {
public:
    explicit FakeSoldierSound(std::vector<std::string>& log);
    ~FakeSoldierSound() override;
    void setMaterial(unsigned int material) override { log.push_back("soldierSound.setMaterial " + std::to_string(material)); }
    void update(float, quor::tal2::world::ISoundObject*, quor::tal2::world::SoldierSoundTrigger trigger) override {
        log.push_back("soldierSound.update " + std::to_string(static_cast<int>(trigger)));
    }

    std::vector<std::string>& log;
};

// The volume groups: "sound.setVolume <group> <volume>", "sound.unregisterAll"; every group is known.
class FakeGroupVolumes : public quor::gw::IGroupVolumeManager {
public:
    explicit FakeGroupVolumes(std::vector<std::string>& log);
    virtual ~FakeGroupVolumes();
    void unregisterAll() override { log.push_back("sound.unregisterAll"); }
    void registerGroup(const std::string& name) override { log.push_back("sound.registerGroup " + name); }
    bool setVolume(const std::string& name, float volume) override {
        std::ostringstream line;
        line << "sound.setVolume " << name << " " << volume;
        log.push_back(line.str());
        return true;
    }
    std::vector<std::string>& log;
};

}  // namespace tarvos::test
