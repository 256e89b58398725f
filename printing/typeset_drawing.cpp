/*
 * Measures a page with the same code that later draws it, so that the scale chosen from the
 * measurement holds for the drawing. drawTypesetPage runs layOut without ink at full size, lowers
 * the scale if the end of the page falls below the bottom margin, and runs it once more with ink.
 * Each run builds a new Layout, whose y_ moves down the page as the blocks are set in order. Type,
 * row heights and gaps follow the scale, while the margins and the line width stay fixed.
 */
#include "printing/typeset_drawing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "terminal/cp437.h"

namespace tov2 {
namespace {

constexpr const char* kFace = "DejaVu Sans";
constexpr double kMargin = 54.0;   // three quarters of an inch
constexpr double kSmallest = 0.1;  // the least a long page is scaled to

// Colours of the chart: a goal met (2/3 or more), a goal short, a limit kept,
// a limit passed.
struct Rgb {
  double r, g, b;
};
constexpr Rgb kMet = {0.30, 0.55, 0.75}, kShort = {0.90, 0.55, 0.20};
constexpr Rgb kKept = {0.55, 0.65, 0.55}, kPassed = {0.80, 0.20, 0.20};
constexpr Rgb kInk = {0, 0, 0}, kGrey = {0.35, 0.35, 0.35}, kRuleGrey = {0.6, 0.6, 0.6};

// The page's strings hold one CP437 byte per character and cairo takes UTF-8, so text is converted
// both for measuring and for showing. The cast keeps bytes from 128 up from turning negative where
// char is signed.
std::string utf8(const std::string& text) {
  std::string out;
  for (char c : text) out += cp437::toUtf8(static_cast<uint8_t>(c));
  return out;
}

// One pass over the page: measures it (draw false) or draws it, at scale s.
class Layout {
 public:
  Layout(cairo_t* cr, double width, double s, bool draw)
      : cr_(cr), left_(kMargin), right_(width - kMargin), s_(s), draw_(draw) {}

  double y() const { return y_; }

  void heading(const std::vector<std::string>& lines) {
    for (size_t k = 0; k < lines.size(); ++k) {
      font(k == 0 ? 14 : 10, k == 0);
      centred(lines[k]);
    }
    if (!lines.empty()) {
      y_ += 4 * s_;
      rule();
    }
  }

  // Client and date share one baseline. The date is measured after its own font is set, so that it
  // ends exactly at the right margin.
  void clientLine(const std::string& client, const std::string& date) {
    font(12, true);
    y_ += size_;
    text(left_, y_, client, kInk);
    font(11, false);
    text(right_ - width(date), y_, date, kInk);
    y_ += 0.5 * size_;
  }

  // Sets the bold words and then the plain ones as one run, wrapped between the margins. With no
  // words it returns before y_ moves, so an empty part takes no room and no gap.
  void paragraph(const std::string& bold, const std::string& plain, double size, Rgb ink,
                 double gapAfter = 6) {
    std::vector<std::pair<std::string, bool>> words;
    for (auto [part, isBold] : {std::pair{bold, true}, std::pair{plain, false}}) {
      size_t start = 0;
      while (start < part.size()) {
        size_t end = part.find(' ', start);
        if (end == std::string::npos) end = part.size();
        // Runs of spaces give no empty words, so they shrink to a single space.
        if (end > start) words.emplace_back(part.substr(start, end - start), isBold);
        start = end + 1;
      }
    }
    if (words.empty()) return;
    font(size, false);
    // Taken from the plain font and used after bold words too.
    const double space = width(" ");
    const double lineHeight = 1.3 * size_;
    double x = left_;
    y_ += lineHeight;
    for (const auto& [word, isBold] : words) {
      font(size, isBold);
      const double w = width(word);
      // The test on x leaves a word wider than the line on the line it starts, instead of putting
      // a blank line before it.
      if (x > left_ && x + w > right_) {
        x = left_;
        y_ += lineHeight;
      }
      text(x, y_, word, ink);
      x += w + space;
    }
    y_ += gapAfter * s_;
  }

