// leveltool: the level-editing commands on the game's level files (leveltool --help).

#include <iostream>
#include <string>
#include <vector>

#include "tools/leveltool/LevelTool.h"

int main(int argc, char** argv) {
  return leveltool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
