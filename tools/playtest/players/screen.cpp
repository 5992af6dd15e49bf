/*
 * Copies what can be tapped, with its captions, out of the game into a Screen, and answers
 * questions about that copy. The constructor reads the input targets once; Find and Numbered then
 * search only the copy. Describe is the exception, as it reads the back-stack afresh, so it
 * belongs before the next command.
 */
#include "playtest/players/screen.h"

#include <fmt/format.h>

#include <charconv>

#include "driver/driver.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "game/foundation/ui_controller.h"

namespace dravola {

// "levels/play" matches "menu/levels/play" but not "bonus_levels/play". The sizes are compared
// first, because for equal ones the index would fall below zero.
bool Control::IsNamed(std::string_view ending) const {
  return name.ends_with(ending) && (name.size() == ending.size() || name[name.size() - ending.size() - 1] == '/');
}

Screen::Screen(const Driver& driver)
    : scene(driver.Scene()),
      isFrozen(Time::Scale() == 0),
      canBack(UIController::Instance().CanBack()),
      hasOpenPanel(UIController::Instance().StackLenght() > 0) {
  for (const Target& target : Input::Instance().Targets()) {
    Control& control = controls.emplace_back(Control{target.node->Path(), target.area, {}});
    for (const Label* label : target.node->FindAll<Label>()) control.caption += label->Shown() + " ";
  }
}

const Control* Screen::Find(std::string_view ending) const {
  const auto found = std::ranges::find_if(controls, [ending](const Control& each) { return each.IsNamed(ending); });
  return found == controls.end() ? nullptr : &*found;
}

std::vector<int> Screen::Numbered(std::string_view stem) const {
  std::vector<int> numbers;
  for (const Control& control : controls) {
    // Without a "/" rfind gives npos, and npos + 1 is 0, so the whole name is taken.
    const std::string_view last = std::string_view(control.name).substr(control.name.rfind('/') + 1);
    if (last.starts_with(stem)) std::ranges::copy(NumbersIn(last), std::back_inserter(numbers));
  }
  std::ranges::sort(numbers);
  return numbers;
}

std::string Screen::Describe() const {
  std::vector<std::string_view> names, panels;
  for (const Control& control : controls) names.push_back(control.name);
  for (const UIType type : UIController::Instance().Stack()) panels.push_back(NameOf(type));
  return fmt::format("{}{}{}, back-stack [{}], targets [{}]", scene, isFrozen ? ", frozen" : "",
                     canBack ? "" : ", back key held", fmt::join(panels, " "), fmt::join(names, " "));
}

std::vector<int> NumbersIn(std::string_view text) {
  constexpr char kDigits[] = "0123456789";
  std::vector<int> numbers;
  // In "4/15" the first read stops at index 1, and the search goes on from there to 15. A sign is
  // not read, so "-5" gives 5. A number too large for int is listed as 0, and its digits are still
  // skipped.
  for (auto at = text.find_first_of(kDigits); at != text.npos; at = text.find_first_of(kDigits, at)) {
    at = std::from_chars(&text[at], text.data() + text.size(), numbers.emplace_back()).ptr - text.data();
  }
  return numbers;
}

}  // namespace dravola
