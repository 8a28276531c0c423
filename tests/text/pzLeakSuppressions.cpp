// fontconfig keeps its configuration and match caches for the life of the process; the
// leak checker would report them at exit although nothing of ours leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
