// SPDX-License-Identifier: GPL-3.0-or-later
// make_seeds DIR: writes small seed files for the fuzz targets into DIR/<target>/: a graph
// file of each version threshold, one file of each older format, SZDD files, and for the page
// pass the documents of the engines' reference pictures besides the graph-file seeds.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/graph_file.h"
#include "core/startup_defaults.h"
#include "setup/script/szdd_encoder.h"
#include "support/graph_file_encoder.h"
#include "support/older_file_encoder.h"
#include "support/reference_pages.h"
#include "support/zig_zag_page.h"

namespace {

using namespace lobirex;

// Parent folders are created first. Binary mode keeps CRLF and CP932 bytes unchanged.
void write(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Starts from the start-up defaults and fills the 1-based tables. It sets four axes, each with a
// title, a font, one legend entry and one scale label, plus one spec line, one series marker, one
// trace over a three-point pool, and one line, rectangle, ellipse and text. Every saved version
// then has something in each part to encode.
std::unique_ptr<core::Document> smallDocument() {
  using namespace core;
  auto doc = std::make_unique<Document>();
  applyStartupDefaults(*doc);
  Document& d = *doc;
  d.AxisCount = 4;
  for (int a = 1; a <= 4; ++a) {
    Axis& x = d.axes[static_cast<std::size_t>(a)];
    // The loop number becomes the kind, so the four axes carry the kind values 1 to 4.
    x.AxisKind = static_cast<std::int16_t>(a);
    x.MainTitleText = "軸";
    x.ScaleNumberFontName = "Arial";
    x.LegendCount = 1;
    x.legendEntries[1].LegendEntryText = "系";
    x.PolarRadius = 40.0f;
    x.ScaleLabelCount = 1;
    x.scaleLabels[1].ScaleLabelText = "10";
  }
  d.SpecLineCount = 1;
  d.specLines[1].SpecLineFunc = kLimitTwoPoint;
  d.series[1].SeriesMarkerType = kMarkerCircle;
  d.TraceCount = 1;
  // The pool next index matches the three angle and amplitude entries filled below.
  d.PoolNext = 3;
  d.PoolAngle = {0.0f, 1.0f, 2.0f};
  d.PoolAmp = {0.0f, -1.0f, -2.0f};
  d.traces[1] = {1, 2, "/d/a.pdt", 0.0f, 0.0f, 1, 2};
  d.LineCount = d.RectCount = d.EllipseCount = d.TextCount = 1;
  d.texts[1].TextString = "注";
  d.texts[1].TextFontName = "Arial";
  return doc;
}

// Called with 1, 2 and 3 for the rectangular, polar and half-polar seeds. Kind 1 writes its own
// run of floats before the common header. The other kinds share a different run, kind 2 inserts
// one extra 16-bit value into it, and both add a closing value after the header's floats. All
// three end with a tail of one spec line, one two-point trace and one legend entry.
std::string olderSeed(int kind) {
  engines::testing::Area a;
  a.s("t").s("").s("").s("");
  if (kind == 1) {
    for (int i = 0; i < 8; ++i) a.f(static_cast<float>(i));
    a.f(30.0f).f(10.0f).f(15.0f).f(5.0f);
  } else {
    a.f(0.0f).f(-40.0f).f(10.0f).f(5.0f);
    if (kind == 2) a.h(8);
    a.f(0.0f).f(30.0f).f(10.0f).h(1).h(1).f(50.0f).f(100.0f).f(100.0f);
  }
  engines::testing::commonHeader(a, 1, 1);
  a.h(10002).f(1.0f).f(2.0f);
  if (kind != 1) a.h(-1);
  engines::testing::OlderTail tail;
  tail.specLineCount = 1;
  engines::testing::OlderTrace t;
  t.points = 2;
  tail.traces = {t};
  tail.points = {{0.0f, 0.0f}, {1.0f, -1.0f}};
  tail.writeLegendEntries = true;
  tail.legendEntries = {{"A", -1}};
  return engines::testing::olderFile(a, tail);
}

// An installer script touching every section the parsers read, in CP932 ("\x83\x7C" is ポ,
// "\x95\x5C" is 表), and an uninstall log section.
// An uninstall log of the small machine the uninstaller's target runs on.
constexpr const char* kUnsetupSeed =
    "[SetupFolder]\r\nFolder=C:\\App\\\r\n[ProgramID]\r\nID=APP\r\n"
    "[BeforeUnInstall]\r\nFile=RUN.EXE,/q\r\n"
    "[DeleteFile]\r\nFile1=C:\\App\\A.TXT\r\nFile2=C:\\WINDOWS\\system32\\SHARED.DLL,/S\r\n"
    "File3=C:\\App\\UNSETUP.INI,/C/F\r\n"
    "[AddDeleteFile]\r\nFile1=C:\\App\\sub\\*.*\r\n"
    "[DeleteShortCut]\r\nFile1=C:\\App\\x.lnk\r\n"
    "[DeleteFolder]\r\nFolder1=C:\\App\\\r\nFolder2=C:\\App\\sub\\\r\n"
    "[DeleteRegistry]\r\nKey1=(Local)SOFTWARE\\App\r\nKey2=Software\\App\r\n"
    "[RestoreRelate]\r\nKey1=app,appfile\r\n"
    "[UnSetupRegistryKey]\r\nKey=SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\App\r\n"
    "[UnSetupOption]\r\nCheckBox=1,1,1,1\r\nCheckBox3=*.LOG\r\nCheckBox4=*.DAT\r\n";

// The seed of fuzz_setup_script. Its Extend keys feed the write-and-read-back check. Its
// DeleteFile values include two names differing only in case and one entry with an empty name
// before its flag.
constexpr const char* kSetupScriptSeed =
    "[Extend]\r\nSetupString=Setup\r\nSetupSpeed=20\r\nEnabled=False\r\n"
    "[Title]\r\nSetup=\"Tool Setup\"\r\nUnSetup=Tool (Setup Only.)\r\n"
    "[DefaultFolder]\r\nFolder=(Prg)\\Tool\\\r\nReferRegistry=(Local)Software\\T\\,Path\r\n"
    "ReferIniFile=S,K,(Win)t.ini\r\n"
    "[Caution]\r\nUnInstallCheckEx=IDCheck:TOOL\r\nUnInstallCheck=\\PROG.EXE\r\n"
    "[CopyFile]\r\nFile1=(Dch)(App)PROG.EX_,/S /W\r\nFile2=(App)\x83\x7C.txt|\x95\x5C.txt\r\n"
    "File3=(Sys)x.dll|(From)\\sub\\x.dl_,/R\r\n"
    "[MakeFolder]\r\nFolder1=(App)Data\r\n"
    "[ShortCut]\r\nMake1=(App)PROG.EXE,/x\r\nName1=(Dsk)Tool,(App)\r\nMake2=(App)P.EXE\r\n"
    "[Registry]\r\nKey1=(Local)Software\\T\\\r\nName1=Path\r\nValue1=(Str)(App)(Pdd)\r\n"
    "Key2=Software\\T\r\nValue2=(Bin)1A2B\r\n"
    "[IniFile]\r\nData1=Opt,Path,(App),(Win)t.ini\r\n"
    "[Relate]\r\nName1=lxc\r\nFile1=open,(App)PROG.EXE,%1,,0\r\n"
    "[ExecuteFile]\r\nFile=(App)PROG.EXE,,CreateProcess\r\n"
    "[DeleteFile]\r\nFile1=C:\\A.EXE\r\nFile2=,/S\r\nFile3=c:\\a.exe,/S\r\n";

}  // namespace

// Exactly one argument, the output folder, or the program exits with 1.
int main(int argc, char** argv) {
  if (argc != 2) return 1;
  const std::filesystem::path dir = argv[1];
  const auto doc = smallDocument();
  // Each version threshold is written to both the graph-file and page-pass seed folders, under the
  // same name.
  for (int v : {200, 210, 211, 212, 213, 214, 230, 234, 235, 240, 242, 243, 250, 251, 252}) {
    const std::string bytes = core::testing::GraphFileEncoder::encode(*doc, v);
    write(dir / "fuzz_graph_file" / ("v" + std::to_string(v) + ".lxc"), bytes);
    write(dir / "fuzz_page_pass" / ("v" + std::to_string(v) + ".lxc"), bytes);
  }
  namespace ref = engines::reference;
  const std::pair<const char*, std::unique_ptr<core::Document>> pages[] = {
      {"rect", ref::rectPage()},
      {"smith", ref::smithPage()},
      {"polar", ref::polarPage(core::AxisKind::Polar, 160.0f, 150.0f)},
      {"half_polar", ref::polarPage(core::AxisKind::HalfPolar, 160.0f, 110.0f)},
      {"plotting", ref::plottingPage()},
      // Dots of 0.01 mm along a trace that crosses a 100 mm circle a thousand times.
      {"zigzag_fine_dots", testing::zigZagDottedPage(0.01f, 1000)}};
  // Each reference page is saved through the current writer and added beside the versioned seeds.
  for (const auto& [name, page] : pages) {
    const core::GraphImage image = core::graphFileImage(*page);
    // A page the writer refuses ends the program with 1. Seeds written before it stay on disk.
    if (!image.ok()) return 1;
    write(dir / "fuzz_page_pass" / (std::string(name) + ".lxc"), image.bytes);
  }
  write(dir / "fuzz_older_rect" / "seed.lxr", olderSeed(1));
  write(dir / "fuzz_older_polar" / "seed.lxp", olderSeed(2));
  write(dir / "fuzz_older_hpolar" / "seed.lxh", olderSeed(3));
  write(dir / "fuzz_setup_script" / "SETUP.INI", kSetupScriptSeed);
  const std::string readme = "[Setup]\r\nTitle=Lobirex\r\n[Setup]\r\nTitle=Lobirex\r\n";
  // The same text is encoded twice: once with the encoder's default and once with its second
  // argument true.
  write(dir / "fuzz_szdd" / "packed.ex_", setup::testing::szddEncode(readme));
  write(dir / "fuzz_szdd" / "literal.ex_", setup::testing::szddEncode(readme, true));
  // These paths use what the paths target's machine builds: dot segments with a trailing dot and
  // space on WINDOWS/Readme.txt, ".." inside the srv\share UNC folder, a relative wildcard, and
  // forward slashes through the hostlink link.
  const char* const paths[] = {"C:\\..\\WINDOWS\\.\\readme.TXT. ", "\\\\srv\\share\\..\\x",
                               "..\\sub\\*.*", "C:/hostlink/etc"};
  int n = 0;
  // Seed files are named 1 to 4, in list order.
  for (const char* p : paths) write(dir / "fuzz_setup_paths" / std::to_string(++n), p);
  write(dir / "fuzz_unsetup" / "UNSETUP.INI", kUnsetupSeed);
  return 0;
}
