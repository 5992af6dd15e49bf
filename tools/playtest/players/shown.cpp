/*
 * Keeps a written account of what the game has shown the player as won, and later checks the saved
 * record against it. Witness looks at the stage after a command and writes one line for each new
 * win, prize, box or upgrade. FindLost reads those lines back and compares them with the records
 * from before and after. The words and their order in each line are the only link between the two,
 * so a change to one side needs the same change in the other.
 */
#include "playtest/players/shown.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <map>
#include <sstream>

#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "game/foundation/catalogue/level_data_controller.h"
#include "game/foundation/catalogue/level_id.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/record/game_data.h"
#include "game/level/panels/win_panel_controller.h"
#include "game/menu/level_up_panel_controller.h"
#include "game/menu/upgrades/upgrade_tile.h"
#include "game/ui/prize_card.h"
#include "game/wallet/reward_panel_controller.h"
#include "playtest/players/screen.h"

namespace dravola {
namespace {

// A level without an entry counts as 0 stars, so any win shown for it is reported as lost.
int StageOf(const GameData& record, int chapter, int level) {
  for (const LevelState& state : record.levelStates) {
    if (state.chapterId == chapter && state.id == level) return state.level;
  }
  return 0;
}

}  // namespace

// An earlier file at this path is emptied. The descriptor is not passed on to programs started by
// exec.
Witness::Witness(const std::string& path) : file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) {
  if (file < 0) throw std::runtime_error("cannot write " + path);
}

Witness::~Witness() { close(file); }

void Witness::Write(const std::string& line) {
  // One write: the line is whole in the file or not there at all.
  const std::string text = line + "\n";
  // The text goes to the system without a buffer in this process, so lines already written outlast
  // a crash of the game. A short write is treated as a failure too.
  if (write(file, text.data(), text.size()) != std::ssize(text)) throw std::runtime_error("cannot note " + line);
}

// Expects the command that has just been carried out, with the stage as that command left it.
void Witness::Look(const std::string& command) {
  if (auto* panel = FindOnStage<WinPanelController>()) LookAtWin(*panel);
  LookAtPrize(FindOnStage<RewardPanelController>());
  LookAtPrize(FindOnStage<LevelUpPanelController>());
  LookAtUpgrades();

  // A box's reward comes before the next tap, or it was not the box's.
  const bool isTouch = command.starts_with("tap ") || command.starts_with("drag ") || command == "back";
  // After a tap on "key_box" in chapter 3, boxOf is 3, and the first later command that is no
  // touch and finds a reward panel writes "box 3". boxShown keeps further waits from writing it
  // again, and the next touch drops the box or starts another.
  if (isTouch) boxOf = command.ends_with("key_box") ? DataController::Instance().currentChapter : 0;
  if (isTouch) {
    boxShown = false;
  } else if (boxOf > 0 && !boxShown && FindOnStage<RewardPanelController>() != nullptr) {
    Write(fmt::format("box {}", boxOf));
    boxShown = true;
  }
}

void Witness::LookAtWin(WinPanelController& panel) {
  const auto& level = LevelDataController::Instance().currentLevel;
  // Event restaurants keep their wins in a store of their own.
  if (!level || IsEventChapter(level->chapter)) return;
  // Another panel means another win, even of the same level. The number tells the two apart in the
  // file and makes their lines differ when the rest is equal.
  if (win.Get() != &panel) {
    win = &panel;
    ++wins;
  }
  // Counted anew at each look, because the panel may still be filling up or its coins may be
  // doubled later.
  int stars = 0, xp = 0, gold = 0;
  for (const Image* image : panel.FindAll<Image>()) stars += image->PictureName() == "level/star";
  for (const PrizeCard* card : panel.FindAll<PrizeCard>()) {
    const std::vector<int> amount = NumbersIn(card->amount.Shown());
    if (amount.empty()) continue;
    const std::string_view icon = card->icon.PictureName();
    if (icon == "icons/xp") xp = amount.front();
    // Doubled by a video, the coins become a heap.
    if (icon == "icons/coin" || icon == "heaps/coins_2") gold = amount.front();
  }
  // Until a star is shown there is nothing to hold the game to.
  if (stars == 0) return;
  const std::string line = fmt::format("won {} {} {} {} {} {}", wins, level->chapter, level->id, stars, xp, gold);
  // The exchange remembers the line whether or not it is written, so an unchanged panel writes
  // nothing. A changed one writes again under the same number, and FindLost merges the lines.
  if (line != std::exchange(lastWinLine, line)) Write(line);
}

