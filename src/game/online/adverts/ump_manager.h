// Runs the advertising-consent flow at start-up, with the game frozen while its form may show. The consent service
// keeps the answer; mediation starts on its own schedule whatever it is.
#pragma once

#include "engine/scene/service.h"

namespace dravola {

class UMPManager : public Service<UMPManager> {
 public:
  // Does nothing when the remote configuration has switched the flow off.
  void RequestAds();

 private:
  void ShowForm();
};

}  // namespace dravola
