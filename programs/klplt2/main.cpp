/*
 * Starts KLPLT2 as a program, passing on the command line.
 */
#include "programs/klplt2/klplt2.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLPLT2); }
