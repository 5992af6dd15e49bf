/*
 * Dates what can be seen in the kitchen by a frame counter of its own. Watch stamps a station when
 * its looks change and a customer when first seen waiting; the two queries then compare the age of
 * the stamp with `noticeFrames`. Skipped calls of Watch would therefore make the player slower to
 * notice.
 */
#include "autoplay/attention.h"

#include "game/dining/customers/customer_factory.h"
#include "game/dining/food/food.h"
#include "game/kitchen/kitchen.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/plates/serve_plate_controller.h"

namespace dravola {

Attention::Attention(const Kitchen& kitchen, int noticeFrames) : noticeFrames(noticeFrames) {
  for (const Machine* machine : kitchen.Machines()) sights.push_back({machine, machine, nullptr});
  for (const ServePlateController* plate : kitchen.Plates()) sights.push_back({plate, nullptr, plate});
}

void Attention::Watch() {
  ++frame;
  for (Sight& sight : sights) {
    // One number for all that can be seen of it.
    constexpr int kPerPortion = 4;
    int looks = sight.station->Portions() * kPerPortion;
    if (sight.machine != nullptr) looks += static_cast<int>(sight.machine->State());
    if (sight.plate != nullptr && sight.plate->ActiveFood()) looks += sight.plate->ActiveFood()->FoodId();
    // The exchange stores the new looks and hands back the old, so an unchanged station keeps its
    // earlier stamp.
    if (std::exchange(sight.looks, looks) != looks) sight.since = frame;
  }

  // Dropped before the new ones are added: somebody who waits again later has to be noticed
  // afresh.
  std::erase_if(arrivals, [](const Arrival& arrival) { return !arrival.customer->IsWaiting(); });
  for (const CustomerController* customer : CustomerFactory::Instance().ActiveCustomers()) {
    if (customer->IsWaiting() && std::ranges::count(arrivals, customer, &Arrival::customer) == 0) {
      arrivals.push_back({customer, frame});
    }
  }
}

// A station that is not watched, such as an ingredient box, counts as noticed.
bool Attention::HasNoticed(const Station& station) const {
  const auto sight = std::ranges::find(sights, &station, &Sight::station);
  return sight == sights.end() || frame - sight->since >= noticeFrames;
}

std::vector<const CustomerController*> Attention::Customers() const {
  std::vector<const CustomerController*> customers;
  for (const Arrival& arrival : arrivals) {
    if (frame - arrival.since >= noticeFrames) customers.push_back(arrival.customer);
  }
  // Equal patience keeps the order of arrival.
  std::ranges::stable_sort(customers, {}, &CustomerController::RemainTime);
  return customers;
}

}  // namespace dravola
