/*
 * Checks how pop-ups share the screen, the taps and the back key. Small question pop-ups are
 * opened over an empty scene, and the tests compare the back-stack, listed from bottom to top,
 * with what can be tapped. Guides come into it too: a spotlight, a tour or a hint takes the back
 * key while it shows and gives way to a page that opens above it. Counters in the fixtures record
 * answers, unused back presses and lost spotlights.
 */
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "game/guidance/hints/hint.h"
#include "game/ui/item_message_panel.h"
#include "game/ui/spotlight.h"
#include "game/ui/spotlight_tour.h"
#include "game/wallet/balance_bar.h"
#include "support/game_test.h"

namespace dravola {
namespace {

// A pop-up with a close button and a "yes" that counts an answer and closes. It keeps a reference
// to the caller's counter, which must outlive it.
struct Question : Popup {
  Question(std::string name, UIType type, int& answers) : Popup(std::move(name), type, "Question", {900, 600}) {
    AddCloseButton();
    AddButton("yes", "Yes", theme::kGo, [this, &answers] {
      ++answers;
      Close();
    });
  }
};

// Each holds something of its own.
struct Gift : Question {
  // The flag lets several gifts be open at once, where a second copy of another pop-up would be
  // dropped.
  explicit Gift(int& answers) : Question("gift", UIType::RewardPanel, answers) { isOneOfMany = true; }
};

// A full-screen page, drawn under the balances' buttons.
struct Page : Question {
  explicit Page(int& answers) : Question("page", UIType::EventDetailPanel, answers) {
    SetDepth(BalanceBar::kUnderPlusDepth);
  }
};

// Launches the game in its constructor, so each test begins with a running, empty scene. `scene`
// refers to that scene, so a test must not launch again and go on using it.
class PopupTest : public GameTest {
 protected:
  PopupTest() : scene(LaunchEmpty()) {
    // Runs only when a back press finds no pop-up to close.
    UIController::Instance().HandleBackKey(scene, [this] { ++backsWithNothingOpen; });
  }

  // A guide that `lead` starts on the "yes" of a question is showing when a page opens over the question by itself.
  // The page is drawn on top, as it is the back-stack's top; the guide gives it the screen and the back key, and
  // comes back once it has gone.
  void ExpectTheGuideToWaitForAPageOverItsPanel(const std::function<void(Button& yes)>& lead) {
    auto& question = ShowPopup<Question>("harvest", UIType::OrangeHarvestPanel, answers);
    lead(*question.Find<Button>("yes"));
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
    // While the guide shows, it holds the back key, so the page that follows has to win it back.
    ASSERT_FALSE(UIController::Instance().CanBack());

    ShowPopup<Page>(answers);
    game->Wait(0.5);
    EXPECT_EQ(Stack(), (std::vector{UIType::OrangeHarvestPanel, UIType::EventDetailPanel}));
    EXPECT_TRUE(game->CanTap("page/close"));
    EXPECT_FALSE(game->CanTap("harvest/close"));
    EXPECT_FALSE(game->CanTap("hint/target"));
    EXPECT_TRUE(UIController::Instance().CanBack());

    // Closes the page and not the question, which shows that the guide had let go of the key and
    // that the page was on top.
    game->Back();
    EXPECT_EQ(Stack(), std::vector{UIType::OrangeHarvestPanel});
    ASSERT_TRUE(game->WaitUntil([this] { return game->CanTap("hint/target"); }, 2));
    EXPECT_FALSE(UIController::Instance().CanBack());
    // Ends the guide with the tap it asks for; the callers then check what that tap did.
    Press("hint/target");
  }

  Node& scene;
  int answers = 0;
  int backsWithNothingOpen = 0;
};

TEST_F(PopupTest, BackKeyClosesFromTheTopAlsoInAFrozenGame) {
  // With game time at a standstill, pop-ups must still open, close and leave the stage.
  Time::SetScale(0);
  ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  ItemMessagePanel::Show("Hello");
  EXPECT_EQ(Stack(), (std::vector{UIType::ShopPanel, UIType::ItemMessagePanel}));

  UIController::Instance().SetCanBack(false);
  game->Back();
  // A barred back key closes nothing, so both pop-ups stay.
  EXPECT_EQ(Stack().size(), 2U);

  UIController::Instance().SetCanBack(true);
  game->Back();
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});
  // The message has gone already. This press closes the shop, and the next finds nothing open,
  // which is the one press that is counted.
  game->Back();
  game->Back();
  game->Wait(0.3);
  EXPECT_EQ(backsWithNothingOpen, 1);
  EXPECT_EQ(scene.Find<Popup>(), nullptr);
}

