#pragma once
// `quenchel-cli publish FILE --html-dir DIR [--watch] [--interval S] [--display N]`:
// writes the results site of FILE into DIR and, with --watch, writes it again whenever
// FILE or its backup (.BAK) changes, until stopped.

#include <functional>
#include <ostream>
#include <string>

#include "cli_command.h"
#include "file/atomic_file.h"

namespace quenchel {

class Clock;
class Dialogs;

struct PublishRequest {
  std::string file;
  std::string folder;      // made when missing
  bool watch = false;
  int intervalSeconds = 2;  // how often a watch looks at the two files (the loop's wait)
  int displaySeconds = 0;   // above 0: pages reload themselves and the index is a board
};

// What the watch needs from its surroundings, replaceable in tests.
struct PublishLoop {
  std::function<bool()> stopRequested;  // asked before and after every wait
  std::function<void()> waitForNextLook;  // returns early when a stop is requested
};

// Waits `seconds` in short steps, returning as soon as `stopRequested` answers true.
void WaitUnlessStopped(int seconds, const std::function<bool()>& stopRequested);

// Once: kExitSuccess when every page and the index were written; kExitFailure when the
// file cannot be read, a report was left out or a page could not be written. With
// `watch`: writes the site from whichever of FILE and its backup changed last each time
// either changes (an unreadable one is skipped with a line on `err`, the last good site
// staying), and answers kExitSuccess once stopped.
int RunPublishCommand(const PublishRequest& request, std::ostream& err, Dialogs& dialogs, const Clock& clock,
                      const PublishLoop& loop, FileWriter& writer = DefaultFileWriter());

CliCommand PublishCliCommand();

}  // namespace quenchel
