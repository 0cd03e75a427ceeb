// The Win32 present path: one 8-bit frame with the game palette drawn into a window through
// the DIB, at the window's own size and scaled twice as large, beside a plain copy of the
// same 307200 bytes, in one run. Prints the median of several rounds in microseconds.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/game_palette.h"
#include "platform/picture_fit.h"
#include "platform/win32/win32_present.h"

namespace {

constexpr int kRounds = 15;
constexpr int kFramesPerRound = 200;

double Now() {
  LARGE_INTEGER counter, frequency;
  QueryPerformanceCounter(&counter);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

// Median microseconds per call of `work` over kRounds rounds of kFramesPerRound calls.
template <typename Work>
double Measure(Work work) {
  std::vector<double> rounds;
  for (int r = 0; r < kRounds; ++r) {
    const double start = Now();
    for (int i = 0; i < kFramesPerRound; ++i) work();
    rounds.push_back((Now() - start) / kFramesPerRound);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeWindow(int width, int height) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = Proc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "present bench";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(0, windowClass.lpszClassName, "present", WS_POPUP, 0, 0, width, height, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
  if (window) ShowWindow(window, SW_SHOW);
  return window;
}

}  // namespace

int main() {
  // A frame with every colour in use, in no regular order.
  std::vector<uint8_t> page(640 * 480);
  uint32_t seed = 12345;
  for (auto& byte : page) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<uint8_t>(seed >> 16);
  }
  std::vector<uint8_t> copy(page.size());
  platform::win32::PageBitmapInfo info{};
  platform::win32::DescribePage(info, 480, 640);
  platform::win32::SetPageColours(info, gamePalette.data());

  HWND window = MakeWindow(1280, 960);
  if (!window) {
    std::fprintf(stderr, "bench: no window (is there a display?)\n");
    return 1;
  }
  HDC dc = GetDC(window);
  auto present = [&](int width, int height) {
    const platform::PictureRect rect = platform::FitPicture(width, height, 0);
    return Measure([&] {
      platform::win32::PresentPage(dc, info, page.data(), width, height, rect);
      GdiFlush();
    });
  };
  const double atOne = present(640, 480);
  const double atTwo = present(1280, 960);
  const double plain = Measure([&] {
    std::memcpy(copy.data(), page.data(), page.size());
    volatile uint8_t sink = copy[seed % copy.size()];
    (void)sink;
  });
  ReleaseDC(window, dc);
  DestroyWindow(window);
  std::printf("present 640 x 480 page, DIB with palette, 1x:  %8.1f us\n", atOne);
  std::printf("present 640 x 480 page, DIB with palette, 2x:  %8.1f us\n", atTwo);
  std::printf("plain copy of the same 307200 bytes:           %8.1f us\n", plain);
  return 0;
}
