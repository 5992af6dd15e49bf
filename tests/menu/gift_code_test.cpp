/*
 * Types a gift code against a local server and checks what reaches the player's record. TypeCode
 * starts the server with scripted replies, launches the menu and enters the code; ClaimGift goes
 * on to accept the gift and returns the record from before, for comparison. The tests set apart
 * gifts that are granted whole, gifts that lose only the lines that cannot be used, and replies
 * that are refused altogether.
 */
#include <fmt/format.h>

#include <limits>

#include "engine/scene/stage.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/player/data_controller.h"
#include "game/wallet/reward_item_controller.h"
#include "support/loopback_server.h"
#include "support/menu_test.h"

namespace dravola {
namespace {

using Reply = LoopbackServer::Reply;

// Wraps a pack as the back end does: {"GoldAmount":9} becomes
// {"result":{"gift":{"GoldAmount":9}}}, with status 200.
Reply Gift(const std::string& pack) { return {200, R"({"result":{"gift":)" + pack + "}}"}; }

class GiftCode : public MenuTest {
 protected:
  // The back end answers the checks with `replies`, in turn.
  void TypeCode(std::vector<Reply> replies) {
    // The handler keeps its own copy of the replies, as it outlives this call, and is mutable so
    // that it can count them. A check beyond the last reply makes at() throw, and a request for
    // another address gets a 500.
    server.emplace([replies, next = std::size_t{0}](const LoopbackServer::Request& request) mutable {
      return request.target == "/api/giftcode/check" ? replies.at(next++) : Reply{500};
    });
    // The server has to be up before this, to have an address, and the address has to be set
    // before the menu is launched.
    options.deployment = {{"backend.url", server->Url()}};
    LaunchMenu();
    Press("avatar");
    Press("settings/gift_code");
    game->Type("SOUP");
  }

  // Claims the one gift of `pack` from its pop-up, and answers the record from before.
  GameData ClaimGift(const std::string& pack) {
    TypeCode({Gift(pack)});
    // A copy, taken after the code is typed and before the claim, so that the claim cannot change
    // it.
    GameData before = DataController::Instance().GetGameData();
    Press("gift_code/claim");
    Press("reward/claim");
    return before;
  }

  // Empty until TypeCode fills it; as a member it goes on answering until the test ends.
  std::optional<LoopbackServer> server;
};

TEST_F(GiftCode, AGoodCodeHandsItsGiftToTheRewardPopup) {
  const GameData before = ClaimGift(R"({"GoldAmount":100,"RubyAmount":5,"ItemId":[101000],"ItemAmount":[2]})");
  const GameData& after = DataController::Instance().GetGameData();
  EXPECT_EQ(after.gold, before.gold + 100);
  EXPECT_EQ(after.ruby, before.ruby + 5);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Pudding), before.GetItemQuantity(ItemType::Pudding) + 2);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(GiftCode, AnUnknownItemOrAnAmountNoStockCanHoldIsLeftOutOfTheGift) {
  // Only the second line is good: 424242 is no known item, 5000000000 is more than an int holds,
  // and "x" is not an id.
  const GameData before =
      ClaimGift(R"({"GoldAmount":100,"ItemId":[424242,101000,100000,"x"],"ItemAmount":[1,2,5000000000,1]})");
  const GameData& after = DataController::Instance().GetGameData();
  EXPECT_EQ(after.gold, before.gold + 100);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Pudding), before.GetItemQuantity(ItemType::Pudding) + 2);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Anti_OverCook), before.GetItemQuantity(ItemType::Anti_OverCook));
  // The unknown id has not added an entry of its own to the record.
  EXPECT_EQ(after.itemStates.size(), before.itemStates.size());
  EXPECT_TRUE(Logged("424242 is not a booster"));
}

// The back end has spent the code by now, so a line that the record cannot hold costs only itself.
TEST_F(GiftCode, ALineTheRecordCannotHoldIsLeftOutAndTheRestGranted) {
  // Gold and energy time are both beyond 2147483647 and are dropped, while the 5 rubies go
  // through. The two ids have one amount between them, so the first is granted and the second is
  // not.
  const GameData before = ClaimGift(R"({"GoldAmount":5000000000,"RubyAmount":5,"UnlimitedEnergyTime":3000000000,)"
                                    R"("ItemId":[101000,100000],"ItemAmount":[2]})");
  const GameData& after = DataController::Instance().GetGameData();
  EXPECT_EQ(after.gold, before.gold);
  EXPECT_EQ(after.ruby, before.ruby + 5);
  EXPECT_EQ(after.unlimitedEnergyTime, before.unlimitedEnergyTime);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Pudding), before.GetItemQuantity(ItemType::Pudding) + 2);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Anti_OverCook), before.GetItemQuantity(ItemType::Anti_OverCook));
  EXPECT_TRUE(Logged("GoldAmount"));
  EXPECT_TRUE(Logged("UnlimitedEnergyTime"));
  EXPECT_TRUE(Logged("2 ids and 1 amounts"));
}

