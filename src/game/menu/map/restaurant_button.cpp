/*
 * Draws one restaurant of the map and changes its looks on request. The button keeps no record of
 * progress: SetUnlocked is told the answer by its caller, while ShowKeys asks DataController. The
 * unlock effect is a show on top and leaves the locked look in place, so SetUnlocked has to be
 * called as well.
 */
#include "game/menu/map/restaurant_button.h"

#include <fmt/format.h>

#include "game/foundation/audio_controller.h"
#include "game/foundation/player/data_controller.h"
#include "game/menu/map/locked_place.h"
#include "game/ui/motion.h"

namespace dravola {
namespace {

constexpr Vec2 kMiddle{0, -170};
constexpr float kUnlockEffectSeconds = 2;

}  // namespace

std::string BuildingOf(int chapter) { return fmt::format("kitchens/r{:02}/room/building", chapter); }

Text RestaurantName(int chapter) {
  const bool isListed = DataController::Instance().GetRestaurantById(chapter) != nullptr;
  return isListed ? Tr(fmt::format("res_name_{}", chapter)) : Tr("res_comming_soon");
}

RestaurantButton::RestaurantButton(int resIndex, std::function<void()> onClick)
    : Button(fmt::format("restaurant_{}", resIndex), {}, std::move(onClick)),
      resIndex(resIndex),
      building(Face().Add<Image>(BuildingOf(resIndex))),
      lock(Face().AddAt<Image>(kMiddle + Vec2{0, 20}, "icons/lock", Vec2(120))),
      keyBanner(Face().AddAt({10, -40})) {
  // Measured from the pivot at the building's foot. The lower edge of 120 takes in the name plate,
  // which is centred at 75 and 84 high, and so ends at 117.
  tapArea = Rect{{-220, -390}, {220, 120}};
  Face()
      .AddAt<Image>({0, 75}, "map/props/name_plate", Vec2{420, 84})
      .AddAt<Label>({0, -3}, RestaurantName(resIndex), theme::kFigure.Sized(34), Vec2{350, 50});
}

void RestaurantButton::SetUnlocked(bool isUnlocked) {
  building.grey = !isUnlocked;
  lock.SetActive(!isUnlocked);
}

void RestaurantButton::ShowKeys(bool isNext) {
  // Cleared on every call, so that counters do not pile up and a restaurant that is no longer next
  // loses its count. An open restaurant whose reward has not been given shows neither count nor
  // crown.
  keyBanner.DestroyChildren();
  DataController& data = DataController::Instance();
  const RestaurantData* restaurant = data.GetRestaurantById(resIndex);
  if (restaurant == nullptr) return;
  if (!data.IsRestaurantUnlocked(resIndex)) {
    if (isNext) keyBanner.Add<KeyCounter>(restaurant->keyRequired);
  } else if (data.HasRestaurantRewarded(resIndex)) {
    keyBanner.AddAt<Image>({185, 85}, "icons/crown", Vec2(84)).rotation = 18;
  }
}

void RestaurantButton::PlayUnlockEffect() {
  PlaySfx("unlock");
  Bump(Face());
  Image& rays = AddRays(*this, kMiddle, 900);
  // Behind the building, which would otherwise be covered by rays 900 across.
  rays.SetDepth(-1);
  rays.FadeTo(0, kUnlockEffectSeconds, ease::InQuint).Real();
  rays.DestroyAfter(kUnlockEffectSeconds, Pace::Real);
  BurstSparkles(*this, kMiddle, 24);
  BurstConfetti(*this, kMiddle);

  // A second lock flies off, so the real one can be hidden by SetUnlocked at any moment without
  // cutting the flight short.
  auto& flyingLock = AddAt<Image>(lock.position, "icons/lock", Vec2(120));
  flyingLock.MoveTo(lock.position + Vec2{120, -320}, 0.7f).Real();
  flyingLock.RotateTo(50, 0.7f).Real();
  flyingLock.FadeTo(0, 0.7f, ease::InQuad).Real();
  flyingLock.DestroyAfter(0.7f, Pace::Real);
}

}  // namespace dravola
