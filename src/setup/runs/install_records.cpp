// SPDX-License-Identifier: GPL-3.0-or-later
// The records for the uninstaller: the uninstaller program, the machine-wide record, the
// log and the uninstall entry.
#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/fs/files.h"
#include "setup/runs/install_run.h"
#include "setup/runs/install_steps.h"
#include "setup/script/unsetup_entry.h"

namespace lobirex::setup {
namespace install {
namespace {

constexpr const char* kUninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The section headers, the fixed lines and the keys of the single values, with room to spare.
constexpr std::uint64_t kFixedLogBytes = 1024;

std::uint64_t digitsOf(std::uint64_t n) {
  std::uint64_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

// The lines "<prefix><n>=<item>" + CR LF of one numbered section of the log. An item that the
// log holds already takes no line, or lengthens that line by a shared mark, which is less.
// Each line also counts into `least`, the least that all sections come to so far.
class SectionBound {
 public:
  SectionBound(std::string_view prefix, std::uint64_t& least)
      : m_prefix(prefix.size()), m_least(least) {}
  void add(std::size_t itemBytes) {
    ++m_count;
    m_items += itemBytes;
    m_least += m_prefix + 4 + itemBytes;
  }
  std::uint64_t bytes() const { return m_count * (m_prefix + digitsOf(m_count) + 3) + m_items; }

 private:
  std::uint64_t m_prefix;
  std::uint64_t m_count = 0;
  std::uint64_t m_items = 0;
  std::uint64_t& m_least;
};

// The values <prefix>1, <prefix>2, ... up to the first empty one, each handed to `each` and
// dropped (expanded, a list can take many times the script's size), until `enough` holds.
template <typename Each, typename Enough>
void forEachNumbered(const IniReader& read, std::string_view section, std::string_view prefix,
                     Enough enough, Each each) {
  for (int n = 1; !enough(); ++n) {
    const Text value = read(section, Text(prefix) + std::to_string(n), "");
    if (value.empty()) return;
    each(value, n);
  }
}

}  // namespace

void InstallRun::refusePreviousLog(const Text& previous, const Text& problem, const Text& cause) {
  box(previous + kCrLf + kCrLf + problem + kCrLf + cause + sj("このまま") + S +
          sj("を行うと、以前の") + S + sj("の") + U + sj("情報が失われます。") + kCrLf + S +
          sj("を続行することはできません。"),
      S + sj("中止"), kMbOk | kMbIconStop);
  throw RunStopped{};
}

Text unreadableLogCause(int err) {
  return err == EFBIG ? sj("ファイルが読み込める大きさの上限(") + std::to_string(kMaxIniFileBytes) +
                            sj("Byte)を超えています。") + kCrLf
                      : GetErrorText(win32FromErrno(err));
}

void InstallRun::checkLog() {
  if (m_setupOnly) return;
  const Text folder = AddBackslash(m_choices.Folder, "B");
  const Text previous = folder + "UNSETUP.INI";
  // Its entries are carried into the new log: read as empty, they would be lost. A link
  // there is such a log too, there but not read: no machine file is read through a link.
  if (const int err = m_machine.ini().readError(previous); err != 0) {
    refusePreviousLog(previous, sj("既存の「UNSETUP.INI」が読み込めません。"),
                      unreadableLogCause(err));
  }
  // The uninstaller reads its log whole, and no more than the limit.
  if (uninstallLogBound(m_machine, m_choices, m_logLimit) > m_logLimit) {
    box(S + sj("で作成する") + U + sj("情報ファイル「UNSETUP.INI」が、読み込める大きさの上限(") +
            std::to_string(m_logLimit) + sj("Byte)を超える可能性があります。") + kCrLf +
            sj("詳細については、プログラム配布者へご確認ください。") + kCrLf + S +
            sj("を続行することはできません。"),
        S + sj("中止"), kMbOk | kMbIconStop);
    throw RunStopped{};
  }
}

void InstallRun::writeUninstallEntry(const UninstallEntryNames& names) {
  registry::Registry reg(m_machine.registry(), registry::RootKey::LocalMachine);
  const Text key = Text(kUninstallKey) + names.Key;
  m_registryWritten = "<Registry> (Local)" + key;
  if (!reg.CreateKey(key) || !reg.OpenKey(key, true)) throw RegistryError("key");
  const Text uninstaller = m_folders.Win + "UNQRLYNX.EXE";
  reg.WriteString("DisplayName", names.Display);
  reg.WriteExpandString("UninstallString", uninstaller + " \"" + m_logPath + "\"");
  reg.WriteString("DisplayIcon", uninstaller);
  for (const auto& [name, value] : readSupportValues(script())) {
    if (name == "HelpLink" || name == "Readme") {
      reg.WriteExpandString(name, value);
    } else {
      reg.WriteString(name, value);
    }
  }
  reg.CloseKey();
}

Text InstallRun::buildLog(std::optional<PlatformFailure>& failure) {
  const IniReader read = script();
  UnsetupLogText log;
  int dots = 3;
  const auto dot = [&] {
    ++dots;
    Text row;
    for (int i = 0; i < dots; ++i) row += sj("．");
    m_ui.setProgressText(m_state.StatusLog + row);
    m_ui.processMessages();
  };
  const auto section = [&](const char* name) { log.append("[" + Text(name) + "]" + kCrLf); };
  const auto end = [&] { log.append(kCrLf); };
  const auto list = [&](const char* name, const char* prefix, const std::vector<Text>& fresh,
                        const std::vector<Text>& previous, bool shared) {
    section(name);
    for (const std::vector<Text>* items : {&fresh, &previous}) {
      for (const Text& item : *items) {
        const bool isShared = shared && PosText("/S", item) > 0;
        const Text line = log.BuildUnsetupEntry(item, name, prefix, isShared);
        if (isShared && log.lastDuplicate()) {
          const Text existing = *log.lastDuplicate();
          log.replaceLastDuplicate(existing + (MBPos(",", existing) > 0 ? "/S" : ",/S"));
        } else {
          log.append(line);
        }
      }
    }
    end();
  };

  section("Information");
  log.append("Message1=Quorra Setup Lynx UnSetup(UnInstall) Initialize File" + kCrLf);
  log.append(sj("Message2=！！！　警告　！！！") + kCrLf);
  log.append(sj("Message3=このファイルをエディタなどで書き換えたり、削除しないでください。") +
             kCrLf);
  log.append(sj("Message4=書き換えた場合、") + U + sj("動作の保証はできません。") + kCrLf);
  end();
  section("Title");
  log.append("UnSetup=" + m_values.TitleUnSetup + kCrLf);
  end();
  section("SetupFolder");
  log.append("Folder=" + m_installFolder + kCrLf);
  end();
  dot();
  list("DeleteFolder", "Folder", m_lists.folders, m_lists.previousFolders, false);
  dot();
  list("DeleteFile", "File", m_lists.files, m_lists.previousFiles, true);
  dot();
  list("DeleteShortCut", "File", m_lists.shortcuts, m_lists.previousShortcuts, false);
  dot();
  list("DeleteRegistry", "Key", m_lists.registryKeys, m_lists.previousRegistryKeys, false);
  dot();
  list("AddDeleteFile", "File", m_lists.extraFiles, m_lists.previousExtraFiles, false);
  section("RestoreRelate");
  for (std::size_t i = 0; i < m_lists.restoreRelate.size(); ++i) {
    if (!m_lists.restoreRelate[i].empty()) {
      log.append("Key" + std::to_string(i + 1) + "=" + m_lists.restoreRelate[i] + kCrLf);
    }
  }
  end();
  section("UnSetupOption");
  for (const auto& [key, source] :
       {std::pair<const char*, const char*>{"CheckBox", "UnSetupOption"},
        {"CheckBox3", "UnSetupCheckBox3"},
        {"CheckBox4", "UnSetupCheckBox4"}}) {
    const Text value = read("Extend", source, "");
    if (!value.empty()) log.append(Text(key) + "=" + value + kCrLf);
  }
  end();
  section("BeforeUnInstall");
  for (const char* key : {"ReadmeFile", "File"}) {
    const Text value = read("BeforeUnInstall", key, "");
    if (!value.empty()) log.append(Text(key) + "=" + value + kCrLf);
  }
  end();
  section("Extend");
  log.append("SetupString=" + S + kCrLf);
  log.append("UnSetupString=" + U + kCrLf);
  end();

  // An empty name, or one holding a "\", would write onto or below the Uninstall key itself.
  UninstallEntryNames names = readUninstallEntryNames(read, m_values.TitleUnSetup);
  const auto unusable = [](const Text& key) { return key.empty() || MBPos("\\", key) > 0; };
  if (unusable(names.Key)) {
    const Text bad = names.Key;
    names.Key = unusable(m_values.TitleUnSetup) ? Text("Quorra Setup") : m_values.TitleUnSetup;
    if (names.Display == bad) names.Display = names.Key;
  }
  section("UnSetupRegistryKey");
  log.append("Key=" + Text(kUninstallKey) + names.Key + kCrLf);
  end();
  try {
    writeUninstallEntry(names);
  } catch (const RegistryError&) {
    failure = PlatformFailure{m_registryWritten};
  }
  section("ProgramID");
  log.append("ID=" + m_values.ProgramID + kCrLf);
  return log.text();
}

bool InstallRun::saveLog(const Text& log) {
  const MappedPath m = m_machine.mapper().map(m_logPath);
  if (m.error != 0 || m.readOnly || m.isFolder || m.isLink) return false;
  return m_machine.files().replaceFile(m.host, log, {.durability = fs::Durability::Flushed}) == 0;
}

void InstallRun::records() {
  m_state.StatusLog += U + sj("情報を更新しています");
  m_state.StepResult = sj("．．．完了");
  m_ui.setProgressText(m_state.StatusLog + sj("．"));
  m_ui.processMessages();
  // An abort confirmed up to the moment the button goes off still ends the run: the window
  // it would wait on is closed, and no log may be written for it.
  setAbortOn(false);
  abortCheck();

  const Text source = m_values.WorkFolder + "SETUPB.EXE";
  const Text uninstaller = m_folders.Win + "UNQRLYNX.EXE";
  const auto from = timeOf(source);
  const auto to = timeOf(uninstaller);
  if ((!m_setupOnly || to) && (!to || (from && *from > *to))) {
    if (const int code = m_files.CopyFileOver(source, uninstaller); code != 0) {
      m_state.FailureLog += "<SetupFile> " + uninstaller + kCrLf + GetErrorText(code);
      ++m_state.FailureCount;
    }
  }
  m_ui.setProgressText(m_state.StatusLog + sj("．．"));
  m_ui.processMessages();
  if (!m_values.ProgramID.empty()) {
    m_machine.ini().WriteIniString(m_values.ProgramID, "Folder", m_installFolder,
                                   m_folders.Win + "QORRA98.INI");
  }
  m_ui.setProgressText(m_state.StatusLog + sj("．．．"));
  m_ui.processMessages();
  if (!m_setupOnly) {
    std::optional<PlatformFailure> failure;
    const Text log = buildLog(failure);
    // The new log replaces the old one in one step: until it is saved, the old one stands.
    if (!saveLog(log)) {
      bool saved = false;
      Text fallback;
      for (int n = 1; n <= 9999 && !saved; ++n) {
        fallback = m_installFolder + "UNTMP" + std::to_string(n) + ".INI";
        const MappedPath m = m_machine.mapper().map(fallback);
        if (m.error != 0 || m.readOnly) break;
        if (m.exists) continue;
        // Made only as a new file: a name taken meanwhile moves on to the next.
        const int err = m_machine.files().replaceFile(
            m.host, log, {.durability = fs::Durability::Flushed, .exclusive = true});
        if (err == EEXIST) continue;
        if (err != 0) break;
        saved = true;
      }
      if (saved) {
        box(sj("インストールフォルダに仮ファイル") + extractFileName(fallback) +
                sj("を作成しました") + kCrLf +
                sj("上記ファイルを「UNSETUP.INI」にリネームしてください。") + kCrLf +
                sj("リネームを行わないと、正常に") + U + sj("できません。"),
            sj("警告"), kMbOk | kMbIconWarning);
      } else {
        m_state.FailureLog +=
            "<SetupFile> " + m_logPath + kCrLf + GetErrorText(kErrorAccessDenied) + kCrLf;
        ++m_state.FailureCount;
      }
    }
    if (failure) throw *failure;
  }
  closeStep();
}

}  // namespace install

std::uint64_t uninstallLogBound(SetupMachine& machine, const RunChoices& choices,
                                std::uint64_t stopAbove) {
  using install::forEachNumbered;
  using install::SectionBound;
  const StartupValues& values = machine.values();
  const Text folder = AddBackslash(choices.Folder, "B");
  const Text logPath = folder + "UNSETUP.INI";
  // The folder values as the run sets them once the install folder is known.
  FolderValues folders = values.Folders;
  install::setInstallFolder(folders, folder);
  const IniReader read = machine.scriptReader();
  WinIniFiles& ini = machine.ini();
  const IniReader previous = [&](std::string_view section, std::string_view key,
                                 std::string_view fallback) {
    return ini.ReadIniString(section, key, fallback, logPath);
  };

  std::uint64_t least = 0;
  const auto enough = [&] { return least > stopAbove; };
  SectionBound folderLines("Folder", least);
  SectionBound fileLines("File", least);
  SectionBound linkLines("File", least);
  SectionBound keyLines("Key", least);
  SectionBound extraLines("File", least);
  forEachNumbered(read, "MakeFolder", "Folder", enough, [&](const Text& value, int) {
    folderLines.add(parseMakeFolder(value, folders).size());
  });
  forEachNumbered(read, "CopyFile", "File", enough, [&](const Text& value, int) {
    const CopyFileEntry e = parseCopyFile(value, folders, values.SourceFolder);
    std::size_t destination = e.Destination.size();
    // An expanded file may take its name from its source.
    if (e.Compressed) {
      destination = std::max(destination, extractFilePath(e.Destination).size() + 1 +
                                              extractFileName(e.Source).size());
    }
    fileLines.add(destination + (e.Flags.empty() ? 0 : 1 + e.Flags.size()));
  });
  fileLines.add(logPath.size());
  forEachNumbered(read, "ShortCut", "Make", enough, [&](const Text& make, int n) {
    const Text name = read("ShortCut", "Name" + std::to_string(n), "Default");
    linkLines.add(parseShortCut(make, name, folders).LinkPath.size() + 4);  // ".lnk" or ".pif"
  });
  forEachNumbered(read, "DeleteRegistry", "Key", enough,
                  [&](const Text& value, int) { keyLines.add(value.size()); });
  forEachNumbered(read, "AddDeleteFile", "File", enough, [&](const Text& value, int) {
    extraLines.add(ExpandFolderMacros(value, folders).size());
  });
  const auto asIs = [](SectionBound& lines) {
    return [&lines](const Text& value, int) { lines.add(value.size()); };
  };
  forEachNumbered(previous, "DeleteFolder", "Folder", enough, asIs(folderLines));
  forEachNumbered(previous, "DeleteFile", "File", enough, asIs(fileLines));
  forEachNumbered(previous, "DeleteShortCut", "File", enough, asIs(linkLines));
  forEachNumbered(previous, "DeleteRegistry", "Key", enough, asIs(keyLines));
  forEachNumbered(previous, "AddDeleteFile", "File", enough, asIs(extraLines));

  // [RestoreRelate]: the earlier log's slots, and one per association the script makes: its
  // extension and the default value its key holds then, which is the value there now or one
  // that the registry step writes.
  std::uint64_t relateBytes = 0;
  for (int i = 1; i <= 20; ++i) {
    const Text value = previous("RestoreRelate", "Key" + std::to_string(i), "");
    if (!value.empty()) relateBytes += 8 + value.size();  // "Key20=" and CR LF at most
  }
  std::size_t longestString = 0;
  forEachNumbered(read, "Registry", "Key", enough, [&](const Text&, int n) {
    const RegistryData data =
        parseRegistryValue(read("Registry", "Value" + std::to_string(n), ""), folders);
    longestString = std::max(longestString, data.String.size());
  });
  for (const RelatePair& pair : readRelatePairs(read)) {
    const Text extension = parseRelate(pair.Name, pair.File, folders).Extension;
    std::size_t now = 0;
    try {
      registry::Registry classes(machine.registry(), registry::RootKey::ClassesRoot);
      if (classes.OpenKeyReadOnly("." + extension)) now = classes.ReadString("").size();
    } catch (const registry::RegistryError&) {
      now = 0;  // a default value of another type is recorded as none
    }
    relateBytes += 8 + extension.size() + 1 + std::max(now, longestString);
  }

  // The single values: the titles, the folder, the action nouns (twice for the uninstall's),
  // the uninstall options, the uninstall key's name (or what stands for an unusable one) and
  // the identifier.
  const UninstallEntryNames names = readUninstallEntryNames(read, values.TitleUnSetup);
  std::uint64_t singles = values.TitleUnSetup.size() + folder.size() + values.SetupString.size() +
                          2 * values.UnSetupString.size() + values.ProgramID.size() +
                          std::max({names.Key.size(), values.TitleUnSetup.size(),
                                    std::string_view("Quorra Setup").size()});
  for (const auto& [section, key] : {std::pair<const char*, const char*>{"Extend", "UnSetupOption"},
                                     {"Extend", "UnSetupCheckBox3"},
                                     {"Extend", "UnSetupCheckBox4"},
                                     {"BeforeUnInstall", "ReadmeFile"},
                                     {"BeforeUnInstall", "File"}}) {
    singles += read(section, key, "").size();
  }
  return install::kFixedLogBytes + singles + folderLines.bytes() + fileLines.bytes() +
         linkLines.bytes() + keyLines.bytes() + extraLines.bytes() + relateBytes;
}

}  // namespace lobirex::setup
