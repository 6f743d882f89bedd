// The clocks of the missions played to their judgement, shared by the tests and by the search
// that found their clicks (missionsearch.cpp).
#pragma once

#include <vector>

namespace rumona::test {

// The digit the robot reads all through a mission played on its own: both scan directions
// come up over the seven missions.
inline int fixedDigit(int mission) {
    return mission % 2 == 1 ? 7 : 2;
}

// The clock of a whole run: the digit moves on by one every 50 readings and goes round, so each
// mission meets the clock where the missions before it left it.
inline std::vector<int> runningDigits() {
    std::vector<int> digits(200'000);
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<int>((3 + i / 50) % 10);
    return digits;
}

}  // namespace rumona::test
