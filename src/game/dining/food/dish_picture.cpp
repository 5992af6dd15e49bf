#include "game/dining/food/dish_picture.h"

#include "game/foundation/player/progress_store.h"

namespace dravola {

DishPicture::DishPicture(const FoodBase& foodBase) : Motion(Pace::Real) {
  // Ingredients are upgraded in the main record only, in an event restaurant too.
  const ProgressStore& store = ProgressStore::Of(false);
  for (const FoodBase::Layer& layer : foodBase.layers) {
    Add<Image>(layer.PictureAt(store.GetIngredientLevel(layer.ingredientId)));
  }
}

}  // namespace dravola
