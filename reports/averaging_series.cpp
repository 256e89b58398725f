/*
 * Keeps the running arithmetic of an averaging series and words whose days it holds. Storing a day
 * goes through addDayToSeries, which changes the series in memory and leaves the file writing to
 * its caller. For the printout, seriesAverages divides the sums and overwrites the standard
 * fractions in the analysis block, which the bar graph and the two-thirds list then read.
 * averagedDays first reconciles the recorded names with the day count, and its result feeds both
 * the lines under the title and the job name, which share one grouping by client.
 */
#include "reports/averaging_series.h"

#include <algorithm>

#include "handover/codes.h"
#include "reports/computations.h"
#include "terminal/text.h"

namespace tov2::reports {
namespace {

void keepLarger(LargestSource& stored, const LargestSource& today) {
  if (today.amount > stored.amount) stored = today;
}

}  // namespace

void addDayToSeries(AveragingFile& series, const AnalysisBlock& a, const AnalysisSummary& today,
                    int nutrients) {
  series.days = static_cast<int16_t>(series.days + 1);
  // The count is already raised, so 1 means the series was empty. Without the fresh summary,
  // amounts left in memory from before would compete with today's in keepLarger.
  if (series.days == 1) {
    series.sums.assign(static_cast<size_t>(nutrients), 0.0f);
    series.summary = AnalysisSummary{};
  }
  for (int n = 1; n <= nutrients; ++n)
    series.sums[static_cast<size_t>(n - 1)] += a.nutrientTotals(n);
  series.standardValues = valuesOf(a.standardValues, nutrients);
  // Taken out first because today's summary replaces the whole stored one below; the winners are
  // put back afterwards.
  LargestSource sodium = series.summary.sodium;
  LargestSource cholesterol = series.summary.cholesterol;
  LargestSource fat = series.summary.fat;
  keepLarger(sodium, today.sodium);
  keepLarger(cholesterol, today.cholesterol);
  keepLarger(fat, today.fat);
  const bool alcohol =
      today.alcoholFlag == kHasAlcohol || series.summary.alcoholFlag == kHasAlcohol;
  series.summary = today;
  series.summary.sodium = sodium;
  series.summary.cholesterol = cholesterol;
  series.summary.fat = fat;
  series.summary.alcoholFlag = alcohol ? kHasAlcohol : kNoAlcohol;
}

std::vector<float> seriesAverages(const AveragingFile& series, AnalysisBlock& a) {
  // The caller must rule out a count of 0, since the sums are divided by it. Sums of 4000 over 2
  // days give 2000.
  const float days = series.days;
  std::vector<float> averages(kMaxNutrients + 1, 0.0f);
  for (int n = 1; n <= nutrientsInUse(a); ++n) {
    const float average = series.sums[static_cast<size_t>(n - 1)] / days;
    averages[static_cast<size_t>(n)] = average;
    const float standard = n == kCalories ? a.recommendedCalories : a.standardValues(n);
    if (standard != -1.0f && standard != 0.0f) a.standardFractions(n) = average / standard;
  }
  return averages;
}

namespace {

// Case and outer blanks don't separate clients: "jane doe " and "JANE DOE" group together.
std::string clientKey(const std::string& name) { return upperCase(trimmed(name)); }

// The clients of the days in the order of their first day, each with its dates.
std::vector<std::pair<std::string, std::vector<std::string>>> byClient(const AveragedDays& days) {
  std::vector<std::pair<std::string, std::vector<std::string>>> clients;
  for (const AveragedDay& day : days.known) {
    auto it = std::find_if(clients.begin(), clients.end(), [&](const auto& c) {
      return clientKey(c.first) == clientKey(day.client);
    });
    // The first spelling met becomes the printed name.
    if (it == clients.end()) it = clients.insert(clients.end(), {trimmed(day.client), {}});
    // A day with a blank date still lists its client.
    if (!trimmed(day.date).empty()) it->second.push_back(trimmed(day.date));
  }
  return clients;
}

}  // namespace

AveragedDays averagedDays(int16_t days, const std::vector<AveragedDay>& named,
                          const AnalysisSummary& last) {
  AveragedDays out;
  if (days <= 0) return out;
  const size_t count = static_cast<size_t>(days);
  if (named.size() >= count) {
    out.known.assign(named.begin(), named.begin() + static_cast<std::ptrdiff_t>(count));
    return out;
  }
  out.known.assign(named.begin(), named.end());
  // Fewer names than days here, so this can't go negative: 4 days with 1 named leave 4 - 1 - 1 = 2
  // unknown.
  out.unknown = days - 1 - static_cast<int>(named.size());
  out.known.push_back({last.clientName, last.dateText});
  return out;
}

std::vector<std::string> averagedDaysLines(const AveragedDays& days) {
  constexpr size_t kWidth = 80;
  const std::string indent(5, ' ');
  std::vector<std::string> lines;
  if (days.unknown > 0) {
    lines.push_back(indent + std::to_string(days.unknown) +
                    (days.unknown == 1
                         ? " EARLIER DAY WITHOUT A RECORD OF ITS CLIENT AND DATE"
                         : " EARLIER DAYS WITHOUT A RECORD OF THEIR CLIENTS AND DATES"));
  }
  for (const auto& [client, dates] : byClient(days)) {
    std::string line =
        indent + "DAYS OF " + (client.empty() ? "A CLIENT WITHOUT A NAME" : client) + ":";
    // Column where the first date starts, after the joining space.
    const size_t under = line.size() + 1;
    for (size_t k = 0; k < dates.size(); ++k) {
      const std::string piece = dates[k] + (k + 1 < dates.size() ? "," : "");
      // For JANE DOE the heading takes 22 characters; two dates of 19 with commas bring it to 64,
      // and a third would make 85, so it starts a new line.
      if (line.size() + 1 + piece.size() > kWidth && line.size() > under) {
        lines.push_back(line);
        line = std::string(std::min(under, kWidth / 2), ' ') + piece;
      } else {
        line += " " + piece;
      }
    }
    lines.push_back(line.substr(0, kWidth));
  }
  return lines;
}

std::string averagedClientsWords(const AveragedDays& days) {
  const auto clients = byClient(days);
  // Unknown days don't count towards several clients.
  if (clients.size() > 1) return "SEVERAL CLIENTS";
  return clients.empty() ? "" : clients.front().first;
}

}  // namespace tov2::reports
