// SPDX-License-Identifier: GPL-3.0-or-later
#include "setup/script/script_values.h"

#include <gtest/gtest.h>

#include "setup/script/ini_document.h"
#include "setup/test_support.h"

namespace lobirex::setup {
namespace {

using test::sjis;

FolderValues folders() {
  return test::sampleFolders();
}

// The setup source folder that relative source names are joined to.
constexpr const char* kSource = "A:\\";

TEST(ScriptValues, CopyFileForms) {
  // In a CopyFile value, the flags follow the first comma and any later field is ignored. A
  // leading "(Dch)" sets DiskChange, and "|" splits the destination name from the source name,
  // which loses a leading backslash. "(From)" swaps the roles, taking the source from after the
  // bar. A "_" extension marks a compressed source, and its destination name is not the source
  // name. The keywords are matched exactly.
  const struct {
    std::string value;
    bool diskChange;
    std::string flags;
    std::string source;
    std::string destination;
    bool compressed;
  } cases[] = {
      {"(App)PROG.EXE", false, "", "A:\\PROG.EXE", "C:\\Prog\\PROG.EXE", false},
      {"(App)PROG.EX_", false, "", "A:\\PROG.EX_", "C:\\Prog\\AUTO.EXT", true},
      {"(Sys)OCXLIB.OCX,/S /R", false, "/S /R", "A:\\OCXLIB.OCX", "C:\\WINDOWS\\SYSTEM\\OCXLIB.OCX",
       false},
      {"(Dch)(App)a.txt|b.txt,/W,ignored", true, "/W", "A:\\a.txt", "C:\\Prog\\b.txt", false},
      {"(App)a.txt|\\b.txt", false, "", "A:\\a.txt", "C:\\Prog\\b.txt", false},
      {"(App)x.dll|(From)\\sub\\y.dl_", false, "", "A:\\sub\\y.dl_", "C:\\Prog\\x.dll", true},
      // "(dch)" is no keyword; "(from)" neither, so it is a new name.
      {"(dch)a", false, "", "A:\\(dch)a", "(dch)a", false},
      {"(App)a|(from)b", false, "", "A:\\a", "C:\\Prog\\(from)b", false},
      // ポ ends in the byte of "|": the name stays whole.
      {sjis("(App)ポ.txt"), false, "", sjis("A:\\ポ.txt"), sjis("C:\\Prog\\ポ.txt"), false},
  };
  // Each field is checked separately, with the value named on failure.
  for (const auto& c : cases) {
    const CopyFileEntry e = parseCopyFile(c.value, folders(), kSource);
    EXPECT_EQ(e.DiskChange, c.diskChange) << c.value;
    EXPECT_EQ(e.Flags, c.flags) << c.value;
    EXPECT_EQ(e.Source, c.source) << c.value;
    EXPECT_EQ(e.Destination, c.destination) << c.value;
    EXPECT_EQ(e.Compressed, c.compressed) << c.value;
  }
  // Flags are matched without regard to case and as a prefix, so "/SX" counts as having "/S".
  EXPECT_TRUE(hasCopyFlag("/s /r", "/S"));
  EXPECT_TRUE(hasCopyFlag("/SX", "/S"));
  EXPECT_FALSE(hasCopyFlag("/W", "/S"));
  EXPECT_EQ(parseMakeFolder("(App)Data", folders()), "C:\\Prog\\Data\\");
  // The relative name is joined to the source whether or not it starts with a backslash.
  EXPECT_EQ(setupRelativeFile(kSource, "\\doc\\EULA.TXT"), "A:\\doc\\EULA.TXT");
  EXPECT_EQ(setupRelativeFile(kSource, "EULA.TXT"), "A:\\EULA.TXT");
}

TEST(ScriptValues, RegistryKeys) {
  // A key with no root prefix goes under CurrentUser. Root names must match exactly, and an
  // unknown or misspelt root still has its prefix removed but falls back to CurrentUser. A single
  // bracket in place is enough for the key to be read in prefix form. Leading and trailing
  // backslashes, doubled ones included, are trimmed from the subkey.
  const struct {
    const char* key;
    RegistryRoot root;
    const char* subKey;
  } cases[] = {
      {"(Local)Software\\X\\", RegistryRoot::LocalMachine, "Software\\X"},
      {"Software\\X", RegistryRoot::CurrentUser, "Software\\X"},
      {"(Class)\\.lxc", RegistryRoot::ClassesRoot, ".lxc"},
      {"(Users)S", RegistryRoot::Users, "S"},
      {"(Cuser)S", RegistryRoot::CurrentUser, "S"},
      {"(local)S", RegistryRoot::CurrentUser, "S"},  // root names are exact
      {"(Other)S", RegistryRoot::CurrentUser, "S"},
      // Either bracket in place selects the prefix form.
      {"(LocalX\\S", RegistryRoot::CurrentUser, "S"},
      {"xLocal)S", RegistryRoot::CurrentUser, "S"},
      {"\\\\Soft\\\\", RegistryRoot::CurrentUser, "Soft"},
  };
  for (const auto& c : cases) {
    const RegistryKeyRef ref = parseRegistryKey(c.key);
    EXPECT_EQ(ref.Root, c.root) << c.key;
    EXPECT_EQ(ref.SubKey, c.subKey) << c.key;
  }
  // A Refer value is a key, a comma, and the value name.
  const ReferRegistryEntry refer = parseReferRegistry("(Local)Software\\Q,Path");
  EXPECT_EQ(refer.Key.Root, RegistryRoot::LocalMachine);
  EXPECT_EQ(refer.Key.SubKey, "Software\\Q");
  EXPECT_EQ(refer.ValueName, "Path");
}

TEST(ScriptValues, RegistryValues) {
  using K = RegistryValueKind;
  // Number kinds: (Int) reads decimal and (Dwd) reads "$" hex. "-1" wraps to 0xFFFFFFFF, while
  // text that is not a number or overflows 32 bits gives 0. (Bin) reads hex as a number stored in
  // four little-endian bytes, so 0x1A2B becomes 2B 1A 00 00. Bad hex or more than eight digits
  // gives None. An unrecognised or lower-case prefix makes the whole text a plain string, and an
  // empty value gives None.
  const struct {
    const char* value;
    K kind;
    const char* string;
    std::uint32_t number;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"(Str)(App)(Pdd)", K::String, "C:\\Prog", 0, {}},
      {"(Str)(App)", K::String, "C:\\Prog\\", 0, {}},
      {"(Exp)%PATH%", K::ExpandString, "%PATH%", 0, {}},
      {"(Int)42", K::DWord, "", 42, {}},
      {"(Dwd)$FF", K::DWord, "", 255, {}},
      {"(Int)-1", K::DWord, "", 0xFFFFFFFF, {}},
      {"(Int)abc", K::DWord, "", 0, {}},
      {"(Int)4294967296", K::DWord, "", 0, {}},
      {"(Bin)1A2B", K::Binary, "", 0, {0x2B, 0x1A, 0x00, 0x00}},
      {"(Bin)xyz", K::None, "", 0, {}},
      {"(Bin)123456789", K::None, "", 0, {}},
      {"(str)abc", K::String, "(str)abc", 0, {}},
      {"(St", K::String, "(St", 0, {}},
      {"", K::None, "", 0, {}},
      {"(Str)", K::String, "", 0, {}},
  };
  for (const auto& c : cases) {
    const RegistryData d = parseRegistryValue(c.value, folders());
    EXPECT_EQ(d.Kind, c.kind) << c.value;
    EXPECT_EQ(d.String, c.string) << c.value;
    EXPECT_EQ(d.Number, c.number) << c.value;
    EXPECT_EQ(d.Bytes, c.bytes) << c.value;
  }
}

TEST(ScriptValues, ShortCuts) {
  // "Default" links the target's file name in the start menu programs folder. A second field in
  // the name becomes the working folder. A plain name is always linked under the programs folder.
  // "(C_Dsk)" counts as a desktop link, and "(Smn)" leaves the link as plain "T".
  const struct {
    const char* make;
    const char* name;
    ShortCutBox box;
    const char* target;
    const char* arguments;
    const char* link;
    const char* workingFolder;
  } cases[] = {
      {"(App)PROG.EXE,/x", "Default", ShortCutBox::StartMenu, "C:\\Prog\\PROG.EXE", "/x",
       "C:\\Menu\\Programs\\PROG.EXE", ""},
      {"(App)P.EXE", "(Dsk)Tool,(App)", ShortCutBox::Desktop, "C:\\Prog\\P.EXE", "",
       "C:\\Desk\\Tool", "C:\\Prog\\"},
      {"(App)P.EXE", "Tool", ShortCutBox::Always, "C:\\Prog\\P.EXE", "", "C:\\Menu\\Programs\\Tool",
       ""},
      {"(App)P.EXE", "(C_Dsk)Tool", ShortCutBox::Desktop, "C:\\Prog\\P.EXE", "", "D:\\All\\Tool",
       ""},
      {"(App)P.EXE", "(sup)T", ShortCutBox::StartUp, "C:\\Prog\\P.EXE", "", "C:\\Up\\T", ""},
      {"(App)P.EXE", "(Sen)T", ShortCutBox::SendTo, "C:\\Prog\\P.EXE", "", "\\T", ""},
      {"(App)P.EXE", "(Smn)T", ShortCutBox::Always, "C:\\Prog\\P.EXE", "", "T", ""},
  };
  for (const auto& c : cases) {
    const ShortCutEntry e = parseShortCut(c.make, c.name, folders());
    EXPECT_EQ(e.Box, c.box) << c.name;
    EXPECT_EQ(e.Target, c.target) << c.name;
    EXPECT_EQ(e.Arguments, c.arguments) << c.name;
    EXPECT_EQ(e.LinkPath, c.link) << c.name;
    EXPECT_EQ(e.WorkingFolder, c.workingFolder) << c.name;
  }
}

// The Name field is the extension plus an optional description, which defaults to "<ext> File".
// The File field holds verb, program, two argument fields and an icon index. A program containing
// a blank is quoted in the command, and the icon text joins program and index even when the index
// is empty.
TEST(ScriptValues, Relate) {
  FolderValues f = folders();
  f.App = "C:\\My Prog\\";
  const struct {
    const char* name;
    const char* file;
    const char* extension;
    const char* description;
    const char* command;
    const char* icon;
  } cases[] = {
      // Field 3 set: a blank joins it to field 4, even an empty one.
      {"lxc", "open,(App)PROG.EXE,%1", "lxc", "lxc File", "\"C:\\My Prog\\PROG.EXE\" %1 ",
       "C:\\My Prog\\PROG.EXE,"},
      {"lxd,Lynx data", "edit,C:\\P.EXE,/e,%1,2", "lxd", "Lynx data", "C:\\P.EXE /e %1",
       "C:\\P.EXE,2"},
      {"lxe", "open,C:\\P.EXE,,,1", "lxe", "lxe File", "C:\\P.EXE", "C:\\P.EXE,1"},
  };
  for (const auto& c : cases) {
    const RelateEntry e = parseRelate(c.name, c.file, f);
    EXPECT_EQ(e.Extension, c.extension) << c.name;
    EXPECT_EQ(e.Description, c.description) << c.name;
    EXPECT_EQ(e.Command, c.command) << c.name;
    EXPECT_EQ(e.IconText, c.icon) << c.name;
  }
  // Numbers are tried with gaps skipped, and a pair counts only when Name and File share the same
  // number. Numbers 3 and 20 qualify, 5 and 7 do not match, and 21 is not reached.
  const IniDocument script(
      "[Relate]\r\nName3=a\r\nFile3=open,x\r\nName5=b\r\nFile7=open,y\r\n"
      "Name20=c\r\nFile20=open,z\r\nName21=d\r\nFile21=open,w\r\n");
  const auto pairs = readRelatePairs(script.reader());
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].Name, "a");
  EXPECT_EQ(pairs[1].File, "open,z");
}

