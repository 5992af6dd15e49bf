/*
 * Turns each act of a player into one text command and passes it through Answer, which writes it
 * to the script, runs it in the driver and then judges the game's state. A game that asked to quit
 * is started again before it is judged. A failed command leaves as DriverError and a broken rule
 * as Fault, so afterEach hears only of commands that passed both.
 */
#include "playtest/players/hands.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <unistd.h>

#include "driver/commands.h"
#include "engine/scene/stage.h"
#include "playtest/players/invariants.h"

namespace dravola {
namespace {

// A command that takes this long by the wall clock has met an endless loop, and the alarm ends the process.
constexpr unsigned kHangSeconds = 600;

std::string Pixel(Vec2 canvasPoint) {
  const Vec2 pixel = Stage::Instance().viewport.ToWindow(canvasPoint);
  return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y);
}

}  // namespace

Hands::Hands(const DriverOptions& options, const std::string& scriptPath) : script(scriptPath), driver(options) {
  if (!script) throw DriverError("cannot write " + scriptPath);
}

Hands::~Hands() { alarm(0); }

std::string Hands::Answer(const std::string& command) {
  // The flush of std::endl puts the command in the file before it can crash or hang the process.
  script << command << std::endl;
  alarm(kHangSeconds);
  endPanels.Before(command, driver.Seconds());
  std::string answer = RunCommand(driver, command);
  if (!answer.starts_with(R"({"ok":true)")) throw DriverError(fmt::format("`{}` answered {}", command, answer));
  if (Stage::Instance().IsQuitRequested()) {
    driver.Restart();
    endPanels.Forget();
  }
  // Both checks run before anything is thrown, so one Fault can carry two findings.
  std::vector<std::string> broken;
  for (auto finding : {BrokenInvariant(), endPanels.After(driver.Seconds())}) {
    if (finding) broken.push_back(*std::move(finding));
  }
  if (!broken.empty()) {
    throw Fault(Fault::Kind::Broken, fmt::format("{}; {}", fmt::join(broken, "; "), Look().Describe()), broken);
  }
  if (afterEach) afterEach(command);
  return answer;
}

void Hands::Wait(double seconds) { Do(fmt::format("wait {:.2f}", seconds)); }

void Hands::Tap(const Control& control) {
  // By name where the driver can; otherwise at the centre the control had when looked at.
  if (driver.CanTap(control.name)) return Do("tap " + control.name);
  TapAt(control.area.Centre());
}

void Hands::TapAt(Vec2 canvasPoint) { Do("tap " + Pixel(canvasPoint)); }

void Hands::Drag(Vec2 canvasFrom, Vec2 canvasTo) { Do(fmt::format("drag {} {}", Pixel(canvasFrom), Pixel(canvasTo))); }

Hands::Ending Hands::Cook(std::string_view skill, double seconds) {
  const std::string answer = Answer(fmt::format("autoplay {} {:.0f}", skill, seconds));
  // Matches the tail of the answer, so `won` must stay its last field.
  if (answer.ends_with(R"("won":true})")) return Ending::Won;
  return answer.ends_with(R"("won":false})") ? Ending::Lost : Ending::None;
}

}  // namespace dravola
