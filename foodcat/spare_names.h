// The spare category screen: names the next unnamed spare, renames a named
// one, and saves the names to SPFILES. The names edited here reach the menus
// when FOODCAT or FOODFIND next starts.
#pragma once

#include <optional>
#include <string>

#include "foodcat/update_context.h"

namespace tov2::foodcat {

class SpareScreen {
 public:
  explicit SpareScreen(UpdateContext& c) : c_(c) {}
  void run();

 private:
  void draw();
  void assignSpare();
  void changeSpare();
  void saveSpares();
  std::optional<std::string> askSpareName(int row, const std::string& question);
  void spareHelp();

  UpdateContext& c_;
};

}  // namespace tov2::foodcat
