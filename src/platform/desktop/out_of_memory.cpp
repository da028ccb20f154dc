#include "platform/desktop/out_of_memory.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string_view>

namespace platform {
namespace {

constexpr int kFailed = 1;

std::atomic<bool> leaving = false, leaveWhenOut = false;

[[noreturn]] void Leave() {
    constexpr std::string_view kSaid = "out of memory\n";
    // What is written to the standard streams comes first; flushing needs no memory, or fails anew.
    if (!leaving.exchange(true)) std::fflush(nullptr);
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, kSaid.data(), kSaid.size());
    std::_Exit(kFailed);
}

[[maybe_unused]] void* Checked(void* memory, bool wanted) {
    if (!memory && wanted && leaveWhenOut) Leave();
    return memory;
}

}  // namespace

void LeaveWhenOutOfMemory() {
    std::set_new_handler(Leave);
    leaveWhenOut = true;
}

}  // namespace platform

// The C libraries, a decoder of sound among them, do not all check what they are given, so the C
// allocation is watched as well. A sanitiser has its own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* memory, size_t size);
void __libc_free(void* memory);

void* malloc(size_t size) { return platform::Checked(__libc_malloc(size), size != 0); }
void* calloc(size_t count, size_t size) {
    return platform::Checked(__libc_calloc(count, size), count != 0 && size != 0);
}
void* realloc(void* memory, size_t size) {
    return platform::Checked(__libc_realloc(memory, size), size != 0);
}
void free(void* memory) { __libc_free(memory); }

}  // extern "C"
#endif
