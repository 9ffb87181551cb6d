// The input as the frame bitmaps of the frames-to-video window: listed (the first previewed),
// and read whole as a video frame would be.
#include <filesystem>
#include <fstream>

#include "output/bmp_to_video.h"
#include "output/dib_file.h"
#include "output/frame_files.h"
#include "fuzz_window.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vn::fuzz::FuzzWindow& w = vn::fuzz::Window();
  const std::filesystem::path folder = vn::FramesRoot() / "clip";
  std::filesystem::create_directories(folder);
  const auto bytes = vn::fuzz::Bytes(data, size);
  for (const char* name : {"0000.bmp", "0001.bmp"})
    std::ofstream(folder / name, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  vn::fMain window{*w.f};
  vn::Form_Load(window);
  w.ui.AnswerOpen((folder / "0000.bmp").string());
  vn::Events::Run([&] { vn::cmdFileOpen_Click(window); });
  vn::cDIB dib;
  vn::Image image;
  if (dib.CreateFromFile(nullptr, (folder / "0001.bmp").string())) dib.ToImage(image);
  return 0;
}
