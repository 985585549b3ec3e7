#pragma once
// The user guide installed beside the program, shown by the desktop's web browser.

#include <QString>

#include "shell/user_guide.h"

namespace quenchel {

class InstalledGuide final : public UserGuide {
 public:
  // Looks for the guide from `programFolder` (the folder of the running program).
  explicit InstalledGuide(const QString& programFolder);

  bool Installed() const override;
  std::string Location() const override;
  bool Open() override;

 private:
  QString path_;
};

}  // namespace quenchel
