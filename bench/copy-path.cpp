// Copies one tree with the upgrade service's recursive copy: copy-path SOURCE TARGET.
// Exit code 0 when the copy succeeded.
#include "LinuxService.h"

int main(int argc, char** argv)
{
    if (argc != 3)
        return 64;
    LinuxService service;
    return service.FSCopyPath(argv[1], argv[2]) == 0 ? 0 : 1;
}
