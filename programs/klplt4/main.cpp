/*
 * Hands the command line to program_main with the MOVECODE program.
 */
#include "programs/klplt4/klplt4.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLPLT4); }
