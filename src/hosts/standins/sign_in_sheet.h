// The social login's stand-in screen: choose one of three ready-made accounts, type the name of another, or cancel.
#pragma once

#include <optional>

#include "engine/widgets/text_field.h"
#include "hosts/standins/stand_in_sheet.h"

namespace dravola {

class SignInSheet : public StandInSheet {
 public:
  SignInSheet();

  // Empty unless the sheet was closed by signing in.
  const std::string& Account() const { return account; }

 private:
  struct Picked {
    std::string account;
    std::string name;
  };

  std::string ChosenAccount() const;
  std::string TypedName() const;

  TextField& field;
  // The ready-made account last chosen, and the name that it put in the field.
  std::optional<Picked> picked;
  std::string account;
};

}  // namespace dravola
