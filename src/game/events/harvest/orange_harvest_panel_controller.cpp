/*
 * Shows the run as it stood when the panel was made, and acts out a box that has been reached. The
 * constructor fixes opensBox and isFinished, which choose between a box that opens, the finished
 * grove, and the plain panel with its lessons. OpenBox stores nothing: it plays the bar, the
 * watering and the box, and then closes the panel. The claim is left to the listener on closed,
 * which asks OpensBox.
 */
#include "game/events/harvest/orange_harvest_panel_controller.h"

#include <fmt/core.h>

#include "engine/scene/input.h"
#include "game/events/event_guide.h"
#include "game/events/harvest/harvest_look.h"
#include "game/events/harvest/orange_grove.h"
#include "game/foundation/audio_controller.h"
#include "game/ui/countdown.h"
#include "game/ui/menu_host.h"
#include "game/ui/prize_card.h"
#include "game/ui/progress_bar.h"

namespace dravola {
namespace {

constexpr Vec2 kBoardSize{1440, 860};
constexpr Vec2 kBarPlace{-10, 252};
constexpr Vec2 kBarSize{1100, 60};
constexpr float kFillPerSecond = 0.35f;

// Points past the last step are cut off, so the share stays at 1 or below.
float ShareOf(int points) { return static_cast<float>(std::min(points, harvest::kSteps)) / harvest::kSteps; }

void ShowRules() {
  ShowPopup<EventRulesPanel>(std::vector<EventRulesPanel::Rule>{
      {"harvest/can_3", Tr("harvest_rule_wins")},
      {"harvest/box_2_open", Tr("harvest_rule_boxes")},
      {"harvest/can_0", Tr("harvest_rule_lives")},
  });
}

// What a box holds. The next press takes it away.
class OrangeHarvestTooltipsController : public Node {
 public:
  explicit OrangeHarvestTooltipsController(const ItemOrangeHarvestDataDefault& box) {
    std::vector<std::pair<int, Text>> prizes;
    if (box.rubyMin > 0 && box.rubyMax > 0) {
      prizes.emplace_back(RewardId::Ruby, fmt::format("{}-{}", box.rubyMin, box.rubyMax));
    }
    if (box.energyTime > 0) prizes.emplace_back(RewardId::UnlimitedEnergy, Tr("reward_minutes", box.energyTime));
    if (box.itemQuantity > 0) prizes.emplace_back(box.itemId, Tr("reward_count", box.itemQuantity));

    // Prizes without an amount have been left out, and the bubble is as wide as the rest need: two
    // make it 2 * 150 + 60 = 360.
    constexpr float kPitch = 150;
    auto& bubble = AddAt<Image>({0, -114}, "ui/bubble", Vec2{kPitch * static_cast<float>(prizes.size()) + 60, 200});
    AddAt<Image>({0, -10}, "ui/bubble_tail").rotation = -90;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
      const float x = RowPlace(i, prizes.size(), kPitch);
      bubble.AddAt<Image>({x, -30}, RewardPicture(prizes[i].first), Vec2(96));
      bubble.AddAt<Label>({x, 48}, prizes[i].second, theme::kFigure.Sized(36), Vec2{140, 48});
    }
    PopIn(*this);
    Input::Instance().pressed.Connect(*this, [this](Vec2) { Destroy(); });
  }
};

}  // namespace

Text HarvestClock(int seconds) {
  return " " + (seconds >= 3600 ? countdown::Clock(seconds) : countdown::Minutes(seconds)).Resolve();
}

// The grove's stage is one more than the boxes claimed: 1 with none, and 4 with all three.
OrangeHarvestPanelController::OrangeHarvestPanelController()
    : Popup("harvest", UIType::OrangeHarvestPanel, Tr("harvest_title"), kBoardSize),
      opensBox(harvest::CanClaimBox()),
      isFinished(harvest::BoxesClaimed() == harvest::kBoxes),
      grove(Body().AddAt<OrangeGrove>({0, -120}, harvest::BoxesClaimed() + 1, harvest::Lives())),
      prgImg(Body().AddAt<ProgressBar>(kBarPlace, kBarSize)) {
  // Update closes the panel when the run's end has passed. The end is put off here, or a panel
  // opened just too late would vanish at once.
  harvest::GrantGrace();
  Body().position.y = 52;
  AddBar();
  // While a box opens, this button and the rules are off and no other is added, as OpenBox closes
  // the panel by itself.
  AddCloseButton().SetInteractable(!opensBox);
  Body()
      .AddAt<RoundButton>(22.f - kBoardSize / 2.f, "info", "icons/info", theme::kNeutral, ShowRules)
      .SetInteractable(!opensBox);

  if (isFinished) {
    AddButton("ok", Tr("harvest_complete"), theme::kGo, [this] { Close(); });
    BurstConfetti(*this, {0, -200});
    return;
  }
  Body().AddAt<Countdown>(
      {-500, -290}, [] { return harvest::kRunEnd.SecondsLeft(); }, HarvestClock);
  if (opensBox) return;
  AddButton("go", Tr("event_go"), theme::kGo, [this] {
    Close();
    MenuHost::Instance().OnOpenMaxResInZone();
  });
}

