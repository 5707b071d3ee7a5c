// The graphics driver's modules hold memory until the process ends. Were they unloaded first, the leak sanitizer would
// take it for lost, and could not say whose it was.
#ifdef __SANITIZE_ADDRESS__

extern "C" int dlclose(void*) {
    return 0;
}

#endif
