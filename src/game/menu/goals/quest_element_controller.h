// One quest as a card: it pays the quest when it is done, and until then swaps it for a video or for rubies.
#pragma once

#include "game/ui/button.h"
#include "game/ui/progress_bar.h"

namespace dravola {

class QuestElementController : public Image {
 public:
  static constexpr Vec2 kSize{880, 190};

  explicit QuestElementController(std::size_t questIndex);

  void UpdateElementDetail();

 private:
  void OnClickClaim();
  void OnClickAdsRefresh();
  void OnClickRubyRefresh();

  std::size_t questIndex;
  Image& picture;
  Label& tittle;
  Label& description;
  Label& rewardText;
  ProgressBar& progressBar;
  TextButton& claimBtn;
  TextButton& adsRefreshBtn;
  TextButton& rubyRefreshBtn;
  Image& tickIcon;
};

}  // namespace dravola
