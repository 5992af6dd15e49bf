// The social login's stand-in screen: choose one of three ready-made account names, type another, or cancel.
#pragma once

#include "engine/widgets/text_field.h"
#include "hosts/standins/stand_in_sheet.h"

namespace dravola {

class SignInSheet : public StandInSheet {
 public:
  SignInSheet();

  // Empty unless the sheet was closed by signing in.
  const std::string& Account() const { return account; }

 private:
  std::string TypedName() const;

  TextField& field;
  std::string account;
};

}  // namespace dravola
