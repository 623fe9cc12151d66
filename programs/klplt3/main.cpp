/*
 * Hands the command line to program_main with the HP-GL program.
 */
#include "programs/klplt3/klplt3.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLPLT3); }
