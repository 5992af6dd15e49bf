/*
 * Gets the remote values from a file or over HTTP and hands them to a callback as a map of texts.
 * Text from either source goes through Accept, which keeps a copy of it once it parses; a failure
 * on the way leads to KeptValues, which reads that copy instead.
 */
#include "game/foundation/remote/remote_source.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "platform/deployment.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/http.h"

namespace dravola {
namespace {

constexpr char kSourceSetting[] = "remote_config.source";
constexpr char kKeptCopy[] = "remote_config.json";
constexpr float kTimeoutSeconds = 5;

std::optional<RemoteValues> ParseValues(const std::string& text) {
  try {
    const Json object = ParseJson(text, "remote configuration");
    if (!object.is_object()) throw DataError("remote configuration: expected an object");
    RemoteValues values;
    // A null entry is left out, as if the key were absent: {"a": null, "b": 3} gives only b, with
    // the text "3".
    for (const auto& [key, value] : object.items()) {
      // A record or a number written without quotes is taken in its text form.
      if (!value.is_null()) values[key] = value.is_string() ? value.get<std::string>() : DumpJson(value);
    }
    return values;
  } catch (const DataError& error) {
    log::Warning("{}", error.what());
    return std::nullopt;
  }
}

RemoteValues KeptValues(std::string_view whyNotFetched) {
  log::Warning("The remote configuration was not fetched: {}", whyNotFetched);
  const auto kept = Files::Instance().Read(kKeptCopy);
  // A kept copy that is absent or does not parse gives an empty map, so the caller still gets an
  // answer.
  return kept ? ParseValues(*kept).value_or(RemoteValues{}) : RemoteValues{};
}

RemoteValues Accept(const std::string& text) {
  auto values = ParseValues(text);
  if (!values) return KeptValues("it is malformed");
  // Written only after the text has parsed, so a malformed reply cannot replace the last good
  // copy.
  Files::Instance().Write(kKeptCopy, text);
  return std::move(*values);
}

RemoteValues ReadFromFile(const std::string& path) {
  const auto text = Files::Instance().ReadOutside(path);
  return text ? Accept(*text) : KeptValues("cannot open " + path);
}

}  // namespace

void FetchRemoteValues(std::function<void(RemoteValues)> onValues) {
  const std::string source = Deployment::Instance().Get(kSourceSetting);
  if (source.empty()) {
    // Without a source the kept copy is not consulted. Here, as for a file or an offline device,
    // the callback runs before this function returns.
    onValues({});
  } else if (!source.starts_with("http://") && !source.starts_with("https://")) {
    onValues(ReadFromFile(source));
  } else if (!Device::Instance().IsOnline()) {
    onValues(KeptValues("the device is offline"));
  } else {
    Http::Instance().Send(
        {.url = source, .timeoutSeconds = kTimeoutSeconds}, [onValues = std::move(onValues)](const HttpReply& reply) {
          onValues(reply.IsSuccess() ? Accept(reply.body)
                                     : KeptValues(fmt::format("status {} {}", reply.status, reply.error)));
        });
  }
}

}  // namespace dravola
