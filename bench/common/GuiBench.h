// The main of the benchmarks that paint: they need a Qt application, off-screen by default.
#pragma once

// Runs every registered benchmark inside an off-screen Qt application; returns the exit code.
int RunGuiBenchmarks(int argc, char** argv);
