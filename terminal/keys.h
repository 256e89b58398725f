// Key texts as the keyboard returns them: one byte for an ordinary key, or
// byte 0 followed by the scan code for an extended key.
#pragma once

#include <string>

namespace tov2::key {

constexpr char kBackspace = 8;
constexpr char kReturn = 13;
constexpr char kEscape = 27;
constexpr char kCtrlQ = 17;
constexpr char kCtrlR = 18;
constexpr char kCtrlS = 19;

inline std::string extended(int scan) { return std::string(1, '\0') + static_cast<char>(scan); }
inline bool isExtended(const std::string& k) { return k.size() == 2 && k[0] == '\0'; }

// Scan codes of the extended keys the system and its backends use.
constexpr int kScanUp = 72;
constexpr int kScanDown = 80;
constexpr int kScanLeft = 75;
constexpr int kScanRight = 77;
constexpr int kScanHome = 71;
constexpr int kScanEnd = 79;
constexpr int kScanPageUp = 73;
constexpr int kScanPageDown = 81;
constexpr int kScanInsert = 82;
constexpr int kScanDelete = 83;
constexpr int kScanF1 = 59;  // F1..F10 are 59..68
constexpr int kScanF10 = 68;

inline const std::string kUp = extended(kScanUp);
inline const std::string kDown = extended(kScanDown);
inline const std::string kEnter(1, kReturn);

}  // namespace tov2::key
