// A hint: one spotlight, or a few in a row. It waits its turn behind other hints. While it shows it holds the back key
// (unless it is told to leave it as it is) and, in a level, the game's time; however it ends, it gives both back.
//
// A menu hint never lies over a pop-up: one that is open over its control when it is due keeps it waiting, and one
// that opens while it shows takes its spotlight away and gives the screen back, until the pop-ups over the control
// have all gone. A pop-up that holds the control, such as the panel the control is on, is no hindrance.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "game/ui/spotlight.h"

namespace dravola {

class Pressable;

struct HintStep {
  // Points at the control, and at the player's tap does what the control does.
  static HintStep Press(Pressable& control, Text sentence);

  Spotlight::Aim aim{};
  Text sentence{};
  Spotlight::Takes takes = Spotlight::Takes::TapInHole;
  std::function<void()> onShow{};
  std::function<void()> onTap{};
  // Fills the place beside the sentence.
  std::function<void(Node&)> illustrate{};

  // In game seconds, for a first step that waits on something which the player may as well watch or act on: the screen
  // stays free to tap for this long, and a level plays on, before the hint takes them.
  float runUp = 0;
  // In real seconds: before it shows, during which nothing can be tapped; how long it then ignores taps, so that one
  // meant for the game does not dismiss it; and after how long it goes by itself.
  float delay = 0;
  float deafSeconds = 0;
  std::optional<float> closesAfter{};
  bool needsDoubleTap = false;
};

class Hint : public Node {
 public:
  enum class Where { Menu, Level };
  enum class BackKey { Shut, LeftAsItIs };

  // Both put it over the active scene. A menu hint ends early should its `subject` go away.
  static Hint& InMenu(Node& subject, std::vector<HintStep> steps);
  static Hint& InLevel(std::vector<HintStep> steps, BackKey backKey = BackKey::Shut);

  // Whether one is showing or waiting to.
  static bool IsAnyDue();

  Hint(Where where, Node& subject, std::vector<HintStep> steps, BackKey backKey = BackKey::Shut);

  // It has been tapped through, or cut short: by its subject going away, or by a control that cannot be seen.
  Signal<> ended;

 private:
  void OnEnable() override { Run(Lead()); }
  void Update() override;
  void OnDestroy() override { LetGo(); }

  Routine Lead();
  Routine ShowStep(std::size_t index);
  // Gives the screen back for as long as a pop-up is open over the step's control, and then takes it again.
  Routine GiveWay(const HintStep& step);
  bool MayBegin(const HintStep& step) const;
  bool IsCovered(const HintStep& step) const;
  bool AcceptTap(const HintStep& step);
  void TakeHold();
  void GiveBack();
  void LetGo();

  Where where;
  BackKey backKey;
  Handle<Node> subject;
  std::vector<HintStep> steps;
  Node* veil = nullptr;
  bool isHolding = false;
  bool hasBegun = false;
  bool couldBack = false;

  // Of the step that shows.
  double shownAt = 0;
  double lastTap = 0;
  int taps = 0;
  bool isAnswered = false;
  bool isLost = false;
};

}  // namespace dravola
