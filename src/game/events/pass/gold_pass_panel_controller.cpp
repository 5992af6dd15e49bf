/*
 * Builds the gold pass's offer pop-up and its card in the shop, and ties the purchase to the
 * stored pass. RegisterGoldPass names the setting that marks the pass as bought and hooks the card
 * into the rubies tab; tapping the card opens the pop-up, whose price button carries the same
 * product. Neither view is told of a purchase: both ask IsGoldPassOnSale in Update and go away
 * once it answers false.
 */
#include "game/events/pass/gold_pass_panel_controller.h"

#include "game/events/pass/pass_mascot.h"
#include "game/events/pass/pass_season.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/price_button.h"
#include "game/shop/store/products.h"

namespace dravola {
namespace {

constexpr Vec2 kBoardSize{1240, 740};
constexpr Color kCardColour = Color::Rgb(0x9455dc);

void AddPerk(Node& board, int line, std::string_view picture, Text words) {
  auto& row = board.AddAt<Image>({220, static_cast<float>(line) * 170 - 170}, "ui/card_gold", Vec2{660, 156});
  Sway(row.AddAt<Image>({-236, -6}, picture, Vec2{140, 116}), 3, 2.5f);
  row.AddAt<Label>({74, -6}, std::move(words), theme::kBody.Sized(36), Vec2{460, 110});
  PopIn(row, 0.1f + 0.1f * static_cast<float>(line));
}

}  // namespace

GoldPassPanelController::GoldPassPanelController() : Popup("gold_offer", UIType::none, Tr("gold_pass"), kBoardSize) {
  AddRays(Body(), {}, 1800).SetDepth(-1);
  AddRays(Body(), {-350, -20}, 470);
  Bob(Body().AddAt<Image>({-350, -165}, "pass/gold_pass", Vec2(310)), 7);
  Body().AddAt<PassMascot>({-350, 280}).SetScale(0.76f);
  AddPerk(Body(), 0, "heaps/rubies_3", Tr("gold_pass_perk_rewards", event_pass::kTiers));
  // The picture is taken from the first gold reward of tier 0, so it follows the tiers' data.
  AddPerk(Body(), 1, RewardPicture(event_pass::RewardsOf(event_pass::Track::Gold, 0).front().itemId),
          Tr("gold_pass_perk_welcome"));
  AddPerk(Body(), 2, "pass/chest", Tr("gold_pass_perk_chest"));
  Body().AddAt<PriceButton>({0, kBoardSize.y / 2 - 20}, "buy", ProductId(product::kGoldPass));
  AddCloseButton();
}

void GoldPassPanelController::Update() {
  if (!event_pass::IsGoldPassOnSale()) Close();
}

PackShopEventPassController::PackShopEventPassController() : ShopCard("gold_pass", Tr("gold_pass"), kCardColour) {
  Bob(AddAt<Image>(kPicturePlace, "pass/gold_pass", Vec2(270)), 6);
  AddAt<Label>({0, 96}, Tr("gold_pass_card", event_pass::kTiers), theme::kBody.Sized(30), Vec2{290, 84});
  AddAt<TextButton>(
      kButtonPlace, "open", Tr("gold_pass_view"), theme::kGo, [] { ShowPopup<GoldPassPanelController>(); },
      kButtonSize);
}

void PackShopEventPassController::Update() {
  if (!event_pass::IsGoldPassOnSale()) SetActive(false);
}

void RegisterGoldPass() {
  Offers::Instance().Register(ProductId(product::kGoldPass), {.boughtKeys = {event_pass::kGoldPass.Key()}});
  ShopStalls& stalls = ShopStalls::Instance();
  // The sale is checked as the shelf is built; a card already standing there is hidden by its own
  // Update.
  stalls.stallBuilding.Connect(stalls, [](ShopTab tab, Shelf& shelf) {
    if (tab == ShopTab::Rubies && event_pass::IsGoldPassOnSale()) shelf.AddCard<PackShopEventPassController>();
  });
}

}  // namespace dravola
