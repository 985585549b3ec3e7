/*
 * Splits a command's arguments, in one pass from left to right, into file names, flags, option
 * values, a help request and the first error. ParseCommandArguments fills a CommandArguments, and
 * Has and Value then read what it collected; the parser itself calls Has to keep each flag only
 * once.
 */
#include "command_line.h"

#include <algorithm>
#include <iterator>

namespace quenchel {

namespace {

bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// A lone "-" is a file name, as it is for most tools.
bool LooksLikeOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace

bool CommandArguments::Has(std::string_view option) const {
  return std::find(options.begin(), options.end(), option) != options.end();
}

// Scans every pair and keeps the last match, so "--show a --show b" answers "b".
std::optional<std::string> CommandArguments::Value(std::string_view option) const {
  std::optional<std::string> value;
  for (const auto& [name, given] : values)
    if (name == option) value = given;
  return value;
}

CommandArguments ParseCommandArguments(std::span<const std::string> args,
                                       std::span<const std::string_view> knownOptions,
                                       FileCount fileCount,
                                       std::span<const std::string_view> valueOptions) {
  CommandArguments parsed;
  // Keeps only the first message; later problems are still checked but their messages are dropped.
  auto fail = [&parsed](std::string message) {
    if (parsed.error.empty()) parsed.error = std::move(message);
  };

  bool optionsEnded = false;
  for (auto next = args.begin(); next != args.end(); ++next) {
    const std::string& arg = *next;
    // Tested first, so after "--" even "--help" or "--" is taken as a file name.
    if (optionsEnded || !LooksLikeOption(arg)) {
      parsed.files.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (IsHelp(arg)) {
      parsed.help = true;
    } else if (std::find(valueOptions.begin(), valueOptions.end(), arg) != valueOptions.end()) {
      // A value option given as the last argument has nothing to take, as in "FILE --show".
      if (std::next(next) == args.end()) {
        fail("option '" + arg + "' needs a value");
      } else {
        ++next;
        parsed.values.emplace_back(arg, *next);
      }
    } else if (std::find(knownOptions.begin(), knownOptions.end(), arg) != knownOptions.end()) {
      // A repeated flag is stored once.
      if (!parsed.Has(arg)) parsed.options.push_back(arg);
    } else {
      fail("unknown option '" + arg + "'");
    }
  }

  // With least 1, most 2 and files a, b, c, the message names c, which is files[2], the first one
  // too many.
  if (parsed.files.size() < fileCount.least)
    fail("missing file argument");
  else if (parsed.files.size() > fileCount.most)
    fail("unexpected argument '" + parsed.files[fileCount.most] + "'");
  return parsed;
}

}  // namespace quenchel
