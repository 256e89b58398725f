#include "terminal/curses_terminal.h"

#include <langinfo.h>
#include <array>
#include <atomic>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#define NCURSES_NOMACROS
#include <curses.h>

#include "terminal/cp437.h"
#include "terminal/key_decoder.h"
#include "terminal/keys.h"
#include "terminal/screen.h"

namespace tov2 {
namespace {

// How long the rest of an escape sequence may take to arrive after the
// escape.
constexpr int kEscapeDelayMs = 25;
// A read waits for a key without a time limit: the process sleeps until a
// key, a resize or the end of a timed notice.
constexpr int kNoLimit = -1;
// Reads in a row that fail without waiting before the input counts as gone,
// and how soon a failed read must come back to count as one.
constexpr int kQuickFailuresForGone = 50;
constexpr auto kQuickFailure = std::chrono::milliseconds(10);

// The key that opens the overlay (the drive bay); the programs never see it.
const std::string kOverlayKey = key::extended(key::kScanF10);

const char kEnlarge[] = "Please enlarge the terminal to 80 x 25";

// --- restoring the terminal on every way out ---

std::atomic<bool> cursesActive{false};

void restoreTerminal() {
  if (cursesActive.exchange(false)) endwin();
}

extern "C" void onStopSignal(int sig) {
  restoreTerminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

std::terminate_handler previousTerminate = nullptr;

[[noreturn]] void onTerminate() {
  restoreTerminal();
  if (previousTerminate) previousTerminate();
  std::abort();
}

// Every signal whose default action ends the process and that can be caught:
// the terminal is given back before the process ends as the signal would.
// The real-time signals (SIGRTMIN to SIGRTMAX, known only at run time) end
// it too.
constexpr std::array<int, 22> kFixedStopSignals = {
    SIGINT,    SIGTERM, SIGHUP, SIGQUIT,   SIGSEGV, SIGABRT, SIGPIPE, SIGUSR1,
    SIGUSR2,   SIGBUS,  SIGFPE, SIGILL,    SIGTRAP, SIGALRM, SIGXCPU, SIGXFSZ,
    SIGVTALRM, SIGPROF, SIGSYS, SIGSTKFLT, SIGPWR,  SIGIO};

std::vector<int> stopSignals() {
  std::vector<int> signals(kFixedStopSignals.begin(), kFixedStopSignals.end());
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
  return signals;
}

// --- colours ---

// DOS colour numbers 0-7 in curses numbering; 8-15 are the bright ones.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

short cursesColour(int dos) {
  return static_cast<short>(kCursesColour[dos & 7] + ((dos & 8) ? 8 : 0));
}

// Pair 0 is light grey on black, the normal text colours; every other
// foreground/background combination has a pair of its own.
short pairOf(short fg, short bg, int colours) {
  return static_cast<short>((fg ^ 7) * colours + bg);
}

// Reads the rest of an escape sequence from curses.
class CursesKeySource : public KeySource {
 public:
  int next() override {
    wint_t ch = 0;
    wtimeout(stdscr, kEscapeDelayMs);
    int got = wget_wch(stdscr, &ch);
    if (got == ERR) return -1;
    if (got == KEY_CODE_YES) {
      ungetch(static_cast<int>(ch));
      return -1;
    }
    return static_cast<int>(ch);
  }
  void putBack(int ch) override { unget_wch(static_cast<wchar_t>(ch)); }
};

}  // namespace

struct CursesTerminal::State {
  class BayTerminal;
  explicit State(Overlay o) : overlay(std::move(o)) {}

  void setUp();
  // Gives the terminal, the signals and the terminate handler back.
  void tearDown();
  void setUpColours();
  void setUpGlyphs();
  // Draws the cells that differ from what the terminal shows, then the cursor.
  void draw(const Screen& s);
  // draw() unless this very screen was drawn at this version already.
  void drawIfChanged(const Screen& s);
  void ringBells(const Screen& s, unsigned& seen);
  // One key from the keyboard, decoded, waiting at most `limitMs` for it
  // (kNoLimit: as long as it takes); "" for none, a resize, or a key typed
  // while the terminal is too small to show the screen.
  std::string readInput(int limitMs = kNoLimit);
  // A key within `limit`, through resizes; "" when the time is up. With
  // `offerBay`, the drive bay's key opens the bay and ends the wait.
  std::string readInputWithin(std::chrono::milliseconds limit, bool offerBay);
  void resized();
  void showEnlargeMessage();
  void openOverlay();

