/*
 * Takes the place of the C library's write, pwrite64 and send in this process, so that libraries
 * which call them by name come through here too. Each call goes on to the kernel unless the armed
 * count has run out.
 */
#include "write_faults.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace quorvane {
namespace {

// The C library's functions have no argument in which these could be handed over.
std::atomic<WriteFault> armed = WriteFault::kNone;
std::atomic<int> writes_left = 0;

bool IsExposed(int descriptor) {
  struct stat status {};
  if (armed == WriteFault::kNone || fstat(descriptor, &status) != 0) return false;
  // A full disk concerns regular files only; a kill can also strike on a socket.
  return S_ISREG(status.st_mode) || (S_ISSOCK(status.st_mode) && armed == WriteFault::kKill);
}

ssize_t Write(long call, int descriptor, const void* bytes, size_t size, long offset_or_flags = 0) {
  const auto pass = [&](size_t part) {
    return syscall(call, descriptor, bytes, part, offset_or_flags, 0L, 0L);
  };
  // With nth 2 the first write leaves 1 and passes whole, the second leaves 0 and passes half, and
  // later ones go below 0 and pass nothing.
  const int left = IsExposed(descriptor) ? --writes_left : 1;
  if (left > 0) return pass(size);
  const ssize_t written = left == 0 ? pass(size / 2) : 0;
  if (armed == WriteFault::kKill) raise(SIGKILL);
  if (written > 0) return written;
  errno = ENOSPC;
  return -1;
}

}  // namespace

void ArmWriteFault(WriteFault fault, int nth) {
  writes_left = nth;
  armed = fault;
}

}  // namespace quorvane

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t size) {
  return quorvane::Write(SYS_write, descriptor, bytes, size);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t size, off64_t offset) {
  return quorvane::Write(SYS_pwrite64, descriptor, bytes, size, offset);
}

ssize_t send(int descriptor, const void* bytes, size_t size, int flags) {
  return quorvane::Write(SYS_sendto, descriptor, bytes, size, flags);
}
}
