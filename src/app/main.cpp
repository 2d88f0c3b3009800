// Builds the real services and the main menu; nothing else happens here.
#include "app/Startup.h"

int main(int argc, char** argv) {
    return runTallvex(argc, argv);
}
