// The printer backends without a scheduler: the status rule of a parallel
// port, the file and device printers, and the choice by KUGELFIX_PRINTER.
#include "platform/printer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "platform/printer_device.h"
#include "platform/printer_file.h"
#include "platform/runtime_error.h"
#include "support/temp_directory.h"

namespace {

TEST(PrinterStatus, ReadyExactlyFor90h) {
  struct Case {
    std::uint8_t status;
    bool ready;
  };
  const Case cases[] = {
      {0x90, true},   // not busy, selected
      {0x98, false},  // and an I/O error
      {0xB0, false},  // and out of paper
      {0x10, false},  // busy
      {0x80, false},  // not selected
      {0x91, false},  // time-out
      {0xD0, false},  // acknowledge
      {0x00, false},  // nothing connected
      {0xFF, false},
  };
  for (const Case& c : cases) EXPECT_EQ(StatusMeansReady(c.status), c.ready) << std::hex << int{c.status};
}

TEST(PrinterStatus, PortRegisterBecomesTheBiosStatus) {
  // The register's lines: 80h not busy, 40h nACK (low active), 20h paper
  // out, 10h selected, 08h nERROR (low active); 07h no printer lines.
  struct Case {
    int port;
    std::uint8_t bios;
  };
  const Case cases[] = {
      {0xD8, 0x90},  // idle printer, on line: ready
      {0xDF, 0x90},  // the low bits count for nothing
      {0x58, 0x10},  // busy
      {0xF8, 0xB0},  // out of paper
      {0xD0, 0x98},  // error line pulled low
      {0x98, 0xD0},  // acknowledge pulse
      {0xC8, 0x80},  // off line
      {0x00, 0x48},  // no port lines at all: acknowledge and error
  };
  for (const Case& c : cases) EXPECT_EQ(int{BiosPrinterStatus(c.port)}, int{c.bios}) << std::hex << c.port;
}

class PrinterFiles : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return (directory.Path() / name).string(); }
  TempWorkingDirectory directory;
};

TEST_F(PrinterFiles, FilePrinterAppendsUtf8Text) {
  directory.WriteFile("out.txt", "before\r\n");
  FilePrinter printer(PathOf("out.txt"));
  EXPECT_TRUE(printer.Ready());
  printer.Write(" 1) 3  7 14 21 33 45\r\n");
  printer.Write("\x81\x84\xE1 \xC4\xCD\r\n");  // üäß ─═
  printer.EndJob();
  EXPECT_EQ(directory.ReadFile("out.txt"),
            "before\r\n 1) 3  7 14 21 33 45\r\n\xC3\xBC\xC3\xA4\xC3\x9F \xE2\x94\x80\xE2\x95\x90\r\n");
}

TEST_F(PrinterFiles, FilePrinterIsNotReadyWhereNoFileCanBeAppended) {
  ::mkdir(PathOf("folder").c_str(), 0755);
  for (const char* name : {"folder", "missing/out.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FilePrinter(PathOf(name)).Ready());
  }
  FilePrinter intoFolder(PathOf("folder"));
  try {
    intoFolder.Write("x\r\n");
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kAccessDenied);
    EXPECT_EQ(error.place, "printer " + PathOf("folder"));
  }
}

// The printer file is the file named: a link at that name is refused (the
// setting can name the link's destination), as is anything but a plain file;
// a pipe does not make the test wait.
TEST_F(PrinterFiles, FilePrinterWritesOnlyIntoAPlainFileOfThatName) {
  directory.WriteFile("victim", "fremd\r\n");
  ASSERT_EQ(::symlink(PathOf("victim").c_str(), PathOf("link.txt").c_str()), 0);
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  const int reader = ::open(PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const char* name : {"link.txt", "pipe"}) {
    SCOPED_TRACE(name);
    FilePrinter printer(PathOf(name));
    EXPECT_FALSE(printer.Ready());
    try {
      printer.Write("x\r\n");
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kAccessDenied);
    }
  }
  char bytes[8] = {};
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 0);
  ::close(reader);
  EXPECT_FALSE(FilePrinter(PathOf("pipe")).Ready()) << "a pipe nobody reads";
  EXPECT_EQ(directory.ReadFile("victim"), "fremd\r\n");
}

TEST_F(PrinterFiles, FilePrinterMakesTheFileReadableForOthersOnly) {
  const mode_t oldMask = ::umask(0);
  EXPECT_TRUE(FilePrinter(PathOf("neu.txt")).Ready());
  FilePrinter(PathOf("paper.txt")).Write("x\r\n");
  ::umask(oldMask);
  for (const char* name : {"neu.txt", "paper.txt"}) {
    struct stat st {};
    ASSERT_EQ(::stat(PathOf(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << name;
  }
}

TEST_F(PrinterFiles, DevicePrinterWritesTheBytesUnchanged) {
  directory.WriteFile("lp", "");
  DevicePrinter printer(PathOf("lp"));
  EXPECT_TRUE(printer.Ready());
  printer.Write("\x81\x84\xE1\r\n");
  EXPECT_TRUE(printer.Ready());  // opened again: nothing is lost or overwritten
  printer.Write("2\r\n");
  EXPECT_EQ(directory.ReadFile("lp"), "\x81\x84\xE1\r\n2\r\n");
}

TEST_F(PrinterFiles, DevicePrinterIsReadyWhenItOpensWithoutWaiting) {
  ASSERT_EQ(::mkfifo(PathOf("pipe").c_str(), 0600), 0);
  DevicePrinter pipe(PathOf("pipe"));
  EXPECT_FALSE(pipe.Ready()) << "a pipe nobody reads would block";
  const int reader = ::open(PathOf("pipe").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  EXPECT_TRUE(pipe.Ready());
  pipe.Write("ab\r\n");
  char bytes[8] = {};
  EXPECT_EQ(::read(reader, bytes, sizeof bytes), 4);
  EXPECT_EQ(std::string(bytes), "ab\r\n");
  ::close(reader);

  DevicePrinter missing(PathOf("nothing"));
  EXPECT_FALSE(missing.Ready());
  try {
    missing.Write("x\r\n");
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
    EXPECT_EQ(error.place, "printer " + PathOf("nothing"));
  }
}

TEST_F(PrinterFiles, SettingChoosesThePrinter) {
  for (const char* setting : {"lpt1", "CUPS", "cups:", "device:", "file:", "spool:x"}) {
    EXPECT_EQ(OpenPrinter(setting), nullptr) << setting;
  }
  for (const char* setting : {static_cast<const char*>(nullptr), "", "cups", "cups:Office"}) {
    EXPECT_NE(OpenPrinter(setting), nullptr) << (setting ? setting : "unset");
  }
  const std::string file = "file:" + PathOf("paper.txt"), device = "device:" + PathOf("raw");
  directory.WriteFile("raw", "");
  OpenPrinter(file.c_str())->Write("\x81\r\n");
  OpenPrinter(device.c_str())->Write("\x81\r\n");
  EXPECT_EQ(directory.ReadFile("paper.txt"), "\xC3\xBC\r\n");
  EXPECT_EQ(directory.ReadFile("raw"), "\x81\r\n");
}

}  // namespace
