// A player needs a moment to notice anything. This watches the stations and the order boards frame by frame, and says
// what has been as it is for long enough.
#pragma once

#include <cstdint>
#include <vector>

namespace dravola {

class CustomerController;
class Kitchen;
class Machine;
class ServePlateController;
class Station;

class Attention {
 public:
  Attention(const Kitchen& kitchen, int noticeFrames);

  // Once a frame.
  void Watch();

  bool HasNoticed(const Station& station) const;
  // The waiting customers whose orders have been read, the least patient first.
  std::vector<const CustomerController*> Customers() const;

 private:
  struct Sight {
    const Station* station;
    const Machine* machine;
    const ServePlateController* plate;
    int looks = 0;
    std::int64_t since = 0;
  };
  struct Arrival {
    const CustomerController* customer;
    std::int64_t since;
  };

  int noticeFrames;
  std::int64_t frame = 0;
  std::vector<Sight> sights;
  std::vector<Arrival> arrivals;
};

}  // namespace dravola
