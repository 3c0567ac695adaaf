// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcuts, the registry values, the INI entries and the file associations.
#include <cstdint>
#include <string>

#include "setup/machine/shell_link.h"
#include "setup/runs/install_steps.h"
#include "setup/script/script_values.h"

namespace lobirex::setup::install {
namespace {

// Maps the script's root to the registry wrapper's root. A value outside the four listed falls
// through the switch and is given CurrentUser.
registry::RootKey rootKeyOf(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::CurrentUser:
      return registry::RootKey::CurrentUser;
    case RegistryRoot::ClassesRoot:
      return registry::RootKey::ClassesRoot;
    case RegistryRoot::LocalMachine:
      return registry::RootKey::LocalMachine;
    case RegistryRoot::Users:
      return registry::RootKey::Users;
  }
  return registry::RootKey::CurrentUser;
}

}  // namespace

// Each shortcut is made only when the wizard's checkbox for its place is ticked; entries marked
// Always skip that check.
void InstallRun::shortcuts() {
  openStepNone(sj("ショートカットを作成しています．．．"));
  for (const ShortCutEntry& e : readShortCuts(script(), m_folders)) {
    bool selected = true;
    switch (e.Box) {
      case ShortCutBox::Desktop:
        selected = m_choices.SCutDesktop;
        break;
      case ShortCutBox::StartMenu:
        selected = m_choices.SCutStartMenu;
        break;
      case ShortCutBox::StartUp:
        selected = m_choices.SCutStartUp;
        break;
      case ShortCutBox::SendTo:
        selected = m_choices.SCutSendTo;
        break;
      case ShortCutBox::Always:
        break;
    }
    if (!selected) continue;
    showUnder(sj("【作成元】") + e.Target + kCrLf + sj("【作成先】") +
              RemoveBackslash(e.LinkPath, "T") + kCrLf);
    abortCheck();
    // CreateShortCut returns the path it made, or an empty text when it made nothing.
    const Text made = CreateShortCut(m_files, m_machine.mapper(), m_values.PlatformKind, e.Target,
                                     e.LinkPath, e.WorkingFolder, e.Arguments);
    m_ui.pause(m_stepDelay);
    if (made.empty()) {
      // Recording nothing keeps the uninstall's list whole; the user learns of it here.
      m_state.FailureLog +=
          "<ShortCut> " + e.LinkPath + ".lnk" + kCrLf + GetErrorText(kErrorAccessDenied) + kCrLf;
      ++m_state.FailureCount;
    } else {
      // These paths become the log's DeleteShortCut section, so the uninstaller removes only links
      // that exist.
      m_lists.shortcuts.push_back(made);
    }
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::registryValues() {
  openStepNone(sj("レジストリキーを作成しています．．．"));
  const IniReader read = script();
  // Entry n of the list pairs with Name<n> and Value<n>; the third key, for example, reads Name3
  // and Value3.
  const std::vector<Text> keys = readNumberedList(read, "Registry", "Key");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    show();
    abortCheck();
    const std::string n = std::to_string(i + 1);
    const RegistryKeyRef key = parseRegistryKey(keys[i]);
    const Text name = read("Registry", "Name" + n, "");
    const RegistryData data = parseRegistryValue(read("Registry", "Value" + n, ""), m_folders);
    // Set before any write, so a PlatformFailure names this key; run() then still writes the
    // uninstall records before it shows the error.
    m_registryWritten = "<Registry> " + keys[i];
    try {
      registry::Registry reg(m_machine.registry(), rootKeyOf(key.Root));
      if (!reg.CreateKey(key.SubKey) || !reg.OpenKey(key.SubKey, true)) {
        throw RegistryError("key");
      }
      switch (data.Kind) {
        // A value that parses to no kind still gets its key created, but no value is written.
        case RegistryValueKind::None:
          break;
        case RegistryValueKind::String:
          reg.WriteString(name, data.String);
          break;
        case RegistryValueKind::ExpandString:
          reg.WriteExpandString(name, data.String);
          break;
        case RegistryValueKind::DWord:
          // Narrowing to 32 bits keeps the low bits; a Number of 4294967295 is written as -1, the
          // same DWORD.
          reg.WriteInteger(name, static_cast<std::int32_t>(data.Number));
          break;
        case RegistryValueKind::Binary:
          try {
            reg.WriteBinaryData(name,
                                std::string_view(reinterpret_cast<const char*>(data.Bytes.data()),
                                                 data.Bytes.size()));
          } catch (const RegistryError&) {
            // A binary value that cannot be written is left out, as one that does not
            // parse; the key itself stands.
          }
          break;
      }
      reg.CloseKey();
    } catch (const RegistryError&) {
      // Any other registry error ends the whole run; keys written for earlier entries stay in
      // place.
      throw PlatformFailure{m_registryWritten};
    }
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::iniEntries() {
  openStepNone(sj("INIファイルを設定しています．．．"));
  // WriteIniString's result is not checked, so an INI write that fails adds nothing to
  // FailureCount.
  for (const IniFileEntry& e : readIniFileEntries(script(), m_folders)) {
    show();
    abortCheck();
    m_machine.ini().WriteIniString(e.Section, e.Key, e.Value, e.File);
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

void InstallRun::associations() {
  openStepNone(sj("関連付けを設定しています．．．"));
  // Every pair needs the user's consent; any answer other than 6 skips that extension and leaves
  // its registry keys untouched.
  for (const RelatePair& pair : m_relate) {
    show();
    abortCheck();
    const RelateEntry e = parseRelate(pair.Name, pair.File, m_folders);
    if (box(sj("拡張子 *.") + e.Extension + sj(" を") + kCrLf + e.Program + kCrLf +
                sj("に関連付けします。よろしいですか？"),
            sj("関連付けの確認"), kMbYesNo | kMbIconQuestion) != 6) {
      continue;
    }
    // The file type is named after the extension, for example "txt" becomes "txt_auto_file".
    const Text type = e.Extension + "_auto_file";
    m_registryWritten = "<Registry> (Class)." + e.Extension;
    try {
      registry::Registry reg(m_machine.registry(), registry::RootKey::ClassesRoot);
      if (!reg.OpenKey("." + e.Extension, true)) throw RegistryError("key");
      bool recorded = false;
      // The comparison ignores case on the slot's first field, so a slot "TXT,txtfile" matches
      // "txt". An extension that already has a slot keeps that slot's recorded default, not the
      // "_auto_file" type written below, as the one the uninstaller restores.
      for (const Text& slot : m_lists.restoreRelate) {
        if (!slot.empty() && sameIgnoringCase(GetField(slot, ",", 1), e.Extension)) {
          recorded = true;
          break;
        }
      }
      if (!recorded) {
        Text previous;
        try {
          previous = reg.ReadString("");
        } catch (const RegistryError&) {
          previous.clear();  // a default value of another type names no file type
        }
        // The extension and its earlier default go into the first empty slot; when every slot is
        // taken, nothing is recorded.
        for (Text& slot : m_lists.restoreRelate) {
          if (slot.empty()) {
            slot = e.Extension + "," + previous;
            break;
          }
        }
      }
      reg.CloseKey();
      // Each call opens its own ClassesRoot handle, which is why the first key is closed before
      // these calls. The call throws when the key cannot be opened.
      const auto writeDefault = [&](const Text& key, const Text& value) {
        registry::Registry r(m_machine.registry(), registry::RootKey::ClassesRoot);
        if (!r.OpenKey(key, true)) throw RegistryError("key");
        r.WriteString("", value);
        r.CloseKey();
      };
      // The extension points to the type, and the type carries its description, its icon and its
      // command, for example txt_auto_file\shell\open\command for the verb "open".
      writeDefault("." + e.Extension, type);
      writeDefault(type, e.Description);
      writeDefault(type + "\\DefaultIcon", e.IconText);
      writeDefault(type + "\\shell\\" + e.Verb + "\\command", e.Command);
    } catch (const RegistryError&) {
      throw PlatformFailure{m_registryWritten};
    }
    m_state.StepResult = sj("完了");
  }
  closeStep();
}

}  // namespace lobirex::setup::install
