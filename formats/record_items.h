// Text items in fixed-length records: several random files keep items (each
// followed by CR LF) at the start of every record; the bytes after the last
// line end are filler (blanks) and carry no meaning.
#pragma once

#include <string>

#include "disks/drives.h"
#include "formats/items.h"

namespace tov2 {

// The items of record n of a random file of `length`-byte records. Throws
// DiskError as Drives::readRecord does; the reader throws FormatError.
ItemReader readItemRecord(const Drives& drives, const std::string& file, int length, long n);

// The bytes of one record: the items, then blanks up to `length`. Throws
// FormatError "ITEMS DO NOT FIT INTO A RECORD" when the items are longer.
std::string itemRecord(const ItemWriter& items, int length, const std::string& file);

// Writes the items into record n; when they do not fit, throws FormatError
// and writes nothing.
void writeItemRecord(Drives& drives, const std::string& file, int length, long n,
                     const ItemWriter& items);

}  // namespace tov2
