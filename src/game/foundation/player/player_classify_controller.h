// Fits the game to the player. The tier, from the last few results, eases or tightens the levels; the advert class
// and the paying class, from purchases and keys, choose the adverts and offers.
#pragma once

#include "engine/core/signal.h"
#include "engine/scene/service.h"
#include "game/foundation/remote/player_classify_data.h"
#include "game/foundation/remote/small_records.h"

namespace dravola {

class PlayerClassifyController : public Service<PlayerClassifyController> {
 public:
  // LoadData has read the advert settings: time to start the advert service.
  Signal<> advertsDue;
  // Play has loaded the game and worked out the paying class: time to report it.
  Signal<> payingTypeReportDue;

  PlayerClassifyData playerClassifyData;
  NewUpdateData newUpdateData;
  EventData eventData;
  IAPPackNewData iAPPackNewData;
  // In this run.
  int winCount = 0;
  int loseCount = 0;
  // The paying class, 0 ("f1") to 9 ("i300"), as of the last UpdatePlayerClassifyLevel.
  int playerclassifyLevel = 0;

  void LoadData();

  // -1 struggling, 0 normal, 1 strong. The first restaurant neither counts towards it nor feels it.
  int GetPlayerTier() const;
  void SaveGameResult(bool gameResult, bool isUseItem);

  // The advert class: 0 to 2 by keys for those who have bought nothing, 3 and 4 for those who have.
  int GetPlayerClassifyLevel() const;
  const AdsSettings& GetAdsSettings() const;
  const AdsFullCondition& GetAdsFullCondition() const;

  // Works out the paying class, and puts its code in the record.
  void UpdatePlayerClassifyLevel();
};

}  // namespace dravola
