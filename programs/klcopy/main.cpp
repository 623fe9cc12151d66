/*
 * Process entry point: hands the command line and KLCOPY to machine_main.
 */
#include "programs/klcopy/klcopy.h"

int main(int argc, char** argv) { return vorentis::machine_main(argc, argv, vorentis::KLCOPY); }
