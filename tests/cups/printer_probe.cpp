// Drives the printer that KUGELFIX_PRINTER names, for the CUPS test:
//   printer_probe ready          prints "ready" or "not ready"
//   printer_probe print TITLE LINE...
//                                starts a run named TITLE (CP437), writes
//                                each line (CP437) with CR LF as one write,
//                                then ends the run; a run-time error gives
//                                its code as exit code
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/printer.h"
#include "platform/runtime_error.h"

int main(int argc, char** argv) {
  const std::unique_ptr<Printer> printer = OpenPrinter(std::getenv("KUGELFIX_PRINTER"));
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (!printer || (command != "ready" && (command != "print" || argc < 3))) {
    std::fprintf(stderr, "usage: KUGELFIX_PRINTER=... %s ready | print TITLE LINE...\n", argv[0]);
    return 2;
  }
  try {
    if (command == "ready") {
      std::puts(printer->Ready() ? "ready" : "not ready");
    } else {
      printer->StartJob(argv[2]);
      for (int i = 3; i < argc; ++i) printer->Write(std::string(argv[i]) + "\r\n");
      printer->EndJob();
    }
  } catch (const RuntimeError& error) {
    std::fprintf(stderr, "Runtime error %d at %s\n", error.code, error.place.c_str());
    return error.code;
  }
  return 0;
}
