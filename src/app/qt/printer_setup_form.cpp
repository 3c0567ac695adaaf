// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/qt/printer_setup_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/ui/qt/form_builders.h"

namespace lobirex::app {

namespace {

using ui::form::named;
using ui::form::qs;

// A list that widens to fit its items and never shrinks below 16 characters; the printer list
// raises this to 28.
QComboBox* list(QWidget* parent, const char* name) {
  auto* combo = named(new QComboBox(parent), name);
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  combo->setMinimumContentsLength(16);
  return combo;
}

QGroupBox* frame(QWidget* parent, const char* name, std::string_view caption) {
  return named(new QGroupBox(qs(caption), parent), name);
}

// Fills `combo` with the items' texts at `position`; a list the printer does not offer stays empty
// and disabled.
template <class Item>
void fill(QComboBox* combo, const std::vector<Item>& items, int position) {
  // Cleared first, so a printer's lists never keep items from the printer chosen before.
  combo->clear();
  for (const Item& item : items) combo->addItem(qs(item.text));
  combo->setCurrentIndex(position);
  // With no items the list is empty and disabled, and its currentIndex reads as -1.
  combo->setEnabled(!items.empty());
}

}  // namespace

// A fixed dialog frame with only a title and a close box.
PrinterSetupForm::PrinterSetupForm(std::int16_t& dialogAccepted, ui::ModalShowService& shows,
                                   ui::MessageService& messages, QWidget* parent)
    : FormDialog(dialogAccepted, shows, messages, parent) {
  setObjectName(QStringLiteral("PrinterSetupForm"));
  setWindowTitle(QStringLiteral("プリンタの設定"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);

  auto* printerFrame = frame(this, "fraPrinter", "プリンタ");
  m_printer = list(printerFrame, "cmbPrinter");
  // Wider than the other lists, to fit printer names.
  m_printer->setMinimumContentsLength(28);
  auto* printerRows = new QFormLayout(printerFrame);
  printerRows->addRow(ui::form::label(printerFrame, "lblPrinter", "プリンタ名(&N):", m_printer),
                      m_printer);

  auto* paperFrame = frame(this, "fraPaper", "用紙");
  m_paperSize = list(paperFrame, "cmbPaperSize");
  m_paperSource = list(paperFrame, "cmbPaperSource");
  auto* paperRows = new QFormLayout(paperFrame);
  paperRows->addRow(ui::form::label(paperFrame, "lblPaperSize", "サイズ(&Z):", m_paperSize),
                    m_paperSize);
  paperRows->addRow(ui::form::label(paperFrame, "lblPaperSource", "給紙方法(&S):", m_paperSource),
                    m_paperSource);

  auto* orientationFrame = frame(this, "fraOrientation", "印刷の向き");
  m_portrait = named(new QRadioButton(QStringLiteral("縦(&O)"), orientationFrame), "optPortrait");
  m_landscape = named(new QRadioButton(QStringLiteral("横(&A)"), orientationFrame), "optLandscape");
  auto* orientationRows = new QVBoxLayout(orientationFrame);
  orientationRows->addWidget(m_portrait);
  orientationRows->addWidget(m_landscape);

  auto* optionsFrame = frame(this, "fraOptions", "印刷の設定");
  m_quality = list(optionsFrame, "cmbQuality");
  m_color = list(optionsFrame, "cmbColor");
  m_duplex = list(optionsFrame, "cmbDuplex");
  auto* optionRows = new QFormLayout(optionsFrame);
  optionRows->addRow(ui::form::label(optionsFrame, "lblQuality", "印刷品質(&Q):", m_quality),
                     m_quality);
  optionRows->addRow(ui::form::label(optionsFrame, "lblColor", "カラー(&C):", m_color), m_color);
  optionRows->addRow(ui::form::label(optionsFrame, "lblDuplex", "両面印刷(&D):", m_duplex),
                     m_duplex);

  auto* ok = ui::form::button(this, "cmdOK", "OK");
  auto* cancel = ui::form::button(this, "cmdCancel", "キャンセル");
  setDefaultButton(ok);
  setCancelButton(cancel);

  auto* paperAndOrientation = new QHBoxLayout;
  paperAndOrientation->addWidget(paperFrame, 1);
  paperAndOrientation->addWidget(orientationFrame);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(printerFrame);
  layout->addLayout(paperAndOrientation);
  layout->addWidget(optionsFrame);
  layout->addLayout(ui::form::okCancelRow(ok, cancel));
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Each new printer picked in the list reloads the other lists; onActivate blocks this signal
  // while it fills the list.
  connect(m_printer, &QComboBox::currentIndexChanged, this, &PrinterSetupForm::printerChosen);
  connect(ok, &QPushButton::clicked, this, &PrinterSetupForm::okClicked);
  connect(cancel, &QPushButton::clicked, this, &PrinterSetupForm::finishCancel);
}

// The values are copied in for the form to work on. A cancel gives nullopt; an OK gives the edited
// copy that passed check.
std::optional<PrinterSetupValues> PrinterSetupForm::ask(PrinterSetupValues values) {
  m_values = std::move(values);
  if (!showModal()) return std::nullopt;
  return m_values;
}

void PrinterSetupForm::onActivate() {
  // Without the blocker, clearing and refilling the list would call printerChosen. That would read
  // the still-old lists into m_values and run choosePrinter before cmbPrinter is shown.
  const QSignalBlocker quiet(m_printer);
  m_printer->clear();
  for (const PrinterOffer& offer : m_values.printers) m_printer->addItem(qs(offer.name));
  // cmbPrinter indexes m_values.printers, the same order the list was just filled in.
  m_printer->setCurrentIndex(m_values.cmbPrinter);
  showLists();
}

void PrinterSetupForm::printerChosen(int index) {
  readControls();
  // The choices made so far are read back first, so m_values holds them when choosePrinter runs
  // for the new index.
  m_values.choosePrinter(index);
  showLists();
}

void PrinterSetupForm::showLists() {
  // With no chosen printer an empty, default offer is used, and every list is emptied and
  // disabled.
  const PrinterOffer* offer = m_values.chosen();
  const PrinterOffer none;
  const PrinterOffer& o = offer ? *offer : none;
  fill(m_paperSize, o.papers, m_values.cmbPaperSize);
  fill(m_paperSource, o.sources, m_values.cmbPaperSource);
  fill(m_quality, o.qualities, m_values.cmbQuality);
  fill(m_color, o.colors, m_values.cmbColor);
  fill(m_duplex, o.duplexModes, m_values.cmbDuplex);
  (m_values.optLandscape ? m_landscape : m_portrait)->setChecked(true);
}

// Empty lists give -1 here; the orientation is stored as whether landscape is ticked.
void PrinterSetupForm::readControls() {
  m_values.cmbPaperSize = m_paperSize->currentIndex();
  m_values.cmbPaperSource = m_paperSource->currentIndex();
  m_values.optLandscape = m_landscape->isChecked();
  m_values.cmbQuality = m_quality->currentIndex();
  m_values.cmbColor = m_color->currentIndex();
  m_values.cmbDuplex = m_duplex->currentIndex();
}

void PrinterSetupForm::okClicked() {
  // The printer index reaches m_values.cmbPrinter only on OK; while the form is open,
  // printerChosen passes it to choosePrinter instead.
  m_values.cmbPrinter = m_printer->currentIndex();
  readControls();
  // A failed check returns without finishing, so the form stays open for another try.
  if (!ui::form::passes(*this, m_values.check())) return;
  finishOk();
}

}  // namespace lobirex::app
