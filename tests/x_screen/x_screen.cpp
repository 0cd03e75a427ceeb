// kestrel_x_screen: looks at what an X server really shows, for the tests and the bench
// scripts that run the game in a real window under Xvfb.
//   kestrel_x_screen grab OUT.png
//       the whole screen (the root window) as a PNG
//   kestrel_x_screen expect-title TITLE.png [SCALE]
//       the title picture (a 640 x 480 PNG) must be on the screen whole, scaled by SCALE
//       (default the largest whole factor that fits) and centred, with black around it;
//       exit 1 if not
//   kestrel_x_screen first-frame TITLE.png TIMEOUT_MS -- COMMAND...
//       starts COMMAND and prints the milliseconds until the first frame is on the
//       screen (see below); then ends COMMAND with SIGTERM
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <arpa/inet.h>
#include <png.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xRRGGBB
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool GrabScreen(Display* display, Picture& out) {
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, root, &attributes)) return false;
  XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (!image) return false;
  out.width = attributes.width;
  out.height = attributes.height;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  // The usual 24-bit TrueColor layout of Xvfb and of desktops, read straight when it
  // comes in 32-bit words of this machine's byte order (quick enough to poll).
  bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->blue_mask == 0xFF &&
                image->byte_order == (htonl(1) == 1 ? MSBFirst : LSBFirst);
  for (int y = 0; y < out.height; ++y) {
    uint32_t* row = out.pixels.data() + static_cast<size_t>(y) * out.width;
    if (direct) {
      std::memcpy(row, image->data + static_cast<size_t>(y) * image->bytes_per_line, out.width * 4u);
      for (int x = 0; x < out.width; ++x) row[x] &= 0xFFFFFF;
    } else {
      for (int x = 0; x < out.width; ++x) row[x] = static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    }
  }
  XDestroyImage(image);
  return true;
}

bool ReadPng(const char* path, Picture& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path)) return false;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  for (size_t i = 0; i < out.pixels.size(); ++i)
    out.pixels[i] = (uint32_t{rgb[i * 3]} << 16) | (uint32_t{rgb[i * 3 + 1]} << 8) | rgb[i * 3 + 2];
  return true;
}

bool WritePng(const char* path, const Picture& picture) {
  std::vector<uint8_t> rgb(picture.pixels.size() * 3);
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    rgb[i * 3] = static_cast<uint8_t>(picture.pixels[i] >> 16);
    rgb[i * 3 + 1] = static_cast<uint8_t>(picture.pixels[i] >> 8);
    rgb[i * 3 + 2] = static_cast<uint8_t>(picture.pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
}

// The share of the title's pixels found on the screen with the title scaled by `scale`
// and its top-left corner at (left, top); parts off the screen count as not found.
double TitleShare(const Picture& screen, const Picture& title, int scale, int left, int top) {
  long found = 0, total = 0;
  for (int y = 0; y < title.height; ++y)
    for (int x = 0; x < title.width; ++x) {
      ++total;
      // The middle of the screen pixels that show this title pixel.
      int sx = left + x * scale + scale / 2, sy = top + y * scale + scale / 2;
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
      if (screen.At(sx, sy) == title.At(x, y)) ++found;
    }
  return total ? static_cast<double>(found) / total : 0.0;
}

int LargestFit(const Picture& screen, const Picture& title) {
  return std::max(1, std::min(screen.width / title.width, screen.height / title.height));
}

int ExpectTitle(Display* display, const char* titlePath, int wantedScale) {
  Picture title, screen;
  if (!ReadPng(titlePath, title)) return std::fprintf(stderr, "cannot read %s\n", titlePath), 2;
  if (!GrabScreen(display, screen)) return std::fprintf(stderr, "cannot read the screen\n"), 2;
  int scale = wantedScale > 0 ? wantedScale : LargestFit(screen, title);
  int left = (screen.width - title.width * scale) / 2, top = (screen.height - title.height * scale) / 2;
  double share = TitleShare(screen, title, scale, left, top);
  // Around the picture: black.
  long outside = 0, black = 0;
  for (int y = 0; y < screen.height; y += 2)
    for (int x = 0; x < screen.width; x += 2) {
      if (x >= left && x < left + title.width * scale && y >= top && y < top + title.height * scale) continue;
      ++outside;
      if (screen.At(x, y) == 0) ++black;
    }
  double blackShare = outside ? static_cast<double>(black) / outside : 1.0;
  std::printf("screen %d x %d, title at %d x at (%d, %d): %.1f%% of its pixels shown, %.1f%% black around it\n",
              screen.width, screen.height, scale, left, top, share * 100, blackShare * 100);
  // The game's own pointer and the moving parts of the title cover a little of it.
  return share >= 0.97 && blackShare >= 0.99 ? 0 : 1;
}

int FirstFrame(Display* display, const char* titlePath, int timeoutMs, char** command) {
  Picture title, screen;
  if (!ReadPng(titlePath, title)) return std::fprintf(stderr, "cannot read %s\n", titlePath), 2;
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  auto elapsed = [&] {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  };
  // The title is dark but hardly ever black, the welcome line before it is a thin strip:
  // the first frame is there when the screen shows as many coloured pixels as half of
  // the title at its smallest, whatever the window's size and place.
  const long enough = static_cast<long>(title.width) * title.height / 2;
  bool seen = false;
  while (!seen && elapsed() < timeoutMs) {
    if (!GrabScreen(display, screen)) break;
    long coloured = 0;
    for (uint32_t pixel : screen.pixels) coloured += pixel != 0;
    seen = coloured >= enough;
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  double ms = elapsed();
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  if (!seen) return std::fprintf(stderr, "the title did not come within %d ms\n", timeoutMs), 1;
  std::printf("%.0f\n", ms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr,
                 "usage: kestrel_x_screen grab OUT.png | expect-title TITLE.png [SCALE] | "
                 "first-frame TITLE.png TIMEOUT_MS -- COMMAND...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::fprintf(stderr, "no X display\n"), 77;
  std::string what = argv[1];
  int result = 2;
  if (what == "grab") {
    Picture screen;
    result = GrabScreen(display, screen) && WritePng(argv[2], screen) ? 0 : 1;
  } else if (what == "expect-title") {
    result = ExpectTitle(display, argv[2], argc > 3 ? std::atoi(argv[3]) : 0);
  } else if (what == "first-frame" && argc >= 6 && std::strcmp(argv[4], "--") == 0) {
    result = FirstFrame(display, argv[2], std::atoi(argv[3]), argv + 5);
  }
  XCloseDisplay(display);
  return result;
}
