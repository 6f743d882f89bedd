// What the game reads of the machine it runs on beside its window: the time of day. The Qt
// program reads the system's clock, the tests a clock of their own.
#pragma once

#include <cstdint>

namespace rumona {

// The time of day, read for the computer's scan direction and for seeding its chatter.
class Clock {
  public:
    virtual ~Clock() = default;
    // The units digit of the seconds of the local time of day, 0..9.
    virtual int secondsDigit() = 0;
    // A seed taken from the time of day.
    virtual std::uint32_t seed() = 0;
};

}  // namespace rumona