  Overlay overlay;
  SCREEN* term = nullptr;
  int colours = 0;  // 16 or 8 with colour pairs, 0 for attributes only
  std::array<wchar_t, 256> glyph{};
  std::array<std::array<Cell, kCols>, kRows> drawn{};
  bool drawnValid = false;
  const Screen* lastScreen = nullptr;
  unsigned long lastVersion = 0;
  unsigned bellsSeen = 0;
  bool tooSmall = false;
  int quickFailures = 0;
  Screen program;  // the program's screen as last shown, for the overlay
  // The signals given to onStopSignal, with what they did before.
  std::vector<std::pair<int, struct sigaction>> previousActions;
};

// The terminal the overlay talks to: it draws straight onto the terminal and
// reads keys without offering the bay again.
class CursesTerminal::State::BayTerminal : public Terminal {
 public:
  BayTerminal(State& state, unsigned bells) : state_(state), bells_(bells) {}
  void show(const Screen& screen) override {
    state_.ringBells(screen, bells_);
    state_.drawIfChanged(screen);
  }
  std::string readKey() override { return state_.readInput(); }
  std::string readKeyWithin(std::chrono::milliseconds limit) override {
    return state_.readInputWithin(limit, false);
  }

 private:
  State& state_;
  unsigned bells_;
};

void CursesTerminal::State::setUp() {
  // The handlers come first, so that curses leaves these signals to them.
  struct sigaction action = {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  for (int sig : stopSignals()) {
    struct sigaction previous = {};
    sigaction(sig, nullptr, &previous);
    // A signal ignored when TOV2 started (nohup's SIGHUP) stays ignored.
    if (previous.sa_handler == SIG_IGN) continue;
    if (sigaction(sig, &action, nullptr) == 0) previousActions.emplace_back(sig, previous);
  }
  previousTerminate = std::set_terminate(onTerminate);
  static bool atExitSet = false;
  if (!atExitSet) {
    std::atexit(restoreTerminal);
    atExitSet = true;
  }

  // Only the character type follows the user's locale; number formats stay
  // those of the C locale. A locale left unset (plain C) is taken to mean a
  // UTF-8 terminal, as nearly every terminal is now.
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
  term = newterm(nullptr, stdout, stdin);
  if (!term) throw std::runtime_error("cannot use this terminal (check TERM)");
  cursesActive = true;
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeDelayMs);
  curs_set(1);
  setUpColours();
  setUpGlyphs();
  resized();
}

void CursesTerminal::State::setUpColours() {
  if (!has_colors() || start_color() != OK) return;
  if (COLORS >= 16 && COLOR_PAIRS >= 256) {
    colours = 16;
  } else if (COLORS >= 8 && COLOR_PAIRS >= 64) {
    colours = 8;
  } else {
    return;
  }
  assume_default_colors(COLOR_WHITE, COLOR_BLACK);
  for (short fg = 0; fg < colours; ++fg) {
    for (short bg = 0; bg < colours; ++bg) {
      short pair = pairOf(fg, bg, colours);
      if (pair != 0) init_pair(pair, fg, bg);
    }
  }
}

void CursesTerminal::State::setUpGlyphs() {
  // A terminal without Unicode, or a glyph it would not show one column wide,
  // gets a plain ASCII stand-in.
  bool unicode = MB_CUR_MAX > 1;
  for (int b = 0; b < 256; ++b) {
    auto byte = static_cast<uint8_t>(b);
    wchar_t wc = b == 0 ? L' ' : static_cast<wchar_t>(cp437::toUnicode(byte));
    if (!unicode || wcwidth(wc) != 1) wc = static_cast<wchar_t>(cp437::asciiLookalike(byte));
    glyph[b] = wc;
  }
}

void CursesTerminal::State::draw(const Screen& s) {
  lastScreen = &s;
  lastVersion = s.version();
  if (tooSmall) return;
  std::array<cchar_t, kCols> run{};
  for (int r = 1; r <= kRows; ++r) {
    auto& line = drawn[r - 1];
    int c = 1;
    while (c <= kCols) {
      if (drawnValid && line[c - 1] == s.cell(r, c)) {
        ++c;
        continue;
      }
      int start = c;
      for (; c <= kCols && !(drawnValid && line[c - 1] == s.cell(r, c)); ++c) {
        const Cell& cell = s.cell(r, c);
        line[c - 1] = cell;
        attr_t attr = A_NORMAL;
        short pair = 0;
        if (colours == 16) {
          pair = pairOf(cursesColour(cell.fg), cursesColour(cell.bg), 16);
        } else {
          if (cell.fg & 8) attr |= A_BOLD;
          if (colours == 8) {
            pair = pairOf(cursesColour(cell.fg & 7), cursesColour(cell.bg & 7), 8);
          } else if (cell.bg != 0) {
            attr |= A_REVERSE;
          }
        }
        wchar_t text[2] = {glyph[cell.ch], L'\0'};
        setcchar(&run[c - start], text, attr, pair, nullptr);
      }
      mvwadd_wchnstr(stdscr, r - 1, start - 1, run.data(), c - start);
    }
  }
  drawnValid = true;
  wmove(stdscr, s.row() - 1, s.col() - 1);
  wrefresh(stdscr);
}

void CursesTerminal::State::drawIfChanged(const Screen& s) {
  if (&s == lastScreen && s.version() == lastVersion) return;
  draw(s);
}

void CursesTerminal::State::ringBells(const Screen& s, unsigned& seen) {
  if (s.bells() > seen) beep();
  seen = s.bells();
}

std::string CursesTerminal::State::readInput(int limitMs) {
  wint_t ch = 0;
  auto start = std::chrono::steady_clock::now();
  wtimeout(stdscr, limitMs);
  int got = wget_wch(stdscr, &ch);
  if (got == ERR) {
    // A read that fails at once, over and over, means the keyboard is gone
    // (input at its end); waiting on would only spin. A short wait that
    // simply ran out tells nothing.
    if (limitMs == kNoLimit || limitMs > 2 * kQuickFailure.count()) {
      auto waited = std::chrono::steady_clock::now() - start;
      quickFailures = waited < kQuickFailure ? quickFailures + 1 : 0;
    }
    if (quickFailures >= kQuickFailuresForGone) {
      throw InputEnded("the keyboard input has ended");
    }
    return "";
  }
  quickFailures = 0;
  if (got == KEY_CODE_YES && ch == static_cast<wint_t>(KEY_RESIZE)) {
    resized();
    return "";
  }
  if (tooSmall) return "";
  CursesKeySource more;
  return decodeKey({got == KEY_CODE_YES, static_cast<uint32_t>(ch)}, more);
}

void CursesTerminal::State::resized() {
  int rows = 0;
  int cols = 0;
  getmaxyx(stdscr, rows, cols);
  tooSmall = rows < kRows || cols < kCols;
  // Everything is drawn anew at the next show.
  wclear(stdscr);
  drawnValid = false;
  lastScreen = nullptr;
  if (tooSmall) showEnlargeMessage();
}

void CursesTerminal::State::showEnlargeMessage() {
  int rows = 0;
  int cols = 0;
  getmaxyx(stdscr, rows, cols);
  int length = static_cast<int>(sizeof kEnlarge) - 1;
  int col = cols > length ? (cols - length) / 2 : 0;
  if (rows > 0 && cols > 0) {
    mvwaddnstr(stdscr, rows / 2, col, kEnlarge, cols - col);
    wmove(stdscr, rows / 2, 0);
  }
  wrefresh(stdscr);
}

void CursesTerminal::State::openOverlay() {
  BayTerminal bayTerminal(*this, program.bells());
  overlay(bayTerminal, program);
  // Put the program's screen back over the box.
  lastScreen = nullptr;
  draw(program);
}

void CursesTerminal::State::tearDown() {
  restoreTerminal();
  for (const auto& [sig, previous] : previousActions) sigaction(sig, &previous, nullptr);
  previousActions.clear();
  std::set_terminate(previousTerminate);
  if (term) delscreen(term);
  term = nullptr;
}

CursesTerminal::CursesTerminal(Overlay overlay)
    : state_(std::make_unique<State>(std::move(overlay))) {
  try {
    state_->setUp();
  } catch (...) {
    state_->tearDown();
    throw;
  }
}

CursesTerminal::~CursesTerminal() { state_->tearDown(); }

void CursesTerminal::show(const Screen& screen) {
  state_->ringBells(screen, state_->bellsSeen);
  if (&screen == state_->lastScreen && screen.version() == state_->lastVersion) return;
  state_->program = screen;
  state_->draw(screen);
}

std::string CursesTerminal::readKey() {
  std::string k = state_->readInput();
  if (k == kOverlayKey) {
    state_->openOverlay();
    return "";
  }
  return k;
}

std::string CursesTerminal::readKeyWithin(std::chrono::milliseconds limit) {
  return state_->readInputWithin(limit, true);
}

std::string CursesTerminal::State::readInputWithin(std::chrono::milliseconds limit, bool offerBay) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "";
    std::string k = readInput(static_cast<int>(left.count()));
    // A resize cleared the terminal: the notice is drawn again at once, not
    // when the program next shows its screen.
    if (offerBay && k.empty() && lastScreen == nullptr && !tooSmall) draw(program);
    if (offerBay && k == kOverlayKey) {
      openOverlay();
      return "";
    }
    if (!k.empty()) return k;
  }
}

}  // namespace tov2
