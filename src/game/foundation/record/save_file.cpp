/*
 * Wraps a text in a fixed header, a string record and an end byte, and takes it out again.
 * Unwrapping consumes a view from the front, each step checking its part before removing it, so
 * the steps must keep the order in which WrapText appends.
 */
#include "game/foundation/record/save_file.h"

#include <cstdint>

#include "engine/core/json.h"
#include "platform/files.h"

namespace dravola {
namespace {

using namespace std::string_view_literals;

// Record type 0, root object 1, no headers, version 1.0.
constexpr auto kHeader = "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"sv;
// Record type 6, object 1.
constexpr auto kStringRecord = "\x06\x01\x00\x00\x00"sv;
constexpr auto kEndRecord = "\x0b"sv;

// The text's length comes seven bits to a byte, lowest first, with the top bit set while more follow.
constexpr int kLengthBits = 7;
constexpr unsigned kMoreFollows = 0x80;
constexpr int kLongestLength = 5;

void Take(std::string_view& bytes, std::string_view expected, const char* complaint) {
  if (!bytes.starts_with(expected)) throw DataError(complaint);
  bytes.remove_prefix(expected.size());
}

std::uint64_t TakeLength(std::string_view& bytes) {
  std::uint64_t length = 0;
  for (int i = 0; i < kLongestLength && !bytes.empty(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    // Widened to 64 bits before shifting, as the fifth byte moves up by 28 and its upper bits
    // would not fit in 32. The bytes AC 02 give 44 + (2 << 7) = 300.
    length |= std::uint64_t{byte & (kMoreFollows - 1)} << (i * kLengthBits);
    if ((byte & kMoreFollows) == 0) return length;
  }
  throw DataError("the length of the text is damaged");
}

}  // namespace

std::string WrapText(std::string_view text) {
  std::string bytes;
  bytes.reserve(kHeader.size() + kStringRecord.size() + kLongestLength + text.size() + kEndRecord.size());
  bytes.append(kHeader).append(kStringRecord);
  std::size_t length = text.size();
  // The cast keeps the low eight bits, so 300 gives AC, then 300 >> 7 leaves 2 for the last byte.
  for (; length >= kMoreFollows; length >>= kLengthBits) bytes += static_cast<char>(length | kMoreFollows);
  bytes += static_cast<char>(length);
  bytes.append(text).append(kEndRecord);
  return bytes;
}

std::string UnwrapText(std::string_view bytes) {
  Take(bytes, kHeader, "the header is damaged");
  Take(bytes, kStringRecord, "it holds no text");
  const std::uint64_t length = TakeLength(bytes);
  // Checked first because substr would silently shorten the text and remove_prefix past the end is
  // undefined.
  if (length > bytes.size()) throw DataError("the text is cut short");
  const std::string_view text = bytes.substr(0, length);
  bytes.remove_prefix(length);
  Take(bytes, kEndRecord, "the end record is missing");
  return std::string(text);
}

std::optional<std::string> ReadSaveFile(const std::string& name) {
  const Files& files = Files::Instance();
  // Keeps a missing file, which is no error, apart from one that exists but cannot be read, which
  // throws.
  if (!files.Has(name)) return std::nullopt;
  const auto bytes = files.Read(name);
  if (!bytes) throw DataError("it cannot be opened");
  return UnwrapText(*bytes);
}

bool WriteSaveFile(const std::string& name, std::string_view text) {
  return Files::Instance().Write(name, WrapText(text));
}

}  // namespace dravola
