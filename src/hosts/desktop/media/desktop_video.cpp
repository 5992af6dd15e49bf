// The video half of DesktopMedia. Only the pictures are decoded: house adverts play without sound.
#include "hosts/desktop/media/desktop_media.h"

#ifdef DRAVOLA_HAS_FFMPEG

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

#include "engine/draw/pictures.h"

namespace dravola {
namespace {

// Plays a file held in memory and decodes one frame ahead: `upcoming` is not shown yet, and `due`
// is the last one passed. Open must succeed before FrameAt is called. FFmpeg keeps a pointer to
// the object for Read and Seek, so it must stay where it is.
class FfmpegVideo : public Video {
 public:
  explicit FfmpegVideo(std::string bytes) : bytes(std::move(bytes)) {}
  FfmpegVideo(const FfmpegVideo&) = delete;
  FfmpegVideo& operator=(const FfmpegVideo&) = delete;

  // Also clears up after an Open that stopped halfway, since the pointers not yet set are null.
  // The container reads through `io` and so goes first. FFmpeg may have replaced the buffer it was
  // given, so the one freed is the one that `io` holds now.
  ~FfmpegVideo() override {
    sws_freeContext(scaler);
    av_frame_free(&upcoming);
    av_frame_free(&due);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&container);
    if (io != nullptr) av_freep(&io->buffer);
    avio_context_free(&io);
  }

  bool Open() {
    constexpr int kBufferSize = 1 << 16;
    io = avio_alloc_context(static_cast<unsigned char*>(av_malloc(kBufferSize)), kBufferSize, 0, this, Read, nullptr,
                            Seek);
    container = avformat_alloc_context();
    container->pb = io;
    // Plain containers only: a playlist could make FFmpeg open files and addresses of its author's choosing.
    container->format_whitelist = av_strdup("mov,mp4,matroska,webm,ogg");
    // On failure FFmpeg frees the container and sets the pointer to null, so the destructor does
    // not free it twice.
    if (avformat_open_input(&container, "", nullptr, nullptr) < 0) return false;

    const AVCodec* codec = nullptr;
    stream = av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (stream < 0) return false;
    decoder = avcodec_alloc_context3(codec);
    // Limits the area only: 8192 by 1024 passes here, and ToBitmap refuses it for its longer side.
    decoder->max_pixels = std::int64_t{DesktopMedia::kLongestSide} * DesktopMedia::kLongestSide;
    if (avcodec_parameters_to_context(decoder, container->streams[stream]->codecpar) < 0) return false;
    if (avcodec_open2(decoder, codec, nullptr) < 0) return false;
    hasUpcoming = DecodeNext();
    // Stamps need not begin at zero, so the first frame's counts as the start.
    firstStamp = upcoming->best_effort_timestamp;
    return hasUpcoming;
  }

  // Never goes back: an earlier time gives the picture already shown, and after the end the last
  // one stays. A jump of 30 frames takes four calls to catch up, passing 8, 8, 8 and 6.
  std::shared_ptr<const Bitmap> FrameAt(double seconds) override {
    // A slow machine lets the video lag, and keeps the game's frames coming.
    constexpr int kMostFramesAtOnce = 8;
    int passed = 0;
    for (; passed < kMostFramesAtOnce && hasUpcoming && UpcomingTime() <= seconds; ++passed) {
      std::swap(due, upcoming);
      hasUpcoming = DecodeNext();
    }
    // Only the last frame passed is converted, so the skipped ones cost just their decoding.
    if (passed > 0) shown = ToBitmap(*due);
    return shown;
  }

 private:
  static int Read(void* self, std::uint8_t* buffer, int size) {
    auto& video = *static_cast<FfmpegVideo*>(self);
    // The copy stops at the end of the string. It would throw for an offset beyond that, which
    // Seek refuses.
    const std::size_t count = video.bytes.copy(reinterpret_cast<char*>(buffer), size, video.offset);
    video.offset += count;
    return count == 0 ? AVERROR_EOF : static_cast<int>(count);
  }

  static std::int64_t Seek(void* self, std::int64_t offset, int whence) {
    auto& video = *static_cast<FfmpegVideo*>(self);
    const auto size = static_cast<std::int64_t>(video.bytes.size());
    if (whence == AVSEEK_SIZE) return size;
    if (whence != SEEK_SET || offset < 0 || offset > size) return -1;
    video.offset = static_cast<std::size_t>(offset);
    return offset;
  }

  double UpcomingTime() const {
    // Stamps count in the stream's time base: at 1/90000, a stamp of 93000 after a first one of
    // 3000 is 1 second.
    return (static_cast<double>(upcoming->best_effort_timestamp) - static_cast<double>(firstStamp)) *
           av_q2d(container->streams[stream]->time_base);
  }

  bool DecodeNext() {
    for (;;) {
      const int received = avcodec_receive_frame(decoder, upcoming);
      // EAGAIN means that the decoder wants another packet. Anything else ends the search: a
      // frame, the end or an error.
      if (received != AVERROR(EAGAIN)) return received == 0;
      if (av_read_frame(container, packet) < 0) {
        // Asks for the frames that the decoder still holds.
        if (avcodec_send_packet(decoder, nullptr) < 0) return false;
      } else if (packet->stream_index == stream) {
        avcodec_send_packet(decoder, packet);
      }
      av_packet_unref(packet);
    }
  }

  std::shared_ptr<const Bitmap> ToBitmap(const AVFrame& frame) {
    if (std::max(frame.width, frame.height) > DesktopMedia::kLongestSide) return nullptr;
    // The scaler is kept from frame to frame, and made anew when their size or format changes.
    scaler = sws_getCachedContext(scaler, frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                                  frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler == nullptr) return nullptr;
    // The scaler writes whole vectors, which may reach past the last row.
    constexpr std::size_t kSlack = 256;
    const std::size_t size = std::size_t{4} * frame.width * frame.height;
    auto bitmap = std::make_shared<Bitmap>(Bitmap{frame.width, frame.height, std::vector<std::uint8_t>(size + kSlack)});
    std::uint8_t* const planes[4]{bitmap->rgba.data()};
    const int strides[4]{4 * frame.width};
    sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, planes, strides);
    bitmap->rgba.resize(size);
    return bitmap;
  }

  std::string bytes;
  std::size_t offset = 0;
  AVIOContext* io = nullptr;
  AVFormatContext* container = nullptr;
  AVCodecContext* decoder = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av_packet_alloc();
  AVFrame* due = av_frame_alloc();
  AVFrame* upcoming = av_frame_alloc();
  bool hasUpcoming = false;
  int stream = -1;
  std::int64_t firstStamp = 0;
  // Each conversion makes a new bitmap, so a caller may hold on to an older one.
  std::shared_ptr<const Bitmap> shown;
};

}  // namespace

bool DesktopMedia::PlaysVideos() { return true; }

std::unique_ptr<Video> DesktopMedia::OpenVideo(std::string bytes) const {
  // Applies to all of FFmpeg in the process, not just to this video.
  av_log_set_level(AV_LOG_QUIET);
  auto video = std::make_unique<FfmpegVideo>(std::move(bytes));
  return video->Open() ? std::move(video) : nullptr;
}

}  // namespace dravola

#else

namespace dravola {

bool DesktopMedia::PlaysVideos() { return false; }

// The same answer as for a video that cannot be opened.
std::unique_ptr<Video> DesktopMedia::OpenVideo(std::string /*bytes*/) const { return nullptr; }

}  // namespace dravola

#endif
