#pragma once
// The user guide, a web page installed with the program, opened in the desktop's browser
// by Help and by the about box's link.

#include <string>
#include <string_view>

namespace quenchel {

// Where the guide is installed, from the program's own folder: share/ stands beside bin/
// in an installed or unpacked tree, and beside app/ in a build folder.
inline constexpr std::string_view kGuideFromProgramFolder = "../share/doc/quenchel/guide/index.html";

class UserGuide {
 public:
  virtual ~UserGuide() = default;
  virtual bool Installed() const = 0;
  // Where it is, for the message when no browser shows it.
  virtual std::string Location() const = 0;
  // Hands the guide to the browser; false when nothing could show it.
  virtual bool Open() = 0;
};

}  // namespace quenchel
