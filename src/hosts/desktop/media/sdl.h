// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace dravola {

// Makes the free function part of the pointer's type, so the deleter holds no state and unique_ptr
// skips it on null.
template <auto Free>
struct SdlDeleter {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;
using Texture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

}  // namespace dravola
