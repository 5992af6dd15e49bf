/*
 * Parses a JSON text once and hands out fields that point into the shared tree. Stepping by key or
 * index makes a new field with a longer path, and As checks the type before it converts. Absence
 * travels quietly through the steps and surfaces only when a value is demanded, whereas a value of
 * the wrong type throws at once, with the source and the path in the message.
 */
#include "engine/core/field.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace dravola {

// NOLINTNEXTLINE(bugprone-exception-escape): moving a JSON tree and a string throws nothing.
struct Field::Document {
  Json root;
  std::string source;
};

// A JSON null becomes a null pointer here, so it reads as absent everywhere else. The raw pointer
// stays valid because the field shares ownership of the document it points into.
Field::Field(std::shared_ptr<const Document> document, const Json* value, std::string path)
    : document(std::move(document)), value(value && !value->is_null() ? value : nullptr), path(std::move(path)) {}

Field Field::Parse(std::string_view text, std::string source) {
  auto document = std::make_shared<Document>();
  document->root = ParseJson(text, source);
  document->source = std::move(source);
  return {document, &document->root, ""};
}

Field Field::operator[](std::string_view key) const {
  std::string inner = path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
  // The path grows even where nothing is found, so a demand for a missing a.b.c names all of it.
  if (!Exists()) return {document, nullptr, std::move(inner)};
  Expect(value->is_object(), "an object");
  const auto found = value->find(key);
  return {document, found == value->end() ? nullptr : &*found, std::move(inner)};
}

Field Field::operator[](std::size_t index) const {
  if (Exists()) Expect(IsList(), "a list");
  // An index past the end gives an absent field, but indexing something that is not a list throws.
  return {document, Exists() && index < value->size() ? &(*value)[index] : nullptr, fmt::format("{}[{}]", path, index)};
}

bool Field::IsText() const { return Exists() && value->is_string(); }
bool Field::IsList() const { return Exists() && value->is_array(); }

template <>
bool Field::As() const {
  Expect(Exists() && value->is_boolean(), "true or false");
  return value->get<bool>();
}

template <>
std::int64_t Field::As() const {
  Expect(Exists() && value->is_number_integer(), "a whole number");
  // The library would wrap a large unsigned number into a negative one, so 9223372036854775808,
  // one past the largest, is refused first.
  Expect(!value->is_number_unsigned() || std::in_range<std::int64_t>(value->get<std::uint64_t>()), "a smaller number");
  return value->get<std::int64_t>();
}

template <>
int Field::As() const {
  const auto number = As<std::int64_t>();
  Expect(std::in_range<int>(number), "a smaller number");
  return static_cast<int>(number);
}

template <>
double Field::As() const {
  // Whole numbers pass too, so 3 reads as 3.0; the reverse fails, as 3.0 is not a whole number to
  // As<int>.
  Expect(Exists() && value->is_number(), "a number");
  return value->get<double>();
}

template <>
float Field::As() const {
  const auto number = As<double>();
  // Converting a double beyond float's range is undefined, so 1e39 is refused before the cast.
  Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number");
  return static_cast<float>(number);
}

template <>
std::string Field::As() const {
  Expect(IsText(), "a text");
  return value->get<std::string>();
}

template <>
Vec2 Field::As() const {
  Expect(IsList() && value->size() == 2, "[x, y]");
  // Each part is read as a field of its own, so a bad y is reported under its own path, ending in
  // [1].
  return {(*this)[0].As<float>(), (*this)[1].As<float>()};
}

std::vector<Field> Field::Items() const {
  std::vector<Field> items;
  if (!Exists()) return items;
  Expect(IsList(), "a list");
  items.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) items.push_back((*this)[i]);
  return items;
}

std::vector<std::pair<std::string, Field>> Field::Members() const {
  std::vector<std::pair<std::string, Field>> members;
  if (!Exists()) return members;
  Expect(value->is_object(), "an object");
  for (auto member = value->begin(); member != value->end(); ++member) {
    members.emplace_back(member.key(), Field(document, &*member, (path.empty() ? "" : path + ".") + member.key()));
  }
  return members;
}

void Field::Fail(std::string_view reason) const {
  // The root has an empty path, and its message goes from the source straight to the reason.
  throw DataError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", reason));
}

void Field::Expect(bool holds, std::string_view what) const {
  if (!holds) Fail(fmt::format("expected {}", what));
}

}  // namespace dravola
