/*
 * Asks for a rating in one of two layouts, chosen in the constructor. With stars, a click records
 * the choice and reveals the continue button, which stores the rating and leads on. The plain
 * question has two buttons that lead on directly and store no rating, so it does not stop a later
 * Spawn.
 */
#include "game/menu/feedback/rate_us_controller.h"

#include "engine/draw/rig.h"
#include "game/foundation/audio_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/menu/feedback/feedback_controller.h"
#include "game/menu/feedback/links.h"
#include "game/online/analytics/app_metrica_tracking.h"
#include "game/online/analytics/level_label.h"
#include "game/ui/npc_calendar_controller.h"
#include "game/ui/prize_card.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr char kRatingKey[] = "rating";
constexpr int kBestRating = 5;
constexpr float kColumn = 170;

// Bends the row into an arc: the y offset grows with the square of the distance from the middle. A
// star 132 away is moved by about 8, and one 264 away by about 32.
Vec2 StarPlace(int index) {
  const float x = RowPlace(index, kBestRating, 132);
  return {kColumn + x, -70 + x * x / 2200};
}

void ReportAnswer() { AppMetricaTracking::Instance().LogEventRateUs(CurrentLevelLabel().value_or(""), kBestRating); }

}  // namespace

bool RateUsController::HasRated() { return Settings::Instance().GetInt(kRatingKey) != 0; }

void RateUsController::Spawn(bool forceSpawn) {
  // Four stars or fewer do not stop the question from coming back; a stored five does.
  if (forceSpawn || Settings::Instance().GetInt(kRatingKey) < kBestRating) ShowPopup<RateUsController>();
}

RateUsController::RateUsController()
    : Popup("rate", UIType::RatePanel, Tr("rate_title"), {1240, 640}),
      chef(Body().AddAt<Rig>({-390, 274}, "chef", "wave", Pace::Real)) {
  chef.SetScale(0.82f);
  chef.Add<NpcCalendarController>();
  AddCloseButton();
  // Only the exact text "0" chooses the stars. Another value, an empty one included, gives the
  // plain question.
  FirebaseServiceController::Instance().GetRateConfig() == "0" ? AskForStars() : AskPlainly();
}

void RateUsController::AskForStars() {
  for (int i = 0; i < kBestRating; ++i) {
    auto& star = Body().AddAt<PictureButton>(StarPlace(i), "star_" + std::to_string(i + 1), "icons/star_empty",
                                             Vec2(126), [this, i] { OnClickStar(i + 1); });
    // Kept in order, so that stars[i] is the picture of star i + 1. OnClickStar relies on this.
    stars.push_back(&star.picture);
  }
  Body().AddAt<Label>({kColumn, 120}, Tr("rate_stars_message"), theme::kBody, Vec2{680, 150});
  AddButton("later", Tr("rate_later"), theme::kNeutral, [this] { Close(); });
  continueBtn = &AddButton("continue", Tr("continue"), theme::kGo, [this] { OnClickContinue(); });
  // Hidden until a star is clicked, so OnClickContinue does not store a rating of 0. The plain
  // layout leaves this pointer null.
  continueBtn->SetActive(false);
  ArrangeButtons();
}

void RateUsController::AskPlainly() {
  for (int i = 0; i < kBestRating; ++i) {
    auto& star = Body().AddAt<Image>(StarPlace(i), "icons/star", Vec2(126));
    PopIn(star, 0.2f + 0.08f * static_cast<float>(i));
    Sway(star, i % 2 == 0 ? 6 : -6);
  }
  Body().AddAt<Label>({kColumn, 120}, Tr("rate_plain_message"), theme::kBody, Vec2{680, 150});
  AddButton("feedback", Tr("rate_not_really"), theme::kNeutral, [this] { ShowFeedBack(); });
  AddButton("store", Tr("rate_love_it"), theme::kGo, [this] { OnClickOpenStore(); }).SetIcon("icons/heart");
}

// `star` counts from 1 and the pictures from 0. A click on the third star fills pictures 0 to 2,
// empties 3 and 4, and bursts sparkles at StarPlace(2). The chef cheers at five, idles at three or
// four, and is sad below that. Another click simply replaces the choice.
void RateUsController::OnClickStar(int star) {
  currentStar = star;
  for (int i = 0; i < kBestRating; ++i) {
    stars[i]->SetPicture(i < star ? "icons/star" : "icons/star_empty");
    if (i < star) Bump(*stars[i]);
  }
  PlaySfx("star");
  BurstSparkles(Body(), StarPlace(star - 1));
  chef.Play(star == kBestRating ? "cheer" : star > 2 ? "idle" : "sad");
  continueBtn->SetActive(true);
  ArrangeButtons();
  Bump(*continueBtn);
}

// The rating is stored here and not in OnClickStar, so a player who picks a star and then leaves
// is not counted as having rated. One to four stars lead to the feedback pop-up, five to the store
// page.
void RateUsController::OnClickContinue() {
  Close();
  Settings::Instance().SetInt(kRatingKey, currentStar);
  currentStar < kBestRating ? FeedbackController::Spawn() : OpenStorePage();
}

void RateUsController::OnClickOpenStore() {
  ReportAnswer();
  OpenStorePage();
  Close();
}

void RateUsController::ShowFeedBack() {
  ReportAnswer();
  Close();
  FeedbackController::Spawn();
}

}  // namespace dravola
