// The bare food printout lays out the very bytes of DBEDIT's printout, over
// every food of the synthetic data base and of the shipped USDA foods: the
// benchmark's limit is the same job.
#include "bench/bare_printout.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace tov2::bench {
namespace {

namespace fs = std::filesystem;

class BarePrintout : public ::testing::Test {
 protected:
  BarePrintout() {
    std::string pattern = (fs::temp_directory_path() / "tov2-bare-XXXXXX").string();
    if (::mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~BarePrintout() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  void expectTheSameBytes(const PrintedDataBase& base) {
    printFoodData(base, std::make_unique<FilePrinterPort>((dir_ / "PRINTER.TXT").string()));
    const std::string printed = bytesOf(dir_ / "PRINTER.TXT");
    const fs::path file = dir_ / "bare";
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    barePrintout(base, fd);
    ::close(fd);
    const std::string bare = bytesOf(file);
    ASSERT_EQ(std::count(printed.begin(), printed.end(), '\n'), 12 * base.lastCode);
    if (bare == printed) return;
    // The first block that differs, for the failure.
    const size_t at =
        std::mismatch(printed.begin(), printed.end(), bare.begin(), bare.end()).first -
        printed.begin();
    const size_t from = printed.rfind("FOOD CODE", at);
    ADD_FAILURE() << "printout:\n"
                  << printed.substr(from, 1000) << "\nbare:\n"
                  << bare.substr(from, 1000);
  }
  static std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  fs::path dir_;
};

TEST_F(BarePrintout, PrintsTheBytesOfThePrintoutOf8000SyntheticFoods) {
  expectTheSameBytes(syntheticDataBase(dir_ / "ws"));
}

TEST_F(BarePrintout, PrintsTheBytesOfThePrintoutOfThe7000UsdaFoods) {
  expectTheSameBytes(usdaDataBase(dir_ / "ws"));
}

}  // namespace
}  // namespace tov2::bench