// A sheet over the scenes, such as an advert or the store, is drawn over every scene's pop-up. One of the scene's that
// opens by itself while the sheet shows lies under it on the back-stack too, so back first closes what is seen.
TEST_F(PopupTest, OneThatOpensUnderASheetOverTheScenesComesAfterItForTheBackKey) {
  ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  Stage::Instance().Services().Add<Question>("advert", UIType::none, answers);
  ShowPopup<Question>("locked", UIType::RestaurantUnlockPanel, answers);
  // The sheet was opened second but is listed last, above the pop-up that opened after it.
  EXPECT_EQ(Stack(), (std::vector{UIType::ShopPanel, UIType::RestaurantUnlockPanel, UIType::none}));

  game->Back();
  game->Wait(0.5);
  EXPECT_EQ(FindOnStage<Popup>("advert"), nullptr);
  EXPECT_EQ(Stack(), (std::vector{UIType::ShopPanel, UIType::RestaurantUnlockPanel}));
  EXPECT_TRUE(game->CanTap("locked/close"));
  game->Back();
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});
}

TEST_F(PopupTest, LeavesTheStackByItsOwnEntryHoweverItGoes) {
  auto& shop = ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  auto& energy = ShowPopup<Question>("energy", UIType::EnergyPanel, answers);
  auto& unlisted = ShowPopup<Question>("unlisted", UIType::none, answers);
  ShowPopup<Question>("reward", UIType::RewardPanel, answers);

  // Bars the back key only; closing from code still works.
  UIController::Instance().SetCanBack(false);
  shop.Close();
  // The second call must change nothing. If closing took off whatever was on top, the reward would
  // be lost here.
  shop.Close();
  unlisted.Close();
  EXPECT_EQ(Stack(), (std::vector{UIType::EnergyPanel, UIType::RewardPanel}));
  // Destroyed without being closed first, it must still take its own entry along.
  energy.Destroy();
  EXPECT_EQ(Stack(), std::vector{UIType::RewardPanel});
}

TEST_F(PopupTest, KeepsTapsFromWhatIsUnderItAndAnswersOnce) {
  int tapsUnderneath = 0;
  scene.AddAt<Button>({-800, 0}, "under", Vec2(100), [&] { ++tapsUnderneath; });
  auto& question = ShowPopup<Question>("question", UIType::ShopPanel, answers);
  game->Wait(0.5);
  // The button underneath is not among the targets while the question is open.
  EXPECT_EQ(game->TargetNames(), (std::vector<std::string>{"Empty/question/yes", "Empty/question/close"}));

  game->TapAt({-800, 0});
  const Vec2 yes = question.Find("yes")->WorldPosition();
  game->TapAt(yes);
  // This tap comes while the question is closing. It must neither count as a second answer nor
  // fall through to the scene.
  game->TapAt(yes);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(tapsUnderneath, 0);
  game->Wait(0.3);
  game->Tap("under");
  EXPECT_EQ(tapsUnderneath, 1);
}

// The control's own action fails the test, because the spotlight takes the tap itself and does not
// pass it on.
TEST_F(PopupTest, SpotlightTakesOneTapInAHoleThatFollowsItsControl) {
  auto& control = scene.AddAt<Button>({-500, 300}, "control", Vec2(120), [] { FAIL(); });
  scene.Add<Spotlight>(Spotlight::At(control), "Tap here!", Spotlight::Takes::TapInHole, [this] { ++answers; });
  game->Wait(0.5);
  control.position = {400, -200};
  // One step is enough for the hole to follow. A tap at the old place then does nothing, the first
  // at the new place counts, and the second finds the spotlight used up.
  game->Step();

  game->TapAt({-500, 300});
  EXPECT_EQ(answers, 0);
  game->TapAt({400, -200});
  game->TapAt({400, -200});
  EXPECT_EQ(answers, 1);
}

// Five pop-ups are asked for and four open: the second shop is dropped, while both gifts stay.
TEST_F(PopupTest, OneThatIsOpenIsNotOpenedAgainTillItCloses) {
  // As two taps in one frame would.
  auto& shop = ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  ShowPopup<Question>("energy", UIType::EnergyPanel, answers);
  ShowPopup<Gift>(answers);
  ShowPopup<Gift>(answers);
  game->Step();
  EXPECT_EQ(Stack(), (std::vector{UIType::ShopPanel, UIType::EnergyPanel, UIType::RewardPanel, UIType::RewardPanel}));
  EXPECT_EQ(FindAllOnStage<Question>().size(), 4U);

  // A closed pop-up no longer blocks its name, even with no frame in between. The new shop goes on
  // top of the stack and not back to its old place.
  shop.Close();
  ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  game->Wait(0.5);
  EXPECT_EQ(Stack(), (std::vector{UIType::EnergyPanel, UIType::RewardPanel, UIType::RewardPanel, UIType::ShopPanel}));
}

