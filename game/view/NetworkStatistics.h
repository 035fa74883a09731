#pragma once
// The network statistics of the render setup's overlays. On a server, with the statistics page shown: one
// line per remote player's connection (17 to a column, the columns 200 pixels apart), the number of
// networkable descriptors and the per-connection means. On a client: with the page shown, the game time,
// the rates and ping of its connection (zeros when it cannot be read), the local soldier's contact object and
// the special prediction mark; with the net graph on, the network graphs fed with the rates and drawn.
namespace quor::gw {

class RenderSetup;

void drawNetworkStatistics(RenderSetup& render);

}  // namespace quor::gw
