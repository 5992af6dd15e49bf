/*
 * Builds the side panel that describes one level. Describe refills the heading, the stage cards
 * and the term cards from the level's data, while the booster buttons and Play are made once in
 * the constructor and kept. SetPlayable swaps the block of terms, boosters and Play for the
 * trophy, and ShowExtraJob replaces the stage cards until Describe clears them again.
 */
#include "game/menu/levels/detail/level_detail.h"

#include "game/foundation/player/progress_store.h"
#include "game/level/level_look.h"
#include "game/menu/restaurant/page_layout.h"
#include "game/ui/motion.h"
#include "game/ui/prize_card.h"
#include "game/ui/tooltip_controller.h"

namespace dravola {
namespace {

constexpr float kStageLine = -232;
constexpr float kTermLine = -62;
constexpr float kBoosterLine = 148;

// By the number of the kind, less one.
constexpr std::array kGoalTips{"tooltip_earn_coin", "tooltip_earn_like", "tooltip_earn_dish"};
constexpr std::array kLimitTips{"tooltip_time_limit", "tooltip_cus_limit"};
constexpr std::array kConditionTips{"tooltip_burn_limit", "tooltip_throw_limit", "tooltip_leave_limit"};

// One of a level's stages: as many stars as it stands for, and the key if winning it gives that.
class SubLevelBtnController : public Image {
 public:
  // Stage 2 gets two stars, full ones on a gold card if isActive is set and empty ones if not.
  SubLevelBtnController(int stage, bool isActive, bool isKey)
      : Image(isActive ? "ui/card_gold" : "ui/inset", {176, 92}) {
    for (int star = 0; star < stage; ++star) {
      AddAt<Image>({RowPlace(star, stage, 46), -3}, isActive ? "icons/star" : "icons/star_empty", Vec2(56));
    }
    if (isKey) AddAt<Image>({72, -38}, "icons/key", Vec2(62));
  }
};

// A goal, a limit or a condition. A tap explains it.
class TermCard : public Button {
 public:
  // With an amount the icon shrinks from 108 to 84 and moves up to make room for the number. The
  // icon is kept as a view for the tap, so the text behind it must outlive the card.
  TermCard(std::string name, std::string_view icon, std::optional<int> amount, Text caption, Text tip)
      : Button(std::move(name), kSize,
               [this, icon, tip = std::move(tip)] { TooltipController::Show(*this, tip, icon); }) {
    Face().Add<Image>("ui/card", kSize);
    Face().AddAt<Image>({0, amount ? -52 : -32}, icon, Vec2(amount ? 84 : 108));
    if (amount) Face().AddAt<Label>({0, 14}, *amount, theme::kFigure.Sized(46), Vec2{150, 56});
    Face().AddAt<Label>({0, 62}, std::move(caption), theme::kNote.Sized(23), Vec2{156, amount ? 44 : 60});
  }

 private:
  static constexpr Vec2 kSize{180, 216};
};

template <class Tips, class Kind>
Text TipOf(const Tips& tips, Kind kind, int amount = 0) {
  // Kinds count from 1: limit number 2 reads entry 1, tooltip_cus_limit. A number outside the
  // table makes at() throw.
  return Tr(tips.at(static_cast<std::size_t>(kind) - 1), amount);
}

}  // namespace

// Members are set up in the order the header declares them, and detailLevel has to come before
// terms and playBtn, which are made inside it. notify stays outside, so that it can show while
// detailLevel is hidden.
LevelDetail::LevelDetail(std::function<void()> onPlay)
    : heading(AddAt<Label>(page::kHeading, "", theme::kFigure, Vec2{400, page::kHeadingBox.y})),
      stages(AddAt({0, kStageLine})),
      detailLevel(Add()),
      terms(detailLevel.AddAt({0, kTermLine})),
      playBtn(detailLevel
                  .AddAt<TextButton>(page::kMainButton, "play", Tr("play"), theme::kGo, std::move(onPlay),
                                     page::kMainButtonSize)
                  .SetIcon("icons/energy")),
      notify(AddAt({0, 60})) {
  detailLevel.AddAt<Image>({0, kBoosterLine}, "ui/inset", Vec2{580, 164});
  for (const int itemId : kLevelBoosters) {
    // The size is read before the push, so it is the index of the button being made.
    const Vec2 place{RowPlace(boosters.size(), kLevelBoosters.size(), 140), kBoosterLine};
    boosters.push_back(&detailLevel.AddAt<ItemBtnController>(place, itemId));
  }
  AddRays(notify, {}, 460);
  Bob(notify.Add<Image>("restaurant/trophy"), 6);
  notify.AddAt<Label>({0, 230}, Tr("level_finished"), theme::kBody, Vec2{540, 110});
  notify.SetActive(false);
}

void LevelDetail::Describe(const LevelData& level) {
  heading.SetText(Tr("level_heading", level.id));
  ShowStages(level);
  ShowTerms(level);
}

void LevelDetail::ShowStages(const LevelData& level) {
  const bool isEvent = IsEventChapter(level.chapter);
  const int stars = ProgressStore::Of(isEvent).GetLevelState(level.chapter, level.id);
  // An event level has a single stage. Stages up to the saved state are gold: at 2, the first two
  // are and a third is not.
  const int count = isEvent ? 1 : LevelData::kStages;
  stages.DestroyChildren();
  for (int stage = 1; stage <= count; ++stage) {
    stages.AddAt<SubLevelBtnController>({RowPlace(stage - 1, count, 196), 0}, stage, stage <= stars,
                                        stage == level.key);
  }
}

void LevelDetail::ShowTerms(const LevelData& level) {
  const ObjectiveKind goal = level.ObjectiveType();
  const LimitKind limit = level.LimitType();
  const ConditionKind condition = level.ConditionType();
  terms.DestroyChildren();
  std::vector<Node*> cards{
      &terms.Add<TermCard>("goal", IconOf(goal), level.Objective(), SentenceOf(goal),
                           TipOf(kGoalTips, goal, level.Objective())),
      &terms.Add<TermCard>("limit", IconOf(limit), level.Limit(), SentenceOf(limit), TipOf(kLimitTips, limit))};
  // None has no entry among the tips, so it must not reach TipOf.
  if (condition != ConditionKind::None) {
    cards.push_back(&terms.Add<TermCard>("condition", IconOf(condition), std::nullopt, SentenceOf(condition),
                                         TipOf(kConditionTips, condition)));
  }
  // Placed only now that their number is known, since two cards and three are spread differently.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    cards[i]->position.x = RowPlace(i, cards.size(), 196);
    Bump(*cards[i], 0.06f);
  }
}

void LevelDetail::SetPlayable(bool isPlayable) {
  detailLevel.SetActive(isPlayable);
  notify.SetActive(!isPlayable);
  if (isPlayable) Bump(playBtn);
}

void LevelDetail::ShowExtraJob() {
  // The banner goes under stages, so that ShowStages sweeps it away with the next level. For the
  // same reason this has to be called after Describe.
  stages.DestroyChildren();
  auto& banner = stages.Add<Image>("ui/card_gold", Vec2{572, 96});
  banner.AddAt<Image>({-228, -4}, "restaurant/extra_job", Vec2(84));
  banner.AddAt<Label>({46, -4}, Tr("extra_job"), theme::kBody.Sized(32), Vec2{440, 72});
}

void LevelDetail::PutBoostersBack() {
  // Every button is asked, and gives up only what its own tap chose.
  for (ItemBtnController* booster : boosters) booster->OnSelectLevelChange();
}

}  // namespace dravola
