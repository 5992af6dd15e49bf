// The key-value settings store. A key holds one type at a time and reads as absent for the others. Changes
// reach the disk by the end of the frame that made them.
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/core/json.h"
#include "engine/core/singleton.h"
#include "platform/files.h"

namespace dravola {

class Settings : public Singleton<Settings> {
 public:
  // A damaged file is set aside, and the store starts empty.
  explicit Settings(Files& files);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = {}) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

  bool HasKey(std::string_view key) const { return values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes what has changed. After a failed write, the next change tries again.
  void Flush();
  // One object of keys and values. Whole numbers are ints; floats always carry a point or an exponent.
  Json ToJson() const;

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void Read(std::string_view text);

  Files& files;
  std::map<std::string, Value, std::less<>> values;
  bool changed = false;
};

}  // namespace dravola
