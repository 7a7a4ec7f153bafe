#pragma once
// Waiting, reading and writing on a terminal file descriptor with deadlines
// (poll, never a spin). Shared by the device ports and the KSU simulator's
// pseudo-terminal.
#include <termios.h>

#include <cstdint>

namespace velda {

// Raw mode: no echo, no line editing, no translation, no flow control.
void fd_make_raw(termios& t);
// What has arrived, without waiting: the count, 0 for nothing, -1 when the
// other side is gone or the descriptor failed.
int fd_read_available(int fd, uint8_t* buffer, int max);
// Waits up to real_ms (0: only looks) for a byte to read.
bool fd_wait_readable(int fd, int real_ms);
// Waits up to real_ms until count bytes can be read: after the first byte it
// sleeps for the time the line needs to carry the rest (byte_us each), so a
// packet arriving byte by byte wakes the program a few times, not once a
// byte. True when at least one byte can be read.
bool fd_wait_bytes(int fd, int count, int byte_us, int real_ms);
// Writes as much of n bytes as the descriptor takes within real_ms.
int fd_write_bounded(int fd, const uint8_t* data, int n, int real_ms);
// The other side of a pseudo-terminal has closed it.
bool fd_hung_up(int fd);

}  // namespace velda
