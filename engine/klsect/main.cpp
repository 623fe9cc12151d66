/*
 * Runs the engine on the machine's drives and passes the text of an escaped `Error` to
 * `Machine::end`.
 */
#include "engine/klsect/klsect.h"
#include "platform/machine.h"

int main(int argc, char** argv) {
    return vorentis::machine_main(argc, argv, [](vorentis::Machine& machine) {
        try {
            vorentis::KLSECT(machine.drives);
        } catch (const vorentis::Error& error) {
            vorentis::Machine::end(std::string("KLSECT: ") + error.what());
        }
    });
}
