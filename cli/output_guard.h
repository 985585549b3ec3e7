#pragma once
// An output file that is the competition file being read (by any name or link) would
// destroy the show, so the commands refuse it before anything is written.

#include <ostream>
#include <string>
#include <string_view>

#include "file/atomic_file.h"

namespace quenchel {

// True, after saying so on `err`, when `output` is the file `input` names.
inline bool IsInputFile(std::string_view command, const std::string& input, const std::string& output,
                        std::ostream& err) {
  if (!IsSameFile(input, output)) return false;
  err << command << ": '" << output << "' is the competition file being read; choose another output file\n";
  return true;
}

}  // namespace quenchel
