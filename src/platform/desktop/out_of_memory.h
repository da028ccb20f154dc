#pragma once

namespace platform {

// From now on, memory that cannot be had ends the run at once, with "out of memory" and status 1. The
// teardown as the failure unwinds would need memory too, and a second failure there ends in
// std::terminate; a C library would go on with nothing. Every write of the store is committed as it is
// made, so leaving at once loses nothing that was stored.
void LeaveWhenOutOfMemory();

}  // namespace platform
