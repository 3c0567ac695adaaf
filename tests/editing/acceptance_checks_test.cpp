// SPDX-License-Identifier: GPL-3.0-or-later
// The entry checks against the graph file itself: what they accept is saved and read back
// unchanged, what they refuse the writer refuses or would alter.
#include "editing/acceptance_checks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/document.h"
#include "core/graph_file.h"
#include "core/graph_file_slots.h"

namespace lobirex::editing {
namespace {

constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";  // seven double-byte characters

std::string repeat(std::string_view unit, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += unit;
  return s;
}

// What a save does with the document: nullopt when it is refused, else the document read back.
std::unique_ptr<core::Document> saved(const core::Document& doc) {
  const core::GraphImage image = core::graphFileImage(doc);
  if (!image.ok()) return nullptr;
  auto back = std::make_unique<core::Document>();
  EXPECT_TRUE(core::readGraphImage(image.bytes, *back));
  return back;
}

class AcceptanceChecksTest : public ::testing::Test {
 protected:
  std::unique_ptr<core::Document> doc = std::make_unique<core::Document>();
};

TEST_F(AcceptanceChecksTest, TextObjectChecksAgreeWithTheSave) {
  struct Case {
    std::string text;
    std::string face;
    bool accepted;
  };
  const Case cases[] = {
      {repeat("あ", 63), kDefaultFace, true},
      {repeat("あ", 64), kDefaultFace, false},
      // Single-byte characters take as many bytes as their slot grows by.
      {repeat("あ", 63) + repeat("a", 500), kDefaultFace, true},
      {repeat("ｱ", 300) + "\r\n" + repeat("x", 300), kDefaultFace, true},
      {repeat("あ", 70), "Arial", true},
      {repeat("あ", 71), "Arial", false},
      {"", kDefaultFace, true},
      // The character count in front of a text has 16 bits.
      {std::string(32767, 'a'), kDefaultFace, true},
      {std::string(32768, 'a'), kDefaultFace, false},
      // No CP932 form: the file would hold "?" instead.
      {"Ω≠€", kDefaultFace, false},
      {"한글", kDefaultFace, false},
      {"ok", "Face€", false},
      // A character CP932 writes one way only: the file would give back another one. The
      // dialogs store its look-alike instead, which the file keeps.
      {"¥100〜200−5", kDefaultFace, false},
      {"ok", "Face‾", false},
      {"￥100～200－5", kDefaultFace, true},
      {"ok", "Face￣", true},
  };
  doc->TextCount = 1;
  core::TextObject& t = doc->texts[1];
  for (const Case& c : cases) {
    t.TextString = c.text;
    t.TextFontName = c.face;
    const bool textAccepted = !textObjectTextCheck(c.face)(c.text);
    const bool faceAccepted = !textObjectFaceCheck(c.text)(c.face);
    // Each check judges what is entered: the other half is taken as stored.
    const bool entered = core::fileKeepsText(c.text) && core::fileKeepsText(c.face);
    EXPECT_EQ(textAccepted && faceAccepted, c.accepted) << c.text;
    const std::unique_ptr<core::Document> back = saved(*doc);
    const bool keptBySave =
        back && back->texts[1].TextString == c.text && back->texts[1].TextFontName == c.face;
    EXPECT_EQ(keptBySave, c.accepted) << c.text;
    if (entered) {
      EXPECT_EQ(textAccepted, c.accepted) << c.text;
    }
  }
}

TEST_F(AcceptanceChecksTest, CheckMessagesAreTheInputError) {
  EXPECT_EQ(textObjectTextCheck(kDefaultFace)(repeat("あ", 64)), std::string(ui::kInputErrorText));
  EXPECT_EQ(textObjectTextCheck(kDefaultFace)(repeat("あ", 63)), std::nullopt);
}

// Axis 1 with `count` labels of face "Arial" and texts "0".."9" repeated, padded so the slot
// has exactly `room` bytes left.
void nearlyFullLabels(core::Document& doc, int count, std::size_t room) {
  doc.AxisCount = 1;
  core::Axis& ax = doc.axes[1];
  ax.ScaleLabelCount = static_cast<std::int16_t>(count);
  for (int k = 1; k <= count; ++k) {
    ax.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelText = std::to_string(k % 10);
    ax.scaleLabels[static_cast<std::size_t>(k)].ScaleLabelFontName = "Arial";
  }
  const std::size_t used = core::scaleLabelSlotBytes(ax);
  ASSERT_GE(core::kScaleLabelSlot, used + room);
  ax.scaleLabels[1].ScaleLabelText += std::string(core::kScaleLabelSlot - used - room, 'p');
  ASSERT_EQ(core::scaleLabelSlotBytes(ax), core::kScaleLabelSlot - room);
}

TEST_F(AcceptanceChecksTest, ScaleLabelChecksAgreeWithTheSave) {
  nearlyFullLabels(*doc, 100, 4);
  core::Axis& ax = doc->axes[1];
  struct Case {
    std::string text;  // for label 2, whose text is "2"
    bool accepted;
  };
  const Case cases[] = {
      {"2", true},        {"23456", true}, {"234567", false}, {"2あい", true},
      {"2あいう", false}, {"", true},      {"2€", false},
  };
  const core::ScaleLabel original = ax.scaleLabels[2];
  for (const Case& c : cases) {
    const bool accepted = !scaleLabelTextCheck(ax, 2)(c.text);
    EXPECT_EQ(accepted, c.accepted) << c.text;
    ax.scaleLabels[2].ScaleLabelText = c.text;
    const std::unique_ptr<core::Document> back = saved(*doc);
    EXPECT_EQ(back && back->axes[1].scaleLabels[2].ScaleLabelText == c.text, c.accepted) << c.text;
    ax.scaleLabels[2] = original;
  }
}

TEST_F(AcceptanceChecksTest, ScaleLabelFaceChecksAgreeWithTheSave) {
  nearlyFullLabels(*doc, 10, 3);
  core::Axis& ax = doc->axes[1];
  struct Case {
    std::string face;  // for label 5, whose face is "Arial" (5 bytes)
    bool accepted;
  };
  const Case cases[] = {{"Arial", true},
                        {"Arial123", true},
                        {"Arial1234", false},
                        {"ＭＳ明朝", true},
                        {"ＭＳ Ｐ明朝", false}};
  for (const Case& c : cases) {
    const bool accepted = !scaleLabelFaceCheck(ax, 5)(c.face);
    EXPECT_EQ(accepted, c.accepted) << c.face;
    ax.scaleLabels[5].ScaleLabelFontName = c.face;
    const std::unique_ptr<core::Document> back = saved(*doc);
    EXPECT_EQ(back && back->axes[1].scaleLabels[5].ScaleLabelFontName == c.face, c.accepted)
        << c.face;
    ax.scaleLabels[5].ScaleLabelFontName = "Arial";
  }
}

}  // namespace
}  // namespace lobirex::editing
