/*
 * Builds the popups for house adverts on a shared base that sizes the frame, freezes the game
 * while open and lets it run again on closing. The image advert can be closed at once. The video
 * advert first runs a countdown, and its reward is paid from the closing handler, so closing is
 * the single way to it.
 */
#include "game/online/adverts/house/house_advert_views.h"

#include "game/online/adverts/countdown_dial.h"

namespace dravola {
namespace {

constexpr int kWaitTime = 7;
constexpr Vec2 kLandscape{1424, 800};
constexpr Vec2 kPortrait{484, 860};
constexpr Vec2 kFrameMargin{112, 126};

Vec2 ScreenSizeFor(const AdsElement& creative) {
  // Types other than the two landscape ones, unknown ones included, get the portrait frame.
  return creative.Is(CreativeType::LandscapeImage) || creative.Is(CreativeType::LandscapeVideo) ? kLandscape
                                                                                                : kPortrait;
}

// Positions count from the centre with y pointing down. The landscape frame of 1424 by 800 gives
// 712 + 34 and -(400 + 34), so (746, -434).
Vec2 TopRightOf(Vec2 size) { return Vec2{1, -1} * (size / 2.f + 34.f); }

}  // namespace

HouseAdvertView::HouseAdvertView(const AdsElement& creative, std::function<void()> onClose)
    : Popup("house_advert", UIType::none),
      screenSize(ScreenSizeFor(creative)),
      link(Add<CreativeLink>(creative)),
      screen(Body().Add<Image>("", screenSize)) {
  Body().AddAt<Image>({0, 7}, "ui/panel", screenSize + kFrameMargin).SetDepth(-1);
  closed.Connect(*this, [this, onClose = std::move(onClose)] {
    if (onClose) onClose();
    // Only OnOpen froze the game, so a popup that closes without having opened must leave the time
    // scale alone. The callback runs first, while the game still stands.
    if (HasOpened()) Time::SetScale(1);
  });
}

void HouseAdvertView::OnOpen() { Time::SetScale(0); }

void HouseAdvertView::OnHide() {
  if (isClosable) Close();
}

void HouseAdvertView::ShowCloseButton() {
  isClosable = true;
  PopIn(Body().AddAt<PictureButton>(TopRightOf(screenSize), "close", "ui/close", Vec2(104), [this] { Close(); }));
}

void HouseAdvertView::ShowInstallButton() {
  auto& install = Body().AddAt<TextButton>({0, screenSize.y / 2 + 44}, "install", Tr("house_advert_install"),
                                           theme::kGo, [this] { link.OnClickAds(); });
  install.SetDepth(1);
  PopIn(install);
}

ZarnInterstitialAds::ZarnInterstitialAds(const AdsElement& creative, std::function<void()> onClose)
    : HouseAdvertView(creative, std::move(onClose)) {
  screen.SetBitmap(Media::Instance().DecodeImage(creative.ReadFile()));
  Body().Add<Button>("image", screenSize, [this] { link.OnClickAds(); });
  ShowCloseButton();
  ShowInstallButton();
}

ZarnVideoAds::ZarnVideoAds(const AdsElement& creative, std::function<void()> onReward, std::function<void()> onClose)
    : HouseAdvertView(creative,
                      // One that was not opened was not watched either.
                      [this, onReward = std::move(onReward), onClose = std::move(onClose)] {
                        if (onReward && HasOpened()) onReward();
                        if (onClose) onClose();
                      }),
      video(Media::Instance().OpenVideo(creative.ReadFile())) {
  // Without a playable video a portrait fills the screen. The countdown runs all the same, so the
  // reward can still be earned.
  if (!video) Bob(screen.Add<Image>("chef/portrait", Vec2(320)));
}

void ZarnVideoAds::Start() { Run(DelayEnableBtn()); }

void ZarnVideoAds::Update() {
  if (!video) return;
  auto next = video->FrameAt(playTime);
  // The bitmap is set only when the video hands out another frame, not at each update.
  if (next != frame) screen.SetBitmap(frame = std::move(next));
  // Real time, because the game's own clock stands still while the advert is open.
  playTime += Time::Delta(Pace::Real);
}

Routine ZarnVideoAds::DelayEnableBtn() {
  // The dial sits where the close button will appear, so it has to go before that button is added.
  auto& dial = Body().AddAt<CountdownDial>(TopRightOf(screenSize));
  co_await dial.CountDown(kWaitTime);
  dial.Destroy();
  ShowCloseButton();
  ShowInstallButton();
}

}  // namespace dravola
