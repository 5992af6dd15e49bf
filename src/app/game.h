// The whole game but its window: it builds the facilities, the stage and the services in order, and takes them
// down in reverse. Whoever runs it supplies the assets, a DeviceClock and a Speaker, which outlive it.
#pragma once

#include "app/options.h"
#include "engine/draw/pictures.h"
#include "engine/draw/rig_data.h"
#include "engine/scene/stage.h"
#include "engine/text/localization.h"
#include "hosts/desktop/media/fonts.h"
#include "hosts/desktop/system/curl_http.h"
#include "hosts/desktop/system/desktop_device.h"
#include "hosts/desktop/system/disk_files.h"
#include "platform/deployment.h"
#include "platform/settings.h"

namespace dravola {

class Game {
 public:
  Game(const Options& options, const DiskAssets& assets);

  void Step(float seconds);
  void SetFocus(bool value);
  // The player's way out: the services hear of it, and what they change is written.
  void Quit();

  DiskFiles files;
  Settings settings;
  Deployment deployment;
  DesktopDevice device;
  CurlHttp http;
  Fonts fonts;
  Localization localization;
  Pictures pictures;
  Rigs rigs;
  Stage stage;

 private:
  bool hasFocus = true;
};

}  // namespace dravola
