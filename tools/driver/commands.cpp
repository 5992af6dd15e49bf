/*
 * Turns a line of text into an action on the running game and answers with one JSON object.
 * RunCommand splits the verb from its arguments, looks the verb up in kCommands and passes a Call,
 * through which the handler reaches the driver and adds its own fields to the reply. Handlers
 * report trouble by throwing. RunCommand turns a std::runtime_error into a reply with "ok" false,
 * while other exceptions go on to the caller.
 */
#include "driver/commands.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "app/game.h"
#include "autoplay/auto_player.h"
#include "driver/driver.h"
#include "driver/progress.h"
#include "game/foundation/player/data_controller.h"
#include "game/foundation/ui_controller.h"
#include "hosts/standins/file_analytics.h"

namespace dravola {
namespace {

// A command's arguments, and the reply that it adds to.
struct Call {
  Driver& driver;
  std::string arguments;
  Json& reply;

  // Nothing unless the arguments are exactly `count` numbers.
  std::optional<std::vector<double>> TryNumbers(std::size_t count) const {
    std::istringstream words(arguments);
    std::vector<double> numbers;
    for (double number = 0; words >> number;) numbers.push_back(number);
    // The end is reached only if every word was a number: "10 20" passes for a count of 2, but "10
    // x" stops at the x, and "10" is too short.
    return words.eof() && numbers.size() == count ? std::optional(numbers) : std::nullopt;
  }

  std::vector<double> Numbers(std::size_t count) const {
    if (auto numbers = TryNumbers(count)) return *numbers;
    throw DriverError("expected " + std::to_string(count) + " number(s)");
  }

