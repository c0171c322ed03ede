#pragma once
// The level tool's commands, callable from tests as from its command line (see Usage()). Input files are never
// replaced in place without a backup beside them (<file>.bak).

#include <iosfwd>
#include <string>
#include <vector>

namespace leveltool {

[[nodiscard]] const char* Usage();
// Exit code: 0 done, 1 failed (one error line in the engine log), 2 wrong command line (usage on `err`).
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace leveltool
