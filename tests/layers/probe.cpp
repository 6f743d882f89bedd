// Built on its own against one layer's libraries, with the header to try named by the build
// (PROBE_HEADER): it builds where that layer may include the header and fails where it may not.
#include PROBE_HEADER

int probe() {
    return 0;
}
