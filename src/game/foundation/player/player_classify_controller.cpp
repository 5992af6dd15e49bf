/*
 * Sorts the player by recent results, money spent and keys, and picks the advert settings to
 * match. The advert class is worked out afresh from DataController on each request, while the
 * paying class is stored and changes only when UpdatePlayerClassifyLevel runs. Both turn to
 * ClassByKeys for a player who has spent nothing. Results are handed to the main record, which
 * derives the tier from them.
 */
#include "game/foundation/player/player_classify_controller.h"

#include "game/foundation/player/data_controller.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "platform/settings.h"

namespace dravola {
namespace {

constexpr int kFirstTieredChapter = 2;
constexpr int kSmallPayerClass = 3;
constexpr int kBigPayerClass = 4;

constexpr std::array kPayingCodes{"f1", "f2", "f3", "i1", "i3", "i10", "i25", "i50", "i150", "i300"};
// Spending more than each of these is one paying class up from "f3".
constexpr std::array kSpendingSteps{0.f, 3.f, 10.f, 25.f, 50.f, 150.f, 300.f};
constexpr int kHighestFreeClass = 2;

// The class of a player who has bought nothing.
int ClassByKeys(const PlayerClassifyData& rules) {
  DataController& data = DataController::Instance();
  // Zero means nothing bought, while an amount still unknown is -1. That one ends here too, in
  // class 0, whatever the keys.
  if (data.UserIapValue() != 0) return 0;
  const int keys = data.GetTotalKeyGranted();
  // The higher threshold is tested first, since keys that reach it would normally pass the lower
  // one too.
  if (keys >= rules.keyThresholds[1]) return kHighestFreeClass;
  return keys >= rules.keyThresholds[0] ? 1 : 0;
}

}  // namespace

void PlayerClassifyController::LoadData() {
  playerClassifyData = ReadRemote<PlayerClassifyData>(remote_key::kPlayerClasses);
  newUpdateData = ReadRemote<NewUpdateData>(remote_key::kUpdatePrompt);
  eventData = ReadRemote<EventData>(remote_key::kHolidays, EventData::Parse, EventData::ParseRecurring);
  iAPPackNewData = ReadRemote<IAPPackNewData>(remote_key::kPriceList);
  // Raised after the four reads, so that listeners find the new settings in place.
  advertsDue.Raise();
}

int PlayerClassifyController::GetPlayerTier() const {
  const DataController& data = DataController::Instance();
  // currentChapter is -1 until a restaurant is chosen, so the tier is 0 then as well.
  return data.currentChapter < kFirstTieredChapter ? 0 : data.GetGameData().PlayerTier();
}

void PlayerClassifyController::SaveGameResult(bool gameResult, bool isUseItem) {
  // The counters of this run take in the first restaurant too; only the record's results leave it
  // out.
  ++(gameResult ? winCount : loseCount);
  DataController& data = DataController::Instance();
  if (data.currentChapter >= kFirstTieredChapter) data.GetGameData().SaveGameResult(gameResult, isUseItem);
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
  const float spent = DataController::Instance().UserIapValue();
  if (spent >= playerClassifyData.moneyThreshold) return kBigPayerClass;
  return spent > 0 ? kSmallPayerClass : ClassByKeys(playerClassifyData);
}

const AdsSettings& PlayerClassifyController::GetAdsSettings() const {
  // The class runs from 0 to 4, so the collection needs an entry for each of these five.
  return playerClassifyData.adsSettingsCollection[GetPlayerClassifyLevel()];
}

const AdsFullCondition& PlayerClassifyController::GetAdsFullCondition() const {
  return playerClassifyData.adsFullConditions[GetPlayerClassifyLevel()];
}

void PlayerClassifyController::UpdatePlayerClassifyLevel() {
  DataController& data = DataController::Instance();
  // The stored amount has to be fetched before the sums below, or a paying player whose amount is
  // still unknown would be classed as "f1".
  if (data.UserIapValue() == GameData::kIapValueUnknown) {
    data.SetUserIapValue(Settings::Instance().GetFloat(stored::kIapValue));
  }
  const float spent = data.UserIapValue();
  // Each step must be exceeded, not just reached. Spending 12 passes 0, 3 and 10, so the class is
  // 2 + 3 = 5, "i10"; spending exactly 10 passes two steps and gives 4, "i3".
  const auto steps = static_cast<int>(std::ranges::count_if(kSpendingSteps, [=](float step) { return spent > step; }));
  playerclassifyLevel = steps > 0 ? kHighestFreeClass + steps : ClassByKeys(playerClassifyData);
  data.SetPayingType(kPayingCodes[playerclassifyLevel]);
}

}  // namespace dravola
