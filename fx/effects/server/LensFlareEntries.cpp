#include "fx/effects/LensFlareTemplate.h"

namespace quor::tal2::world {

// The server's lens flares draw nothing: their templates build no entries and load no texture.
void LensFlareTemplate::initLensFlares() {}

void LensFlareTemplate::setTexture(Flare*, const std::string&) {}

}  // namespace quor::tal2::world