// The tour has a single step, so the tap on its target completes it and its callback runs once.
// The back key is free again afterwards.
TEST_F(PopupTest, ATourWaitsForAPageThatOpensOverItsPanel) {
  int tours = 0;
  ExpectTheGuideToWaitForAPageOverItsPanel([&tours](Button& yes) {
    yes.Parent()->Add<SpotlightTour>(std::vector<SpotlightTour::Step>{{Spotlight::At(yes), "Tap here!"}},
                                     [&tours] { ++tours; });
  });
  EXPECT_EQ(tours, 1);
  EXPECT_TRUE(UIController::Instance().CanBack());
}

// The hint's tap presses the real button, so the question counts an answer and closes, which
// leaves the stack empty.
TEST_F(PopupTest, AHintWaitsForAPageThatOpensOverItsPanel) {
  ExpectTheGuideToWaitForAPageOverItsPanel([](Button& yes) { Hint::InMenu(yes, {HintStep::Press(yes, "Tap here!")}); });
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(UIController::Instance().CanBack());
}

// A caller may wait for `closed`, as the store's purchase sheet does; it hears of a copy that goes unseen too, also in
// a frozen game.
TEST_F(PopupTest, ACopyThatIsNotOpenedStillSaysItHasClosed) {
  Time::SetScale(0);
  ShowPopup<Question>("shop", UIType::ShopPanel, answers);
  int closings = 0;
  // The signal is connected after the call returns, so the copy must not report its closing during
  // the call, or nobody would hear it.
  ShowPopup<Question>("shop", UIType::ShopPanel, answers).closed.Connect(scene, [&closings] { ++closings; });
  game->Wait(0.5);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(Stack(), std::vector{UIType::ShopPanel});
  EXPECT_EQ(FindAllOnStage<Question>().size(), 1U);
}

// Adds a list 1000 wide with content 4000 long, so that a control can lie out of view and has to
// be scrolled to.
class SpotlightInAList : public PopupTest {
 protected:
  SpotlightInAList() : list(scene.Add<ScrollView>("list", Vec2{1000, 400}, ScrollView::Axis::Horizontal)) {
    list.SetContentLength(4000);
  }

  // Counts both ends of a spotlight: the tap in its hole, and the signal that its control was
  // lost.
  Spotlight& PointAt(Node& control) {
    auto& spotlight =
        scene.Add<Spotlight>(Spotlight::At(control), "Tap here!", Spotlight::Takes::TapInHole, [this] { ++answers; });
    spotlight.lost.Connect(scene, [this] { ++losses; });
    return spotlight;
  }

  ScrollView& list;
  int losses = 0;
};

TEST_F(SpotlightInAList, BringsItsControlIntoViewAndKeepsItThere) {
  auto& control = list.Content().AddAt<Button>({3000, 0}, "control", Vec2(120), [] {});
  PointAt(control);
  game->Step();
  const Rect area = control.WorldTapArea();
  // The intersection equals the control's area only if all of that area lies inside the list.
  EXPECT_TRUE(list.WorldTapArea().Intersection(area) == area);

  // Scrolls the control out of view again. One step later the spotlight must have brought it back,
  // without counting it as lost.
  list.SetOffset(0);
  game->Step();
  EXPECT_TRUE(game->CanTap("hint/target"));
  game->Tap("hint/target");
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(losses, 0);
}

TEST_F(SpotlightInAList, TellsOnceWhenItsControlGoesOrCannotBeSeen) {
  // At 4600 the control lies past the content's end at 4000, so no scrolling can show it.
  auto& beyondTheEnd = list.Content().AddAt<Button>({4600, 0}, "beyond", Vec2(120), [] {});
  PointAt(beyondTheEnd);
  // The loss is told after about a second: not yet at 0.9, but by 1.1.
  game->Wait(0.9);
  EXPECT_EQ(losses, 0) << "it may be on its way";
  game->Wait(0.2);
  EXPECT_EQ(losses, 1);

  auto& hidden = list.Content().AddAt<Button>({500, 0}, "hidden", Vec2(120), [] {});
  PointAt(hidden);
  game->Wait(0.5);
  // An inactive control may come back, so it gets the same second before it counts as lost.
  hidden.SetActive(false);
  game->Wait(1.1);
  EXPECT_EQ(losses, 2);

  auto& destroyed = list.Content().AddAt<Button>({500, 0}, "destroyed", Vec2(120), [] {});
  PointAt(destroyed);
  game->Wait(0.5);
  // A destroyed control cannot come back, so its loss is told within two steps and not after a
  // second.
  destroyed.Destroy();
  game->Step();
  game->Step();
  EXPECT_EQ(losses, 3);
  // Two more seconds bring no further signal, so each of the three spotlights has told its loss
  // once.
  game->Wait(2);
  EXPECT_EQ(losses, 3);
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace dravola
