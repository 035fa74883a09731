// The demo's sounds, from their text source (Mods/TARVOS/sound/sounds.synth): every sound as a 16-bit mono
// wave file at each of the three rates, below the rate's folder ("sound/22kHz/menu/click.wav"), where the
// sound scripts' "@RTD" leads. The samples are computed from the line alone, so every build writes the same
// bytes. The source itself is no file of the root.
#include "core/Debug.h"
#include "tools/content/WavWriter.h"
#include "tools/demo/DemoParts.h"

#include <cmath>
#include <cstdint>
#include <locale>
#include <sstream>
#include <vector>

namespace quor::tal2::tool {

namespace {

constexpr const char* kSoundSource = "Mods/TARVOS/sound/sounds.synth";
constexpr const char* kSoundFolder = "Mods/TARVOS/sound/";

struct Rate {
    const char* folder;
    std::uint32_t hertz;
};
constexpr Rate kRates[] = {{"11kHz", 11025}, {"22kHz", 22050}, {"44kHz", 44100}};

enum class Shape { Click, Tone, Noise, Hum };

struct SoundLine {
    std::string name;
    Shape shape = Shape::Tone;
    double seconds = 0, hertz = 0, level = 0;
};

bool readShape(const std::string& word, Shape& shape) {
    const std::pair<const char*, Shape> shapes[] = {{"click", Shape::Click}, {"tone", Shape::Tone},
        {"noise", Shape::Noise}, {"hum", Shape::Hum}};
    for (const auto& [name, value] : shapes)
        if (word == name) {
            shape = value;
            return true;
        }
    return false;
}

bool parseSound(const std::string& line, SoundLine& sound) {
    std::istringstream words(line);
    words.imbue(std::locale::classic());
    std::string shape, rest;
    if (!(words >> sound.name >> shape >> sound.seconds >> sound.hertz >> sound.level) || words >> rest)
        return false;
    return readShape(shape, sound.shape) && sound.seconds > 0 && sound.seconds <= 2 && sound.hertz >= 0 &&
           sound.level > 0 && sound.level <= 1 && sound.name.find("..") == std::string::npos;
}

bool parseSounds(const std::string& source, std::vector<SoundLine>& sounds) {
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.empty() || line.rfind(";;", 0) == 0)
            continue;
        SoundLine sound;
        if (!parseSound(line, sound)) {
            debugError() << "demo root: " << kSoundSource << "(" << number
                         << "): not a name, a shape (click, tone, noise, hum), seconds up to 2, hertz and a level "
                            "up to 1";
            return false;
        }
        sounds.push_back(sound);
    }
    return !sounds.empty();
}

// The sample value in -1 to 1 of frame i of n at the rate.
double sampleAt(const SoundLine& sound, std::uint32_t rate, std::uint32_t i, std::uint32_t n, std::uint32_t& noise) {
    constexpr double kTwoPi = 6.283185307179586;
    const double t = double(i) / rate;
    const double phase = kTwoPi * sound.hertz * t;
    const double falling = 1.0 - double(i) / n;
    switch (sound.shape) {
    case Shape::Click:
        return (std::sin(phase) >= 0 ? 1.0 : -1.0) * falling * falling;
    case Shape::Tone: {
        // 5 ms fades keep the ends from clicking.
        const double fade = std::min(1.0, std::min(t, double(n - i) / rate) / 0.005);
        return std::sin(phase) * fade;
    }
    case Shape::Noise:
        noise = noise * 1664525u + 1013904223u;
        return (double(noise >> 8) / double(1u << 23) - 1.0) * falling;
    case Shape::Hum:
        return 0.7 * std::sin(phase) + 0.3 * std::sin(2 * phase);
    }
    return 0;
}

std::string waveFile(const SoundLine& sound, std::uint32_t rate) {
    // A hum keeps a whole number of cycles, so its last frame leads into its first.
    std::uint32_t frames = static_cast<std::uint32_t>(std::lround(sound.seconds * rate));
    if (sound.shape == Shape::Hum && sound.hertz > 0)
        frames = static_cast<std::uint32_t>(
            std::lround(std::max(1.0, std::round(sound.seconds * sound.hertz)) * rate / sound.hertz));
    std::vector<std::int16_t> samples(frames);
    std::uint32_t noise = 0x2545F491u;
    for (std::uint32_t i = 0; i < frames; ++i)
        samples[i] =
            static_cast<std::int16_t>(std::lround(32767.0 * sound.level * sampleAt(sound, rate, i, frames, noise)));
    return content::WavWriter::canonical(1, rate, 16, content::WavWriter::pcm16(samples));
}

}  // namespace

bool DemoParts::addSounds() {
    std::string source;
    std::vector<SoundLine> sounds;
    bool added = takeSource(kSoundSource, source) && parseSounds(source, sounds);
    for (const SoundLine& sound : sounds)
        for (const Rate& rate : kRates)
            added = added && addFile(std::string(kSoundFolder) + rate.folder + "/" + sound.name + ".wav",
                                 waveFile(sound, rate.hertz));
    return added;
}

}  // namespace quor::tal2::tool
