// The authentication service, which turns a social login into an account. A sign-in lasts across runs.
#pragma once

#include <functional>
#include <string>

#include "engine/core/singleton.h"

namespace dravola {

class Authentication : public Singleton<Authentication> {
 public:
  virtual ~Authentication() = default;

  // `onFinished` may run on any thread.
  virtual void SignIn(const std::string& socialToken, std::function<void(bool succeeded)> onFinished) = 0;
  virtual void SignOut() = 0;
  // Empty when nobody is signed in.
  virtual std::string CurrentUserId() const = 0;
};

}  // namespace dravola
