// Seeds of the AI console text target: for each type the AI's commands register, a value of it as its own
// writer writes it, after the byte that chooses the type.
#include "fuzz/Seeds.h"
#include "tests/game/ai/bindings/AIConsoleTextTypes.h"

namespace tarvos::fuzz::seeds {

std::vector<std::string> aiConsoleTexts() {
    const char* const texts[] = {"-12", "0.1", "1234567", "1", "10,20,30", "1.5/2", "12.9/3/-4.5", "0/0,100/50,200/80",
        "1,4,9", "Medium", "MoveTo", "Hostile", "ZMax", ">=", "Infantery", "TTNRadar", "ITCover", "Medic", "PIFire",
        "RMRoger", "Flank", "Air", "Fuzzy", "Both", "Advisory", "two words"};
    std::vector<std::string> seeds;
    const auto types = tarvos::test::aiConsoleTextTypes();
    for (std::size_t i = 0; i < types.size(); ++i)
        for (const char* text : texts)
            if (const std::optional<std::string> written = types[i].readWritten(text); written && !written->empty())
                seeds.push_back(std::string(1, static_cast<char>(i)) + *written);
    return seeds;
}

}  // namespace tarvos::fuzz::seeds
