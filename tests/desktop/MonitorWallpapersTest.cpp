/*
 * Checks how monitors are matched with wallpaper files and where those files lie. Cases hand
 * PlanMonitorWallpapers the monitors' rectangles and the primary's; the plan that comes back pairs
 * monitor ids with file numbers and lists the sizes of the extra pictures. Shown turns a plan into
 * a map from monitor to path and size, with MonitorWallpaperPath naming the files, so expectations
 * do not depend on order. What the map hides (repeated entries, surplus sizes, the calendar's
 * place at the end) is checked on the plan itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "desktop/MonitorWallpapers.h"

namespace zorvel {
namespace {

constexpr char kCalendar[] = "C:\\WINDOWS\\MonPapierPeint.bmp";

struct TShown {
  std::string Path;
  TSize Size;  // of the picture the file holds; the primary's for the calendar
  // EXPECT_EQ on whole maps needs equality for the mapped type; the defaulted operator compares
  // path and size, so TSize must be comparable too.
  friend bool operator==(const TShown&, const TShown&) = default;
};

// What each monitor ends up showing, the order of the calls aside.
std::map<std::string, TShown> Shown(const TMonitorWallpapers& plan, TSize primary) {
  std::map<std::string, TShown> shown;
  // File 0 takes the primary's size, file n takes OtherSizes[n - 1]: file 2 reads index 1. A
  // number with no size behind it makes at() throw, which fails the test instead of reading past
  // the list.
  for (const TMonitorFile& monitor : plan.Monitors)
    shown[monitor.MonitorId] = {MonitorWallpaperPath(kCalendar, monitor.File),
                                monitor.File == 0 ? primary : plan.OtherSizes.at(monitor.File - 1)};
  return shown;
}

TEST(PlanMonitorWallpapers, EachMonitorGetsItsOwnFileAndTheCalendarOnlyThePrimary) {
  const std::string ecran2 = "C:\\WINDOWS\\MonPapierPeintEcran2.bmp";
  const std::string ecran3 = "C:\\WINDOWS\\MonPapierPeintEcran3.bmp";
  struct TCase {
    const char* Name;
    std::vector<TMonitorArea> Monitors;  // in the system's order
    TRect Primary;
    std::map<std::string, TShown> Expected;
  };
  const std::vector<TCase> cases = {
      {"one monitor", {{"A", {0, 0, 1920, 1080}}}, {0, 0, 1920, 1080}, {{"A", {kCalendar, {1920, 1080}}}}},
      {"two of different sizes",
       {{"A", {0, 0, 1920, 1080}}, {"B", {1920, 0, 3200, 1024}}},
       {0, 0, 1920, 1080},
       {{"A", {kCalendar, {1920, 1080}}}, {"B", {ecran2, {1280, 1024}}}}},
      {"the primary not first in the system's order",
       {{"B", {1920, -200, 3200, 824}}, {"A", {0, 0, 1920, 1080}}},
       {0, 0, 1920, 1080},
       {{"A", {kCalendar, {1920, 1080}}}, {"B", {ecran2, {1280, 1024}}}}},
      {"a monitor left of the primary at negative coordinates",
       {{"L", {-1024, -300, 0, 1068}}, {"P", {0, 0, 2560, 1440}}},
       {0, 0, 2560, 1440},
       {{"P", {kCalendar, {2560, 1440}}}, {"L", {ecran2, {1024, 1368}}}}},
      {"three, numbered in the system's order without the primary",
       {{"C", {-800, 0, 0, 600}}, {"P", {0, 0, 1920, 1080}}, {"R", {1920, 0, 3360, 900}}},
       {0, 0, 1920, 1080},
       {{"P", {kCalendar, {1920, 1080}}}, {"C", {ecran2, {800, 600}}}, {"R", {ecran3, {1440, 900}}}}},
      {"a mirror of the primary shows the calendar too",
       {{"A", {0, 0, 1920, 1080}}, {"M", {0, 0, 1920, 1080}}, {"B", {1920, 0, 3200, 1024}}},
       {0, 0, 1920, 1080},
       {{"A", {kCalendar, {1920, 1080}}}, {"M", {kCalendar, {1920, 1080}}}, {"B", {ecran2, {1280, 1024}}}}},
      {"a monitor switched off is left out",
       {{"A", {0, 0, 1920, 1080}}, {"X", {0, 0, 0, 0}}, {"B", {1920, 0, 3200, 1024}}},
       {0, 0, 1920, 1080},
       {{"A", {kCalendar, {1920, 1080}}}, {"B", {ecran2, {1280, 1024}}}}},
      {"no monitor is the primary", {{"B", {1920, 0, 3200, 1024}}, {"C", {-800, 0, 0, 600}}}, {0, 0, 1920, 1080}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TMonitorWallpapers plan = PlanMonitorWallpapers(c.Monitors, c.Primary);
    EXPECT_EQ(Shown(plan, {c.Primary.Right - c.Primary.Left, c.Primary.Bottom - c.Primary.Top}), c.Expected);
    // An id listed twice in the plan would collapse into one map entry, so the raw count is
    // compared as well.
    EXPECT_EQ(plan.Monitors.size(), c.Expected.size());
    // A background is made for each other monitor and for nothing else.
    size_t others = 0;
    // Mirrors carry the calendar's path and add nothing: the mirror case has three monitors but
    // one other.
    for (const auto& [id, shown] : c.Expected) others += shown.Path != kCalendar ? 1 : 0;
    EXPECT_EQ(plan.OtherSizes.size(), others);
    // The calendar's monitors come last.
    if (!plan.Monitors.empty()) {
      // The case without a primary expects an empty plan, on which back() would be undefined;
      // hence the guard.
      EXPECT_EQ(plan.Monitors.back().File, 0u);
    }
  }
}

TEST(MonitorWallpaperPath, OtherFilesLieBesideTheCalendar) {
  EXPECT_EQ(MonitorWallpaperPath(kCalendar, 0), kCalendar);
  // The number in the name is one above the file number: file 1 is Ecran2. The folder part must
  // survive whether it is a bare root, holds non-ASCII characters or is absent.
  EXPECT_EQ(MonitorWallpaperPath("\\MonPapierPeint.bmp", 1), "\\MonPapierPeintEcran2.bmp");
  EXPECT_EQ(MonitorWallpaperPath("C:\\Users\\Ю\\AppData\\Local\\Zorvel\\MonPapierPeint.bmp", 2),
            "C:\\Users\\Ю\\AppData\\Local\\Zorvel\\MonPapierPeintEcran3.bmp");
  EXPECT_EQ(MonitorWallpaperPath("MonPapierPeint.bmp", 1), "MonPapierPeintEcran2.bmp");
}

}  // namespace
}  // namespace zorvel
