// Writes a synthetic competition file for measuring whole programs (quenchel-cli lists,
// the window's Open) on files of any size:
//   write-synthetic-competition OUT [COMPETITORS]   (default 20000)

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "file/competition_file.h"
#include "store/competition.h"
#include "synthetic_competition.h"

int main(int argc, char* argv[]) {
  if (argc < 2 || argc > 3) {
    std::cerr << "Usage: write-synthetic-competition OUT [COMPETITORS]\n";
    return 2;
  }
  const int competitors = argc == 3 ? std::atoi(argv[2]) : 20000;
  if (competitors < 1) {
    std::cerr << "COMPETITORS must be a positive number\n";
    return 2;
  }
  quenchel::Competition competition;
  quenchel::FillSyntheticCompetition(competition, quenchel::SyntheticShape{.competitors = competitors});
  const std::string text = quenchel::CompetitionFileText(competition);
  std::ofstream out(argv[1], std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    std::cerr << argv[1] << ": the file could not be written\n";
    return 1;
  }
  return 0;
}
