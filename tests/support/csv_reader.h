// A CSV file as a spreadsheet program would read it: through the csv module
// of Python's standard library in its strict mode, so a file that breaks
// the quoting rules fails the test instead of being read leniently.
#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tov2::testing {

using CsvRows = std::vector<std::vector<std::string>>;

inline CsvRows readCsvFile(const std::filesystem::path& file) {
  // Fields come back separated by the unit separator, records by the
  // record separator: bytes no field of the system holds.
  const std::string command =
      "python3 -c 'import csv, sys\n"
      "rows = list(csv.reader(open(sys.argv[1], newline=\"\", encoding=\"utf-8\"), strict=True))\n"
      "sys.stdout.write(\"\".join(\"\\x1f\".join(r) + \"\\x1e\" for r in rows))' '" +
      file.string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("python3 cannot be started");
  std::string out;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  if (pclose(pipe) != 0) throw std::runtime_error("the CSV reader refused " + file.string());
  CsvRows rows;
  std::vector<std::string> row(1);
  for (char c : out) {
    if (c == '\x1e') {
      rows.push_back(std::move(row));
      row.assign(1, "");
    } else if (c == '\x1f') {
      row.emplace_back();
    } else {
      row.back() += c;
    }
  }
  return rows;
}

}  // namespace tov2::testing
