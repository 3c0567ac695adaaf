// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/qt/qt_file_dialog_service.h"

#include <QFileInfo>

namespace lobirex::ui {

// Fields split on '|' alternate description and patterns, so "Pictures|*.wmf; *.bmp|All|*.*|"
// gives "Pictures (*.wmf *.bmp)" and "All (*.*)"; the loop needs a pair, so a trailing empty field
// or unpaired description is dropped.
QStringList qtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    // The description may carry its own parentheses; Qt takes the patterns from the last
    // group, so ours goes at the end.
    filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return filters;
}

void PatternAwareFileDialog::accept() {
  for (const QString& file : selectedFiles()) {
    const QString name = QFileInfo(file).fileName();
    // Returning without calling the base accept keeps the dialog open, so no name with '*' or '?'
    // ever reaches choose().
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) return;
  }
  QFileDialog::accept();
}

std::optional<std::string> QtFileDialogService::choose(const FileDialogRequest& request) {
  PatternAwareFileDialog dialog(m_parent, QString::fromStdString(request.title));
  dialog.setObjectName(QStringLiteral("CommonDialog1"));
  const bool save = request.mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving, or opening without mustExist, both accept a name that is not yet on disk.
  dialog.setFileMode(save || !request.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // The descriptions already name their patterns.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  const QStringList filters = qtNameFilters(request.filter);
  // An empty filter, or one with no complete pair, keeps Qt's default filter; otherwise the first
  // pair is the one shown.
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
  }
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.directory.empty()) dialog.setDirectory(QString::fromStdString(request.directory));
  if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
  // Cancel or closing the window gives nullopt; only the first selected file is returned.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.first().toStdString();
}

}  // namespace lobirex::ui
