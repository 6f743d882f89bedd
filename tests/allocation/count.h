// The heap allocations counted so far by this binary's own allocator (allocation_main.cpp).
#pragma once

namespace rumona::test {

long allocationCount();

}  // namespace rumona::test
