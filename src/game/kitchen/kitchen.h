// A restaurant's worktop: every station of its file, wired together and set up for the player's upgrades.
#pragma once

#include "game/dining/kitchen_file.h"
#include "game/kitchen/station.h"

namespace dravola {

class IngredientHolder;
class Machine;
class ProgressStore;
class ServePlateController;
class ToppingIngredient;

class Kitchen : public Node {
 public:
  // Throws DataError, naming the file and the field, for an unknown station, id or picture. BuildDiningRoom comes
  // first.
  explicit Kitchen(KitchenFile source);

  const KitchenFile& File() const { return file; }
  ProgressStore& Store() const;
  // Clocks and effects go here, above all the stations.
  Node& Overlay() const { return overlay; }

  // The station that a field of a file names; throws DataError unless it is there and of this kind.
  template <class T = Station>
  T& Get(const Field& stationName) const {
    auto* station = dynamic_cast<T*>(&Named(stationName));
    if (station == nullptr) stationName.Fail("this kind of station cannot be used here");
    return *station;
  }

  template <class T>
  std::vector<T*> GetAll(const Field& stationNames) const {
    std::vector<T*> all;
    for (const Field& stationName : stationNames.Items()) all.push_back(&Get<T>(stationName));
    return all;
  }

  // Those in use in this level, in the file's order.
  std::vector<Machine*> Machines() const;
  std::vector<ServePlateController*> Plates() const;
  std::vector<IngredientHolder*> Holders() const;
  std::vector<ToppingIngredient*> Toppings() const;

 private:
  Station* Lookup(std::string_view stationName) const;
  Station& Named(const Field& stationName) const;
  void LayOutPrepared();

  KitchenFile file;
  Node& overlay;
  std::vector<Station*> stations;
};

}  // namespace dravola
