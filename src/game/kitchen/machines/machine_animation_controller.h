// Brings a machine to life: shows its food in each state, and moves, steams and smokes as its style has it.
#pragma once

#include "game/kitchen/machines/machine.h"

namespace dravola {

class Image;
class Particles;
struct CookingStyle;

class MachineAnimationController : public Node {
 public:
  // The food and the flames are drawn into `body`, the machine's look.
  MachineAnimationController(const StationEntry& entry, Node& body);

  // Shows the machine's food at a place of its look, above whatever else is put there.
  void ShowFoodAt(Node& place);

  // For the batch that has just begun: a pale dish at `place` takes colour from the bottom up as the work goes on.
  void ShowFilling(Node& place, int dishId);
  void HideFillings();
  bool IsPouring() const;

  void PlayAnimation(MachineStates newState);
  // How far the work, or the wait before burning, has come: 0 to 1.
  void SetProgress(float share);
  void Pause();
  void Resume();

  const std::string& Sound() const;

  float timeScale = 1;

 private:
  struct Portion {
    Node* place;
    Vec2 restPosition;
    Vec2 restScale;
    Image* picture;
    Image* rising;
  };

  void Update() override;
  void Emit();
  void Move();

  const CookingStyle& style;
  Node& body;
  std::string cooking, done, burned;
  std::vector<Portion> portions;
  std::vector<Node*> fillings;
  Image& working;
  Particles& spray;
  Particles& steam;
  Particles& smoke;
  MachineStates state = MachineStates::Standby;
  float seconds = 0;  // in this state
  float progress = 0;
  bool isPaused = false;
};

}  // namespace dravola
