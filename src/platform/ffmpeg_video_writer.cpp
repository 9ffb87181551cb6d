// The video writer on FFmpeg's libavformat (the AVI muxer, which also writes the extended index
// of files past 1 GB), libavcodec (Motion JPEG, raw video) and libswscale (the colour
// conversion to the JPEG encoder's YUV).
#include "platform/video_writer.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <system_error>
#include <vector>

#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace vn {

namespace {

// av_strerror fills the buffer even for a code it does not know, with a generic text, so its
// result need not be checked.
std::string av_text(int code) {
  char buf[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, buf, sizeof buf);
  return buf;
}

// The name lies in the target's own folder, so the final rename stays within one file system.
// Process id and counter keep writers apart: for /v/a.avi, process 42 gets /v/.a.avi.tmp42_0 first
// and then /v/.a.avi.tmp42_1.
std::filesystem::path temporary_beside(const std::filesystem::path& target) {
  static std::atomic<int> serial{0};
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  return folder / ("." + target.filename().string() + ".tmp" + std::to_string(::getpid()) + "_" +
                   std::to_string(serial++));
}

// Start builds muxer, encoder and buffers, WriteFrame converts and encodes one image, and Finish
// flushes and moves the result into place. Everything is written to temp_, so an existing target
// stays untouched until the rename in Finish. After the first failure failed_ stays set, and both
// WriteFrame and Finish refuse to go on.
class FfmpegVideoWriter : public VideoWriter {
 public:
  FfmpegVideoWriter(std::filesystem::path target, const VideoFormat& format)
      : target_(std::move(target)), temp_(temporary_beside(target_)), format_(format) {}

  // The file is closed before it is removed. A video that was not finished, which includes one
  // whose rename failed, leaves no temporary file behind; the error_code form keeps the destructor
  // from throwing.
  ~FfmpegVideoWriter() override {
    close_all();
    if (!finished_) {
      std::error_code ec;
      std::filesystem::remove(temp_, ec);
    }
  }

  // Must succeed before the first WriteFrame. A failure may return with only some of the objects
  // made; the destructor releases those.
  bool Start() {
    if (format_.width <= 0 || format_.height <= 0 || format_.frames_per_second <= 0)
      return fail("映像の大きさか毎秒のフレーム数が正しくありません。");
    // The format is named outright because the temporary name does not end in .avi, so it could
    // not be guessed from there.
    int rc = avformat_alloc_output_context2(&out_, nullptr, "avi", nullptr);
    if (rc < 0 || out_ == nullptr) return fail("AVI: " + av_text(rc));
    const bool jpeg = format_.codec == VideoCodec::MotionJpeg;
    const AVCodec* codec = avcodec_find_encoder(jpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_RAWVIDEO);
    if (codec == nullptr) return fail("映像の圧縮方式が見つかりません。");
    stream_ = avformat_new_stream(out_, nullptr);
    enc_ = avcodec_alloc_context3(codec);
    if (stream_ == nullptr || enc_ == nullptr) return fail("メモリが足りません。");
    enc_->width = format_.width;
    enc_->height = format_.height;
    // One tick is one frame: at 30 frames per second the tick is 1/30 s, and frame number 45 is
    // shown at 1.5 s.
    enc_->time_base = AVRational{1, format_.frames_per_second};
    enc_->framerate = AVRational{format_.frames_per_second, 1};
    enc_->gop_size = 1;
    enc_->pix_fmt = jpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_BGR24;
    if (jpeg) {
      // With this flag the encoder holds a fixed quantiser instead of aiming at a bit rate.
      // global_quality is in lambda units, hence the factor; the quantiser here is 2, and lower
      // means finer.
      enc_->flags |= AV_CODEC_FLAG_QSCALE;
      enc_->global_quality = FF_QP2LAMBDA * 2;
    }
    // Encoder flags count only if they are set before avcodec_open2.
    if (out_->oformat->flags & AVFMT_GLOBALHEADER) enc_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    rc = avcodec_open2(enc_, codec, nullptr);
    if (rc < 0) return fail("映像の圧縮を始められません: " + av_text(rc));
    rc = avcodec_parameters_from_context(stream_->codecpar, enc_);
    if (rc < 0) return fail(av_text(rc));
    // This is only a request: avformat_write_header may choose another time base for the stream,
    // which is why drain rescales each packet.
    stream_->time_base = enc_->time_base;
    stream_->avg_frame_rate = enc_->framerate;
    stream_->r_frame_rate = enc_->framerate;
    rc = avio_open(&out_->pb, temp_.string().c_str(), AVIO_FLAG_WRITE);
    if (rc < 0) return fail("ファイルを作れません: " + target_.string() + " (" + av_text(rc) + ")");
    rc = avformat_write_header(out_, nullptr);
    if (rc < 0) return fail(av_text(rc));
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    bgr_.assign(static_cast<size_t>(format_.width) * format_.height * 3, 0);
    if (frame_ == nullptr || packet_ == nullptr) return fail("メモリが足りません。");
    // av_frame_get_buffer works out the plane sizes from these three fields, so they come first.
    frame_->format = enc_->pix_fmt;
    frame_->width = format_.width;
    frame_->height = format_.height;
    rc = av_frame_get_buffer(frame_, 0);
    if (rc < 0) return fail(av_text(rc));
    if (jpeg) {
      // Only JPEG needs a conversion. For raw video sws_ stays null, and WriteFrame takes that as
      // the sign to copy the rows unchanged.
      sws_ = sws_getContext(format_.width, format_.height, AV_PIX_FMT_BGR24, format_.width,
                            format_.height, AV_PIX_FMT_YUVJ420P, SWS_BICUBIC, nullptr, nullptr,
                            nullptr);
      if (sws_ == nullptr) return fail("色の変換を始められません。");
    }
    return true;
  }

