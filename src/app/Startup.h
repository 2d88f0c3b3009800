#pragma once

// The program's entry: checks for a display, builds the services, opens the main database
// through the main menu and runs the event loop.
int runTallvex(int argc, char** argv);
