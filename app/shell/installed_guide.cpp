#include "shell/installed_guide.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "platform/text_codec.h"

namespace quenchel {

InstalledGuide::InstalledGuide(const QString& programFolder)
    : path_(QDir::cleanPath(QDir(programFolder).filePath(
          QString::fromUtf8(kGuideFromProgramFolder.data(), static_cast<qsizetype>(kGuideFromProgramFolder.size()))))) {}

bool InstalledGuide::Installed() const { return QFileInfo(path_).isFile(); }

// As message text, which the dialogs read as the competition's own text.
std::string InstalledGuide::Location() const { return ToCellText(QDir::toNativeSeparators(path_)); }

bool InstalledGuide::Open() { return QDesktopServices::openUrl(QUrl::fromLocalFile(path_)); }

}  // namespace quenchel
