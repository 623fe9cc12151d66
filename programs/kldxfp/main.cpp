/*
 * Hands the command line to program_main, which runs KLDXFP.
 */
#include "programs/kldxfp/kldxfp.h"

int main(int argc, char** argv) { return vorentis::program_main(argc, argv, vorentis::KLDXFP); }
