// FOODCAT, the food name update: files the names of the foods the data base
// editor has just added into the categories the user picks, edits the list
// of one category (add, delete, change, then store the whole file), and
// names the spare categories. Started by DBEDIT, it always returns to DBEDIT
// with mode code -59. It reads and writes SPFILES and the category files of
// the current drive.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/categories.h"
#include "system/category_menu.h"
#include "system/program.h"
#include "terminal/list_cursor.h"
#include "terminal/screen_routines.h"

namespace tov2::foodcat {

class FoodNameUpdate : public Program {
 public:
  explicit FoodNameUpdate(Machine& machine);
  std::string run() override;

  // The most foods a category list holds while it is edited.
  static constexpr int kMaxListFoods = 600;

 private:
  // How the user left the category menu.
  enum class MenuChoice { kCategory, kQuit, kSpares };

  // food_name_update.cpp: start-up, filing the pending names, exit
  bool readSpares();
  bool filePendingNames();
  void exitToEditor();

  // category_menu.cpp: pendingFood is the pending food being filed, 0 in
  // normal mode
  MenuChoice categoryMenu(int pendingFood);
  void drawCategoryMenu(int pendingFood);
  void generalHelp();
  void filingHelp();

  // list_editor.cpp
  void listEditor();
  bool loadCategory();
  void categoryBar();
  void drawList();
  void listHelp();
  void leaveList();
  bool storeCategory();

  // list_entries.cpp
  void entryScreen();
  std::optional<std::string> askLine(int row, const std::string& question);
  void addFood();
  void deleteFood();
  void changeFood();
  bool storableCode(float value);
  void showEntry(int row, const CategoryFood& food);

  // spare_names.cpp
  void spareScreen();
  void drawSpareScreen();
  void assignSpare();
  void changeSpare();
  void saveSpares();
  std::optional<std::string> askSpareName(int row, const std::string& question);
  void spareHelp();

  ScreenRoutines routines_;
  CategoryTable categories_;
  CategoryMenu menu_{routines_, categories_};
  // Spare names 1 to the named-spare count, as edited on the spare screen;
  // the menus keep the names read at start-up. Until SPFILES could be read
  // there are none, and none may be saved.
  std::vector<std::string> spareNames_;
  bool sparesRead_ = false;
  std::string chosenFile_;

  // The category being edited, in list order.
  std::vector<CategoryFood> list_;
  bool changed_ = false;
  ListCursor cursor_;
};

}  // namespace tov2::foodcat
