// The advert mediation service, with one interstitial unit and one rewarded unit. Its events arrive on the main
// thread, and never inside the call that caused them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/signal.h"
#include "engine/core/singleton.h"

namespace dravola {

enum class AdUnit { Interstitial, Rewarded };

struct AdImpression {
  std::string network;
  std::string unitId;
  std::string format;
  double revenue = 0;  // US dollars
};

struct AdEvent {
  enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, RevenuePaid, Hidden };

  AdUnit unit;
  Kind kind;
  std::string error{};                       // of the two failures
  std::optional<AdImpression> impression{};  // of RevenuePaid
};

class AdMediation : public Singleton<AdMediation> {
 public:
  virtual ~AdMediation() = default;

  virtual std::string PlatformName() const = 0;
  virtual void Initialise() = 0;
  virtual void Load(AdUnit unit) = 0;
  virtual bool IsReady(AdUnit unit) const = 0;
  // Uses up the loaded advert. The show ends with Hidden, after any reward, or with DisplayFailed.
  virtual void Show(AdUnit unit) = 0;

  Signal<> initialised;
  Signal<const AdEvent&> reported;
};

}  // namespace dravola
