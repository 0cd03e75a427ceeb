// The busiest frame of a mission: the picture on the screen in the step with the most enemy
// shots on the play field, kept to look at how well the shots show on the ground.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "autopilot/field.h"

struct BusiestFrame {
  int shots = -1;  // enemy shots in the frame kept; -1 before the first
  double seconds = 0;
  std::vector<uint8_t> pixels;  // the displayed page, row by row
  uint32_t pitch = 0;
};

// After a step: keeps the displayed page when the field holds more enemy shots than ever before.
void WatchBusiestFrame(BusiestFrame& busiest, const Field& field, double seconds);
// Writes the frame kept as a PNG file; false when there is none or it cannot be written.
bool WriteBusiestFrame(const BusiestFrame& busiest, const std::string& path);
