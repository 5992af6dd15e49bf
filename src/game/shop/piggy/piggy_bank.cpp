/*
 * Keeps the bank's rubies, level and timer in DataController and two flags in Settings.
 * FeedPiggyBank adds a share of rubies and starts the two-hour timer when the bank becomes full;
 * SettlePiggyCycle ages the timer or starts a new cycle; a purchase runs Break, which moves to the
 * next level, if there is one, and leaves a state from which the next settling starts afresh.
 */
#include "game/shop/piggy/piggy_bank.h"

#include "game/foundation/player/data_controller.h"
#include "game/online/analytics/firebase_trackings.h"
#include "game/shop/store/offers.h"
#include "game/shop/store/products.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr LevelId kOpeningLevel{1, 6};
constexpr int kOpeningStars = 2;
constexpr int kCycleSeconds = 86400;
constexpr int kFullBankSeconds = 7200;
constexpr int kLevels = DataController::kPbStorageMilestone.size();
// The first levels have products of their own on the new price list.
constexpr int kRepricedLevels = 3;
constexpr char kHasFullKey[] = "has_full_pb";
constexpr char kCelebratedKey[] = "open_full_piggy";

// Level 2 is named piggy2new on the new list and piggy2 on the old; level 4 is piggy4 on both.
std::string ProductOf(int level, bool isNewList) {
  return ProductId("piggy" + std::to_string(level) + (isNewList && level <= kRepricedLevels ? "new" : ""));
}

// Duration and stamp are written together, because the time left is the duration less the seconds
// since the stamp.
void SetTimer(int seconds) {
  DataController::Instance().SetPbTimeDuration(seconds);
  DataController::Instance().SetPbTimeStamp(LocalStamp());
}

void Break() {
  DataController& data = DataController::Instance();
  SetTimer(0);
  data.isFirstOpenPB = true;
  data.SetPbRuby(0);
  data.SetPbLevel(std::min(data.PbLevel() + 1, kLevels));
}

void Report(const Reward& contents) {
  ReportBoughtRubies(contents);
  FirebaseTrackings::Instance().LogEventPiggy(contents.rubies);
}

}  // namespace

int FeedPiggyBank() {
  DataController& data = DataController::Instance();
  if (data.GetLevelState(kOpeningLevel.chapter, kOpeningLevel.level) < kOpeningStars || data.IsFullPB()) return 0;
  // At level 1 the share is a fifth of the capacity, at level 2 a sixth; the division drops the
  // remainder.
  const int share = data.CurrentPbStorage() / (data.PbLevel() + 4);
  data.SetPbRuby(data.PbRuby() + share);
  Settings& settings = Settings::Instance();
  // The flag lets the two hours start only once for a full bank, until a new cycle clears it.
  if (data.IsFullPB() && settings.GetInt(kHasFullKey) == 0) {
    settings.SetInt(kHasFullKey, 1);
    settings.SetInt(kCelebratedKey, 0);
    SetTimer(kFullBankSeconds);
  }
  return share;
}

float PiggyFill() {
  DataController& data = DataController::Instance();
  return static_cast<float>(data.PbRuby()) / static_cast<float>(data.CurrentPbStorage());
}

bool CanBuyPiggy() {
  DataController& data = DataController::Instance();
  return data.PbRuby() >= data.CurrentPbStorage() * kPiggyBuyPercent / 100;
}

int PiggySecondsLeft() {
  const DataController& data = DataController::Instance();
  return Saturate(static_cast<double>(data.PbTimeDuration()) - WholeSecondsBetween(data.PbTimeStamp(), LocalStamp()));
}

std::string PiggyProductId() { return ProductOf(DataController::Instance().PbLevel(), IsNewPriceList()); }

void SettlePiggyCycle() {
  DataController& data = DataController::Instance();
  // PiggySecondsLeft reads the old duration and stamp before SetTimer replaces both: 7200 seconds
  // left, settled 600 seconds later, become 6600.
  if (!data.isFirstOpenPB || data.PbTimeDuration() > 0) return SetTimer(PiggySecondsLeft());
  Settings::Instance().SetInt(kHasFullKey, 0);
  data.SetPbRuby(0);
  SetTimer(kCycleSeconds);
  data.isFirstOpenPB = false;
  data.SaveData(true);
}

bool IsFullPiggyCelebrationDue() {
  return Settings::Instance().GetInt(kCelebratedKey) == 0 && DataController::Instance().IsFullPB();
}

bool TakeFullPiggyCelebration() {
  if (!IsFullPiggyCelebrationDue()) return false;
  Settings::Instance().SetInt(kCelebratedKey, 1);
  return true;
}

void RegisterPiggyOffers() {
  // The contents are read when asked for, so they must be taken before Break empties the bank.
  const Offer offer{.contents = [] { return Reward{.rubies = DataController::Instance().PbRuby()}; },
                    .changeRecord = Break,
                    .report = Report};
  for (int level = 1; level <= kLevels; ++level) {
    for (const bool isNewList : {false, true}) Offers::Instance().Register(ProductOf(level, isNewList), offer);
  }
}

}  // namespace dravola
