// libFuzzer: any bytes as a board file. A broken check aborts, so the fuzzer keeps the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/boardfilecheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string fault = rumona::test::checkBoardFile(input);
    if (fault.empty() && !input.empty()) {
        // The same bytes again behind a first line long enough to bring the reader's 4096-byte
        // block boundary among them, where the first byte says: small inputs then meet it too.
        std::string shifted(3968 + static_cast<unsigned char>(input[0]), '1');
        shifted.append(input.substr(1));
        fault = rumona::test::checkBoardFile(shifted);
    }
    if (!fault.empty()) {
        std::fprintf(stderr, "board file fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
