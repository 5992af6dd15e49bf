/*
 * Lays out the tiles, keeps track of the selected one and runs its purchase. A tap goes to the
 * tile first, which reports back to OnSelect if it is unlocked; that stores the choice and starts
 * RefreshDetails, which rebuilds the side panel. A click on the button either takes gold and
 * upgrades, or hands Upgrade to the ruby panel as a callback. After an upgrade the tiles and
 * details are drawn afresh, and isUpgrading refuses clicks until then.
 */
#include "game/menu/upgrades/upgrade_tab.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/restaurant/page_layout.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/upgrade_with_ruby_panel.h"
#include "game/ui/motion.h"
#include "game/ui/prize_card.h"
#include "game/wallet/reward_flights.h"

namespace dravola {
namespace {

constexpr std::size_t kColumns = 3;
constexpr Vec2 kTilePitch{272, 220};
constexpr float kListMargin = 12;
constexpr Vec2 kPortrait{0, -170};
constexpr float kFirstRow = 10;
constexpr float kRowPitch = 82;

Node& AddRow(Node& parent, float y, std::string_view icon, Text caption) {
  auto& row = parent.AddAt<Image>({0, y}, "ui/inset", Vec2{560, 74});
  row.AddAt<Image>({-238, 0}, icon, Vec2(58));
  row.AddAt<Label>({-105, 0}, std::move(caption), theme::kNote, Vec2{190, 62});
  return row;
}

void AddFigure(Node& row, float x, Text figure, Color color) {
  row.AddAt<Label>({x, 0}, std::move(figure), TextStyle{40, color}, Vec2{112, 60});
}

}  // namespace

// The details and the button are both children of the side node, which must therefore be declared,
// and so built, before them. The button has no text until ShowDetails gives it a price.
UpgradeTab::UpgradeTab(const UpgradeKind& kind)
    : Node(kind.traits.name),
      kind(kind),
      scrollRect(page::AddList(*this, "tiles")),
      side(AddAt(page::kSideCentre)),
      detailPanel(side.Add()),
      upgradeBtn(side.AddAt<TextButton>(
          page::kMainButton, "upgrade", "", theme::kGo, [this] { OnClickUpgrade(); }, page::kMainButtonSize)) {
  for (const int id : kind.Ids()) {
    // The count of tiles so far is the index of the new one. Index 4 falls in row 1, column 1,
    // with its centre at 12 + 1.5 * 220 = 342, and the content then reaches 342 + 110 + 12 = 464.
    const std::size_t row = tiles.size() / kColumns;
    const Vec2 place{RowPlace(tiles.size() % kColumns, kColumns, kTilePitch.x),
                     kListMargin + (static_cast<float>(row) + 0.5f) * kTilePitch.y};
    tiles.push_back(
        &scrollRect.Content().AddAt<UpgradeTile>(place, kind, id, [this](UpgradeTile& tile) { OnSelect(tile); }));
    scrollRect.SetContentLength(place.y + kTilePitch.y / 2 + kListMargin);
  }
  page::Paper(scrollRect, "restaurant/tiling");
  upgradeBtn.SetIcon("icons/coin").SetActive(false);
  upgradeBtn.Face().AddAt<Image>({page::kMainButtonSize.x / 2 - 26, -44}, "icons/upgrade", Vec2(84));
  // A locked first tile is tapped all the same, so that the player learns why nothing can be chosen.
  if (UpgradeTile* tile = FirstChoice()) tile->OnSelect();
}

// There is no current tile if the first choice was locked, and the list then stays where it is.
void UpgradeTab::Start() {
  if (current) scrollRect.SetOffset(scrollRect.OffsetToCentre(current->position.y));
}

// The recommended tile wins if it is unlocked, even when its price is out of reach. Next comes the
// first affordable one in tile order, then simply the first tile, locked or not.
UpgradeTile* UpgradeTab::FirstChoice() const {
  UpgradeTile* affordable = nullptr;
  for (UpgradeTile* tile : tiles) {
    if (!kind.IsUnlocked(tile->id)) continue;
    if (tile->id == kind.RecommendedId()) return tile;
    if (!affordable && kind.CanAfford(tile->id)) affordable = tile;
  }
  if (affordable) return affordable;
  return tiles.empty() ? nullptr : tiles.front();
}

void UpgradeTab::OnSelect(UpgradeTile& tile) {
  // The old tile loses its gold card before the new one gets it, which also works when the same
  // tile is tapped twice.
  if (current) current->OnLostFocus();
  current = &tile;
  Run(RefreshDetails(), "details");
}

// Nothing of the last choice stays on show, or can be bought, while the new one is on its way.
Routine UpgradeTab::RefreshDetails() {
  detailPanel.SetActive(false);
  // The button is not a child of the detail panel, so it has to be hidden separately. ShowDetails
  // brings it back unless the top level is reached.
  upgradeBtn.SetActive(false);
  co_await Seconds(kind.traits.detailDelay);
  ShowDetails();
  detailPanel.SetActive(true);
  detailPanel.alpha = 0;
  detailPanel.FadeTo(1, 0.1f).Key("fade");
}

void UpgradeTab::ShowDetails() {
  const int id = current->id;
  const bool isMaxed = kind.IsMaxed(id);
  detailPanel.DestroyChildren();
  AddRays(detailPanel, kPortrait, 380);
  Bob(detailPanel.AddAt<Image>(kPortrait, kind.PictureOf(id), Vec2{290, 240}), 5);
  detailPanel.AddAt<Label>(page::kHeading, kind.NameOf(id), theme::kFigure, page::kHeadingBox);

  float y = kFirstRow;
  for (UpgradeStat& stat : kind.StatsOf(id)) {
    // Each row takes the current y and leaves the next one behind: two stats stand at 10 and 92,
    // and experience follows at 174.
    Node& row = AddRow(detailPanel, std::exchange(y, y + kRowPitch), stat.icon, std::move(stat.caption));
    // Compared before the texts are moved out. Without a gain, one figure stands at 135; with one,
    // the arrow takes that place and the figures stand 80 to either side.
    const bool improves = !isMaxed && stat.next != stat.now;
    AddFigure(row, improves ? 55 : 135, std::move(stat.now), theme::kInk);
    if (!improves) continue;
    row.AddAt<Image>({135, 0}, "icons/upgrade", Vec2(40)).rotation = 90;
    AddFigure(row, 215, std::move(stat.next), theme::kGood);
  }

  upgradeBtn.SetActive(!isMaxed);
  if (isMaxed) {
    detailPanel.AddAt<Image>({0, 210}, "icons/crown", Vec2(120));
    detailPanel.AddAt<Label>(page::kMainButton, Tr("upgrade_maxed"), TextStyle{46, theme::kGood}, Vec2{540, 70});
    return;
  }
  // Remembered so that Upgrade can send the experience off from this row. At the top level it
  // keeps its old value, which is not used because Upgrade returns first.
  experienceRow = {0, y};
  AddFigure(AddRow(detailPanel, y, "icons/xp", Tr("upgrade_experience")), 135,
            "+" + std::to_string(kind.ExperienceOf(id)), theme::kGood);
  upgradeBtn.SetText(kind.PriceOf(id));
  Bump(upgradeBtn);
}

void UpgradeTab::OnClickUpgrade() {
  if (isUpgrading || !current || kind.IsMaxed(current->id)) return;
  BurstSparkles(side, upgradeBtn.position);
  PlaySfx("upgrade");
  Bump(upgradeBtn);
  // Kept in a variable because the level, and with it the price, has moved on by the time the
  // spending is logged.
  const int price = kind.PriceOf(current->id);
  if (!kind.CanAfford(current->id)) {
    UpgradeWithRubyPanel::Init(price, Guard([this] { Upgrade(); }), kind.traits.analyticsAction);
    return;
  }
  // Gold is taken first, so that the saves made during the upgrade hold both the payment and the
  // new level.
  DataController::Instance().AddGold(-price);
  Upgrade();
  FirebaseTrackings::Instance().LogEventSpend(price, "gold", kind.traits.analyticsAction);
}

void UpgradeTab::Upgrade() {
  // Checked again because the ruby panel calls this later, when the selection may have changed.
  if (!current || kind.IsMaxed(current->id)) return;
  isUpgrading = true;
  IncreaseExp(detailPanel.WorldTransform()(experienceRow), kind.ExperienceOf(current->id));
  kind.Upgrade(current->id);
  // The upgraded tile is captured, since the player can select another during the wait. The
  // sparkles go to the upgraded one, while the details follow the current choice.
  After(kind.traits.settleTime, [this, upgraded = current] {
    BurstSparkles(*upgraded, {});
    BurstSparkles(side, kPortrait, 24);
    // All of them, since the recommendation moves on.
    for (UpgradeTile* tile : tiles) tile->Init();
    Run(RefreshDetails(), "details");
    isUpgrading = false;
  });
}

Vec2 UpgradeTab::GetUpgradeBtn() const {
  const DataController& data = DataController::Instance();
  if (!kind.HasUpgradeBelow(data.Gold() + kGoldPerRuby * data.Ruby())) return {};
  return upgradeBtn.WorldPosition();
}

Node* UpgradeTab::NextUsefulTap() {
  const auto recommended = std::ranges::find_if(tiles, &UpgradeTile::IsRecommended);
  if (recommended == tiles.end() || !kind.CanAfford(current->id)) return nullptr;
  // The player is led in two steps: to the recommended tile while another is selected, then to the
  // button.
  if (*recommended == current) return &upgradeBtn;
  scrollRect.GlideTo(scrollRect.OffsetToCentre((*recommended)->position.y));
  return *recommended;
}

}  // namespace dravola
