/*
 * Turns the parts of a client's day into a page and a page into lines of text. clientPage starts
 * with the fixed parts and then tries each optional one in turn, keeping it if the whole page
 * still comes within the line limit. It measures every trial with printedLines, which also yields
 * the text for the line printer, so a change to wrapping, blank lines or bars there also changes
 * what clientPage lets onto the page. The sentences come from findingParagraph, missingValuesNote
 * and small text helpers that share no state.
 */
#include "advice/client_page.h"

#include <algorithm>
#include <cctype>

#include "formats/numbers.h"
#include "terminal/text.h"

namespace tov2::advice {
namespace {

constexpr size_t kWidth = 80;
constexpr size_t kBarName = 12;
constexpr int kBarPlaces = 15;     // one a tenth of the target, to 150 %
constexpr int kHundredPlace = 10;  // the mark of 100 %
constexpr size_t kSecondBarColumn = 41;

// A percent in whole numbers, as a client reads it.
std::string wholePercent(float percent) {
  // The clamp comes before the cast so that a huge or infinite percent, as a tiny target can give,
  // stays within what a long holds.
  return std::to_string(static_cast<long>(roundHalfEven(std::clamp(percent, -1e6f, 1e6f))));
}
std::string percentText(float percent) { return wholePercent(percent) + " %"; }

// Words broken into lines of at most `width` characters (a longer word is cut).
void wrapInto(std::vector<std::string>& out, const std::string& text, size_t width = kWidth) {
  std::string line;
  size_t start = 0;
  while (start < text.size()) {
    // Each blank ends a word. At the last word find gives npos and end becomes the text's size, so
    // start then passes the end and the loop stops. Runs of blanks give empty words, which are
    // dropped.
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    // The 1 is the blank before the word: at width 80, a line of 76 and a word of 4 would make 81,
    // so the word starts the next line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line.clear();
    }
    // A word this long has already made the test above push out any line begun, so its pieces
    // follow in order. What remains has 1 to `width` characters and can share its line with the
    // next words.
    while (word.size() > width) {
      out.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out.push_back(line);
}

// "CALCIUM     **********|***    130 %"
std::string barText(const ChartBar& bar) {
  // Cut, then padded, to 12 characters, so the places of every bar start in the same column.
  std::string name = bar.name.substr(0, kBarName);
  name.resize(kBarName, ' ');
  // One star a tenth, rounded: 92 % gives 9 stars, 120 % gives 12, printed as ten, the mark and
  // two. Above 150 % the bar stays at 15 stars and the figure beside it tells the rest.
  const int stars =
      std::clamp<int>(roundToInteger(std::min(bar.percent, 1000.0f) / 10.0f), 0, kBarPlaces);
  std::string places;
  for (int i = 1; i <= kBarPlaces; ++i) {
    if (i == kHundredPlace + 1) places += '|';
    places += i <= stars ? '*' : ' ';
  }
  std::string percent = wholePercent(bar.percent) + "%";
  if (percent.size() < 5) percent.insert(0, 5 - percent.size(), ' ');
  return name + " " + places + " " + percent;
}

// Two bars a line. A bar takes 12 + 1 + 16 + 1 + 5 = 35 characters, so padding to 40 puts the
// second at column 41 and it ends at 75, within the 80 of the page. An odd last bar stands alone.
void barLines(std::vector<std::string>& out, const std::vector<ChartBar>& bars) {
  for (size_t k = 0; k < bars.size(); k += 2) {
    std::string line = barText(bars[k]);
    if (k + 1 < bars.size()) {
      line.resize(kSecondBarColumn - 1, ' ');
      line += barText(bars[k + 1]);
    }
    out.push_back(line);
  }
}

std::string capitalized(std::string s) {
  // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
  if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

std::string foodList(const std::vector<FoodShare>& sources) {
  std::string names;
  for (size_t k = 0; k < sources.size(); ++k) {
    names += (k == 0 ? "" : " and ") + sources[k].name;
  }
  return names;
}

}  // namespace

std::string missingValuesNote(const std::vector<MissingValues>& missing,
                              const std::function<std::string(int)>& nutrientName) {
  std::string note;
  for (size_t k = 0; k < missing.size(); ++k) {
    const std::string foods = std::to_string(missing[k].foods);
    // The first entry is tested before the last, so a single one opens the sentence. Three give
    // "We had no value of zinc for 3 of your foods, of iron for 2 and of calcium for 1: their
    // totals may be higher than shown."
    note += k == 0 ? "We had no value of " : k + 1 == missing.size() ? " and of " : ", of ";
    note += inSentence(nutrientName(missing[k].nutrient)) + " for " + foods;
    if (k == 0) note += " of your foods";
  }
  if (!note.empty())
    note += ": " + std::string(missing.size() == 1 ? "its total" : "their totals") +
            " may be higher than shown.";
  return note;
}

std::string inSentence(const std::string& nutrientName) {
  const std::string name = trimmed(nutrientName);
  std::string out;
  for (size_t start = 0; start < name.size();) {
    // At the last word find gives npos, and min turns that into the end of the name.
    size_t end = std::min(name.find(' ', start), name.size());
    std::string word = name.substr(start, end - start);
    // Letters that name a vitamin or a unit stay capitals ("vitamin B6").
    const bool keep = word.size() == 1 || word == "RAE" || word == "RE" || word == "DFE" ||
                      std::any_of(word.begin(), word.end(), [](char c) {
                        return std::isdigit(static_cast<unsigned char>(c));
                      });
    if (!keep) {
      for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    out += (out.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return out;
}

TypesetParagraph findingParagraph(const Finding& f, const ClientPageParts& parts) {
  const std::string name = inSentence(parts.nutrientName(f.nutrient));
  const std::string unit = parts.unit(f.nutrient);
  // Units go in lower case ("MG" to "mg"), but "IU" keeps its capitals.
  const std::string lowerUnit = [&] {
    std::string u = unit;
    for (char& c : u) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return u == "iu" ? unit : u;
  }();
  TypesetParagraph p;
  const std::string amount = amountText(f.total) + " " + lowerUnit;
  if (f.kind == FindingKind::kShort) {
    p.title = capitalized(name) + ": " + percentText(f.percent()) + " of the " +
              amountText(f.target) + " " + lowerUnit + " you need.";
  } else if (f.nutrient == 1 && parts.recommended > 0.0f) {
    // Calories are set against the recommended need and not f.target. With no need known the
    // branch is passed over, which also avoids dividing by 0, and the title for limits below
    // serves instead.
    p.title = "Calories: " + amount + ", " + percentText(f.total / parts.recommended * 100.0f) +
              " of the " + amountText(parts.recommended) + " kcal you need.";
  } else {
    p.title = capitalized(name) + ": " + amount + ", " + percentText(f.percent()) +
              " of the most for a day (" + amountText(f.target) + " " + lowerUnit + ").";
  }
  // Shares are fractions of the total, so the sum is multiplied by 100: 0.92 reads "92 %".
  float share = 0.0f;
  for (const FoodShare& s : f.sources) share += s.share;
  if (f.sources.empty()) {
    p.text = f.kind == FindingKind::kShort ? "None of your foods gave any." : "";
  } else {
    p.text = "Your " + foodList(f.sources) + " gave " + percentText(share * 100.0f) + " of it.";
  }
  for (size_t k = 0; k < f.suggestions.size(); ++k) {
    const Suggestion& s = f.suggestions[k];
    // The first suggestion opens the sentence, in other words when nothing at all was eaten of the
    // nutrient; the others follow after "; " and the full stop comes once, after the last.
    p.text += k == 0 ? (f.total > 0.0f ? " To close the gap: " : " To make it up: ") : "; ";
    p.text += servingsText(s.serving, s.servings) + " of " + s.name + " adds " +
              amountText(s.adds) + " " + lowerUnit;
  }
  if (!f.suggestions.empty()) p.text += ".";
  return p;
}

namespace {

// A stored message goes into `lines`, with no title or text, so printedLines keeps its line breaks
// and does not wrap it.
TypesetParagraph messageParagraph(const MessageLines& m) {
  TypesetParagraph p;
  for (int i = 0; i < lineCount(m); ++i) p.lines.push_back(m[static_cast<size_t>(i)]);
  return p;
}

}  // namespace

TypesetPage clientPage(const ClientPageParts& parts, int lines) {
  TypesetPage page;
  page.heading = parts.heading;
  page.client = parts.client;
  page.date = parts.date;
  page.intro = "You ate " + amountText(parts.eaten) + " kcal";
  if (parts.recommended > 0.0f) {
    page.intro += ", " + percentText(parts.eaten / parts.recommended * 100.0f) + " of the " +
                  amountText(parts.recommended) + " kcal you need.";
  } else {
    page.intro += ".";
  }
  page.goalsTitle =
      "How much of the " + trimmed(parts.standardName) + " standard your day gave you";
  page.goals = parts.goals;
  if (!parts.limits.empty()) {
    page.limitsTitle = "Limits: how near your day came to the most for a day";
    page.limits = parts.limits;
  }

  // Message n stands at index n - 1. Null means no messages were given, n is out of range, or the
  // message has no lines; the flags below are set only after this test, which is what lets build
  // dereference the result.
  auto message = [&](int n) -> const MessageLines* {
    if (!parts.messages || n < 1 || n > kMessageCount) return nullptr;
    const MessageLines& m = (*parts.messages)[static_cast<size_t>(n - 1)];
    return lineCount(m) > 0 ? &m : nullptr;
  };
  // What goes on the page, in the order of the paragraphs: each finding's
  // paragraph, its message after it, then the custom messages.
  const size_t findings = parts.findings.size();
  std::vector<bool> finding(findings, false), findingMessage(findings, false);
  std::vector<bool> custom(parts.custom.size(), false);
  bool closing = false;  // the good-day or pregnancy message

  // Makes a whole page from the fixed parts and the flags as they stand and changes neither, so a
  // trial is undone by clearing its flag.
  auto build = [&] {
    TypesetPage p = page;
    for (size_t k = 0; k < findings; ++k) {
      if (!finding[k]) continue;
      p.paragraphs.push_back(findingParagraph(parts.findings[k], parts));
      if (findingMessage[k]) {
        // The message joins the finding's own paragraph, so no blank line parts the two.
        p.paragraphs.back().lines = messageParagraph(*message(parts.findings[k].message)).lines;
      }
    }
    if (findings == 0) {
      p.paragraphs.push_back({"A good day.",
                              "Your day gave you 2/3 or more of every standard and kept every "
                              "limit.",
                              {}});
    }
    if (closing) {
      p.paragraphs.push_back(messageParagraph(*message(findings == 0 ? 24 : 25)));
    }
    for (size_t k = 0; k < custom.size(); ++k) {
      if (custom[k]) p.paragraphs.push_back(messageParagraph(*message(parts.custom[k])));
    }
    std::string shortOf, pastLimit;
    // Findings left out are named here with their percent, as in "Also short of the standard: zinc
    // 40 %, iron 50 %." The trials therefore count the lines of this note too.
    for (size_t k = 0; k < findings; ++k) {
      if (finding[k]) continue;
      const Finding& f = parts.findings[k];
      std::string& list = f.kind == FindingKind::kShort ? shortOf : pastLimit;
      list += (list.empty() ? "" : ", ") + inSentence(parts.nutrientName(f.nutrient)) + " " +
              percentText(f.percent());
    }
    std::string rest;
    if (!shortOf.empty()) rest = "Also short of the standard: " + shortOf + ".";
    if (!pastLimit.empty()) {
      rest += (rest.empty() ? "" : " ") + std::string("Also past the most for a day: ") +
              pastLimit + ".";
    }
    if (!rest.empty()) p.notes.push_back(rest);
    for (size_t k = 0; k < custom.size(); ++k) {
      if (!custom[k]) {
        p.notes.push_back("Message " + std::to_string(parts.custom[k]) + " left out for room.");
      }
    }
    if (!parts.note.empty()) p.notes.push_back(parts.note);
    return p;
  };
  auto fits = [&] { return static_cast<int>(printedLines(build()).size()) <= lines; };
  // The parameter is auto&& because an element of vector<bool> is a proxy object, which a bool&
  // cannot bind to, while `closing` is a plain bool. The cast turns either into a bool for the
  // caller.
  auto tryTo = [&](auto&& flag) {
    flag = true;
    if (!fits()) flag = false;
    return static_cast<bool>(flag);
  };

  for (size_t k = 0; k < findings; ++k) {
    if (!tryTo(finding[k])) break;  // the rest stay in their rank, named in one line
  }
  // No break here: after a message too long for the room left, a shorter one may still go in.
  for (size_t k = 0; k < custom.size(); ++k) {
    if (message(parts.custom[k])) tryTo(custom[k]);
  }
  // Messages are tried for findings already on the page, after the custom messages have taken
  // their room.
  for (size_t k = 0; k < findings; ++k) {
    if (finding[k] && message(parts.findings[k].message)) tryTo(findingMessage[k]);
  }
  // Message 24 goes with a day without findings, 25 with findings when the client is pregnant or
  // lactating. It has the last claim on the room, though build places it before the custom
  // messages.
  if (message(findings == 0 ? 24 : 25) && (findings == 0 || parts.pregnantOrLactating)) {
    tryTo(closing);
  }
  return build();
}

std::vector<std::string> printedLines(const TypesetPage& page) {
  std::vector<std::string> out;
  for (const std::string& h : page.heading) {
    // Cutting to 80 first keeps the unsigned subtraction below from wrapping round. A heading of
    // 23 characters gets (80 - 23) / 2 = 28 blanks.
    const std::string t = trimmed(h).substr(0, kWidth);
    out.push_back(std::string((kWidth - t.size()) / 2, ' ') + t);
  }
  if (!page.heading.empty()) out.emplace_back();
  std::string client = "CLIENT: " + page.client;
  // Padding to 49 puts DATE at column 51. A longer client line moves it right, and the cut at 80
  // may then take off part of the date.
  if (client.size() < 49) client.resize(49, ' ');
  out.push_back((client + " DATE: " + page.date).substr(0, kWidth));
  out.emplace_back();
  wrapInto(out, page.intro);
  out.emplace_back();
  if (!page.goals.empty()) {
    wrapInto(out, page.goalsTitle + " (| is 100 %):");
    barLines(out, page.goals);
    out.emplace_back();
  }
  if (!page.limits.empty()) {
    wrapInto(out, page.limitsTitle + " (| is the most):");
    barLines(out, page.limits);
    out.emplace_back();
  }
  for (const TypesetParagraph& p : page.paragraphs) {
    if (!p.title.empty() || !p.text.empty()) {
      wrapInto(out, p.title + (p.title.empty() || p.text.empty() ? "" : " ") + p.text);
    }
    // Lines of a message are cut at 80, not wrapped, so each takes one line of the page.
    for (const std::string& line : p.lines) out.push_back(line.substr(0, kWidth));
    out.emplace_back();
  }
  // Notes follow one another without blank lines. With no notes, the blank after the last
  // paragraph is removed below and does not count towards the page's length.
  for (const std::string& n : page.notes) wrapInto(out, n);
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

}  // namespace tov2::advice
