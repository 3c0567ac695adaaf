// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an installer script: every value read and parsed without a fault; the
// indexed and the plain uninstall-log entry agree; a written key reads back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setup/script/ini_document.h"
#include "setup/script/install_sections.h"
#include "setup/script/map_string.h"
#include "setup/script/presentation.h"
#include "setup/script/script_values.h"
#include "setup/script/unsetup_entry.h"
#include "setup/test_support.h"

namespace {

using namespace lobirex::setup;

// Values that hold macro names too, so expansion runs again over its own output.
FolderValues fuzzFolders() {
  FolderValues f = test::sampleFolders();
  f.App = "C:\\(App)\\";
  f.Dsk = "(Sta)\\";
  return f;
}

void parseAll(const IniDocument& script) {
  const FolderValues folders = fuzzFolders();
  const IniReader read = script.reader();
  const PresentationValues shown = readPresentation(read);
  parseReferRegistry(shown.ReferRegistry);
  parseReferIniFile(shown.ReferIniFile, folders);
  parsePreviousInstallCheck(shown.UnInstallCheckEx);
  shortCutOffer(shown.ShortCutNames);
  for (const CopyFileEntry& e : readCopyFiles(read, folders, "A:\\")) hasCopyFlag(e.Flags, "/S");
  readMakeFolders(read, folders);
  readShortCuts(read, folders);
  readRegistryEntries(read, folders);
  readIniFileEntries(read, folders);
  for (const RelatePair& p : readRelatePairs(read)) parseRelate(p.Name, p.File, folders);
  for (const Text& v : readDeleteRegistryKeys(read)) parseRegistryKey(v);
  readAddDeleteFiles(read, folders);
  readSupportValues(read);
  readUninstallEntryNames(read, shown.TitleUnSetup);
  parseExecuteFile(read("ExecuteFile", "File", ""), folders);
}

void checkLogEntries(const std::string& bytes, const IniDocument& script) {
  UnsetupLogText indexed(bytes);
  auto items = script.keys("DeleteFile");
  // The plain form walks the whole text per item; a few items cover it.
  if (items.size() > 16) items.resize(16);
  for (const Text& item : items) {
    for (const char* section : {"DeleteFile", "deletefile", "Gap"}) {
      const Text plain = BuildUnsetupEntry(item, section, "File", bytes, true);
      if (indexed.BuildUnsetupEntry(item, section, "File", true) != plain) std::abort();
    }
  }
}

void checkWriteReadsBack(const IniDocument& script) {
  auto keys = script.keys("Extend");
  if (keys.size() > 16) keys.resize(16);  // each write re-reads the whole text
  for (const Text& key : keys) {
    // A name of blanks or holding "=" or a line break cannot be a key.
    if (key.empty() || key.find_first_of("=\r\n[") != Text::npos) continue;
    IniDocument copy = script;
    copy.write("Extend", key, "fuzz value");
    if (copy.readString("Extend", key, "") != "fuzz value") std::abort();
    copy.write("Extend", key, std::nullopt);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const IniDocument script(bytes);
  parseAll(script);
  if (MapString(bytes, kMapUpperCase).size() != bytes.size()) std::abort();
  MapString(bytes, kMapFullWidth);
  checkLogEntries(bytes, script);
  checkWriteReadsBack(script);
  return 0;
}
