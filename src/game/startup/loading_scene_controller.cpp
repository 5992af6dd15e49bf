/*
 * Shows a picture, a tip and a progress bar with a turning star at the end of its fill. The
 * constructor starts with picture 0 and no tip, and Show puts the chosen ones in place.
 */
#include "game/startup/loading_scene_controller.h"

#include <fmt/core.h>

#include "game/ui/theme.h"

namespace dravola {
namespace {

constexpr Vec2 kTipPlace{0, 390};
constexpr Vec2 kTipBox{1600, 70};
constexpr Vec2 kBarPlace{0, 475};
constexpr Vec2 kBarSize{915, 46};
constexpr Vec2 kSpinnerSize{84, 84};
constexpr float kSpinnerDegreesPerSecond = 100;
constexpr float kFadeSeconds = 0.35f;

std::string PictureName(int index) { return fmt::format("loading/picture_{}", index); }

}  // namespace

LoadingSceneController::LoadingSceneController()
    : LoadingScreen("loading"),
      background(Add<Image>(PictureName(0))),
      tip(AddAt<Label>(kTipPlace, "", theme::kButtonText, kTipBox)),
      bar(AddAt<ProgressBar>(kBarPlace, kBarSize)),
      spinner(bar.Add<Image>("icons/star", kSpinnerSize)) {
  Add<Veil>();
  LoadingSceneController::UpdateLoadingBar(0);
}

void LoadingSceneController::Show(LoadingLook look) {
  background.SetPicture(PictureName(look.picture));
  tip.SetText(Tr(fmt::format("loading_tip_{}", look.tip)));
}

void LoadingSceneController::UpdateLoadingBar(float fillPercent) {
  bar.SetFill(fillPercent);
  // Measured from the bar's middle: a fill of 0 puts the star at -457.5, 0.5 at 0 and 1 at 457.5.
  // The fill is read back from the bar, so the star follows what the bar holds.
  spinner.position.x = (bar.Fill() - 0.5f) * kBarSize.x;
}

float LoadingSceneController::FadeOutScene() {
  tip.SetActive(false);
  // This starts the fade and returns at once; the returned length tells the caller how long it
  // takes.
  FadeTo(0, kFadeSeconds, ease::OutQuad).Real();
  return kFadeSeconds;
}

// Scaled by the frame time, so a full turn takes 3.6 seconds at any frame rate.
void LoadingSceneController::Update() { spinner.rotation += kSpinnerDegreesPerSecond * Time::Delta(); }

}  // namespace dravola
