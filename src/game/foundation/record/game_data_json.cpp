// The record's JSON. One list of keys per type serves both reading and writing, so the two cannot drift apart.
// The text is written straight out, with no tree in between: a save happens inside a frame.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include "engine/core/field.h"
#include "engine/core/log.h"
#include "game/foundation/record/game_data.h"

namespace dravola {
namespace {

// Matches a type and its const form alike, so one ForEachField serves both directions: Write
// passes a const value and its visitor gets const fields, Read passes a mutable one and its
// visitor can fill them in.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The order of the visits is the order of the keys in the written text. Reading looks fields up by
// key, so lines may be reordered freely, but a renamed key no longer finds what older records
// stored, and the field keeps its default.
void ForEachField(Is<ItemState> auto& state, auto visit) {
  visit("id", state.id);
  visit("quantity", state.quantity);
  visit("hasClaimFree", state.hasClaimFree);
}

void ForEachField(Is<UpgradeState> auto& state, auto visit) {
  visit("id", state.id);
  visit("level", state.level);
}

void ForEachField(Is<LevelState> auto& state, auto visit) {
  visit("chapterId", state.chapterId);
  visit("id", state.id);
  visit("level", state.level);
}

void ForEachField(Is<AchivementData> auto& progress, auto visit) {
  visit("id", progress.id);
  visit("CurrentValue", progress.CurrentValue);
  visit("idDone", progress.idDone);
}

void ForEachField(Is<AchivementDatas> auto& all, auto visit) { visit("ListAchivementData", all.ListAchivementData); }

void ForEachField(Is<PendingWin> auto& win, auto visit) {
  visit("chapterId", win.chapterId);
  visit("id", win.id);
  visit("gold", win.gold);
  visit("xp", win.xp);
}

void ForEachField(Is<ChainWin> auto& win, auto visit) {
  visit("chapterId", win.chapterId);
  visit("id", win.id);
  visit("eventPanelOpened", win.eventPanelOpened);
}

void ForEachField(Is<RewardEntry> auto& entry, auto visit) {
  visit("id", entry.id);
  visit("amount", entry.amount);
}

void ForEachField(Is<StoredMark> auto& mark, auto visit) {
  visit("key", mark.key);
  visit("value", mark.value);
}

void ForEachField(Is<UnclaimedReward> auto& reward, auto visit) {
  visit("number", reward.number);
  visit("entries", reward.entries);
  visit("marks", reward.marks);
}

void ForEachField(Is<ClaimedQuest> auto& quest, auto visit) { visit("id", quest.id); }

// What is not visited here is neither saved nor loaded. A new field needs its line here, and if
// its type is a struct, a ForEachField of its own, because Write and Read treat a type they do not
// otherwise recognise as an object.
void ForEachField(Is<GameData> auto& record, auto visit) {
  visit("xp", record.xp);
  visit("gold", record.gold);
  visit("ruby", record.ruby);
  visit("energy", record.energy);
  visit("energyTimeStamp", record.energyTimeStamp);
  visit("unlimitedEnergyTimeStamp", record.unlimitedEnergyTimeStamp);
  visit("IceCreamTimeStamp", record.IceCreamTimeStamp);
  visit("videoRewardTimeStamp", record.videoRewardTimeStamp);
  visit("pbTimeStamp", record.pbTimeStamp);
  visit("unlimitedEnergyTime", record.unlimitedEnergyTime);
  visit("IceCreamTimeDuration", record.IceCreamTimeDuration);
  visit("videoRewardDuration", record.videoRewardDuration);
  visit("pbTimeDuration", record.pbTimeDuration);
  visit("gameResultRecords", record.gameResultRecords);
  visit("customerCollection", record.customerCollection);
  visit("restaurantRewardRecords", record.restaurantRewardRecords);
  visit("itemStates", record.itemStates);
  visit("machineStates", record.machineStates);
  visit("ingredientStates", record.ingredientStates);
  visit("levelStates", record.levelStates);
  visit("achivementDatas", record.achivementDatas);
  visit("completedTutorials", record.completedTutorials);
  visit("IceCreamLevel", record.IceCreamLevel);
  visit("userID", record.userID);
  visit("SaveTime", record.SaveTime);
  visit("userIapValue", record.userIapValue);
  visit("payingType", record.payingType);
  visit("RemoveAds", record.RemoveAds);
  visit("hasClaimLoginReward", record.hasClaimLoginReward);
  visit("canShowRemoveAds", record.canShowRemoveAds);
  visit("Subscribed", record.Subscribed);
  visit("pbLevel", record.pbLevel);
  visit("pbRuby", record.pbRuby);
  visit("hasAllowATT", record.hasAllowATT);
  visit("pendingWin", record.pendingWin);
  visit("pendingLevelUp", record.pendingLevelUp);
  visit("unclaimedRewards", record.unclaimedRewards);
  visit("claimedQuests", record.claimedQuests);
  visit("chainWin", record.chainWin);
  visit("followUps", record.followUps);
}

// The keys that are written only while they hold something.
template <class T>
bool IsLeftOut(const T&) {
  return false;
}
template <class T>
bool IsLeftOut(const std::optional<T>& value) {
  return !value;
}
// These plain overloads win over the template for exactly these types. Other lists, such as
// itemStates, are written even when empty, as [].
bool IsLeftOut(const std::vector<UnclaimedReward>& rewards) { return rewards.empty(); }
bool IsLeftOut(const std::vector<ClaimedQuest>& quests) { return quests.empty(); }
bool IsLeftOut(const std::vector<std::string>& names) { return names.empty(); }

// A type without a value_type makes the concept false instead of failing to compile, so plain
// numbers and structs can be tested against it.
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
void Write(std::string& out, const T& value) {
  // This comes before the integral branch because bool is itself an integral type and would
  // otherwise be written as a digit instead of true or false.
  if constexpr (std::same_as<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::integral<T>) {
    const fmt::format_int digits(value);
    out.append(digits.data(), digits.size());
  } else if constexpr (std::floating_point<T>) {
    // JSON has no form for NaN or infinity, so either is written as 0. A finite number gets the
    // shortest digits that read back as the same value.
    out += fmt::format("{}", std::isfinite(value) ? value : 0);
  } else if constexpr (std::same_as<T, std::string>) {
    out += DumpJson(Json(value));
  } else if constexpr (Optional<T>) {
    // Dereferenced without a check: the object branch has already skipped an empty optional
    // through IsLeftOut. An optional written from anywhere else, such as inside a list, would need
    // its own test.
    Write(out, *value);
  } else if constexpr (List<T>) {
    out += '[';
    for (const auto& entry : value) {
      // The last character tells whether this is the first entry. A finished entry ends in a
      // digit, a letter, a quote or a closing bracket, so '[' can only be the list's own opening:
      // 1 and 2 become [1 then [1,2 and an empty list stays [].
      if (out.back() != '[') out += ',';
      Write(out, entry);
    }
    out += ']';
  } else {
    out += '{';
    ForEachField(value, [&out](std::string_view key, const auto& field) {
      if (IsLeftOut(field)) return;
      // The same test with '{'. It looks at the text and not at a counter, so fields that were
      // left out cause no stray comma. Keys are copied without escaping and must need none.
      out.append(out.back() == '{' ? "\"" : ",\"").append(key).append("\":");
      Write(out, field);
    });
    out += '}';
  }
}

// What the text lacks keeps the value it has.
template <class T>
void Read(const Field& json, T& value) {
  if (!json.Exists()) return;
  if constexpr (std::same_as<T, int>) {
    // A count past the range, which only another writer makes, is held at its end rather than costing the record.
    value = static_cast<int>(std::clamp<std::int64_t>(json.As<std::int64_t>(), std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    value = json.As<T>();
  } else if constexpr (Optional<T>) {
    // The optional is filled before its content is read, so keys that the stored object lacks keep
    // the defaults of a new value.
    Read(json, value.emplace());
  } else if constexpr (List<T>) {
    // Entries are appended, so the list has to be empty beforehand or the old ones would stay in
    // front. Parse and ReadOrDrop both read into newly made values.
    for (const Field& entry : json.Items()) Read(entry, value.emplace_back());
  } else {
    ForEachField(value, [&json](std::string_view key, auto& field) { Read(json[key], field); });
  }
}

// The keys that only say what the menu shows next. A bad one costs the record nothing: it is dropped with a line in
// the log, and the rest is read as though it had never been there.
bool OnlyLeadsOn(std::string_view key) { return key == "chainWin" || key == "followUps"; }

bool IsKnownFollowUp(std::string_view name) { return name == kFollowUpRateUs || name == kFollowUpSignpostHint; }

// The names it knows, once each and in their order. Anything else would only be written back at every save.
void ReadFollowUps(const Field& json, std::vector<std::string>& names) {
  std::size_t dropped = 0;
  for (const Field& entry : json.Items()) {
    std::string name = entry.IsText() ? entry.As<std::string>() : "";
    if (IsKnownFollowUp(name) && std::ranges::find(names, name) == names.end()) {
      names.push_back(std::move(name));
    } else {
      ++dropped;
    }
  }
  if (dropped > 0) log::Warning("Dropped {} of the record's followUps: not a name it knows, or a repeat", dropped);
}

// Reads into a separate value and moves it over only on success, so a DataError halfway through
// leaves nothing half filled in the record.
template <class T>
void ReadOrDrop(const Field& json, std::string_view key, T& value) {
  T read{};
  try {
    // Chosen by type because the key is only known at run time: ReadRecord's visitor is compiled
    // for each field type, though only the keys that OnlyLeadsOn accepts ever get here. Of those,
    // followUps takes this branch and chainWin the other.
    if constexpr (std::same_as<T, std::vector<std::string>>) {
      ReadFollowUps(json[key], read);
    } else {
      Read(json[key], read);
    }
  } catch (const DataError& error) {
    log::Warning("Dropped the record's {}: {}", key, error.what());
    return;
  }
  value = std::move(read);
}

// A DataError from a field read directly leaves Parse and makes RecordFile::Load treat the whole
// file as damaged. Only the keys that OnlyLeadsOn names are shielded from that.
void ReadRecord(const Field& json, GameData& record) {
  ForEachField(record, [&json](std::string_view key, auto& field) {
    if (OnlyLeadsOn(key)) {
      ReadOrDrop(json, key, field);
    } else {
      Read(json[key], field);
    }
  });
}

// Clamps values that have the right type but lie outside what they may hold, so they do not cost
// the player the record. An upgrade level of 0 becomes 1, and an idDone of 5 becomes 3.
void PullIntoRange(GameData& record) {
  constexpr int kAchievementTiers = 3;
  constexpr double kFarthestStamp = 2.5e11;  // the calendar ends there

  // Pointers, because a braced list of the vectors themselves would hold copies and the clamping
  // would never reach the record. The loops over stamps and counts below do the same.
  for (auto* states : {&record.machineStates, &record.ingredientStates}) {
    for (UpgradeState& state : *states) state.level = std::clamp(state.level, 1, kMaxUpgradeLevel);
  }
  for (LevelState& state : record.levelStates) state.level = std::clamp(state.level, 0, kMaxStars);
  for (AchivementData& progress : record.achivementDatas.ListAchivementData) {
    progress.idDone = std::clamp(progress.idDone, 0, kAchievementTiers);
  }
  for (double* stamp : {&record.energyTimeStamp, &record.unlimitedEnergyTimeStamp, &record.IceCreamTimeStamp,
                        &record.videoRewardTimeStamp, &record.pbTimeStamp}) {
    *stamp = std::clamp(*stamp, -kFarthestStamp, kFarthestStamp);
  }
  for (int* count : {&record.energy, &record.IceCreamLevel, &record.pbRuby}) *count = std::max(*count, 0);
  if (record.pendingWin) {
    record.pendingWin->gold = std::max(record.pendingWin->gold, 0);
    record.pendingWin->xp = std::max(record.pendingWin->xp, 0);
  }
}

}  // namespace

GameData GameData::Parse(const Field& json) {
  if (!json.Exists()) json.Fail("expected an object");
  // Records from before these fields existed get a new player's values.
  GameData record;
  record.energy = kStartingEnergy;
  record.userIapValue = kIapValueUnknown;
  record.pbLevel = 1;
  // Has to follow the three assignments above, since Read leaves a field alone when its key is
  // missing. A stored energy of 3 replaces kStartingEnergy, while a text without that key keeps
  // it. The clamping comes last, so that it sees what was read.
  ReadRecord(json, record);
  PullIntoRange(record);
  return record;
}

std::string GameData::ToJson() const {
  std::string text;
  Write(text, *this);
  return text;
}

}  // namespace dravola
