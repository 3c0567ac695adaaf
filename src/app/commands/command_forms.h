// SPDX-License-Identifier: GPL-3.0-or-later
// The forms the axis, drawing and window commands open, as the commands see them: shown
// modally, then the answer. The composition root implements them with the real forms shown
// through the modal-show service; tests implement them with scripted answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editing/style_values.h"

namespace lobirex::app {

// frmAxisCopy: the dialog copies the source axis onto the target itself.
class AxisCopyForm {
 public:
  virtual ~AxisCopyForm() = default;
  // The target axis after OK, nullopt after Cancel.
  virtual std::optional<int> copyAxis() = 0;
};

// The style and text dialogs of the page's objects. The caller has written the transfer
// values the dialog shows; each returns what its controls hold after OK, nullopt after
// Cancel. The font and text dialogs take the caller's check of the face or text they
// return: OK stays in the dialog while the check refuses it, so nothing the graph file
// cannot keep is stored.
class StyleForms {
 public:
  virtual ~StyleForms() = default;
  virtual std::optional<editing::SetlinValues> setLine(std::string_view caption) = 0;
  virtual std::optional<editing::SetbrsValues> setFill(std::string_view caption) = 0;
  virtual std::optional<editing::SetFontValues> setFont(std::string_view caption,
                                                        editing::AcceptanceCheck faceCheck) = 0;
  virtual std::optional<editing::SetArheadValues> setArrowhead(std::string_view caption) = 0;
  // frmTextInp with its start contents: the text as stored and the direction text.
  virtual std::optional<editing::TextInpValues> editText(std::string_view caption,
                                                         std::string_view text,
                                                         std::string_view direction,
                                                         editing::AcceptanceCheck textCheck) = 0;
  // frmTextInp1 with its start text.
  virtual std::optional<editing::TextInp1Values> editLine(std::string_view caption,
                                                          std::string_view text,
                                                          editing::AcceptanceCheck textCheck) = 0;
};

// The windows and dialogs of the other subsystems that the commands open by name. They
// report through the shared flags (DialogAccepted, DataDialogChanged), as they do for every
// caller.
enum class Form {
  frmData,
  frmScatter,
  frmExpl,
  frmTitleSet,
  frmTitleSet2,
  frmSpcl,
  frmRaxSet,
  frmPaxSet,
  frmHaxSet,
  frmSmiaxSet,
  frmParrowDet,
  frmDefAxpara,
  frmDefDrawSet,
  frmVersion,
};

class WindowForms {
 public:
  virtual ~WindowForms() = default;
  // Whether the program has this form; commands whose forms are missing are not offered.
  virtual bool has(Form form) const = 0;
  virtual void setCaption(Form form, const std::string& caption) = 0;
  // The tab the title dialog opens on (sstTitle).
  virtual void setTitleTab(Form form, int tab) = 0;
  // Shows the form modally and returns once it is hidden.
  virtual void show(Form form) = 0;
};

}  // namespace lobirex::app
