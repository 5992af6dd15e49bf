/*
 * Turns moments of a running level into lists of one or two hint steps and hands them to
 * Hint::InLevel. Steps that only tell are built by Remark; steps that teach a tap carry an onTap
 * that calls the station's own method, so the hint itself does the work of the tap. The helpers in
 * the unnamed namespace supply the hole, the text and the picture. No state is kept here between
 * calls.
 */
#include "game/guidance/hints/level_hints.h"

#include "engine/draw/image.h"
#include "engine/scene/stage.h"
#include "game/dining/food/dish_picture.h"
#include "game/dining/food/food_factory.h"
#include "game/guidance/hints/hint.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/machine_groups.h"
#include "game/kitchen/supplies/ingredient_holder.h"
#include "game/level/game_controller.h"
#include "game/level/hud/level_hud.h"
#include "game/level/level_look.h"

namespace dravola {
namespace {

using Takes = Spotlight::Takes;

constexpr float kDeafSeconds = 0.5f;
constexpr float kViolationSeconds = 3;
constexpr float kBoardOpeningSeconds = 0.4f;

// By the number of the condition, less one.
constexpr std::array kConditionTexts{"tut_burned_condidtion", "tut_throw_condidtion", "tut_cus_leave_condition"};
constexpr std::array kViolationTexts{"tut_burned_violation", "tut_throw_violation", "tut_cus_leave_violation"};

// A condition's number is one more than its place in the array: 1 takes the first text and 3 the
// last. A 0 wraps round to a huge unsigned index, so the single bounds check turns both it and
// anything above 3 into an empty text.
Text TextOf(const std::array<const char*, 3>& texts, ConditionKind condition) {
  const auto index = static_cast<std::size_t>(condition) - 1;
  return index < texts.size() ? Tr(texts[index]) : Text();
}

// The rectangle is worked out once and held by value, so the hole stays where it is even if the
// thing at `place` moves on.
Spotlight::Aim Around(Vec2 place, Vec2 size) {
  return [hole = Rect::Around(place, size)] { return hole; };
}

// The closure holds the view and not the characters, so the name must outlive the hint, as a
// literal does.
std::function<void(Node&)> Icon(std::string_view picture) {
  return [picture](Node& place) { place.Add<Image>(picture, Vec2(130)); };
}

// It only tells: a tap anywhere goes on.
HintStep Remark(Spotlight::Aim aim, Text sentence, std::function<void(Node&)> illustrate) {
  // There is no onTap, so the tap changes nothing in the kitchen. Callers that need a run-up or a
  // closing time set it on the returned step.
  return {.aim = std::move(aim),
          .sentence = std::move(sentence),
          .takes = Takes::TapAnywhere,
          .illustrate = std::move(illustrate),
          .deafSeconds = kDeafSeconds};
}

HintStep AboutOrder(int foodId, Vec2 place, Text sentence) {
  return Remark(Around(place, {150, 110}), std::move(sentence), [foodId](Node& bubble) {
    // Looked up when the bubble is filled. An id that the factory does not know only costs the
    // picture; the sentence still shows.
    if (const FoodBase* dish = FoodFactory::Instance().FindDish(foodId)) bubble.Add<DishPicture>(*dish);
  });
}

LevelHud& Hud() { return FindOnStage<GameController>()->Hud(); }

}  // namespace

void ConditionTutorialPanelController::Spawn(ConditionKind condition) {
  // There may be no icon for the condition. The step then has no aim, and the sentence and picture
  // explain it alone.
  Node* sign = Hud().ConditionIcon();
  Hint::InLevel({Remark(sign ? Spotlight::At(*sign, Vec2(110)) : nullptr, TextOf(kConditionTexts, condition),
                        Icon(IconOf(condition)))});
}

void ConditionTutorialPanelController::SpawnForLimit() {
  Hint::InLevel({Remark(Spotlight::At(Hud().limit, {300, 100}), Tr("tut_time_limit"), Icon("icons/clock"))});
}

void ConditionViolatePanelController::Spawn(ConditionKind condition, Vec2 maskPos) {
  LevelHud& hud = Hud();
  HintStep step = Remark(Around(maskPos, Vec2(300)), TextOf(kViolationTexts, condition), Icon(IconOf(condition)));
  step.closesAfter = kViolationSeconds;
  // Hidden only once the step is on show, and brought back by the `ended` connection below. The
  // two belong together: without the second, the display would stay invisible for the rest of the
  // level.
  step.onShow = [&hud] { hud.alpha = 0; };
  Hint::InLevel({step}).ended.Connect(hud, [&hud] { hud.alpha = 1; });
}

void CommonFoodTutorialPanel::Spawn(int foodId, Vec2 maskPos, Text sentence, const std::string& station) {
  // With no station to point at, the caller's sentence goes with the order itself. With one, the
  // order gets a general text, and the sentence moves to the second step, whose tap selects the
  // station.
  Station* source = station.empty() ? nullptr : FindOnStage<Station>(station);
  if (source == nullptr) {
    Hint::InLevel({AboutOrder(foodId, maskPos, std::move(sentence))});
    return;
  }
  const HintStep fetch{.aim = Spotlight::At(*source), .sentence = std::move(sentence), .onTap = source->Guard([source] {
                         source->OnSelect();
                       })};
  Hint::InLevel({AboutOrder(foodId, maskPos, Tr("tut_new_dish")), fetch});
}

void WaterFoodTutorialPanel::Spawn(int foodId, Vec2 maskPos, Text sentence) {
  std::vector steps{AboutOrder(foodId, maskPos, Tr("tut_new_drink"))};
  // Without a drink machine on the stage only the order is shown, and the caller's sentence is not
  // used.
  if (auto* drinks = FindOnStage<MultiWaterMachine>()) {
    steps.push_back({.aim = Spotlight::At(*drinks), .sentence = std::move(sentence), .onTap = drinks->Guard([drinks] {
                       drinks->ServeFood();
                     })});
  }
  Hint::InLevel(std::move(steps), Hint::BackKey::LeftAsItIs);
}

void FoodTossTutorialPanel::Spawn(Machine& burnMachine) {
  Hint::InLevel({{.aim = Spotlight::At(burnMachine),
                  .sentence = Tr("tut_food_toss"),
                  .onTap = burnMachine.Guard([&burnMachine] { burnMachine.TossFood(); }),
                  .illustrate = Icon("icons/no_burn"),
                  .needsDoubleTap = true}},
                Hint::BackKey::LeftAsItIs);
}

void HeartTutorialPanel::Spawn(Vec2 heartPos) {
  HintStep heart = Remark(Around(heartPos, Vec2(90)), Tr("tut_heart_1"), Icon("icons/heart"));
  // Only the first step waits for the board; by the second it is already open.
  heart.runUp = kBoardOpeningSeconds;
  Hint::InLevel({heart, Remark(nullptr, Tr("tut_heart_2"), Icon("icons/heart"))});
}

void ReadyDazozodTutorial::Spawn() {
  auto* holder = FindOnStage<IngredientHolder>();
  if (holder == nullptr) return;
  Hint::InLevel({{.aim = Spotlight::At(*holder),
                  .sentence = Tr("tut_ready_dazozod"),
                  .onTap = holder->Guard([holder] { holder->AddIngredient(); }),
                  .deafSeconds = kDeafSeconds}});
}

}  // namespace dravola