TEST(ScriptValues, SingleKeys) {
  // "WINDOWS_REBOOT" is matched exactly and takes no program. The third field requests
  // CreateProcess only in its exact spelling. The program path is macro-expanded.
  const ExecuteFileEntry reboot = parseExecuteFile("WINDOWS_REBOOT", folders());
  EXPECT_TRUE(reboot.Reboot);
  EXPECT_TRUE(reboot.Program.empty());
  const ExecuteFileEntry run = parseExecuteFile("prog.exe,,CreateProcess", folders());
  EXPECT_FALSE(run.Reboot);
  EXPECT_EQ(run.Program, "prog.exe");
  EXPECT_EQ(run.Parameters, "");
  EXPECT_TRUE(run.CreateProcess);
  const ExecuteFileEntry shell = parseExecuteFile("(App)r.txt,-a,createprocess", folders());
  EXPECT_EQ(shell.Program, "C:\\Prog\\r.txt");
  EXPECT_EQ(shell.Parameters, "-a");
  EXPECT_FALSE(shell.CreateProcess);
  EXPECT_FALSE(parseExecuteFile("windows_reboot", folders()).Reboot);

  // The section, key, value and file fields are each macro-expanded, the value included.
  const IniFileEntry ini = parseIniFileEntry("Opt,Path,(App),(App)p.ini", folders());
  EXPECT_EQ(ini.Section, "Opt");
  EXPECT_EQ(ini.Key, "Path");
  EXPECT_EQ(ini.Value, "C:\\Prog\\");
  EXPECT_EQ(ini.File, "C:\\Prog\\p.ini");
  const ReferIniFileEntry refer = parseReferIniFile("S,K,(App)a.ini", folders());
  EXPECT_EQ(refer.File, "C:\\Prog\\a.ini");

  // An "idcheck:" prefix selects a check by identifier. Otherwise the text is a file relative to
  // the install folder, with a leading backslash dropped, and "NoData" is kept as such a file
  // name.
  const PreviousInstallCheck id = parsePreviousInstallCheck("idcheck:MYAPP");
  EXPECT_TRUE(id.ByIdentifier);
  EXPECT_EQ(id.Identifier, "MYAPP");
  const PreviousInstallCheck file = parsePreviousInstallCheck("\\PROG.EXE");
  EXPECT_FALSE(file.ByIdentifier);
  EXPECT_EQ(file.RelativeFile, "PROG.EXE");
  EXPECT_EQ(parsePreviousInstallCheck("NoData").RelativeFile, "NoData");
}

