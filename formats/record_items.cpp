/*
 * Turns a record into an item reader and a list of items into a blank-filled record, with
 * itemRecord as the one place where the length is checked before a write.
 */
#include "formats/record_items.h"

#include "formats/format_error.h"

namespace tov2 {

ItemReader readItemRecord(const Drives& drives, const std::string& file, int length, long n) {
  return ItemReader(drives.readRecord(file, length, n), file);
}

std::string itemRecord(const ItemWriter& items, int length, const std::string& file) {
  if (items.size() > static_cast<size_t>(length)) {
    throw FormatError(file, "ITEMS DO NOT FIT INTO A RECORD");
  }
  std::string record = items.bytes();
  // Resizing would silently cut longer items, so the length check must come first.
  record.resize(static_cast<size_t>(length), ' ');
  return record;
}

void writeItemRecord(Drives& drives, const std::string& file, int length, long n,
                     const ItemWriter& items) {
  drives.writeRecord(file, length, n, itemRecord(items, length, file));
}

}  // namespace tov2
