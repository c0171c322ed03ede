/*
 * Parses the arguments and runs the game; a wrong command line returns 2 and is reported even when
 * --help was given as well.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  crag::app::ParseResult parsed = crag::app::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "crag: %s\n%s", parsed.error.c_str(), crag::app::AppUsage());
    return 2;
  }
  if (parsed.options.showHelp) {
    std::fputs(crag::app::AppUsage(), stdout);
    return 0;
  }
  return crag::app::GameApp(std::move(parsed.options)).Run();
}
