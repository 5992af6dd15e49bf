// GLib, under libsecret, locks with bare futexes that ThreadSanitizer cannot see, so all it shares looks like a race.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name ThreadSanitizer looks for.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libglib-2.0.so\n"; }
