#pragma once
// What the renderer imports from the game: the texture mip filter its video settings chose, and the quit that
// closing the output window asks for. The game fills the slot while its modules run; without it the default
// states filter linearly and a closed window asks nothing.
namespace quor::tal2::rend {

class IRenderHost {
public:
    // A Direct3D 8 texture filter (D3DTEXF_*).
    virtual unsigned int getMipFilter() = 0;
    // The program ends at its next frame.
    virtual void requestQuit() = 0;

protected:
    ~IRenderHost() = default;
};

extern IRenderHost* renderHost;

}  // namespace quor::tal2::rend