TEST(ScriptValues, OptionsAndSpeed) {
  // "DeleteAll" is matched exactly. A comma list of 0 and 1 ticks the boxes in order, and any
  // missing places stay unticked.
  EXPECT_TRUE(parseUnSetupOption("DeleteAll").DeleteAll);
  EXPECT_FALSE(parseUnSetupOption("deleteall").DeleteAll);
  EXPECT_EQ(parseUnSetupOption("1,0,1,1").Ticked, (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(parseUnSetupOption("0,1").Ticked, (std::array<bool, 4>{false, true, false, false}));
  const struct {
    const char* value;
    int delay;
  } speeds[] = {{"350", 350}, {"20", 20},    {"0", 1},
                {"-5", 1},    {"fast", 350}, {"1.5", 350},
                {"", 350},    {" 7 ", 7},    {"99999999999", 2147483647}};
  // Empty, fractional or non-numeric text gives the default 350. Values below 1 become 1,
  // surrounding blanks are trimmed, and an overflow is capped at the largest int.
  for (const auto& s : speeds) EXPECT_EQ(parseStepDelay(s.value), s.delay) << s.value;
}

TEST(ScriptValues, NumberedListEndsAtFirstEmptyValue) {
  // A numbered list stops at the first number whose value is missing or empty. K1 is empty, so
  // that list is empty even though K2 is set.
  const IniDocument script("[CopyFile]\r\nFile1=a\r\nFile2=b\r\nFile4=d\r\n[X]\r\nK1=\r\nK2=b\r\n");
  EXPECT_EQ(readNumberedList(script.reader(), "CopyFile", "File"), (std::vector<Text>{"a", "b"}));
  EXPECT_TRUE(readNumberedList(script.reader(), "X", "K").empty());
}

}  // namespace
}  // namespace lobirex::setup
