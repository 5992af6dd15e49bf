/*
 * Turns a machine's state and progress into pictures, movement and particles. PlayAnimation
 * switches the pictures and restarts the time and progress of the state; from then on Update moves
 * the pose each frame, while SetProgress brings the share that drives filling and scorching. Emit
 * derives the particle rates from all this, and Move places the food relative to its stored rest
 * pose, so offsets do not add up from frame to frame.
 */
#include "game/kitchen/machines/machine_animation_controller.h"

#include "engine/draw/image.h"
#include "game/dining/food/dish_picture.h"
#include "game/dining/food/food_factory.h"
#include "game/kitchen/machines/cooking_style.h"
#include "game/kitchen/station_entry.h"

namespace dravola {
namespace {

constexpr int kAboveFront = 3;
constexpr float kDropSeconds = 0.16f;
constexpr float kDropHeight = 46;
constexpr float kPopSeconds = 0.36f;
// Waiting food begins to smoulder when its clock begins to warn.
constexpr float kScorchFrom = 0.75f;
// No dish reaches further from its pivot.
constexpr Vec2 kDishReach{75, 65};

}  // namespace

MachineAnimationController::MachineAnimationController(const StationEntry& entry, Node& body)
    : style(CookingStyle::Named(entry["style"])),
      body(body),
      cooking(entry.Picture("cooking")),
      done(entry.Picture("done")),
      burned(entry.Picture("burned")),
      working(body.Add<Image>(entry.Picture("working"))),
      spray(Add<Particles>(style.particles)),
      steam(AddAt<Particles>({0, -40}, SteamStyle())),
      smoke(AddAt<Particles>({0, -20}, SmokeStyle())) {
  position = entry["foodAt"].Or(Vec2{});
  working.SetDepth(kAboveFront);
  working.SetActive(false);
}

// The position and scale the place has now become its rest pose, so it must be laid out before
// this call. It stays hidden until PlayAnimation brings a state other than Standby.
void MachineAnimationController::ShowFoodAt(Node& place) {
  const Portion portion{&place, place.position, place.scale, &place.Add<Image>(), &place.Add<Image>(done)};
  portion.picture->SetDepth(1);
  portion.rising->SetDepth(2);
  portion.rising->fillMode = Image::FillMode::Upwards;
  place.SetActive(false);
  portions.push_back(portion);
}

void MachineAnimationController::ShowFilling(Node& place, int dishId) {
  const FoodBase& dish = *FoodFactory::Instance().FindDish(dishId);
  Node& filling = place.Add();
  filling.Add<DishPicture>(dish).alpha = 0.3f;
  fillings.push_back(&filling.Add<DishPicture>(dish));
  // Clips the coloured copy at once, so that it is not seen whole before the next Update. Move
  // clips only while Working, so that state must already be set.
  Move();
}

void MachineAnimationController::HideFillings() {
  // The pale dish and the coloured one hang under the same node, so destroying the parent removes
  // both.
  for (Node* filled : std::exchange(fillings, {})) filled->Parent()->Destroy();
}

bool MachineAnimationController::IsPouring() const { return style.fillsUp; }

void MachineAnimationController::PlayAnimation(MachineStates newState) {
  using enum MachineStates;
  // Needs the old state, so it comes before the assignment below. Burned food that is made good
  // again gives no burst.
  if (newState == Completed && state == Working && style.isHot) steam.Burst(3);
  if (newState == Burned) smoke.Burst(5);
  if (newState == Standby) HideFillings();
  state = newState;
  // Must precede Emit and Move: food that finished its work at progress 1 would otherwise count as
  // scorching the moment it is Completed.
  seconds = progress = 0;
  working.SetActive(state == Working);
  for (const Portion& portion : portions) {
    portion.place->SetActive(state != Standby);
    portion.picture->SetPicture(state == Working ? cooking : state == Completed ? done : burned);
    portion.rising->SetActive(state == Working && style.fillsUp);
  }
  Emit();
  Move();
}

void MachineAnimationController::SetProgress(float share) {
  progress = share;
  Emit();
}

void MachineAnimationController::Pause() {
  isPaused = true;
  Emit();
}

void MachineAnimationController::Resume() {
  isPaused = false;
  Emit();
}

const std::string& MachineAnimationController::Sound() const { return style.name; }

void MachineAnimationController::Update() {
  if (isPaused || state == MachineStates::Standby) return;
  seconds += Time::Delta();
  Move();
}

void MachineAnimationController::Emit() {
  using enum MachineStates;
  // A pause is treated as Standby, which brings all three rates to zero while the real state is
  // kept for Resume.
  const MachineStates shown = isPaused ? Standby : state;
  const bool isScorching = shown == Completed && progress > kScorchFrom;
  spray.perSecond = shown == Working ? style.particlesPerSecond : 0;
  steam.perSecond = shown == Completed && style.isHot && !isScorching ? 2 : 0;
  smoke.perSecond = shown == Burned ? 7 : isScorching ? 2.5f : 0;
}

void MachineAnimationController::Move() {
  CookingStyle::Pose pose;
  float shade = 1;
  if (state == MachineStates::Working) {
    pose = style.pose(seconds * timeScale);
    if (!style.fillsUp) pose.foodOffset.y -= kDropHeight * (1 - ease::InQuad(std::min(1.f, seconds / kDropSeconds)));
    // The clip's top edge goes from 65 at progress 0, where nothing shows, through 0 at one half,
    // to -65 at 1, where the whole dish does.
    for (Node* filled : fillings) filled->clip = Rect{kDishReach * Vec2{-1, 1 - 2 * progress}, kDishReach};
    working.alpha = 0.85f + 0.15f * ease::Wave(seconds * 6);
  } else if (state == MachineStates::Completed) {
    const float jump = ease::Arch(std::min(1.f, seconds / kPopSeconds));
    pose.foodOffset.y = -style.popHeight * jump;
    pose.foodScale = Vec2(1 + 0.1f * jump + 0.015f * ease::Wave(seconds));
    // At progress 1 the shade is 0.75, and green and blue get its square, 0.5625, so the food
    // reddens as it darkens.
    shade -= std::max(0.f, progress - kScorchFrom);
  }

  body.rotation = pose.bodyTurn;
  for (const Portion& portion : portions) {
    portion.place->position = portion.restPosition + pose.foodOffset;
    portion.place->scale = portion.restScale * pose.foodScale;
    portion.place->rotation = pose.foodTurn;
    portion.place->tint = {shade, shade * shade, shade * shade};
    portion.rising->fillAmount = progress;
  }
}

}  // namespace dravola
