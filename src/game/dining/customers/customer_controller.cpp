/*
 * Runs a customer's visit as a chain of routines: walk in, wait, leave. Dishes arrive beside it
 * through ServeFood(), whose own routine shortens `foodOrders` and gives patience back; Waiting()
 * watches both and ends when either runs out. Leave() then releases the seat early, clears what
 * the visit left behind and returns the customer to the factory, ready for another Init().
 */
#include "game/dining/customers/customer_controller.h"

#include "engine/draw/particles.h"
#include "engine/scene/stage.h"
#include "game/dining/combo_bar_controller.h"
#include "game/dining/customers/customer_animation_controller.h"
#include "game/dining/customers/customer_factory.h"
#include "game/dining/customers/seat_controller.h"
#include "game/dining/food/food.h"
#include "game/dining/food/product.h"
#include "game/dining/level_tally.h"
#include "game/dining/prop_factory.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/catalogue/item_type.h"
#include "game/foundation/catalogue/level_data.h"
#include "game/foundation/message_manager.h"
#include "game/foundation/player/data_controller.h"
#include "game/goals/achivement_controller.h"

namespace dravola {
namespace {

using Clips = CustomerAnimationController;

constexpr float kOrderDelay = 0.3f;
constexpr float kServeSeconds = 0.15f;
constexpr float kServedScale = 0.25f;
// In seconds, not a share of the whole.
constexpr float kLeastPatience = 0.1f;
constexpr int kLastForgivingLevel = 5;
// On a screen wide enough to show the doors, customers fade in and out over this distance.
constexpr float kDoorway = 40;

// Those who walk pass behind those who sit.
constexpr int kWalkingDepth = 0;
constexpr int kSeatedDepth = 1;

void Send(const Message& message) { MessageManager::Instance().SendMessage(message); }

bool GoalIs(ObjectiveKind kind) { return CurrentLevel().ObjectiveType() == kind; }

// Nobody walks out on a beginner.
bool CanCustomerLeave() {
  // In chapter 1, level 3 without stars keeps its customers seated; one star, or level 6, lets
  // them go.
  const LevelData& level = CurrentLevel();
  return level.chapter != 1 || level.id > kLastForgivingLevel || level.Stars() > 0;
}

const Node* GoalIcon() { return LevelTally::Instance().objectiveIcon.Get(); }
void PulseGoalIcon() { LevelTally::Instance().propArrived.Raise(); }

// A copy of the dish flies from the plate into its picture on the board, and both shrink away.
void HandOver(Product& ordered, Vec2 from) {
  // The copy gets the same parent as the ordered picture, so `ordered.position` is a valid target
  // for it.
  Product& collected =
      ProductFactory::Instance().SpawnProductById(ordered.FoodId(), from + Units(0, 0.2f), *ordered.Parent());
  collected.SetScale(1);
  collected.MoveTo(ordered.position, kServeSeconds, ease::InQuad);
  for (Product* product : {&ordered, &collected}) {
    product->ScaleTo(kServedScale, kServeSeconds, ease::InQuint).Then([product] { product->Dispose(); });
  }
}

void AddPuddingEffect(Node& effect) {
  effect.Add<Particles>(ParticleStyle{.picture = "icons/heart",
                                      .area = {170, 60},
                                      .spread = 50,
                                      .speed = 110,
                                      .startScale = 0.2f,
                                      .endScale = 0.4f},
                        3.f);
  Bob(effect.AddAt<Image>({0, 175}, "icons/item_101000", Vec2(92)), 4);
}

}  // namespace

CustomerController::CustomerController(int customerId)
    : customerId(customerId), animationController(Add<Clips>(customerId)), puddingEffect(AddAt(Units(0, 2.2f))) {
  AddPuddingEffect(puddingEffect);
  puddingEffect.SetActive(false);
}

bool CustomerController::HasUnlock(int customerId) {
  // Ids below 310000 are open to every player; the rest must have been unlocked.
  return customerId < SANTA_SKIN_ID || DataController::Instance().HasUnlockCustomerSkin(customerId);
}

void CustomerController::Init(Visit visit, bool isPuddingActive) {
  position = visit.spawnPos;
  exitTarget = visit.exitPos;
  currentSeat = visit.seat;
  foodOrders = std::move(visit.foods);
  speed = visit.speed;
  waitTime = visit.waitTime;
  remainTime = waitTime;
  // Cleared before the pudding is applied, so that a customer about to walk in does not play the
  // happy clip.
  isWaiting = false;
  isLeaving = false;
  canUseIceCream = true;
  if (isPuddingActive) OnPuddingActive();
  Run(Act(visit.waitTimePercent));
}

// False while walking in and from the moment of leaving, even if the dish is still on the list.
bool CustomerController::CheckFood(int foodId) const { return isWaiting && std::ranges::count(foodOrders, foodId) > 0; }

void CustomerController::StopCustomer() {
  // A second Leave() would release the seat and count the customer twice.
  if (isLeaving) return;
  remainTime = 0;
  // The old visit has to end before Leave() starts, or Act() would go on to run a Leave() of its
  // own.
  StopRoutines();
  Run(Leave());
}

// The visit

Routine CustomerController::Act(float waitTimePercent) {
  co_await TakeASeat(waitTimePercent);
  co_await Waiting();
  co_await Leave();
}

Routine CustomerController::TakeASeat(float waitTimePercent) {
  animationController.SetSkeletonState(exitTarget.x < 0);
  animationController.PlayAnimation(Clips::kMove);
  alpha = 0;
  // Distance over speed: the fade lasts as long as it takes to walk kDoorway.
  FadeTo(1, kDoorway / kPixelsPerUnit / speed);
  co_await NextFrame();
  co_await MoveToTarget(currentSeat->WorldPosition());

  SetDepth(kSeatedDepth);
  currentSeat->Open(*this, static_cast<int>(foodOrders.size()));
  // The share is passed in because `remainTime` still holds the full time from Init(); the visit's
  // own share is applied only after the board has appeared.
  currentSeat->UpdateWaitBar(waitTimePercent);
  currentSeat->ShowHeart(GoalIs(ObjectiveKind::Hearts));
  if (GoalIs(ObjectiveKind::Hearts)) Send({DazozodMessageType::HeartGoal, {currentSeat->HeartPosition()}});
  animationController.PlayMood(waitTimePercent);
  if (Flourish().Range(0, 100) <= DataController::Instance().customerPercent) animationController.PlayAppearAudioClip();
  currentSeat->Play("Appear");
  co_await Seconds(kOrderDelay);

  remainTime = waitTime * waitTimePercent;
  // Set before ShowOrders() announces the dishes, so CheckFood() already accepts them when the
  // messages go out.
  isWaiting = true;
  ShowOrders();
}

void CustomerController::ShowOrders() {
  const int total = static_cast<int>(foodOrders.size());
  for (int i = 0; i < total; ++i) {
    Node& slot = currentSeat->GetProductPos(i, total);
    // The slot depends on the total as well as the index, which is why ArrangeBoard() places the
    // pictures again after each dish.
    Product& product = ProductFactory::Instance().SpawnProductById(foodOrders[i], slot.WorldPosition(), slot);
    product.PlayAppear();
    activeProducts.push_back(&product);
    Send({DazozodMessageType::OnFoodOrder, {product.FoodId(), product.WorldPosition()}});
  }
}

Routine CustomerController::Waiting() {
  const bool canCustomerLeave = CanCustomerLeave();
  while (remainTime > 0 && !foodOrders.empty()) {
    // A pudding stops the clock but not the loop, so dishes can still end the wait.
    if (!isUnderPuddingEffect) remainTime -= Time::Delta();
    // Must follow the subtraction: it keeps the time above 0 when the loop tests it, so only
    // serving every dish ends this wait.
    if (!canCustomerLeave) remainTime = std::max(remainTime, kLeastPatience);
    ShowPatience();
    // The flag is used up only once patience is below half, so the signal goes out once, until an
    // ice cream sets the flag again.
    if (PatienceShare() < kContentShare && std::exchange(canUseIceCream, false)) {
      LevelTally::Instance().iceCreamWanted.Raise(*this);
    }
    co_await NextFrame();
  }
  // Patience that ran out leaves a share of 0 or less, so only a customer who got every dish can
  // pass this test.
  if (PatienceShare() > kContentShare) GiveHeart();
}

void CustomerController::ShowPatience() {
  currentSeat->UpdateWaitBar(PatienceShare());
  currentSeat->ShowHeart(PatienceShare() >= kContentShare && GoalIs(ObjectiveKind::Hearts));
  animationController.UpdateWaitingAnimation(PatienceShare());
}

void CustomerController::GiveHeart() {
  // Counted in every level; the flying heart below is just for levels whose goal is hearts.
  LevelTally::Instance().OnCustomerGiveHeart();
  if (!GoalIs(ObjectiveKind::Hearts)) return;
  currentSeat->ShowHeart(false);
  PlaySfx("heart");
  PropFactory::Instance().SpawnHeart(currentSeat->HeartPosition(), GoalIcon(), PulseGoalIcon);
}

Routine CustomerController::Leave() {
  isWaiting = false;
  isLeaving = true;
  // The seat is free from here on, though the customer stays for 1 more second, or 2 if served.
  // Someone else may take it meanwhile, so the later steps ask Shows(*this) before they touch the
  // board.
  CustomerFactory::Instance().ReleaseSeat(*currentSeat);

  // Kept for the whole routine, since it also chooses the walk after the pauses.
  const bool isServed = foodOrders.empty();
  if (isServed) {
    animationController.PlayHappyAudioClip();
    Send({DazozodMessageType::OnOrderCompleted});
    co_await Seconds(0.5);
    if (currentSeat->Shows(*this)) currentSeat->ShowTick();
    co_await Seconds(0.5);
  } else {
    ReportUnserved();
  }

  // Empties the list as it disposes of the pictures, so the next visit does not begin with old
  // ones.
  for (Product* product : std::exchange(activeProducts, {})) product->Dispose();
  LevelTally::Instance().OnCustomerServed();
  AchivementController::Instance().OnCustomerServed();
  if (currentSeat->Shows(*this)) currentSeat->Play("Disappear");
  co_await Seconds(1);

  if (currentSeat->Shows(*this)) currentSeat->Close();
  SetDepth(kWalkingDepth);
  if (isServed) {
    animationController.PlayAnimation(Clips::kHappyOut);
  } else {
    animationController.PlayStormOut();
  }
  co_await MoveToTarget(exitTarget);

  LevelTally::Instance().OnCustomerLeave();
  OnPuddingDeactive();
  // Comes last, after the pudding is off, because the customer may be used again once it is handed
  // back.
  CustomerFactory::Instance().DisposeCustomer(*this);
}

void CustomerController::ReportUnserved() {
  LevelTally& tally = LevelTally::Instance();
  // Nothing is reported outside play or while `isCheat` is set.
  if (!tally.isPlaying || tally.isCheat) return;
  if (CurrentLevel().ConditionType() == ConditionKind::NoLostCustomer) {
    CustomerFactory::Instance().SendMessageOnCondition3Violate(WorldPosition() + Units(0, 2));
  }
  tally.OnCustomerUnserved();
}

Routine CustomerController::MoveToTarget(Vec2 target) {
  // Takes a step and waits a frame before the first test, even when already there. The test is
  // exact, so it relies on the last step landing on the target itself.
  do {
    position = MoveTowards(position, target, Time::Delta() * speed * kPixelsPerUnit);
    // Fades over the last stretch: 20 from the exit, alpha is 20 / 40 = 0.5.
    if (isLeaving) alpha = std::min(1.f, Distance(position, target) / kDoorway);
    co_await NextFrame();
  } while (position != target);
}

// Serving

void CustomerController::ServeFood(const Food& food) {
  const int value = food.GetFoodValue(LevelTally::Instance().isEvent);
  // Id, value and place are read now, since the caller disposes of the dish while the routine may
  // still be running. With Double_Coin a dish worth 10 pays 20.
  Run(TakeDish(food.FoodId(), IsBoosterActive(ItemType::Double_Coin) ? 2 * value : value, food.WorldPosition()));
}

Routine CustomerController::TakeDish(int foodId, int value, Vec2 from) {
  LevelTally& tally = LevelTally::Instance();
  Send({DazozodMessageType::OnFoodServed});
  // Removes one entry only, so a customer who ordered the same dish twice still waits for the
  // second. It happens before the pause, so CheckFood() is right at once.
  if (const auto order = std::ranges::find(foodOrders, foodId); order != foodOrders.end()) foodOrders.erase(order);
  tally.IncreaseGold(value, false);

  if (const auto shown = std::ranges::find(activeProducts, foodId, &Product::FoodId); shown != activeProducts.end()) {
    Product& ordered = **shown;
    // HandOver() disposes of this picture, so it must leave the list first, or Leave() could
    // dispose of it again.
    activeProducts.erase(shown);
    // The combo this dish makes, worked out before the tally hears of it, as the bar counts on the
    // tally's signal. From 2 it gives 3, which is celebrated; from 5 it gives 6, which shows
    // nothing while the bar starts again at 1.
    const int combo = ComboBarController::Instance().Combo() + 1;
    tally.OnFoodServed(foodId);
    // Saved now because the picture is gone by the time the flying dish needs its place.
    const Vec2 slotPosition = ordered.Parent()->WorldPosition();
    HandOver(ordered, from);
    AchivementController::Instance().OnServeFood(foodId);
    co_await Seconds(kServeSeconds);

    animationController.PlayAnimation(Clips::kHappy);
    ComboBarController::Instance().SpawnComboEffect(currentSeat->ComboPosition(), combo);
    if (GoalIs(ObjectiveKind::Dishes)) PropFactory::Instance().SpawnDish(slotPosition, GoalIcon(), PulseGoalIcon);
  }

  // With 6 of 15 seconds left, a dish gives back 3 and makes 9; with 14 left, the cap holds it at
  // 15. The last dish gives nothing.
  if (!foodOrders.empty()) remainTime = std::min(remainTime + kServeRelief * waitTime, waitTime);
  ArrangeBoard();
  PropFactory::Instance().SpawnCoin(value, WorldPosition() + Units(-0.4f, 0.6f),
                                    GoalIs(ObjectiveKind::Gold) ? GoalIcon() : nullptr, PulseGoalIcon);
}

void CustomerController::ArrangeBoard() {
  const int total = static_cast<int>(activeProducts.size());
  for (int i = 0; i < total; ++i) activeProducts[i]->SetParent(currentSeat->GetProductPos(i, total));
  // The customer may have left during the pause in TakeDish(), and the board may show someone else
  // by now.
  if (currentSeat->Shows(*this)) currentSeat->FitBoard(total);
}

// Boosters

void CustomerController::OnIceCreamActive() {
  // It takes a moment to arrive, and its customer may have got up meanwhile.
  if (!isWaiting) return;
  animationController.PlayAnimation(Clips::kHappy);
  // Lets the call for ice cream go out again if patience falls below half once more.
  canUseIceCream = true;
  ResetStatusCustomer();
}

void CustomerController::OnPuddingActive() {
  puddingEffect.SetActive(true);
  isUnderPuddingEffect = true;
  // One who is still walking in keeps the walking clip.
  if (isWaiting) animationController.PlayAnimation(Clips::kHappy);
  ResetStatusCustomer();
}

void CustomerController::OnPuddingDeactive() {
  puddingEffect.SetActive(false);
  // Patience runs on from where it stood; nothing is refilled here.
  isUnderPuddingEffect = false;
}

// One who has got up has given back the seat and the board, and cannot take dishes again.
void CustomerController::OnUseSecondChance() {
  // Replaces the visit's own waiting time with the level's, then fills it up.
  waitTime = static_cast<float>(CurrentLevel().GetCustomerWaitTime());
  ResetStatusCustomer();
}

}  // namespace dravola