  // Every failure here, a frame of the wrong size included, ends the whole video, since fail sets
  // failed_.
  bool WriteFrame(const Image& image) override {
    if (failed_ || finished_) return fail(error_.empty() ? "映像はもう閉じています。" : error_);
    if (image.width != format_.width || image.height != format_.height ||
        image.pixels.size() != static_cast<size_t>(image.width) * image.height)
      return fail("フレームの大きさが映像と違います。");
    const size_t n = image.pixels.size();
    for (size_t i = 0; i < n; ++i) {
      // The pixel holds blue in bits 16 to 23 and red in the lowest byte, while BGR24 wants blue
      // first: 0xFF8040 becomes the bytes FF, 80, 40.
      const auto c = static_cast<std::uint32_t>(image.pixels[i]);
      bgr_[3 * i] = static_cast<std::uint8_t>(c >> 16);
      bgr_[3 * i + 1] = static_cast<std::uint8_t>(c >> 8);
      bgr_[3 * i + 2] = static_cast<std::uint8_t>(c);
    }
    // The encoder may still hold a reference to the buffer of the frame before; this gives the
    // frame a buffer of its own in that case, so that the earlier picture is not overwritten.
    int rc = av_frame_make_writable(frame_);
    if (rc < 0) return fail(av_text(rc));
    const int row = format_.width * 3;
    if (sws_ != nullptr) {
      const std::uint8_t* src[1] = {bgr_.data()};
      const int stride[1] = {row};
      sws_scale(sws_, src, stride, 0, format_.height, frame_->data, frame_->linesize);
    } else {
      // Rows are copied one at a time because linesize may be larger than the row's bytes, with
      // padding at the end.
      for (int y = 0; y < format_.height; ++y)
        std::copy_n(bgr_.data() + static_cast<size_t>(y) * row, row,
                    frame_->data[0] + static_cast<size_t>(y) * frame_->linesize[0]);
    }
    frame_->pts = next_pts_++;
    rc = avcodec_send_frame(enc_, frame_);
    if (rc < 0) return fail("フレームを圧縮できません: " + av_text(rc));
    return drain();
  }

  // The order matters: the encoder's last packets, then the trailer, then the close, which can
  // still report a write error, and only then the rename. A second call after success just returns
  // true.
  bool Finish() override {
    if (failed_) return false;
    if (finished_) return true;
    // A null frame tells the encoder that no more input follows; AVERROR_EOF means it had been
    // told already.
    int rc = avcodec_send_frame(enc_, nullptr);
    if (rc < 0 && rc != AVERROR_EOF) return fail(av_text(rc));
    if (!drain()) return false;
    rc = av_write_trailer(out_);
    if (rc < 0) return fail("ファイルに書けません: " + av_text(rc));
    rc = avio_closep(&out_->pb);
    if (rc < 0) return fail("ファイルに書けません: " + av_text(rc));
    std::error_code ec;
    std::filesystem::rename(temp_, target_, ec);
    if (ec) return fail("ファイルを置けません: " + target_.string() + " (" + ec.message() + ")");
    finished_ = true;
    return true;
  }

  const std::string& Error() const override { return error_; }

  std::string error_;

 private:
  bool fail(const std::string& why) {
    failed_ = true;
    error_ = why;
    return false;
  }

  // Writes out whatever packets the encoder has ready. EAGAIN means it wants another frame first
  // and EOF that it is fully flushed; both are normal ends.
  bool drain() {
    for (;;) {
      int rc = avcodec_receive_packet(enc_, packet_);
      if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
      if (rc < 0) return fail(av_text(rc));
      // Both codecs compress each frame by itself, so each packet is a point where playback can
      // start.
      packet_->flags |= AV_PKT_FLAG_KEY;
      av_packet_rescale_ts(packet_, enc_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      // The muxer takes over the packet's reference and leaves packet_ blank, ready for the next
      // round.
      rc = av_interleaved_write_frame(out_, packet_);
      if (rc < 0) return fail("ファイルに書けません: " + av_text(rc));
    }
  }

  // Copes with a half-built writer, as members not yet made are null. stream_ belongs to out_ and
  // goes with it, and the file is closed before the context that holds its handle.
  void close_all() {
    if (sws_) sws_freeContext(sws_);
    sws_ = nullptr;
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&enc_);
    if (out_ != nullptr) {
      if (out_->pb != nullptr) avio_closep(&out_->pb);
      avformat_free_context(out_);
      out_ = nullptr;
    }
  }

  // target_ stands before temp_ because members are initialised in this order and temp_ is made
  // from target_.
  std::filesystem::path target_, temp_;
  VideoFormat format_;
  AVFormatContext* out_ = nullptr;
  AVStream* stream_ = nullptr;
  AVCodecContext* enc_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* sws_ = nullptr;
  std::vector<std::uint8_t> bgr_;
  std::int64_t next_pts_ = 0;
  bool failed_ = false;
  bool finished_ = false;
};

// On failure the message is copied out before the writer is destroyed, which also removes its
// temporary file.
std::unique_ptr<VideoWriter> open_ffmpeg_video(const std::filesystem::path& target,
                                               const VideoFormat& format, std::string& error) {
  auto w = std::make_unique<FfmpegVideoWriter>(target, format);
  if (!w->Start()) {
    error = w->error_;
    return nullptr;
  }
  error.clear();
  return w;
}

// Linking this file is what gives a binary its video writer.
[[maybe_unused]] const bool installed = InstallVideoWriter(&open_ffmpeg_video);

}  // namespace

}  // namespace vn
