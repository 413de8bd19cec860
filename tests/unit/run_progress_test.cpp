// The progress of a run and its estimate of the rest.
#include <gtest/gtest.h>

#include <cstdint>

#include "run/run_progress.h"
#include "store/text_tables.h"
#include "store/own_texts.h"

namespace dovevar {
namespace {

TEST(RunProgress, EstimatesTheRestAtThePaceOfTheRowsThatEnded) {
  struct Case {
    std::int64_t elapsed;
    int ended, total;
    std::int64_t left;
  };
  // One row ended in 10000 ms with 5 in all gives 4 × 10000 = 40000. With no row ended the
  // estimate is -1, and with ended at or past the total it is 0.
  for (const Case& c : {Case{10000, 0, 5, -1}, Case{10000, 1, 5, 40000}, Case{30000, 3, 4, 10000},
                        Case{30000, 4, 4, 0}, Case{30000, 5, 4, 0}}) {
    EXPECT_EQ(remainingEstimate(c.elapsed, c.ended, c.total), c.left) << c.ended << "/" << c.total;
  }
  struct Duration {
    std::int64_t ms;
    const char16_t* text;
  };
  // Under an hour the text is m:ss, from an hour on it is h:mm:ss. Seconds are cut, not rounded,
  // so 59999 ms gives 0:59, and a negative value gives 0:00.
  for (const Duration& d : {Duration{-5, u"0:00"}, Duration{59999, u"0:59"}, Duration{61000, u"1:01"},
                            Duration{3599000, u"59:59"}, Duration{3600000, u"1:00:00"},
                            Duration{36061000, u"10:01:01"}}) {
    EXPECT_EQ(durationText(d.ms), d.text);
  }
  // With an estimate of -1, the line holds only the count and the file name.
  EXPECT_EQ(progressLine(kEnglish, 1, 5, u"a.dwg", 0, -1), u"1/5 a.dwg");
  EXPECT_EQ(progressLine(kEnglish, 3, 5, u"c.dwg", 64000, 42666), u"3/5 c.dwg, 1:04, about 0:42 left");
  EXPECT_EQ(progressLine(kJapanese, 3, 5, u"c.dwg", 64000, 42666), u"3/5 c.dwg、1:04、残り約 0:42");
  EXPECT_EQ(summaryLine(kEnglish, 4, 1), u"4 done, 1 failed");
  // Each {n} takes the nth argument, and a placeholder with no matching argument stays as written.
  EXPECT_EQ(fillText(u"{1}{0}{2}{9}", {u"a", u"b"}), u"ba{2}{9}");
}

}  // namespace
}  // namespace dovevar
