// The file formats layer: items, number forms and masks, and one reader and
// writer per file of the disks. It includes only the layers below it.
//
// Items: how every text file and every text-holding record of the system
// stores its values. An item is written as its bytes followed by CR LF;
// a number in the plain number form (" 24 ", "-1 ", " .5 "), a text as it is.
//
// The item reader takes items back one at a time from a whole sequential
// file or from one record buffer:
//   - leading blanks are skipped;
//   - an item that starts with a double quote runs to its closing quote (two
//     double quotes in a row inside it stand for one) or to the line end;
//     anything between the closing quote and the next comma or line end is
//     dropped;
//   - any other item runs to the next comma or line end (CR LF, CR or LF)
//     and keeps its trailing blanks;
//   - the comma or line end that ends an item is consumed.
// A text that would not come back as itself that way (a comma in it, a
// leading blank, a double quote at the start) is written enclosed in double
// quotes; every other text is written exactly as it is, so files without such
// texts are byte for byte what they always were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tov2 {

class ItemWriter {
 public:
  // A text item. Enclosed in double quotes only when it would not read back
  // as itself; a CR or LF in it (no entry of the system makes one) becomes a
  // blank so that it cannot break the file into extra items.
  ItemWriter& text(std::string_view text);
  // A text item always enclosed in double quotes (files whose lines are
  // stored quoted by rule); reads back as itself.
  ItemWriter& quoted(std::string_view text);
  // A number in the plain number form.
  ItemWriter& number(float value);

  const std::string& bytes() const { return bytes_; }
  std::size_t size() const { return bytes_.size(); }

  // True when `text`, written as it is, reads back as exactly `text`.
  static bool readsBackAsItself(std::string_view text);

 private:
  std::string bytes_;
};

class ItemReader {
 public:
  // `bytes`: a whole sequential file or one record; `file` names it in the
  // FormatError of a failed read. The reader never looks outside `bytes`.
  ItemReader(std::string bytes, std::string file);

  // The next item as text. Throws FormatError "MISSING ITEM" when no item is
  // left.
  std::string text();
  // The next item as a decimal number (sign, digits, point, exponent E or D;
  // blanks around it allowed). Throws FormatError when the item is missing,
  // is not a number, or lies outside single precision.
  float number();
  // A number item rounded to an integer (a half to the even neighbour).
  // Throws FormatError as number() does, and when it lies outside -32768 to
  // 32767.
  int16_t integer();

  // True when nothing but blanks and line ends is left: no further item.
  bool atEnd() const;

  const std::string& file() const { return file_; }

 private:
  [[noreturn]] void fail(const std::string& problem) const;

  std::string bytes_;
  std::string file_;
  std::size_t at_ = 0;
};

}  // namespace tov2
