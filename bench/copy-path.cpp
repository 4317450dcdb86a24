// Copies one tree with the upgrade service's recursive copy: copy-path [--progress] SOURCE TARGET.
// With --progress, as an upgrade copies the package: counted first, the bar moved as it goes.
// Exit code 0 when the copy succeeded.
#include "LinuxService.h"
#include "tree-copy.h"

#include <cstring>

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--progress") == 0) {
        TreeCopy::Options options;
        options.reportProgress = true;
        return TreeCopy(options).Run(argv[2], argv[3]) == 0 ? 0 : 1;
    }
    if (argc != 3)
        return 64;
    LinuxService service;
    return service.FSCopyPath(argv[1], argv[2]) == 0 ? 0 : 1;
}
