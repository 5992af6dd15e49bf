/*
 * Draws one entry as a closed box or as a picture with stars, and passes taps on to its tab. Init
 * compares the unlock state with a stored setting that tells whether the box was opened before,
 * and starts OpenBox when the two differ. It can be run again at any time after construction, as
 * the tab does after each upgrade.
 */
#include "game/menu/upgrades/upgrade_tile.h"

#include "game/foundation/audio_controller.h"
#include "game/foundation/record/game_data.h"
#include "game/ui/item_message_panel.h"
#include "game/ui/prize_card.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kClosedBox[] = "levelmap/mystery_box";
constexpr Vec2 kPictureCentre{0, -26};

}  // namespace

UpgradeTile::UpgradeTile(const UpgradeKind& kind, int id, std::function<void(UpgradeTile&)> onSelect)
    : Button("tile_" + std::to_string(id), kSize, [this] { OnSelect(); }),
      id(id),
      kind(kind),
      onSelect(std::move(onSelect)),
      card(Face().Add<Image>("ui/card", kSize)),
      picture(Face().AddAt<Image>(kPictureCentre, "", Vec2{200, 148})),
      levels(Face().AddAt({0, 64})),
      mysteryBox(Face().AddAt<Image>({0, -14}, kClosedBox, Vec2(200))),
      recommendTag(Face().AddAt<Image>({-96, -72}, "restaurant/recommended")) {
  Throb(recommendTag);
}

void UpgradeTile::Init() {
  const bool isUnlocked = kind.IsUnlocked(id);
  const bool isBoxOpen = Settings::Instance().GetInt(BoxOpenKey()) != 0;
  recommendTag.SetActive(isUnlocked && id == kind.RecommendedId());
  ShowContents(isUnlocked && isBoxOpen);
  if (isUnlocked && !isBoxOpen) Run(OpenBox(), "open");
}

Routine UpgradeTile::OpenBox() {
  Wobble(mysteryBox);
  co_await Seconds(0.35f);
  mysteryBox.SetPicture("levelmap/mystery_box_open");
  BurstSparkles(*this, kPictureCentre);
  PlaySfx("unlock");
  co_await Seconds(0.35f);
  ShowContents(true);
  Bump(picture);
  // Stored last, so an opening that is cut short plays again next time.
  Settings::Instance().SetInt(BoxOpenKey(), 1);
}

void UpgradeTile::ShowContents(bool shown) {
  mysteryBox.SetActive(!shown);
  picture.SetPicture(shown ? kind.PictureOf(id) : "");
  // The stars are rebuilt on each call, or they would pile up. At level 2 the first two are full
  // and the rest empty.
  levels.DestroyChildren();
  if (!shown) return;
  for (int pip = 0; pip < kMaxUpgradeLevel; ++pip) {
    levels.AddAt<Image>({RowPlace(pip, kMaxUpgradeLevel, 46), 0},
                        pip < kind.LevelOf(id) ? "icons/star" : "icons/star_empty", Vec2(44));
  }
}

void UpgradeTile::OnSelect() {
  if (!kind.IsUnlocked(id)) {
    Wobble(mysteryBox);
    ItemMessagePanel::Show(Tr(kind.traits.lockedMessageKey), kClosedBox);
    return;
  }
  // The tab goes first: it resets the card of the previous tile, which may be this very one, and
  // would otherwise wipe out the gold.
  onSelect(*this);
  card.SetPicture("ui/card_gold");
  Bump(picture, 0.12f);
}

void UpgradeTile::OnLostFocus() { card.SetPicture("ui/card"); }

std::string UpgradeTile::BoxOpenKey() const { return "box_open" + std::to_string(id); }

}  // namespace dravola
