// Each area of the game adds its services, registers its scenes, and connects the signals of the areas below it.
// Game calls them in this order.
#pragma once

namespace dravola {

class Game;
struct Options;

void WireFoundation(Game& game);
void WireOnline(Game& game, const Options& options);
void WireGoals(Game& game);
void WireWallet(Game& game);
void WireShop(Game& game);
void WireEvents(Game& game);
void WireDining(Game& game);
void WireLevel(Game& game);
void WireGuidance(Game& game);
void WireMenu(Game& game);

}  // namespace dravola
