/*
 * Shows the account's picture in a frame, with the guest picture behind it for when there is none.
 * Start uses the cached file if it exists, or else asks for the picture and loads it when the
 * signal comes.
 */
#include "game/menu/account/profile_pic_controller.h"

#include "game/foundation/player/stored_keys.h"
#include "game/online/cloud/database_controller.h"
#include "platform/media.h"
#include "platform/settings.h"

namespace dravola {
namespace {

// The share of the frame that its window takes.
constexpr float kWindow = 0.8f;

bool HasSocialLogin() { return Settings::Instance().GetInt(stored::kLoginType) == kSocialLogin; }

}  // namespace

// At size 100 the picture measures 80 inside a frame of 100.
ProfilePicController::ProfilePicController(float size) : profilePic(Add<Image>("", Vec2(size * kWindow))) {
  Add<Image>("settings/guest", Vec2(size * kWindow)).SetDepth(-1);
  Add<Image>("settings/frame", Vec2(size));
}

void ProfilePicController::Start() {
  if (!HasSocialLogin()) return;
  if (Files::Instance().Has(kProfilePictureFile)) return LoadProfilePicture();
  // Connected before the request, so that an answer that comes at once is not missed.
  DatabaseController::Instance().profilePictureCached.Connect(*this, [this] { LoadProfilePicture(); });
  DatabaseController::Instance().GetFacebookProfilePicture();
}

// The player may sign out while it is on the screen.
void ProfilePicController::Update() { profilePic.SetActive(HasSocialLogin()); }

void ProfilePicController::LoadProfilePicture() {
  const std::optional<std::string> bytes = Files::Instance().Read(kProfilePictureFile);
  // A file that cannot be read or decoded leaves profilePic as it was.
  if (auto bitmap = bytes ? Media::Instance().DecodeImage(*bytes) : nullptr) profilePic.SetBitmap(std::move(bitmap));
}

}  // namespace dravola
