// Linked into test programs that open GL contexts. The GL driver (Mesa llvmpipe) keeps a few allocations for the
// life of the process, so leak detection is off by default here; every other sanitizer check stays on, and an
// explicit ASAN_OPTIONS=detect_leaks=1 still wins.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
