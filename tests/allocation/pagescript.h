// The page's script as C++ stand-ins (web/library.h), for the page's view to run without a
// browser: each call is counted and its texts read through, the schedule is kept for the test
// to run, and nothing allocates.
#pragma once

namespace rumona::test {

struct PageScript {
    long calls = 0;
    long pictures = 0;     // jsShowPicture
    long hintsShown = 0;   // jsShowHint with shown
    long pointers = 0;     // jsPointer
    long texts = 0;        // jsText
    long announced = 0;    // jsAnnounce
    long textBytes = 0;    // every text's bytes, read as the script reads them
    bool due = false;      // a step is scheduled and not cancelled
    int milliseconds = 0;  // the last one's delay
};

// The one script every stand-in reports to.
PageScript& pageScript();

}  // namespace rumona::test
