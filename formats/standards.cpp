/*
 * Maps a dietary standard's header and subgroups to fixed-length records of text items and back.
 * Writing turns a struct into items and then into one record; reading passes a record through
 * headerFrom or subgroupFrom, so the free functions and StandardFile apply the same checks. The
 * free functions go to the drives at each call, while StandardFile answers from the bytes its
 * constructor read. Subgroup positions are worked out from the header's counts, so a changed count
 * shifts where subgroupRecord looks for the later groups.
 */
#include "formats/standards.h"

#include <stdexcept>

#include "formats/format_error.h"
#include "formats/record_items.h"

namespace tov2 {
namespace {

ItemWriter headerItems(const StandardHeader& h) {
  ItemWriter w;
  w.number(h.number).text(h.name);
  for (int16_t c : h.counts) w.number(c);
  return w;
}

// Record 1 is the header; a subgroup written there would destroy it.
void checkSubgroupRecord(long record) {
  if (record < 2) throw std::out_of_range("subgroup record below 2");
}

ItemWriter subgroupItems(const SubgroupValues& s) {
  ItemWriter w;
  // The first item and all 32 values are written, -1 included, because the reader tells nutrients
  // apart by their place alone.
  w.number(s.first);
  for (float v : s.values) w.number(v);
  return w;
}

StandardHeader headerFrom(ItemReader in, const std::string& file) {
  StandardHeader h;
  h.number = in.integer();
  if (h.number < 1 || h.number > 5) throw FormatError(file, "STANDARD NUMBER NOT 1 TO 5");
  h.name = in.text();
  for (int16_t& c : h.counts) {
    c = in.integer();
    // The bound also keeps record numbers small: with 99 subgroups in each group, the last one is
    // record 1 + 396 + 99 = 496.
    if (c < 0 || c > kMaxSubgroupCount) throw FormatError(file, "SUBGROUP COUNT OUT OF RANGE");
  }
  return h;
}

SubgroupValues subgroupFrom(ItemReader in, int nutrientCount) {
  SubgroupValues s;
  s.first = in.number();
  // Filled before the loop, so nutrients past nutrientCount come back as -1 even where the record
  // holds items for them. The loop's second bound keeps a larger count inside the array.
  s.values.fill(-1.0f);
  for (int k = 0; k < nutrientCount && k < kStandardValues; ++k) s.values[k] = in.number();
  return s;
}

}  // namespace

const std::array<std::string, kStandardGroups>& groupNames() {
  static const std::array<std::string, kStandardGroups> names{"INFANT/CHILD", "MALE", "FEMALE",
                                                              "PREGNANCY", "LACTATING"};
  return names;
}

std::string standardFileName(int standard) { return "RDA" + std::to_string(standard); }

int groupOffset(const StandardHeader& header, int group) {
  // With counts 3, 4, 2, 1, 1, group 3 gives 3 + 4 = 7 and group 1 gives 0.
  int offset = 0;
  for (int g = 1; g < group && g <= kStandardGroups; ++g) offset += header.counts[g - 1];
  return offset;
}

long subgroupRecord(const StandardHeader& header, int group, int k) {
  return 1L + groupOffset(header, group) + k;
}

bool standardExists(const Drives& drives, int standard) {
  return drives.exists(standardFileName(standard));
}

StandardHeader readStandardHeader(const Drives& drives, int standard) {
  const std::string file = standardFileName(standard);
  return headerFrom(readItemRecord(drives, file, kStandardRecordLength, 1), file);
}

bool subgroupStored(const Drives& drives, int standard, long record) {
  return !readItemRecord(drives, standardFileName(standard), kStandardRecordLength, record).atEnd();
}

SubgroupValues readSubgroup(const Drives& drives, int standard, long record, int nutrientCount) {
  return subgroupFrom(
      readItemRecord(drives, standardFileName(standard), kStandardRecordLength, record),
      nutrientCount);
}

StandardFile::StandardFile(const Drives& drives, int standard)
    : file_(standardFileName(standard)), bytes_(drives.read(file_)) {}

// Record n as the drives give it: blanks past the end of the file.
std::string StandardFile::record(long n) const {
  // Records count from 1, so n = 3 starts at byte 400. The size test comes before substr, which
  // throws when its start lies beyond the string.
  const auto from = static_cast<size_t>(n - 1) * kStandardRecordLength;
  std::string r = from < bytes_.size() ? bytes_.substr(from, kStandardRecordLength) : "";
  r.resize(kStandardRecordLength, ' ');
  return r;
}

StandardHeader StandardFile::header() const {
  return headerFrom(ItemReader(record(1), file_), file_);
}

SubgroupValues StandardFile::subgroup(long record, int nutrientCount) const {
  // The parameter hides the method of the same name, hence this->.
  return subgroupFrom(ItemReader(this->record(record), file_), nutrientCount);
}

void writeStandardHeader(Drives& drives, const StandardHeader& header) {
  writeItemRecord(drives, standardFileName(header.number), kStandardRecordLength, 1,
                  headerItems(header));
}

void writeSubgroup(Drives& drives, int standard, long record, const SubgroupValues& subgroup) {
  checkSubgroupRecord(record);
  writeItemRecord(drives, standardFileName(standard), kStandardRecordLength, record,
                  subgroupItems(subgroup));
}

void storeSubgroup(Drives& drives, const StandardHeader& header, long record,
                   const SubgroupValues& subgroup) {
  checkSubgroupRecord(record);
  const std::string file = standardFileName(header.number);
  // Both records are built above the first write: if the subgroup's items did not fit after the
  // header was written, the new counts would stand without their subgroup.
  std::string head = itemRecord(headerItems(header), kStandardRecordLength, file);
  std::string values = itemRecord(subgroupItems(subgroup), kStandardRecordLength, file);
  drives.writeRecord(file, kStandardRecordLength, 1, head);
  drives.writeRecord(file, kStandardRecordLength, record, values);
}

}  // namespace tov2
