/*
 * Buys products through LocalStore and checks that a payment ends in exactly one grant, or in none
 * if it fails. The store holds a purchase as pending until the player's record has been saved with
 * its contents, so a kill, a lost button or a record that cannot be written delays the grant
 * without losing or repeating it. The tests set how long the store takes or how it fails, press a
 * PriceButton, and look at the record, the settings, the pending list and the notice.
 */
#include <filesystem>

#include "game/shop/store/iap_transaction_status.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/packs.h"
#include "game/shop/store/price_button.h"
#include "hosts/standins/local_store.h"
#include "shop/shop_test.h"

namespace dravola {
namespace {

namespace fs = std::filesystem;

class PurchasesTest : public ShopTest {
 protected:
  PurchasesTest() { PrepareBuyer(); }

  static Node& Sell(const std::string& productId) { return ActiveScene().Add<PriceButton>("sell", productId); }
  static LocalStore& TestStore() { return *FindOnStage<LocalStore>(); }

  // What the starter pack gives touches both the record and the settings.
  static void ExpectOneStarterPack(int rubiesBefore) {
    EXPECT_EQ(Data().Ruby(), rubiesBefore + 200);
    EXPECT_EQ(Data().RemoveAds(), 1);
    EXPECT_FLOAT_EQ(Data().UserIapValue(), 1.99f);
    EXPECT_FLOAT_EQ(Settings::Instance().GetFloat(stored::kIapValue), 1.99f);
    EXPECT_EQ(Settings::Instance().GetInt(stored::kHasBoughtStarterPack), 1);
    EXPECT_TRUE(TestStore().Pending().empty());
  }
};

TEST_F(PurchasesTest, EveryProductCanBeBoughtAndIsThereAfterARestart) {
  int rubies = Data().Ruby();
  float spent = 0;
  for (const Pack& pack : Packs::BuiltIn().packs) {
    if (pack.price == 0) continue;
    // Buying the bank empties it, so it is filled to 60, enough to be sold, before the contents
    // and the button are asked for.
    Data().SetPbRuby(60);
    rubies += Offers::Instance().ContentsOf(pack.id).rubies;
    spent += pack.price;
    Node& button = Sell(pack.id);
    Buy("sell");
    button.Destroy();
    ASSERT_EQ(Data().idIAP, pack.id);
  }
  KillAndReload();
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_FLOAT_EQ(Data().UserIapValue(), spent);
}

TEST_F(PurchasesTest, APurchasePaidBeforeAKillIsGrantedWholeAtTheNextStart) {
  const int rubies = Data().Ruby();
  // Buy waits 0.6 s, far less than 60, so the kill comes before the grant. The second start checks
  // that it is not granted again.
  TestStore().completionSeconds = 60;
  Sell(ProductId("starterpack"));
  Buy("sell");
  EXPECT_TRUE(Shows("Processing"));
  EXPECT_EQ(Data().Ruby(), rubies);
  for (int start = 0; start < 2; ++start) {
    KillAndReload();
    ExpectOneStarterPack(rubies);
  }
}

TEST_F(PurchasesTest, AKillInTheMiddleOfTheGrantNeitherLosesNorRepeatsIt) {
  const int rubies = Data().Ruby();
  // Each signal copies the data folder at its moment while the purchase runs on to its end. The
  // loop below then puts one copy back and kills the game, as if it had died at that moment.
  const auto keep = [this](const char* name) {
    return [this, name] { fs::copy(options.dataFolder, scratch / name, fs::copy_options::recursive); };
  };
  Node& button = Sell(ProductId("starterpack"));
  Data().onDataChange.Connect(button, keep("before_the_save"));
  Data().uploadDue.Connect(button, keep("after_the_save"));
  Buy("sell");

  for (const char* moment : {"before_the_save", "after_the_save"}) {
    SCOPED_TRACE(moment);
    fs::remove_all(options.dataFolder);
    fs::copy(scratch / moment, options.dataFolder, fs::copy_options::recursive);
    KillAndReload();
    ExpectOneStarterPack(rubies);
  }
}

TEST_F(PurchasesTest, APurchaseStaysPendingWhileTheRecordCannotBeSaved) {
  const int rubies = Data().Ruby();
  const fs::path record = fs::path(options.dataFolder) / "data.dat";
  fs::remove(record);
  // A directory that is not empty now has the record's name, so the record can be neither written
  // nor simply replaced.
  fs::create_directories(record / "in_the_way");
  Sell(ProductId("starterpack"));
  Buy("sell");
  game->Wait(6);
  EXPECT_EQ(TestStore().Pending().size(), 1u);

  fs::remove_all(record);
  game->Wait(6);
  KillAndReload();
  ExpectOneStarterPack(rubies);
}

TEST_F(PurchasesTest, ALatePurchaseIsGrantedWithoutItsPanel) {
  const int rubies = Data().Ruby();
  TestStore().completionSeconds = 5;
  Node& button = Sell(ProductId("starterpack"));
  Buy("sell");
  // The button goes 0.6 s into a purchase that takes 5, so the grant cannot depend on it.
  button.Destroy();
  game->Wait(5);
  ExpectOneStarterPack(rubies);
  EXPECT_FALSE(IAPTransactionStatus::Instance().IsShown());
}

TEST_F(PurchasesTest, AFailureGivesNothingAndGoesByADoubleTapOrByItself) {
  const int rubies = Data().Ruby();
  Sell(ProductId("rubies1"));
  Press("sell");
  Press("store/cancel");
  // The second tap comes 0.3 s after the first, too late for a double tap; the third, 0.15 s after
  // the second, makes one and closes the notice.
  for (const double gap : {0.3, 0.15, 0.1}) {
    EXPECT_TRUE(Shows("cancelled"));
    game->Tap("purchase_status");
    game->Wait(gap);
  }
  EXPECT_FALSE(Shows("Failed"));

  TestStore().failure = PurchaseFailure::PaymentDeclined;
  Buy("sell");
  EXPECT_TRUE(Shows("declined"));
  game->Wait(7);
  EXPECT_FALSE(Shows("Failed"));
  EXPECT_EQ(Data().Ruby(), rubies);
  EXPECT_EQ(Data().UserIapValue(), 0);
}

TEST_F(PurchasesTest, TheRemoteTableReplacesTheBuiltInOneUnlessItIsEmptyOrBroken) {
  SetRemote(remote_key::kPacks, R"({"packs": [{"id": "a", "rubyAmount": 5}, {"id": "a", "rubyAmount": 9}]})");
  // Of two rows with the same id the first counts; the starter pack, absent from this table, has a
  // lifetime of 0.
  EXPECT_EQ(IAPPackHelper::GetPackRubyAmount("a"), 5);
  EXPECT_EQ(IAPPackHelper::GetPackLifeTime(ProductId("starterpack")), 0);
  for (const char* text : {"", R"({"packs": [{"id": 3}]})"}) {
    SetRemote(remote_key::kPacks, text);
    EXPECT_EQ(IAPPackHelper::GetPackLifeTime(ProductId("starterpack")), 86400);
  }
}

// The notice keeps the back key from what is under it: the key closes a failure, and waits out a purchase.
TEST_F(PurchasesTest, TheBackKeyReachesTheNoticeAndNothingUnderIt) {
  EnterMenu();
  Press("open_shop");
  Press("tab_rubies");
  TestStore().completionSeconds = 3;
  Press("rubies1/buy");
  Press("store/buy");
  game->Back();
  game->Wait(0.5);
  EXPECT_TRUE(Shows("Processing"));
  EXPECT_EQ(Stack(), (std::vector{UIType::ShopPanel, UIType::none}));
  game->Wait(3);
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});

  Press("rubies1/buy");
  game->Back();
  game->Wait(0.5);
  EXPECT_TRUE(Shows("cancelled"));
  game->Back();
  game->Wait(0.5);
  EXPECT_FALSE(IAPTransactionStatus::Instance().IsShown());
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});
}

}  // namespace
}  // namespace dravola
