/*
 * Has VIDINIT set up the adapter that OwnAdapter wraps around the shared block's screen.
 */
#include "platform/machine.h"
#include "platform/shared_block.h"
#include "programs/vidinit/vidinit.h"

int main(int argc, char** argv) {
    return vorentis::machine_main(argc, argv, [](vorentis::Machine& machine) {
        vorentis::OwnAdapter adapter(machine.block.screen);
        vorentis::VIDINIT(adapter);
    });
}
