// The game-wide bus. Level play, the kitchen and the menu send messages; hints, quests and machines hear them.
#pragma once

#include <map>
#include <variant>
#include <vector>

#include "engine/scene/service.h"

namespace dravola {

// Beside each type, its payload. Positions are on the canvas.
enum class DazozodMessageType {
  OnGameStart = 0,           // objective type, limit type, condition type, chapter, level id
  OnGameEnd = 1,             //
  OnWinGame = 2,             // stars before this win, burned dishes, thrown dishes, unserved customers
  OnLoseGame = 3,            //
  OnCombo3 = 4,              //
  OnCombo4 = 5,              //
  OnCombo5 = 6,              //
  OnCoinChange = 7,          // new gold minus old
  OnConditionViolate = 11,   // condition type, position, and the bin when it is the sender
  HeartGoal = 12,            // position of the heart icon
  OnUseItem = 13,            // item id
  OnUpgradeIngredient = 14,  // new level, price
  OnUpgradeMachine = 15,     // new level, price
  OnFoodOrder = 101,         // dish id, position of its picture on the board
  OnFoodServed = 151,        //
  OnOrderCompleted = 152,    //
  OnHeartReceived = 153,     //
  OnOpenLevelSelect = 201,   // chapter, level id
  OnFoodBurned = 301,        // condition type, position, the machine
};

struct Message {
  DazozodMessageType type;
  std::vector<std::variant<int, Vec2, Node*>> data{};

  int IntAt(std::size_t index) const { return std::get<int>(data.at(index)); }
  Vec2 PositionAt(std::size_t index) const { return std::get<Vec2>(data.at(index)); }
  // Null when the payload is too short to name a sender.
  Node* SenderAt(std::size_t index) const { return index < data.size() ? std::get<Node*>(data[index]) : nullptr; }
};

// A subscriber. Its subscriptions end with it.
class IMessageHandle {
 public:
  virtual void Handle(const Message& message) = 0;

 protected:
  ~IMessageHandle();
};

class MessageManager : public Service<MessageManager> {
 public:
  // A subscriber is listed once for a type, however often it is added.
  void AddSubcriber(DazozodMessageType type, IMessageHandle& handle);
  void RemoveSubcriber(DazozodMessageType type, IMessageHandle& handle);
  void RemoveEverywhere(IMessageHandle& handle);

  // Calls the subscribers at once, the latest first. One that is removed meanwhile is not called, and one that
  // is added hears the next message.
  void SendMessage(const Message& message);

 private:
  std::map<DazozodMessageType, std::vector<IMessageHandle*>> subcribers;
};

}  // namespace dravola
