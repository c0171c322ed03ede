#pragma once
// The release-notes tool's command line, callable from tests (see Usage()).

#include <iosfwd>
#include <string>
#include <vector>

namespace releasenotes {

[[nodiscard]] const char* Usage();
// Exit code: 0 done, 1 failed (the engine log says why), 2 wrong command line.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace releasenotes
