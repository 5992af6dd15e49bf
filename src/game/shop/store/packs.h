// The pack table: what each product holds, and how long a timed offer stays on sale.
#pragma once

#include <string>
#include <vector>

#include "game/wallet/reward.h"

namespace dravola {

class Field;

struct Pack {
  std::string id{};
  float price = 0;     // nominal: the store has the real one
  float lifeTime = 0;  // seconds
  int rubyAmount = 0;
  int unlimitedEnergyTime = 0;  // minutes
  std::vector<int> itemIds{};
  std::vector<int> itemAmounts{};

  // Without the boosters whose amount is missing or not above zero.
  Reward Contents() const;
};

// A product that is not listed answers 0, or an empty list. Of two rows with one id, the first counts.
struct Packs {
  std::vector<Pack> packs;

  static Packs Parse(const Field& json);
  // The table that ships with the game.
  static const Packs& BuiltIn();

  const Pack* GetPackById(const std::string& packId) const;
  float GetPackPrice(const std::string& packId) const { return RowOrBlank(packId).price; }
  float GetPackLifeTime(const std::string& packId) const { return RowOrBlank(packId).lifeTime; }
  int GetPackRubyAmount(const std::string& packId) const { return RowOrBlank(packId).rubyAmount; }
  int GetPackUnlimitedEnergyTime(const std::string& packId) const { return RowOrBlank(packId).unlimitedEnergyTime; }
  std::vector<int> GetPackItemIds(const std::string& packId) const { return RowOrBlank(packId).itemIds; }
  std::vector<int> GetPackItemAmounts(const std::string& packId) const { return RowOrBlank(packId).itemAmounts; }
  Reward GetPackContents(const std::string& packId) const { return RowOrBlank(packId).Contents(); }

 private:
  const Pack& RowOrBlank(const std::string& packId) const;
};

// The table in force: the remote one when there is one. It is read anew at each call, so ask when a panel is set
// up and not every frame.
struct IAPPackHelper {
  static Packs Table();

  static float GetPackPrice(const std::string& packId) { return Table().GetPackPrice(packId); }
  static float GetPackLifeTime(const std::string& packId) { return Table().GetPackLifeTime(packId); }
  static int GetPackRubyAmount(const std::string& packId) { return Table().GetPackRubyAmount(packId); }
  static int GetPackUnlimitedEnergyTime(const std::string& packId) {
    return Table().GetPackUnlimitedEnergyTime(packId);
  }
  static std::vector<int> GetPackItemIds(const std::string& packId) { return Table().GetPackItemIds(packId); }
  static std::vector<int> GetPackItemAmounts(const std::string& packId) { return Table().GetPackItemAmounts(packId); }
};

}  // namespace dravola
