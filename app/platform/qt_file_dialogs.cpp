/*
 * Adapts file dialog requests to QFileDialog. Filter strings of alternating names and patterns are
 * turned into Qt's filter syntax, and the start folder is one that exists. The chosen path is
 * returned with native separators in the file system's encoding. OpenFile and SaveFile share Ask,
 * which differs between them only in its accept mode and file mode.
 */
#include "platform/qt_file_dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include "platform/dialog_parent.h"
#include "platform/text_codec.h"

namespace quenchel {

namespace {

// Example: "*.FCR;*.*" becomes "*.FCR *.fcr *". Duplicates and empty entries are dropped, and a
// lower-case twin is added only when it differs from the pattern.
QString QtPatterns(const QString& patterns) {
  QStringList listed;
  for (const QString& pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // "*.*" means every file, also those without a dot in their name.
    const QString trimmed = pattern.trimmed() == QStringLiteral("*.*") ? QStringLiteral("*") : pattern.trimmed();
    if (trimmed.isEmpty() || listed.contains(trimmed)) continue;
    listed << trimmed;
    const QString lower = trimmed.toLower();
    if (lower != trimmed && !listed.contains(lower)) listed << lower;
  }
  return listed.join(QLatin1Char(' '));
}

QString DisplayName(const QString& name) {
  // Removes one trailing parenthesised group and the blanks around it, so "Name(*.FCR)" becomes
  // "Name".
  static const QRegularExpression trailingPattern(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
  QString shown = name;
  shown.remove(trailingPattern);
  return shown.trimmed();
}

// Paths travel in the file system's own encoding so that any file name can be opened.
std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString FromPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

QString ToQtFileFilter(std::string_view filter) {
  const QStringList parts = FromCellText(filter).split(QLatin1Char('|'));
  QStringList entries;
  // Walks the parts two at a time, as name and patterns. A trailing name without a patterns part
  // is ignored, and a pair whose patterns are all empty is skipped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    const QString name = DisplayName(parts[i]);
    entries << (name.isEmpty() ? patterns : name + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return entries.join(QStringLiteral(";;"));
}

QString DialogStartFolder(std::string_view initialFolder) {
  const QString asked = initialFolder.empty() ? QString() : FromPath(std::string(initialFolder));
  // An empty request goes straight on to the documents folder.
  if (!asked.isEmpty() && QDir(asked).exists()) return asked;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QDir(documents).exists()) return documents;
  return QDir::homePath();
}

std::optional<std::string> QtFileDialogs::OpenFile(const FileDialogRequest& request) { return Ask(request, false); }

std::optional<std::string> QtFileDialogs::SaveFile(const FileDialogRequest& request) { return Ask(request, true); }

std::optional<std::string> QtFileDialogs::Ask(const FileDialogRequest& request, bool save) {
  const QString folder = DialogStartFolder(request.initialFolder);
  QFileDialog dialog(DialogParent(parent_), FromCellText(request.title), folder, ToQtFileFilter(request.filter));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // Qt appends this suffix when the typed file name has none.
  dialog.setDefaultSuffix(FromCellText(request.defaultExtension));
  if (!request.fileName.empty()) dialog.selectFile(FromPath(request.fileName));
  // Cancelling, or accepting with no file selected, answers nullopt.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
}

}  // namespace quenchel
