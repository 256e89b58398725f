/*
 * Writes and parses a lock file's text, and moves and ends the hold a DiskLock stands for. A lock
 * is held exactly while release_ is non-empty, so each move must empty its source.
 */
#include "disks/disk_lock.h"

#include <cstdlib>
#include <sstream>

namespace tov2 {

std::string diskLockText(const std::string& host, long process, std::int64_t since,
                         const std::string& token) {
  return "host=" + host + "\nprocess=" + std::to_string(process) +
         "\nsince=" + std::to_string(since) + "\ntoken=" + token + "\n";
}

DiskHolder parseDiskLockText(const std::string& text, std::string* token) {
  DiskHolder holder;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    // Lines without "=" are skipped and missing fields keep their defaults, so a half-written file
    // still parses.
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "host") holder.host = value;
    if (key == "process") holder.process = std::atol(value.c_str());
    if (key == "since") holder.since = std::atoll(value.c_str());
    if (key == "token" && token) *token = value;
  }
  return holder;
}

DiskLock::DiskLock(DiskLock&& other) noexcept : release_(std::move(other.release_)) {
  // A moved-from std::function has an unspecified value; uncleared, it could release the disk
  // twice.
  other.release_ = nullptr;
}

DiskLock& DiskLock::operator=(DiskLock&& other) noexcept {
  if (this != &other) {
    if (release_) release_();
    release_ = std::move(other.release_);
    other.release_ = nullptr;
  }
  return *this;
}

DiskLock::~DiskLock() {
  if (release_) release_();
}

}  // namespace tov2
