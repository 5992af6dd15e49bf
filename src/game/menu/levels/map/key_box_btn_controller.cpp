/*
 * Flies a newly won key from its level into the box and then hands over to the level map. The
 * constructor shows the count without that key, and Collect, run from Start, brings it up to date.
 * Until Collect ends, isCollectingKey keeps taps from reaching the box.
 */
#include "game/menu/levels/map/key_box_btn_controller.h"

#include <fmt/format.h>

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/levels/level_selector_controller.h"
#include "game/menu/levels/map/key_panel_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

// Collect waits for the same time, so the flying key is removed just as it lands.
constexpr float kFlightSeconds = 0.25f;

// Notes that the box has shown the player the extra job of the restaurant's furthest level, once for each job.
void NoteExtraJob(int chapter) {
  DataController& data = DataController::Instance();
  const int furthest = data.GetHighestLevel(chapter);
  if (!data.ExtraJobData.IsExtraJob(chapter, furthest)) return;
  const std::string key = fmt::format("extra_key{}{}", chapter, furthest);
  if (Settings::Instance().GetInt(key) != 1) Settings::Instance().SetInt(key, 1);
}

}  // namespace

KeyBoxBtnController::KeyBoxBtnController(LevelSelectorController& levelSelector, const MapPlan& plan)
    : KeyBox(levelSelector.chapter, plan), levelSelector(levelSelector), newKeyLevel(LevelWithNewKey(chapter)) {
  // With 5 keys of 10, one of them new, the box reads 4/10 until the key lands.
  ShowCount(newKeyLevel != 0 ? totalKeys - 1 : totalKeys);
  NoteExtraJob(chapter);
}

Routine KeyBoxBtnController::Collect() {
  co_await Seconds(0.25f);
  if (levelSelector.GetLevelBtn(newKeyLevel) != nullptr) {
    Node& flyingKey = RaiseKey();
    co_await Seconds(1);
    levelSelector.FocusBoxKey();
    flyingKey.MoveTo(key.position, kFlightSeconds, ease::Linear);
    co_await Seconds(kFlightSeconds);
    flyingKey.Destroy();
    PlaySfx("key");
    Bump(key, 0.6f);
    BurstSparkles(*this, key.position);
    co_await Seconds(1);
    ShowCount(totalKeys);
    Bump(box);
    co_await Seconds(0.25f);
    if (IsFull()) {
      levelSelector.keyBoxFilled.Raise();
    } else {
      levelSelector.FocusCurrentLevel();
    }
  }
  // Needed without a flight too: if the new key's level has no button here, the count would stay
  // one short.
  ShowCount(totalKeys);
  isCollectingKey = false;
  ForgetLastWin();
}

Node& KeyBoxBtnController::RaiseKey() {
  // Collect has just checked that this button exists.
  LevelBtnController& won = *levelSelector.GetLevelBtn(newKeyLevel);
  BurstSparkles(won, {}, 24);
  PlaySfx("star");
  Node& flyingKey = Add();
  // The flying key is a child of the box but starts over the level, hence the world position.
  flyingKey.SetWorldPosition(won.WorldTransform()(LevelBtnController::kKeyPlace));
  AddRays(flyingKey, {}, 260);
  Sway(flyingKey.Add<Image>("icons/key", Vec2(120)), 14, 0.5f);
  PopIn(flyingKey);
  return flyingKey;
}

void KeyBoxBtnController::OnClickBox() {
  if (!isCollectingKey) KeyBox::OnClickBox();
}

void KeyBoxBtnController::OnLacksKeys() {
  ShowPopup<KeyPanelController>(totalKeys, totalLevels, Guard([this] { levelSelector.SelectKeyLevel(); }));
}

void KeyBoxBtnController::OnOpened() { levelSelector.OnClickOpenLevelBox(); }

}  // namespace dravola