void OrangeHarvestPanelController::AddBar() {
  const int points = std::min(harvest::Points(), harvest::kSteps);
  // For a box that opens, the bar starts one win short, and OpenBox fills in the rest: with 8
  // points it starts at 7.
  prgImg.SetFill(ShareOf(opensBox ? points - 1 : points));
  // Places are counted from the middle of the bar: a share of 0 lies at -550, and a share of 1 at
  // 550.
  const auto placeOf = [](int step) { return (ShareOf(step) - 0.5f) * kBarSize.x; };
  for (int step = 1; step < harvest::kSteps; ++step) prgImg.AddAt<Image>({placeOf(step), 0}, "harvest/notch");
  prgImg.AddAt<Image>({placeOf(0) - 30, -6}, "harvest/orange", Vec2(116))
      .AddAt<Label>({0, 8}, points, theme::kCaption.Sized(46), Vec2{76, 60});

  for (int box = 0; box < harvest::kBoxes; ++box) {
    const int wins = harvest::Box(box).levelCount;
    // The index is kept with the button, so that ShowContents and OpenBox find the picture that
    // belongs to a box.
    boxRewards[box] = &prgImg.AddAt<PictureButton>({placeOf(wins), -30}, "box_" + std::to_string(box),
                                                   harvest::BoxPicture(box, box < harvest::BoxesClaimed()), Vec2(170),
                                                   [this, box] { ShowContents(box); });
    prgImg.AddAt<Image>({placeOf(wins), 72}, "ui/pill", Vec2{96, 52}).Add<Label>(wins, theme::kCaption, Vec2{70, 44});
  }
}

void OrangeHarvestPanelController::ShowContents(int box) {
  prgImg.AddAt<OrangeHarvestTooltipsController>(boxRewards[box]->position - Vec2{0, 70}, harvest::Box(box));
}

void OrangeHarvestPanelController::Start() {
  // An opening box goes before the lessons, which stay due for a later visit.
  if (opensBox) return Run(OpenBox());
  std::vector<EventTutorial::Step> steps;
  const Spotlight::Aim atCan = Spotlight::At(grove.Can(), {250, 190});
  const bool isFirstVisit = harvest::kFirstTutorial.Get() == kLessonDue;
  const bool hasLost = harvest::kFirstLossLesson.Get() == kLessonDue;
  if (isFirstVisit) {
    steps.push_back({Spotlight::At(prgImg, kBarSize + Vec2{180, 160}), Tr("harvest_lesson_wins")});
    steps.push_back({atCan, Tr("harvest_lesson_lives")});
  }
  if (hasLost) steps.push_back({atCan, Tr("harvest_lesson_loss")});
  if (steps.empty() || isFinished) return;
  // The callback holds its own copies of both flags, so it marks just the lessons that were among
  // the steps.
  Add<EventTutorial>(
      std::move(steps),
      [isFirstVisit, hasLost] {
        if (isFirstVisit) harvest::kFirstTutorial.Set(kLessonSeen);
        if (hasLost) harvest::kFirstLossLesson.Set(kLessonSeen);
      },
      EventTutorial::kAfterPanel);
}

void OrangeHarvestPanelController::Update() {
  if (harvest::kRunEnd.HasPassed()) Close();
}

Routine OrangeHarvestPanelController::OpenBox() {
  // The claim is stored after the panel has closed, so the number of claimed boxes is still the
  // index of the one that opens.
  const int box = harvest::BoxesClaimed();
  PictureButton& reached = *boxRewards[box];
  Throb(reached.picture, 0.1f);
  co_await RealSeconds(1);
  for (const float target = ShareOf(harvest::Points()); prgImg.Fill() < target;) {
    // The cap makes the fill land on the target, which ends the loop. It runs in real time, like
    // the waits around it.
    prgImg.SetFill(std::min(prgImg.Fill() + kFillPerSecond * Time::Delta(Pace::Real), target));
    co_await NextFrame();
  }
  co_await RealSeconds(1);
  co_await grove.Water();
  co_await RealSeconds(1.7);
  PlaySfx("unlock");
  reached.picture.SetPicture(harvest::BoxPicture(box, true));
  BurstSparkles(prgImg, reached.position);
  co_await RealSeconds(0.5);
  Close();
}

}  // namespace dravola
