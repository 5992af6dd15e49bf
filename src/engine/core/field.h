// Reads a JSON text field by field. A field knows where it stands, so every complaint is a DataError such as
// "kitchens/Restaurant2.json: stations[3].id: expected a whole number".
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/json.h"

namespace dravola {

class Field {
 public:
  static Field Parse(std::string_view text, std::string source);

  // A key or index that is not there, or holds null, gives a field that does not exist.
  Field operator[](std::string_view key) const;
  Field operator[](std::size_t index) const;
  bool Exists() const { return value != nullptr; }
  bool IsText() const;
  bool IsList() const;

  // T is bool, int, std::int64_t, float, double, std::string or Vec2.
  template <class T>
  T As() const;

  template <class T>
  T Or(T fallback) const {
    return Exists() ? As<T>() : fallback;
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

  // The lists are empty for a field that does not exist.
  std::vector<Field> Items() const;
  std::vector<std::pair<std::string, Field>> Members() const;

  template <class T>
  std::vector<T> ListOf() const {
    std::vector<T> list;
    for (const Field& item : Items()) list.push_back(item.As<T>());
    return list;
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  struct Document;

  Field(std::shared_ptr<const Document> document, const Json* value, std::string path);
  void Expect(bool holds, std::string_view what) const;

  std::shared_ptr<const Document> document;
  const Json* value;
  std::string path;
};

template <>
bool Field::As() const;
template <>
int Field::As() const;
template <>
std::int64_t Field::As() const;
template <>
float Field::As() const;
template <>
double Field::As() const;
template <>
std::string Field::As() const;
template <>
Vec2 Field::As() const;

}  // namespace dravola
