/*
 * Draws the ticket card on a panel; it awards nothing itself. The amount comes from the constant
 * that CountWin adds, so a win shows "+3" as long as that is 3.
 */
#include "game/events/pass/ticket_bonus.h"

#include "engine/draw/image.h"
#include "engine/text/label.h"
#include "game/events/pass/pass_season.h"
#include "game/ui/motion.h"
#include "game/ui/theme.h"

namespace dravola {

void AddTicketBonus(Node& panel, Vec2 place) {
  if (!event_pass::WantsTickets()) return;
  auto& card = panel.AddAt<Image>(place, "ui/card_gold", Vec2{380, 170});
  AddRays(card, {-76, -6}, 230);
  Sway(card.AddAt<Image>({-76, -6}, "pass/tickets", Vec2(160)), 6);
  PopIn(card.AddAt<Label>({88, -6}, "+" + std::to_string(event_pass::kTicketsPerWin), theme::kTitle.Sized(76),
                          Vec2{150, 100}),
        0.4f);
}

}  // namespace dravola
