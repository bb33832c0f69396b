/*
 * Builds the desktop program's start sequence from the command line and returns its exit status.
 */
#include "browser/BrowserStart.h"

int main(int argc, char *argv[])
{
    BrowserStart start(argc, argv);
    return start.run();
}
