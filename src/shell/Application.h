// Starting the program with its window.
#pragma once

int RunApplication(int argc, char** argv);
