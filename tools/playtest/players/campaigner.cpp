/*
 * Finishes a restaurant by looking at the screen over and over and taking one small step at a
 * time. Complete runs the loop, Step picks a handler for what is shown, and the errand says what
 * to do once the restaurant's panel is open. Errands go from machines to ingredients, round again
 * while something is bought, then to the box and on to a play, after which shopping starts afresh.
 * Limits on the steps between plays and on the plays turn a loop without progress into a Fault.
 */
#include "playtest/players/campaigner.h"

#include <fmt/format.h>

#include "engine/scene/stage.h"
#include "engine/text/label.h"

namespace dravola {
namespace {

constexpr int kMostStepsBetweenPlays = 500;
constexpr int kMostPlays = 400;
constexpr double kLongestLevelSeconds = 900;
// After so many losses it earns some gold in an earlier level.
constexpr int kLossesBeforeDetour = 3;
constexpr int kRestSeconds = 3 * 3600;
// A key that has just been won takes this long to fly into the box.
constexpr double kKeyFlightSeconds = 4;

// The figure on the left of the gold's "+".
int ShownGold(const Screen& screen) {
  const Control* plus = screen.Find("add_gold");
  if (plus == nullptr) return 0;
  // A strip 220 wide, as high as the plus and ending at its left edge. A label with two numbers,
  // such as "3/5", is passed over. If none fits, the answer is 0 and nothing with a price gets
  // bought.
  const Rect counter{plus->area.min - Vec2{220, 0}, {plus->area.min.x, plus->area.max.y}};
  for (const Label* label : FindAllOnStage<Label>()) {
    if (!counter.Contains(label->WorldPosition())) continue;
    if (const std::vector<int> numbers = NumbersIn(label->Shown()); numbers.size() == 1) return numbers.front();
  }
  return 0;
}

bool IsUnmoved(const Screen& before, const Screen& after, const std::string& name) {
  // The name must be on the `before` screen, since only `after` is checked for it.
  return after.Has(name) && after.Find(name)->area.Centre() == before.Find(name)->area.Centre();
}

}  // namespace

void Campaigner::Complete(int id, Tally& itsTally) {
  restaurant = id;
  tally = &itsTally;
  for (errand = Errand::Machines; errand != Errand::Done; Step()) {
    // PlayLevel sets this count back to 0, so it measures the steps since the last finished play.
    if (++stepsSincePlay > kMostStepsBetweenPlays) {
      throw Fault(Fault::Kind::Stuck, "no level can be started from " + hands.Look().Describe());
    }
    if (tally->plays > kMostPlays) throw Fault(Fault::Kind::Stuck, fmt::format("restaurant {} cannot be won", id));
  }
}

void Campaigner::Step() {
  const Screen screen = hands.Look();
  if (screen.IsKitchen() && (screen.Has("hud/pause") || screen.Has("hint/target"))) {
    PlayLevel();
  } else if (screen.Has("energy/refill")) {
    // The panel of another restaurant fails the `lastOpened` test and goes on to the later
    // branches, so no errand is run in it.
    Rest();
  } else if (screen.Has("restaurant/levels_tab") && lastOpened == restaurant) {
    RunErrand(screen);
  } else if (screen.IsBareMap()) {
    FindRestaurant(screen);
  } else if (const Control* go = screen.Find("next_zone/go")) {
    Press(*go);
  } else {
    wayBack.Try(screen);
  }
}

void Campaigner::PlayLevel() {
  const Hands::Ending ending = hands.Cook(skill, kLongestLevelSeconds);
  if (ending == Hands::Ending::None) throw Fault(Fault::Kind::Stuck, "no end to " + hands.Look().Describe());
  ++tally->plays;
  tally->lost += ending == Hands::Ending::Lost;
  // One win clears the count: after lost, lost, won, lost it stands at 1.
  lossesInRow = ending == Hands::Ending::Lost ? lossesInRow + 1 : 0;
  stepsSincePlay = 0;
  errand = Errand::Machines;

  wayBack.Forget();
  for (Screen screen = hands.Look(); screen.IsKitchen(); screen = hands.Look()) wayBack.Try(screen);
}

// Sometimes the game stays open meanwhile.
void Campaigner::Rest() {
  ++tally->rests;
  hands.Do("back");
  hands.Do("focus off");
  hands.Do(fmt::format("clock {}", kRestSeconds));
  hands.Do(chance.Range(0, 2) == 0 ? "restart" : "focus on");
  hands.Wait(2);
}

void Campaigner::FindRestaurant(const Screen& screen) {
  const std::vector<int> inView = screen.Numbered("restaurant_");
  const bool isBehind = !inView.empty() && inView.front() > restaurant;
  const Control* signpost = screen.Find("signpost");
  if (const Control* door = screen.Find(fmt::format("restaurant_{}", restaurant))) {
    Press(*door, 1);
    // Noted only when the panel has really opened. Otherwise the next step looks for the door
    // again.
    if (hands.Look().Has("restaurant/levels_tab")) lastOpened = restaurant;
  } else if (signpost != nullptr && !isBehind) {
    Press(*signpost);
  } else {
    // Looking for 5 with 7 foremost in view, it drags right, back to earlier restaurants. With
    // nothing in view it drags left, onwards.
    hands.Drag({0, -300}, {isBehind ? 500 : -500, -300});
    hands.Wait(1.5);
    // A zone's last box leads on to the next zone, whose map begins after this restaurant.
    if (isBehind && IsUnmoved(screen, hands.Look(), fmt::format("restaurant_{}", inView.front())))
      errand = Errand::Done;
  }
}

void Campaigner::RunErrand(const Screen& screen) {
  if (errand == Errand::Machines) return Shop(screen, "machines");
  if (errand == Errand::Ingredients) return Shop(screen, "ingredients");
  // Only opens the tab; the errand stays as it is and goes on in the next step.
  if (screen.Numbered("level_").empty()) return Press(*screen.Find("levels_tab"), kKeyFlightSeconds);
  errand == Errand::Box ? LookAtBox(screen) : StartLevel(screen);
}

// A tab opens on what it recommends, so it goes from one to the other until neither has anything within its means.
void Campaigner::Shop(const Screen& screen, const std::string& tab) {
  Press(*screen.Find(tab + "_tab"), 1.2);
  const Screen page = hands.Look();
  // Something else has come up. The errand is unchanged, so the tab is tried again once that has
  // been dealt with.
  if (!page.Has("restaurant/levels_tab")) return;

  const Control* upgrade = page.Find(tab + "/upgrade");
  // The price is the first number in the caption, and at(0) throws if there is none.
  if (upgrade != nullptr && NumbersIn(upgrade->caption).at(0) <= ShownGold(page)) {
    Press(*upgrade);
    ++tally->upgrades;
    hasBought = true;
  }
  if (errand == Errand::Machines) {
    errand = Errand::Ingredients;
  } else {
    // A purchase on either tab sends it round once more. Only a round without any moves on to the
    // box.
    errand = std::exchange(hasBought, false) ? Errand::Machines : Errand::Box;
  }
}

// The box stands at the end of the trail, until the last one has been opened.
void Campaigner::LookAtBox(const Screen& screen) {
  const std::vector<int> levels = screen.Numbered("level_");
  // The same levels in two looks running mean that the last drag moved nothing, so the trail ends
  // here.
  const bool isAtEnd = std::exchange(levelsInView, levels) == levels;
  if (const Control* box = screen.Find("key_box")) {
    const std::vector<int> count = NumbersIn(box->caption);
    // "3/5" sends it off to play, "5/5" gets the box opened. After that the errand is still the
    // box, so the next step looks again.
    if (count.at(0) == count.at(1)) {
      Press(*box, kKeyFlightSeconds);
    } else {
      errand = Errand::Play;
    }
  } else if (isAtEnd) {
    errand = Errand::Done;
  } else {
    const float x = screen.Find(fmt::format("level_{}", levels.front()))->area.Centre().x;
    hands.Drag({x, 380}, {x, -260});
    hands.Wait(0.5);
    return;
  }
  // Forgotten, so that the next search needs two equal looks of its own. The drag above returns
  // early to keep them.
  levelsInView.clear();
}

void Campaigner::StartLevel(const Screen& screen) {
  const Control* play = screen.Find("levels/play");
  if (play != nullptr && lossesInRow < kLossesBeforeDetour) return Press(*play, 1);

  // Zeroed before the detour, or the next step would wander off again instead of pressing play.
  lossesInRow = 0;
  hands.Drag({-220, -200}, {-220, chance.Between(-150, 400)});
  hands.Wait(1);
  const Screen map = hands.Look();
  const std::vector<int> levels = map.Numbered("level_");
  if (!levels.empty()) Press(*map.Find(fmt::format("level_{}", chance.Pick(levels))));
}

void Campaigner::Press(const Control& control, double seconds) {
  hands.Tap(control);
  hands.Wait(seconds);
}

}  // namespace dravola
