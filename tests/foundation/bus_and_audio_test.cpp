/*
 * Checks two shared services: the message bus, whose listeners come and go during a delivery, and
 * the audio controller, whose switches outlast a restart. Listeners write their letters into one
 * string, so its order is the order of delivery.
 */
#include "game/foundation/audio_controller.h"
#include "game/foundation/message_manager.h"
#include "support/game_test.h"

namespace dravola {
namespace {

struct Listener final : IMessageHandle {
  Listener(char name, std::string& heard) : name(name), heard(heard) {}

  void Handle(const Message&) override {
    heard += name;
    // The reaction is emptied before it runs, so it happens once.
    if (reaction) std::exchange(reaction, nullptr)();
  }

  char name;
  std::string& heard;
  std::function<void()> reaction;
};

using BusTest = GameTest;

TEST_F(BusTest, DeliversLatestFirstWhileHandlersComeAndGo) {
  constexpr auto kType = DazozodMessageType::OnCombo3;
  LaunchEmpty();
  MessageManager& bus = MessageManager::Instance();
  std::string heard;
  const auto send = [&] {
    bus.SendMessage({kType});
    return std::exchange(heard, "");
  };
  Listener a('a', heard), b('b', heard), c('c', heard);
  auto d = std::make_unique<Listener>('d', heard);
  // The second entry of a is ignored: it is heard once, in its first place.
  for (Listener* listener : {&a, &b, &c, &a}) bus.AddSubcriber(kType, *listener);
  EXPECT_EQ(send(), "cba");

  // Removed during the delivery, b is skipped; added during it, d waits for the next message.
  c.reaction = [&] {
    bus.RemoveSubcriber(kType, c);
    bus.RemoveSubcriber(kType, b);
    bus.AddSubcriber(kType, *d);
  };
  EXPECT_EQ(send(), "ca");
  EXPECT_EQ(send(), "da");
  // Destroying a listener also ends its subscription.
  d.reset();
  EXPECT_EQ(send(), "a");
}

using AudioTest = GameTest;

TEST_F(AudioTest, TheSwitchesSilenceTheirOwnKindAndAreRemembered) {
  LaunchEmpty();
  AudioController::Instance().SetSFX(false);
  AudioController::Instance().PlayMusic("menu", true);
  PlaySfx("click");
  EXPECT_EQ(game->Tune(), "menu");
  EXPECT_TRUE(game->Sounds().empty());
  AudioController::Instance().SetMusic(false);
  EXPECT_EQ(game->Tune(), "");

  game->Restart();
  AudioController::Instance().PlayMusic("r01", true);
  // The tune asked for while music is off is remembered and starts with the switch.
  EXPECT_EQ(game->Tune(), "");
  AudioController::Instance().SetMusic(true);
  EXPECT_EQ(game->Tune(), "r01");
}

}  // namespace
}  // namespace dravola
