#ifdef __SANITIZE_ADDRESS__

// A graphics driver that is unloaded before the leak check takes its global pointers with it, and what they held
// would count as ours.
extern "C" int dlclose(void*) {
    return 0;
}

// Qt asks for the desktop's message bus when a window opens, and that library keeps its error text.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

#endif
