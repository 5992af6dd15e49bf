/*
 * Converts the cloud record from and to JSON and picks between it and the local one. Seven totals
 * are compared pair by pair; if each record leads somewhere the player is asked, otherwise the one
 * ahead wins, unless the cloud holds a later save of the same account.
 */
#include "game/online/cloud/database_client.h"

#include <nlohmann/json.hpp>

#include "engine/core/field.h"

namespace dravola {
namespace {

// Sums in 64 bits, as many int values together could overflow an int; an empty list gives 0.
template <class State>
std::int64_t Total(const std::vector<State>& states, int State::*measure) {
  std::int64_t sum = 0;
  for (const State& state : states) sum += state.*measure;
  return sum;
}

std::array<std::int64_t, 7> Measures(const GameData& data) {
  return {data.xp,
          data.gold,
          data.ruby,
          Total(data.itemStates, &ItemState::quantity),
          Total(data.levelStates, &LevelState::level),
          Total(data.ingredientStates, &IngredientState::level),
          Total(data.machineStates, &MachineState::level)};
}

bool IsBehindInNothing(const GameData& one, const GameData& other) {
  return std::ranges::equal(Measures(one), Measures(other), std::greater_equal());
}

}  // namespace

DatabaseClient DatabaseClient::Parse(std::string_view text) {
  const Field record = Field::Parse(text, "cloud record");
  // Merge catches this error and fails the sign-in, whereas a missing DateTime merely reads as 0.
  if (!record["GameData"].Exists()) record["GameData"].Fail("is missing");
  return {record["ClientID"].As<std::string>(), record["DateTime"].Or<std::int64_t>(0),
          dravola::GameData::Parse(record["GameData"])};
}

std::string DatabaseClient::ToJson() const {
  return R"({"ClientID":)" + DumpJson(ClientID) + R"(,"DateTime":)" + std::to_string(DateTime) + R"(,"GameData":)" +
         GameData.ToJson() + "}";
}

int DatabaseClient::CompareData(const dravola::GameData& local) const {
  // Equal records are behind in nothing either way and end here with -1.
  if (IsBehindInNothing(local, GameData)) return -1;
  return IsBehindInNothing(GameData, local) ? 1 : 0;
}

MergeOutcome DatabaseClient::MergeWith(const dravola::GameData& local) const {
  const int comparison = CompareData(local);
  if (comparison == 0) return MergeOutcome::AskPlayer;
  // Within one account, a later record with less in it is one where the player has been spending.
  const bool isLaterSaveOfSameAccount = ClientID == local.userID && DateTime >= local.SaveTime;
  // With 500 gold here, 300 in the cloud and all else equal, the comparison is -1: the cloud still
  // wins if it belongs to the same account and was saved no earlier, otherwise the local record
  // stays.
  return comparison == 1 || isLaterSaveOfSameAccount ? MergeOutcome::TakeCloud : MergeOutcome::KeepLocal;
}

}  // namespace dravola
