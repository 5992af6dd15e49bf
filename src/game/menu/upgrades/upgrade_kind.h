// The rules of upgrading, for machines and for ingredients, in the current restaurant.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "game/foundation/catalogue/restaurant_data.h"
#include "game/foundation/message_manager.h"

namespace dravola {

// One thing that an upgrade improves.
struct UpgradeStat {
  std::string_view icon;
  Text caption;
  Text now;
  Text next;
};

class UpgradeKind {
 public:
  // All that tells the two kinds apart, save their numbers.
  struct Traits {
    const char* name;
    const char* nameKeyPrefix;
    const char* lockedMessageKey;
    const char* analyticsAction;
    DazozodMessageType message;
    float detailDelay;  // until a selected tile's details show, on the game's clock; 0 is the next frame
    float settleTime;   // after an upgrade, until the next can be bought
  };

  static const UpgradeKind& Machines();
  static const UpgradeKind& Ingredients();

  // In the order of the tiles: as they are unlocked, then as they are recommended.
  std::vector<int> Ids() const;
  Text NameOf(int id) const;
  std::string PictureOf(int id) const;
  bool IsMaxed(int id) const;
  bool CanAfford(int id) const;
  // Whether anything that is unlocked can be paid for in gold.
  bool IsUpgradeAvailable() const;
  // Whether anything that is unlocked, and was not already at the top level for a new player, has an upgrade
  // priced below `budget`.
  bool HasUpgradeBelow(int budget) const;
  // Raises it one level, pays its experience, announces it and saves. It takes no gold.
  void Upgrade(int id) const;

  virtual bool IsUnlocked(int id) const = 0;
  virtual int LevelOf(int id) const = 0;
  virtual int PriceOf(int id) const = 0;
  virtual int ExperienceOf(int id) const = 0;
  virtual int RecommendedId() const = 0;
  virtual std::vector<UpgradeStat> StatsOf(int id) const = 0;

  const Traits traits;

 protected:
  explicit UpgradeKind(Traits traits) : traits(traits) {}
  ~UpgradeKind() = default;

 private:
  virtual std::vector<const UpgradeData*> Entries() const = 0;
  virtual std::string CatalogueName(int id) const = 0;
  virtual void SetLevel(int id, int level) const = 0;
};

}  // namespace dravola