  bool IsOn() const {
    // The match is exact, so "On", or "on" with a space after it, is refused.
    if (arguments != "on" && arguments != "off") throw DriverError("expected on or off");
    return arguments == "on";
  }
};

Vec2 FromPixel(double x, double y) { return Stage::Instance().viewport.ToCanvas(Vec2(x, y)); }

void Tap(const Call& call) {
  // Exactly two numbers are a place in window pixels. Anything else, even a single number, is
  // taken as the name of a target.
  if (const auto pixel = call.TryNumbers(2)) {
    call.driver.TapAt(FromPixel((*pixel)[0], (*pixel)[1]));
  } else {
    call.driver.Tap(call.arguments);
  }
}

void Drag(const Call& call) {
  const std::vector<double> n = call.Numbers(4);
  call.driver.Drag(FromPixel(n[0], n[1]), FromPixel(n[2], n[3]));
}

void Look(const Call& call) {
  Json& reply = call.reply;
  reply["scene"] = call.driver.Scene();
  reply["time_scale"] = Time::Scale();
  reply["can_back"] = UIController::Instance().CanBack();
  // Set up front, so that a list with nothing in it is still sent as an empty array.
  for (const char* list : {"stack", "targets", "texts"}) reply[list] = Json::array();
  for (const UIType type : UIController::Instance().Stack()) reply["stack"].push_back(NameOf(type));
  const Viewport& viewport = Stage::Instance().viewport;
  for (const Target& target : Input::Instance().Targets()) {
    // Goes from canvas to window pixels, the reverse of FromPixel. The reported x and y are the
    // centre of the target and can be sent back as they are in a tap.
    const Vec2 centre = viewport.ToWindow(target.area.Centre());
    const Vec2 size = target.area.Size() * viewport.PixelsPerCanvasPixel();
    reply["targets"].push_back({{"name", target.node->Path()},
                                {"x", std::lround(centre.x)},
                                {"y", std::lround(centre.y)},
                                {"w", std::lround(size.x)},
                                {"h", std::lround(size.y)}});
  }
  for (const auto& [text, overflow] : call.driver.Texts()) {
    reply["texts"].push_back({{"text", text}, {"overflow", overflow}});
  }
}

void Record(const Call& call) {
  // Parsed again so that the reply holds the record as nested JSON and not as one long string.
  call.reply["record"] = ParseJson(DataController::Instance().GetGameData().ToJson(), "the record");
}

void ListAnalytics(const Call& call) {
  Json& events = call.reply["analytics"] = Json::array();
  for (const std::string& line : FindOnStage<FileAnalytics>()->Lines()) events.push_back(ParseJson(line, "analytics"));
}

// Given a time, it may stop with the level still running.
void Autoplay(const Call& call) {
  std::istringstream words(call.arguments);
  std::string name(kSkilledPlayer.name);
  double seconds = 0;
  // With no arguments both reads fail and leave the defaults: the skilled player and no time
  // limit. The name must come first, since "autoplay 30" would look for a player called 30.
  words >> name >> seconds;
  const PlayerSkill* skill = PlayerSkill::Named(name);
  if (skill == nullptr) throw DriverError("expected skilled, casual or idle");

  AutoPlayer player(call.driver, *skill);
  const AutoPlayer::Outcome outcome = seconds > 0 ? player.PlayLevel(seconds) : player.PlayLevel();
  // Running out of a given time is no error: the reply then has no "won" at all. Without a time,
  // an unfinished level is reported as a failure.
  if (outcome != AutoPlayer::Outcome::Unfinished) {
    call.reply["won"] = outcome == AutoPlayer::Outcome::Won;
  } else if (seconds <= 0) {
    throw DriverError("the level did not end");
  }
}

void GiveProgress(const Call& call) {
  // Restaurant, level, gold and rubies, in this order: "3 5 1000 20" wins everything up to level 5
  // of restaurant 3.
  const std::vector<double> n = call.Numbers(4);
  const LevelId last{Saturate(n[0]), Saturate(n[1])};
  DataController& data = DataController::Instance();
  LoadPlayer();
  // Checked before WinUpTo, so that a level that does not exist adds no wins.
  if (last.level < 1 || last.level > data.GetTotalLevelsPerRestaurant(last.chapter)) throw DriverError("no such level");
  WinUpTo(last);
  // Only the restaurants before the last one: for restaurant 3, these are 1 and 2.
  for (int chapter = 1; chapter < last.chapter; ++chapter) data.SetRestaurantRewarded(chapter);
  data.AddGold(Saturate(n[2]));
  data.AddRuby(Saturate(n[3]));
  // Saved before the restart, which would otherwise bring the game back without the new progress.
  data.SaveData(false);
  call.driver.Restart();
}

// The lambdas capture nothing, which lets them be stored as plain function pointers. Verbs that
// need no arguments ignore whatever follows them.
const std::map<std::string, void (*)(const Call&)> kCommands{
    {"wait", [](const Call& call) { call.driver.Wait(call.Numbers(1)[0]); }},
    {"tap", Tap},
    {"drag", Drag},
    {"back", [](const Call& call) { call.driver.Back(); }},
    {"type", [](const Call& call) { call.driver.Type(call.arguments); }},
    {"focus", [](const Call& call) { call.driver.SetFocus(call.IsOn()); }},
    {"network", [](const Call& call) { call.driver.SetNetwork(call.IsOn()); }},
    {"clock", [](const Call& call) { call.driver.JumpClock(call.Numbers(1)[0]); }},
    {"restart", [](const Call& call) { call.driver.Restart(); }},
    {"kill", [](const Call& call) { call.driver.Restart(Driver::Exit::Kill); }},
    {"progress", GiveProgress},
    {"look", Look},
    {"record", Record},
    {"settings", [](const Call& call) { call.reply["settings"] = Settings::Instance().ToJson(); }},
    {"analytics", ListAnalytics},
    {"autoplay", Autoplay},
    {"shot", [](const Call& call) { call.driver.Shot(call.arguments); }},
};

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  std::istringstream words(line);
  std::string verb, arguments;
  // The spaces after the verb are dropped, but those within the arguments stay, so "type a  b"
  // types both spaces. An empty line leaves the verb empty and is answered as an unknown command.
  std::getline(words >> verb >> std::ws, arguments);

  Json reply{{"ok", true}};
  try {
    const auto command = kCommands.find(verb);
    if (command == kCommands.end()) throw DriverError("unknown command: " + verb);
    command->second({driver, arguments, reply});
  } catch (const std::runtime_error& error) {
    // Replaces the whole reply, so fields that the handler added before it failed are not sent.
    reply = {{"ok", false}, {"error", error.what()}};
  }
  return DumpJson(reply);
}

}  // namespace dravola
