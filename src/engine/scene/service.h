// A node that outlives scenes and is reached as `T::Instance()`. The application adds its services to
// Stage::Services() in order, and they are torn down in reverse.
#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/node.h"

namespace dravola {

template <class T>
class Service : public Node, public Singleton<T> {};

}  // namespace dravola
