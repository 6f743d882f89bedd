/*
 * Answers the Clock interface from the local time of day, read afresh on each call.
 */
#pragma once

#include <QTime>

#include "platform/clock.h"

namespace rumona::qt {

class SystemClock : public Clock {
  public:
    int secondsDigit() override { return static_cast<int>(QTime::currentTime().second() % 10); }
    std::uint32_t seed() override {
        // Milliseconds since midnight stay below 86,400,000, so the cast loses nothing.
        return static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay());
    }
};

}  // namespace rumona::qt
