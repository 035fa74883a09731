#pragma once
// The render setup of OverlayFixture with a file manager over the test's game folder (the movie files and
// the settings files are real files there), the exact clock of the test, and movie textures the texture
// manager hands out by name.
#include "game/app/MainLoop.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeMovieTexture.h"
#include "tests/game/view/OverlayFixture.h"

#include <deque>
#include <string>

namespace tarvos::test {

class MovieFixture : public OverlayFixture {
protected:
    MovieFixture() {
        mFiles->setBaseSystem(mDisk);
        renderer->videoMode.width = 800;
        renderer->videoMode.height = 600;
        textures->calls.clear();
    }

    // A movie file in the game folder that loads as a movie texture with those amounts played.
    FakeMovieTexture& movie(const std::string& name, std::deque<float> amounts) {
        mFolder.write(name, "movie");
        auto* texture = new FakeMovieTexture(std::move(amounts));
        textures->others[name].reset(texture);
        return *texture;
    }
    quor::gw::RenderSetup& player() { return overlays(); }
    // The names queued, front first.
    std::vector<std::string> queued() {
        std::vector<std::string> names;
        for (const auto& file : player().getBinkFiles())
            names.push_back(file.name);
        return names;
    }
    // The renderer's calls since the last call.
    std::vector<std::string> rendererCalls() {
        std::vector<std::string> calls = renderer->calls;
        renderer->calls.clear();
        return calls;
    }
    int drawsOf(const std::vector<std::string>& calls) {
        return static_cast<int>(std::count(calls.begin(), calls.end(), "drawBlock 4 0 2"));
    }

    FakeClock clock;
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> mDisk{new quor::tal2::io::Win32FileSystem()};
    ScopedSlot<quor::tal2::io::IFileManager*> mFileSlot{quor::tal2::io::fileManager, mFiles.get()};
};

}  // namespace tarvos::test
