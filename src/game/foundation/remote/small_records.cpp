/*
 * Parses the small remote records and answers simple questions about them. The list records are
 * searched from the front on each query, so the first of two matching entries wins.
 * ConfigCMPDataController differs in that it loads its own value through ReadRemote and keeps it
 * as a service.
 */
#include "game/foundation/remote/small_records.h"

#include "engine/core/log.h"
#include "game/foundation/numbers.h"
#include "game/foundation/remote/firebase_service_controller.h"
#include "game/foundation/remote/record_reading.h"

namespace dravola {
namespace {

template <class Entry>
const Entry* FindLevel(const std::vector<Entry>& entries, int chapter, int id) {
  // Both numbers must match, since the same level id can occur in several chapters.
  for (const Entry& entry : entries) {
    if (entry.chapter == chapter && entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace

ExtraJobData ExtraJobData::Parse(const Field& json) {
  return {ReadList(json["ExtraJobs"], [](const Field& job) {
    return ExtraJob{job["chapter"].Or(0), job["id"].Or(0), job["reward"].Or(0)};
  })};
}

const ExtraJob* ExtraJobData::GetExtraJob(int chapter, int id) const { return FindLevel(ExtraJobs, chapter, id); }

int ExtraJobData::GetRewardExtraJob(int chapter, int id) const {
  const ExtraJob* job = GetExtraJob(chapter, id);
  // 0 means either that there is no job or that its entry names no reward; IsExtraJob tells the
  // two apart.
  return job ? job->reward : 0;
}

int ExtraJobData::GetExtraJobId(int chapter) const {
  // First means first in the record's order, not the lowest level id.
  const auto first = std::ranges::find(ExtraJobs, chapter, &ExtraJob::chapter);
  return first == ExtraJobs.end() ? kNoExtraJob : first->id;
}

FreeBoostLevelData FreeBoostLevelData::Parse(const Field& json) {
  return {ReadList(json["FreeBoostLevels"], [](const Field& level) {
    return FreeBoostLevel{level["chapter"].Or(0), level["id"].Or(0), level["time"].Or(0)};
  })};
}

bool FreeBoostLevelData::IsFreeBoostLevel(int chapter, int id) const {
  return FindLevel(FreeBoostLevels, chapter, id) != nullptr;
}

int FreeBoostLevelData::GetFreeBoostTime(int chapter, int id) const {
  const FreeBoostLevel* level = FindLevel(FreeBoostLevels, chapter, id);
  // As with job rewards, 0 does not tell an unlisted level from one listed without a time.
  return level ? level->time : 0;
}

DeviceIdData DeviceIdData::Parse(const Field& json) { return {json["deviceId"].ListOf<std::string>()}; }

bool DeviceIdData::CheckDeviceId(const std::string& id) const {
  // Guests have an empty user id, and a blank line in the list must not make testers of them all.
  return !id.empty() && std::ranges::find(deviceId, id) != deviceId.end();
}

VersionApp VersionApp::Parse(const Field& json) { return {json["androidVersion"].Or(""), json["iosVersion"].Or("")}; }

bool VersionApp::IsNewerThan(const std::string& runningVersion) const {
  // A record that names no Android version never reports an update.
  if (androidVersion.empty()) return false;
  const auto running = Split(runningVersion, '.');
  const auto published = Split(androidVersion, '.');
  if (running.size() != published.size()) return running.size() < published.size();
  for (std::size_t i = 0; i < running.size(); ++i) {
    const auto ours = ParseInt(running[i]);
    const auto theirs = ParseInt(published[i]);
    // Reached only while all earlier parts are equal. A part that is not a number ends the
    // comparison with no update.
    if (!ours || !theirs) {
      log::Info("Can't Parse!!!");
      return false;
    }
    // The first part that differs decides, compared as a number: running 1.9.5 against published
    // 1.10.0 gives 9 < 10, so the published one is newer, though as text "10" would sort before
    // "9".
    if (*ours != *theirs) return *ours < *theirs;
  }
  return false;
}

// Missing fields count as true, so an empty record both shows the prompt and makes it obligatory.
NewUpdateData NewUpdateData::Parse(const Field& json) { return {json["show"].Or(true), json["obligatory"].Or(true)}; }

IAPPackNewData IAPPackNewData::Parse(const Field& json) { return {json["isChange"].Or(false)}; }

void ConfigCMPDataController::LoadDefaultConfigCMPData() {
  const auto& remote = FirebaseServiceController::Instance();
  const std::string fetched = remote.RemoteText(remote_key::kConsentType);
  log::Info("Remote_CMP{}", fetched);
  // With nothing fetched, the text that GetText finds for the key is logged instead. Both branches
  // only inform the log; the type itself is read below in either case.
  if (fetched.empty()) {
    log::Info("CMP Type:{}", remote.GetText(remote_key::kConsentType).value_or(""));
  }
  // A record without "type" gives 0, which runs no consent flow.
  type = ReadRemote<int>(remote_key::kConsentType, [](const Field& json) { return json["type"].Or(0); });
}

}  // namespace dravola
