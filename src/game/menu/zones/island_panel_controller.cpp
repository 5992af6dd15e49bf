/*
 * Shows the islands as a ring that turns, and leaves for a zone or for the menu. The scroller
 * drives the view: its value changes place the islands through Refresh, and its selection changes
 * set selectedIndex and the go button. Taps, arrows and the go button all end in SelectCell, which
 * turns to another island or enters the middle one. Once isQuit is set, neither path can start a
 * second departure.
 */
#include "game/menu/zones/island_panel_controller.h"

#include "engine/widgets/pinned.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/scenes/scene_controller.h"
#include "game/foundation/scenes/scene_names.h"
#include "game/foundation/ui_controller.h"
#include "game/menu/map/locked_place.h"
#include "game/menu/zones/zones.h"

namespace dravola {
namespace {

// One more than there are zones: the last island is still being built.
constexpr int kCells = zones::kCount + 1;
constexpr float kCellWidth = 690;
constexpr float kTurnSeconds = 0.35f;
constexpr float kLeaveSeconds = 0.2f;

float OutCubic(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

}  // namespace

IslandElement::IslandElement(int index, std::function<void()> onClick)
    : Button("island_" + std::to_string(index), {700, 680}, std::move(onClick)) {
  auto& island = Face().AddAt<Image>({0, -30}, zones::IslandOf(index));
  Bob(island, 12, 3.2f + 0.3f * static_cast<float>(index));
  Face()
      .AddAt<Image>({0, 300}, "map/props/name_plate", Vec2{500, 100})
      .AddAt<Label>({0, -4}, zones::NameOf(index), theme::kFigure.Sized(44), Vec2{420, 60});

  // The extra island has no entry in kKeys, so it must leave before the lookup below.
  if (index >= zones::kCount) return;
  if (!zones::IsOpen(index)) {
    island.grey = true;
    Sway(Face().AddAt<Image>({0, -20}, "icons/lock", Vec2(170)));
  }
  // The count shows until the player has more keys than the island wants: it stays, with the open look, on the
  // island that the last key opened.
  const int keysWanted = zones::kKeys[index];
  // With 205 keys wanted, the counter shows up to and including 205 and is gone at 206. The first
  // island wants none and has no counter.
  if (keysWanted > 0 && DataController::Instance().GetTotalKeyGranted() <= keysWanted) {
    Face().AddAt<KeyCounter>({0, 140}, keysWanted).SetScale(1.4f);
  }
}

// One cell to the right stands at x 690 and y -50, at scale 0.6 and fully opaque. Fading begins at
// 1.4 cells from the middle and ends at 1.8, where the island is switched off.
void IslandElement::UpdatePosition(float offset) {
  const float away = std::abs(offset);
  position = {offset * kCellWidth, 10 - 60 * away};
  SetScale(std::max(1.05f - 0.45f * away, 0.3f));
  // The one at the back fades out before it changes sides.
  alpha = std::clamp((1.8f - away) * 2.5f, 0.f, 1.f);
  SetActive(alpha > 0);
}

IslandPanelController::IslandPanelController()
    : Node("zones"), rootZone(Add<Motion>()), scroller(rootZone.Add<CellScroller>(kCells, kCellWidth)) {
  Add<Image>("islands/sea").SetDepth(-1);
  for (int i = 0; i < kCells; ++i) pool.push_back(&scroller.Add<IslandElement>(i, [this, i] { SelectCell(i); }));
  AddControls();

  // Connected after the islands and the go button exist, since the handlers use both, and before
  // the jump, so that its signals are heard.
  scroller.valueChanged.Connect(*this, [this](float) { Refresh(); });
  scroller.selectionChanged.Connect(*this, [this](int index) { UpdateSelection(index); });
  scroller.JumpTo(zones::Settle());
}

void IslandPanelController::AddControls() {
  rootZone.AddAt<Image>({0, -440}, "ui/ribbon", Vec2{860, 150})
      .AddAt<Label>({0, -8}, Tr("zones_title"), theme::kTitle.Sized(58), Vec2{620, 84});
  goButton =
      &rootZone.AddAt<TextButton>({0, 460}, "go", Tr("zone_go"), theme::kGo, [this] { SelectCell(selectedIndex); });
  // Adding kCells before the remainder keeps the index from going negative: from 0 it gives (0 + 4
  // - 1) % 4 = 3.
  rootZone.AddAt<RoundButton>({-290, 460}, "previous", "icons/left", theme::kNeutral,
                              [this] { SelectCell((selectedIndex + kCells - 1) % kCells); });
  rootZone.AddAt<RoundButton>({290, 460}, "next", "icons/right", theme::kNeutral,
                              [this] { SelectCell((selectedIndex + 1) % kCells); });
  Add<Pinned>(edge::kTopRight).AddAt<PictureButton>({-80, 76}, "close", "ui/close", Vec2(110), [this] { Quit(); });
}

void IslandPanelController::Start() {
  rootZone.Play("Appear");
  UIController::Instance().HandleBackKey(*this, [this] { Quit(); });
}

void IslandPanelController::SelectCell(int index) {
  if (isQuit || SceneController::Instance().IsSwitching()) return;
  // Turning does not enter. The selection follows through UpdateSelection, so a further tap on the
  // same island is what travels there.
  if (index != selectedIndex) {
    scroller.ScrollTo(index, kTurnSeconds, OutCubic);
  } else if (zones::IsOpen(index)) {
    isQuit = true;
    rootZone.Play("Disappear");
    After(kLeaveSeconds, [index] { zones::Enter(index); });
  } else {
    PlaySfx("error");
    Wobble(pool.at(index)->Face());
  }
}

void IslandPanelController::UpdateSelection(int index) {
  selectedIndex = index;
  goButton->SetInteractable(zones::IsOpen(index));
  if (IsActive()) PlaySfx("whoosh");
}

void IslandPanelController::Refresh() {
  for (int i = 0; i < kCells; ++i) pool[i]->UpdatePosition(scroller.OffsetOf(i));
}

// A switch that is asked for while this scene is still fading in would be lost.
void IslandPanelController::Quit() {
  // The flag is set only when no switch is running, so a refused request can be made again later.
  if (SceneController::Instance().IsSwitching() || std::exchange(isQuit, true)) return;
  SceneController::Instance().LoadScene(scene::kMainMenu, true);
}

}  // namespace dravola
