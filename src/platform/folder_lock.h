// One Kugelfix at a time in a data folder: the screen program and a writing
// import hold an advisory lock (flock) on the working directory itself, so no
// file is added to the folder. The kernel drops the lock when the process
// ends in any way, a kill -9 included. A folder whose file system cannot lock
// (flock fails otherwise than with "held") is used unlocked.
#pragma once

class DataFolderLock {
 public:
  // Takes the lock of the working directory unless another process holds it.
  DataFolderLock();
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Whether another Kugelfix holds the folder; then this one must not write to it.
  bool HeldElsewhere() const { return heldElsewhere_; }

 private:
  int fd_ = -1;
  bool heldElsewhere_ = false;
};

// What a start refused for the lock says (UTF-8).
constexpr char kFolderInUse[] = "Kugelfix läuft schon in diesem Datenordner; beenden Sie erst das andere.";
