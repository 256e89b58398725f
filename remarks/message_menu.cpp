// The message menu: the 34 fixed message names in two columns, the choice of
// a message number, the first help screen and the reading of the message.
#include <array>
#include <cmath>

#include "formats/numbers.h"
#include "remarks/message_editor.h"
#include "terminal/text.h"

namespace tov2::remarks {
namespace {

constexpr std::array<PlacedText, 30> kMenu = {{
    {5, 10, " 1 - LOW PROTEIN"},
    {6, 10, " 2 - HI PROTEIN"},
    {7, 10, " 3 - HI FAT"},
    {8, 10, " 4 - HI CHOLESTEROL"},
    {9, 10, " 5 - LOW FIBER"},
    {10, 10, " 6 - LOW CALCIUM"},
    {11, 10, " 7 - HI PHOSPHORUS"},
    {12, 10, " 8 - LOW IRON"},
    {13, 10, " 9 - LOW POTASSUIM"},
    {14, 10, "10 - HI SODIUM"},
    {15, 10, "11 - LOW ZINC"},
    {16, 10, "12 - LOW VITAMIN A"},
    {17, 10, "13 - LOW THIAMIN"},
    {18, 10, "14 - LOW RIBOFLAVIN"},
    {5, 50, "15 - LOW NIACIN"},
    {6, 50, "16 - LOW VITAMIN C"},
    {7, 50, "17 - LOW VITAMIN B6"},
    {8, 50, "18 - LOW VITAMIN B12"},
    {9, 50, "19 - LOW FOLACIN"},
    {10, 50, "20 - LOW PANTO ACID"},
    {11, 50, "21 - LOW NUTR & CAL"},
    {12, 50, "22 - LOW NUTR/HI CAL"},
    {13, 50, "23 - HI CAL"},
    {14, 50, "24 - GOOD DIET"},
    {15, 50, "25 - PREG/LACT"},
    {16, 50, "26 - DIETARY GUIDELINES"},
    {17, 50, "27 - RDA MESSAGE"},
    {18, 50, "28 - USE OF CLIENT PRINTOUT"},
    {19, 50, "29 - NUTRITION INFO SOURCES"},
    {20, 10, "30 through 34 - CUSTOM MESSAGES FOR SPECIAL APPLICATIONS"},
}};

const char kNumberPrompt[] = "Enter the number of the message you wish to edit (Q to quit)";

}  // namespace

// Chooses a message and reads it into the stored lines; false when the user
// quits the editor.
bool MessageEditor::chooseMessage() {
  for (;;) {
    newLines_ = emptyMessage();
    drawMessageMenu();
    if (!askMessageNumber()) return false;
    if (readStoredMessage()) return true;
  }
}

void MessageEditor::drawMessageMenu() {
  routines_.titleBar();
  routines_.printAt(3, 31, "<< MESSAGE MENU >>");
  routines_.printTexts(kMenu);
}

// Asks until the answer is a message number (true) or Q (false); H shows the
// help and the menu again.
bool MessageEditor::askMessageNumber() {
  Screen& s = screen();
  for (;;) {
    s.locate(23, 1);
    s.print("< H >");
    routines_.clearLine(22);
    s.print(kNumberPrompt);
    s.print(" ->");
    // The answer stays on the prompt's row.
    std::string answer = m_.console.readLine(kCols - s.col());
    if (isLetter(answer, 'Q')) return false;
    if (isLetter(answer, 'H')) {
      showMenuHelp();
      drawMessageMenu();
      continue;
    }
    // Only a whole number names a message: 2.5 is asked for again rather
    // than taken as some neighbouring record.
    float value = numericValue(answer);
    if (value >= 1 && value <= kMessageCount && std::floor(value) == value) {
      messageNumber_ = static_cast<int>(value);
      return true;
    }
  }
}

void MessageEditor::showMenuHelp() {
  routines_.helpScreen({
      "",
      "",
      "",
      "Each of the Client Printout messages may be up to seven lines long.  Each line  "
      "may contain up to 80 characters including spaces and punctuation.",
      "",
      "After selecting the message you wish to edit, you will enter each line in order."
      "If you do not wish to make a change to a particular line, you may retain it     "
      "without re-typing it by entering Control-R.  If you decide to abort editing a",
      "message, enter Control-Q and you will be returned to the message menu.",
      "",
      "The first 29 messages are related to specific nutritional characteristics of    "
      "the analysis, and are printed automatically whenever a Client Printout is       "
      "generated.",
      "",
      "The last 5 messages (30 - 34) are available for you to store any messages you   "
      "wish to include on the Client Printout.  For example, you may wish to store     "
      "messages designed for clients with diabetes, hypertension, or other conditions",
      "affecting diet.  You can select any combination of these five messages to be    "
      "printed whenever a Client Printout is generated.",
  });
}

// Reads message n into the stored lines; false (after a notice) when the
// disk fails, so that the menu comes back.
bool MessageEditor::readStoredMessage() {
  routines_.titleBar();
  screen().locate(8, 1);
  screen().print("** READING FILE **");
  m_.console.show();
  try {
    storedLines_ = readMessage(m_.drives, messageNumber_);
    return true;
  } catch (const DiskError& e) {
    showFailure(diskErrorMessage(e.kind()));
    return false;
  }
}

}  // namespace tov2::remarks
