// A printer that is a device node (/dev/usb/lp0, /dev/lp0): raw CP437 bytes
// go to it as they are written.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/printer.h"

// The printer status byte as the PC BIOS reports it (bit 7 not busy, 6
// acknowledge, 5 out of paper, 4 selected, 3 I/O error, 0 time-out) for the
// status register of a parallel port, which Linux's LPGETSTATUS gives as it
// stands: there bit 7 is already "not busy" (the port inverts the line), but
// acknowledge (6) and error (3) are active-low lines, so the BIOS inverts
// them; bits 2..0 are no printer lines and read as clear (no time-out).
std::uint8_t BiosPrinterStatus(int portStatus);
// Ready exactly for the status 90h: not busy and selected, no other bit.
bool StatusMeansReady(std::uint8_t biosStatus);

class DevicePrinter : public Printer {
 public:
  // Opens the device if it can; one that is missing now is not ready.
  explicit DevicePrinter(std::string path);
  ~DevicePrinter() override;
  DevicePrinter(const DevicePrinter&) = delete;
  DevicePrinter& operator=(const DevicePrinter&) = delete;

  // Opens the device afresh without blocking (a printer switched off and on,
  // or unplugged and plugged in again, is found again). A parallel port
  // (/dev/lpN) is ready by its status byte; any other device when it opens.
  bool Ready() override;
  // A device knows no jobs: its runs have no name.
  void StartJob(std::string_view) override {}
  // Writes the bytes unchanged; waits while the device takes them.
  void Write(std::string_view text) override;
  void EndJob() override {}

 private:
  void Reopen();

  std::string path_;
  int fd_ = -1;
};
