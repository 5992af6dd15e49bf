/*
 * Puts the Christmas offer's button in the menu and opens a panel with one card for each pack.
 * After a short delay Start shows the button and, if the panel has not yet had its first opening
 * in this run, opens it once no other popup is up. However the panel was opened, its closing leads
 * to OnPanelGone, which ends the greeting and hides the button when no pack is left. The flag that
 * ties these steps together is ChristmasOffer's isFirstOpen.
 */
#include "game/events/christmas/christmas_event_controller.h"

#include <fmt/core.h>

#include <array>

#include "engine/draw/particles.h"
#include "game/events/christmas/christmas_offer.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/price_button.h"
#include "game/shop/store/products.h"
#include "game/ui/prize_card.h"

namespace dravola {
namespace {

constexpr Vec2 kBoardSize{1440, 840};
constexpr float kShowDelay = 1;
constexpr float kCloseDelay = 0.25f;

struct PackLook {
  std::string_view picture;
  // The everyday pack whose price is struck through.
  std::string_view oldpackSku;
};

// The order must match product::kChristmasPacks, as a card looks up both lists with the same
// index.
constexpr std::array<PackLook, product::kChristmasPacks.size()> kPackLooks{{
    {"christmas/stocking", "rubies3"},
    {"christmas/sack", "rubies4"},
    {"christmas/sleigh", "rubies5"},
}};

// 90061 seconds become "1d1h 1m"; the odd second is dropped.
Text DaysHoursMinutes(int seconds) {
  return fmt::format("{}d{}h {}m", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60);
}

class ChristmasPackController : public Image {
 public:
  explicit ChristmasPackController(std::size_t index) : Image("christmas/card"), sale(Add()) {
    const char* code = product::kChristmasPacks.at(index);
    name = code;
    Bob(AddAt<Image>({0, -104}, kPackLooks.at(index).picture), 5, 2.2f + 0.3f * static_cast<float>(index));
    AddAt<Image>({-78, 56}, "icons/ruby", Vec2(70));
    AddAt<Label>({36, 56}, Offers::Instance().ContentsOf(ProductId(code)).rubies, theme::kFigure.Sized(64),
                 Vec2{150, 80});
    // A pack bought earlier gets its tick at once, and its prices and button are never built.
    if (ChristmasOffer::HasPurchased(code)) {
      ShowBought();
      return;
    }
    sale.AddAt<OldPrice>({0, 122}, ProductId(kPackLooks.at(index).oldpackSku));
    sale.AddAt<PriceButton>(
        {0, 208}, "buy", ProductId(code), [this] { ShowBought(); }, Vec2{280, 104});
  }

 private:
  void ShowBought() {
    sale.SetActive(false);
    PopIn(AddAt<Image>({0, 170}, "icons/tick", Vec2(120)));
  }

  // Holds both prices and the buy button, so that ShowBought can hide them together.
  Node& sale;
};

}  // namespace

ChristmasPanel::ChristmasPanel() : Popup("christmas", UIType::ChrismateEventPanel, Tr("christmas_title"), kBoardSize) {
  Body().position.y = 56;
  Body().Add<Image>("christmas/night");
  auto& sky = Body().Add();
  // Keeps the snow 45 inside each edge of the board.
  sky.clip = Rect::Centred(kBoardSize - 90.f);
  const ParticleStyle snow{.picture = "fx/snowflake",
                           .life = 7,
                           .area = kBoardSize,
                           .heading = 90,
                           .spread = 40,
                           .speed = 70,
                           .startScale = 0.6f,
                           .endScale = 0.4f,
                           .spin = 60,
                           .pace = Pace::Real};
  sky.AddAt<Particles>({0, -200}, snow, 9.f).Burst(30);
  for (std::size_t i = 0; i < kPackLooks.size(); ++i) {
    PopIn(Body().AddAt<ChristmasPackController>({RowPlace(i, kPackLooks.size(), 390), 26}, i),
          0.1f * static_cast<float>(i + 1));
  }
  Body().Add<Image>("christmas/garland");
  Body().AddAt<Countdown>({0, kBoardSize.y / 2 - 30}, ChristmasOffer::SecondsLeft, DaysHoursMinutes, Vec2{360, 68});
  AddCloseButton();
}

ChristmasEventController::ChristmasEventController()
    : eventBtn(Add<SideButton>("christmas_offer", "christmas/emblem", Text(), [this] { OnClickOpenPanel(); })) {
  Sway(eventBtn.icon, 6, 1.8f);
  eventBtn.ShowCountdown(ChristmasOffer::SecondsLeft, DaysHoursMinutes);
  eventBtn.SetActive(false);
}

void ChristmasEventController::Start() {
  if (!ChristmasOffer::IsEventActive()) {
    // Uses up this run's greeting: should the event become active later in the run, the panel
    // still does not open by itself.
    ChristmasOffer::Instance().isFirstOpen = false;
    return;
  }
  After(kShowDelay, [this] {
    // With every pack bought the button stays hidden, and WillGreet is false as well, so the menu
    // has no greeting to wait for.
    if (!ChristmasOffer::HasPackLeft()) return;
    eventBtn.SetActive(true);
    if (ChristmasOffer::Instance().isFirstOpen) WhenNoPopupIsUp(*this, [this] { Greet(); });
  });
}

bool ChristmasEventController::WillGreet() {
  return ChristmasOffer::Instance().isFirstOpen && ChristmasOffer::IsEventActive() && ChristmasOffer::HasPackLeft();
}

void ChristmasEventController::Greet() {
  // Both tests are made again because the player may have opened the panel with the button while
  // the greeting was waiting.
  if (ChristmasOffer::Instance().isFirstOpen && FindOpenPopup<ChristmasPanel>() == nullptr) OnClickOpenPanel();
}

void ChristmasEventController::OnClickOpenPanel() {
  ShowPopup<ChristmasPanel>().closed.Connect(*this, [this] { After(kCloseDelay, [this] { OnPanelGone(); }); });
}

void ChristmasEventController::OnPanelGone() {
  // The flag is cleared before the signal is raised, so a listener that asks WillGreet is told
  // false. Later closings find it cleared and raise nothing.
  if (std::exchange(ChristmasOffer::Instance().isFirstOpen, false)) greetingEnded.Raise();
  eventBtn.SetActive(ChristmasOffer::HasPackLeft());
}

}  // namespace dravola
