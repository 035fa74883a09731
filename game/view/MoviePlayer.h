#pragma once
// The render setup's movie player: a queue of movie files played one at a time over the whole screen, each a
// movie texture drawn on one screen quad (kept from movie to movie) whenever the movie has moved on to a new
// frame. A movie ends when it has played through, when it cannot be loaded or drawn, or, once it has played
// for its minimum time, at a key press. Vertical sync is on while movies play in full screen and off when
// the queue empties.
#include "core/SmartPtr.h"
#include "rend/api/IBinkTexture.h"

#include <list>
#include <string>

namespace quor::gw {

class RenderSetup;
class IGameViewHost;

class MoviePlayer {
public:
    struct BinkFile {
        std::string name;
        // None until the movie is loaded.
        quor::tal2::SmartPtr<quor::tal2::rend::IBinkTexture> video;
        // Until the movie is loaded its minimum playing time (seconds); then the exact time before which a
        // key press does not end it.
        float time = 0.0f;
    };

    MoviePlayer(IGameViewHost& setup, RenderSetup& render);

    // Queues the file unless rendering is off, it is the movie being shown or it does not exist; a name with
    // "Quor.bik" in it (in any case) brings "Movies/Tolvo.bik" for at least 5 s behind it.
    void playBink(const std::string& name, float minimumTime);
    // One frame of the front movie; true while the movie owns the screen this frame.
    bool renderBink();
    const std::list<BinkFile>& getBinkFiles() const { return mBinkFiles; }

private:
    void queue(const std::string& name, float minimumTime);
    // Loads the front movie; false (dropped) when it is not a movie.
    bool load(BinkFile& movie, float now);
    // The movie's screen quad, made and filled once; false when it cannot be filled.
    bool buildQuad(quor::tal2::rend::IBinkTexture& video);
    void draw(quor::tal2::rend::ITexture* frame);
    // Drops the front movie; vertical sync goes off with the last one.
    void endMovie();

    IGameViewHost& mSetup;
    RenderSetup& mRender;
    std::list<BinkFile> mBinkFiles;
    // The amount played that the previous frame saw; 4711 before the first.
    float mLastAmountPlayed = 4711.0f;
};

}  // namespace quor::gw
