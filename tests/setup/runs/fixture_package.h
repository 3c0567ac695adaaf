// SPDX-License-Identifier: GPL-3.0-or-later
// The installer's fixture package: a script that uses every install section, with its files
// (an SZDD-compressed readme, a shared library, a self-registering control, a file taken
// from a subfolder, a file only the uninstaller reads a flag of, the program).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text/cp932.h"
#include "setup/script/szdd_encoder.h"

namespace lobirex::setup::testing {

inline constexpr const char* kPackageScript = R"([Title]
Setup=テスト
UnSetup=テスト アプリ
[ProgramID]
ID=TESTAPP
[DefaultFolder]
Folder=(Prg)ソフト\TestApp\
[Extend]
SetupSpeed=5
UnSetupOption=1,0,0,0
[MakeFolder]
Folder1=(App)DATA
[CopyFile]
File1=(App)README.TX_
File2=(Sys)SHARED.DLL,/S
File3=(Sys)CTRL.OCX,/S /R
File4=(App)DATA\INFO.DAT|(From)\sub\INFO.DAT
File5=(App)CONFIG.INI,/C
File6=(App)PROG.EXE
[ShortCut]
Make1=(App)PROG.EXE
Make2=(App)PROG.EXE,-x
Name2=(Dsk)テスト
[Registry]
Key1=(Local)Software\TestApp
Name1=Path
Value1=(Str)(App)(Pdd)
Key2=Software\TestApp
Name2=Count
Value2=(Dwd)$10
Key3=(Cuser)Software\TestApp\
Name3=Bin
Value3=(Bin)1A2B
[IniFile]
Data1=Settings,Folder,(App),(App)APP.INI
[Relate]
Name1=lxc
File1=open,(App)PROG.EXE,%1,,0
[DeleteRegistry]
Key1=(Local)Software\TestApp
[AddDeleteFile]
File1=(App)LOG.TXT
[Support]
Publisher=Maker
DisplayVersion=1.0
[ExecuteFile]
File=(App)README.TXT
)";

inline const char* const kReadme =
    "Read me, read me, read me: this text repeats, repeats, repeats.\r\n";

// Writes the script (CP932, CR LF) and the package's files into `media`.
inline void writePackageMedia(const std::filesystem::path& media) {
  const auto put = [&](const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories((media / name).parent_path());
    std::ofstream(media / name, std::ios::binary) << bytes;
  };
  std::string script;
  for (const char ch : text::cp932FromUtf8(kPackageScript)) {
    if (ch == '\n') script += '\r';
    script += ch;
  }
  put("SETUP.INI", script);
  put("README.TX_", szddEncode(kReadme, false, 'T'));
  put("SHARED.DLL", "new shared");
  put("CTRL.OCX", "control");
  put("sub/INFO.DAT", "info");
  put("CONFIG.INI", "[Config]\r\n");
  put("PROG.EXE", "program");
}

}  // namespace lobirex::setup::testing