  // Bars in two columns: name, bar from 0 to 150 %, a line at 100 %, the percent.
  void chart(const std::string& title, const std::vector<ChartBar>& bars, bool limits) {
    if (bars.empty()) return;
    paragraph(title, "", 10, kInk, 2);
    // Rounded up, so the left column takes the odd bar: 5 bars give 3 rows, and bar 3 (counted
    // from 0) goes to column 3 / 3 = 1, row 3 % 3 = 0.
    const size_t rows = (bars.size() + 1) / 2;
    const double column = (right_ - left_) / 2.0;
    const double nameWidth = 0.34 * column, barWidth = 0.48 * column;
    const double row = 13.0 * s_, barHeight = 8.0 * s_;
    const double top = y_ + 12 * s_;
    font(8.5, false);
    for (size_t k = 0; k < bars.size(); ++k) {
      const double x = left_ + static_cast<double>(k / rows) * column;
      const double yRow = top + static_cast<double>(k % rows) * row;
      const ChartBar& b = bars[k];
      const double x0 = x + nameWidth;
      text(x, yRow + barHeight - 1 * s_, b.name, kInk);
      // Only the bar stops at 150 %; the number printed beside it is not clamped. At 75 % the bar
      // is half filled.
      const double filled = std::clamp(b.percent, 0.0f, 150.0f) / 150.0 * barWidth;
      // A limit at exactly 100 % still counts as kept.
      const Rgb fill = limits ? (b.percent > 100.0f ? kPassed : kKept)
                              : (b.percent < 200.0f / 3.0f ? kShort : kMet);
      box(x0, yRow, barWidth, barHeight, {0.93, 0.93, 0.93});
      box(x0, yRow, filled, barHeight, fill);
      const std::string percent = std::to_string(static_cast<int>(b.percent + 0.5f)) + " %";
      text(x0 + barWidth + 4 * s_, yRow + barHeight - 1 * s_, percent, kInk);
    }
    // The line at 100 % down each column of bars.
    for (size_t c = 0; c < 2 && c * rows < bars.size(); ++c) {
      // The full bar stands for 150 %, so 100 % lies at barWidth / 1.5.
      const double x100 = left_ + static_cast<double>(c) * column + nameWidth + barWidth / 1.5;
      const size_t inColumn = std::min(rows, bars.size() - c * rows);
      line(x100, top - 2 * s_, x100, top + static_cast<double>(inColumn) * row - 3 * s_, kInk, 1.2);
      font(7, false);
      const std::string mark = limits ? "most" : "100 %";
      text(x100 - width(mark) / 2, top - 3 * s_, mark, kGrey);
      font(8.5, false);
    }
    y_ = top + static_cast<double>(rows) * row + 4 * s_;
  }

  void gap(double points) { y_ += points * s_; }

  void rule() {
    line(left_, y_, right_, y_, kRuleGrey, 0.6);
    y_ += 2 * s_;
  }

 private:
  // Must come before width() and text(), which use the font cairo has selected; size_ also sets
  // the steps between baselines.
  void font(double size, bool bold) {
    size_ = size * s_;
    cairo_select_font_face(cr_, kFace, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, size_);
  }
  // The advance, unlike the inked width, counts blanks, so a lone space has a width.
  double width(const std::string& t) {
    cairo_text_extents_t e;
    cairo_text_extents(cr_, utf8(t).c_str(), &e);
    return e.x_advance;
  }
  void centred(const std::string& t) {
    y_ += 1.3 * size_;
    text((left_ + right_ - width(t)) / 2, y_, t, kInk);
  }
  // Here y is the baseline, not the top of the letters. A measuring run returns without ink.
  void text(double x, double y, const std::string& t, Rgb ink) {
    if (!draw_) return;
    cairo_set_source_rgb(cr_, ink.r, ink.g, ink.b);
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, utf8(t).c_str());
  }
  void box(double x, double y, double w, double h, Rgb fill) {
    if (!draw_ || w <= 0) return;
    cairo_set_source_rgb(cr_, fill.r, fill.g, fill.b);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
  }
  void line(double x0, double y0, double x1, double y1, Rgb ink, double w) {
    if (!draw_) return;
    cairo_set_source_rgb(cr_, ink.r, ink.g, ink.b);
    cairo_set_line_width(cr_, w * s_);
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_stroke(cr_);
  }

  cairo_t* cr_;
  double left_, right_;
  double s_;
  bool draw_;
  double y_ = kMargin;
  double size_ = 10;
};

double layOut(cairo_t* cr, const TypesetPage& page, double width, double s, bool draw) {
  Layout l(cr, width, s, draw);
  l.heading(page.heading);
  l.clientLine(page.client, page.date);
  l.paragraph("", page.intro, 11, kInk, 8);
  l.chart(page.goalsTitle, page.goals, false);
  l.chart(page.limitsTitle, page.limits, true);
  l.rule();
  for (const TypesetParagraph& p : page.paragraphs) {
    if (!p.title.empty() || !p.text.empty()) l.paragraph(p.title, p.text, 10, kInk, 1);
    std::string message;
    for (const std::string& line : p.lines) {
      // The lines are joined into one paragraph and wrapped anew, without their leading spaces and
      // blank lines: "  Eat", "", " more" becomes "Eat more".
      size_t from = line.find_first_not_of(' ');
      if (from != std::string::npos) message += (message.empty() ? "" : " ") + line.substr(from);
    }
    if (!message.empty()) l.paragraph("", message, 9, kGrey, 1);
    l.gap(5);
  }
  for (const std::string& n : page.notes) l.paragraph("", n, 8, kGrey, 1);
  return l.y();
}

}  // namespace

void drawTypesetPage(cairo_t* cr, const TypesetPage& page, double width, double height) {
  const double room = height - kMargin;
  double s = 1.0;
  const double needed = layOut(cr, page, width, 1.0, false);
  // The top margin is not scaled, so it is taken off both heights. On a sheet 792 high, room is
  // 738; if 1422 is needed, s is 684 / 1368 = 0.5.
  if (needed > room) s = std::max(kSmallest, (room - kMargin) / (needed - kMargin));
  // Wrapped lines do not shrink in step with the type: smaller until it fits.
  while (s > kSmallest && layOut(cr, page, width, s, false) > room) s *= 0.95;
  layOut(cr, page, width, s, true);
}

}  // namespace tov2