// A reply may list a booster on any number of lines: the pop-up shows one card for each booster, and the lines add
// up to what a stock can hold.
TEST_F(GiftCode, TheLinesOfOneBoosterAddUpToOneCard) {
  // The lines alternate between two boosters, so each of them comes to 1000.
  std::string ids;
  std::string amounts;
  for (int line = 0; line < 2000; ++line) {
    ids += fmt::format("{},", line % 2 == 0 ? ItemType::Pudding : ItemType::Anti_OverCook);
    amounts += "1,";
  }
  // Doubled braces are fmt's way of writing one. Both lists end in a comma, which joins them to
  // the two lines for 102000.
  const std::string pack = fmt::format(R"({{"GoldAmount":100,"ItemId":[{}102000,102000],)"
                                       R"("ItemAmount":[{}2147483647,2147483647]}})",
                                       ids, amounts);
  TypeCode({Gift(pack)});
  // With three in stock, the two largest amounts would overflow; the stock must stop at the
  // largest int.
  DataController::Instance().AddItem(ItemType::IceCream, 3);
  const GameData before = DataController::Instance().GetGameData();
  Press("gift_code/claim");
  // Gold and the three boosters, however many lines each had.
  EXPECT_EQ(FindAllOnStage<RewardItemController>().size(), 4);
  Press("reward/claim");

  const GameData& after = DataController::Instance().GetGameData();
  EXPECT_EQ(after.gold, before.gold + 100);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Pudding), before.GetItemQuantity(ItemType::Pudding) + 1000);
  EXPECT_EQ(after.GetItemQuantity(ItemType::Anti_OverCook), before.GetItemQuantity(ItemType::Anti_OverCook) + 1000);
  EXPECT_EQ(after.GetItemQuantity(ItemType::IceCream), std::numeric_limits<int>::max());
  EXPECT_TRUE(Stack().empty());
}

// As a null list is: the code is spent, so the rest of the gift is granted.
TEST_F(GiftCode, ItemsThatAreNotAListAreNoItems) {
  // In the first pack neither field is a list; in the second only the amounts are wrong, and the
  // ids alone grant nothing.
  for (const char* items : {R"("ItemId":100000,"ItemAmount":1)", R"("ItemId":[100000],"ItemAmount":{"a":1})"}) {
    // Otherwise the first pack's message would satisfy the log check for the second.
    logLines.clear();
    const GameData before = ClaimGift(fmt::format(R"({{"GoldAmount":9,{}}})", items));
    const GameData& after = DataController::Instance().GetGameData();
    EXPECT_EQ(after.gold, before.gold + 9) << items;
    EXPECT_EQ(after.itemStates.size(), before.itemStates.size()) << items;
    EXPECT_EQ(after.GetItemQuantity(ItemType::Anti_OverCook), before.GetItemQuantity(ItemType::Anti_OverCook));
    EXPECT_TRUE(Logged("expected a list")) << items;
  }
}

TEST_F(GiftCode, FaultyRepliesGrantNothingAndTheFifthClosesThePopup) {
  // No gift at all, three gifts with a negative amount, and a 401. Unlike an amount that is too
  // large, a negative one spoils the whole gift, so the good gold, rubies or item beside it are
  // not granted either.
  const std::vector<Reply> replies{{200, R"({"result":{}})"},
                                   Gift(R"({"GoldAmount":9,"RubyAmount":-5})"),
                                   Gift(R"({"GoldAmount":-5000000000,"RubyAmount":5})"),
                                   Gift(R"({"GoldAmount":9,"ItemId":[101000,100400],"ItemAmount":[1,-2]})"),
                                   {401}};
  TypeCode(replies);
  const int gold = DataController::Instance().Gold();
  for (const Reply& reply : replies) {
    // After each of the first four failures the settings panel is still open, ready for another
    // try.
    ASSERT_EQ(Stack(), std::vector{UIType::SettingPanel}) << reply.body;
    Press("gift_code/claim");
    Press("gift_code/ok");
  }
  EXPECT_TRUE(Stack().empty());
  EXPECT_EQ(DataController::Instance().Gold(), gold);
}

}  // namespace
}  // namespace dravola
