#include <cstdio>

// The window arrives with the shell; until then the program only draws from the command line.
int RunApplication(int, char**) {
    std::fputs("tarnwick: the window is not available yet; see 'tarnwick --help'\n", stderr);
    return 1;
}
