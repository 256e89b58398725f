/*
 * Turns the readable text of a dietary standard into a checked StandardTable and stores it as that
 * standard's file. The parser goes line by line, and what it has met so far (the number, the
 * column line, the last group) decides how the next row is read. Nothing of a table is written
 * until the whole of it has parsed, but the five tables are handled one after another, so an error
 * in the third leaves the first two already stored.
 */
#include "seed/standard_tables.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "disks/host_file.h"
#include "formats/format_error.h"
#include "seed/table_values.h"

namespace tov2 {
namespace {

// The value columns of the tables: the seed nutrients 1 to 31 in order.
const std::array<std::string, 31> kColumns = {
    "kcal",    "prot",    "fat",    "satfat", "monofat", "polyfat", "chol",   "carb",
    "fiber",   "calcium", "phos",   "iron",   "potas",   "sodium",  "zinc",   "vita",
    "thiamin", "ribo",    "niacin", "vitc",   "b6",      "b12",     "folate", "panto",
    "rae",     "re",      "dfe",    "magnes", "vite",    "vitd",    "selen"};

const std::array<std::string, 2> kProteinSets = {"LOW-QUALITY-PROTEIN", "HIGH-QUALITY-PROTEIN"};

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

}  // namespace

StandardTable parseStandardTable(const std::string& text, const std::string& file) {
  StandardTable table;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  bool columnsSeen = false;
  int lastGroup = 1;
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string where = file + " LINE " + std::to_string(lineNumber);
    // The name is cut from the raw line, so a carriage return left here would end up in the stored
    // name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w = words(line);
    if (w.empty() || w[0][0] == '#') continue;
    if (w[0] == "standard" && w.size() == 2) {
      table.header.number = static_cast<int16_t>(tableValue(w[1], where));
      if (table.header.number < 1 || table.header.number > 5) {
        throw FormatError(where, "STANDARD NUMBER NOT 1 TO 5");
      }
    } else if (w[0] == "name") {
      table.header.name = line.substr(line.find("name") + 5);
    } else if (w[0] == "group") {
      if (w.size() != kColumns.size() + 2)
        throw FormatError(where, "COLUMNS ARE NOT THE SEED NUTRIENTS");
      for (size_t k = 0; k < kColumns.size(); ++k) {
        std::string column = w[k + 2];
        // The mark comes off before the comparison: sodium* sets slot 13 and is then matched as
        // sodium.
        table.extrasColumns[k] = !column.empty() && column.back() == '*';
        if (table.extrasColumns[k]) column.pop_back();
        if (column != kColumns[k]) throw FormatError(where, "COLUMNS ARE NOT THE SEED NUTRIENTS");
      }
      columnsSeen = true;
    } else {
      if (!columnsSeen) throw FormatError(where, "ROW BEFORE THE COLUMN LINE");
      if (w.size() != kColumns.size() + 2) throw FormatError(where, "ROW OF THE WRONG LENGTH");
      SubgroupValues subgroup;
      // A slot the columns do not cover stays at no value.
      subgroup.values.fill(-1.0f);
      // The number picks the meaning of a row, so the standard line has to stand before the rows.
      if (table.header.number == kUsRdaStandard) {
        size_t k = table.subgroups.size();
        if (k >= kProteinSets.size() || w[0] != kProteinSets[k]) {
          throw FormatError(where, "NOT THE PROTEIN SET EXPECTED HERE");
        }
        subgroup.first = 0.0f;  // carries no meaning in a protein set
      } else {
        const auto& names = groupNames();
        auto at = std::find(names.begin(), names.end(), w[0]);
        if (at == names.end()) throw FormatError(where, "UNKNOWN GROUP " + w[0]);
        int group = static_cast<int>(at - names.begin()) + 1;
        // Equal groups pass, since a group may have several rows in a run. The header keeps a
        // count for each group, so a row out of turn would be counted to one group and stored
        // among another's.
        if (group < lastGroup) throw FormatError(where, "GROUPS OUT OF ORDER");
        lastGroup = group;
        if (group >= 4) {
          const size_t colon = w[1].find(':');
          // Without a colon the whole word is the kind. DIRECT:18.9 gives the kind DIRECT and the
          // mothers' age 18.9.
          const std::string kind = w[1].substr(0, colon);
          if (kind == "DIRECT") {
            subgroup.first = kDirectValues;
          } else if (kind == "ADJUSTMENT") {
            subgroup.first = kAdjustmentValues;
          } else {
            throw FormatError(where, "NEITHER DIRECT NOR ADJUSTMENT");
          }
          if (colon != std::string::npos) {
            subgroup.mothersAge = tableValue(w[1].substr(colon + 1), where);
            if (subgroup.mothersAge <= 0.0f) throw FormatError(where, "MOTHER'S AGE NOT ABOVE 0");
          }
        } else {
          subgroup.first = tableValue(w[1], where);
          if (subgroup.first <= 0.0f) throw FormatError(where, "MAXIMUM AGE NOT ABOVE 0");
        }
        ++table.header.counts[group - 1];
      }
      for (size_t k = 0; k < kColumns.size(); ++k) subgroup.values[k] = tableValue(w[k + 2], where);
      table.subgroups.push_back(subgroup);
    }
  }
  // A number still 0 means no standard line was met, since one that was read lies in 1 to 5.
  if (table.header.number == 0 || table.header.name.empty() || !columnsSeen) {
    throw FormatError(file, "NO STANDARD NUMBER, NAME OR COLUMN LINE");
  }
  // A third row has already failed in the loop, so this catches a table with too few.
  if (table.header.number == kUsRdaStandard && table.subgroups.size() != kProteinSets.size()) {
    throw FormatError(file, "NOT THE TWO PROTEIN SETS");
  }
  return table;
}

void writeStandardTable(Drives& drives, const StandardTable& table) {
  writeStandardHeader(drives, table.header);
  long record = 2;
  for (const SubgroupValues& subgroup : table.subgroups) {
    writeSubgroup(drives, table.header.number, record++, subgroup, table.extrasColumns);
  }
}

void writeStandardTables(Drives& drives, const std::filesystem::path& folder) {
  for (int n = 1; n <= 5; ++n) {
    const std::string name = standardFileName(n) + ".txt";
    std::string text;
    try {
      text = readHostFile(folder / name);
    } catch (const HostFileError&) {
      throw FormatError(name, "MISSING");
    }
    StandardTable table = parseStandardTable(text, name);
    // The writer goes by the number inside the table, so RDA3.txt holding standard 2 would
    // otherwise replace the file of standard 2.
    if (table.header.number != n) throw FormatError(name, "HOLDS ANOTHER STANDARD");
    writeStandardTable(drives, table);
  }
}

}  // namespace tov2
