// The message screen with its entry of lines 1 to 7, and the line editor
// that reads one line key by key.
#include "formats/numbers.h"
#include "remarks/message_editor.h"
#include "terminal/keys.h"

namespace tov2::remarks {
namespace {

const char kEntryBar[] = "Cntl-Q = Abort         Cntl-R = Retain line";
const char kCursorMark[] = "\xB0";

std::string numberText(int n) { return plainNumber(static_cast<float>(n)); }

}  // namespace

// Entry and the choices after it, until the message is stored, left with Q
// or the entry is aborted.
void MessageEditor::editMessage() {
  for (;;) {
    if (!enterLines()) return;
    storedLines_ = newLines_;
    if (messageOptions() == Choice::kDone) return;
  }
}

// The message display: the number and the stored lines up to the end mark.
void MessageEditor::showMessage() {
  Screen& s = screen();
  routines_.titleBar();
  s.locate(3, 1);
  s.printLine("MESSAGE NUMBER" + numberText(messageNumber_));
  s.newLine();
  const int count = lineCount(storedLines_);
  for (int i = 0; i < count; ++i) s.printLine(storedLines_[i]);
}

// Shows the stored message and takes lines 1 to 7 into the new lines; an
// empty line ends the message. False when the user aborts with Ctrl-Q.
bool MessageEditor::enterLines() {
  Screen& s = screen();
  showMessage();
  const int stored = lineCount(storedLines_);
  for (int i = 1; i <= kMessageLines; ++i) {
    routines_.commandBar(24, kEntryBar);
    s.locate(13, 1);
    s.print("Enter message " + numberText(messageNumber_) + " - Line " + numberText(i));
    const int row = 14 + i;
    switch (lineEditor(row, i <= stored)) {
      case LineEnd::kAbort: return false;
      case LineEnd::kRetain:
        newLines_[i - 1] = storedLines_[i - 1];
        showRetainedLine(row, newLines_[i - 1]);
        break;
      case LineEnd::kText:
        if (lineText_.empty()) {
          newLines_[i - 1] = kEndMark;
          return true;
        }
        newLines_[i - 1] = lineText_;
        break;
    }
  }
  return true;
}

// Prints the retained line over what was typed on the row before Ctrl-R,
// blanking what the line does not cover so the row shows only the line.
void MessageEditor::showRetainedLine(int row, const std::string& line) {
  const size_t shown = lineText_.size() + 1;  // typed text and the cursor mark
  screen().locate(row, 1);
  screen().print(line + std::string(shown > line.size() ? shown - line.size() : 0, ' '));
}

// Reads one line on `row` into lineText_, always writing from column 1, with
// the shade character as the cursor mark. Ctrl-R ends it with kRetain when
// `mayRetain` (it is refused otherwise), Ctrl-Q with kAbort, RETURN with
// kText. Extended and other control keys are ignored; the text takes at
// most 79 characters.
MessageEditor::LineEnd MessageEditor::lineEditor(int row, bool mayRetain) {
  Screen& s = screen();
  lineText_.clear();
  s.locate(row, 1);
  s.print(kCursorMark);
  for (;;) {
    key_ = m_.console.readKey();
    if (key_.size() != 1) continue;  // no key waiting, or an extended key
    const char c = key_[0];
    if (c == key::kCtrlR) {
      if (mayRetain) return LineEnd::kRetain;
    } else if (c == key::kCtrlQ) {
      return LineEnd::kAbort;
    } else if (c == key::kReturn) {
      s.locate(row, 1);
      s.print(lineText_ + " ");
      return LineEnd::kText;
    } else if (c == key::kBackspace) {
      if (lineText_.empty()) continue;
      lineText_.pop_back();
      s.locate(row, 1);
      s.print(lineText_ + kCursorMark + " ");
    } else if (static_cast<unsigned char>(c) >= 32 && c != 127 &&
               lineText_.size() < static_cast<size_t>(kMessageLineLength)) {
      lineText_ += c;
      s.locate(row, 1);
      s.print(lineText_ + kCursorMark);
    }
  }
}

}  // namespace tov2::remarks
