// releasenotes: release notes from the commit history, published (releasenotes --help).

#include <iostream>
#include <string>
#include <vector>

#include "tools/releasenotes/ReleaseNotesTool.h"

int main(int argc, char** argv) {
  return releasenotes::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
