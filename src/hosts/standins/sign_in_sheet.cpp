#include "hosts/standins/sign_in_sheet.h"

#include <array>

#include "game/ui/prize_card.h"

namespace dravola {
namespace {

constexpr std::size_t kLongestName = 20;
constexpr Vec2 kFieldSize{760, 96};
constexpr Vec2 kFieldPlace{0, 206};

// Ready-made accounts. The name is shown in the player's language, but the account is the same in every language:
// its English name, which is what it has been saved under. `id` names the button.
struct Suggestion {
  const char* id;
  const char* account;
  const char* nameKey;
  const char* picture;
};

constexpr std::array<Suggestion, 3> kSuggestions{{
    {"basil", "Basil", "sign_in_name_basil", "online/tip_basil"},
    {"lemon", "Lemon", "sign_in_name_lemon", "online/tip_lemon"},
    {"onion", "Onion", "sign_in_name_onion", "online/tip_onion"},
}};

}  // namespace

SignInSheet::SignInSheet()
    : StandInSheet("sign_in", Tr("sign_in_sheet_title"), {1080, 760}, Tr("sign_in_stand_in")),
      field(Body()
                .AddAt<Image>(kFieldPlace, "ui/field", kFieldSize)
                .Add<TextField>("name", kFieldSize, theme::kBody, Tr("sign_in_name_hint"), kLongestName)) {
  Body().AddAt<Label>({0, -222}, Tr("sign_in_explanation"), theme::kBody.Sized(34), Vec2{900, 96});
  for (std::size_t i = 0; i < kSuggestions.size(); ++i) {
    const Suggestion& suggestion = kSuggestions[i];
    const Vec2 size{250, 270};
    auto& button =
        Body().AddAt<Button>({RowPlace(i, kSuggestions.size(), 280), -16}, suggestion.id, size, [this, &suggestion] {
          picked = {suggestion.account, Tr(suggestion.nameKey).Resolve()};
          field.SetValue(picked->name);
        });
    button.Face().Add<PrizeCard>(suggestion.picture, Tr(suggestion.nameKey), size);
    PopIn(button, 0.1f + 0.08f * static_cast<float>(i));
  }

  AddButton("cancel", Tr("cancel"), theme::kStop, [this] { Close(); });
  TextButton& confirm = AddButton("confirm", Tr("sign_in_confirm"), theme::kGo, [this] {
    account = ChosenAccount();
    Close();
  });
  confirm.SetInteractable(false);
  field.changed.Connect(*this, [this, &confirm] { confirm.SetInteractable(!TypedName().empty()); });
}

std::string SignInSheet::ChosenAccount() const {
  // A ready-made name that the player has since changed is a name of their own.
  if (picked && field.Value() == picked->name) return picked->account;
  return TypedName();
}

std::string SignInSheet::TypedName() const {
  const std::string& typed = field.Value();
  const std::size_t first = typed.find_first_not_of(' ');
  return first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') + 1 - first);
}

}  // namespace dravola
