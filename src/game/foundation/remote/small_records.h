// The short lists and switches of the remote configuration.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/service.h"

namespace dravola {

class Field;

struct ExtraJob {
  int chapter = 0;
  int id = 0;
  int reward = 0;
};

// The levels that carry an extra job.
struct ExtraJobData {
  static constexpr int kNoExtraJob = 100;

  std::vector<ExtraJob> ExtraJobs;

  static ExtraJobData Parse(const Field& json);

  const ExtraJob* GetExtraJob(int chapter, int id) const;
  bool IsExtraJob(int chapter, int id) const { return GetExtraJob(chapter, id) != nullptr; }
  int GetRewardExtraJob(int chapter, int id) const;
  // The level of the restaurant's first extra job, or kNoExtraJob.
  int GetExtraJobId(int chapter) const;
};

struct FreeBoostLevel {
  int chapter = 0;
  int id = 0;
  int time = 0;
};

// The levels before which a booster is offered for free.
struct FreeBoostLevelData {
  std::vector<FreeBoostLevel> FreeBoostLevels;

  static FreeBoostLevelData Parse(const Field& json);

  bool IsFreeBoostLevel(int chapter, int id) const;
  int GetFreeBoostTime(int chapter, int id) const;
};

// The testers, by user id or device id.
struct DeviceIdData {
  std::vector<std::string> deviceId;

  static DeviceIdData Parse(const Field& json);

  bool CheckDeviceId(const std::string& id) const;
};

// The newest published versions.
struct VersionApp {
  std::string androidVersion;
  std::string iosVersion;

  static VersionApp Parse(const Field& json);

  bool IsNewerThan(const std::string& runningVersion) const;
};

// How the update prompt behaves.
struct NewUpdateData {
  bool show = true;
  bool obligatory = true;

  static NewUpdateData Parse(const Field& json);
};

// Switches the shop to its other price list.
struct IAPPackNewData {
  bool isChange = false;

  static IAPPackNewData Parse(const Field& json);
};

// Holds which consent flow runs at start-up; 0 is none.
class ConfigCMPDataController : public Service<ConfigCMPDataController> {
 public:
  void LoadDefaultConfigCMPData();
  int GetTypeOfCMP() const { return type; }

 private:
  int type = 0;
};

}  // namespace dravola
