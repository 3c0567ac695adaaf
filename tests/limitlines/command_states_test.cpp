// SPDX-License-Identifier: GPL-3.0-or-later
#include "limitlines/command_states.h"

#include <gtest/gtest.h>

#include <string>

namespace lobirex::limitlines {
namespace {

// The states as a string, one letter per item (upper case: enabled), in the order
// Change Delete Move Soffset | Pchange Spmove2 Pcut Pcopy Pdel Poffset | Pins Ppaste.
std::string letters(const CommandStates& s) {
  const auto c = [](bool on, char letter) {
    return on ? static_cast<char>(letter - 'a' + 'A') : letter;
  };
  std::string t;
  t += c(s.mnuChange, 'c');
  t += c(s.mnuDelete, 'd');
  t += c(s.mnuMove, 'm');
  t += c(s.mnuSoffset, 'o');
  t += ' ';
  t += c(s.mnuPchange, 'c');
  t += c(s.mnuSpmove2, 'm');
  t += c(s.mnuPcut, 'x');
  t += c(s.mnuPcopy, 'y');
  t += c(s.mnuPdel, 'd');
  t += c(s.mnuPoffset, 'o');
  t += ' ';
  t += c(s.mnuPins, 'i');
  t += c(s.mnuPpaste, 'p');
  return t;
}

CommandStates fromLetters(const std::string& t) {
  const auto on = [&t](std::size_t i) { return t[i] >= 'A' && t[i] <= 'Z'; };
  CommandStates s;
  s.mnuChange = on(0);
  s.mnuDelete = on(1);
  s.mnuMove = on(2);
  s.mnuSoffset = on(3);
  s.mnuPchange = on(5);
  s.mnuSpmove2 = on(6);
  s.mnuPcut = on(7);
  s.mnuPcopy = on(8);
  s.mnuPdel = on(9);
  s.mnuPoffset = on(10);
  s.mnuPins = on(12);
  s.mnuPpaste = on(13);
  return s;
}

struct Case {
  const char* what;
  WindowMoment moment;
  const char* before;
  const char* after;
};

TEST(CommandStatesTest, EveryMoment) {
  using M = Moment;
  const char* allOn = "CDMO CMXYDO IP";
  const char* allOff = "cdmo cmxydo ip";
  const Case cases[] = {
      // Activation: by the count alone, whatever the row; the buffer is empty again.
      {"activation, no lines", {M::Activation, 0, 1, false, false}, allOn, "cdmo cMxydo ip"},
      {"activation, lines", {M::Activation, 5, 1, false, false}, allOff, "CDMO CmXYDO ip"},
      {"activation, empty row", {M::Activation, 3, 7, false, false}, allOff, "CDMO CmXYDO ip"},
      {"activation, range mode left by another list window",
       {M::Activation, 3, 1, true, false},
       allOff,
       "CDMO CmXYDO ip"},
      // Selection change: single row, range, an empty row.
      {"select a line", {M::SelectionChange, 5, 2, false, false}, allOff, "CDMO cmxydo ip"},
      {"select a range", {M::SelectionChange, 5, 2, true, true}, allOn, "cDmO CMXYDO IP"},
      {"select an empty row", {M::SelectionChange, 3, 4, false, true}, allOn, "cdmo CMXYDO IP"},
      {"range ending on an empty row",
       {M::SelectionChange, 3, 5, true, false},
       allOn,
       "cdmo CMXYDO ip"},
      // Popup: the popup's items by the row and the mode; Input, Insert, Paste keep.
      {"popup on a line", {M::PopupOpen, 5, 2, false, true}, allOff, "cdmo CMXYDO IP"},
      {"popup in range mode", {M::PopupOpen, 5, 2, true, false}, allOff, "cdmo cmxyDO ip"},
      {"popup on an empty row", {M::PopupOpen, 0, 1, false, true}, allOn, "CDMO cmxydo IP"},
      // After the commands.
      {"delete, a line left on the row",
       {M::AfterDelete, 4, 2, false, false},
       "cDmO cmxydo ip",
       "cDmO cmxydo ip"},
      {"delete, the row is empty now", {M::AfterDelete, 0, 1, true, true}, allOn, "cdmo CMXYDO IP"},
      {"cut, a line left on the row",
       {M::AfterCut, 4, 2, false, true},
       "CDMO cmxydo ip",
       "CDMO cmxydo IP"},
      {"cut the only line", {M::AfterCut, 0, 1, false, true}, "CDMO CMXYDO ip", "cdmo CMXYDO IP"},
      {"insert", {M::AfterInsert, 1, 1, false, true}, "cdmo cmxydo IP", "CDMO cmxydo IP"},
      {"paste keeps Offsets",
       {M::AfterPaste, 4, 4, false, true},
       "cdmo cmxydo IP",
       "CDMo cmxydo IP"},
      {"copy", {M::AfterCopy, 4, 2, false, true}, "cDmO cmxydo ip", "cDmO cmxydo IP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(letters(commandStates(c.moment, fromLetters(c.before))), c.after) << c.what;
  }
}

}  // namespace
}  // namespace lobirex::limitlines
