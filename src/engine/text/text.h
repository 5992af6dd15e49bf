// What a label says: a literal, or a key with arguments that reads in whatever language is current.
#pragma once

#include <string>
#include <vector>

namespace dravola {

class Text {
 public:
  Text() = default;
  Text(std::string literal) : literal(std::move(literal)) {}
  Text(const char* literal) : literal(literal) {}
  Text(int number) : literal(std::to_string(number)) {}
  // `fallback` is used when no language has the key.
  Text(std::string key, std::vector<Text> arguments, std::string fallback)
      : literal(std::move(fallback)), key(std::move(key)), arguments(std::move(arguments)) {}

  std::string Resolve() const;

  bool operator==(const Text& other) const;

 private:
  std::string literal;
  std::string key;
  std::vector<Text> arguments;
};

// The text of `key` in assets/lang, with its {0}, {1} ... filled in.
template <class... Args>
Text Tr(std::string key, Args&&... args) {
  return {std::move(key), std::vector<Text>{Text(std::forward<Args>(args))...}, ""};
}

inline Text TrOr(std::string key, std::string fallback) { return {std::move(key), {}, std::move(fallback)}; }

// `text` with every `from` turned into `to`.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

}  // namespace dravola
