#pragma once

// The fixed default position of product and location rows, in decimal degrees.
namespace DefaultLocation {
constexpr double latitude = 48.85341000;
constexpr double longitude = 2.34880000;
} // namespace DefaultLocation
