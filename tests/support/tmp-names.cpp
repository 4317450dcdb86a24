// Prints a few names from this process's temporary-name generator, one a line, so that a test
// can compare the names of two separate processes.
#include "tmp-name.h"

#include <cstdio>

int main()
{
    for (int i = 0; i < 4; ++i)
        std::printf("%s\n", TmpNameGen::getInstance().getTmpName().c_str());
    return 0;
}
