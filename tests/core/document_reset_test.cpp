// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/document_reset.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/graph_file.h"
#include "support/maximal_document.h"

namespace lobirex::core {
namespace {

// The in-place reset leaves nothing of the graph before it: every member as a newly built
// document holds it, stored or not.
TEST(DocumentReset, InPlaceResetEqualsANewDocument) {
  // Start from the builder's document and set more members by hand, among them the computed
  // limit-line points, the file name and the modified flag, so the reset must clear those as well.
  auto doc = testing::MaximalDocumentBuilder().build();
  doc->SpecLinePointX[7][3] = 1.5f;
  doc->SpecLineSegments = 20;
  doc->GraphFileName = "/d/g.lxc";
  doc->GraphModified = kTrue;
  for (std::size_t a = 1; a <= kMaxAxes; ++a) doc->axes[a].LegendFrameWidth = 9.0f;  // stale too
  // resetDocument works on the existing object in place; the reference is a separately constructed
  // Document, so every check compares against what construction gives.
  resetDocument(*doc);
  const auto fresh = std::make_unique<Document>();

  // The whole file image is compared first; each member check that follows names the member a
  // reset misses, whether the image holds it or not.
  EXPECT_EQ(graphFileImage(*doc).bytes, graphFileImage(*fresh).bytes);
  EXPECT_TRUE(doc->axes == fresh->axes);
  EXPECT_TRUE(doc->series == fresh->series);
  EXPECT_TRUE(doc->traces == fresh->traces);
  EXPECT_EQ(doc->PoolAngle, fresh->PoolAngle);
  EXPECT_EQ(doc->PoolAmp, fresh->PoolAmp);
  EXPECT_TRUE(doc->specLines == fresh->specLines);
  EXPECT_EQ(doc->SpecLinePointX, fresh->SpecLinePointX);
  EXPECT_EQ(doc->SpecLinePointY, fresh->SpecLinePointY);
  EXPECT_EQ(doc->SpecLineSegments, fresh->SpecLineSegments);
  EXPECT_TRUE(doc->specLineSets == fresh->specLineSets);
  EXPECT_TRUE(doc->lines == fresh->lines);
  EXPECT_TRUE(doc->rects == fresh->rects);
  EXPECT_TRUE(doc->ellipses == fresh->ellipses);
  EXPECT_TRUE(doc->texts == fresh->texts);
  EXPECT_TRUE(doc->newAxisDefaults() == fresh->newAxisDefaults());
  EXPECT_TRUE(doc->defaultDrawSettings() == fresh->defaultDrawSettings());
  EXPECT_EQ(doc->GraphFileName, fresh->GraphFileName);
  EXPECT_EQ(doc->GraphModified, fresh->GraphModified);
}

}  // namespace
}  // namespace lobirex::core