// Each pop-up once: its cards are all there when it opens.
void Witness::LookAtPrize(Popup* popup) {
  // Handles of pop-ups that are gone are dropped, so the list holds only those that still exist.
  // This comes before the test for null and so happens at each call.
  std::erase_if(prizesSeen, [](const Handle<Popup>& seen) { return !seen; });
  if (popup == nullptr || std::ranges::any_of(prizesSeen, [popup](const auto& seen) { return seen.Get() == popup; }))
    return;
  prizesSeen.emplace_back(popup);
  int rubies = 0;
  for (const PrizeCard* card : popup->FindAll<PrizeCard>()) {
    const std::vector<int> amount = NumbersIn(card->amount.Shown());
    if (card->icon.PictureName() == "icons/ruby" && !amount.empty()) rubies += amount.front();
  }
  // Pop-ups without rubies are numbered too, so the numbers in the file may have gaps. They only
  // need to differ.
  ++prizes;
  if (rubies > 0) Write(fmt::format("rubies {} {}", prizes, rubies));
}

void Witness::LookAtUpgrades() {
  for (const UpgradeTile* tile : FindAllOnStage<UpgradeTile>()) {
    int stars = 0;
    for (const Image* image : tile->FindAll<Image>()) stars += image->PictureName() == "icons/star";
    const std::string kind = tile->Path().find("/ingredients/") != std::string::npos ? "ingredients" : "machines";
    // A tile not seen before starts at 0. Two stars at first sight write a 2, and the tile then
    // stays silent until it shows three. Upgrades owned from the start are therefore noted as
    // well.
    int& shown = upgradesShown[{kind, tile->id}];
    if (stars > shown) Write(fmt::format("upgrade {} {} {}", kind, tile->id, shown = stars));
  }
}

// Gives one sentence for each thing that was shown but is not in `after`; an empty list means that
// nothing was lost. Gains count only as lower bounds, so a record that holds more than was shown
// passes.
std::vector<std::string> FindLost(const std::string& shownLines, const GameData& before, const GameData& after) {
  struct Win {
    int chapter = 0, level = 0, stars = 0, xp = 0;
  };
  std::map<int, Win> wins;
  std::vector<int> boxes;
  std::map<int, int> rubies;
  std::map<std::pair<std::string, int>, int> upgrades;
  std::istringstream lines(shownLines);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "won") {
      int play = 0;
      Win shown;
      // A win line that does not parse is skipped. The gold that follows the experience is left
      // unread.
      if (!(words >> play >> shown.chapter >> shown.level >> shown.stars >> shown.xp)) continue;
      Win& win = wins[play];
      // Lines of one win are merged by their highest figures. "won 1 2 5 1 40 100" and then "won 1
      // 2 5 3 40 100" make one win with 3 stars and 40 experience, not 80.
      win = {shown.chapter, shown.level, std::max(win.stars, shown.stars), std::max(win.xp, shown.xp)};
    } else if (int chapter = 0; kind == "box" && words >> chapter) {
      boxes.push_back(chapter);
    } else if (int popup = 0, amount = 0; kind == "rubies" && words >> popup >> amount) {
      rubies[popup] = amount;
    } else if (std::string of; kind == "upgrade") {
      int id = 0, level = 0;
      if (words >> of >> id >> level) upgrades[{of, id}] = std::max(upgrades[{of, id}], level);
    }
  }

  std::vector<std::string> lost;
  int xpShown = 0;
  for (const auto& [play, win] : wins) {
    xpShown += win.xp;
    // A replay with fewer stars passes, as the record may hold the better result.
    if (const int stage = StageOf(after, win.chapter, win.level); stage < win.stars) {
      lost.push_back(fmt::format("level {} of restaurant {} has {} stars, not the {} shown", win.level, win.chapter,
                                 stage, win.stars));
    }
  }
  // With 500 before and wins that showed 40 and 60, anything from 600 up passes, while 560 is
  // reported.
  if (after.xp < before.xp + xpShown) {
    lost.push_back(fmt::format("{} experience, not the {} from before and {} shown in {} wins", after.xp, before.xp,
                               xpShown, wins.size()));
  }
  int rubiesShown = 0;
  for (const auto& [popup, amount] : rubies) rubiesShown += amount;
  // This takes for granted that no rubies were spent between the two records.
  if (after.ruby < before.ruby + rubiesShown) {
    lost.push_back(fmt::format("{} rubies, not the {} from before and {} shown in {} pop-ups", after.ruby, before.ruby,
                               rubiesShown, rubies.size()));
  }
  for (const auto& [upgrade, shown] : upgrades) {
    const auto& [of, id] = upgrade;
    // Whatever is not "ingredients" is looked up as a machine, the same split that LookAtUpgrades
    // makes.
    const int level = of == "ingredients" ? after.GetIngredientState(id) : after.GetMachineState(id);
    if (level < shown)
      lost.push_back(fmt::format("the {} upgrade {} is at level {}, not the {} shown", of, id, level, shown));
  }
  for (const int chapter : boxes) {
    if (!after.HasRestaurantRewarded(chapter)) lost.push_back(fmt::format("the box of restaurant {}", chapter));
  }
  return lost;
}

}  // namespace dravola
