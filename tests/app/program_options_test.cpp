// The window program's command line: a file to open, --help, and options it does not know.

#include <QtTest>

#include <string>
#include <vector>

#include "program_options.h"

namespace quenchel {

class ProgramOptionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void optionsAreNeverTakenForFileNames() {
    struct Case {
      std::vector<std::string> args;
      std::vector<std::string> files;
      bool help;
      std::string error;
    };
    // Each case gives the arguments, the files expected, whether help was asked for, and the error
    // text. "--" ends the options, so everything after it is a file, even "--help" or another
    // "--", and a lone "-" is a file too. Only the first unknown option is named, and files before
    // it are kept.
    const std::vector<Case> cases = {
        {{}, {}, false, ""},
        {{"show.FCR"}, {"show.FCR"}, false, ""},
        {{"--help"}, {}, true, ""},
        {{"-h", "show.FCR"}, {"show.FCR"}, true, ""},
        {{"--bogus"}, {}, false, "unknown option '--bogus'"},
        {{"show.FCR", "-x", "--y"}, {"show.FCR"}, false, "unknown option '-x'"},
        {{"--", "--help"}, {"--help"}, false, ""},
        {{"--", "-dash.FCR", "--"}, {"-dash.FCR", "--"}, false, ""},
        {{"-"}, {"-"}, false, ""},
    };
    for (const Case& c : cases) {
      const ProgramOptions options = ParseProgramOptions(c.args);
      QCOMPARE(options.files, c.files);
      QCOMPARE(options.help, c.help);
      QCOMPARE(options.error, c.error);
    }
  }
};

}  // namespace quenchel

// No QApplication is built, since the parser works on plain strings.
QTEST_APPLESS_MAIN(quenchel::ProgramOptionsTest)
#include "program_options_test.moc"
