// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/field_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lobirex::ui {
namespace {

// One row: a field kind, the text typed into it, and whether fieldAccepts should take that text.
struct Case {
  FieldKind kind;
  const char* text;
  bool accepted;
};

// Rows sit just inside and just outside each kind's limits. Width takes 0.0101 but not 0.01. Step
// takes either sign down to 0.000001 but not zero. Decimals takes 2.5 but not 5.5 or 6. AxisNumber
// takes the non-numeric text shown as well as 10, but not 11. None takes any text.
TEST(FieldCheck, KindsAcceptTheirLimits) {
  const Case cases[] = {
      {FieldKind::Number, "-12.5", true},       {FieldKind::Number, "", false},
      {FieldKind::Number, "1e39", false},       {FieldKind::Number, "abc", false},
      {FieldKind::Number, " 3 ", true},         {FieldKind::Width, "0.01", false},
      {FieldKind::Width, "0.0101", true},       {FieldKind::Width, "-1", false},
      {FieldKind::AxisLength, "0.1", false},    {FieldKind::AxisLength, "0.11", true},
      {FieldKind::Step, "0.000001", true},      {FieldKind::Step, "-0.000001", true},
      {FieldKind::Step, "0.0000009", false},    {FieldKind::Step, "0", false},
      {FieldKind::Radius, "0.0001", true},      {FieldKind::Radius, "0.00009", false},
      {FieldKind::SmithOuter, "0.099", true},   {FieldKind::SmithOuter, "1.001", true},
      {FieldKind::SmithOuter, "1.0011", false}, {FieldKind::SmithOuter, "0.0989", false},
      {FieldKind::Vswr, "1.0099", true},        {FieldKind::Vswr, "1.0098", false},
      {FieldKind::Decimals, "0", true},         {FieldKind::Decimals, "5", true},
      {FieldKind::Decimals, "6", false},        {FieldKind::Decimals, "-1", false},
      {FieldKind::Decimals, "2.5", true},       {FieldKind::Decimals, "5.5", false},
      {FieldKind::FontSize, "0.01", false},     {FieldKind::FontSize, "1000", false},
      {FieldKind::FontSize, "999.9", true},     {FieldKind::ScaleFactor, "1E-30", true},
      {FieldKind::ScaleFactor, "0", false},     {FieldKind::AxisNumber, "なし", true},
      {FieldKind::AxisNumber, "10", true},      {FieldKind::AxisNumber, "11", false},
      {FieldKind::TraceNumber, "0", false},     {FieldKind::TraceNumber, "100", true},
      {FieldKind::None, "anything", true},
  };
  for (const Case& c : cases) {
    // The kind is cast to int because a scoped enum cannot be streamed into the failure message.
    EXPECT_EQ(fieldAccepts(c.kind, c.text), c.accepted)
        << "kind " << static_cast<int>(c.kind) << " text '" << c.text << "'";
  }
}

// toInt16 rounds ties to even (2.5 to 2, 3.5 to 4) and takes the full range down to -32768. It
// refuses 32768 and text that is not a number.
TEST(FieldCheck, Int16RoundsHalfToEvenAndStaysInRange) {
  EXPECT_EQ(toInt16("2.5"), 2);
  EXPECT_EQ(toInt16("3.5"), 4);
  EXPECT_EQ(toInt16("-32768"), -32768);
  EXPECT_EQ(toInt16("32768"), std::nullopt);
  EXPECT_EQ(toInt16("x"), std::nullopt);
}

// Only an exact listed face passes. A different case, a trailing space, an empty name or an
// unlisted face each gets the refusal text, and with no faces offered every name is refused.
TEST(FieldCheck, FontNameIsAnOfferedFaceExactly) {
  const std::vector<std::string> faces = {"IPAGothic", "ＭＳ 明朝"};
  EXPECT_EQ(fontNameRefusal(faces, "IPAGothic"), std::nullopt);
  for (const char* refused : {"ipagothic", "IPAGothic ", "", "Arial"}) {
    EXPECT_EQ(fontNameRefusal(faces, refused), "フォント名が不正です。") << refused;
  }
  EXPECT_EQ(fontNameRefusal({}, ""), "フォント名が不正です。");
}

// inputErrorRequest builds a warning box with a single OK button and the texts shown.
TEST(FieldCheck, InputErrorBox) {
  const MessageRequest r = inputErrorRequest();
  EXPECT_EQ(r.text, "入力パラメータが不正です。");
  EXPECT_EQ(r.title, "入力エラー");
  EXPECT_EQ(r.icon, MsgIcon::Warning);
  EXPECT_EQ(r.buttons, MsgButtons::Ok);
}

}  // namespace
}  // namespace lobirex::ui
