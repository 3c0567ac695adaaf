// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_clipboard_service.h"

#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <utility>

namespace lobirex::ui {

namespace {

// The clipboard's content: each form's bytes, moved into the array a program that asks for
// them is handed (a shared view, no copy). Each form is converted, and its given bytes
// released, before the clipboard takes the data, so a copy that cannot get the memory fails
// here, where the copy command reports it, and never later in a paste that another program
// asks for.
class ItemsMimeData final : public QMimeData {
 public:
  explicit ItemsMimeData(std::vector<ClipboardItem> items) {
    m_forms.reserve(items.size());
    for (ClipboardItem& item : items) {
      m_forms.push_back({QString::fromStdString(item.mimeType),
                         QByteArray(reinterpret_cast<const char*>(item.bytes.data()),
                                    static_cast<qsizetype>(item.bytes.size()))});
      std::vector<std::uint8_t>().swap(item.bytes);
    }
  }

  QStringList formats() const override {
    QStringList out;
    for (const Form& form : m_forms) out << form.mimeType;
    return out;
  }
  bool hasFormat(const QString& mimeType) const override { return find(mimeType) != nullptr; }

 protected:
  QVariant retrieveData(const QString& mimeType, QMetaType type) const override {
    const Form* form = find(mimeType);
    if (form == nullptr) return QMimeData::retrieveData(mimeType, type);
    return form->bytes;
  }

 private:
  struct Form {
    QString mimeType;
    QByteArray bytes;
  };

  const Form* find(const QString& mimeType) const {
    for (const Form& form : m_forms)
      if (form.mimeType == mimeType) return &form;
    return nullptr;
  }

  std::vector<Form> m_forms;
};

}  // namespace

std::optional<std::string> QtClipboardService::text() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
  if (data == nullptr || !data->hasText()) return std::nullopt;
  const QString text = data->text();
  if (text.isEmpty()) return std::nullopt;
  return text.toStdString();
}

void QtClipboardService::setItems(std::vector<ClipboardItem> items) {
  auto data = std::make_unique<ItemsMimeData>(std::move(items));
  QGuiApplication::clipboard()->setMimeData(data.release());  // the clipboard owns it from here
}

void QtBusyService::setBusy(bool busy) {
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace lobirex::ui
