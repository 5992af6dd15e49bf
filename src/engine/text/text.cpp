/*
 * Turns a key into the current language's words, filling in arguments that are themselves
 * resolved, so they may be keys too.
 */
#include "engine/text/text.h"

#include "engine/core/assets.h"
#include "engine/text/localization.h"

namespace dravola {

std::string Text::Resolve() const {
  if (key.empty()) return literal;
  const std::string* found = Localization::Instance().Find(key);
  // With neither a translation nor a fallback, the key itself is shown.
  if (found == nullptr && literal.empty()) {
    Assets::Instance().ReportMissing("text", key);
    return key;
  }
  std::string text = found ? *found : literal;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    text = Replaced(std::move(text), "{" + std::to_string(i) + "}", arguments[i].Resolve());
  }
  return text;
}

// Spelt out: clang cannot default the comparison of a type that holds a list of itself.
bool Text::operator==(const Text& other) const {
  return literal == other.literal && key == other.key && arguments == other.arguments;
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so turning "a" into "aa" makes "aabaa" of "aba"
  // and ends.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace dravola
