// The list editor of one category: the whole file in memory, shown in pages
// of 20; A, D and C open the add, delete and change screens; Q leaves,
// offering to store the edited list as the new file.
#pragma once

#include "foodcat/update_context.h"

namespace tov2::foodcat {

class ListEditor {
 public:
  explicit ListEditor(UpdateContext& c) : c_(c) {}
  void run();

 private:
  bool loadCategory();
  void categoryBar();
  void drawList();
  void listHelp();
  void leaveList();
  bool storeCategory();

  UpdateContext& c_;
  CategoryList list_;
};

}  // namespace tov2::foodcat
